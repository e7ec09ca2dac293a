#pragma once
// Places a report's bands on pages. It knows the paper and the page-breaking rules (a
// band that does not fit starts a new page; a group kept together moves whole when it
// fits a page; a chain of headers stays with what follows it; new page before and after;
// bands held at the foot of the body; detail bands side by side in columns) and asks
// the renderer, through PageSections, for the page header and footer of each page once
// it knows which rows that page shows. Page numbers and counts are filled in last.
//
// A document layout (a bill with its lines) pages the same way: its header and lines
// are bands, its page footer carries the page totals.
#include "reports/engine/band.h"
#include "reports/engine/layout.h"
#include "reports/engine/pagemodel.h"

#include <QVector>

namespace reports {

// The sections a page adds around the report's bands, built for the rows the page shows.
class PageSections {
public:
    virtual ~PageSections() = default;
    // The bands of the page header or page footer (`kind`) for a page whose current row
    // is `pos`; page totals run over the rows from `firstRow` through `lastRow`.
    virtual void pageBands(SectionKind kind, int pos, int firstRow, int lastRow, QVector<Band>& out) = 0;
    // The header of the group at `level` that row `pos` belongs to, printed again at the
    // top of a page the group runs onto.
    virtual void repeatedGroupHeader(int level, int pos, QVector<Band>& out) = 0;
};

class Paginator {
public:
    Paginator(const Layout& layout, PageSections& sections, PageModel& model);

    // Places the bands (their items move onto the pages) and numbers the pages.
    void run(QVector<Band>& bands);

private:
    void startPage(int next);
    void repeatOpenGroupHeaders(int next, int nextPos);
    void finishPage();
    void breakPage(int next);
    bool fits(int k, bool beforeHeader) const;
    void placeBelow(Band& band, bool beforeHeader);
    void placeBeside(Band& band, bool beforeHeader);
    void place(Band& band, int x, int y);
    void placeHeader();
    int headerHeight() const;
    void notePrinted(const Band& band);
    void numberPages();

    const Layout& m_layout;
    PageSections& m_sections;
    PageModel& m_model;
    QVector<Band>* m_bands = nullptr;
    int m_bodyBottom = 0;  // where the page footer begins
    int m_capacity = 0;    // body height of a page

    Page* m_page = nullptr;
    int m_y = 0;
    int m_column = 0, m_rowTop = 0, m_rowHeight = 0;  // detail bands in columns
    bool m_fresh = true;          // nothing placed on the page yet
    QVector<Band> m_header;       // the page's header bands, placed before its first band
    bool m_headerPlaced = false;
    // Rows whose lines have printed: through m_done before this page, through
    // m_pageLast so far (page totals and running totals of the page header and footer).
    int m_pageFirst = -1, m_pageLast = -1, m_done = -1, m_lastPos = -1;

    int m_numbering = 0;          // the current run of page numbers
    QVector<int> m_numberingOf;   // per page
    struct PageField {
        int page;
        int item;
    };
    QVector<PageField> m_pageFields;
};

}  // namespace reports
