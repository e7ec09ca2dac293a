/*
 * Edits one loan voucher on the shared document frame, loading and saving it through the voucher
 * store. The load and the save both ask table() which table to use, so they agree for as long as
 * m_strTableName stays the same. The two pickers fill the loan and the cash or bank account, and
 * each refreshes the loan holder afterwards.
 */
#include "loans/ui/loanvoucherwindow.h"

#include "core/ui/documentwalk.h"  // voucherToday
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "loans/loandocumentstore.h"
#include "masters/ui/fieldfeel.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace loans;

frmLoanReceiptPayment::frmLoanReceiptPayment(QWidget* parent)
    : LoanDocFrame(QStringLiteral("frmLoanReceiptPayment"), parent, Modify::WhileLoanOpen)
{
    // txtCashBank points to nothing usable before this call, and both its picker and finishFields
    // below take the pointer.
    txtCashBank = addVoucherFields();
    attachPicker(txtPartyName, [this](int& key) { pickLoan(key); });
    attachPicker(txtCashBank, [this](int& key) { pickCashBank(key); });
    fieldGrid()->addWidget(new QLabel(QStringLiteral("Date :"), fraDetail), 0, 2, Qt::AlignRight);
    finishFields({dtpDate[DocField::Date], txtPartyName, txtFields[DocField::Amount], txtCashBank, txtFields[DocField::ChequeNo],
                  dtpDate[DocField::ChequeDate], txtFields[DocField::Remark]});
}

LoanDocTable frmLoanReceiptPayment::table() const { return loanTableOf(m_strTableName, LoanDocTable::AmountGiven); }

void frmLoanReceiptPayment::showDocument(const QString& code)
{
    // A blank code is answered without going to the database.
    const Fetched<std::optional<LoanVoucher>> loaded =
        code.trimmed().isEmpty() ? Fetched<std::optional<LoanVoucher>>() : loadLoanVoucher(g_cnnMain, table(), code);
    // A failed load returns before a field is touched, so the boxes keep what they showed; a
    // voucher that is not found empties them instead.
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    const std::optional<LoanVoucher>& v = loaded.value();
    if (!v) {
        emptyFields();
        return;
    }
    showVoucher(*v);
}

void frmLoanReceiptPayment::clearForAdd() { clearVoucherForAdd(); }

SaveResult frmLoanReceiptPayment::saveDocument(const QString& code)
{
    return saveLoanVoucher(g_cnnMain, table(), readVoucher(code), {g_strExhibitionCode, g_strUserCode});
}

void frmLoanReceiptPayment::pickLoan(int& key)
{
    showHelpList(key, QStringLiteral("MLoanAccount"), txtFields[DocField::LoanCode], txtPartyName,
                 QString(), QString(), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    // Has to follow the pick, which may have put another loan's code in the box.
    showLoanHolder(true);
}

void frmLoanReceiptPayment::pickCashBank(int& key)
{
    pickCashBankAccount(key);
    showLoanHolder(false);
}
