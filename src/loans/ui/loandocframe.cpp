/*
 * Carries what the loan document windows share: the boxes and their grid, the reading and showing
 * of a voucher, the holder's name and address, the lock on cleared loans and the look-ups for
 * walking and Go to. The boxes are the shared state: a document's codes are held in hidden boxes,
 * and look-ups and saves read them from there. So a code must be in its box before the holder or
 * account that depends on it is looked up. A window adds its own boxes in its constructor, before
 * any voucher step touches them.
 */
#include "loans/ui/loandocframe.h"

#include "core/ui/documentwalk.h"  // voucherToday
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/saveoutcome.h"
#include "loans/loandocumentstore.h"
#include "masters/ui/cashbankpick.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using boxes::named;

using namespace loans;

loans::LoanDocTable loanTableOf(const QString& name, loans::LoanDocTable fallback)
{
    return loanDocTableFromName(name).value_or(fallback);
}

LoanDocFrame::LoanDocFrame(const QString& objectName, QWidget* parent, Modify modify)
    : DocumentFrame(objectName, parent), m_modify(modify)
{
    m_grid = new QGridLayout(fraDetail);
    // The three are hidden together, then the number is shown again, read-only and out of the tab
    // order. The codes stay hidden and serve as storage for the look-ups.
    for (int i : {int(DocField::Code), int(DocField::Name), int(DocField::LoanCode)}) addBox(i)->hide();
    txtFields[DocField::Name]->show();
    txtFields[DocField::Name]->setReadOnly(true);
    txtFields[DocField::Name]->setFocusPolicy(Qt::NoFocus);
    addDate(DocField::Date);
    txtPartyName = named(new QLineEdit(fraDetail), "txtPartyName");
    txtAddress = named(new QPlainTextEdit(fraDetail), "txtAddress");
    txtAddress->setReadOnly(true);
    txtAddress->setFocusPolicy(Qt::NoFocus);
    // Room for five lines plus the frame above and below and 8 pixels to spare: with a line
    // spacing of 16 and a frame of 1 that is 80 + 2 + 8 = 90.
    txtAddress->setFixedHeight(txtAddress->fontMetrics().lineSpacing() * 5 + 2 * txtAddress->frameWidth() + 8);

    m_grid->addWidget(new QLabel(QStringLiteral("Sl No.:"), fraDetail), 0, 0);
    m_grid->addWidget(txtFields[DocField::Name], 0, 1);
    m_grid->addWidget(dtpDate[DocField::Date], 0, 3);
    m_grid->addWidget(txtPartyName, 1, 1, 1, 3);
    m_grid->addWidget(new QLabel(QStringLiteral("Address"), fraDetail), 2, 0, Qt::AlignTop);
    m_grid->addWidget(txtAddress, 2, 1, 1, 3);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(3, 1);
    m_grid->setColumnMinimumWidth(1, boxes::twips(1800));
}

QLineEdit* LoanDocFrame::addBox(int index)
{
    // The slot number is the field number. Slots a window never fills stay null, so loops over the
    // whole array must test each one.
    return txtFields[size_t(index)] = detailBox(index);
}

DateBox* LoanDocFrame::addDate(int index)
{
    auto* d = new DateBox(fraDetail);
    d->setObjectName(QStringLiteral("dtpDate%1").arg(index));
    dtpDate[size_t(index)] = d;
    return d;
}

