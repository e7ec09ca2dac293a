/*
 * Lays out the money side of a sale bill and carries amounts between the bill's numbers and the
 * text in the boxes. The constructor builds the boxes from one table, and the show methods and the
 * reading methods reach them through box(). The panel does no bill arithmetic: the window reads
 * the typed amounts, lets the bill work them out and has the results shown again. A change in the
 * cash received goes out as a signal, and the window answers by filling in the amount to return.
 */
#include "sales/ui/saletotalspanel.h"

#include "core/keyfilters.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/navigation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace sales::ui {

namespace {

// The amount boxes top to bottom under their captions.
struct AmountRow {
    const char* caption;
    SaleField field;
};
// The position in this table is the row in the frame, the index in m_boxes and the place in the
// tab order. The show and read methods use box() without a null check, so each field they name
// must keep its row here, and the row count must match the size of m_boxes.
constexpr std::array<AmountRow, 5> kAmountRows{{{"Total Amount:", SaleField::TotalAmount},
                                                {"Concession %", SaleField::ConcessionPercent},
                                                {"Concession Amount:", SaleField::ConcessionAmount},
                                                {"Round Off:", SaleField::RoundOff},
                                                {"Net Amount:", SaleField::NetAmount}}};

// The amounts the clerk types: number keys only.
bool typedAmount(SaleField f)
{
    return f == SaleField::ConcessionPercent || f == SaleField::ConcessionAmount || f == SaleField::RoundOff;
}

}  // namespace

bool refusesNumberKey(const QKeyEvent* event)
{
    const QString text = event->text();
    // Arrows and function keys carry no text, and Tab (9) or Enter (13) is below 32, so they pass
    // and navigation keeps working. Backspace (8) is the one control character that goes on to
    // checkForNumber.
    if (text.isEmpty() || (text.at(0).unicode() < 32 && text.at(0).unicode() != 8)) return false;
    return text.size() != 1 || checkForNumber(text.at(0).unicode()) == 0;
}

SaleTotalsPanel::SaleTotalsPanel(QWidget* batchGrid, const TotalsShape& shape, QWidget* parent) : QWidget(parent)
{
    // "Cash Received:" and "Amount to return:" in large bold type: the clerk reads the
    // change across the counter.
    txtCashReceived = new QLineEdit(this);
    txtCashReceived->setObjectName(QStringLiteral("txtCashReceived"));
    txtAmountToReturn = new QLineEdit(this);
    txtAmountToReturn->setObjectName(QStringLiteral("txtAmountToReturn"));
    // Read-only rather than disabled: the change stays dark and whole; it takes no typing.
    txtAmountToReturn->setReadOnly(true);
    txtAmountToReturn->setFocusPolicy(Qt::NoFocus);
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    auto* cash = new QGridLayout;
    const std::array<std::pair<QString, QLineEdit*>, 2> cashRows{{{QStringLiteral("Cash Received:"), txtCashReceived},
                                                                  {QStringLiteral("Amount to return:"), txtAmountToReturn}}};
    for (int i = 0; i < int(cashRows.size()); ++i) {
        auto* label = new QLabel(cashRows[size_t(i)].first, this);
        label->setFont(big);
        QLineEdit* b = cashRows[size_t(i)].second;
        b->setFont(big);
        b->setAlignment(Qt::AlignRight);
        b->setMinimumWidth(twipsToPixels(1800));
        b->setMaximumWidth(twipsToPixels(2200));
        cash->addWidget(label, i, 0);
        cash->addWidget(b, i, 1);
    }
    // The empty third column takes the spare width, so the captions and boxes stay together at the
    // left.
    cash->setColumnStretch(2, 1);
    // textChanged also fires when code sets or clears the box, not only when the clerk types.
    connect(txtCashReceived, &QLineEdit::textChanged, this, &SaleTotalsPanel::cashReceivedChanged);

    auto* left = new QVBoxLayout;
    left->addLayout(cash);
    left->addStretch(1);
    if (shape.walkButtons) {
        walkRow = new QHBoxLayout;
        left->addLayout(walkRow);
    }

    fraDetailAmount = new QGroupBox(this);
    fraDetailAmount->setObjectName(QStringLiteral("fraDetailAmount"));
    auto* t = new QGridLayout(fraDetailAmount);
    t->setContentsMargins(6, 4, 6, 4);
    t->setVerticalSpacing(2);
    for (int i = 0; i < int(kAmountRows.size()); ++i) {
        const SaleField field = kAmountRows[size_t(i)].field;
        auto* b = new QLineEdit(fraDetailAmount);
        b->setObjectName(QStringLiteral("txtFields%1").arg(int(field)));
        // frmSale's event filter knows a numbered box by this property and turns it back into a
        // SaleField when the box loses focus, so it must hold the field's own number.
        b->setProperty("index", int(field));
        b->setAlignment(Qt::AlignRight);
        b->setMinimumWidth(twipsToPixels(1400));
        b->setMaximumWidth(twipsToPixels(1800));
        if (shape.workedReadOnly && !typedAmount(field)) b->setReadOnly(true);
        // Qt runs the filter installed last first, so the one frmSale adds after building the
        // panel sees a key before this one can refuse it.
        if (typedAmount(field)) b->installEventFilter(this);
        m_boxes[size_t(i)] = b;
        t->addWidget(new QLabel(QString::fromLatin1(kAmountRows[size_t(i)].caption), fraDetailAmount), i, 0);
        t->addWidget(b, i, 1);
    }

    batchGrid->setMaximumHeight(twipsToPixels(1900));
    batchGrid->setMinimumWidth(twipsToPixels(shape.batchWidthTwips));
    // Adding the batch grid to this layout makes the panel its parent, whichever side it stands
    // on.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left, 1);
    if (shape.amountsLast) {
        row->addWidget(batchGrid, 1);
        row->addWidget(fraDetailAmount, 0);
    } else {
        row->addWidget(fraDetailAmount, 0);
        row->addWidget(batchGrid, 1);
    }
}

