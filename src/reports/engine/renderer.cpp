#include "reports/engine/renderer.h"

#include "core/clock.h"
#include "core/paths.h"
#include "reports/engine/barcode.h"
#include "reports/engine/format.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cmath>

namespace reports {

namespace {

enum PageFieldKind : quint8 { NoPageField = 0, PageNumberField, PageCountField, PageNofMField };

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
    const double s = std::min(sx, sy);
    const QSizeF sz(image.width() * s, image.height() * s);
    return QRectF(box.left() + (box.width() - sz.width()) / 2, box.top() + (box.height() - sz.height()) / 2,
                  sz.width(), sz.height());
}

}  // namespace

Renderer::Renderer(const Report& report) : m_report(report), m_layout(report.layout()) {}
Renderer::~Renderer() = default;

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

bool Renderer::bind(QString* error)
{
    const ReportTable* table = m_layout.body.table.isEmpty() ? m_report.mainTable() : m_report.table(m_layout.body.table);
    if (!m_layout.body.table.isEmpty() && !table) {
        *error = QStringLiteral("Layout \"%1\": its rows come from table \"%2\", which is not bound")
                     .arg(m_layout.name, m_layout.body.table);
        return false;
    }
    m_bodies.push_back(std::make_unique<BodyDef>());
    m_main = m_bodies.back().get();
    return bindBody(*m_main, m_layout.body, table, error);
}

bool Renderer::bindBody(BodyDef& b, const Body& body, const ReportTable* table, QString* error)
{
    b.def = &body;
    b.table = table;
    for (const Group& g : body.groups) {
        const int col = table ? table->column(g.field) : -1;
        if (table && col < 0) {
            *error = QStringLiteral("Layout \"%1\": group \"%2\" is on field \"%3\", which the data does not have")
                         .arg(m_layout.name, g.name, g.field);
            return false;
        }
        b.groupColumns << col;
    }
    for (const Section& s : body.sections) {
        SectionDef sd;
        sd.def = &s;
        for (int i = 0; i < body.groups.size(); ++i)
            if (body.groups[i].name.compare(s.group, Qt::CaseInsensitive) == 0) sd.level = i;
        QVector<const ReportObject*> order;
        for (const ReportObject& o : s.objects) order << &o;
        std::stable_sort(order.begin(), order.end(), [](const ReportObject* a, const ReportObject* c) {
            return a->top != c->top ? a->top < c->top : a->left < c->left;
        });
        for (const ReportObject* o : order) {
            Bound bo;
            if (!bindObject(bo, *o, s, b, error)) return false;
            if (o->kind == ObjectKind::Subreport) sd.subreport = int(sd.objects.size());
            // Group-level summaries: totals over the section's own group unless told otherwise.
            if (o->kind == ObjectKind::Summary && o->reset.isEmpty()) bo.groupReset = sd.level;
            sd.objects << bo;
        }
        b.sections << sd;
    }
    return true;
}

