/*
 * Turns a report's layout and tables into pages. Binding comes first: it resolves table, field,
 * group and formula names to indexes and pointers, and stops at the first one it cannot find. The
 * rows are then walked in print order into one flat list of bands, which the Paginator places on
 * pages. While placing them it calls back through MainPageSections for page headers, page footers
 * and repeated group headers, made by the same section code. Subreports recurse through both
 * binding and band making, and their bands join the parent's list.
 */
#include "reports/engine/renderer.h"

#include "core/clock.h"
#include "core/paths.h"
#include "reports/engine/barcode.h"
#include "reports/engine/format.h"
#include "reports/engine/paginator.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cmath>

namespace reports {

namespace {

// Names an object in failure messages; one without a name is told by its kind and section.
QString objectLabel(const ReportObject& o, const Section& s)
{
    if (!o.name.isEmpty()) return QStringLiteral("object \"%1\"").arg(o.name);
    return QStringLiteral("a %1 object in section \"%2\"").arg(objectKindName(o.kind), s.name);
}

int alignFlags(Align a)
{
    switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// Works on the formatted text, so "0.00" and "-0.00" are zero and blank text counts as zero too.
// Grouping commas are dropped before parsing. Text with anything else around the number, such as
// "0.00 %", does not parse and is not zero.
bool isZeroText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return true;
    QString digits = t;
    digits.remove(u',');
    bool ok = false;
    const double d = digits.toDouble(&ok);
    return ok && d == 0;
}

// A picture fitted into its box, keeping its shape, centred.
QRectF fitRect(const QSize& image, const QRectF& box)
{
    if (image.isEmpty()) return box;
    const double sx = box.width() / image.width();
    const double sy = box.height() / image.height();
    // The smaller scale keeps the whole picture inside the box, enlarging it if need be. A 200 by
    // 100 image in a 1000 by 1000 box has scales 5 and 10, takes 5, becomes 1000 by 500 and sits
    // 250 below the box's top.
    const double s = std::min(sx, sy);
    const QSizeF sz(image.width() * s, image.height() * s);
    return QRectF(box.left() + (box.width() - sz.width()) / 2, box.top() + (box.height() - sz.height()) / 2,
                  sz.width(), sz.height());
}

// Every row of a table, in order; none without a table.
QVector<int> allRows(const ReportTable* table)
{
    QVector<int> rows;
    if (!table) return rows;
    rows.resize(table->rowCount());
    for (int r = 0; r < rows.size(); ++r) rows[r] = r;
    return rows;
}

// The key that matches a subreport's rows to its parent's row.
QString linkKey(const ReportTable& table, int row, const QVector<int>& columns)
{
    QString key;
    // The separator after each value keeps different rows apart: "1","23" and "12","3" would
    // otherwise both read "123". Values are compared as text, and the columns must come in the
    // same order for the parent and the subreport.
    for (int c : columns) key += table.value(row, c).toString() + u'\x1f';
    return key;
}

quint8 pageFieldOf(const ReportObject& o)
{
    if (o.kind != ObjectKind::Special) return NoPageField;
    switch (o.special) {
    case SpecialKind::PageNumber: return PageNumberField;
    case SpecialKind::PageCount: return PageCountField;
    case SpecialKind::PageNofM: return PageNofMField;
    default: return NoPageField;
    }
}

}  // namespace

Renderer::Renderer(const Report& report) : m_report(report), m_layout(report.layout()) {}
Renderer::~Renderer() = default;

// Returns the index of a font, adding it on first use. m_fonts, m_metrics and m_advances share
// this index, so they must be extended together and in step; page items carry the index and the
// painter looks it up in the model's copy of m_fonts.
int Renderer::fontIndex(const TextFont& f)
{
    const QString key = QStringLiteral("%1|%2|%3%4%5")
                            .arg(f.family)
                            .arg(f.size)
                            .arg(int(f.bold))
                            .arg(int(f.italic))
                            .arg(int(f.underline));
    const auto it = m_fontIndex.constFind(key);
    if (it != m_fontIndex.constEnd()) return *it;
    const int i = int(m_fonts.size());
    m_fonts << f;
    m_metrics.push_back(std::make_unique<QFontMetricsF>(qfont(f)));
    m_advances.push_back({});
    m_fontIndex.insert(key, i);
    return i;
}

// ---- binding the layout to the rows ----

Failure Renderer::bind()
{
    // A layout that names no table uses the report's main table, and that may be absent: the body
    // is then bound without rows or field checks. A table named by the layout must exist.
    const ReportTable* table = m_layout.body.table.isEmpty() ? m_report.mainTable() : m_report.table(m_layout.body.table);
    if (!m_layout.body.table.isEmpty() && !table) {
        return plainFailure(
            QStringLiteral("Layout \"%1\": its rows come from table \"%2\", which is not bound")
                .arg(m_layout.name, m_layout.body.table));
    }
    // Bodies are held by pointer because binding a subreport adds to m_bodies while references to
    // earlier bodies are in use; growing the vector moves the pointers, not the bodies.
    m_bodies.push_back(std::make_unique<BoundBody>());
    m_main = m_bodies.back().get();
    return bindBody(*m_main, m_layout.body, table);
}

Failure Renderer::bindBody(BoundBody& b, const Body& body, const ReportTable* table)
{
    b.def = &body;
    b.table = table;
    for (const Group& g : body.groups) {
        const int col = table ? table->column(g.field) : -1;
        // Without a table the column stays -1 and is still added, so groupColumns keeps one entry
        // per group and its indexes match the group levels.
        if (table && col < 0) {
            return plainFailure(
                QStringLiteral("Layout \"%1\": group \"%2\" is on field \"%3\", which the data does not have")
                    .arg(m_layout.name, g.name, g.field));
        }
        b.groupColumns << col;
    }
    for (const Section& s : body.sections) {
        BoundSection sd;
        sd.def = &s;
        for (int i = 0; i < body.groups.size(); ++i)
            if (body.groups[i].name.compare(s.group, Qt::CaseInsensitive) == 0) sd.level = i;
        QVector<const ReportObject*> order;
        for (const ReportObject& o : s.objects) order << &o;
        // makeBand depends on this order: a text that grows must be handled before the objects
        // below it, or they would not know how far to move. The stable sort keeps objects at the
        // same place in their layout order, which is also their drawing order.
        std::stable_sort(order.begin(), order.end(), [](const ReportObject* a, const ReportObject* c) {
            return a->top != c->top ? a->top < c->top : a->left < c->left;
        });
        for (const ReportObject* o : order) {
            BoundObject bo;
            if (Failure f = bindObject(bo, *o, s, b)) return f;
            // Taken before the object is appended, so the size is the index it is about to get.
            if (o->kind == ObjectKind::Subreport) sd.subreport = int(sd.objects.size());
            // Group-level summaries: totals over the section's own group unless told otherwise.
            if (o->kind == ObjectKind::Summary && o->reset.isEmpty()) bo.groupReset = sd.level;
            sd.objects << bo;
        }
        b.sections << sd;
    }
    return {};
}

Failure Renderer::bindObject(BoundObject& bo, const ReportObject& o, const Section& s, const BoundBody& b)
{
    bo.def = &o;
    bo.font = fontIndex(o.font);
    // Only these kinds read a column, and one without a field is left at its unbound column: a
    // barcode then prints its fixed text and a count counts rows. Checking names here makes a
    // wrong field fail before anything is printed.
    const bool readsField = !o.field.isEmpty() &&
                            (o.kind == ObjectKind::Field || o.kind == ObjectKind::Summary ||
                             o.kind == ObjectKind::Picture || o.kind == ObjectKind::Barcode);
    if (readsField && b.table) {
        bo.column = b.table->column(o.field);
        if (bo.column < 0) {
            return plainFailure(
                QStringLiteral("Layout \"%1\": %2 reads field \"%3\", which the data does not have")
                    .arg(m_layout.name, objectLabel(o, s), o.field));
        }
    }
    if (o.kind == ObjectKind::Summary) {
        if (o.reset.compare(QStringLiteral("page"), Qt::CaseInsensitive) == 0) bo.pageReset = true;
        // A reset that names a group starts the total at that group, whichever section the summary
        // stands in.
        for (int i = 0; i < b.def->groups.size(); ++i)
            if (b.def->groups[i].name.compare(o.reset, Qt::CaseInsensitive) == 0) bo.groupReset = i;
    }
    if (o.kind == ObjectKind::Formula) {
        bo.formula = m_report.formula(o.formula);
        if (!bo.formula) {
            return plainFailure(
                QStringLiteral("Layout \"%1\": %2 computes formula \"%3\", which the report does not set")
                    .arg(m_layout.name, objectLabel(o, s), o.formula));
        }
    }
    // A suppressed subreport is not bound, so its table may be missing without failing the report.
    // emitSection tests the same flag before it follows bo.sub.
    if (o.kind == ObjectKind::Subreport && !o.suppress) return bindSubreport(bo, o, s, b);
    return {};
}

Failure Renderer::bindSubreport(BoundObject& bo, const ReportObject& o, const Section& s, const BoundBody& b)
{
    const ReportTable* t = m_report.table(o.table);
    if (!t) {
        return plainFailure(
            QStringLiteral("Layout \"%1\": %2 prints table \"%3\", which is not bound")
                .arg(m_layout.name, objectLabel(o, s), o.table));
    }
    m_bodies.push_back(std::make_unique<BoundBody>());
    BoundBody* sub = m_bodies.back().get();
    // Binds the nested body in full, including subreports inside it, before the links to the
    // parent's columns are resolved.
    if (Failure f = bindBody(*sub, *o.body, t)) return f;
    for (const auto& [mine, parents] : o.link) {
        const int c = t->column(mine);
        const int p = b.table ? b.table->column(parents) : -1;
        if (c < 0 || p < 0) {
            return plainFailure(
                QStringLiteral("Layout \"%1\": %2 links field \"%3\" to \"%4\", which the data does not have")
                    .arg(m_layout.name, objectLabel(o, s), mine, parents));
        }
        // The two lists are filled in pairs, so entry i of one is matched against entry i of the
        // other when the keys are built.
        sub->linkColumns << c;
        sub->parentColumns << p;
    }
    // Indexes the table's rows by link key once, so each parent row finds its own by a lookup
    // instead of a scan. Rows under one key keep their table order.
    if (!sub->linkColumns.isEmpty())
        for (int r = 0; r < t->rowCount(); ++r) sub->rowsByKey[linkKey(*t, r, sub->linkColumns)] << r;
    bo.sub = sub;
    return {};
}

// ---- rows ----

void Renderer::prepareRows(BodyRows& rows) const
{
    const int n = int(rows.rows.size());
    const int levels = int(rows.body->groupColumns.size());
    // Both tables are indexed by level, then by position in rows.rows, not by table row. They are
    // sized even when there are no rows, because callers index the level first.
    rows.groupStart = QVector<QVector<int>>(levels, QVector<int>(n));
    rows.groupEnd = QVector<QVector<int>>(levels, QVector<int>(n));
    const ReportTable* table = rows.body->table;
    if (!table) return;
    QVector<QString> previous(levels);
    QVector<int> start(levels, 0);
    for (int p = 0; p < n; ++p) {
        // A change at an outer level starts every inner group again.
        bool changed = p == 0;
        for (int level = 0; level < levels; ++level) {
            const QString key = table->value(rows.rows[p], rows.body->groupColumns[level]).toString();
            // The first row starts each level, so the empty previous keys are never compared. With
            // outer keys A, A, B and inner keys x, x, x, the outer starts are 0, 0, 2 and so are
            // the inner ones: the change to B sets changed, and the inner group restarts although
            // its key is the same.
            if (changed || key != previous[level]) {
                changed = true;
                start[level] = p;
                previous[level] = key;
            }
            rows.groupStart[level][p] = start[level];
        }
    }
    for (int level = 0; level < levels; ++level) {
        int end = n - 1;
        // Walks backwards, moving the end whenever the next row belongs to another group. Starts
        // of 0, 0, 2 give ends of 1, 1, 2.
        for (int p = n - 1; p >= 0; --p) {
            if (p < n - 1 && rows.groupStart[level][p + 1] != rows.groupStart[level][p]) end = p;
            rows.groupEnd[level][p] = end;
        }
    }
}

// A subreport prints every row of its table, or those linked to the parent's row.
Renderer::BodyRows Renderer::subreportRows(const BoundBody& sub, const BodyRows& parent, int pos) const
{
    BodyRows rows;
    rows.body = &sub;
    // With links but no parent row, as in the report header of an empty table, no rows are taken.
    // A key that no row has gives an empty list as well, so the subreport prints just its own
    // header and footer sections.
    if (sub.linkColumns.isEmpty()) rows.rows = allRows(sub.table);
    else if (pos >= 0) rows.rows = sub.rowsByKey.value(linkKey(*parent.body->table, parent.rows[pos], sub.parentColumns));
    prepareRows(rows);
    return rows;
}

// ---- values ----

QVariant Renderer::fieldValue(const BoundObject& b, const RowContext& ctx) const
{
    // An invalid value stands for "no row" or "no column", so sections printed for an empty table
    // need no special case.
    if (b.column < 0 || ctx.pos < 0 || !ctx.rows || ctx.pos >= ctx.rows->rows.size()) return {};
    return ctx.rows->body->table->value(ctx.rows->rows[ctx.pos], b.column);
}

// The positions a summary runs over: up to the current row in a detail, the whole group
// in its header and footer, the whole report in the report's, the page's rows so far in
// the page's. False when there are none.
bool Renderer::summaryRange(const BoundObject& b, const RowContext& ctx, int* first, int* last) const
{
    const BodyRows& rows = *ctx.rows;
    const int level = b.groupReset;
    int a = 0, e = -1;
    switch (ctx.section->def->kind) {
    case SectionKind::Detail:
        if (ctx.pos < 0) return false;
        a = level >= 0 ? rows.groupStart[level][ctx.pos] : 0;
        e = ctx.pos;
        break;
    case SectionKind::GroupHeader:
    case SectionKind::GroupFooter:
        if (ctx.pos < 0) return false;
        a = level >= 0 ? rows.groupStart[level][ctx.pos] : 0;
        // The range ends with the deeper of the summary's group and the section's group. In the
        // footer of an inner group holding rows 3 to 5, a summary reset on an outer group that
        // starts at row 0 runs over 0 to 5: a running total of the outer group.
        e = rows.groupEnd[std::max(level, ctx.section->level)][ctx.pos];
        break;
    case SectionKind::ReportHeader:
    case SectionKind::ReportFooter:
        a = 0;
        e = int(rows.rows.size()) - 1;
        break;
    case SectionKind::PageHeader:
    case SectionKind::PageFooter:
        if (ctx.pageLast < 0) return false;
        e = ctx.pageLast;
        // On a page showing rows 20 to 39, a summary reset by page runs over 20 to 39. One reset
        // on a group runs from the start of the group that row 39 is in, and one with neither runs
        // from 0, giving a total carried forward.
        a = b.pageReset ? std::max(0, ctx.pageFirst) : (level >= 0 ? rows.groupStart[level][e] : 0);
        break;
    }
    *first = a;
    *last = e;
    return e >= a;
}

QVariant Renderer::summaryValue(const BoundObject& b, const RowContext& ctx)
{
    BodyRows& rows = *ctx.rows;
    const ReportObject& o = *b.def;
    const int n = int(rows.rows.size());
    const bool isCount = o.summary == SummaryFn::Count;
    int a = 0, e = -1;
    // An empty range gives zero, not blank, whatever the function; a count stays an integer so
    // that it is formatted as one.
    if (n == 0 || !summaryRange(b, ctx, &a, &e)) return isCount ? QVariant(qlonglong(0)) : QVariant(0.0);

    const ReportTable* t = rows.body->table;
    auto valueAt = [&](int p) -> QVariant { return b.column >= 0 ? t->value(rows.rows[p], b.column) : QVariant(); };
    auto present = [](const QVariant& v) { return v.isValid() && !v.isNull() && !v.toString().isEmpty(); };

    // The extremes cannot be taken from differences of running totals, so the range is scanned
    // each time. Blank values are skipped and do not count as 0; if all are blank the result is a
    // null value.
    if (o.summary == SummaryFn::Minimum || o.summary == SummaryFn::Maximum) {
        bool any = false;
        double best = 0;
        for (int p = a; p <= e; ++p) {
            const QVariant v = valueAt(p);
            if (!present(v)) continue;
            const double d = numericValue(v);
            if (!any || (o.summary == SummaryFn::Minimum ? d < best : d > best)) best = d;
            any = true;
        }
        return any ? QVariant(best) : QVariant();
    }
    // A count without a field counts rows, blank or not; with a field it counts the rows where
    // that field has a value.
    if (isCount && b.column < 0) return qlonglong(e - a + 1);

    std::vector<double>& sums = rows.sums[&o];
    std::vector<double>& counts = rows.counts[&o];
    // Running totals are built once per summary object and set of rows, so each later range costs
    // one subtraction. Values 5, 7, 2 give sums 0, 5, 12, 14, and rows 1 to 2 add up to 14 - 5 =
    // 9. The extra leading zero lets a range start at row 0. The rows must not change once these
    // are built.
    if (sums.empty()) {
        sums.assign(n + 1, 0);
        counts.assign(n + 1, 0);
        for (int p = 0; p < n; ++p) {
            const QVariant v = valueAt(p);
            sums[p + 1] = sums[p] + numericValue(v);
            counts[p + 1] = counts[p] + (present(v) ? 1 : 0);
        }
    }
    const double sum = sums[e + 1] - sums[a];
    const double count = counts[e + 1] - counts[a];
    switch (o.summary) {
    case SummaryFn::Count: return qlonglong(std::llround(count));
    // Divides by the rows that have a value, so blanks do not pull the average down; with none
    // there is no average, and no division by zero.
    case SummaryFn::Average: return count > 0 ? QVariant(sum / count) : QVariant();
    default: return sum;
    }
}

// Gives the text to print, and the unformatted value through raw for fields, formulas and
// summaries. Page number kinds give an empty text here, because pages are not known while bands
// are made; addText marks those items instead.
QString Renderer::textOf(const BoundObject& b, const RowContext& ctx, QVariant* raw)
{
    const ReportObject& o = *b.def;
    switch (o.kind) {
    case ObjectKind::Text:
        return o.text;
    case ObjectKind::Field:
        *raw = fieldValue(b, ctx);
        return formatValue(*raw, o.format);
    case ObjectKind::Formula: {
        const ReportTable* t = ctx.rows ? ctx.rows->body->table : nullptr;
        // The formula is called even when there is no current row; it then gets a record view on
        // row -1.
        const int row = (ctx.rows && ctx.pos >= 0 && ctx.pos < ctx.rows->rows.size()) ? ctx.rows->rows[ctx.pos] : -1;
        *raw = (*b.formula)(RecordView(t, row));
        return formatValue(*raw, o.format);
    }
    case ObjectKind::Summary:
        *raw = summaryValue(b, ctx);
        return formatValue(*raw, o.format);
    case ObjectKind::Special:
        if (o.special == SpecialKind::PrintDate)
            return formatValue(Clock::today(), o.format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : o.format);
        // Positions count from 0 and follow the rows being printed, so in a subreport the numbers
        // start at 1 for each parent row.
        if (o.special == SpecialKind::RecordNumber) return ctx.pos >= 0 ? QString::number(ctx.pos + 1) : QString();
        return QString();
    case ObjectKind::Barcode:
        if (b.column >= 0) return formatValue(fieldValue(b, ctx), o.format);
        return o.text;
    default:
        return QString();
    }
}

std::shared_ptr<const QImage> Renderer::pictureOf(const BoundObject& b, const RowContext& ctx)
{
    const ReportObject& o = *b.def;
    // An image set in the object itself wins over a file, and a file wins over the field's data.
    if (!o.image.isNull()) return std::make_shared<const QImage>(o.image);
    if (!o.file.isEmpty()) {
        auto it = m_fileImages.constFind(o.file);
        if (it != m_fileImages.constEnd()) return *it;
        const QString path = o.file.startsWith(QStringLiteral(":/")) ? o.file : programPath(o.file);
        QImage img(path);
        auto shared = img.isNull() ? nullptr : std::make_shared<const QImage>(std::move(img));
        // A file that does not load is remembered as null, so it is tried once and not again for
        // every row.
        m_fileImages.insert(o.file, shared);
        return shared;
    }
    const QVariant v = fieldValue(b, ctx);
    if (v.typeId() != QMetaType::QByteArray) return nullptr;
    const QByteArray bytes = v.toByteArray();
    if (bytes.isEmpty()) return nullptr;
    // Keyed by the bytes themselves, so rows holding the same picture share one decoded image;
    // data that does not decode is remembered as null.
    auto it = m_dataImages.constFind(bytes);
    if (it != m_dataImages.constEnd()) return *it;
    QImage img = QImage::fromData(bytes);
    auto shared = img.isNull() ? nullptr : std::make_shared<const QImage>(std::move(img));
    m_dataImages.insert(bytes, shared);
    return shared;
}

qreal Renderer::measure(int font, const QString& text, qreal width, int flags)
{
    const QFontMetricsF& fm = *m_metrics[font];
    // Most texts fit on their line: the sum of their letters' widths (kept per font for
    // the Latin letters) says so without shaping the text.
    QVector<qreal>& advances = m_advances[font];
    // -1 marks a letter not measured yet. Entries are filled as letters occur, one for each code
    // below 256.
    if (advances.isEmpty()) advances.fill(-1, 256);
    qreal sum = 0;
    bool simple = true;
    for (QChar c : text) {
        if (c.unicode() >= 256 || c == u'\n') {
            simple = false;
            break;
        }
        qreal& a = advances[c.unicode()];
        if (a < 0) a = fm.horizontalAdvance(c);
        sum += a;
    }
    // Adding up single letters ignores how neighbours affect each other, so 3% is kept in reserve.
    // In a width of 1000, a sum up to 970 is accepted as one line; anything wider is measured
    // properly below.
    if (simple && sum <= width * 0.97) return fm.height();
    if (!text.contains(u'\n') && fm.horizontalAdvance(text) <= width) return fm.height();
    return fm.boundingRect(QRectF(0, 0, width, 1e7), flags | Qt::TextWordWrap, text).height();
}


// ---- bands ----

// A band being made. Objects below a can-grow text move down by what it grew; rules and
// boxes that reach the section's foot stretch with the band, and those around a grown
// text stretch to hold it (their foot moves as an object standing there would).
struct Renderer::BandDraft {
    struct Grown {
        int bottom;  // the grown object's bottom as designed
        int after;   // how far objects below it move
    };
    struct Stretch {
        int item;
        int shift;
        int bottom;  // the rule's or box's foot as designed, -1 when it reaches the section's
    };
    Band band;
    QVector<Grown> grown;
    QVector<Stretch> stretch;
    bool printsSomething = false;

