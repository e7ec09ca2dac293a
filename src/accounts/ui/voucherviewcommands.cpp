/*
 * Gives a voucher window its commands for viewing: stepping through documents, going to a number,
 * printing and the check before a change. Stepping and Go to only find a Code and hand it to the
 * window's own callback, which loads the document. The table is asked for at each command, so the
 * window may settle or change it after these commands are made.
 */
#include "accounts/ui/voucherviewcommands.h"

#include "accounts/ui/receiptprintwindow.h"
#include "accounts/voucherstore.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/documentwalk.h"
#include "core/ui/saveoutcome.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace accounts;

// The window is the QObject parent, so this object is destroyed with it. The fields panel is only
// borrowed and must live as long as the commands are used.
VoucherViewCommands::VoucherViewCommands(QWidget* window, VoucherFields* fields, WalkBy by,
                                         std::function<VoucherTable()> table, std::function<void(const QString&)> show)
    : QObject(window), m_window(window), m_fields(fields), m_by(by), m_table(std::move(table)), m_show(std::move(show))
{
    cmdGoTo = boxes::windowButton(window, "cmdGoTo", QStringLiteral("&Go to"));
    cmdPrint = boxes::windowButton(window, "cmdPrint", QStringLiteral("&Print"));
    for (QPushButton* b : {cmdGoTo, cmdPrint}) b->setMinimumWidth(boxes::twips(1095));
    walking = walkButtons(window, [this](Walk move) { walk(move); });
    connect(cmdGoTo, &QPushButton::clicked, this, &VoucherViewCommands::goTo);
    connect(cmdPrint, &QPushButton::clicked, this, &VoucherViewCommands::print);
}

void VoucherViewCommands::walk(Walk move)
{
    // The starting value must be of the kind the walk compares by. For a document with Code 40 and
    // number 12, WalkBy::Number passes "12" and the other choice "40".
    const QString shown = m_by == WalkBy::Number ? m_fields->txtFields[NameField]->text() : m_fields->code();
    const Fetched<QString> found = walkVouchers(g_cnnMain, m_table(), g_strExhibitionCode, move, shown, m_by);
    showWalked(found, m_fields->code(), m_show);
}

void VoucherViewCommands::goTo()
{
    const std::optional<QString> code = goToCode(m_window, [this](const QString& typed) {
        return voucherCodeByNumber(g_cnnMain, m_table(), g_strExhibitionCode, typed);
    });
    // When goToCode returns nothing, the document on view stays.
    if (code) m_show(*code);
}

void VoucherViewCommands::print()
{
    // The button is hidden for payments, but print() can also be called directly, so the test is
    // repeated here.
    if (m_fields->isPayment) return;
    printReceipt(m_fields->code(), m_window);
}

bool VoucherViewCommands::mayModify() const
{
    // With no document shown the answer is no without a message; only a sale bill's receipt
    // explains the refusal.
    if (m_fields->code().trimmed().isEmpty()) return false;
    if (!m_fields->txtFields[SaleNameField]->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("Cannot modify this Record"));
        return false;
    }
    return true;
}

bool VoucherViewCommands::walkByKey(const QKeyEvent* event)
{
    return walkByArrow(event, [this](Walk move) { walk(move); });
}

void VoucherViewCommands::lock(bool editing)
{
    cmdGoTo->setVisible(!editing);
    cmdPrint->setVisible(!editing && !m_fields->isPayment);
    walking.setVisible(!editing);
}

// Copies the pointers and owns nothing, so the commands must be fully built before this is called.
void VoucherViewButtons::nameButtons(const VoucherViewCommands& commands)
{
    cmdGoTo = commands.cmdGoTo;
    cmdPrint = commands.cmdPrint;
    cmdFirst = commands.walking.first;
    cmdPrevious = commands.walking.previous;
    cmdNext = commands.walking.next;
    cmdLast = commands.walking.last;
}

// Hidden buttons take no room in a Qt box layout, so buttons that swap with the mode are added
// next to each other and appear in the same place.
QVBoxLayout* VoucherViewCommands::column(const RecordMode* form) const
{
    auto* column = new QVBoxLayout;
    column->addWidget(form->cmdAdd);
    column->addWidget(form->cmdModify);
    column->addWidget(form->cmdSave);
    column->addWidget(form->cmdDelete);
    column->addWidget(cmdGoTo);
    column->addWidget(form->cmdClose);
    column->addWidget(form->cmdCancel);
    column->addWidget(cmdPrint);
    column->addStretch();
    auto* walkRow = new QHBoxLayout;
    walkRow->setSpacing(2);
    for (QAbstractButton* b : walking.moves()) walkRow->addWidget(b);
    column->addLayout(walkRow);
    return column;
}
