/*
 * Lays out the header of a GST sale bill, moves its values between the boxes and a SaleBill, and
 * keeps the party boxes in step with the kind of sale. Key presses come through eventFilter to
 * keyPress, which may open a list and then has fillFromParty read the chosen record into the
 * boxes. The cash check boxes lead to cashRule, which acts only while editing is on. The party's
 * code sits in a box of its own and the member's code in a property of lblMemberID, and readInto
 * takes both from there.
 */
#include "sales/ui/gstheaderpanel.h"

#include "core/globals.h"
#include "core/lookup.h"
#include "core/text.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "sales/ui/saletotalspanel.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace sales::ui {

// The base class is given the fields it is to make boxes for, so box() can be used for them from
// here on.
GstHeaderPanel::GstHeaderPanel(QWidget* rowButtons, QWidget* parent)
    : SaleHeaderFrame({SaleField::Code, SaleField::BillNo, SaleField::PartyCode, SaleField::Reference,
                       SaleField::PartyName, SaleField::Address1, SaleField::Address2, SaleField::Address3,
                       SaleField::Mobile, SaleField::GSTNo},
                      parent)
{
    // The boxes' keys: the lists of the name and mobile, number keys in the reference.
    for (QLineEdit* b : findChildren<QLineEdit*>())
        if (b->property("index").isValid()) b->installEventFilter(this);
    chkIsSaleOutsideState = makeCheck("chkIsSaleOutsideState", QStringLiteral("Sale Outside State"));
    chkToMembers = makeCheck("chkToMembers", QStringLiteral("To Members"));
    lblReference = new QLabel(QStringLiteral("Slip No.:"), this);
    lblReference->setObjectName(QStringLiteral("lblReference"));
    lblMemberID = new QLabel(this);
    lblMemberID->setObjectName(QStringLiteral("lblMemberID"));

    QGridLayout* g = layOut(lblReference,
                            {chkIsCashToParty, chkIsCash, chkIsBankTransaction, chkIsSaleOutsideState, chkToMembers,
                             lblMemberID},
                            rowButtons);
    // Two columns of boxes keep the header low, so the grid gets the height.
    g->addWidget(new QLabel(QStringLiteral("Party Name"), this), 2, 0);
    // The name and the first address line span three columns, which leaves the last two for the
    // short GST and mobile boxes beside them.
    g->addWidget(box(SaleField::PartyName), 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("GST :"), this), 2, 4);
    g->addWidget(box(SaleField::GSTNo), 2, 5);
    g->addWidget(new QLabel(QStringLiteral("Address"), this), 3, 0);
    g->addWidget(box(SaleField::Address1), 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("M."), this), 3, 4);
    g->addWidget(box(SaleField::Mobile), 3, 5);
    g->addWidget(box(SaleField::Address2), 4, 1, 1, 3);
    g->addWidget(box(SaleField::Address3), 4, 4, 1, 2);

    // Tab order: down the header.
    QWidget* order[] = {box(SaleField::BillNo),   dtpDate,       box(SaleField::Reference), chkIsCashToParty,
                        chkIsCash,                chkIsBankTransaction, chkIsSaleOutsideState, chkToMembers,
                        box(SaleField::PartyName), box(SaleField::Address1), box(SaleField::Address2),
                        box(SaleField::Address3), box(SaleField::Mobile), box(SaleField::GSTNo)};
    // Qt takes the tab order in pairs, so each widget is linked to the one before it and the pairs
    // must run from first to last. A new box has to be put in the array at its place.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    txtMemberDiscount = new QLineEdit(this);
    txtMemberDiscount->setObjectName(QStringLiteral("txtMemberDiscount"));
    // Not shown to the user: it holds the discount percent that fillFromParty reads for a client.
    txtMemberDiscount->hide();

    // Both boxes lead to the same rule, which reads the two states itself. The signal also comes
    // when code changes a tick, not just on a click, so the order of calls in the methods that
    // fill the header matters.
    connect(chkIsCash, &QCheckBox::toggled, this, [this] { cashRule(); });
    connect(chkIsCashToParty, &QCheckBox::toggled, this, [this] { cashRule(); });
    connect(chkToMembers, &QCheckBox::toggled, this, &GstHeaderPanel::toMembersToggled);
}

// The code is kept as a property of the label, apart from the text the label shows.
QString GstHeaderPanel::memberCode() const { return lblMemberID->property("Tag").toString(); }