    int shiftFor(int top) const
    {
        // Takes the largest shift, not the sum, since after already includes what moved the grown
        // text itself. If a text ending at 200 grows by 100, and one from 200 to 400 moves by 100
        // and grows by 50, the entries are 100 and 150, and an object at 400 moves by 150.
        int s = 0;
        for (const Grown& g : grown)
            if (g.bottom <= top) s = std::max(s, g.after);
        return s;
    }

    void addRule(qreal x1, qreal y1, qreal x2, qreal y2, int pen, quint32 color)
    {
        PageItem it;
        it.kind = PageItem::Kind::Line;
        it.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
        it.pen = pen;
        it.color = color;
        band.items.push_back(std::move(it));
    }

    void addLineOrBox(const ReportObject& o, int top, qreal y, int shift, bool touchesBottom)
    {
        PageItem it;
        it.kind = o.kind == ObjectKind::Line ? PageItem::Kind::Line : PageItem::Kind::Box;
        it.rect = QRectF(o.left, y, o.width, o.height);
        it.pen = o.thickness;
        it.color = o.color;
        it.fill = o.background;
        it.object = o.name;
        // Rules without height are horizontal and never stretch. The item is noted by index
        // because the list may still be reallocated, and its own shift is noted so that finish can
        // leave it out of the stretching.
        if (o.height > 0) stretch.push_back({int(band.items.size()), shift, touchesBottom ? -1 : top + o.height});
        band.items.push_back(std::move(it));
    }

