/*
 * Shows a party's ledger, or a due list of parties, in one window and lets the user drill down
 * from its rows. The boxes are gathered into one choice, from which the rows are built under this
 * window's owner key, read back into m_grid and put in the grid. Whether the window is a due list
 * is not stored in a flag: it follows from the party box being hidden. A double-click on a party
 * row opens a further ledger window, and on other rows with a code the document itself. Printing
 * runs Show again and writes m_grid out.
 */
#include "registers/ui/partyledgerwindow.h"

#include "registers/ui/viewdocumentopen.h"
#include "registers/ui/viewlists.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "reports/ui/groupsubgrouplistingwindow.h"
#include "stock/ui/listlook.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using boxes::named;

namespace {

// The two zero-width columns at the end hold the row's code (6) and type word (7), which
// msgItem_DblClick uses to decide what to open.
const QVector<QPair<QString, int>> kColumns = {{"SN", 400},      {"Date", 1000},    {"Particulars", 3500}, {"Debit", 1200},
                                               {"Credit", 1200}, {"Balance", 1200}, {"", 0},               {"", 0}};

QLineEdit* box(QWidget* parent, const char* name, bool visible = true)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    b->setVisible(visible);
    return b;
}

}  // namespace

frmViewPartyLedger::frmViewPartyLedger(QWidget* parent) : QWidget(parent), m_owner(reports::newLedgerOwner())
{
    setObjectName(QStringLiteral("frmViewPartyLedger"));
    setWindowTitle(QStringLiteral("Party Ledger"));
    lblPartyName = new QLabel(QStringLiteral("Party Name "), this);
    txtPartyName = box(this, "txtPartyName");
    txtPartyCode = box(this, "txtPartyCode", false);
    lblPartyGroup = new QLabel(QStringLiteral("Party Group"), this);
    lblPartyGroup->setVisible(false);
    txtPartyGroup = box(this, "txtPartyGroup", false);
    txtPartyGroupCode = box(this, "txtPartyGroupCode", false);
    lblDateFrom = new QLabel(QStringLiteral("Date From"), this);
    dtpFrom = named(new DateBox(this), "dtpFrom");
    lblDateTo = new QLabel(QStringLiteral("Date To"), this);
    dtpTo = named(new DateBox(this), "dtpTo");
    cmdShow = named(new QPushButton(QStringLiteral("&Show"), this), "cmdShow");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    cmdPrint->setVisible(false);
    msgItem = named(new FlexGrid(this), "msgItem");

    // The group box shares the party row: the due list shows one or the other.
    QGridLayout* layout = layOutLedger(
        this, {lblPartyName, txtPartyName, cmdPrint, cmdShow, lblDateFrom, dtpFrom, lblDateTo, dtpTo, cmdClose, msgItem});
    layout->addWidget(lblPartyGroup, 0, 0);
    layout->addWidget(txtPartyGroup, 0, 1, 1, 3);

    txtPartyName->installEventFilter(this);
    txtPartyGroup->installEventFilter(this);
    connect(cmdShow, &QPushButton::clicked, this, &frmViewPartyLedger::cmdShow_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmViewPartyLedger::cmdPrint_Click);
    connect(msgItem, &QTableWidget::cellDoubleClicked, this, [this] { msgItem_DblClick(); });
    // Loading already here, not on the first show, lets an opener set its own dates straight after
    // construction without load() replacing them later.
    Form_Load();
}

frmViewPartyLedger::~frmViewPartyLedger()
{
    // The rows were only a hand-over for this window's grid.
    if (g_cnnMain.isOpen()) reports::clearPartyLedger(g_cnnMain, m_owner);
}

void frmViewPartyLedger::Form_Load() { m_loadOnce.ensure(); }

void frmViewPartyLedger::load()
{
    dtpFrom->setDate(g_dtDateFrom);
    dtpTo->setDate(g_dtDateTo);
    setLedgerGrid();
}