void GstHeaderPanel::setMemberCode(const QString& code) { lblMemberID->setProperty("Tag", code); }

// The flag is needed beside setEnabled: a disabled check box still sends toggled when code changes
// its tick, and cashRule would then rewrite the party boxes of a bill that is merely being shown.
void GstHeaderPanel::setEditing(bool editing)
{
    m_editing = editing;
    setEnabled(editing);
}

// Meant to run with editing off: changing a cash tick calls cashRule at once, and only its early
// return leaves the party code set above as the bill has it.
void GstHeaderPanel::showBill(const SaleBill& b)
{
    const auto set = [this](SaleField f, const QString& text) { box(f)->setText(text); };
    set(SaleField::Code, QString::number(b.code));
    set(SaleField::BillNo, QString::number(b.name));
    set(SaleField::PartyCode, b.partyCode);
    // A date edit ignores an invalid date and would go on showing the date of the bill before, so
    // today stands in for it. readInto then returns today as the bill's date.
    dtpDate->setDate(b.date.isValid() ? b.date : QDate::currentDate());
    chkIsCash->setChecked(b.isCash);
    chkIsCashToParty->setChecked(b.isCashToParty);
    set(SaleField::Reference, b.refferenceNo);
    set(SaleField::PartyName, b.partyName);
    set(SaleField::Address1, b.address1);
    set(SaleField::Address2, b.address2);
    set(SaleField::Address3, b.address3);
    set(SaleField::Mobile, b.mobileNo);
    set(SaleField::GSTNo, b.gstNo);
    chkIsBankTransaction->setChecked(b.isBankTransaction);
    chkToMembers->setChecked(b.isSaleToMember);
    chkIsSaleOutsideState->setChecked(b.isSaleOutsideState);
    setMemberCode(b.memberCode);
}

// The counterpart of showBill: it writes the header's fields into the bill and leaves its other
// parts as they are. A field added to one of the two methods belongs in the other as well, or its
// value is lost between showing and saving.
void GstHeaderPanel::readInto(SaleBill& b) const
{
    const auto text = [this](SaleField f) { return box(f)->text(); };
    b.code = qint64(Val(text(SaleField::Code)));
    b.name = qint64(Val(text(SaleField::BillNo)));
    b.partyCode = text(SaleField::PartyCode);
    b.date = dtpDate->date();
    b.partyName = text(SaleField::PartyName);
    b.address1 = text(SaleField::Address1);
    b.address2 = text(SaleField::Address2);
    b.address3 = text(SaleField::Address3);
    b.mobileNo = text(SaleField::Mobile);
    b.gstNo = text(SaleField::GSTNo);
    b.refferenceNo = text(SaleField::Reference);
    b.isCash = chkIsCash->isChecked();
    b.isCashToParty = chkIsCashToParty->isChecked();
    b.isBankTransaction = chkIsBankTransaction->isChecked();
    b.isSaleToMember = chkToMembers->isChecked();
    b.isSaleOutsideState = chkIsSaleOutsideState->isChecked();
    b.memberCode = memberCode();
}

void GstHeaderPanel::clear()
{
    for (SaleField f : {SaleField::Code, SaleField::BillNo, SaleField::PartyCode}) box(f)->clear();
    dtpDate->setDateTime(QDateTime::currentDateTime());
    chkIsCash->setChecked(true);
    chkIsCashToParty->setChecked(true);
    chkIsBankTransaction->setChecked(false);
    chkToMembers->setChecked(false);
    chkIsSaleOutsideState->setChecked(false);
    // Emptied after the ticks are set, because cashRule may write a party name while they change,
    // and that name must not stay.
    for (SaleField f : {SaleField::Reference, SaleField::PartyName, SaleField::Address1, SaleField::Address2,
                        SaleField::Address3, SaleField::Mobile, SaleField::GSTNo})
        box(f)->clear();
    setMemberCode(QString());
}

