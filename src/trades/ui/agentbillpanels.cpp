// How frmAgentBill is laid out: the header frame with its boxes and row buttons, the
// amounts frame, and the column of record buttons. Its behaviour is agentbillwindow.cpp.
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"
#include "core/ui/recordmode.h"
#include "trades/ui/agentbillwindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace trades;

namespace {

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

// Makes the boxes of both frames in one loop, so it has to run before buildAmounts, which only
// lays out what is created here.
QWidget* frmAgentBill::buildHeader()
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    fraDetailAmount = new QGroupBox(this);
    fraDetailAmount->setObjectName(QStringLiteral("fraDetailAmount"));
    for (int i = 0; i < kAgentFieldCount; ++i) {
        // The date has a DateBox instead, so its slot in txtFields gets no line edit. Code that
        // goes through the whole array has to test for null.
        if (i == DateField) continue;
        // Decides which frame owns the box. Enabling or disabling a frame does the same to the
        // boxes in it, so a box with the wrong parent would escape the lock of its group.
        const bool amount = i == TotalAmountField || i == ConcessionPercentField || i == ConcessionAmountField
                            || i == NetAmountField || i == RoundOffField;
        auto* box = new QLineEdit(amount ? fraDetailAmount : fraDetail);
        box->setObjectName(QStringLiteral("txtFields%1").arg(i));
        if (amount) box->setAlignment(Qt::AlignRight);
        selectWholeTextOnFocus(box);
        txtFields[size_t(i)] = box;
    }
    // The two codes are kept in hidden boxes: the window reads the bill's Code from one for saving
    // and printing, and the picked agent's code from the other.
    txtFields[CodeField]->setVisible(false);
    txtFields[PartyCodeField]->setVisible(false);
    // The number is shown but cannot be typed; walking and saving read it back from this box.
    txtFields[NameField]->setEnabled(false);
    txtFields[NameField]->setMaximumWidth(boxes::twips(1500));
    // Worked out whenever a box is left; what is typed there would be replaced at once.
    txtFields[TotalAmountField]->setReadOnly(true);
    txtFields[NetAmountField]->setReadOnly(true);
    // Only the three amounts a user can type need the filter, as the other two are read-only.
    for (AgentField f : {ConcessionPercentField, ConcessionAmountField, RoundOffField})
        attachKeyFilter(txtFields[f], KeyFilterKind::Number);

    dtpDate = new DateBox(fraDetail);
    dtpDate->setObjectName(QStringLiteral("dtpDate12"));
    lblMemberID = label(QStringLiteral("Company Name :"), fraDetail);
    lblMemberID->setObjectName(QStringLiteral("lblMemberID"));
    cmdAddItem = boxes::windowButton(fraDetail, "cmdAddItem", QStringLiteral("Add &Item"));
    Command1 = boxes::windowButton(fraDetail, "Command1", QStringLiteral("Insert &Blank Row"));
    cmdRemoveItem = boxes::windowButton(fraDetail, "cmdRemoveItem", QStringLiteral("&Remove Item"));
    // Passing `this` as the context ends the connection when the window is destroyed, so the
    // lambda cannot run on a dead window.
    connect(cmdAddItem, &QPushButton::clicked, this, [this] { cmdAddItem_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdRemoveItem, &QPushButton::clicked, this, [this] { cmdRemoveItem_Click(); });

    // Four columns: number and date share the first row, and the long boxes below span the last
    // three.
    auto* g = new QGridLayout(fraDetail);
    g->addWidget(label(QStringLiteral("Inv. No."), fraDetail), 0, 0);
    g->addWidget(txtFields[NameField], 0, 1);
    g->addWidget(label(QStringLiteral("Date:"), fraDetail), 0, 2);
    g->addWidget(dtpDate, 0, 3);
    g->addWidget(label(QStringLiteral("Agent Name:"), fraDetail), 1, 0);
    g->addWidget(txtFields[PartyNameField], 1, 1, 1, 3);
    g->addWidget(label(QStringLiteral("Address"), fraDetail), 2, 0);
    g->addWidget(txtFields[Address1Field], 2, 1, 1, 3);
    g->addWidget(txtFields[Address2Field], 3, 1, 1, 3);
    g->addWidget(txtFields[Address3Field], 4, 1, 1, 3);
    g->addWidget(lblMemberID, 5, 0);
    g->addWidget(txtFields[CompanyNameField], 5, 1, 1, 3);
    auto* rowButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdAddItem, Command1, cmdRemoveItem}) rowButtons->addWidget(b);
    rowButtons->addStretch(1);
    g->addLayout(rowButtons, 6, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    // Each call puts its second widget right after its first, so the calls form a chain: date,
    // agent, three address lines, company name. A box added to the frame needs its own link at the
    // right place.
    setTabOrder(dtpDate, txtFields[PartyNameField]);
    setTabOrder(txtFields[PartyNameField], txtFields[Address1Field]);
    setTabOrder(txtFields[Address1Field], txtFields[Address2Field]);
    setTabOrder(txtFields[Address2Field], txtFields[Address3Field]);
    setTabOrder(txtFields[Address3Field], txtFields[CompanyNameField]);
    return fraDetail;
}