// Hiding the party box is what switches the window to due list mode, so it must happen before
// cmdShow_Click reads the choice. With party grouping the list waits until the user presses Show,
// so a group can be picked first; without it there is nothing to choose and the list is filled at
// once.
void frmViewPartyLedger::setDueListMode(bool partyGrouping)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblPartyName, txtPartyName, dtpFrom, dtpTo, lblDateFrom, lblDateTo})
        w->setVisible(false);
    if (partyGrouping) {
        lblPartyGroup->setVisible(true);
        txtPartyGroup->setVisible(true);
        cmdPrint->setVisible(true);
    } else {
        cmdShow_Click();
    }
}

// isHidden() tells whether the box itself was hidden. isVisible() would not do, as it is also
// false while the window has not been shown yet, and an ordinary ledger would then pass for a due
// list.
bool frmViewPartyLedger::dueListMode() const { return txtPartyName->isHidden(); }

// Takes every box as it stands, hidden ones included: in due list mode the dates are still those
// last set, and dueListMode tells the builder which mode applies.
registers::PartyLedgerChoice frmViewPartyLedger::choice() const
{
    registers::PartyLedgerChoice c;
    c.dueListMode = dueListMode();
    c.partyCode = txtPartyCode->text();
    c.partyName = txtPartyName->text();
    c.groupCode = txtPartyGroupCode->text();
    c.groupName = txtPartyGroup->text();
    c.from = dtpFrom->date();
    c.to = dtpTo->date();
    return c;
}

// Called before each list, it lays the columns out afresh and drops the rows held in m_grid, so a
// failed build leaves nothing old to show or print.
void frmViewPartyLedger::setLedgerGrid()
{
    layOutColumns(msgItem, kColumns, true);
    for (int c = 0; c < 8; ++c) msgItem->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    msgItem->setColHoldsDates(1);
    for (int c : {1, 3, 4, 5}) msgItem->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    m_grid = {};
}

bool frmViewPartyLedger::eventFilter(QObject* watched, QEvent* event)
{
    const bool party = watched == txtPartyName;
    const bool group = watched == txtPartyGroup;
    if ((party || group) && event->type() == QEvent::KeyPress) {
        const int key = keyAsciiOf(static_cast<QKeyEvent*>(event));
        // Codes 0, 9 (Tab) and 27 (Escape) keep their normal effect. Any other key opens the list
        // for its box and is consumed, so names come from a list and not from free typing.
        if (key != 0 && key != 9 && key != 27) {
            party ? chooseParty(key) : chooseGroup(key);
            return true;
        }
    } else if (party && event->type() == QEvent::FocusOut) {
        // The two boxes are tidied in opposite directions. A party name without a code is cleared,
        // while an emptied group name clears its hidden code, so that choice() does not go on
        // passing a group the user no longer sees.
        if (txtPartyCode->text().trimmed().isEmpty()) txtPartyName->clear();
    } else if (group && event->type() == QEvent::FocusOut) {
        if (txtPartyGroup->text().trimmed().isEmpty()) txtPartyGroupCode->clear();
    }
    return QWidget::eventFilter(watched, event);
}

// The list fills both the hidden code and the visible name. Students get a label of the form "Name
// / FName - AdmNo"; otherwise the list is narrowed to MParty rows whose AccountTypeCode is 3.
void frmViewPartyLedger::chooseParty(int keyAscii)
{
    if (g_blnUseAsHostelSoftware)
        showHelpList(keyAscii, QStringLiteral("StudentSchool"), txtPartyCode, txtPartyName, QString(), QString(),
                     QStringLiteral("Name"),
                     QStringLiteral("StudentSchool.Name || ' / ' || StudentSchool.FName || ' - ' || "
                                    "StudentSchool.AdmNo AS Name, StudentSchool.Code AS Code"));
    else
        showHelpList(keyAscii, QStringLiteral("MParty"), txtPartyCode, txtPartyName, QString(),
                     QStringLiteral("AccountTypeCode = 3"), QStringLiteral("Name"));
    if (txtPartyCode->text().trimmed().isEmpty()) txtPartyName->clear();
}

