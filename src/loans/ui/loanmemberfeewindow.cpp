#include "loans/ui/loanmemberfeewindow.h"

#include "accounts/ui/voucherfields.h"  // voucherToday
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "loans/loandocumentstore.h"
#include "masters/ui/fieldfeel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace loans;

namespace {

void showLookupError(const QString& error)
{
    if (!error.isEmpty()) showError(0, error, QStringLiteral("searchInConnection"));
}

}  // namespace

frmLoanMemberFee::frmLoanMemberFee(QWidget* parent) : LoanDocFrame(QStringLiteral("frmLoanMemberFee"), parent)
{
    setWindowTitle(QStringLiteral("Loan Member Fees"));
    m_blnView = m_blnAdd = m_blnModify = true;
    m_blnDelete = false;
    for (int i : {int(AmountField), int(RemarkField), int(PartyField), int(ChequeNoField)}) addBox(i);
    txtFields[PartyField]->hide();
    addDate(ChequeDateField);
    txtFields[AmountField]->setAlignment(Qt::AlignRight);
    txtFields[RemarkField]->setMaxLength(kLoanRemarkLength);
    txtAccount = new QLineEdit(fraDetail);
    txtAccount->setObjectName(QStringLiteral("txtAccount"));
    attachPicker(txtPartyName, [this](int& key) { pickMember(key); });
    attachPicker(txtAccount, [this](int& key) { pickAccount(key); });

    QGridLayout* grid = fieldGrid();
    grid->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Members Name:"), fraDetail), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Amount:"), fraDetail), 3, 0);
    grid->addWidget(txtFields[AmountField], 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Narration:"), fraDetail), 4, 0);
    grid->addWidget(txtFields[RemarkField], 4, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Account:"), fraDetail), 5, 0);
    grid->addWidget(txtAccount, 5, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Cheque No. :"), fraDetail), 6, 0);
    grid->addWidget(txtFields[ChequeNoField], 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("Chq. Date :"), fraDetail), 6, 2, Qt::AlignRight);
    grid->addWidget(dtpDate[ChequeDateField], 6, 3);
    finishFields({dtpDate[DateField], txtPartyName, txtFields[AmountField], txtFields[RemarkField], txtAccount,
                  txtFields[ChequeNoField], dtpDate[ChequeDateField]});
}

void frmLoanMemberFee::getDetail(const QString& strRegistrationCode)
{
    showDocument(strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode);
}

void frmLoanMemberFee::showMember()
{
    const QString member = txtFields[LoanCodeField]->text();
    if (member.trimmed().isEmpty()) {
        txtPartyName->clear();
        txtAddress->clear();
        return;
    }
    QString error;
    const Holder h = memberHolder(g_cnnMain, member, &error);
    showLookupError(error);
    txtPartyName->setText(h.name);
    txtAddress->setPlainText(h.address);
}

void frmLoanMemberFee::showAccount()
{
    const QString account = txtFields[PartyField]->text();
    QString error;
    txtAccount->setText(account.trimmed().isEmpty() ? QString() : partyName(g_cnnMain, account, &error));
    showLookupError(error);
}

void frmLoanMemberFee::showDocument(const QString& code)
{
    QString error;
    const std::optional<MemberFee> f = code.trimmed().isEmpty() ? std::nullopt : loadMemberFee(g_cnnMain, code, &error);
    if (!error.isEmpty()) {
        msgBox(error);
        return;
    }
    if (!f) {
        for (QLineEdit* box : txtFields)
            if (box) box->clear();
        txtPartyName->clear();
        txtAddress->clear();
        txtAccount->clear();
        dtpDate[DateField]->setDate(voucherToday());
        dtpDate[ChequeDateField]->setDate(voucherToday());
        return;
    }
    txtFields[CodeField]->setText(f->code);
    txtFields[NameField]->setText(f->name);
    txtFields[LoanCodeField]->setText(f->memberCode);
    txtFields[AmountField]->setText(f->amount);
    dtpDate[DateField]->setDate(f->date.isValid() ? f->date : voucherToday());
    txtFields[RemarkField]->setText(f->remark);
    showMember();
    txtFields[ChequeNoField]->setText(f->chequeNo);
    dtpDate[ChequeDateField]->setDate(f->chequeDate.isValid() ? f->chequeDate : voucherToday());
    txtFields[PartyField]->setText(f->accountCode);
    showAccount();
}

void frmLoanMemberFee::clearForAdd()
{
    const MemberFee f = newMemberFee(voucherToday());
    txtFields[AmountField]->setText(f.amount);
    for (int i : {int(RemarkField), int(PartyField), int(ChequeNoField)}) txtFields[size_t(i)]->clear();
    txtAccount->clear();
    dtpDate[DateField]->setDate(f.date);
    dtpDate[ChequeDateField]->setDate(f.chequeDate);
}

void frmLoanMemberFee::focusFirstField() { txtPartyName->setFocus(); }

SaveResult frmLoanMemberFee::saveDocument(const QString& code)
{
    MemberFee f;
    f.code = code;
    f.name = txtFields[NameField]->text();
    f.memberCode = txtFields[LoanCodeField]->text();
    f.amount = txtFields[AmountField]->text();
    f.date = dtpDate[DateField]->date();
    f.remark = txtFields[RemarkField]->text();
    f.accountCode = txtFields[PartyField]->text();
    f.chequeNo = txtFields[ChequeNoField]->text();
    f.chequeDate = dtpDate[ChequeDateField]->date();
    return saveMemberFee(g_cnnMain, f, {g_strExhibitionCode, g_strUserCode});
}

void frmLoanMemberFee::pickMember(int& key)
{
    showHelpList(key, QStringLiteral("MLoanMembers"), txtFields[LoanCodeField], txtPartyName, QStringLiteral("MLoanMembers"),
                 QString(), QStringLiteral("Name"), QStringLiteral("Name, Code"), 0, QString(), false, false);
    showMember();
}

void frmLoanMemberFee::pickAccount(int& key)
{
    showHelpList(key, QStringLiteral("MParty"), txtFields[PartyField], txtAccount, QStringLiteral("MParty"),
                 QStringLiteral("AccountTypeCode = 2 OR AccountTypeCode = 1"), QStringLiteral("Name"),
                 QStringLiteral("Name, Code"), 0, QString(), false, false);
    showAccount();
}