QWidget* frmAgentBill::buildAmounts()
{
    auto* g = new QGridLayout(fraDetailAmount);
    int row = 0;
    // The order of the pairs is the order of the rows, from the total in row 0 to the net amount
    // in row 4. Every pair needs the same two types, or the list's type cannot be deduced.
    for (const auto& [field, caption] :
         {std::pair{TotalAmountField, "Total Amount:"}, std::pair{ConcessionPercentField, "Concession %"},
          std::pair{ConcessionAmountField, "Concession Amount:"}, std::pair{RoundOffField, "Round Off:"},
          std::pair{NetAmountField, "Net Amount:"}}) {
        g->addWidget(label(QString::fromLatin1(caption), fraDetailAmount), row, 0);
        g->addWidget(txtFields[field], row, 1);
        ++row;
    }
    // The read-only total and net amount are left out of this chain.
    setTabOrder(txtFields[ConcessionPercentField], txtFields[ConcessionAmountField]);
    setTabOrder(txtFields[ConcessionAmountField], txtFields[RoundOffField]);
    return fraDetailAmount;
}

// Places the shared record buttons too, so makeRecordButtons must have run before it.
QLayout* frmAgentBill::buildButtons()
{
    // Comes first because cmdGoTo is used just below.
    makeGoTo();
    cmdPrint = boxes::windowButton(this, "cmdPrint", QStringLiteral("&Print"));
    for (QPushButton* b : {cmdGoTo, cmdPrint}) b->setMinimumWidth(boxes::twips(1095));
    // The walking buttons follow Print in the entry order.
    QWidget* previous = cmdPrint;
    // `previous` moves along with each step. Linking every button to Print instead would put each
    // new one directly behind Print and so reverse their order.
    for (QAbstractButton* b : walking.moves()) {
        setTabOrder(previous, b);
        previous = b;
    }
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });

    // Save stands in Modify's place and Cancel in Close's; never both of a pair at once.
    auto* g = new QGridLayout;
    g->addWidget(form->cmdAdd, 0, 0);
    g->addWidget(form->cmdModify, 1, 0);
    g->addWidget(form->cmdSave, 1, 0);
    g->addWidget(form->cmdDelete, 2, 0);
    g->addWidget(cmdGoTo, 3, 0);
    g->addWidget(form->cmdClose, 4, 0);
    g->addWidget(form->cmdCancel, 4, 0);
    g->addWidget(cmdPrint, 5, 0);
    // The empty row under the buttons takes the spare height and keeps them together at the top.
    g->setRowStretch(6, 1);
    return g;
}
