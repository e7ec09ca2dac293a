#include "loans/ui/loanvoucherwindow.h"

#include "accounts/ui/voucherfields.h"  // voucherToday
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "loans/loandocumentstore.h"
#include "masters/ui/fieldfeel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace loans;

frmLoanReceiptPayment::frmLoanReceiptPayment(QWidget* parent)
    : LoanDocFrame(QStringLiteral("frmLoanReceiptPayment"), parent)
{
    for (int i : {int(AmountField), int(RemarkField), int(PartyField), int(ChequeNoField)}) addBox(i);
    txtFields[PartyField]->hide();
    addDate(ChequeDateField);
    txtFields[AmountField]->setAlignment(Qt::AlignRight);
    txtFields[RemarkField]->setMaxLength(kLoanRemarkLength);
    txtCashBank = new QLineEdit(fraDetail);
    txtCashBank->setObjectName(QStringLiteral("txtCashBank"));
    attachPicker(txtPartyName, [this](int& key) { pickLoan(key); });
    attachPicker(txtCashBank, [this](int& key) { pickCashBank(key); });

    QGridLayout* grid = fieldGrid();
    grid->addWidget(new QLabel(QStringLiteral("Date :"), fraDetail), 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Loan No. :"), fraDetail), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Amount:"), fraDetail), 3, 0);
    grid->addWidget(txtFields[AmountField], 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cash / Bank :"), fraDetail), 4, 0);
    grid->addWidget(txtCashBank, 4, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Cheque No. :"), fraDetail), 5, 0);
    grid->addWidget(txtFields[ChequeNoField], 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cheque Date :"), fraDetail), 5, 2, Qt::AlignRight);
    grid->addWidget(dtpDate[ChequeDateField], 5, 3);
    grid->addWidget(new QLabel(QStringLiteral("Remark:"), fraDetail), 6, 0);
    grid->addWidget(txtFields[RemarkField], 6, 1, 1, 3);
    finishFields({dtpDate[DateField], txtPartyName, txtFields[AmountField], txtCashBank, txtFields[ChequeNoField],
                  dtpDate[ChequeDateField], txtFields[RemarkField]});
}

LoanDocTable frmLoanReceiptPayment::table() const { return loanTableOf(m_strTableName, LoanDocTable::AmountGiven); }

void frmLoanReceiptPayment::showDocument(const QString& code)
{
    QString error;
    const std::optional<LoanVoucher> v =
        code.trimmed().isEmpty() ? std::nullopt : loadLoanVoucher(g_cnnMain, table(), code, &error);
    if (!error.isEmpty()) {
        msgBox(error);
        return;
    }
    if (!v) {
        for (QLineEdit* box : txtFields)
            if (box) box->clear();
        txtPartyName->clear();
        txtAddress->clear();
        txtCashBank->clear();
        dtpDate[DateField]->setDate(voucherToday());
        dtpDate[ChequeDateField]->setDate(voucherToday());
        return;
    }
    txtFields[CodeField]->setText(v->code);
    txtFields[NameField]->setText(v->name);
    txtFields[LoanCodeField]->setText(v->loanCode);
    txtFields[AmountField]->setText(v->amount);
    dtpDate[DateField]->setDate(v->date.isValid() ? v->date : voucherToday());
    txtFields[RemarkField]->setText(v->remark);
    showLoanHolder(true);
    txtFields[PartyField]->setText(v->toPartyCode);
    txtCashBank->setText(v->toPartyCode.trimmed().isEmpty() ? QString() : partyName(g_cnnMain, v->toPartyCode, &error));
    txtFields[ChequeNoField]->setText(v->chequeNo);
    dtpDate[ChequeDateField]->setDate(v->chequeDate.isValid() ? v->chequeDate : voucherToday());
    if (!error.isEmpty()) showError(0, error, QStringLiteral("searchInConnection"));
}

void frmLoanReceiptPayment::clearForAdd()
{
    const LoanVoucher v = newLoanVoucher(voucherToday());
    txtFields[AmountField]->setText(v.amount);
    for (int i : {int(RemarkField), int(PartyField), int(ChequeNoField)}) txtFields[size_t(i)]->clear();
    txtCashBank->clear();
    dtpDate[DateField]->setDate(v.date);
    dtpDate[ChequeDateField]->setDate(v.chequeDate);
}

void frmLoanReceiptPayment::focusFirstField() { dtpDate[DateField]->setFocus(); }

SaveResult frmLoanReceiptPayment::saveDocument(const QString& code)
{
    LoanVoucher v;
    v.code = code;
    v.name = txtFields[NameField]->text();
    v.loanCode = txtFields[LoanCodeField]->text();
    v.amount = txtFields[AmountField]->text();
    v.date = dtpDate[DateField]->date();
    v.remark = txtFields[RemarkField]->text();
    v.toPartyCode = txtFields[PartyField]->text();
    v.chequeNo = txtFields[ChequeNoField]->text();
    v.chequeDate = dtpDate[ChequeDateField]->date();
    return saveLoanVoucher(g_cnnMain, table(), v, {g_strExhibitionCode, g_strUserCode});
}

bool frmLoanReceiptPayment::mayModify()
{
    const Fetched<bool> cleared = isLoanCleared(g_cnnMain, txtFields[LoanCodeField]->text());
    showFailure(cleared.failure);
    if (!cleared.value) return true;
    msgBox(QStringLiteral("Loan Cleared. Cannot be modified."));
    return false;
}

void frmLoanReceiptPayment::focusReasons(const Reasons& reasons)
{
    if (!reasons.isEmpty() && reasons.first().field == PartyField) {
        txtCashBank->setFocus();
        return;
    }
    LoanDocFrame::focusReasons(reasons);
}

void frmLoanReceiptPayment::pickLoan(int& key)
{
    showHelpList(key, QStringLiteral("MLoanAccount"), txtFields[LoanCodeField], txtPartyName,
                 QString(), QString(), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    showLoanHolder(true);
}

void frmLoanReceiptPayment::pickCashBank(int& key)
{
    showHelpList(key, QStringLiteral("MParty"), txtFields[PartyField], txtCashBank, QStringLiteral("MParty"),
                 QStringLiteral("AccountTypeCode = 2 OR AccountTypeCode = 1"), QStringLiteral("Name"),
                 QStringLiteral("Name, Code"));
    showLoanHolder(false);
}
