#include "sales/ui/salepanels.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/navigation.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <array>

namespace sales::ui {

FormMode formMode(SaleMode mode)
{
    return mode == SaleMode::Add ? FormMode::Add : mode == SaleMode::Edit ? FormMode::Edit : FormMode::View;
}

SaleMode saleMode(FormMode mode)
{
    return mode == FormMode::Add ? SaleMode::Add : mode == FormMode::Edit ? SaleMode::Edit : SaleMode::View;
}

WalkButtons makeWalkButtons(QWidget* panel)
{
    WalkButtons w{boxes::windowButton(panel, "cmdFirst", QStringLiteral("|<")),
                  boxes::windowButton(panel, "cmdPrevious", QStringLiteral("<")),
                  boxes::windowButton(panel, "cmdNext", QStringLiteral(">")),
                  boxes::windowButton(panel, "cmdLast", QStringLiteral(">|")), new QHBoxLayout};
    const std::array<std::pair<QPushButton*, QString>, 4> tips{{{w.cmdFirst, QStringLiteral("First")},
                                                                {w.cmdPrevious, QStringLiteral("Previous")},
                                                                {w.cmdNext, QStringLiteral("Next")},
                                                                {w.cmdLast, QStringLiteral("Last")}}};
    for (const auto& [button, tip] : tips) {
        button->setToolTip(tip);
        button->setMaximumWidth(twipsToPixels(600));
        w.row->addWidget(button);
    }
    w.row->addStretch(1);
    return w;
}

void connectWalk(const WalkButtons& buttons, QObject* context, const std::function<void(Walk)>& walk)
{
    const std::array<std::pair<QPushButton*, Walk>, 4> ways{{{buttons.cmdFirst, Walk::First},
                                                             {buttons.cmdPrevious, Walk::Previous},
                                                             {buttons.cmdNext, Walk::Next},
                                                             {buttons.cmdLast, Walk::Last}}};
    for (const auto& [button, way] : ways)
        QObject::connect(button, &QPushButton::clicked, context, [walk, way] { walk(way); });
}

}  // namespace sales::ui
