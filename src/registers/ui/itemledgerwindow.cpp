/*
 * Lists one item's movements or its profit per sale line in a grid, and prints or drills into that
 * list. The item is picked through a help list that fills a hidden code box, and Show works from
 * that code, not from the name. In ledger mode the rows are first built in a shared table under
 * this window's owner key, then read back into m_grid and the grid; in profit mode they are
 * queried straight into m_grid. Printing runs Show again and writes m_grid out for a listing
 * window.
 */
#include "registers/ui/itemledgerwindow.h"
#include "registers/ui/viewlists.h"
#include "core/ui/rights.h"

#include "core/globals.h"
#include "core/lookup.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwindows.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "core/text.h"
#include "reports/ui/groupsubgrouplistingwindow.h"
#include "stock/ui/listlook.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using boxes::named;

namespace {

using Columns = QVector<QPair<QString, int>>;

// Columns 6 and 7 have zero width: they carry the document code and its type word, which
// msgItem_DblClick reads back from the clicked row. Moving a column here means changing the
// indexes there, in setLedgerGrid and in the bold lists of cmdShow_Click.
const Columns kLedgerColumns = {{"SN", 400},      {"Date", 1000},    {"Particulars", 3500}, {"Debit", 1200},
                                {"Credit", 1200}, {"Balance", 1200}, {"", 0},               {"", 0}};
// Here column 6 is the visible Profit, not a document code, which is why a double-click does
// nothing in profit mode.
const Columns kProfitColumns = {{"SN", 400},  {"Date", 1000}, {"Sale No.", 1500}, {"Qty", 1200},
                                {"CP", 1200}, {"SP", 1200},   {"Profit", 1500},   {"", 0}};

}  // namespace

// The owner key is taken once per window, so two open ledgers keep their rows apart. The dates are
// not set here but on the first Form_Load, after the opener has had its chance to set
// m_blnItemProfit.
frmViewItemLedger::frmViewItemLedger(QWidget* parent) : QWidget(parent), m_owner(reports::newLedgerOwner())
{
    setObjectName(QStringLiteral("frmViewItemLedger"));
    setWindowTitle(QStringLiteral("View Item Ledger"));
    lblPartyName = new QLabel(QStringLiteral("Item Name "), this);
    txtPartyName = named(new QLineEdit(this), "txtPartyName");
    txtPartyCode = named(new QLineEdit(this), "txtPartyCode");
    txtPartyCode->setVisible(false);
    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    cmdPrint->setVisible(false);
    cmdShow = named(new QPushButton(QStringLiteral("&Show"), this), "cmdShow");
    lblDateFrom = new QLabel(QStringLiteral("Date From"), this);
    dtpFrom = named(new DateBox(this), "dtpFrom");
    lblDateTo = new QLabel(QStringLiteral("Date To"), this);
    dtpTo = named(new DateBox(this), "dtpTo");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    msgItem = named(new FlexGrid(this), "msgItem");
    layOutLedger(this,
                 {lblPartyName, txtPartyName, cmdPrint, cmdShow, lblDateFrom, dtpFrom, lblDateTo, dtpTo, cmdClose, msgItem});

    txtPartyName->installEventFilter(this);
    connect(cmdShow, &QPushButton::clicked, this, &frmViewItemLedger::cmdShow_Click);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(msgItem, &QTableWidget::cellDoubleClicked, this, [this] { msgItem_DblClick(); });
}

frmViewItemLedger::~frmViewItemLedger()
{
    // The rows were only a hand-over for this window's grid.
    if (g_cnnMain.isOpen()) reports::clearPartyLedger(g_cnnMain, m_owner);
}

// A window can get several show events. Form_Load goes through m_loadOnce, so a later one does not
// put the working period back over dates the user has chosen.
void frmViewItemLedger::showEvent(QShowEvent* event)
{
    Form_Load();
    QWidget::showEvent(event);
}

void frmViewItemLedger::Form_Load() { m_loadOnce.ensure(); }

void frmViewItemLedger::load()
{
    dtpFrom->setDate(g_dtDateFrom);
    dtpTo->setDate(g_dtDateTo);
    setLedgerGrid();
}

// Runs at load and again before each list. It also empties m_grid, so a build that fails
// afterwards leaves no rows of an earlier item to be printed.
void frmViewItemLedger::setLedgerGrid()
{
    layOutColumns(msgItem, m_blnItemProfit ? kProfitColumns : kLedgerColumns);
    for (int c = 0; c < 8; ++c) msgItem->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    msgItem->setColHoldsDates(1);
    // Overrides the left alignment just given to all eight columns, so it has to come after that
    // loop. Column 6 follows only in profit mode, where it holds an amount.
    for (int c : {1, 3, 4, 5}) msgItem->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    if (m_blnItemProfit) msgItem->setColAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    m_grid = {};
}

bool frmViewItemLedger::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPartyName && event->type() == QEvent::KeyPress) {
        const int key = keyAsciiOf(static_cast<QKeyEvent*>(event));
        // Codes 0, 9 (Tab) and 27 (Escape) go on to the box as usual. Any other key opens the help
        // list and is swallowed: typing "a" passes 97 to chooseItem, and the letter is not also
        // typed into the box.
        if (key != 0 && key != 9 && key != 27) {
            chooseItem(key);
            return true;
        }
    } else if (watched == txtPartyName && event->type() == QEvent::FocusOut) {
        // A name without a code can't be listed, so it is not left standing when the focus moves
        // on.
        if (txtPartyCode->text().trimmed().isEmpty()) txtPartyName->clear();
    }
    return QWidget::eventFilter(watched, event);
}