bool Renderer::bindObject(Bound& bo, const ReportObject& o, const Section& s, const BodyDef& b, QString* error)
{
    bo.def = &o;
    bo.font = fontIndex(o.font);
    const bool readsField = !o.field.isEmpty() &&
                            (o.kind == ObjectKind::Field || o.kind == ObjectKind::Summary ||
                             o.kind == ObjectKind::Picture || o.kind == ObjectKind::Barcode);
    if (readsField && b.table) {
        bo.column = b.table->column(o.field);
        if (bo.column < 0) {
            *error = QStringLiteral("Layout \"%1\": %2 reads field \"%3\", which the data does not have")
                         .arg(m_layout.name, objectLabel(o, s), o.field);
            return false;
        }
    }
    if (o.kind == ObjectKind::Summary) {
        if (o.reset.compare(QStringLiteral("page"), Qt::CaseInsensitive) == 0) bo.pageReset = true;
        for (int i = 0; i < b.def->groups.size(); ++i)
            if (b.def->groups[i].name.compare(o.reset, Qt::CaseInsensitive) == 0) bo.groupReset = i;
    }
    if (o.kind == ObjectKind::Formula) {
        bo.formula = m_report.formula(o.formula);
        if (!bo.formula) {
            *error = QStringLiteral("Layout \"%1\": %2 computes formula \"%3\", which the report does not set")
                         .arg(m_layout.name, objectLabel(o, s), o.formula);
            return false;
        }
    }
    if (o.kind == ObjectKind::Subreport && !o.suppress) {
        const ReportTable* t = m_report.table(o.table);
        if (!t) {
            *error = QStringLiteral("Layout \"%1\": %2 prints table \"%3\", which is not bound")
                         .arg(m_layout.name, objectLabel(o, s), o.table);
            return false;
        }
        m_bodies.push_back(std::make_unique<BodyDef>());
        BodyDef* sub = m_bodies.back().get();
        if (!bindBody(*sub, *o.body, t, error)) return false;
        for (const auto& [mine, parents] : o.link) {
            const int c = t->column(mine);
            const int p = b.table ? b.table->column(parents) : -1;
            if (c < 0 || p < 0) {
                *error = QStringLiteral("Layout \"%1\": %2 links field \"%3\" to \"%4\", which the data does not have")
                             .arg(m_layout.name, objectLabel(o, s), mine, parents);
                return false;
            }
            sub->linkColumns << c;
            sub->parentColumns << p;
        }
        if (!sub->linkColumns.isEmpty()) {
            for (int r = 0; r < t->rowCount(); ++r) {
                QString key;
                for (int c : sub->linkColumns) key += t->value(r, c).toString() + u'\x1f';
                sub->rowsByKey[key] << r;
            }
        }
        bo.sub = sub;
    }
    return true;
}

void Renderer::prepareRows(RowSet& rs) const
{
    const int n = int(rs.rows.size());
    const int levels = int(rs.body->groupColumns.size());
    rs.groupStart = QVector<QVector<int>>(levels, QVector<int>(n));
    rs.groupEnd = QVector<QVector<int>>(levels, QVector<int>(n));
    if (!rs.body->table) return;
    QVector<QString> previous(levels);
    QVector<int> start(levels, 0);
    for (int p = 0; p < n; ++p) {
        bool changed = p == 0;
        for (int L = 0; L < levels; ++L) {
            const QString key = rs.body->table->value(rs.rows[p], rs.body->groupColumns[L]).toString();
            if (changed || key != previous[L]) {
                changed = true;
                start[L] = p;
                previous[L] = key;
            }
            rs.groupStart[L][p] = start[L];
        }
    }
    for (int L = 0; L < levels; ++L) {
        int end = n - 1;
        for (int p = n - 1; p >= 0; --p) {
            if (p < n - 1 && rs.groupStart[L][p + 1] != rs.groupStart[L][p]) end = p;
            rs.groupEnd[L][p] = end;
        }
    }
}

// ---- values ----

QVariant Renderer::fieldValue(const Bound& b, const Ctx& ctx) const
{
    if (b.column < 0 || ctx.pos < 0 || !ctx.rows || ctx.pos >= ctx.rows->rows.size()) return {};
    return ctx.rows->body->table->value(ctx.rows->rows[ctx.pos], b.column);
}

QVariant Renderer::summaryValue(const Bound& b, const Ctx& ctx)
{
    RowSet& rs = *ctx.rows;
    const ReportObject& o = *b.def;
    const int n = int(rs.rows.size());
    const bool isCount = o.summary == SummaryFn::Count;
    auto none = [&]() { return isCount ? QVariant(qlonglong(0)) : QVariant(0.0); };
    if (n == 0) return none();

    const SectionKind kind = ctx.section->def->kind;
    const int L = b.groupReset;
    int a = 0, e = -1;
    switch (kind) {
    case SectionKind::Detail:
        if (ctx.pos < 0) return none();
        a = L >= 0 ? rs.groupStart[L][ctx.pos] : 0;
        e = ctx.pos;
        break;
    case SectionKind::GroupHeader:
    case SectionKind::GroupFooter: {
        if (ctx.pos < 0) return none();
        const int S = ctx.section->level;
        a = L >= 0 ? rs.groupStart[L][ctx.pos] : 0;
        e = rs.groupEnd[std::max(L, S)][ctx.pos];
        break;
    }
    case SectionKind::ReportHeader:
    case SectionKind::ReportFooter:
        a = 0;
        e = n - 1;
        break;
    case SectionKind::PageHeader:
    case SectionKind::PageFooter:
        if (ctx.pageLast < 0) return none();
        e = ctx.pageLast;
        a = b.pageReset ? std::max(0, ctx.pageFirst) : (L >= 0 ? rs.groupStart[L][e] : 0);
        break;
    }
    if (e < a) return none();

    const ReportTable* t = rs.body->table;
    auto valueAt = [&](int p) -> QVariant { return b.column >= 0 ? t->value(rs.rows[p], b.column) : QVariant(); };
    auto present = [](const QVariant& v) { return v.isValid() && !v.isNull() && !v.toString().isEmpty(); };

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
    if (isCount && b.column < 0) return qlonglong(e - a + 1);

    std::vector<double>& sums = rs.sums[&o];
    std::vector<double>& counts = rs.counts[&o];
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
    case SummaryFn::Average: return count > 0 ? QVariant(sum / count) : QVariant();
    default: return sum;
    }
}

