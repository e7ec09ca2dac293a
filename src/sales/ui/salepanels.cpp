/*
 * Hands a found bill's code on, with its failure where there is one, and lays the walking buttons
 * in the order moves() gives them.
 */
#include "sales/ui/salepanels.h"

#include "core/ui/navigation.h"

#include <QAbstractButton>
#include <QHBoxLayout>

namespace sales::ui {

Fetched<QString> fetched(const FoundCode& found)
{
    if (found.failure.failed()) return {found.failure, found.code};
    return found.code;
}

void layWalkButtons(QHBoxLayout* row, const WalkButtons& walking)
{
    for (QAbstractButton* button : walking.moves()) {
        button->setMaximumWidth(twipsToPixels(600));
        row->addWidget(button);
    }
    row->addStretch(1);
}

}  // namespace sales::ui