    // A text's background and border rules, drawn under it.
    void addFrame(const ReportObject& o, const QRectF& r)
    {
        if (o.background) {
            PageItem bg;
            bg.kind = PageItem::Kind::Box;
            bg.rect = r;
            bg.pen = 0;
            bg.fill = o.background;
            band.items.push_back(std::move(bg));
        }
        if (o.borderTop) addRule(r.left(), r.top(), r.right(), r.top(), o.borderTop, o.color);
        if (o.borderBottom) addRule(r.left(), r.bottom(), r.right(), r.bottom(), o.borderBottom, o.color);
        if (o.borderLeft) addRule(r.left(), r.top(), r.left(), r.bottom(), o.borderLeft, o.color);
        if (o.borderRight) addRule(r.right(), r.top(), r.right(), r.bottom(), o.borderRight, o.color);
    }

    Band finish(int designHeight, bool suppressIfBlank)
    {
        int extra = 0;
        for (const Grown& g : grown) extra = std::max(extra, g.after);
        band.height = designHeight + extra;
        for (const Stretch& s : stretch) {
            QRectF& r = band.items[s.item].rect;
            // Stretches by how much further the foot moves than the top did. In a section 300 high
            // whose text grows by 120, a box from 0 to 300 becomes 420 high. A box wholly below
            // the text has moved by 120 already and gains nothing.
            r.setHeight(r.height() + std::max(0, (s.bottom < 0 ? extra : shiftFor(s.bottom)) - s.shift));
        }
        // A height of -1 tells emitSection to drop the band. It is set last, so the real height is
        // lost on purpose.
        if (suppressIfBlank && !printsSomething) band.height = -1;
        return std::move(band);
    }
};

// The objects of a section whose tops lie in [fromTop, toTop), as a band whose top is
// designTop of the section (a section holding a subreport prints as two bands).
Band Renderer::makeBand(const BoundSection& sd, const RowContext& ctx, int fromTop, int toTop, int designTop,
                        int designHeight)
{
    BandDraft draft;
    draft.band.items.reserve(sd.objects.size() + 2);
    for (const BoundObject& b : sd.objects) {
        const ReportObject& o = *b.def;
        if (o.kind == ObjectKind::Subreport || o.suppress) continue;
        if (o.top < fromTop || o.top >= toTop) continue;
        // In the band below a subreport, objects that start beside the subreport have tops above
        // designTop and are moved to the band's top edge.
        const int top = std::max(0, o.top - designTop);
        const int shift = draft.shiftFor(top);
        const qreal y = top + shift;
        switch (o.kind) {
        case ObjectKind::Line:
        case ObjectKind::Box:
            // One twip of tolerance lets a box that ends just short of the foot count as touching
            // it.
            draft.addLineOrBox(o, top, y, shift, top + o.height >= designHeight - 1 && o.height > 0);
            break;
        case ObjectKind::Picture: addPicture(draft, b, ctx, y); break;
        case ObjectKind::Barcode: addBarcode(draft, b, ctx, y); break;
        default: addText(draft, b, ctx, top, shift); break;
        }
    }
    return draft.finish(designHeight, sd.def->suppressIfBlank);
}

void Renderer::addPicture(BandDraft& draft, const BoundObject& b, const RowContext& ctx, qreal y)
{
    const ReportObject& o = *b.def;
    auto img = pictureOf(b, ctx);
    if (!img) return;
    PageItem it;
    it.kind = PageItem::Kind::Picture;
    const QRectF box(o.left, y, o.width, o.height);
    it.rect = o.scale == PictureScale::Fit ? fitRect(img->size(), box) : box;
    it.image = std::move(img);
    it.object = o.name;
    draft.band.items.push_back(std::move(it));
    draft.printsSomething = true;
}

// The bars, with the value printed under them; the value alone where the symbology
// cannot encode it.
void Renderer::addBarcode(BandDraft& draft, const BoundObject& b, const RowContext& ctx, qreal y)
{
    const ReportObject& o = *b.def;
    QVariant raw;
    const QString value = textOf(b, ctx, &raw);
    if (value.isEmpty()) return;
    const qreal textHeight = o.showText ? m_metrics[b.font]->height() : 0;
    auto bars = barcodeBars(o.symbology, value);
    const bool hasBars = bool(bars);
    if (hasBars) {
        PageItem it;
        it.kind = PageItem::Kind::Bars;
        // The printed value takes its line from the foot of the object: at a height of 600 with a
        // line of 200, the bars get 400 and the text starts 400 down. Without bars the text below
        // gets the whole box.
        it.rect = QRectF(o.left, y, o.width, std::max<qreal>(0, o.height - textHeight));
        it.bars = std::move(bars);
        it.color = o.color;
        it.object = o.name;
        it.text = value;
        draft.band.items.push_back(std::move(it));
    }
    if (o.showText || !hasBars) {
        PageItem it;
        it.kind = PageItem::Kind::Text;
        it.rect = QRectF(o.left, y + o.height - (hasBars ? textHeight : o.height), o.width,
                         hasBars ? textHeight : o.height);
        it.text = value;
        it.font = b.font;
        it.align = quint8(Align::Center);
        it.color = o.color;
        it.object = o.name;
        draft.band.items.push_back(std::move(it));
    }
    draft.printsSomething = true;
}

// How far a can-grow text grows to show all its lines. A text that fits on one line
// never grows, even where the font's line is a little taller than the box.
int Renderer::growthOf(const BoundObject& b, const QString& text)
{
    const ReportObject& o = *b.def;
    if (!o.canGrow || text.isEmpty()) return 0;
    const qreal h = measure(b.font, text, o.width, alignFlags(o.align));
    // Growth is counted from the designed height but starts only beyond one font line. With a box
    // of 200 and a line of 220, one line gives 220 and no growth; two lines give 440 and a growth
    // of 240.
    if (h > std::max<qreal>(o.height, m_metrics[b.font]->height()) + 0.5) return int(std::ceil(h - o.height));
    return 0;
}

// Texts, fields, formulas, summaries and special fields.
void Renderer::addText(BandDraft& draft, const BoundObject& b, const RowContext& ctx, int top, int shift)
{
    const ReportObject& o = *b.def;
    QVariant raw;
    QString text = textOf(b, ctx, &raw);
    const quint8 pageField = pageFieldOf(o);
    // The pattern stays in the item as text, with %1 and %2 still to be filled, so its growth is
    // measured on the pattern and not on the final numbers.
    if (pageField == PageNofMField) text = o.text.contains(QStringLiteral("%1")) ? o.text : QStringLiteral("Page %1 of %2");
    // A page number is still empty here, so the tests for empty and zero would wrongly remove it.
    if (pageField == NoPageField) {
        if (o.suppressIfEmpty && text.trimmed().isEmpty()) return;
        if (o.suppressIfZero && isZeroText(text)) return;
    }
    const int growth = growthOf(b, text);
    const QRectF r(o.left, top + shift, o.width, o.height + growth);
    // Comes before the text item so that the background lies under it, and before the test for
    // empty text so that a blank cell keeps its frame.
    draft.addFrame(o, r);
    // Adds the text's own shift to its growth, which is what lets shiftFor take a maximum.
    if (growth > 0) draft.grown.push_back({top + o.height, shift + growth});
    if (text.isEmpty() && !pageField) return;  // nothing to draw
    PageItem it;
    it.kind = PageItem::Kind::Text;
    it.rect = r;
    it.text = std::move(text);
    it.font = b.font;
    it.align = quint8(o.align);
    it.valign = quint8(o.valign);
    // A can-grow text is drawn as it was measured for growing: broken into lines.
    it.wrap = o.wrap || o.canGrow;
    it.color = o.color;
    it.object = o.name;
    it.pageField = pageField;
    // Frames, rules and boxes do not set this flag, nor does text made of spaces, so a section
    // holding nothing else is dropped when it is suppressed if blank.
    if (!it.text.trimmed().isEmpty() || pageField) draft.printsSomething = true;
    draft.band.items.push_back(std::move(it));
}

// ---- sections in print order ----

void Renderer::emitSection(const BoundSection& sd, BodyRows& rows, int pos, int x, const Origin* origin,
                           QVector<Band>& out, int pageFirst, int pageLast)
{
    const Section& s = *sd.def;
    if (s.suppress) return;
    RowContext ctx{&rows, pos, &sd, pageFirst, pageLast};
    // Bands of a subreport carry the position, kind and level of the main body's section that
    // holds them, at any depth of nesting. The paginator thus treats them as part of that row and
    // does not take a subreport's row positions for its own.
    const Origin info = origin ? *origin : Origin{pos, s.kind, sd.level};
    const bool columnar = !origin && s.kind == SectionKind::Detail && m_layout.body.columns.count > 1;
    // Remembered as an index, since adding bands may reallocate the list.
    const int firstBand = int(out.size());
    auto push = [&](Band&& b) {
        if (b.height < 0) return;
        b.x += x;
        b.pos = info.pos;
        b.kind = info.kind;
        b.level = info.level;
        b.columnar = columnar;
        b.atBottom = s.atBottom;
        out.push_back(std::move(b));
    };

    const BoundObject* sub =
        sd.subreport >= 0 && !sd.objects[sd.subreport].def->suppress ? &sd.objects[sd.subreport] : nullptr;
    if (!sub) {
        push(makeBand(sd, ctx, INT_MIN, INT_MAX, 0, s.height));
    } else {
        // The part above the subreport, its rows, then the part below it.
        const ReportObject& so = *sub->def;
        Band upper = makeBand(sd, ctx, INT_MIN, so.top, 0, so.top);
        // A subreport at the very top of its section leaves an empty upper part, which would
        // otherwise add a band of no height and take the section's options.
        if (upper.height > 0 || !upper.items.isEmpty()) push(std::move(upper));
        BodyRows subRows = subreportRows(*sub->sub, rows, pos);
        // Nested bands go into the same list at the subreport's left edge; the upper and lower
        // parts are placed around them by list order alone.
        emitBody(subRows, x + so.left, &info, out);
        Band lower = makeBand(sd, ctx, so.top, INT_MAX, so.bottom(), std::max(0, s.height - so.bottom()));
        if (lower.height > 0 || !lower.items.isEmpty()) push(std::move(lower));
    }
    if (out.size() > firstBand) {
        // The first band may come from the subreport and already ask for a new page, so that
        // request is kept. The page-before option goes on the section's first band and the
        // page-after option on its last, so a section split by a subreport does not break in the
        // middle.
        out[firstBand].newPageBefore = out[firstBand].newPageBefore || s.newPageBefore;
        out[firstBand].keepWithNext = s.keepWithNext;
        out.last().newPageAfter = s.newPageAfter;
    }
}

void Renderer::emitSections(SectionKind kind, int level, BodyRows& rows, int pos, int x, const Origin* origin,
                            QVector<Band>& out, int pageFirst, int pageLast)
{
    // A negative level accepts sections of any level, as used for details and for report and page
    // sections.
    for (const BoundSection& sd : rows.body->sections)
        if (sd.def->kind == kind && (level < 0 || sd.level == level))
            emitSection(sd, rows, pos, x, origin, out, pageFirst, pageLast);
}

void Renderer::emitBody(BodyRows& rows, int x, const Origin* origin, QVector<Band>& out)
{
    const int n = int(rows.rows.size());
    const int levels = int(rows.body->groupColumns.size());
    const QVector<Group>& groups = rows.body->def->groups;
    // The report header reads the first row and the footer the last; without rows both still
    // print, with position -1.
    emitSections(SectionKind::ReportHeader, -1, rows, n > 0 ? 0 : -1, x, origin, out);
    QVector<int> firstBand(levels, 0);
    for (int p = 0; p < n; ++p) {
        for (int level = 0; level < levels; ++level) {
            if (rows.groupStart[level][p] != p) continue;
            // Taken before the header is made, so a group whose header prints nothing has its
            // first detail or inner header as its first band.
            firstBand[level] = int(out.size());
            emitSections(SectionKind::GroupHeader, level, rows, p, x, origin, out);
        }
        emitSections(SectionKind::Detail, -1, rows, p, x, origin, out);
        // Footers close from the innermost group outwards. Where two groups share their first
        // band, the outer one comes last and its longer keepUntil replaces the inner one's.
        for (int level = levels - 1; level >= 0; --level) {
            if (rows.groupEnd[level][p] != p) continue;
            emitSections(SectionKind::GroupFooter, level, rows, p, x, origin, out);
            // The group's page-breaking options go on its first band.
            const int fb = firstBand[level];
            // The group printed nothing, so there is no band to carry its options.
            if (fb >= out.size()) continue;
            const Group& g = groups[level];
            // The body's first group takes no page break and no numbering reset, so the report
            // does not open with a page forced by its own first group.
            const bool notFirst = rows.groupStart[level][p] > 0;
            // The index of the group's last band, itself included. It stays right because bands
            // are only ever appended to the list.
            if (g.keepTogether) out[fb].keepUntil = int(out.size()) - 1;
            if ((g.newPage || g.resetPageNumber) && notFirst) out[fb].newPageBefore = true;
            if (g.resetPageNumber && notFirst) out[fb].resetsNumbering = true;
        }
    }
    emitSections(SectionKind::ReportFooter, -1, rows, n > 0 ? n - 1 : -1, x, origin, out);
}

// ---- pages ----

// The main body's page header and footer, made for the paginator page by page.
class Renderer::MainPageSections : public PageSections {
public:
    MainPageSections(Renderer& renderer, BodyRows& rows) : m_renderer(renderer), m_rows(rows) {}