// The help list gets both boxes, the hidden one for the code and the visible one for the name.
// Under the hostel setting it offers students in place of items, with a label joined from three
// fields.
void frmViewItemLedger::chooseItem(int keyAscii)
{
    if (g_blnUseAsHostelSoftware)
        showHelpList(keyAscii, QStringLiteral("StudentSchool"), txtPartyCode, txtPartyName, QStringLiteral("MParty"),
                     QString(), QStringLiteral("Name"),
                     QStringLiteral("StudentSchool.Name || ' / ' || StudentSchool.FName || ' - ' || "
                                    "StudentSchool.AdmNo AS Name, StudentSchool.Code AS Code"));
    else
        showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtPartyCode, txtPartyName,
                     QStringLiteral("MItemMaster"), QString(), QStringLiteral("Name"), QStringLiteral("Name, Code"));
    if (txtPartyCode->text().trimmed().isEmpty()) txtPartyName->clear();
}

void frmViewItemLedger::cmdShow_Click()
{
    // Returns before the grid is reset, so the previous list and m_grid stay as they were;
    // cmdPrint_Click allows for this.
    if (txtPartyCode->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("Select Party"));
        return;
    }
    setLedgerGrid();
    const QString item = txtPartyCode->text().trimmed();
    if (m_blnItemProfit) {
        m_grid = registers::itemProfit(g_cnnMain, item, dtpFrom->date(), dtpTo->date());
        fillGrid({2, 3, 4, 5, 6});
        return;
    }
    // The ledger takes two steps: this call writes the rows under m_owner, and showItemLedger
    // reads them back by the same key. On failure the grid stays empty, since it was reset above.
    const Failure built = registers::buildItemLedger(g_cnnMain, m_owner, item, dtpFrom->date(), dtpTo->date(),
                                                 g_blnUseAsPetrolPump);
    if (built.failed()) {
        showFailure(built);
        return;
    }
    m_grid = registers::showItemLedger(g_cnnMain, m_owner);
    fillGrid({2, 3, 4, 5});
}

QWidget* frmViewItemLedger::cmdPrint_Click()
{
    cmdShow_Click();
    // Show without an item leaves nothing to print; an earlier list is not printed.
    const registers::LedgerGrid printed = txtPartyCode->text().trimmed().isEmpty() ? registers::LedgerGrid{} : m_grid;
    const Failure written = registers::writeLedgerPrint(g_cnnMain, g_strUserCode, printed);
    if (written.failed()) {
        showFailure(written);
        return nullptr;
    }
    return reports::ui::openGroupSubGroupListing(reports::kReportLedgerPrint,
                                                 txtPartyName->text() + QStringLiteral(" (") + dateText(dtpFrom->date()) +
                                                     QStringLiteral(" - ") + dateText(dtpTo->date()) + QStringLiteral(")"),
                                                 this);
}

void frmViewItemLedger::fillGrid(const QList<int>& boldColumns)
{
    // The failure is reported first, and the rows that were read are listed all the same.
    showFailure(m_grid.failure);
    registers::showListRows(msgItem, m_grid.rows, m_grid.hasTotal, boldColumns);
}

void frmViewItemLedger::msgItem_DblClick()
{
    // Row 0 is the heading, so fewer than two rows means there is nothing to open.
    if (msgItem->rows() < 2 || m_blnItemProfit) return;
    const int row = msgItem->row();
    if (row < 1) return;
    const QString code = msgItem->textMatrix(row, 6).trimmed();
    // Rows that stand for no document have a blank code and are passed over. A type word that
    // gives no document kind is ignored as well, further down.
    if (code.isEmpty()) return;
    const QString kind = registers::ledgerRowDocumentKind(msgItem->textMatrix(row, 7), g_blnUseGST);
    if (!kind.isEmpty()) openDocumentWindow(kind, code, this);
}

frmViewItemLedger* openItemLedger(QWidget* near, const QString& itemCode, const QString& itemName, const QDate& from,
                                  const QDate& to)
{
    const Rights rights = shownValue(userRights(g_cnnMain, g_strUserCode, QStringLiteral("mnuViewItemLeadger")));
    if (!rights.view) {
        refuseForRights();
        return nullptr;
    }
    auto* w = new frmViewItemLedger();
    w->m_blnView = rights.view;
    w->m_blnAdd = rights.add;
    w->m_blnModify = rights.modify;
    w->m_blnDelete = rights.remove;
    w->cmdPrint->setVisible(true);
    showChildWindow(w, near);
    // load() writes the working period into both date boxes, so it must have run before the
    // caller's dates are set, or it would overwrite them. If showing the window has already run
    // it, this call changes nothing.
    w->Form_Load();
    w->txtPartyCode->setText(itemCode);
    w->txtPartyName->setText(itemName);
    if (from.isValid()) w->dtpFrom->setDate(from);
    if (to.isValid()) w->dtpTo->setDate(to);
    // Comes last because it reads the code and both dates from the boxes filled above.
    w->cmdShow_Click();
    return w;
}
