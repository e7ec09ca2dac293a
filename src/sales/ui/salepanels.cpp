#include "sales/ui/salepanels.h"

#include "core/ui/navigation.h"

#include <QAbstractButton>
#include <QHBoxLayout>

namespace sales::ui {

SaleMode saleMode(FormMode mode)
{
    return mode == FormMode::Add ? SaleMode::Add : mode == FormMode::Edit ? SaleMode::Edit : SaleMode::View;
}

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