QString Renderer::textOf(const Bound& b, const Ctx& ctx, QVariant* raw)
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
        if (o.special == SpecialKind::RecordNumber) return ctx.pos >= 0 ? QString::number(ctx.pos + 1) : QString();
        return QString();
    case ObjectKind::Barcode:
        if (b.column >= 0) return formatValue(fieldValue(b, ctx), o.format);
        return o.text;
    default:
        return QString();
    }
}

std::shared_ptr<const QImage> Renderer::pictureOf(const Bound& b, const Ctx& ctx)
{
    const ReportObject& o = *b.def;
    if (!o.image.isNull()) return std::make_shared<const QImage>(o.image);
    if (!o.file.isEmpty()) {
        auto it = m_fileImages.constFind(o.file);
        if (it != m_fileImages.constEnd()) return *it;
        const QString path = o.file.startsWith(QStringLiteral(":/")) ? o.file : programPath(o.file);
        QImage img(path);
        auto shared = img.isNull() ? nullptr : std::make_shared<const QImage>(std::move(img));
        m_fileImages.insert(o.file, shared);
        return shared;
    }
    const QVariant v = fieldValue(b, ctx);
    if (v.typeId() != QMetaType::QByteArray) return nullptr;
    const QByteArray bytes = v.toByteArray();
    if (bytes.isEmpty()) return nullptr;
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
    if (simple && sum <= width * 0.97) return fm.height();
    if (!text.contains(u'\n') && fm.horizontalAdvance(text) <= width) return fm.height();
    return fm.boundingRect(QRectF(0, 0, width, 1e7), flags | Qt::TextWordWrap, text).height();
}

// ---- bands ----

