/*
 * Builds the panel of voucher boxes and carries a Voucher into them and back out. The codes of the
 * voucher, its party and its account sit in hidden boxes next to the visible names; the pick lists
 * fill both, and reading the panel back takes the codes from the hidden ones. The panel's use, the
 * payment flag and the global settings decide how a party is entered. The owning window sets the
 * payment flag, which must be right before a voucher is shown or read, because the sale bill
 * columns are carried for receipts only.
 */
#include "accounts/ui/voucherfields.h"

#include "accounts/voucherparty.h"
#include "admin/exhibitionstore.h"
#include "admin/studentstore.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "core/db.h"
#include "masters/ui/cashbankpick.h"
#include "masters/ui/fieldfeel.h"
#include "stock/partylookups.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

using namespace accounts;

namespace {

// QLineEdit cuts longer text at its maximum length, whether it is typed or set by code, so
// voucher() never returns a remark longer than this.
constexpr int kRemarkLength = 100;

DateBox* datePicker(QWidget* parent, const char* name)
{
    auto* d = new DateBox(parent);
    d->setObjectName(QLatin1String(name));
    return d;
}

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    return l;
}

// A failed party or account look-up, shown as the error box of "searchInConnection"
// with number 0: users quote that module and number when they report it.
void showLookupFailure(const Failure& failure)
{
    // Does nothing for an empty failure, so callers pass their result on without testing it. Only
    // the description of the original failure is kept.
    if (failure) showFailure(numberedFailure(0, failure.description, QStringLiteral("searchInConnection")));
}

}  // namespace