void frmViewPartyLedger::chooseGroup(int keyAscii)
{
    showHelpList(keyAscii, QStringLiteral("MPartyGroup"), txtPartyGroupCode, txtPartyGroup, QString(), QString(),
                 QStringLiteral("Name"));
    // If no code is held after the list, the visible name goes too, so the pair stays in step.
    if (txtPartyGroupCode->text().trimmed().isEmpty()) txtPartyGroup->clear();
}

void frmViewPartyLedger::cmdShow_Click()
{
    Form_Load();
    setLedgerGrid();
    // One copy of the choice serves both the build and listToShow, so the list read back is the
    // one that was built.
    const registers::PartyLedgerChoice c = choice();
    const Failure built = registers::buildPartyList(g_cnnMain, m_owner, c, g_blnUseAsPetrolPump, Clock::today());
    if (built.failed()) {
        showFailure(built);
        return;
    }
    const registers::PartyList list = registers::listToShow(c);
    // Reads back the rows just stored under m_owner; another ledger window has its own key and is
    // not mixed in.
    m_grid = registers::showPartyLedger(g_cnnMain, m_owner, list);
    fillGrid(list);
}

void frmViewPartyLedger::fillGrid(registers::PartyList list)
{
    showFailure(m_grid.failure);
    // A list of sale totals has a single amount, so Debit is renamed and Credit and Balance are
    // narrowed to nothing. This changes the columns setLedgerGrid has just laid out and so has to
    // follow it.
    if (list == registers::PartyList::SaleTotals) {
        msgItem->setTextMatrix(0, 3, QStringLiteral("Sale Amount"));
        msgItem->setColWidth(4, 0);
        msgItem->setColWidth(5, 0);
    }
    registers::showListRows(msgItem, m_grid.rows, m_grid.hasTotal, {2, 3, 4, 5});
}

void frmViewPartyLedger::cmdPrint_Click()
{
    // Builds the list again so that the print matches the boxes as they are now, not as they were
    // when Show was last pressed.
    cmdShow_Click();
    const Failure written = registers::writeLedgerPrint(g_cnnMain, g_strUserCode, m_grid);
    if (written.failed()) {
        showFailure(written);
        return;
    }
    reports::ui::openGroupSubGroupListing(reports::kReportLedgerPrint, registers::ledgerPrintSubHeading(choice()), this);
}

void frmViewPartyLedger::msgItem_DblClick()
{
    // With the heading in row 0, a grid of one row has nothing to open.
    if (msgItem->rows() < 2) return;
    const int row = msgItem->row();
    if (row < 1) return;
    const QString code = msgItem->textMatrix(row, 6);
    if (code.trimmed().isEmpty()) return;
    // The date boxes are hidden in a due list, so the party's ledger opens for the working period
    // instead. This test comes before the type word is looked at, so each due list row with a code
    // leads to a ledger.
    if (dueListMode()) {
        openPartyLedger(code, msgItem->textMatrix(row, 2), g_dtDateFrom, g_dtDateTo);
        return;
    }
    const QString type = msgItem->textMatrix(row, 7);
    // A party row inside an ordinary ledger opens that party for the dates shown in this window.
    // For example, with 1 April to 30 June in the boxes, the new ledger covers the same three
    // months.
    if (type.toUpper() == QLatin1String("PARTY")) {
        openPartyLedger(code, msgItem->textMatrix(row, 2), dtpFrom->date(), dtpTo->date());
        return;
    }
    registers::openViewDocument(type, code, this, registers::ViewOrigin::PartyLedger);
}

// The new window's party box is not hidden, so it is an ordinary ledger even when opened from a
// due list. Code and dates must be in place before cmdShow_Click, which reads them; the
// constructor has already loaded the defaults, so the dates set here stand.
void frmViewPartyLedger::openPartyLedger(const QString& code, const QString& name, const QDate& from, const QDate& to)
{
    auto* w = new frmViewPartyLedger();
    w->txtPartyName->setText(name);
    w->txtPartyCode->setText(code);
    w->dtpFrom->setDate(from);
    w->dtpTo->setDate(to);
    w->cmdPrint->setVisible(true);
    showChildWindow(w, this);
    w->cmdShow_Click();
}