Renderer::Band Renderer::makeBand(const SectionDef& sd, const Ctx& ctx, int fromTop, int toTop, int designTop,
                                  int designHeight)
{
    Band band;
    band.items.reserve(sd.objects.size() + 2);
    struct Grown { int bottom; int after; };
    QVector<Grown> grown;
    struct Stretch { int item; int shift; };
    QVector<Stretch> stretch;
    bool printsSomething = false;

    auto shiftFor = [&](int top) {
        int s = 0;
        for (const Grown& g : grown)
            if (g.bottom <= top) s = std::max(s, g.after);
        return s;
    };
    auto rule = [&](qreal x1, qreal y1, qreal x2, qreal y2, int pen, quint32 color) {
        PageItem it;
        it.kind = PageItem::Kind::Line;
        it.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
        it.pen = pen;
        it.color = color;
        band.items.push_back(std::move(it));
    };

    for (const Bound& b : sd.objects) {
        const ReportObject& o = *b.def;
        if (o.kind == ObjectKind::Subreport || o.suppress) continue;
        if (o.top < fromTop || o.top >= toTop) continue;
        const int top = std::max(0, o.top - designTop);
        const int shift = shiftFor(top);
        const qreal y = top + shift;
        const bool touchesBottom = top + o.height >= designHeight - 1 && o.height > 0;

        switch (o.kind) {
        case ObjectKind::Line:
        case ObjectKind::Box: {
            PageItem it;
            it.kind = o.kind == ObjectKind::Line ? PageItem::Kind::Line : PageItem::Kind::Box;
            it.rect = QRectF(o.left, y, o.width, o.height);
            it.pen = o.thickness;
            it.color = o.color;
            it.fill = o.background;
            it.object = o.name;
            if (touchesBottom) stretch.push_back({int(band.items.size()), shift});
            band.items.push_back(std::move(it));
            break;
        }
        case ObjectKind::Picture: {
            auto img = pictureOf(b, ctx);
            if (!img) break;
            PageItem it;
            it.kind = PageItem::Kind::Picture;
            const QRectF box(o.left, y, o.width, o.height);
            it.rect = o.scale == PictureScale::Fit ? fitRect(img->size(), box) : box;
            it.image = std::move(img);
            it.object = o.name;
            band.items.push_back(std::move(it));
            printsSomething = true;
            break;
        }
        case ObjectKind::Barcode: {
            QVariant raw;
            const QString value = textOf(b, ctx, &raw);
            if (value.isEmpty()) break;
            const qreal textHeight = o.showText ? m_metrics[b.font]->height() : 0;
            auto bars = barcodeBars(o.symbology, value);
            const bool hasBars = bool(bars);
            if (hasBars) {
                PageItem it;
                it.kind = PageItem::Kind::Bars;
                it.rect = QRectF(o.left, y, o.width, std::max<qreal>(0, o.height - textHeight));
                it.bars = std::move(bars);
                it.color = o.color;
                it.object = o.name;
                it.text = value;
                band.items.push_back(std::move(it));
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
                band.items.push_back(std::move(it));
            }
            printsSomething = true;
            break;
        }
        default: {
            QVariant raw;
            QString text = textOf(b, ctx, &raw);
            quint8 pageField = NoPageField;
            if (o.kind == ObjectKind::Special) {
                if (o.special == SpecialKind::PageNumber) pageField = PageNumberField;
                else if (o.special == SpecialKind::PageCount) pageField = PageCountField;
                else if (o.special == SpecialKind::PageNofM) pageField = PageNofMField;
                if (pageField == PageNofMField) text = o.text.contains(QStringLiteral("%1")) ? o.text : QStringLiteral("Page %1 of %2");
            }
            if (pageField == NoPageField) {
                if (o.suppressIfEmpty && text.trimmed().isEmpty()) break;
                if (o.suppressIfZero && isZeroText(text)) break;
            }
            int growth = 0;
            const int flags = alignFlags(o.align);
            if (o.canGrow && !text.isEmpty()) {
                // A text that fits on one line never grows, even where the font's line
                // is a little taller than the box.
                const qreal h = measure(b.font, text, o.width, flags);
                if (h > std::max<qreal>(o.height, m_metrics[b.font]->height()) + 0.5)
                    growth = int(std::ceil(h - o.height));
            }
            const QRectF r(o.left, y, o.width, o.height + growth);
            if (o.background) {
                PageItem bg;
                bg.kind = PageItem::Kind::Box;
                bg.rect = r;
                bg.pen = 0;
                bg.fill = o.background;
                band.items.push_back(std::move(bg));
            }
            if (o.borderTop) rule(r.left(), r.top(), r.right(), r.top(), o.borderTop, o.color);
            if (o.borderBottom) rule(r.left(), r.bottom(), r.right(), r.bottom(), o.borderBottom, o.color);
            if (o.borderLeft) rule(r.left(), r.top(), r.left(), r.bottom(), o.borderLeft, o.color);
            if (o.borderRight) rule(r.right(), r.top(), r.right(), r.bottom(), o.borderRight, o.color);
            if (growth > 0) grown.push_back({top + o.height, shift + growth});
            if (text.isEmpty() && !pageField) break;  // nothing to draw
            PageItem it;
            it.kind = PageItem::Kind::Text;
            it.rect = r;
            it.text = std::move(text);
            it.font = b.font;
            it.align = quint8(o.align);
            it.valign = quint8(o.valign);
            it.wrap = o.wrap;
            it.color = o.color;
            it.object = o.name;
            it.pageField = pageField;
            if (!it.text.trimmed().isEmpty() || pageField) printsSomething = true;
            band.items.push_back(std::move(it));
            break;
        }
        }
    }

    int extra = 0;
    for (const Grown& g : grown) extra = std::max(extra, g.after);
    band.height = designHeight + extra;
    // Vertical rules and boxes that reach the foot of the section stretch with it.
    for (const Stretch& s : stretch) {
        QRectF& r = band.items[s.item].rect;
        r.setHeight(r.height() + std::max(0, extra - s.shift));
    }
    if (sd.def->suppressIfBlank && !printsSomething) band.height = -1;
    return band;
}

