#pragma once
// Lays a report out into pages: binds the layout's fields to the rows, finds the
// groups, builds one band per printed section (growing can-grow texts), then places the
// bands on pages with the page header and footer, and fills in page numbers last.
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
    struct BodyDef;

public:
    explicit Renderer(const Report& report);
    ~Renderer();
    bool run(PageModel* out, QString* error);

private:
    // A layout object bound to its data.
    struct Bound {
        const ReportObject* def = nullptr;
        int column = -1;                 // Field, Summary, Picture, Barcode: column of the body's table
        const Formula* formula = nullptr;
        int font = 0;
        int groupReset = -1;             // Summary: level of the group it totals over, -1 report
        bool pageReset = false;
        BodyDef* sub = nullptr;          // Subreport
    };
    struct SectionDef {
        const Section* def = nullptr;
        int level = -1;                  // group header/footer: the group's level
        QVector<Bound> objects;          // by top, then left
        int subreport = -1;              // index into objects
    };
    struct BodyDef {
        const Body* def = nullptr;
        const ReportTable* table = nullptr;
        QVector<int> groupColumns;
        QVector<SectionDef> sections;
        // Subreport: link columns (its own, the parent's) and its rows by link key.
        QVector<int> linkColumns, parentColumns;
        QHash<QString, QVector<int>> rowsByKey;
    };
    // The rows one body prints: all rows of the main table, or a subreport's linked rows.
    struct RowSet {
        const BodyDef* body = nullptr;
        QVector<int> rows;
        QVector<QVector<int>> groupStart, groupEnd;  // per level, per position
        QHash<const ReportObject*, std::vector<double>> sums, counts;  // prefix sums
    };
    struct Ctx {
        RowSet* rows = nullptr;
        int pos = -1;                    // position in rows, -1 none
        const SectionDef* section = nullptr;
        int pageFirst = -1, pageLast = -1;
    };
    struct Band {
        QVector<PageItem> items;         // relative to the band's top left corner
        int height = 0;
        int x = 0;
        int pos = -1;                    // main row it belongs to
        SectionKind kind = SectionKind::Detail;  // of the main section it comes from
        int level = -1;
        bool columnar = false;
        bool keepWithNext = false, newPageBefore = false, newPageAfter = false, atBottom = false;
        bool resetsNumbering = false;
        int keepUntil = -1;              // index of the group's last band to keep with
    };
    struct Origin {                      // the main band a subreport's bands belong to
        int pos = -1;
        SectionKind kind = SectionKind::Detail;
        int level = -1;
    };

    bool bind(QString* error);
    bool bindBody(BodyDef& b, const Body& body, const ReportTable* table, QString* error);
    bool bindObject(Bound& bo, const ReportObject& o, const Section& s, const BodyDef& b, QString* error);
    int fontIndex(const TextFont& f);

    void prepareRows(RowSet& rs) const;
    void emitBody(RowSet& rs, int x, const Origin* origin, QVector<Band>& out);
    void emitSections(SectionKind kind, int level, RowSet& rs, int pos, int x, const Origin* origin,
                      QVector<Band>& out);
    void emitSection(const SectionDef& sd, RowSet& rs, int pos, int x, const Origin* origin, QVector<Band>& out,
                     int pageFirst = -1, int pageLast = -1);
    Band makeBand(const SectionDef& sd, const Ctx& ctx, int fromTop, int toTop, int designTop, int designHeight);

    QString textOf(const Bound& b, const Ctx& ctx, QVariant* raw);
    QVariant fieldValue(const Bound& b, const Ctx& ctx) const;
    QVariant summaryValue(const Bound& b, const Ctx& ctx);
    std::shared_ptr<const QImage> pictureOf(const Bound& b, const Ctx& ctx);
    qreal measure(int font, const QString& text, qreal width, int flags);

    void paginate(QVector<Band>& bands, RowSet& main, PageModel& model);

    const Report& m_report;
    const Layout& m_layout;
    std::vector<std::unique_ptr<BodyDef>> m_bodies;
    BodyDef* m_main = nullptr;
    QVector<TextFont> m_fonts;
    QHash<QString, int> m_fontIndex;
    std::vector<std::unique_ptr<QFontMetricsF>> m_metrics;
    QVector<QVector<qreal>> m_advances;  // per font: widths of the first 256 characters
    QHash<QString, std::shared_ptr<const QImage>> m_fileImages;
    QHash<QByteArray, std::shared_ptr<const QImage>> m_dataImages;
    std::shared_ptr<const QImage> m_noImage;
};

}  // namespace reports
