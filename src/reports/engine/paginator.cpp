/*
 * Spreads a report's bands over pages and moves their items into the page model. The run takes the
 * bands in order; each one goes below the last, beside it in a row of columns, or onto a new page
 * after a break. A page's header is gathered when the page starts but placed only with the first
 * band that needs it above, or when the page is finished. Page numbers are filled in at the very
 * end, when the number of pages in each run is known.
 */
#include "reports/engine/paginator.h"

#include <QHash>
#include <algorithm>

namespace reports {

namespace {

// Room the page footer takes at the foot of every page.
int footerHeight(const Layout& layout)
{
    int h = 0;
    for (const Section& s : layout.body.sections)
        if (s.kind == SectionKind::PageFooter && !s.suppress) h += s.height;
    return h;
}

}  // namespace

Paginator::Paginator(const Layout& layout, PageSections& sections, PageModel& model)
    : m_layout(layout), m_sections(sections), m_model(model)
{
    // The footer's room is taken off every page in advance. A page 16000 high with margins of 700
    // and a footer of 300 has its body bottom at 15000 and a capacity of 14300, which the page
    // header shares.
    m_bodyBottom = layout.pageHeight() - layout.page.marginBottom - footerHeight(layout);
    m_capacity = m_bodyBottom - layout.page.marginTop;
}

void Paginator::run(QVector<Band>& bands)
{
    m_bands = &bands;
    const int n = int(bands.size());
    // Done even without bands, so an empty report still gets one page with its header and footer.
    startPage(0);
    for (int k = 0; k < n;) {
        Band& b = bands[k];
        // The report header comes before the first page's header.
        const bool beforeHeader = b.kind == SectionKind::ReportHeader && m_model.pages.size() == 1;
        // The band is tried again after the break. The new page is fresh, so the same request does
        // not break it again.
        if (b.newPageBefore && !m_fresh) {
            breakPage(k);
            continue;
        }
        // The row's place on the page was settled with its first band, so no fit is tested here.
        if (b.columnar && m_column > 0) {
            placeBeside(b, beforeHeader);
            ++k;
            continue;
        }
        // A band that gets here ends any open row; the next columnar band starts again at the
        // left.
        m_column = 0;
        // On a fresh page the band is placed even if it is too tall, or the loop would break pages
        // forever.
        if (!m_fresh && !fits(k, beforeHeader)) {
            breakPage(k);
            continue;
        }
        placeBelow(b, beforeHeader);
        // Ignored on the last band, which would otherwise leave an empty page behind it.
        const bool breakAfter = b.newPageAfter && k + 1 < n;
        ++k;
        if (breakAfter) breakPage(k);
    }
    finishPage();
    // Must follow finishPage, since the last footer may hold page fields too.
    numberPages();
    m_bands = nullptr;
}

// ---- pages ----

void Paginator::startPage(int next)
{
    const QVector<Band>& bands = *m_bands;
    const int n = int(bands.size());
    if (next < n && bands[next].resetsNumbering && !m_model.pages.isEmpty()) ++m_numbering;
    m_numberingOf << m_numbering;
    const qsizetype previousItems = m_model.pages.isEmpty() ? 0 : m_model.pages.last().items.size();
    m_model.pages.push_back(Page{m_layout.pageWidth(), m_layout.pageHeight(), m_layout.page.orientation, 1, 1, {}});
    // Taken anew for each page, because adding a page can move the earlier ones in memory.
    m_page = &m_model.pages.last();
    m_page->items.reserve(previousItems + 32);
    m_y = m_layout.page.marginTop;
    m_column = 0;
    m_fresh = true;
    m_headerPlaced = false;
    // An empty range until rows are done: with row 41 done, the page starts as 42 to 41.
    m_pageFirst = m_done + 1;
    m_pageLast = m_done;
    // The header is made for the row about to print, or for the last printed one if no band
    // follows.
    const int nextPos = next < n ? bands[next].pos : m_lastPos;
    m_header.clear();
    m_sections.pageBands(SectionKind::PageHeader, nextPos, m_pageFirst, m_done, m_header);
    repeatOpenGroupHeaders(next, nextPos);
}

// Groups still open at the page top print their header again when asked to.
void Paginator::repeatOpenGroupHeaders(int next, int nextPos)
{
    const QVector<Band>& bands = *m_bands;
    if (next >= bands.size() || nextPos < 0 || m_model.pages.size() <= 1) return;
    const Band& b = bands[next];
    // Counts the outer groups already begun: before a header of level 1 only level 0 is open,
    // before a footer of level 1 levels 0 and 1 are, before a detail all of them.
    int open = 0;
    if (b.kind == SectionKind::GroupHeader) open = b.level;
    else if (b.kind == SectionKind::GroupFooter) open = b.level + 1;
    else if (b.kind == SectionKind::Detail) open = int(m_layout.body.groups.size());
    for (int level = 0; level < open; ++level)
        if (m_layout.body.groups[level].repeatHeader) m_sections.repeatedGroupHeader(level, nextPos, m_header);
}

void Paginator::finishPage()
{
    // Has an effect only if no band has brought the header onto the page yet.
    placeHeader();
    QVector<Band> footer;
    m_sections.pageBands(SectionKind::PageFooter, m_lastPos, m_pageFirst, m_pageLast, footer);
    int y = m_bodyBottom;
    for (Band& b : footer) {
        place(b, b.x, y);
        y += b.height;
    }
}

void Paginator::breakPage(int next)
{
    finishPage();
    startPage(next);
}

// ---- bands ----

// Whether band k, with the bands it keeps with, fits below what the page holds; a group
// kept together that no page could hold starts where it is.
bool Paginator::fits(int k, bool beforeHeader) const
{
    const QVector<Band>& bands = *m_bands;
    const Band& b = bands[k];
    const int header = (!beforeHeader && !m_headerPlaced) ? headerHeight() : 0;
    // With a body bottom of 15000 and a capacity of 14300, a group of 4000 at 12000 moves to the
    // next page. One of 14500 would fit nowhere, so only the test below decides.
    if (b.keepUntil > k) {
        int total = header;
        for (int j = k; j <= b.keepUntil; ++j) total += bands[j].height;
        if (m_y + total > m_bodyBottom && total <= m_capacity) return false;
    }
    // Headers of 300 and 250 that keep with a detail of 240 need 790 together, plus the page
    // header if it is still to come.
    int need = header + b.height;
    // A chain of headers stays with the first band that follows it.
    for (int j = k; j + 1 < bands.size() && bands[j].keepWithNext && !bands[j + 1].newPageBefore; ++j)
        need += bands[j + 1].height;
    return m_y + need <= m_bodyBottom;
}

void Paginator::placeBelow(Band& b, bool beforeHeader)
{
    if (!beforeHeader) placeHeader();
    // Moves the band down to stand on the body bottom, but never up over what is already printed.
    if (b.atBottom) m_y = std::max(m_y, m_bodyBottom - b.height);
    if (b.columnar) {
        m_rowTop = m_y;
        m_rowHeight = b.height;
        place(b, b.x, m_rowTop);
        m_y = m_rowTop + m_rowHeight;
        // With three columns the next band goes to column 1; with a single column this gives 0, so
        // it goes below.
        m_column = 1 % m_layout.body.columns.count;
    } else {
        place(b, b.x, m_y);
        m_y += b.height;
    }
    notePrinted(b);
}

// The next detail band of a row of columns (labels across the sheet).
void Paginator::placeBeside(Band& b, bool beforeHeader)
{
    const DetailColumns& cols = m_layout.body.columns;
    if (!beforeHeader) placeHeader();
    // With columns 3000 wide and a gap of 200, column 2 starts 6400 to the right of the first.
    place(b, b.x + m_column * (cols.width + cols.gap), m_rowTop);
    // The tallest band sets the row's height, and m_y follows so that the next row clears it.
    m_rowHeight = std::max(m_rowHeight, b.height);
    m_y = m_rowTop + m_rowHeight;
    m_column = (m_column + 1) % cols.count;
    notePrinted(b);
}

void Paginator::place(Band& b, int x, int y)
{
    for (PageItem& it : b.items) {
        it.rect.translate(m_layout.page.marginLeft + x, y);
        // Noted before the item is added, while the size is still its index. Indexes stay right
        // when the vectors grow; pointers might not.
        if (it.pageField) m_pageFields.push_back({int(m_model.pages.size()) - 1, int(m_page->items.size())});
        m_page->items.push_back(std::move(it));
    }
    b.items.clear();
}

void Paginator::placeHeader()
{
    if (m_headerPlaced) return;
    for (Band& b : m_header) {
        place(b, b.x, m_y);
        m_y += b.height;
    }
    m_headerPlaced = true;
}

int Paginator::headerHeight() const
{
    int h = 0;
    for (const Band& b : m_header) h += b.height;
    return h;
}

void Paginator::notePrinted(const Band& b)
{
    m_fresh = false;
    if (b.pos < 0) return;
    // Follows headers as well, since the page footer is made for this row; the done rows below
    // advance more strictly.
    m_lastPos = b.pos;
    // A group header's row has not printed yet; a footer's rows all have.
    if (b.kind == SectionKind::Detail || b.kind == SectionKind::GroupFooter || b.kind == SectionKind::ReportFooter)
        m_done = m_pageLast = std::max(m_pageLast, b.pos);
}

// Page numbers run within each numbering run (the whole report unless a group resets them).
void Paginator::numberPages()
{
    // Pages in runs 0, 0, 1 become 1 of 2, 2 of 2 and 1 of 1.
    QHash<int, int> runLength;
    for (int id : m_numberingOf) ++runLength[id];
    QHash<int, int> seen;
    for (int p = 0; p < m_model.pages.size(); ++p) {
        m_model.pages[p].number = ++seen[m_numberingOf[p]];
        m_model.pages[p].count = runLength[m_numberingOf[p]];
    }
    for (const PageField& f : m_pageFields) {
        Page& page = m_model.pages[f.page];
        PageItem& it = page.items[f.item];
        const QString number = QString::number(page.number), count = QString::number(page.count);
        switch (it.pageField) {
        case PageNumberField: it.text = number; break;
        case PageCountField: it.text = count; break;
        // The item's text is the pattern: "%1 / %2" on page 2 of 5 becomes "2 / 5".
        case PageNofMField: it.text = it.text.arg(number, count); break;
        default: break;
        }
    }
}

}  // namespace reports