void Renderer::emitSection(const SectionDef& sd, RowSet& rs, int pos, int x, const Origin* origin, QVector<Band>& out,
                           int pageFirst, int pageLast)
{
    const Section& s = *sd.def;
    if (s.suppress) return;
    Ctx ctx{&rs, pos, &sd, pageFirst, pageLast};
    const Origin info = origin ? *origin : Origin{pos, s.kind, sd.level};
    const bool columnar = !origin && s.kind == SectionKind::Detail && m_layout.body.columns.count > 1;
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

    const Bound* sub = sd.subreport >= 0 && !sd.objects[sd.subreport].def->suppress ? &sd.objects[sd.subreport] : nullptr;
    if (!sub) {
        push(makeBand(sd, ctx, INT_MIN, INT_MAX, 0, s.height));
    } else {
        const ReportObject& so = *sub->def;
        Band upper = makeBand(sd, ctx, INT_MIN, so.top, 0, so.top);
        if (upper.height > 0 || !upper.items.isEmpty()) push(std::move(upper));

        RowSet srs;
        srs.body = sub->sub;
        const ReportTable* t = sub->sub->table;
        if (sub->sub->linkColumns.isEmpty()) {
            srs.rows.resize(t->rowCount());
            for (int r = 0; r < t->rowCount(); ++r) srs.rows[r] = r;
        } else if (pos >= 0) {
            QString key;
            for (int c : sub->sub->parentColumns) key += rs.body->table->value(rs.rows[pos], c).toString() + u'\x1f';
            srs.rows = sub->sub->rowsByKey.value(key);
        }
        prepareRows(srs);
        emitBody(srs, x + so.left, &info, out);

        Band lower = makeBand(sd, ctx, so.top, INT_MAX, so.bottom(), std::max(0, s.height - so.bottom()));
        if (lower.height > 0 || !lower.items.isEmpty()) push(std::move(lower));
    }
    if (out.size() > firstBand) {
        out[firstBand].newPageBefore = out[firstBand].newPageBefore || s.newPageBefore;
        out[firstBand].keepWithNext = s.keepWithNext;
        out.last().newPageAfter = s.newPageAfter;
    }
}

void Renderer::emitSections(SectionKind kind, int level, RowSet& rs, int pos, int x, const Origin* origin,
                            QVector<Band>& out)
{
    for (const SectionDef& sd : rs.body->sections)
        if (sd.def->kind == kind && (level < 0 || sd.level == level)) emitSection(sd, rs, pos, x, origin, out);
}

void Renderer::emitBody(RowSet& rs, int x, const Origin* origin, QVector<Band>& out)
{
    const int n = int(rs.rows.size());
    const int levels = int(rs.body->groupColumns.size());
    const QVector<Group>& groups = rs.body->def->groups;
    emitSections(SectionKind::ReportHeader, -1, rs, n > 0 ? 0 : -1, x, origin, out);
    QVector<int> firstBand(levels, 0);
    for (int p = 0; p < n; ++p) {
        for (int L = 0; L < levels; ++L) {
            if (rs.groupStart[L][p] != p) continue;
            firstBand[L] = int(out.size());
            emitSections(SectionKind::GroupHeader, L, rs, p, x, origin, out);
        }
        emitSections(SectionKind::Detail, -1, rs, p, x, origin, out);
        for (int L = levels - 1; L >= 0; --L) {
            if (rs.groupEnd[L][p] != p) continue;
            emitSections(SectionKind::GroupFooter, L, rs, p, x, origin, out);
            const int fb = firstBand[L];
            if (fb >= out.size()) continue;
            const Group& g = groups[L];
            if (g.keepTogether) out[fb].keepUntil = int(out.size()) - 1;
            if ((g.newPage || g.resetPageNumber) && rs.groupStart[L][p] > 0) out[fb].newPageBefore = true;
            if (g.resetPageNumber && rs.groupStart[L][p] > 0) out[fb].resetsNumbering = true;
        }
    }
    emitSections(SectionKind::ReportFooter, -1, rs, n > 0 ? n - 1 : -1, x, origin, out);
}

