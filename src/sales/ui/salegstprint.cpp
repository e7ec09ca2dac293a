// The output side of frmSaleGST: Print, Print GST Bill, the receipt of a shown bill and
// the change for the cash handed over. Nothing here writes the sale tables.
#include "accounts/ui/salereceiptwindow.h"
#include "core/companyoptions.h"
#include "core/money.h"
#include "core/text.h"
#include "printing/ui/billviewers.h"
#include "printing/ui/textprint.h"
#include "sales/saleprintchoice.h"
#include "sales/ui/salegstwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace sales;

void frmSaleGST::connectPrinting()
{
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdPrintGSTBill, &QPushButton::clicked, this, [this] { cmdPrintGSTBill_Click(); });
    connect(cmdReceipt, &QPushButton::clicked, this, [this] { cmdReceipt_Click(); });
    connect(txtCashReceived, &QLineEdit::textChanged, this, [this] { txtCashReceived_Change(); });
}

void frmSaleGST::cmdPrint_Click()
{
    const QString code = txtFields(SaleField::Code)->text().trimmed();
    if (code.isEmpty()) return;
    const SalePrintChoice choice = salePrintChoice(g_strSaleBillPrintingType, g_strCompanyCode);
    if (choice.guarded && !m_printGuard.tryStart()) return;
    if (choice.way == SalePrintChoice::Way::Layout) {
        printing::ui::printBillLayout(choice.layout, code, this);
        return;
    }
    printing::ui::PrintReport(choice.report(), {printing::DocumentKind::SaleBill, code});
}

void frmSaleGST::cmdPrintGSTBill_Click()
{
    const QString code = txtFields(SaleField::Code)->text().trimmed();
    if (code.isEmpty()) return;
    printing::ui::printBillLayout(printing::BillLayout::SingleGstBottom, code, this);
}

// A loaded cash bill offers its receipt to the firms that take receipts from bills, when
// the user may add sales.
void frmSaleGST::showReceiptButton()
{
    if (companyOption(CompanyOption::ReceiptOnLoadedCashBill))
        cmdReceipt->setVisible(m_blnAdd && chkIsCash->isChecked());
}

void frmSaleGST::cmdReceipt_Click()
{
    // A bill opened read-only (from a view) carries no add right and books no receipt.
    if (!m_blnAdd) return;
    accounts::SaleHandOff bill;
    bill.partyCode = txtFields(SaleField::PartyCode)->text();
    bill.partyName = txtFields(SaleField::PartyName)->text();
    bill.address1 = txtFields(SaleField::Address1)->text();
    bill.address2 = txtFields(SaleField::Address2)->text();
    bill.address3 = txtFields(SaleField::Address3)->text();
    bill.saleName = txtFields(SaleField::BillNo)->text();
    bill.netAmount = txtFields(SaleField::NetAmount)->text();
    accounts::takeReceiptForBill(bill, this);
}

void frmSaleGST::txtCashReceived_Change()
{
    txtAmountToReturn->setText(money(Val(txtCashReceived->text()) - Val(txtFields(SaleField::NetAmount)->text())));
}
