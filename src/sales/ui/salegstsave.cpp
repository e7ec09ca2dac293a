// frmSaleGST's Save: every question to the user (the checks, the new client, the
// bank-transfer receipt) comes before anything is written; the bill and its receipt
// are then written by one save, all or nothing.
#include "accounts/ui/salereceiptwindow.h"
#include "core/companyoptions.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/saveoutcome.h"
#include "masters/clientstore.h"
#include "masters/ui/clientwindows.h"
#include "sales/salesave.h"
#include "sales/salestore.h"
#include "sales/ui/gstheaderpanel.h"
#include "sales/ui/saleitempanel.h"
#include "sales/ui/salegstwindow.h"
#include "sales/ui/saletotalspanel.h"
#include "sms/smssender.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace sales;

SaleBill frmSaleGST::billFromWindow() const
{
    SaleBill b;
    m_header->readInto(b);
    const SaleTotals shown = m_totals->shownTotals();
    b.totalAmount = shown.totalAmount;
    b.concessionPercent = m_totals->typedAmounts().concessionPercent;
    b.concessionAmount = shown.concessionAmount;
    b.netAmount = shown.netAmount;
    b.otherExpenses = shown.roundOff;
    b.lines = m_lines.lines();
    return b;
}

// A buyer with a mobile number no client has is offered the quick client registration;
// a client saved there makes the bill a sale to that member. The tick does not run the
// box's clearing rule: the buyer's name, mobile and GST number stay on the bill.
void frmSaleGST::registerClient(SaleBill& bill)
{
    const QString mobile = txtFields(SaleField::Mobile)->text().trimmed();
    if (mobile.isEmpty()) return;
    const Fetched<QString> known = masters::clientCodeByMobile(g_cnnMain, mobile);
    if (!known.value().trimmed().isEmpty() || !known.ok()) return;
    registerBuyerAsClient(this, {txtFields(SaleField::PartyName)->text(), txtFields(SaleField::Address1)->text(),
                                 txtFields(SaleField::Address2)->text(), txtFields(SaleField::Address3)->text(),
                                 mobile});
    const QString code = shownValue(masters::clientCodeByMobile(g_cnnMain, mobile)).trimmed();
    if (code.isEmpty()) return;
    {
        const QSignalBlocker quiet(chkToMembers);
        chkToMembers->setChecked(true);
    }
    m_header->setMemberCode(code);
    bill.isSaleToMember = true;
    bill.memberCode = code;
}

void frmSaleGST::cmdSave_Click()
{
    m_items->emptyItemLabels();
    calculateTotal();
    SaleBill bill = billFromWindow();
    const Reasons reasons = saleReasons(bill);
    if (bill.isCash && !chkIsCash->isChecked()) chkIsCash->setChecked(true);
    if (!reasons.isEmpty()) {
        msgBox(cannotSaveText(reasons));
        txtFields(SaleField::PartyName)->setFocus();
        return;
    }
    if (g_blnAddMobileNoToClient) registerClient(bill);

    const bool editing = mode() == FormMode::Edit;
    std::optional<accounts::Voucher> receipt;
    if (bill.isBankTransaction && !companyOption(CompanyOption::BankTransferWithoutReceipt)) {
        const Fetched<QString> number = receiptBillNumber(g_cnnMain, editing, txtFields(SaleField::BillNo)->text());
        if (!number.ok()) {
            showFailure(number.failure);
            return;
        }
        receipt = accounts::askBankTransferReceipt(
            {bill.partyCode, bill.partyName, bill.address1, bill.address2, bill.address3, number.value(),
             txtFields(SaleField::NetAmount)->text()},
            this);
        if (!receipt) return;
    }

    SaleSaveContext ctx;
    ctx.editing = editing;
    ctx.period = qint64(Val(g_strExhibitionCode));
    ctx.userCode = g_strUserCode;
    ctx.useMembersInSale = g_blnUseMembersInSale;
    ctx.compositeScheme = g_blnIsUnderCompositeScheme;
    ctx.roundOff = roundOffRule(g_blnRoundOff, g_strCompanyCode);
    const SaveResult saved = saveSale(g_cnnMain, bill, ctx, receipt);
    const auto focus = [this](const Reasons& reasons) {
        if (!focusReasonCell(msgItem, reasons.first())) txtFields(SaleField::PartyName)->setFocus();
    };
    if (showWhyNotSaved(saved, focus)) return;

    if (!editing && g_blnSendSMSOnSaleSave) {
        txtFields(SaleField::BillNo)->setText(saved.number);
        txtFields(SaleField::Code)->setText(saved.code);
        sendSaleSMS();
    }
    viewSaved(saved.code, Reread::Yes);
    txtCashReceived->setFocus();
}

void frmSaleGST::sendSaleSMS()
{
    const Fetched<QString> templ = sms::saleSMSTemplate(g_cnnMain);
    if (!templ.ok()) {
        showFailure(templ.failure);
        return;
    }
    if (templ.value().trimmed().isEmpty()) return;
    const QString message =
        sms::fillSaleSMS(templ.value(), {txtFields(SaleField::PartyName)->text(), dtpDate->date(),
                                       txtFields(SaleField::BillNo)->text(), txtFields(SaleField::NetAmount)->text()});
    // The gateway's answer is not shown: the bill is saved whatever it says.
    sms::sendSMS(txtFields(SaleField::Mobile)->text().trimmed(), message);
}