VoucherFields::VoucherFields(Use use, QWidget* parent) : QGroupBox(parent), m_use(use)
{
    setObjectName(QStringLiteral("fraDetail"));
    for (int i = 0; i < int(txtFields.size()); ++i) {
        // The skipped entries stay null from the array's initialiser, which is why the loops that
        // clear txtFields test each pointer first.
        if (i == DateField || i == ChequeDateField) continue;
        txtFields[size_t(i)] = new QLineEdit(this);
        txtFields[size_t(i)]->setObjectName(QStringLiteral("txtFields%1").arg(i));
        // Code, party code, account code and the sale link are kept, not shown.
        const bool hidden = i == CodeField || i == PartyCodeField || i == AccountCodeField || i >= SaleNameField;
        // Boxes 0, 2, 6 and 11 to 15 are hidden, which leaves 1, 3, 5, 7, 9 and 10 on view. The
        // hidden ones still hold text that voucher() reads.
        txtFields[size_t(i)]->setVisible(!hidden);
    }
    // dtpDate is indexed by the same field numbers as txtFields, so just two of its nine entries
    // are filled.
    dtpDate[DateField] = datePicker(this, "dtpDate4");
    dtpDate[ChequeDateField] = datePicker(this, "dtpDate8");
    // The number is given out when a document is saved, so the box takes neither typing nor focus.
    txtFields[NameField]->setReadOnly(true);
    txtFields[NameField]->setFocusPolicy(Qt::NoFocus);
    txtFields[AmountField]->setAlignment(Qt::AlignRight);
    txtFields[RemarkField]->setMaxLength(kRemarkLength);

    txtPartyName = new QLineEdit(this);
    txtPartyName->setObjectName(QStringLiteral("txtPartyName"));
    txtAddress = new QPlainTextEdit(this);
    txtAddress->setObjectName(QStringLiteral("txtAddress"));
    txtAddress->setReadOnly(true);
    txtAddress->setFocusPolicy(Qt::NoFocus);
    // Room for the three address lines of a sale bill's customer without scrolling.
    txtAddress->setFixedHeight(txtAddress->fontMetrics().lineSpacing() * 3 + 2 * txtAddress->frameWidth()
                               + int(txtAddress->document()->documentMargin() * 2) + 4);
    txtAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAccount = new QLineEdit(this);
    txtAccount->setObjectName(QStringLiteral("txtAccount"));
    lblPartyName = label(QStringLiteral("Party Name:"), this);
    lblPartyName->setObjectName(QStringLiteral("lblPartyName"));
    lblAmountDue = new QLabel(this);
    lblAmountDue->setObjectName(QStringLiteral("lblAmountDue"));
    QFont bold = lblAmountDue->font();
    bold.setBold(true);
    bold.setPointSize(18);
    lblAmountDue->setFont(bold);
    // Stays hidden until pickParty has a balance to show, which does not happen in the panel of a
    // sale bill's receipt.
    lblAmountDue->setVisible(false);

    attachPicker(txtPartyName, [this](int& key) { pickParty(key); });
    attachPicker(txtAccount, [this](int& key) { pickAccount(key); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(QStringLiteral("Sl No.:"), this), 0, 0);
    grid->addWidget(txtFields[NameField], 0, 1);
    grid->addWidget(label(QStringLiteral("Date:"), this), 0, 2, Qt::AlignRight);
    grid->addWidget(dtpDate[DateField], 0, 3);
    grid->addWidget(lblPartyName, 1, 0);
    grid->addWidget(txtPartyName, 1, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Address"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(txtAddress, 2, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Amount:"), this), 3, 0);
    grid->addWidget(txtFields[AmountField], 3, 1);
    grid->addWidget(lblAmountDue, 3, 2, 1, 2);
    grid->addWidget(label(QStringLiteral("Narration:"), this), 4, 0, Qt::AlignTop);
    grid->addWidget(txtFields[RemarkField], 4, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Account:"), this), 5, 0);
    grid->addWidget(txtAccount, 5, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Chq. / DD No. :"), this), 6, 0);
    grid->addWidget(txtFields[ChequeNoField], 6, 1);
    grid->addWidget(label(QStringLiteral("Chq. Date :"), this), 6, 2, Qt::AlignRight);
    grid->addWidget(dtpDate[ChequeDateField], 6, 3);
    grid->addWidget(label(QStringLiteral("Bank :"), this), 7, 0);
    grid->addWidget(txtFields[ChequeBankField], 7, 1);
    grid->addWidget(label(QStringLiteral("City :"), this), 7, 2, Qt::AlignRight);
    grid->addWidget(txtFields[ChequeCityField], 7, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(1, boxes::twips(1800));

    // Entry order: Date, Party Name, Amount, Narration, Account, Chq. / DD No., Chq.
    // Date, Bank, City.
    QWidget* order[] = {dtpDate[DateField], txtPartyName, txtFields[AmountField], txtFields[RemarkField], txtAccount,
                        txtFields[ChequeNoField], dtpDate[ChequeDateField], txtFields[ChequeBankField],
                        txtFields[ChequeCityField]};
    // Each call links a box to the one before it, so the loop starts at 1: nine boxes need eight
    // links.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    boxes::selectWholeTextOnFocus(this);
    boxes::readableWhenLocked(this);
}

QString VoucherFields::code() const { return txtFields[CodeField]->text(); }

// True just for a receipt in the receipts and payments window, with the student mode off and the
// setting for receipts without a party code on. It is worked out at each call because isPayment is
// a public field that the window can change after construction.
bool VoucherFields::typedParty() const
{
    return m_use == Use::ReceiptsPayments && !g_blnUseAsHostelSoftware && g_blnReceiptWithoutPartyCode && !isPayment;
}

// Emptying the hidden code box is what makes the document a new one, since a blank code is read as
// an addition when it is saved.
void VoucherFields::clearForAdd()
{
    for (QLineEdit* box : txtFields)
        if (box) box->clear();
    txtPartyName->clear();
    txtAddress->clear();
    txtAccount->clear();
    // Must follow the loop above, which empties the amount box as well.
    txtFields[AmountField]->setText(QStringLiteral("0.00"));
    dtpDate[DateField]->setDate(voucherToday());
    dtpDate[ChequeDateField]->setDate(voucherToday());
}

// Fills the boxes from a stored version, looking up the party and the account name on the way. A
// failed look-up does not stop the fill: the failure is kept aside and reported once at the end.
void VoucherFields::showVoucher(const std::optional<Voucher>& doc)
{
    if (!doc) {
        for (QLineEdit* box : txtFields)
            if (box) box->clear();
        txtPartyName->clear();
        txtAddress->clear();
        txtAccount->clear();
        dtpDate[DateField]->setDate(voucherToday());
        dtpDate[ChequeDateField]->setDate(voucherToday());
        return;
    }
    txtFields[CodeField]->setText(doc->code);
    txtFields[NameField]->setText(doc->name);
    txtFields[PartyCodeField]->setText(doc->partyCode);
    // A missing amount gives an empty box, which keeps it apart from an amount of 0.
    txtFields[AmountField]->setText(doc->amount ? numberText(*doc->amount) : QString());
    // A date box needs a date, so a document without a valid one shows today, and voucher() then
    // reads today back. The cheque date below follows the same rule.
    dtpDate[DateField]->setDate(doc->date.isValid() ? doc->date : voucherToday());
    txtFields[RemarkField]->setText(doc->remark);
    txtFields[ChequeBankField]->setText(doc->chequeBank);
    txtFields[ChequeCityField]->setText(doc->chequeCity);
    txtFields[ChequeNoField]->setText(doc->chequeNo);
    dtpDate[ChequeDateField]->setDate(doc->chequeDate.isValid() ? doc->chequeDate : voucherToday());
    txtFields[AccountCodeField]->setText(doc->accountCode);
    Failure failure;
    const bool hostel = m_use == Use::ReceiptsPayments && g_blnUseAsHostelSoftware;
    // For students the party is looked up in another way, which this flag selects. It uses the
    // same condition as the first branch of pickParty, and the two must stay in step.
    const ShownParty party = takeValue(storedParty(g_cnnMain, *doc, hostel), &failure);
    showParty(party.name, party.address);
    const Fetched<QString> account = accountName(g_cnnMain, doc->accountCode);
    // The account's failure is the one shown when both look-ups fail, as it always was.
    if (!account.ok()) failure = account.failure;
    txtAccount->setText(account.value());
    // For a payment the sale boxes are left as they are; voucher() skips them under the same test,
    // so their contents cannot reach a payment.
    if (!isPayment) {
        txtFields[SaleNameField]->setText(doc->saleName);
        txtFields[SalePartyNameField]->setText(doc->salePartyName);
        txtFields[SaleAddress1Field]->setText(doc->saleAddress1);
        txtFields[SaleAddress2Field]->setText(doc->saleAddress2);
        txtFields[SaleAddress3Field]->setText(doc->saleAddress3);
    }
    // Comes last so that the boxes are already filled when the message appears, and two failed
    // look-ups give one message instead of two.
    showLookupFailure(failure);
}

// Sets name and address together, so that the address of an earlier party does not stay under a
// new name.
void VoucherFields::showParty(const QString& name, const QString& address)
{
    txtPartyName->setText(name);
    txtAddress->setPlainText(address);
}

// Collects the boxes into a new Voucher. The in-use flag, the period and the user are not on the
// panel and keep their defaults.
Voucher VoucherFields::voucher() const
{
    Voucher v;
    v.code = txtFields[CodeField]->text();
    v.name = txtFields[NameField]->text();
    v.partyCode = txtFields[PartyCodeField]->text();
    v.partyName = txtPartyName->text();
    // Text that is not a number gives no amount at all, while "0.00" gives 0, so a check can tell
    // a mistyped amount from a zero one.
    v.amount = typedAmount(txtFields[AmountField]->text());
    v.date = dtpDate[DateField]->date();
    v.remark = txtFields[RemarkField]->text();
    v.accountCode = txtFields[AccountCodeField]->text();
    v.chequeNo = txtFields[ChequeNoField]->text();
    v.chequeDate = dtpDate[ChequeDateField]->date();
    v.chequeBank = txtFields[ChequeBankField]->text();
    v.chequeCity = txtFields[ChequeCityField]->text();
    if (!isPayment) {
        v.saleName = txtFields[SaleNameField]->text();
        v.salePartyName = txtFields[SalePartyNameField]->text();
        v.saleAddress1 = txtFields[SaleAddress1Field]->text();
        v.saleAddress2 = txtFields[SaleAddress2Field]->text();
        v.saleAddress3 = txtFields[SaleAddress3Field]->text();
    }
    return v;
}

void VoucherFields::focusReasons(const Reasons& reasons)
{
    if (reasons.isEmpty()) return;
    // Only the first reason moves the focus. Party and account reasons name hidden code boxes,
    // which cannot take it, so the visible name box stands in: reason field 2 goes to
    // txtPartyName. Other fields leave the focus where it is.
    switch (reasons.first().field) {
    case PartyCodeField: txtPartyName->setFocus(); break;
    case AccountCodeField: txtAccount->setFocus(); break;
    case AmountField: txtFields[AmountField]->setFocus(); break;
    default: break;
    }
}

// Handles a key typed in the party box in one of three ways: the student list, free typing, or the
// party list. The first that applies ends the call. Free typing leaves the hidden party code
// untouched.
void VoucherFields::pickParty(int& key)
{
    QLineEdit* code = txtFields[PartyCodeField];
    if (m_use == Use::ReceiptsPayments && g_blnUseAsHostelSoftware) {
        showHelpList(key, QStringLiteral("StudentSchool"), code, txtPartyName, QString(), QString(), QString(),
                     studentPickFields());
        // The hidden code decides whether a student is chosen. Without one, the name is emptied
        // too, so that no name stands there without a code behind it.
        if (code->text().isEmpty()) {
            showParty(QString(), QString());
        } else {
            const Fetched<ShownParty> student = pickedStudent(g_cnnMain, code->text());
            txtAddress->setPlainText(student.value().address);
            showLookupFailure(student.failure);
        }
        return;
    }
    // Code 8 is the backspace character, which must delete and not be inserted; a key of 65
    // inserts "A".
    if (typedParty()) {
        // The name is typed freely: the key goes into the box.
        if (key == 8)
            txtPartyName->backspace();
        else
            txtPartyName->insert(QString(QChar(key)));
        return;
    }
    showHelpList(key, QStringLiteral("MParty"), code, txtPartyName, QString(), QStringLiteral("AccountTypeCode = 3"),
                 QStringLiteral("Name"), QStringLiteral("Name, Code"));
    // With no party chosen, the amount due is cleared as well, or the balance of the previous
    // party would remain on view.
    if (code->text().isEmpty()) {
        showParty(QString(), QString());
        lblAmountDue->clear();
        return;
    }
    const Fetched<ShownParty> party = pickedParty(g_cnnMain, code->text());
    txtAddress->setPlainText(party.value().address);
    showLookupFailure(party.failure);
    // The receipt of a sale bill is done once it has the address; what follows is about the amount
    // due.
    if (m_use == Use::FromSale) return;
    const Fetched<double> due = stock::getPartyBalance(g_cnnMain, code->text());
    // A failed balance is reported with its own details, not renumbered as the look-up failures
    // are.
    showFailure(due.failure);
    lblAmountDue->setText(money(due.value()));
    lblAmountDue->setVisible(true);
    txtPartyName->setFocus();
}

// Lets the user pick a cash or bank account, then reads the name again from the hidden code. The
// visible name therefore follows the code that will be saved, even when the key typed chose
// nothing new.
void VoucherFields::pickAccount(int& key)
{
    QLineEdit* code = txtFields[AccountCodeField];
    pickCashOrBankAccount(key, code, txtAccount);
    const Fetched<QString> account = accountName(g_cnnMain, code->text());
    txtAccount->setText(account.value());
    showLookupFailure(account.failure);
}