QLineEdit* LoanDocFrame::addVoucherFields()
{
    // A window that uses readVoucher, showVoucher or clearVoucherForAdd needs these boxes first,
    // as those methods use them without a null test.
    for (int i : {int(DocField::Amount), int(DocField::Remark), int(DocField::Party), int(DocField::ChequeNo)}) addBox(i);
    txtFields[DocField::Party]->hide();
    addDate(DocField::ChequeDate);
    txtFields[DocField::Amount]->setAlignment(Qt::AlignRight);
    txtFields[DocField::Remark]->setMaxLength(kLoanRemarkLength);
    auto* account = new QLineEdit(fraDetail);
    account->setObjectName(QStringLiteral("txtCashBank"));
    // From here on emptyFields, the account pick list and focusReasons work on this box too.
    setAccountBox(account);
    const auto label = [this](const char* caption) { return new QLabel(QLatin1String(caption), fraDetail); };
    m_grid->addWidget(label("Loan No. :"), 1, 0);
    m_grid->addWidget(label("Amount:"), 3, 0);
    m_grid->addWidget(txtFields[DocField::Amount], 3, 1);
    m_grid->addWidget(label("Cash / Bank :"), 4, 0);
    m_grid->addWidget(account, 4, 1, 1, 3);
    m_grid->addWidget(label("Cheque No. :"), 5, 0);
    m_grid->addWidget(txtFields[DocField::ChequeNo], 5, 1);
    m_grid->addWidget(label("Cheque Date :"), 5, 2, Qt::AlignRight);
    m_grid->addWidget(dtpDate[DocField::ChequeDate], 5, 3);
    m_grid->addWidget(label("Remark:"), 6, 0);
    m_grid->addWidget(txtFields[DocField::Remark], 6, 1, 1, 3);
    return account;
}

void LoanDocFrame::emptyFields()
{
    // Empties the hidden codes as well, so after this shownCode() is blank and no loan or account
    // code of the earlier document is left for a save to pick up.
    for (QLineEdit* box : txtFields)
        if (box) box->clear();
    txtPartyName->clear();
    txtAddress->clear();
    if (m_accountBox) m_accountBox->clear();
    for (DateBox* d : dtpDate)
        if (d) d->setDate(voucherToday());
}

void LoanDocFrame::pickCashBankAccount(int& key, bool offerNewAndModify)
{
    pickCashOrBankAccount(key, txtFields[DocField::Party], m_accountBox, offerNewAndModify);
}

LoanVoucher LoanDocFrame::readVoucher(const QString& code) const
{
    // The loan and the account are taken as the codes in the hidden boxes; the names on view are
    // not part of the voucher. The number is taken from its read-only box.
    LoanVoucher v;
    v.code = code;
    v.name = txtFields[DocField::Name]->text();
    v.loanCode = txtFields[DocField::LoanCode]->text();
    v.amount = txtFields[DocField::Amount]->text();
    v.date = dtpDate[DocField::Date]->date();
    v.remark = txtFields[DocField::Remark]->text();
    v.toPartyCode = txtFields[DocField::Party]->text();
    v.chequeNo = txtFields[DocField::ChequeNo]->text();
    v.chequeDate = dtpDate[DocField::ChequeDate]->date();
    return v;
}

void LoanDocFrame::showVoucher(const LoanVoucher& v)
{
    txtFields[DocField::Code]->setText(v.code);
    txtFields[DocField::Name]->setText(v.name);
    txtFields[DocField::LoanCode]->setText(v.loanCode);
    txtFields[DocField::Amount]->setText(v.amount);
    // A stored voucher without a valid date shows today's instead, and a later readVoucher takes
    // that date from the picker.
    dtpDate[DocField::Date]->setDate(v.date.isValid() ? v.date : voucherToday());
    txtFields[DocField::Remark]->setText(v.remark);
    // Must follow the setting of the loan code, which showLoanHolder reads from its box; called
    // earlier it would show the previous voucher's holder.
    showLoanHolder(true);
    txtFields[DocField::Party]->setText(v.toPartyCode);
    // A blank account code runs no query.
    const Fetched<QString> account =
        v.toPartyCode.trimmed().isEmpty() ? Fetched<QString>() : partyName(g_cnnMain, v.toPartyCode);
    m_accountBox->setText(account.value());
    txtFields[DocField::ChequeNo]->setText(v.chequeNo);
    dtpDate[DocField::ChequeDate]->setDate(v.chequeDate.isValid() ? v.chequeDate : voucherToday());
    // Reported last, so the cheque fields are already filled when the message appears, and a
    // failed account look-up does not leave them showing the previous voucher.
    if (!account.ok()) showError(0, account.failure.description, QStringLiteral("searchInConnection"));
}

