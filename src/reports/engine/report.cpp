/*
 * Objects and sections are found by name in the report's own copy of the layout and changed in
 * place, and the same lookups serve for reading values back. Setters answer false for an unknown
 * name, while the getters fall back to a neutral value such as 0 or an empty text. Tables and
 * formulas are looked up under lower-case keys. Rendering hands the finished report, as const, to
 * a Renderer that lives for one call, so changes must be made before it.
 */
#include "reports/engine/report.h"

#include "reports/engine/layoutloader.h"
#include "reports/engine/renderer.h"

namespace reports {

Failure Report::load(const QString& layoutName)
{
    Fetched<Layout> read = loadLayout(layoutName);
    // The value is taken over on failure too, so a failed load does not keep the layout the report
    // held before.
    m_layout = std::move(read.value());
    return read.failure;
}

bool Report::setText(const QString& object, const QString& text)
{
    ReportObject* o = m_layout.object(object);
    if (!o) return false;
    o->text = text;
    return true;
}

QString Report::text(const QString& object) const
{
    const ReportObject* o = m_layout.object(object);
    return o ? o->text : QString();
}

// Objects are tried before sections: if both share a name, only the object changes. isSuppressed
// looks in the same order, so it reads the flag written here.
bool Report::setSuppressed(const QString& name, bool suppressed)
{
    if (ReportObject* o = m_layout.object(name)) {
        o->suppress = suppressed;
        return true;
    }
    if (Section* s = m_layout.section(name)) {
        s->suppress = suppressed;
        return true;
    }
    return false;
}

bool Report::isSuppressed(const QString& name) const
{
    if (const ReportObject* o = m_layout.object(name)) return o->suppress;
    if (const Section* s = m_layout.section(name)) return s->suppress;
    return false;
}

namespace {
// The result tells only whether the name was found, not whether the value was taken as given:
// setWidth with -50 stores 0 and still returns true.
template <typename F>
bool change(Layout& l, const QString& name, F f)
{
    ReportObject* o = l.object(name);
    if (!o) return false;
    f(*o);
    return true;
}
}  // namespace

bool Report::setLeft(const QString& object, int twips)
{
    return change(m_layout, object, [&](ReportObject& o) { o.left = twips; });
}
bool Report::setTop(const QString& object, int twips)
{
    return change(m_layout, object, [&](ReportObject& o) { o.top = twips; });
}
bool Report::setWidth(const QString& object, int twips)
{
    return change(m_layout, object, [&](ReportObject& o) { o.width = qMax(0, twips); });
}
bool Report::setHeight(const QString& object, int twips)
{
    return change(m_layout, object, [&](ReportObject& o) { o.height = qMax(0, twips); });
}
int Report::left(const QString& object) const
{
    const ReportObject* o = m_layout.object(object);
    return o ? o->left : 0;
}
int Report::top(const QString& object) const
{
    const ReportObject* o = m_layout.object(object);
    return o ? o->top : 0;
}
int Report::height(const QString& object) const
{
    const ReportObject* o = m_layout.object(object);
    return o ? o->height : 0;
}
int Report::width(const QString& object) const
{
    const ReportObject* o = m_layout.object(object);
    return o ? o->width : 0;
}
bool Report::setAlign(const QString& object, Align align)
{
    return change(m_layout, object, [&](ReportObject& o) { o.align = align; });
}
bool Report::setBorderTop(const QString& object, int twips)
{
    return change(m_layout, object, [&](ReportObject& o) { o.borderTop = qMax(0, twips); });
}
bool Report::setBorderBottom(const QString& object, int twips)
{
    return change(m_layout, object, [&](ReportObject& o) { o.borderBottom = qMax(0, twips); });
}
// The width is worked out from the left position at the time of the call: left 600 and right end
// 5000 give 4400. A later setLeft therefore moves the right end as well, so set the left first. An
// end before the left gives width 0.
bool Report::setRightEnd(const QString& object, int twips)
{
    return change(m_layout, object, [&](ReportObject& o) { o.width = qMax(0, twips - o.left); });
}
bool Report::setFont(const QString& object, const TextFont& font)
{
    return change(m_layout, object, [&](ReportObject& o) { o.font = font; });
}
bool Report::setPicture(const QString& object, const QImage& image)
{
    return change(m_layout, object, [&](ReportObject& o) { o.image = image; });
}

// The pointer leads into the hash, so do not keep it across a later setTable.
const ReportTable* Report::table(const QString& name) const
{
    const auto it = m_tables.constFind(name.toLower());
    return it == m_tables.constEnd() ? nullptr : &*it;
}

const Formula* Report::formula(const QString& name) const
{
    const auto it = m_formulas.constFind(name.toLower());
    return it == m_formulas.constEnd() ? nullptr : &*it;
}

Failure Report::render(PageModel* out) const
{
    Renderer r(*this);
    return r.run(out);
}

}  // namespace reports
