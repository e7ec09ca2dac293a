#pragma once
// The layout model of a report: page, sections (bands) and the objects in them.
// Positions and sizes are whole twips (1440 to the inch), measured from the top left
// corner of the section; a section's left edge is the page's left margin.
// Layouts are read from data files (layoutloader.h) and changed by the code that fills
// them (report.h): texts set by name, objects hidden, moved or widened.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>
#include <memory>

namespace reports {

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, ReportFooter, PageFooter };

enum class ObjectKind {
    Text,       // fixed text, or text the code sets by name
    Field,      // a column of the bound rows
    Summary,    // sum / count / average / minimum / maximum of a column over a range of rows
    Formula,    // a value the code computes per row through a callback
    Special,    // page number, page count, "Page N of M", print date, record number
    Line,
    Box,
    Picture,    // from a file, a column of bytes, or an image the code sets
    Barcode,    // from a column or a text, drawn through zint
    Subreport,  // the rows of a second table (optionally linked to the current row)
};

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class SummaryFn { Sum, Count, Average, Minimum, Maximum };
enum class SpecialKind { PageNumber, PageCount, PageNofM, PrintDate, RecordNumber };
enum class PictureScale { Fit, Stretch };
enum class Orientation { Portrait, Landscape };

struct TextFont {
    QString family;
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TextFont&) const = default;
};

struct Body;

// A subreport's bands, copied with the object that holds them, so that a copy of a
// layout (every report keeps its own) never shares them with the original.
class SubBody {
public:
    SubBody();
    ~SubBody();
    SubBody(const SubBody& o);
    SubBody& operator=(const SubBody& o);
    SubBody(SubBody&&) noexcept;
    SubBody& operator=(SubBody&&) noexcept;
    void reset(Body* b);
    Body* get() const { return m_body.get(); }
    Body* operator->() const { return m_body.get(); }
    Body& operator*() const { return *m_body; }
    explicit operator bool() const { return bool(m_body); }

private:
    std::unique_ptr<Body> m_body;
};

struct ReportObject {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    int left = 0, top = 0, width = 0, height = 0;

    QString text;       // Text: its text; Barcode: a fixed value when no field is given
    QString field;      // Field, Summary, Formula-free sources, Picture bytes, Barcode value
    QString format;     // "0.00", "###,##0.00", "dd/MM/yyyy", ...
    SummaryFn summary = SummaryFn::Sum;
    QString reset;      // Summary: "report", "page" or a group name; empty = by its section
    QString formula;    // Formula: the callback's name
    SpecialKind special = SpecialKind::PageNumber;

    TextFont font;
    quint32 color = 0xff000000;       // ARGB
    quint32 background = 0;           // ARGB; 0 = none
    Align align = Align::Left;
    VAlign valign = VAlign::Top;

    bool suppress = false;
    bool suppressIfEmpty = false;
    bool suppressIfZero = false;
    bool canGrow = false;   // grows downwards to show all its text, pushing later objects down
    bool wrap = false;      // breaks lines within its fixed height
    // Rules drawn on the object's edges: line width in twips, 0 = none.
    int borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    int thickness = 15;     // Line, Box: pen width in twips
    bool copy = true;       // taken into the layout's further copies

    QString symbology = QStringLiteral("code128");
    bool showText = true;   // Barcode: the value printed under the bars

    QString file;           // Picture: a file under the program folder or a ":/" resource
    PictureScale scale = PictureScale::Fit;
    QImage image;           // Picture: set by the code

    // Subreport: its own bands over a further table, optionally linked by fields
    // (pairs of sub-table field, current-row field).
    QString table;
    QList<QPair<QString, QString>> link;
    SubBody body;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

struct Section {
    SectionKind kind = SectionKind::Detail;
    QString name;
    QString group;           // group header and footer: the group's name
    int height = 0;
    bool suppress = false;
    bool suppressIfBlank = false;  // left out when none of its objects prints anything
    bool keepTogether = true;      // never split (bands are never split; kept for the files)
    bool newPageBefore = false;
    bool newPageAfter = false;
    bool atBottom = false;         // printed at the foot of the page's body
    bool keepWithNext = false;     // not left alone at the foot of a page
    QVector<ReportObject> objects;
};

struct Group {
    QString name;
    QString field;
    bool keepTogether = false;     // starts on a new page when it would not fit on this one
    bool newPage = false;          // every group starts on a new page
    bool repeatHeader = false;     // its header prints again on each page it runs onto
    bool resetPageNumber = false;  // page numbers and page counts run within the group
};

// Labels: several detail bands across the page before moving down.
struct DetailColumns {
    int count = 1;
    int width = 0;
    int gap = 0;
};

struct Body {
    QString table;                 // "" = the main table
    QVector<Group> groups;
    QVector<Section> sections;
    DetailColumns columns;
};

struct PageSetup {
    QString size = QStringLiteral("A4");  // A4, A5, A3, Letter, Legal, or "custom"
    int width = 0, height = 0;             // custom size in twips (portrait sense)
    Orientation orientation = Orientation::Portrait;
    int marginLeft = 360, marginTop = 360, marginRight = 360, marginBottom = 360;
};

struct Layout {
    QString name;
    PageSetup page;
    TextFont font;
    Body body;

    // Paper size in twips, with the orientation applied.
    int pageWidth() const;
    int pageHeight() const;
    int bodyWidth() const { return pageWidth() - page.marginLeft - page.marginRight; }

    ReportObject* object(const QString& name);
    const ReportObject* object(const QString& name) const;
    Section* section(const QString& name);
    const Section* section(const QString& name) const;
};

// Size of a named paper in twips (portrait); an empty size for an unknown name.
QPair<int, int> paperSize(const QString& name);

QString sectionKindName(SectionKind k);
QString objectKindName(ObjectKind k);

}  // namespace reports
