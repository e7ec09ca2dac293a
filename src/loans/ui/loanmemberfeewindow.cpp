/*
 * Shows, enters and saves one member fee at a time on top of the shared loan document frame. The
 * frame's loan code box holds the member's code here, and its party box the code of the cash or
 * bank account. Both are hidden; showMember and showAccount turn them into the names on view and
 * must run after the codes are set. The pickers change a code and then refresh its name the same
 * way, and a save reads the boxes back into a MemberFee.
 */
#include "loans/ui/loanmemberfeewindow.h"

#include "core/ui/boxbehaviour.h"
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

using boxes::named;

using namespace loans;

namespace {

// A failed look-up of a holder or an account shows the search's error box.
template <typename T>
T shownLookup(const Fetched<T>& found)
{
    if (!found.ok()) showError(0, found.failure.description, QStringLiteral("searchInConnection"));
    // Handed on after a failure too, so the callers overwrite their boxes in either case and no
    // earlier name remains.
    return found.value();
}

}  // namespace

frmLoanMemberFee::frmLoanMemberFee(QWidget* parent) : LoanDocFrame(QStringLiteral("frmLoanMemberFee"), parent)
{
    setWindowTitle(QStringLiteral("Loan Member Fees"));
    m_blnView = m_blnAdd = m_blnModify = true;
    m_blnDelete = false;
    // The same boxes as addVoucherFields makes, but in other rows: narration 4, account 5 and
    // cheque 6, where the vouchers have the remark in 6, the account in 4 and the cheque in 5.
    for (int i : {int(DocField::Amount), int(DocField::Remark), int(DocField::Party), int(DocField::ChequeNo)}) addBox(i);
    txtFields[DocField::Party]->hide();
    addDate(DocField::ChequeDate);
    txtFields[DocField::Amount]->setAlignment(Qt::AlignRight);
    txtFields[DocField::Remark]->setMaxLength(kLoanRemarkLength);
    txtAccount = named(new QLineEdit(fraDetail), "txtAccount");
    // Without this the frame would not empty the account box, nor focus it when a save is refused
    // because of the account.
    setAccountBox(txtAccount);
    attachPicker(txtPartyName, [this](int& key) { pickMember(key); });
    attachPicker(txtAccount, [this](int& key) { pickAccount(key); });

    QGridLayout* grid = fieldGrid();
    grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Members Name:"), fraDetail), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Amount:"), fraDetail), 3, 0);
    grid->addWidget(txtFields[DocField::Amount], 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Narration:"), fraDetail), 4, 0);
    grid->addWidget(txtFields[DocField::Remark], 4, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Account:"), fraDetail), 5, 0);
    grid->addWidget(txtAccount, 5, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Cheque No. :"), fraDetail), 6, 0);
    grid->addWidget(txtFields[DocField::ChequeNo], 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("Chq. Date :"), fraDetail), 6, 2, Qt::AlignRight);
    grid->addWidget(dtpDate[DocField::ChequeDate], 6, 3);
    finishFields({dtpDate[DocField::Date], txtPartyName, txtFields[DocField::Amount], txtFields[DocField::Remark], txtAccount,
                  txtFields[DocField::ChequeNo], dtpDate[DocField::ChequeDate]});
}

void frmLoanMemberFee::getDetail(const QString& strRegistrationCode)
{
    // The frame ignores a blank code and keeps the document on view; here it must replace it, so a
    // code is always passed on.
    showDocument(strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode);
}

void frmLoanMemberFee::showMember()
{
    const QString member = txtFields[DocField::LoanCode]->text();
    // Without a member the name and address are emptied directly and no query is run.
    if (member.trimmed().isEmpty()) {
        txtPartyName->clear();
        txtAddress->clear();
        return;
    }
    const Holder h = shownLookup(memberHolder(g_cnnMain, member));
    txtPartyName->setText(h.name);
    txtAddress->setPlainText(h.address);
}

void frmLoanMemberFee::showAccount()
{
    const QString account = txtFields[DocField::Party]->text();
    // Works from the hidden account code, never from the text in txtAccount, which it replaces.
    txtAccount->setText(account.trimmed().isEmpty() ? QString() : shownLookup(partyName(g_cnnMain, account)));
}

void frmLoanMemberFee::showDocument(const QString& code)
{
    // A blank code, as emptyOnLoad passes, skips the database and uses a default result that holds
    // no fee.
    const Fetched<std::optional<MemberFee>> loaded =
        code.trimmed().isEmpty() ? Fetched<std::optional<MemberFee>>() : loadMemberFee(g_cnnMain, code);
    // A failed load returns before any box is touched, so the earlier document stays whole on
    // view. A load that succeeds but finds no row goes on to empty the fields.
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    const std::optional<MemberFee>& f = loaded.value();
    if (!f) {
        emptyFields();
        return;
    }
    txtFields[DocField::Code]->setText(f->code);
    txtFields[DocField::Name]->setText(f->name);
    txtFields[DocField::LoanCode]->setText(f->memberCode);
    txtFields[DocField::Amount]->setText(f->amount);
    // A missing or invalid stored date shows as today, here and for the cheque date below.
    dtpDate[DocField::Date]->setDate(f->date.isValid() ? f->date : voucherToday());
    txtFields[DocField::Remark]->setText(f->remark);
    // Reads the member code from its box, so it has to come after that box is set; showAccount
    // depends on the account code in the same way.
    showMember();
    txtFields[DocField::ChequeNo]->setText(f->chequeNo);
    dtpDate[DocField::ChequeDate]->setDate(f->chequeDate.isValid() ? f->chequeDate : voucherToday());
    txtFields[DocField::Party]->setText(f->accountCode);
    showAccount();
}

void frmLoanMemberFee::clearForAdd()
{
    // The starting amount and dates come from newMemberFee. The Code, number, member and address
    // are not touched here, since clearHeaderForAdd has emptied them.
    const MemberFee f = newMemberFee(voucherToday());
    txtFields[DocField::Amount]->setText(f.amount);
    for (int i : {int(DocField::Remark), int(DocField::Party), int(DocField::ChequeNo)}) txtFields[size_t(i)]->clear();
    txtAccount->clear();
    dtpDate[DocField::Date]->setDate(f.date);
    dtpDate[DocField::ChequeDate]->setDate(f.chequeDate);
}

// Entry starts at the member, not at the date as in the frame.
void frmLoanMemberFee::focusFirstField() { txtPartyName->setFocus(); }

SaveResult frmLoanMemberFee::saveDocument(const QString& code)
{
    // The member and the account are saved by their hidden codes; the names on view are not passed
    // to the store.
    MemberFee f;
    f.code = code;
    f.name = txtFields[DocField::Name]->text();
    f.memberCode = txtFields[DocField::LoanCode]->text();
    f.amount = txtFields[DocField::Amount]->text();
    f.date = dtpDate[DocField::Date]->date();
    f.remark = txtFields[DocField::Remark]->text();
    f.accountCode = txtFields[DocField::Party]->text();
    f.chequeNo = txtFields[DocField::ChequeNo]->text();
    f.chequeDate = dtpDate[DocField::ChequeDate]->date();
    return saveMemberFee(g_cnnMain, f, {g_strExhibitionCode, g_strUserCode});
}

void frmLoanMemberFee::pickMember(int& key)
{
    showHelpList(key, QStringLiteral("MLoanMembers"), txtFields[DocField::LoanCode], txtPartyName, QStringLiteral("MLoanMembers"),
                 QString(), QStringLiteral("Name"), QStringLiteral("Name, Code"), 0, QString(), false, false);
    // Run after each call of the list, whether or not a member was picked: name and address are
    // read again from the code, so they match the member that a save would store.
    showMember();
}

void frmLoanMemberFee::pickAccount(int& key)
{
    pickCashBankAccount(key, true);
    // Reads the name again from the code now in the party box.
    showAccount();
}