// Unlike clear, this leaves a header ready for entry, with the place as its address and the cash
// ticks and party name from `start`. Code and bill number stay empty.
void GstHeaderPanel::startNew(const QString& place, const NewBillStart& start)
{
    dtpDate->setDateTime(QDateTime::currentDateTime());
    for (SaleField f : {SaleField::Code, SaleField::BillNo, SaleField::PartyCode, SaleField::Reference})
        box(f)->clear();
    box(SaleField::Address1)->setText(place);
    for (SaleField f : {SaleField::Address2, SaleField::Address3, SaleField::Mobile, SaleField::GSTNo}) box(f)->clear();
    setMemberCode(QString());
    chkIsBankTransaction->setChecked(false);
    chkToMembers->setChecked(false);
    chkIsSaleOutsideState->setChecked(false);
    chkIsCash->setChecked(start.isCash);
    chkIsCashToParty->setChecked(start.isCashToParty);
    // Comes last on purpose: the cash ticks above can run cashRule, which writes the name box, and
    // the starting name has to win.
    box(SaleField::PartyName)->setText(start.partyName);
}

void GstHeaderPanel::cashRule()
{
    if (!m_editing) return;
    // The rule gets both ticks and both texts and returns the pair to show, so code and name are
    // replaced together and cannot come to belong to different parties. Writing them toggles no
    // check box, so the rule does not call itself.
    const PartyBoxes out = applyCashRule(chkIsCash->isChecked(), chkIsCashToParty->isChecked(),
                                         {box(SaleField::PartyCode)->text(), box(SaleField::PartyName)->text()});
    box(SaleField::PartyCode)->setText(out.code);
    box(SaleField::PartyName)->setText(out.name);
}

bool GstHeaderPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast to QKeyEvent, which is valid for key events alone. The
    // "index" property is the box's SaleField number; a line edit without one, such as the editor
    // inside a date box, goes on to the base class. Returning true keeps the key from the box.
    if (event->type() == QEvent::KeyPress)
        if (auto* b = qobject_cast<QLineEdit*>(watched); b && b->property("index").isValid())
            if (keyPress(SaleField(b->property("index").toInt()), static_cast<QKeyEvent*>(event))) return true;
    return QGroupBox::eventFilter(watched, event);
}

// A key in the party name opens the party list (or the client list for a sale to
// members) as the kind of sale asks; in the mobile box of a sale to members, the client
// list by mobile. The member's admission number takes number keys only.
bool GstHeaderPanel::keyPress(SaleField field, QKeyEvent* event)
{
    const QString text = event->text();
    // Keys without text, such as the arrows, and control characters such as Tab (9), Enter (13)
    // and Escape (27) keep their usual work. Backspace (8) is let through to the rules below, so
    // in a party name that is chosen from a list it opens the list instead of deleting a letter.
    if (text.isEmpty() || (text.at(0).unicode() < 32 && text.at(0).unicode() != 8)) return false;
    if (field == SaleField::Reference && g_blnUseMembersInSale) return refusesNumberKey(event);

    QString condition;
    bool client = false;
    if (field == SaleField::PartyName) {
        // The order of the tests decides: a sale to members goes to the client list even when cash
        // to party is ticked too. Ticking cash here can run cashRule before the list opens, so the
        // party boxes may already have changed by then.
        if (chkToMembers->isChecked()) {
            chkIsCash->setChecked(true);
            client = true;
        } else if (chkIsCashToParty->isChecked()) {
            chkIsCash->setChecked(true);
            condition = QStringLiteral("AccountTypeCode = 3");
        } else if (chkIsCash->isChecked() || chkIsBankTransaction->isChecked()) {
            // A plain cash or bank sale takes any typed name, so the key goes on to the box.
            return false;
        } else {
            // What is left is a credit sale, which may be made to accounts of type 1 as well as
            // type 3.
            condition = QStringLiteral("AccountTypeCode IN (3, 1)");
        }
    } else if (field == SaleField::Mobile && chkToMembers->isChecked()) {
        client = true;
    } else {
        return false;
    }

    int key = text.at(0).unicode();
    QLineEdit* code = box(SaleField::PartyCode);
    QLineEdit* name = box(SaleField::PartyName);
    if (client) {
        // The joined text is named Name in both cases, so the list gets the same two columns
        // whether it leads with the mobile number or the client's ID.
        const QString shown = field == SaleField::Mobile ? QStringLiteral("Mobile || '  ' || Name AS Name, Code")
                                                         : QStringLiteral("ClientID || '  ' || Name AS Name, Code");
        showHelpList(key, QStringLiteral("Client"), code, name, QString(), QString(), QString(), shown);
    } else {
        showHelpList(key, QStringLiteral("MParty"), code, name, QString(), condition);
    }
    // Runs however the list was left. The boxes are filled from the code box alone, so an empty
    // code there clears the name.
    fillFromParty(client);
    return true;
}

