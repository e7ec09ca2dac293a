/*
 * Shows the items of one brand and one category in a grid with a tick per row, then either saves
 * the ticks as exclusion flags or deletes the ticked items. A pick puts a code into a hidden box,
 * and once both codes are there FillItem reads the items and rebuilds the grid. The ticks live in
 * the grid cells alone until cmdSave_Click or cmdDelete_Click reads them back together with the
 * item code from the hidden last column. chkDeleteItems says which of the two uses is running, and
 * the mode held by form says whether the exclusion ticks may be changed. Grid row numbers count
 * the title row, so items start at row 1.
 */
#include "masters/ui/itemexclusionwindow.h"

#include "core/db.h"
#include "core/globals.h"
#include "core/ui/rights.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "masters/itemdeletion.h"
#include "masters/itemstore.h"
#include "masters/ui/fieldfeel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using boxes::named;

using namespace items;

namespace {

// The order must match both the titles in buildList and the cell list handed to addRow in
// FillItem, since those are filled by position.
enum Column { SnCol, ItemCol, SelCol, CodeCol };

}  // namespace

// The grid and the buttons are built before the layouts, because the layouts take msgName, the
// tick buttons, cmdRefresh and the button row of form as finished widgets. The list stays empty
// until both codes are picked.
frmItemExcludeInSearch::frmItemExcludeInSearch(QWidget* parent) : ChildRecordWindow(parent)
{
    setObjectName(QStringLiteral("frmItemExcludeInSearch"));
    // The window destroys itself when closed, so a pointer kept by the opener must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    chkDeleteItems = new QCheckBox(QStringLiteral("Delete Items"), this);
    // Never shown to the user: it works as the switch between the two uses and is read wherever
    // they differ.
    chkDeleteItems->setVisible(false);
    txtBrand = new QLineEdit(this);
    txtCategory = new QLineEdit(this);
    txtBrandCode = new QLineEdit(this);
    txtCategoryCode = new QLineEdit(this);
    txtBrand->setObjectName(QStringLiteral("txtBrand"));
    txtCategory->setObjectName(QStringLiteral("txtCategory"));
    txtBrandCode->setVisible(false);
    txtCategoryCode->setVisible(false);
    for (QLineEdit* box : {txtBrand, txtCategory}) box->setPlaceholderText(QStringLiteral("type to choose"));
    attachPicker(txtBrand, [this](int& key) { pick(QStringLiteral("MBrand"), txtBrandCode, txtBrand, key); });
    attachPicker(txtCategory, [this](int& key) { pick(QStringLiteral("MCategory"), txtCategoryCode, txtCategory, key); });

    buildList();
    buildButtons();

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Brand:"), this));
    choice->addWidget(txtBrand, 1);
    choice->addSpacing(boxes::twips(240));
    choice->addWidget(new QLabel(QStringLiteral("Category:"), this));
    choice->addWidget(txtCategory, 1);
    auto* ticks = new QVBoxLayout;
    for (QPushButton* b : {cmdSelectionAll, cmdSelectionNone, cmdSelectionSelect, cmdSelectionUnselect}) ticks->addWidget(b);
    ticks->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(msgName, 1);
    middle->addLayout(ticks);
    QHBoxLayout* bottom = form->row();
    bottom->insertWidget(0, cmdRefresh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    setFixedSize(boxes::twips(9405), boxes::twips(8715));

}

// Prepares the window but neither puts it in a mode nor shows it; that is left to the caller, with
// resetForm for the mode. The two rights below are set after setRights so that these values are
// the ones that stand.
frmItemExcludeInSearch* frmItemExcludeInSearch::forExclusion(QWidget* parent)
{
    auto* window = new frmItemExcludeInSearch(parent);
    window->c_strFormCaption = QStringLiteral("Exclude Item from Search");
    setRights(window, QStringLiteral("mnuMasterItem"));
    // Opened from a view that is itself open to the user; deleting belongs to the other use.
    window->m_blnView = true;
    // With this false cmdDelete_Click returns at once, even if chkDeleteItems were ticked.
    window->m_blnDelete = false;
    return window;
}

void frmItemExcludeInSearch::buildList()
{
    msgName = named(new FlexGrid(this), "msgName");
    msgName->setCols(4);
    msgName->setFixedRows(1);
    msgName->setSelectionMode(QAbstractItemView::ContiguousSelection);
    const QStringList titles = {QStringLiteral("SN"), QStringLiteral("Item / Model No"), QStringLiteral("Sel"), QString()};
    for (int c = 0; c < titles.size(); ++c) msgName->setTextMatrix(0, c, titles[c]);
    msgName->setColWidth(SnCol, boxes::twips(500));
    msgName->setColWidth(ItemCol, boxes::twips(6000));
    msgName->setColWidth(SelCol, boxes::twips(1300));
    // The item code has no width on the screen but must stay in the grid: saving and deleting
    // identify each row by it.
    msgName->setColWidth(CodeCol, 0);
    msgName->horizontalHeader()->setSectionResizeMode(ItemCol, QHeaderView::Stretch);
    msgName->setColAlignment(ItemCol, Qt::AlignLeft | Qt::AlignVCenter);
    msgName->setColAlignment(SelCol, Qt::AlignCenter);
    msgName->setColAlignment(CodeCol, Qt::AlignRight | Qt::AlignVCenter);
    connect(msgName, &FlexGrid::rowColChanged, this, [this] { msgRowColChange(msgName); });
    // A double click gives the whole selection the opposite of the current row's tick, so a mixed
    // selection ends up uniform instead of each row being flipped.
    connect(msgName, &QTableWidget::cellDoubleClicked, this, [this] {
        if (tickingAllowed()) markSelection(!isTicked(msgName->row()));
    });
}

void frmItemExcludeInSearch::buildButtons()
{
    const auto button = [this](const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(style()->standardIcon(icon), text, this);
        b->setMinimumWidth(boxes::twips(1095));
        return b;
    };
    cmdSelectionAll = button(QStringLiteral("All"), QStyle::SP_DialogYesToAllButton);
    cmdSelectionNone = button(QStringLiteral("None"), QStyle::SP_DialogNoToAllButton);
    cmdSelectionSelect = button(QStringLiteral("Select"), QStyle::SP_DialogYesButton);
    cmdSelectionUnselect = button(QStringLiteral("unselect"), QStyle::SP_DialogNoButton);
    cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdRefresh->setMinimumWidth(boxes::twips(1095));
    // Nothing is added here: the Add of the master row stays hidden.
    form = new RecordMode(this, this, RecordMode::Look{.withAdd = false});
    // Brand and category are locked while editing, because a new pick would refill the grid and
    // drop the unsaved ticks. Refresh is hidden then for the same reason.
    RecordMode::Steps steps = RecordMode::childWindowSteps(this, [this](FormMode, bool editing) {
        cmdRefresh->setVisible(!editing && !chkDeleteItems->isChecked());
        txtBrand->setEnabled(!editing);
        txtCategory->setEnabled(!editing);
    });
    // Deleting belongs to the delete use alone, and needs the delete right there.
    steps.modifyShown = [this] { return !chkDeleteItems->isChecked(); };
    steps.deleteShown = [this] { return chkDeleteItems->isChecked(); };
    form->setSteps(std::move(steps));
    // The caption is read through a function each time it is needed, so a c_strFormCaption set
    // after construction, as forExclusion does, still counts.
    form->setStem([this] { return c_strFormCaption; });
    boxes::noAutoDefault({cmdSelectionAll, cmdSelectionNone, cmdSelectionSelect, cmdSelectionUnselect, cmdRefresh});
    connect(cmdSelectionAll, &QPushButton::clicked, this, [this] {
        if (tickingAllowed()) markRows(true, 1, msgName->rows() - 1);
    });
    connect(cmdSelectionNone, &QPushButton::clicked, this, [this] {
        if (tickingAllowed()) markRows(false, 1, msgName->rows() - 1);
    });
    connect(cmdSelectionSelect, &QPushButton::clicked, this, [this] {
        if (tickingAllowed()) markSelection(true);
    });
    connect(cmdSelectionUnselect, &QPushButton::clicked, this, [this] {
        if (tickingAllowed()) markSelection(false);
    });
    connect(cmdRefresh, &QPushButton::clicked, this, &frmItemExcludeInSearch::FillItem);
}

void frmItemExcludeInSearch::resetForm() { form->setMode(FormMode::View, false); }

// Runs the help list for the key, then writes the name again from the code box, so the name shown
// belongs to the code that FillItem will use and not to half-typed text.
void frmItemExcludeInSearch::pick(const QString& table, QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii)
{
    showHelpList(keyAscii, table, codeBox, nameBox, QString(), QString(), QString(), QString(), 0, QString(), true, true);
    nameBox->setText(codeName(table, codeBox->text()));
    // Waiting for both codes keeps the first pick from raising FillItem's message about the
    // missing one.
    if (!txtBrandCode->text().trimmed().isEmpty() && !txtCategoryCode->text().trimmed().isEmpty()) FillItem();
}

// Rebuilds the grid from the database. A missing code or a failed read returns before clearRows,
// so the rows already listed stay as they were.
void frmItemExcludeInSearch::FillItem()
{
    QString missing;
    if (txtBrandCode->text().trimmed().isEmpty()) missing += QStringLiteral("Select Brand\r");
    if (txtCategoryCode->text().trimmed().isEmpty()) missing += QStringLiteral("Select Category\r");
    if (!missing.isEmpty()) {
        msgBox(missing);
        return;
    }
    const Fetched<QVector<ExclusionRow>> listed =
        itemsOfBrandAndCategory(g_cnnMain, txtBrandCode->text(), txtCategoryCode->text());
    if (!listed.ok()) {
        showError(db::kErrGeneral, listed.failure.description, QStringLiteral("FillItem"));
        return;
    }
    const QVector<ExclusionRow>& rows = listed.value();
    msgName->clearRows();
    // In the delete use nothing starts ticked: an item left out of the search is not
    // thereby chosen for deletion.
    const bool showFlags = !chkDeleteItems->isChecked();
    for (const ExclusionRow& row : rows) {
        // rows() is read before the new row is added and counts the title row, so it is also the
        // serial number: with only the title row present it is 1, and the first item gets SN 1.
        const int r = msgName->addRow({QString::number(msgName->rows()), row.name + QStringLiteral(" / ") + row.modelNo,
                                       QString(), row.code});
        msgName->setCellChecked(r, SelCol, showFlags && row.excluded);
    }
    // Row 1 exists only when at least one item was listed.
    if (msgName->rows() > 1) msgName->setRow(1);
}

bool frmItemExcludeInSearch::isTicked(int row) const { return msgName->cellChecked(row, SelCol); }

// Does not ask whether ticking is allowed; the button and double-click handlers check
// tickingAllowed first. The range is put in order and cut to the item rows: with three items,
// rows() is 4, and a call for 5 to 0 ticks rows 1 to 3 and leaves the title row alone.
void frmItemExcludeInSearch::markRows(bool tick, int first, int last)
{
    if (first > last) std::swap(first, last);
    for (int r = std::max(first, msgName->fixedRows()); r <= last && r < msgName->rows(); ++r)
        msgName->setCellChecked(r, SelCol, tick);
}

// The exclusion use needs Edit mode, while the delete use may tick at any time because it has no
// editing step. Both need at least one item row.
bool frmItemExcludeInSearch::tickingAllowed() const
{
    return (form->mode() == FormMode::Edit || chkDeleteItems->isChecked()) && msgName->rows() > msgName->fixedRows();
}

void frmItemExcludeInSearch::markSelection(bool tick)
{
    // From the current row to the far end of the selection, whichever way it was dragged.
    int first = msgName->row();
    // Without a selected range the current row alone is marked.
    int last = first;
    for (const QTableWidgetSelectionRange& range : msgName->selectedRanges()) {
        // Selection ranges count from the first item row, whereas row() and markRows count the
        // title row too, hence the added fixedRows(). Table rows 2 to 4 become grid rows 3 to 5.
        first = std::min(first, range.topRow() + msgName->fixedRows());
        last = std::max(last, range.bottomRow() + msgName->fixedRows());
    }
    markRows(tick, first, last);
}

// Does nothing, without a message, when no item is listed or a code is missing. Otherwise it
// starts editing with the cursor on the tick of the first item.
void frmItemExcludeInSearch::cmdModify_Click()
{
    if (msgName->rows() <= msgName->fixedRows() || txtBrandCode->text().trimmed().isEmpty()
        || txtCategoryCode->text().trimmed().isEmpty())
        return;
    form->setMode(FormMode::Edit, true);
    msgName->setFocus();
    msgName->setRow(1);
    msgName->setCol(SelCol);
}

void frmItemExcludeInSearch::cmdSave_Click()
{
    QVector<QPair<QString, bool>> flags;
    // Unticked rows are sent as well, so that clearing a tick takes an earlier exclusion away.
    for (int r = msgName->fixedRows(); r < msgName->rows(); ++r)
        flags.append({msgName->textMatrix(r, CodeCol), isTicked(r)});
    if (const Failure saved = saveExclusions(g_cnnMain, flags); saved.failed()) {
        // Nothing was written: the ticks stay for another try.
        showError(db::kErrGeneral, saved.description, QStringLiteral("SaveItem"));
        return;
    }
    form->setMode(FormMode::View, false);
}

void frmItemExcludeInSearch::cmdCancel_Click()
{
    form->setMode(FormMode::View, false);
    // Reading the items again replaces the unsaved ticks with the stored flags.
    FillItem();
}

void frmItemExcludeInSearch::cmdDelete_Click()
{
    // The use and the right are both tested here again, so the step does not rely on the button
    // being hidden.
    if (!chkDeleteItems->isChecked() || !m_blnDelete) return;
    if (msgBox(QStringLiteral("Are you sure you want to delete selected items"), MsgButtons::YesNo, MsgIcon::Question,
               QString(), MsgAnswer::No)
        != MsgAnswer::Yes)
        return;
    // The codes are gathered before anything is deleted, because FillItem rebuilds the rows
    // afterwards.
    QStringList codes;
    for (int r = msgName->fixedRows(); r < msgName->rows(); ++r)
        if (isTicked(r)) codes << msgName->textMatrix(r, CodeCol);
    const DeleteResult result = deleteItems(g_cnnMain, codes);
    if (!result.ok) {
        showFailure(result.failure);
        return;
    }
    // A successful result can still name items that were kept. The user is told which, and the
    // refill then shows what is left.
    if (!result.keptItems.isEmpty()) msgBox(keptItemsText(result.keptItems));
    FillItem();
}
