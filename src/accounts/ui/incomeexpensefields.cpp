/*
 * Builds the header panel of the income and expense voucher window and moves one voucher's header
 * between an IncomeExpenseVoucher and the boxes. showHeader fills the boxes and header reads them
 * back, so a header going out is whatever the boxes hold, hidden codes included. The account is
 * held by its code alone: showAccount looks up the name and address from it, both when a header is
 * shown and after a pick. Neither direction carries the lines or the total; the total box is
 * created and emptied here, but its figure comes from the window.
 */
#include "accounts/ui/incomeexpensefields.h"

#include "core/ui/documentwalk.h"  // voucherToday
#include "accounts/voucherparty.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace accounts;

namespace {

QPushButton* lineButton(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

IncomeExpenseFields::IncomeExpenseFields(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraDetail"));
    // The two dates have no line edit, so their elements of txtFields stay null; a loop over the
    // whole array must test each pointer.
    for (int i : {IECode, IEName, IEPartyCode, IETotal, IEPartyName, IEAddress1, IEAddress2, IEAddress3, IEAccountCode,
                  IEChequeNo, IEChequeBank, IEChequeCity}) {
        txtFields[size_t(i)] = new QLineEdit(this);
        txtFields[size_t(i)]->setObjectName(QStringLiteral("txtFields%1").arg(i));
    }
    // The codes live in hidden boxes rather than in members, so they are filled, read back and
    // emptied along with the visible fields.
    for (int i : {IECode, IEPartyCode, IEAccountCode}) txtFields[size_t(i)]->hide();
    for (int i : {IEDate, IEChequeDate}) {
        dtpDate[size_t(i)] = new DateBox(this);
        dtpDate[size_t(i)]->setObjectName(QStringLiteral("dtpDate%1").arg(i));
        dtpDate[size_t(i)]->setDate(voucherToday());
    }
    // The number is shown but not typed: read-only and without focus, it is passed over by Tab and
    // by clicks.
    txtFields[IEName]->setReadOnly(true);
    txtFields[IEName]->setFocusPolicy(Qt::NoFocus);
    txtFields[IETotal]->setAlignment(Qt::AlignRight);
    txtAccountName = new QLineEdit(this);
    txtAccountName->setObjectName(QStringLiteral("txtAccountName"));
    txtAccountAddress = new QLineEdit(this);
    txtAccountAddress->setObjectName(QStringLiteral("txtAccountAddress"));
    txtAccountAddress->setEnabled(false);
    attachPicker(txtAccountName, [this](int& key) { pickAccount(key); });
    cmdAddItem = lineButton(QStringLiteral("Add &Item"), "cmdAddItem", this);
    cmdRemoveItem = lineButton(QStringLiteral("&Remove Item"), "cmdRemoveItem", this);
    Command1 = lineButton(QStringLiteral("Insert &Blank Row"), "Command1", this);

    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    auto* g = new QGridLayout(this);
    g->addWidget(label(QStringLiteral("S. No.")), 0, 0);
    g->addWidget(txtFields[IEName], 0, 1);
    g->addWidget(label(QStringLiteral("Date:")), 0, 2);
    g->addWidget(dtpDate[IEDate], 0, 3);
    g->addWidget(label(QStringLiteral("Name")), 1, 0);
    g->addWidget(txtFields[IEPartyName], 1, 1);
    g->addWidget(label(QStringLiteral("Address")), 2, 0);
    g->addWidget(txtFields[IEAddress1], 2, 1);
    g->addWidget(txtFields[IEAddress2], 3, 1);
    g->addWidget(txtFields[IEAddress3], 4, 1);
    g->addWidget(label(QStringLiteral("Account")), 1, 2);
    g->addWidget(txtAccountName, 1, 3);
    g->addWidget(txtAccountAddress, 2, 3);
    g->addWidget(label(QStringLiteral("Chq. / DD No. :")), 3, 2);
    g->addWidget(txtFields[IEChequeNo], 3, 3);
    g->addWidget(label(QStringLiteral("Chq. Date :")), 4, 2);
    g->addWidget(dtpDate[IEChequeDate], 4, 3);
    g->addWidget(label(QStringLiteral("Bank :")), 5, 2);
    g->addWidget(txtFields[IEChequeBank], 5, 3);
    g->addWidget(label(QStringLiteral("City :")), 6, 2);
    g->addWidget(txtFields[IEChequeCity], 6, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAddItem, cmdRemoveItem, Command1}) buttons->addWidget(b);
    buttons->addStretch();
    g->addLayout(buttons, 7, 0, 1, 4);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    g->setColumnMinimumWidth(1, boxes::twips(3000));
    g->setColumnMinimumWidth(3, boxes::twips(2400));

    // Entry order: the date, the party, its address, the account, the cheque, then the
    // line buttons.
    QWidget* order[] = {dtpDate[IEDate],          txtFields[IEPartyName], txtFields[IEAddress1], txtFields[IEAddress2],
                        txtFields[IEAddress3],    txtAccountName,         txtFields[IEChequeNo], dtpDate[IEChequeDate],
                        txtFields[IEChequeBank],  txtFields[IEChequeCity], cmdAddItem,           cmdRemoveItem,
                        Command1};
    // Links each control to the next one in the list. A control added to the panel needs a place
    // in the list too, otherwise Qt leaves it where its creation order put it.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    boxes::readableWhenLocked(this);
}

// The hidden box is where the window's shownCode comes from; it is empty once emptyHeader has run.
QString IncomeExpenseFields::code() const { return txtFields[IECode]->text(); }

// Overwrites the boxes of the voucher shown before, except the total, which the caller has to set.
// A date that is not valid shows as today, and header() then reads today back.
void IncomeExpenseFields::showHeader(const IncomeExpenseVoucher& doc)
{
    txtFields[IECode]->setText(doc.code);
    txtFields[IEName]->setText(doc.name);
    txtFields[IEPartyCode]->setText(doc.partyCode);
    txtFields[IEPartyName]->setText(doc.partyName);
    txtFields[IEAddress1]->setText(doc.address1);
    txtFields[IEAddress2]->setText(doc.address2);
    txtFields[IEAddress3]->setText(doc.address3);
    dtpDate[IEDate]->setDate(doc.date.isValid() ? doc.date : voucherToday());
    txtFields[IEChequeNo]->setText(doc.chequeNo);
    dtpDate[IEChequeDate]->setDate(doc.chequeDate.isValid() ? doc.chequeDate : voucherToday());
    txtFields[IEChequeBank]->setText(doc.chequeBank);
    txtFields[IEChequeCity]->setText(doc.chequeCity);
    txtFields[IEAccountCode]->setText(doc.accountCode);
    // Runs on the code alone, so the name and address are those the lookup finds now.
    showAccount(doc.accountCode);
}

// Texts go out as they stand, neither trimmed nor checked here. The account is read from its
// hidden code; the name beside it is not read.
IncomeExpenseVoucher IncomeExpenseFields::header() const
{
    IncomeExpenseVoucher v;
    v.code = txtFields[IECode]->text();
    v.name = txtFields[IEName]->text();
    v.partyCode = txtFields[IEPartyCode]->text();
    v.partyName = txtFields[IEPartyName]->text();
    v.address1 = txtFields[IEAddress1]->text();
    v.address2 = txtFields[IEAddress2]->text();
    v.address3 = txtFields[IEAddress3]->text();
    v.date = dtpDate[IEDate]->date();
    v.accountCode = txtFields[IEAccountCode]->text();
    v.chequeNo = txtFields[IEChequeNo]->text();
    v.chequeDate = dtpDate[IEChequeDate]->date();
    v.chequeBank = txtFields[IEChequeBank]->text();
    v.chequeCity = txtFields[IEChequeCity]->text();
    return v;
}

void IncomeExpenseFields::emptyHeader(bool all)
{
    for (int i : {IECode, IEName, IEPartyCode, IETotal, IEPartyName, IEAddress1, IEAddress2, IEAddress3})
        txtFields[size_t(i)]->clear();
    dtpDate[IEDate]->setDate(voucherToday());
    if (!all) return;
    // The hidden code goes together with the account's name and address: if it stayed, header()
    // would return an account that the panel no longer shows.
    for (int i : {IEAccountCode, IEChequeNo, IEChequeBank, IEChequeCity}) txtFields[size_t(i)]->clear();
    txtAccountName->clear();
    txtAccountAddress->clear();
    dtpDate[IEChequeDate]->setDate(voucherToday());
}

void IncomeExpenseFields::pickAccount(int& key)
{
    // Any party may be the account: customers and suppliers as well as cash and bank.
    showHelpList(key, QStringLiteral("MParty"), txtFields[IEAccountCode], txtAccountName, QStringLiteral("MParty"),
                 QString(), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    // Runs whether or not anything was picked. The list fills the code and name; this adds the
    // address and sets the name again from the code, so a name typed over without a pick does not
    // stay beside another party's code.
    showAccount(txtFields[IEAccountCode]->text());
}

void IncomeExpenseFields::showAccount(const QString& code)
{
    const Fetched<ShownParty> account = voucherAccount(g_cnnMain, code);
    if (!account.ok())
        showFailure(numberedFailure(0, account.failure.description, QStringLiteral("searchInConnection")));
    txtAccountName->setText(account.value().name);
    txtAccountAddress->setText(account.value().address);
}
