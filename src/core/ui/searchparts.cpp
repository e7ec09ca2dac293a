/*
 * Creates the two buttons and the grid as children of the window, which therefore owns them;
 * laying them out and connecting Search are left to the caller.
 */
#include "core/ui/searchparts.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"

#include <QPushButton>

SearchParts searchParts(QWidget* window)
{
    using boxes::named;
    const SearchParts parts{named(new QPushButton(QStringLiteral("&Search"), window), "cmdShow"),
                            named(new QPushButton(QStringLiteral("&Close"), window), "cmdClose"),
                            named(new FlexGrid(window), "msgItem")};
    boxes::noAutoDefault({parts.show, parts.close});
    parts.grid->setWordWrap(false);
    boxes::closesChildWindow(window, parts.close);
    return parts;
}