    void pageBands(SectionKind kind, int pos, int firstRow, int lastRow, QVector<Band>& out) override
    {
        m_renderer.emitSections(kind, -1, m_rows, pos, 0, nullptr, out, firstRow, lastRow);
    }

    void repeatedGroupHeader(int level, int pos, QVector<Band>& out) override
    {
        // Built for the group's first row, not the current one, so the repeated header shows the
        // same field values as when the group began.
        m_renderer.emitSections(SectionKind::GroupHeader, level, m_rows, m_rows.groupStart[level][pos], 0, nullptr, out);
    }

private:
    Renderer& m_renderer;
    BodyRows& m_rows;
};

Failure Renderer::run(PageModel* out)
{
    if (Failure f = bind()) return f;
    // Registers the layout's own font as well, so the font table has an entry even for a layout
    // without objects.
    fontIndex(m_layout.font);
    BodyRows main;
    main.body = m_main;
    main.rows = allRows(m_main->table);
    prepareRows(main);

    QVector<Band> bands;
    bands.reserve(main.rows.size() + 16);
    emitBody(main, 0, nullptr, bands);

    PageModel model;
    model.title = m_report.title();
    // Holds references to this renderer and to main, so both must outlive the paginator's run; the
    // running totals kept in main are reused for the page sections.
    MainPageSections pageSections(*this, main);
    Paginator(m_layout, pageSections, model).run(bands);
    model.fonts = m_fonts;
    *out = std::move(model);
    return {};
}

}  // namespace reports