QLineEdit* SaleTotalsPanel::box(SaleField f) const
{
    for (size_t i = 0; i < kAmountRows.size(); ++i)
        if (kAmountRows[i].field == f) return m_boxes[i];
    return nullptr;
}

void SaleTotalsPanel::tabAfter(QWidget* previous)
{
    for (const AmountRow& r : kAmountRows) {
        QLineEdit* b = box(r.field);
        // With workedReadOnly set, the chain runs Concession %, Concession Amount, Round Off, then
        // cash received. Without it, Total Amount and Net Amount are stops too.
        if (!typedAmount(r.field) && b->isReadOnly()) continue;
        setTabOrder(previous, b);
        previous = b;
    }
    setTabOrder(previous, txtCashReceived);
}

void SaleTotalsPanel::showWorked(const SaleTotals& t)
{
    box(SaleField::TotalAmount)->setText(money(t.totalAmount));
    box(SaleField::ConcessionAmount)->setText(money(t.concessionAmount));
    box(SaleField::RoundOff)->setText(money(t.roundOff));
    box(SaleField::NetAmount)->setText(money(t.netAmount));
}

void SaleTotalsPanel::showAmounts(const SaleTotals& t, double percent, PlainAmounts shown, bool replaced)
{
    QLineEdit* percentBox = box(SaleField::ConcessionPercent);
    // If the percent is 5 and the box reads "5.0", the text stays, so the clerk's typing is not
    // reformatted. If the bill's percent becomes 7.5, the box is rewritten. A new bill that was
    // not just replaced follows this same rule.
    if (shown == PlainAmounts::None)
        percentBox->clear();
    else if (shown == PlainAmounts::New && replaced)
        percentBox->setText(money(percent));
    else if (replaced || Val(percentBox->text()) != percent)
        percentBox->setText(numberText(percent));
    const std::array<std::pair<SaleField, double>, 4> amounts{{{SaleField::TotalAmount, t.totalAmount},
                                                               {SaleField::ConcessionAmount, t.concessionAmount},
                                                               {SaleField::RoundOff, t.roundOff},
                                                               {SaleField::NetAmount, t.netAmount}}};
    for (const auto& [field, amount] : amounts) {
        const bool empty = shown == PlainAmounts::None || (shown == PlainAmounts::New && field == SaleField::RoundOff);
        box(field)->setText(empty ? QString() : money(amount));
    }
}

void SaleTotalsPanel::showStored(const SaleTotals& t, double percent)
{
    box(SaleField::TotalAmount)->setText(numberText(t.totalAmount));
    box(SaleField::ConcessionAmount)->setText(numberText(t.concessionAmount));
    box(SaleField::ConcessionPercent)->setText(numberText(percent));
    box(SaleField::NetAmount)->setText(numberText(t.netAmount));
    box(SaleField::RoundOff)->setText(numberText(t.roundOff));
}

SaleTotals SaleTotalsPanel::shownTotals() const
{
    // The values are matched to the members of SaleTotals by position, so this order must follow
    // its declaration: total, concession, round-off, net.
    return {Val(box(SaleField::TotalAmount)->text()), Val(box(SaleField::ConcessionAmount)->text()),
            Val(box(SaleField::RoundOff)->text()), Val(box(SaleField::NetAmount)->text())};
}

TypedAmounts SaleTotalsPanel::typedAmounts() const
{
    // Matched by position as well, with the percent first. The numbers come from the text, so an
    // amount shown rounded is read back rounded.
    return {Val(box(SaleField::ConcessionPercent)->text()), Val(box(SaleField::ConcessionAmount)->text()),
            Val(box(SaleField::RoundOff)->text())};
}

void SaleTotalsPanel::clearCash()
{
    txtCashReceived->clear();
    // Cleared after the cash box, because clearing that one can make the window write a new amount
    // to return here.
    txtAmountToReturn->clear();
}

bool SaleTotalsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key before the box sees it. The type is tested first, which
    // makes the cast to QKeyEvent valid.
    if (event->type() == QEvent::KeyPress && refusesNumberKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace sales::ui