// Takes the code box as the one source and reads each field by a look-up of its own. Without a
// code only the name is emptied; address, mobile and GST number stay as they are.
void GstHeaderPanel::fillFromParty(bool client)
{
    const QString code = box(SaleField::PartyCode)->text();
    if (code.trimmed().isEmpty()) {
        box(SaleField::PartyName)->clear();
        return;
    }
    const auto look = [&](const char* table, const char* field) {
        return shownValue(searchInConnection(QString::fromLatin1(table), g_cnnMain, QStringLiteral("Code"), code,
                                             QString::fromLatin1(field), QString(), true))
            .toText();
    };
    if (client) {
        // The same form, ID then name, that validate restores for a member, so the two must be
        // changed together.
        box(SaleField::PartyName)->setText(look("Client", "ClientID") + QStringLiteral(" - ") + look("Client", "Name"));
        box(SaleField::Address1)->setText(look("Client", "Add1"));
        box(SaleField::Address2)->setText(look("Client", "Add2"));
        box(SaleField::Address3)->setText(look("Client", "Add3"));
        txtMemberDiscount->setText(look("Client", "DiscountPercent"));
        // No GST number is read for a client, so one left from an earlier party has to be removed
        // or it would go into the bill.
        box(SaleField::GSTNo)->clear();
        box(SaleField::Mobile)->setText(look("Client", "Mobile"));
    } else {
        box(SaleField::PartyName)->setText(look("MParty", "Name"));
        box(SaleField::Address1)->setText(look("MParty", "Add1"));
        box(SaleField::Address2)->setText(look("MParty", "Add2"));
        box(SaleField::Address3)->setText(look("MParty", "Add3"));
        box(SaleField::GSTNo)->setText(look("MParty", "GSTNo"));
        box(SaleField::Mobile)->setText(look("MParty", "Mobile"));
    }
}

void GstHeaderPanel::validate(SaleField field)
{
    QLineEdit* code = box(SaleField::PartyCode);
    QLineEdit* name = box(SaleField::PartyName);
    if (field == SaleField::PartyName) {
        // With the name gone the code must go too, or the bill would still be booked under a party
        // that the header no longer shows.
        if (name->text().trimmed().isEmpty()) code->clear();
        // Neither cash nor bank means credit: the name must then be that of the chosen code, and a
        // name typed over it is replaced by the stored one. For cash and bank sales the typed text
        // is kept.
        if (!chkIsBankTransaction->isChecked() && !chkIsCash->isChecked()) {
            // A member's code is a Client's, never a party's: the name comes back as the
            // client list gave it.
            const auto look = [&](const char* table, const char* field) {
                return shownValue(searchInConnection(QString::fromLatin1(table), g_cnnMain, QStringLiteral("Code"),
                                                     code->text(), QString::fromLatin1(field), QString(), true))
                    .toText();
            };
            if (code->text().trimmed().isEmpty())
                name->clear();  // a credit bill takes no typed name
            else if (chkToMembers->isChecked())
                name->setText(look("Client", "ClientID") + QStringLiteral(" - ") + look("Client", "Name"));
            else
                name->setText(look("MParty", "Name"));
        }
    } else if (field == SaleField::Reference && g_blnUseMembersInSale) {
        const auto student = [](const QString& key, const char* keyField, const char* field) {
            return shownValue(searchInConnection(QStringLiteral("Student"), g_cnnMain, QString::fromLatin1(keyField),
                                                 key, QString::fromLatin1(field)))
                .toText();
        };
        // The typed number is looked up once to get the record's Code, and the fields below are
        // then read by that Code.
        const QString member = student(box(SaleField::Reference)->text(), "AdmNo", "Code");
        // Set even when nothing was found, so an unknown number also removes the code of the
        // member before. The name and address boxes are left alone in that case.
        setMemberCode(member);
        if (!member.trimmed().isEmpty()) {
            name->setText(student(member, "Code", "Name") + QStringLiteral(" / ") + student(member, "Code", "FName"));
            box(SaleField::Address1)->setText(student(member, "Code", "Add1"));
            box(SaleField::Address2)->setText(student(member, "Code", "Add2"));
            box(SaleField::Address3)->setText(student(member, "Code", "Add3"));
            box(SaleField::Mobile)->setText(student(member, "Code", "MobileNo"));
            // The record gives no GST number here, so one from an earlier customer is cleared
            // together with the address it belonged to.
            box(SaleField::GSTNo)->clear();
        }
    }
}

}  // namespace sales::ui
