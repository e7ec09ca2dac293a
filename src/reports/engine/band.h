#pragma once
// A band: a section as printed for one row (a section holding a subreport prints as two:
// what lies above the subreport and what lies below it), laid out but not yet on a page.
// The renderer makes them in print order; the paginator places them. Bands are never
// split: a band that does not fit goes whole to the next page.
#include "reports/engine/layout.h"
#include "reports/engine/pagemodel.h"

#include <QVector>

namespace reports {

// Texts whose value is known only once every page is laid out (PageItem::pageField).
enum PageFieldKind : quint8 { NoPageField = 0, PageNumberField, PageCountField, PageNofMField };

struct Band {
    QVector<PageItem> items;         // relative to the band's top left corner
    int height = 0;
    int x = 0;                       // from the left margin (a subreport's bands sit at its object)
    int pos = -1;                    // position of the main row it belongs to, -1 none
    SectionKind kind = SectionKind::Detail;  // of the main section it comes from
    int level = -1;                  // group header or footer: the group's level
    bool columnar = false;           // a detail band printed across the page in columns
    bool keepWithNext = false, newPageBefore = false, newPageAfter = false, atBottom = false;
    bool resetsNumbering = false;    // starts a new run of page numbers
    int keepUntil = -1;              // index of the group's last band to keep with, -1 none
};

}  // namespace reports
