/*
 * Gathers the widgets held by the header, item and totals panels under the window's own names, and
 * stacks the panels. The name methods copy pointers only, so the panels have to be made before
 * they run. nameTotalsWidgets needs both the header and the totals, since the numbered boxes are
 * spread over the two.
 */
#include "sales/ui/salebillwindow.h"

#include "core/ui/boxbehaviour.h"
#include "sales/ui/saleheaderframe.h"
#include "sales/ui/saleitempanel.h"
#include "sales/ui/saletotalspanel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace sales::ui {

SaleBillWindow::SaleBillWindow(const QString& objectName, QWidget* parent)
    : WalkedWindow(objectName, parent, Arrows::Ignored, Boxes::MinMax)
{
}

void SaleBillWindow::makeBillButtons(std::function<void(FormMode mode, bool editing)> lock)
{
    makeRecordButtons([] { return QStringLiteral("Sales "); }, {.lock = std::move(lock)}, GoToOrder::BeforeWalking,
                      WalkLook::Captions, RecordMode::Look{.icons = false});
    // The cast narrows the assignment to the RecordButtons base, leaving the window's other
    // members alone. The pointers are read from form now, so this stays after makeRecordButtons.
    static_cast<RecordButtons&>(*this) = {form,           form->cmdAdd,    form->cmdModify, form->cmdSave,
                                          form->cmdCancel, form->cmdDelete, form->cmdClose};
}

void SaleBillWindow::nameItemWidgets(const SaleItemPanel* items)
{
    msgItem = items->msgItem;
    msgPurchaseDetail = items->msgPurchaseDetail;
    cmdAddItem = items->cmdAddItem;
    cmdRemoveItem = items->cmdRemoveItem;
    Command1 = items->Command1;
}

void SaleBillWindow::nameHeaderWidgets(SaleHeaderFrame* header, QLabel* memberId)
{
    fraDetail = header;
    dtpDate = header->dtpDate;
    chkIsCash = header->chkIsCash;
    chkIsCashToParty = header->chkIsCashToParty;
    chkIsBankTransaction = header->chkIsBankTransaction;
    lblMemberID = memberId;
}

void SaleBillWindow::nameTotalsWidgets(const SaleHeaderFrame* header, const SaleTotalsPanel* totals)
{
    fraDetailAmount = totals->fraDetailAmount;
    txtCashReceived = totals->txtCashReceived;
    txtAmountToReturn = totals->txtAmountToReturn;
    // The header is asked first, and the totals panel gives the box where the header has none for
    // that number.
    for (int i = 0; i < int(m_txtFields.size()); ++i)
        m_txtFields[size_t(i)] = header->box(SaleField(i)) ? header->box(SaleField(i)) : totals->box(SaleField(i));
}

void SaleBillWindow::makeHandOverBoxes()
{
    txtCode = boxes::named(new QLineEdit(this), "txtCode");
    txtName = boxes::named(new QLineEdit(this), "txtName");
    txtCode->hide();
    txtName->hide();
}

QVBoxLayout* SaleBillWindow::layOut(QWidget* header, QWidget* commands, QWidget* items, QWidget* totals)
{
    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addWidget(commands, 0);
    auto* layout = new QVBoxLayout(this);
    // Only the items row has a stretch, so extra height goes to the item grid.
    layout->addLayout(top, 0);
    layout->addWidget(items, 1);
    layout->addWidget(totals, 0);
    return layout;
}

}  // namespace sales::ui