void LoanDocFrame::clearVoucherForAdd()
{
    // Sets only the voucher's own fields; the Code, number and loan boxes are the task of
    // clearHeaderForAdd.
    const LoanVoucher v = newLoanVoucher(voucherToday());
    txtFields[DocField::Amount]->setText(v.amount);
    for (int i : {int(DocField::Remark), int(DocField::Party), int(DocField::ChequeNo)}) txtFields[size_t(i)]->clear();
    m_accountBox->clear();
    dtpDate[DocField::Date]->setDate(v.date);
    dtpDate[DocField::ChequeDate]->setDate(v.chequeDate);
}

QString LoanDocFrame::shownCode() const { return txtFields[DocField::Code]->text(); }

void LoanDocFrame::showLoanHolder(bool withFHName)
{
    const QString loan = txtFields[DocField::LoanCode]->text();
    // A code of blanks only counts as no loan, and the previous holder is removed without a query.
    if (loan.trimmed().isEmpty()) {
        txtPartyName->clear();
        txtAddress->clear();
        return;
    }
    const Fetched<Holder> h = loanHolder(g_cnnMain, loan, withFHName);
    // There is no return after the error: both boxes are overwritten either way, so the earlier
    // holder does not stay beside the new loan code.
    if (!h.ok()) showError(0, h.failure.description, QStringLiteral("searchInConnection"));
    txtPartyName->setText(h.value().name);
    txtAddress->setPlainText(h.value().address);
}

// With Modify::Always the test ends here and no query is run.
bool LoanDocFrame::mayModify() { return m_modify == Modify::Always || loanOpenForModify(); }

void LoanDocFrame::focusFirstField() { dtpDate[DocField::Date]->setFocus(); }

bool LoanDocFrame::loanOpenForModify()
{
    // Asked of the database at each call, not remembered from when the document was shown, so a
    // loan cleared in the meantime is noticed.
    const Fetched<bool> cleared = isLoanCleared(g_cnnMain, txtFields[DocField::LoanCode]->text());
    showFailure(cleared.failure);
    if (!cleared.value()) return true;
    msgBox(QStringLiteral("Loan Cleared. Cannot be modified."));
    return false;
}

void LoanDocFrame::getDetail(const QString& strRegistrationCode)
{
    if (strRegistrationCode.trimmed().isEmpty()) return;
    showDocument(strRegistrationCode);
}

Fetched<QString> LoanDocFrame::walkTarget(Walk move)
{
    // The member fees walk Next and Previous by the Code shown, the others by number.
    const QString shown = table() == LoanDocTable::MemberFee ? shownCode() : txtFields[DocField::Name]->text();
    return walkLoanDocuments(g_cnnMain, table(), g_strExhibitionCode, move, shown);
}

Fetched<QString> LoanDocFrame::codeOfNumber(const QString& typed)
{
    // Uses the same table and g_strExhibitionCode as walkTarget, so Go to and the walk search the
    // same set of documents.
    return loanDocCodeByNumber(g_cnnMain, table(), g_strExhibitionCode, typed);
}

void LoanDocFrame::clearHeaderForAdd()
{
    for (int i : {int(DocField::Code), int(DocField::Name), int(DocField::LoanCode)}) txtFields[size_t(i)]->clear();
    txtPartyName->clear();
    txtAddress->clear();
}

void LoanDocFrame::showSaved(const QString& code, const QString& number)
{
    // Both boxes are set before the signal, so a slot that reads shownCode() gets the version just
    // saved.
    txtFields[DocField::Code]->setText(code);
    txtFields[DocField::Name]->setText(number);
    emit documentSaved();
}

void LoanDocFrame::focusReasons(const Reasons& reasons)
{
    if (reasons.isEmpty()) return;
    // Only the first reason moves the focus. The account and loan codes live in hidden boxes,
    // which cannot show a cursor, so the visible box standing for each is tried before the general
    // case. A field number outside 0 to 8, or one without a box, leaves the focus where it was.
    const int field = reasons.first().field;
    if (field == DocField::Party && m_accountBox) {
        m_accountBox->setFocus();
    } else if (field == DocField::LoanCode) {
        txtPartyName->setFocus();
    } else if (field >= 0 && field < int(txtFields.size()) && txtFields[size_t(field)]) {
        txtFields[size_t(field)]->setFocus();
    }
}
