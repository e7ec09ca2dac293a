/*
 * Gives the layout model its out-of-line parts: ownership of a subreport's nested bands, look-up
 * of objects and sections by name, and the page size after orientation. Look-ups ignore case and
 * walk the tree depth first, going down into subreports through SubBody, so the first match in
 * layout order wins. Page measures come from the paper table, or from the custom size when the
 * table has no entry.
 */
#include "reports/engine/layout.h"

namespace reports {

// Defined here because Body is complete at this point; the header has only its forward declaration
// when SubBody is declared, and unique_ptr needs the full type to delete it.
SubBody::SubBody() = default;
SubBody::~SubBody() = default;
SubBody::SubBody(const SubBody& o) : m_body(o.m_body ? std::make_unique<Body>(*o.m_body) : nullptr) {}
SubBody& SubBody::operator=(const SubBody& o)
{
    // The new body is built before the old one is released. Copying a Body copies the subreports
    // nested in it too.
    if (this != &o) m_body = o.m_body ? std::make_unique<Body>(*o.m_body) : nullptr;
    return *this;
}
SubBody::SubBody(SubBody&&) noexcept = default;
SubBody& SubBody::operator=(SubBody&&) noexcept = default;
// Takes ownership of b and deletes the body held before; null leaves this empty.
void SubBody::reset(Body* b) { m_body.reset(b); }

namespace {

// The result points into the section's own list, so it must not be kept across adding or removing
// sections or objects.
ReportObject* findObject(Body& body, const QString& name)
{
    for (Section& s : body.sections) {
        for (ReportObject& o : s.objects) {
            if (o.name.compare(name, Qt::CaseInsensitive) == 0) return &o;
            if (o.body)
                if (ReportObject* inner = findObject(*o.body, name)) return inner;
        }
    }
    return nullptr;
}

Section* findSection(Body& body, const QString& name)
{
    for (Section& s : body.sections) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
        for (ReportObject& o : s.objects)
            if (o.body)
                if (Section* inner = findSection(*o.body, name)) return inner;
    }
    return nullptr;
}

}  // namespace

QPair<int, int> paperSize(const QString& name)
{
    // Twips of the common papers (portrait).
    const QString n = name.toLower();
    if (n == u"a4") return {11906, 16838};
    if (n == u"a5") return {8391, 11906};
    if (n == u"a3") return {16838, 23811};
    if (n == u"letter") return {12240, 15840};
    if (n == u"legal") return {12240, 20160};
    // "custom" ends here too; the page functions read a width of 0 as "not in the table".
    return {0, 0};
}

int Layout::pageWidth() const
{
    auto [w, h] = paperSize(page.size);
    if (w == 0) { w = page.width; h = page.height; }
    // A4 in landscape is 16838 wide and 11906 high; a custom size is swapped in the same way.
    return page.orientation == Orientation::Landscape ? h : w;
}

int Layout::pageHeight() const
{
    auto [w, h] = paperSize(page.size);
    if (w == 0) { w = page.width; h = page.height; }
    return page.orientation == Orientation::Landscape ? w : h;
}

ReportObject* Layout::object(const QString& name) { return findObject(body, name); }
const ReportObject* Layout::object(const QString& name) const
{
    // The cast lets both overloads share one walk; the result is const again.
    return findObject(const_cast<Body&>(body), name);
}
Section* Layout::section(const QString& name) { return findSection(body, name); }
const Section* Layout::section(const QString& name) const
{
    return findSection(const_cast<Body&>(body), name);
}

QString sectionKindName(SectionKind k)
{
    switch (k) {
    case SectionKind::ReportHeader: return QStringLiteral("reportHeader");
    case SectionKind::PageHeader: return QStringLiteral("pageHeader");
    case SectionKind::GroupHeader: return QStringLiteral("groupHeader");
    case SectionKind::Detail: return QStringLiteral("detail");
    case SectionKind::GroupFooter: return QStringLiteral("groupFooter");
    case SectionKind::ReportFooter: return QStringLiteral("reportFooter");
    case SectionKind::PageFooter: return QStringLiteral("pageFooter");
    }
    return QString();
}

QString objectKindName(ObjectKind k)
{
    switch (k) {
    case ObjectKind::Text: return QStringLiteral("text");
    case ObjectKind::Field: return QStringLiteral("field");
    case ObjectKind::Summary: return QStringLiteral("summary");
    case ObjectKind::Formula: return QStringLiteral("formula");
    case ObjectKind::Special: return QStringLiteral("special");
    case ObjectKind::Line: return QStringLiteral("line");
    case ObjectKind::Box: return QStringLiteral("box");
    case ObjectKind::Picture: return QStringLiteral("picture");
    case ObjectKind::Barcode: return QStringLiteral("barcode");
    case ObjectKind::Subreport: return QStringLiteral("subreport");
    }
    return QString();
}

}  // namespace reports
