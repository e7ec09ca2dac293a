/*
 * Lays out the header's boxes and moves values between them and a PlainSaleHeader. The constructor
 * has the frame make the eight boxes, then adds the name and address rows to the frame's grid.
 * showHeader writes a header into the boxes; readInto takes back the texts, the date and the ticks
 * but not the code or the bill number. Both walk kTextBoxes, so the text boxes stay the same in
 * the two directions. In member mode eventFilter stands between the keyboard and the reference
 * box.
 */
#include "sales/ui/plainheaderpanel.h"

#include "sales/ui/saletotalspanel.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace sales::ui {

namespace {

// The boxes that show a text of the bill's header as it is.
struct TextBox {
    SaleField field;
    QString PlainSaleHeader::*text;
};
// A text box added here is both shown and read back. Code and BillNo stay out because they are
// numbers, which showHeader turns into text itself.
constexpr std::array kTextBoxes{TextBox{SaleField::PartyCode, &PlainSaleHeader::partyCode},
                                TextBox{SaleField::Reference, &PlainSaleHeader::reference},
                                TextBox{SaleField::PartyName, &PlainSaleHeader::partyName},
                                TextBox{SaleField::Address1, &PlainSaleHeader::address1},
                                TextBox{SaleField::Address2, &PlainSaleHeader::address2},
                                TextBox{SaleField::Address3, &PlainSaleHeader::address3}};

// A key or number that may be 0 for none: empty then.
QString numberOrEmpty(qint64 n) { return n == 0 ? QString() : QString::number(n); }

}  // namespace

PlainHeaderPanel::PlainHeaderPanel(QWidget* rowButtons, bool useMembersInSale, QWidget* parent)
    : SaleHeaderFrame({SaleField::Code, SaleField::BillNo, SaleField::PartyCode, SaleField::Reference,
                       SaleField::PartyName, SaleField::Address1, SaleField::Address2, SaleField::Address3},
                      parent),
      m_useMembersInSale(useMembersInSale)
{
    // eventFilter does not look at which box sent the key, so a box given this filter takes number
    // keys only in member mode.
    box(SaleField::Reference)->installEventFilter(this);
    lblMemberID = new QLabel(useMembersInSale ? QStringLiteral("Memb. Id") : QStringLiteral("Slip No.:"), this);
    lblMemberID->setObjectName(QStringLiteral("lblMemberID"));
    QGridLayout* g = layOut(lblMemberID, {chkIsCashToParty, chkIsCash, chkIsBankTransaction}, rowButtons);
    g->addWidget(new QLabel(QStringLiteral("Party Name"), this), 2, 0);
    g->addWidget(box(SaleField::PartyName), 2, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Address"), this), 3, 0);
    g->addWidget(box(SaleField::Address1), 3, 1, 1, 3);
    g->addWidget(box(SaleField::Address2), 3, 4, 1, 2);
    g->addWidget(box(SaleField::Address3), 4, 1, 1, 3);
}

void PlainHeaderPanel::showHeader(const PlainSaleHeader& h)
{
    // A code of 0 leaves the box empty; 45 shows as "45".
    box(SaleField::Code)->setText(numberOrEmpty(h.code));
    box(SaleField::BillNo)->setText(numberOrEmpty(h.billNo));
    for (const TextBox& b : kTextBoxes) box(b.field)->setText(h.*b.text);
    dtpDate->setDateTime(h.date);
    // A setChecked that changes a tick emits toggled at once, before the ticks after it are set.
    chkIsCash->setChecked(h.isCash);
    chkIsCashToParty->setChecked(h.isCashToParty);
    chkIsBankTransaction->setChecked(h.isBankTransaction);
}

void PlainHeaderPanel::readInto(PlainSaleHeader& h) const
{
    for (const TextBox& b : kTextBoxes) h.*b.text = box(b.field)->text();
    h.date = dtpDate->dateTime();
    h.isCash = chkIsCash->isChecked();
    h.isCashToParty = chkIsCashToParty->isChecked();
    h.isBankTransaction = chkIsBankTransaction->isChecked();
}

bool PlainHeaderPanel::eventFilter(QObject* watched, QEvent* event)
{
    // In member mode the reference is an admission number: number keys only.
    if (event->type() == QEvent::KeyPress && m_useMembersInSale && refusesNumberKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace sales::ui
