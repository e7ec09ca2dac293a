#pragma once
// Lays a report out into pages, in three steps:
//   1. bind: each layout object is tied to a column of its body's table, a formula or a
//      subreport (BoundBody, BoundSection, BoundObject); a name the data lacks is an error.
//   2. make bands: the body's rows (BodyRows) are walked in print order (report header,
//      group headers, details, group footers, report footer) and each printed section
//      becomes a Band, one function per kind of object (texts, fields and summaries;
//      lines and boxes; pictures; bar codes). Can-grow texts push later objects down and
//      stretch rules that reach the section's foot. A subreport's rows print as bands of
//      their own between the upper and lower part of the section that holds it.
//   3. paginate: the Paginator places the bands on pages; it asks back (PageSections)
//      for each page's header and footer, whose page totals depend on the page's rows.
// Values are read through a RowContext (which rows, which row, which section, which
// page); summaries use prefix sums built once per object, so totals stay cheap on long
// reports.
#include "reports/engine/band.h"
#include "reports/engine/layout.h"
#include "reports/engine/pagemodel.h"
#include "reports/engine/report.h"

#include <QFontMetricsF>
#include <QHash>
#include <QVector>
#include <memory>
#include <vector>

namespace reports {

class Renderer {
    struct BoundBody;

public:
    explicit Renderer(const Report& report);
    ~Renderer();
    Failure run(PageModel* out);

private:
    // A layout object bound to its data.
    struct BoundObject {
        const ReportObject* def = nullptr;
        int column = -1;                 // Field, Summary, Picture, Barcode: column of the body's table
        const Formula* formula = nullptr;
        int font = 0;
        int groupReset = -1;             // Summary: level of the group it totals over, -1 report
        bool pageReset = false;
        BoundBody* sub = nullptr;        // Subreport
    };
    struct BoundSection {
        const Section* def = nullptr;
        int level = -1;                  // group header/footer: the group's level
        QVector<BoundObject> objects;    // by top, then left
        int subreport = -1;              // index into objects
    };
    struct BoundBody {
        const Body* def = nullptr;
        const ReportTable* table = nullptr;
        QVector<int> groupColumns;
        QVector<BoundSection> sections;
        // Subreport: link columns (its own, the parent's) and its rows by link key.
        QVector<int> linkColumns, parentColumns;
        QHash<QString, QVector<int>> rowsByKey;
    };
    // The rows one body prints: all rows of the main table, or a subreport's linked rows.
    struct BodyRows {
        const BoundBody* body = nullptr;
        QVector<int> rows;
        QVector<QVector<int>> groupStart, groupEnd;  // per level, per position
        QHash<const ReportObject*, std::vector<double>> sums, counts;  // prefix sums
    };
    struct RowContext {
        BodyRows* rows = nullptr;
        int pos = -1;                    // position in rows, -1 none
        const BoundSection* section = nullptr;
        int pageFirst = -1, pageLast = -1;
    };
    struct Origin {                      // the main band a subreport's bands belong to
        int pos = -1;
        SectionKind kind = SectionKind::Detail;
        int level = -1;
    };
    struct BandDraft;
    class MainPageSections;

    Failure bind();
    Failure bindBody(BoundBody& b, const Body& body, const ReportTable* table);
    Failure bindObject(BoundObject& bo, const ReportObject& o, const Section& s, const BoundBody& b);
    Failure bindSubreport(BoundObject& bo, const ReportObject& o, const Section& s, const BoundBody& b);
    int fontIndex(const TextFont& f);

    void prepareRows(BodyRows& rows) const;
    BodyRows subreportRows(const BoundBody& sub, const BodyRows& parent, int pos) const;
    void emitBody(BodyRows& rows, int x, const Origin* origin, QVector<Band>& out);
    void emitSections(SectionKind kind, int level, BodyRows& rows, int pos, int x, const Origin* origin,
                      QVector<Band>& out, int pageFirst = -1, int pageLast = -1);
    void emitSection(const BoundSection& sd, BodyRows& rows, int pos, int x, const Origin* origin, QVector<Band>& out,
                     int pageFirst = -1, int pageLast = -1);

    Band makeBand(const BoundSection& sd, const RowContext& ctx, int fromTop, int toTop, int designTop,
                  int designHeight);
    void addText(BandDraft& draft, const BoundObject& b, const RowContext& ctx, int top, int shift);
    void addPicture(BandDraft& draft, const BoundObject& b, const RowContext& ctx, qreal y);
    void addBarcode(BandDraft& draft, const BoundObject& b, const RowContext& ctx, qreal y);
    int growthOf(const BoundObject& b, const QString& text);

    QString textOf(const BoundObject& b, const RowContext& ctx, QVariant* raw);
    QVariant fieldValue(const BoundObject& b, const RowContext& ctx) const;
    bool summaryRange(const BoundObject& b, const RowContext& ctx, int* first, int* last) const;
    QVariant summaryValue(const BoundObject& b, const RowContext& ctx);
    std::shared_ptr<const QImage> pictureOf(const BoundObject& b, const RowContext& ctx);
    qreal measure(int font, const QString& text, qreal width, int flags);

    const Report& m_report;
    const Layout& m_layout;
    std::vector<std::unique_ptr<BoundBody>> m_bodies;
    BoundBody* m_main = nullptr;
    QVector<TextFont> m_fonts;
    QHash<QString, int> m_fontIndex;
    std::vector<std::unique_ptr<QFontMetricsF>> m_metrics;
    QVector<QVector<qreal>> m_advances;  // per font: widths of the first 256 characters
    QHash<QString, std::shared_ptr<const QImage>> m_fileImages;
    QHash<QByteArray, std::shared_ptr<const QImage>> m_dataImages;
};

}  // namespace reports
