/*
 * Lists a master table's rows with ticks and writes each change of a tick to the table at once,
 * without waiting for the dialog to be confirmed. The caller sets strListTableName and then calls
 * ShowForm, which checks the name and fills the grid. Each tick action changes the grid first and
 * then stores the same rows through m_sel, using the table name ShowForm kept. The dated variant
 * puts a date range above the same list.
 */
#include "reports/ui/ticklistwindow.h"

#include "core/ui/boxbehaviour.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/datebox.h"
#include "core/ui/dialogparts.h"
#include "core/ui/flexgrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using boxes::named;

namespace reports::ui {

namespace {

const QString kCodeField = QStringLiteral("Code");

}  // namespace

bool isTickListTable(const QString& table)
{
    static const QStringList tables{
        QStringLiteral("MCategory"),        QStringLiteral("MBrand"),           QStringLiteral("AddressCategory"),
        QStringLiteral("MAddressBookArea"), QStringLiteral("MAddressBookCity"), QStringLiteral("MAddressBookState"),
    };
    // The comparison is exact, case included: "MBrand" passes, "mbrand" does not.
    return tables.contains(table);
}

frmRptList::frmRptList(QWidget* parent) : ReportChooser(parent)
{
    setObjectName(QStringLiteral("frmRptList"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectFrame(), 1);
    layout->addWidget(buttonRow());
    resize(twipsToPixels(5130), twipsToPixels(4590));
}

// Builds the frame and its connections but leaves placing it to the caller.
QWidget* frmRptList::selectFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Select"), this);
    txtSelection = named(new QLineEdit(frame), "txtSelection");
    typeInCapitals(txtSelection);
    msgSelection = named(new FlexGrid(frame), "msgSelection");
    msgSelection->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgSelection->setSelectionMode(QAbstractItemView::ContiguousSelection);
    msgSelection->horizontalHeader()->hide();
    msgSelection->verticalHeader()->hide();
    QStyle* s = style();
    cmdSelectionAll = makeButton(frame, "cmdSelectionAll", QStringLiteral("All"),
                                 s->standardIcon(QStyle::SP_DialogYesButton));
    cmdSelectionNone = makeButton(frame, "cmdSelectionNone", QStringLiteral("None"),
                                  s->standardIcon(QStyle::SP_DialogNoButton));
    cmdSelectionSelect = makeButton(frame, "cmdSelectionSelect", QStringLiteral("Select"),
                                    s->standardIcon(QStyle::SP_DialogApplyButton));
    cmdSelectionUnselect = makeButton(frame, "cmdSelectionUnselect", QStringLiteral("unselect"),
                                      s->standardIcon(QStyle::SP_DialogDiscardButton));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdSelectionAll, cmdSelectionNone, cmdSelectionSelect, cmdSelectionUnselect}) {
        // Buttons in a dialog are auto-default, so Enter in the search field could otherwise press
        // one of these and change stored ticks.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(txtSelection);
    left->addWidget(msgSelection, 1);
    auto* row = new QHBoxLayout(frame);
    row->addLayout(left, 1);
    row->addLayout(buttons);

    connect(cmdSelectionAll, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(cmdSelectionNone, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(cmdSelectionSelect, &QPushButton::clicked, this, [this] { tickSelected(true); });
    connect(cmdSelectionUnselect, &QPushButton::clicked, this, [this] { tickSelected(false); });
    connect(msgSelection, &QTableWidget::cellDoubleClicked, this, [this] { toggleCurrent(); });
    connect(msgSelection, &FlexGrid::rowColChanged, this, [this] { msgRowColChange(msgSelection); });
    connect(txtSelection, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_sel.searchDescription(text, msgSelection); });
    return frame;
}

void frmRptList::ShowForm()
{
    if (!isTickListTable(strListTableName)) {
        // The table name and the rows go together, so that no tick from an earlier list can still
        // be stored after a refused name.
        m_table.clear();
        msgSelection->clearRows();
        showError(db::kErrCommand, QStringLiteral("No tick list of table %1").arg(strListTableName),
                  QStringLiteral("ShowForm"));
        return;
    }
    // Ticks are stored under this copy, so a later change of the public strListTableName cannot
    // send them to a table other than the listed one.
    m_table = strListTableName;
    m_sel.fillSelection(m_table, QStringLiteral("Name"), kCodeField, msgSelection, g_cnnMain,
                        QStringLiteral("Name"));
    // The tick shows whole and the names take the rest of the grid's width.
    msgSelection->setColWidth(0, msgSelection->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 12);
    msgSelection->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

void frmRptList::tickAll(bool tick)
{
    // An empty grid would give the row range 0 to -1 below; five rows give 0 to 4.
    if (msgSelection->rows() == 0) return;
    m_sel.selectAll(tick, msgSelection);
    m_sel.selectToPrint(tick, kCodeField, 0, msgSelection->rows() - 1, msgSelection, m_table, g_cnnMain);
}

void frmRptList::tickSelected(bool tick)
{
    const auto [from, to] = m_sel.selectedBlock(msgSelection);
    // A negative start means that no block is selected, and nothing is stored.
    if (from < 0 || msgSelection->rows() == 0) return;
    m_sel.selectSelRow(tick, msgSelection, true, from, to);
    m_sel.selectToPrint(tick, kCodeField, from, to, msgSelection, m_table, g_cnnMain);
}

void frmRptList::toggleCurrent()
{
    const int row = msgSelection->row();
    if (msgSelection->rows() == 0 || row < 0) return;
    m_sel.SelectItem(msgSelection);
    // The tick is read after SelectItem has acted, so the table receives the state the grid now
    // shows, for this row alone.
    m_sel.selectToPrint(msgSelection->cellChecked(row, 0), kCodeField, row, row, msgSelection, m_table, g_cnnMain);
}

void frmRptList::changeEvent(QEvent* event)
{
    ReportChooser::changeEvent(event);
    // ActivationChange comes when the window loses activation as well as when it gains it;
    // isActiveWindow keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_focusSearchOnActivation)
        txtSelection->setFocus();
}

// ---- with dates

frmRptDateList::frmRptDateList(QWidget* parent) : frmRptList(parent)
{
    setObjectName(QStringLiteral("frmRptDateList"));
    // Keeps the dated form from moving the focus to the search field on every activation, which
    // would take it from the date boxes.
    m_focusSearchOnActivation = false;
    QWidget* frame = dateRangeFrame(this, &dtpDateFrom, &dtpDateTo);
    // The cast relies on the base constructor having set a QVBoxLayout; index 0 is above both the
    // list and the button row.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, frame);
    resize(twipsToPixels(5145), twipsToPixels(5100));
}

// Hides the base method rather than overriding it, as ShowForm is not virtual: a call through a
// frmRptList pointer fills the list but leaves the dates alone. Each call here sets both dates
// back to today.
void frmRptDateList::ShowForm()
{
    dtpDateFrom->setDate(g_dtToday);
    dtpDateTo->setDate(g_dtToday);
    frmRptList::ShowForm();
}

}  // namespace reports::ui