// ---- pages ----

void Renderer::paginate(QVector<Band>& bands, RowSet& main, PageModel& model)
{
    const Layout& L = m_layout;
    const int pw = L.pageWidth(), ph = L.pageHeight();
    const int ml = L.page.marginLeft, mt = L.page.marginTop, mb = L.page.marginBottom;
    int footerReserve = 0;
    for (const SectionDef& sd : m_main->sections)
        if (sd.def->kind == SectionKind::PageFooter && !sd.def->suppress) footerReserve += sd.def->height;
    const int bodyBottom = ph - mb - footerReserve;
    const DetailColumns& cols = L.body.columns;
    const int n = int(bands.size());
    const int levels = int(m_main->groupColumns.size());

    Page* page = nullptr;
    int y = 0, col = 0, rowTop = 0, rowHeight = 0;
    bool fresh = true, headerPlaced = false;
    // Rows whose lines have printed: through `done` before this page, through `pageLast`
    // so far (page totals and running totals of the page header and footer).
    int pageFirst = -1, pageLast = -1, done = -1, lastPos = -1;
    int numbering = 0;
    QVector<int> numberingOf;
    QVector<Band> headerBands;
    struct Marked { int page; int item; };
    QVector<Marked> marked;

    auto place = [&](Band& b, int bx, int by) {
        for (PageItem& it : b.items) {
            it.rect.translate(ml + bx, by);
            if (it.pageField) marked.push_back({int(model.pages.size()) - 1, int(page->items.size())});
            page->items.push_back(std::move(it));
        }
        b.items.clear();
    };
    auto headerHeight = [&]() {
        int h = 0;
        for (const Band& b : headerBands) h += b.height;
        return h;
    };
    auto ensureHeader = [&]() {
        if (headerPlaced) return;
        for (Band& b : headerBands) {
            place(b, b.x, y);
            y += b.height;
        }
        headerPlaced = true;
    };
    auto startPage = [&](int next) {
        if (next < n && bands[next].resetsNumbering && !model.pages.isEmpty()) ++numbering;
        numberingOf << numbering;
        const qsizetype previousItems = model.pages.isEmpty() ? 0 : model.pages.last().items.size();
        model.pages.push_back(Page{pw, ph, L.page.orientation, 1, 1, {}});
        page = &model.pages.last();
        page->items.reserve(previousItems + 32);
        y = L.page.marginTop;
        col = 0;
        fresh = true;
        headerPlaced = false;
        pageFirst = done + 1;
        pageLast = done;
        const int nextPos = next < n ? bands[next].pos : lastPos;
        headerBands.clear();
        for (const SectionDef& sd : m_main->sections)
            if (sd.def->kind == SectionKind::PageHeader) emitSection(sd, main, nextPos, 0, nullptr, headerBands, pageFirst, done);
        // Groups still open at the page top print their header again when asked to.
        if (next < n && nextPos >= 0 && model.pages.size() > 1) {
            const Band& b = bands[next];
            int open = 0;
            if (b.kind == SectionKind::GroupHeader) open = b.level;
            else if (b.kind == SectionKind::GroupFooter) open = b.level + 1;
            else if (b.kind == SectionKind::Detail) open = levels;
            for (int K = 0; K < open; ++K)
                if (m_main->def->groups[K].repeatHeader)
                    emitSections(SectionKind::GroupHeader, K, main, main.groupStart[K][nextPos], 0, nullptr, headerBands);
        }
    };
    auto finishPage = [&]() {
        ensureHeader();
        QVector<Band> footer;
        const int pos = lastPos;
        for (const SectionDef& sd : m_main->sections)
            if (sd.def->kind == SectionKind::PageFooter) emitSection(sd, main, pos, 0, nullptr, footer, pageFirst, pageLast);
        int fy = ph - mb - footerReserve;
        for (Band& b : footer) {
            place(b, b.x, fy);
            fy += b.height;
        }
    };
    auto placed = [&](const Band& b) {
        fresh = false;
        if (b.pos < 0) return;
        lastPos = b.pos;
        // A group header's row has not printed yet; a footer's rows all have.
        if (b.kind == SectionKind::Detail || b.kind == SectionKind::GroupFooter || b.kind == SectionKind::ReportFooter)
            done = pageLast = std::max(pageLast, b.pos);
    };

    startPage(0);
    const int capacity = bodyBottom - mt;
    for (int k = 0; k < n;) {
        Band& b = bands[k];
        const bool beforeHeader = b.kind == SectionKind::ReportHeader && model.pages.size() == 1;
        const int hh = (!beforeHeader && !headerPlaced) ? headerHeight() : 0;
        if (b.newPageBefore && !fresh) {
            finishPage();
            startPage(k);
            continue;
        }
        if (b.columnar && col > 0) {
            if (!beforeHeader) ensureHeader();
            place(b, b.x + col * (cols.width + cols.gap), rowTop);
            rowHeight = std::max(rowHeight, b.height);
            y = rowTop + rowHeight;
            col = (col + 1) % cols.count;
            placed(b);
            ++k;
            continue;
        }
        col = 0;
        if (b.keepUntil > k && !fresh) {
            int total = hh;
            for (int j = k; j <= b.keepUntil; ++j) total += bands[j].height;
            if (y + total > bodyBottom && total <= capacity) {
                finishPage();
                startPage(k);
                continue;
            }
        }
        int need = hh + b.height;
        // A chain of headers stays with the first band that follows it.
        for (int j = k; j + 1 < n && bands[j].keepWithNext && !bands[j + 1].newPageBefore; ++j)
            need += bands[j + 1].height;
        if (!fresh && y + need > bodyBottom) {
            finishPage();
            startPage(k);
            continue;
        }
        if (!beforeHeader) ensureHeader();
        if (b.atBottom) y = std::max(y, bodyBottom - b.height);
        if (b.columnar) {
            rowTop = y;
            rowHeight = b.height;
            place(b, b.x, rowTop);
            y = rowTop + rowHeight;
            col = 1 % cols.count;
        } else {
            place(b, b.x, y);
            y += b.height;
        }
        placed(b);
        const bool breakAfter = b.newPageAfter && k + 1 < n;
        ++k;
        if (breakAfter) {
            finishPage();
            startPage(k);
        }
    }
    finishPage();

    // Page numbers run within each numbering run (the whole report unless a group resets them).
    QHash<int, int> runLength;
    for (int id : numberingOf) ++runLength[id];
    QHash<int, int> seen;
    for (int p = 0; p < model.pages.size(); ++p) {
        model.pages[p].number = ++seen[numberingOf[p]];
        model.pages[p].count = runLength[numberingOf[p]];
    }
    for (const Marked& m : marked) {
        Page& pg = model.pages[m.page];
        PageItem& it = pg.items[m.item];
        const QString num = QString::number(pg.number), cnt = QString::number(pg.count);
        switch (it.pageField) {
        case PageNumberField: it.text = num; break;
        case PageCountField: it.text = cnt; break;
        case PageNofMField: it.text = it.text.arg(num, cnt); break;
        default: break;
        }
    }
}

bool Renderer::run(PageModel* out, QString* error)
{
    QString err;
    if (!bind(&err)) {
        if (error) *error = err;
        return false;
    }
    fontIndex(m_layout.font);
    RowSet main;
    main.body = m_main;
    if (m_main->table) {
        main.rows.resize(m_main->table->rowCount());
        for (int r = 0; r < main.rows.size(); ++r) main.rows[r] = r;
    }
    prepareRows(main);

    QVector<Band> bands;
    bands.reserve(main.rows.size() + 16);
    emitBody(main, 0, nullptr, bands);

    PageModel model;
    model.title = m_report.title();
    paginate(bands, main, model);
    model.fonts = m_fonts;
    *out = std::move(model);
    return true;
}

}  // namespace reports
