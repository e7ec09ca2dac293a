#include "sales/ui/salepanels.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/navigation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace sales::ui {

CashBoxes makeCashBoxes(QWidget* panel)
{
    CashBoxes c{new QLineEdit(panel), new QLineEdit(panel), new QGridLayout};
    c.txtCashReceived->setObjectName(QStringLiteral("txtCashReceived"));
    c.txtAmountToReturn->setObjectName(QStringLiteral("txtAmountToReturn"));
    // Read-only rather than disabled: the change stays dark and whole.
    c.txtAmountToReturn->setReadOnly(true);
    c.txtAmountToReturn->setFocusPolicy(Qt::NoFocus);
    QFont big = panel->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    const std::array<std::pair<QString, QLineEdit*>, 2> rows{
        {{QStringLiteral("Cash Received:"), c.txtCashReceived}, {QStringLiteral("Amount to return:"), c.txtAmountToReturn}}};
    for (int i = 0; i < int(rows.size()); ++i) {
        auto* label = new QLabel(rows[size_t(i)].first, panel);
        label->setFont(big);
        QLineEdit* box = rows[size_t(i)].second;
        box->setFont(big);
        box->setAlignment(Qt::AlignRight);
        box->setMinimumWidth(twipsToPixels(1800));
        box->setMaximumWidth(twipsToPixels(2200));
        c.rows->addWidget(label, i, 0);
        c.rows->addWidget(box, i, 1);
    }
    c.rows->setColumnStretch(2, 1);
    return c;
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

QGroupBox* makeAmountFrame(QWidget* panel, const std::function<QLineEdit*(SaleField)>& box)
{
    auto* frame = new QGroupBox(panel);
    frame->setObjectName(QStringLiteral("fraDetailAmount"));
    auto* t = new QGridLayout(frame);
    t->setContentsMargins(6, 4, 6, 4);
    t->setVerticalSpacing(2);
    const std::array<std::pair<QString, SaleField>, 5> amounts{
        {{QStringLiteral("Total Amount:"), SaleField::TotalAmount},
         {QStringLiteral("Concession %"), SaleField::ConcessionPercent},
         {QStringLiteral("Concession Amount:"), SaleField::ConcessionAmount},
         {QStringLiteral("Round Off:"), SaleField::RoundOff},
         {QStringLiteral("Net Amount:"), SaleField::NetAmount}}};
    for (int i = 0; i < int(amounts.size()); ++i) {
        QLineEdit* b = box(amounts[size_t(i)].second);
        b->setParent(frame);
        b->setAlignment(Qt::AlignRight);
        b->setMinimumWidth(twipsToPixels(1400));
        b->setMaximumWidth(twipsToPixels(1800));
        t->addWidget(new QLabel(amounts[size_t(i)].first, frame), i, 0);
        t->addWidget(b, i, 1);
    }
    return frame;
}

}  // namespace sales::ui
