/*
 * Runs the common life of a window that edits one table of code-and-name rows. The constructor
 * only builds widgets; load(), run once through ensureLoaded(), opens two sources on the same
 * table: m_primary for whole rows and m_list for the grid, tied together by the code in the grid's
 * second column. A row change moves m_primary to that code and then has the concrete window show
 * the entry. Add and Modify remember the current name and switch the mode; Save and Cancel return
 * to View and to a name, unless a pick list started the entry, when they close the window.
 */
#include "masters/ui/masterwindow.h"

#include "core/beep.h"
#include "core/datasources.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/typeahead.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datagrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "masters/masterrows.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using boxes::named;

namespace {

// Name of the dynamic property by which noApostrophe() marks a box and handleWindowKey()
// recognises it. A widget without it gives an invalid QVariant, which reads as false.
const char* const kNoApostrophe = "vessaroNoApostrophe";

// The rows of the current working period and company; values bound, never spliced.
const QString kOwnRows = QStringLiteral(" SessionCode = ? AND CompanyCode = ? ");

}  // namespace

// Virtual functions of the concrete window cannot be reached while this constructor runs, so the
// table check, the binding and the first entry wait for load().
MasterWindow::MasterWindow(QWidget* parent, const QString& defaultTable, const QString& defaultCaption)
    : QDialog(parent), Timer(new ResetTimer(this)), m_defaultTable(defaultTable), m_defaultCaption(defaultCaption)
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    fraName = named(new QGroupBox(this), "fraName");
    txtFind = named(new QLineEdit(fraName), "txtFind");
    txtFind->setPlaceholderText(tr("Type to find"));
    msgName = named(new DataGrid(fraName), "msgName");
    // A click still chooses a row; the keys stay with the find box.
    msgName->setFocusPolicy(Qt::NoFocus);
    lblPartyCount = named(new QLabel(fraName), "lblPartyCount");
    lblPartyCount->hide();
    auto* listLayout = new QVBoxLayout(fraName);
    listLayout->addWidget(txtFind);
    listLayout->addWidget(msgName, 1);
    listLayout->addWidget(lblPartyCount);

    fraDetail = named(new QGroupBox(this), "fraDetail");
    m_detailForm = new QFormLayout(fraDetail);
    m_detailForm->setRowWrapPolicy(QFormLayout::WrapAllRows);

    auto* left = m_listColumn = new QVBoxLayout;
    left->addWidget(fraName, 1);
    left->addWidget(fraDetail);
    auto* buttons = new QVBoxLayout;
    buildButtons(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // The tick forgets the letters typed so far, so the next key begins a new search. Stopping the
    // timer keeps the tick from repeating until something starts it again.
    Timer->onTick = [this]() {
        m_find.clear();
        Timer->stop();
    };
    connect(msgName, &DataGrid::rowColChanged, this, &MasterWindow::msgName_RowColChange);
    boxes::readableWhenLocked(fraDetail);
}

MasterWindow::~MasterWindow() = default;

void MasterWindow::buildButtons(QVBoxLayout* column)
{
    form = new RecordMode(this, this, RecordMode::Look{.minWidthTwips = 1095});
    RecordMode::Steps steps = RecordMode::clickSteps(this);
    // Close ends the dialog as rejected, which keeps it apart from a save for a pick list, which
    // ends in accept().
    steps.close = [this] { reject(); };
    steps.lock = RecordMode::listAndDetail(fraName, fraDetail);
    form->setSteps(steps);
    column->addStretch();
    form->addTo(column);
    // Close stands above Cancel in the column.
    column->insertWidget(column->indexOf(form->cmdCancel), form->cmdClose);
}

QLineEdit* MasterWindow::hiddenBox(const char* objectName, int maxLength)
{
    QLineEdit* box = shownBox(objectName, maxLength);
    box->setEnabled(false);
    // No layout holds this box, so without hide() it would appear in the frame's top-left corner.
    box->hide();
    return box;
}

QLineEdit* MasterWindow::shownBox(const char* objectName, int maxLength)
{
    auto* box = new QLineEdit(fraDetail);
    box->setObjectName(QLatin1String(objectName));
    box->setMaxLength(maxLength);
    return box;
}

void MasterWindow::noApostrophe(QWidget* box) { box->setProperty(kNoApostrophe, true); }

void MasterWindow::ensureLoaded() { m_loadOnce.ensure(); }

// The steps depend on each other: the table is settled before the sources open on it, opened()
// lets the concrete window prepare before the list is bound, and the first row is chosen last,
// because choosing it already shows an entry.
void MasterWindow::load()
{
    // A window handed over without a table keeps its own (the pick lists do so).
    if (m_ownTableOnly || c_strTableName.trimmed().isEmpty()) {
        c_strTableName = m_defaultTable;
        c_strFormCaption = m_defaultCaption;
    }
    form->setStem(c_strFormCaption);
    // By now the concrete window's constructor has run, so its boxes are among the children found
    // here. A widget created later gets no filter, and its keys would bypass handleWindowKey().
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
    boxes::selectWholeTextOnFocus(fraDetail);

    m_primary = new clsMaster(this);
    m_list = new clsMasterMsg(this);
    // A table name cannot be bound as a value the way the session and company are, so it has to
    // pass the window's own list before it goes into a query. A refused name leaves m_table empty.
    if (!tableAllowed(c_strTableName)) {
        msgBox(tr("The table %1 is not kept by this window.").arg(c_strTableName));
    } else {
        m_table = c_strTableName;
        // In the order of the two placeholders in kOwnRows: session first, then company.
        const QVariantList own = {g_strSessionCode, g_strCompanyCode};
        const bool numbered = numberedNames();
        if (!m_primary->InitializeObj(m_table, g_cnnMain, numbered, kOwnRows, QString(), QString(), own)
            || !m_list->InitializeObj(m_table, g_cnnMain, numbered, kOwnRows, QString(), QString(), own)) {
            // When the first source fails the second is never opened, so the first one's error is
            // taken if it has one.
            const QSqlError e = m_primary->lastError().isValid() ? m_primary->lastError() : m_list->lastError();
            showError(db::errorNumber(e), e.text(), QStringLiteral("Form_Load"));
            // An empty m_table makes cmdAdd_Click() return before it starts an entry.
            m_table.clear();
        }
    }
    opened();
    rebindList();
    form->setMode(FormMode::View, false);
    if (msgName->rows() > 0)
        msgName->setRow(0);  // the row change shows the first entry
    else
        clearEntry();
    boxes::centreOnScreen(this);
}

// Runs at load and again after the requeries of Save and Delete, since the column widths have to
// be set anew for the freshly bound list.
void MasterWindow::rebindList()
{
    msgName->setDataSource(m_list, QStringLiteral("Primary"));
    if (msgName->cols() < 2) return;
    // The name fills the list; the code column stays out of sight.
    msgName->setColWidth(1, 0);
    msgName->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void MasterWindow::showEvent(QShowEvent* event)
{
    ensureLoaded();
    QDialog::showEvent(event);
    // A window a pick list opens for one entry shows up ready for its name.
    if (form->editing())
        fieldWidget(1)->setFocus();
    else
        txtFind->setFocus();
}

void MasterWindow::showModal()
{
    ensureLoaded();
    exec();
}

QString MasterWindow::currentListText() const
{
    // The row is negative when the list has no current one; the text is then empty.
    const int r = msgName->row();
    return r < 0 ? QString() : msgName->textMatrix(r, 0);
}

void MasterWindow::msgName_RowColChange()
{
    const int r = msgName->row();
    if (msgName->rows() == 0 || r < 0) {
        lblPartyCount->hide();
        return;
    }
    const QString code = msgName->textMatrix(r, 1);
    // The grid and the whole-row source move separately. Searching by the code rather than the
    // name brings them together even where two entries share a name, and it must come before
    // showEntry(), which relies on the source's position.
    m_primary->FindName(code);
    msgRowColChange(*msgName);
    showEntry(code);
    const QString count = countText(msgName->rows());
    lblPartyCount->setText(count);
    lblPartyCount->setVisible(!count.isEmpty());
}

QString MasterWindow::countText(int) const { return QString(); }

void MasterWindow::txtFind_KeyPress(int& keyAscii)
{
    if (keyAscii == keys::kEnter) return;
    // The search takes the buffer so far and hands back the new one, which has to be stored for
    // the next key to continue it.
    m_find = findInMaster(keyAscii, m_find, txtFind, Timer, *msgName, 0);
    msgName_RowColChange();
}

void MasterWindow::findForHelp(const QString& text)
{
    ensureLoaded();
    // The text also becomes the find buffer, so the next key typed is handed to the search
    // together with it.
    m_find = text.toUpper();
    txtFind->setText(m_find);
    searchDescription(m_find, *msgName, 0);
    msgName_RowColChange();
}

void MasterWindow::cmdAdd_Click()
{
    ensureLoaded();
    if (!m_blnAdd || form->editing() || m_table.isEmpty()) return;
    startAdd();
    // Cancel goes back to this name; a successful save replaces it with the name entered.
    m_returnName = currentListText();
    form->setMode(FormMode::Add, true);
    // When a pick list starts the entry the focus is left to showEvent(), which finds an editing
    // mode and chooses the name box.
    if (!g_blnAddThroughHelp) fieldWidget(1)->setFocus();
}

void MasterWindow::cmdModify_Click()
{
    ensureLoaded();
    if (!m_blnModify || form->editing() || msgName->rows() == 0) return;
    m_returnName = currentListText();
    form->setMode(FormMode::Edit, true);
    if (isVisible()) fieldWidget(1)->setFocus();
}

void MasterWindow::cmdSave_Click()
{
    // Each right is checked on every path into its action, the pick lists' included.
    if (!form->editing() || !(form->mode() == FormMode::Add ? m_blnAdd : m_blnModify)) return;
    const SaveResult saved = saveEntry();
    // A save that did not succeed ends here with the mode unchanged, so the typed text stays for
    // correction.
    if (showWhyNotSaved(saved, [this](const Reasons& reasons) { refused(reasons); })) return;
    // Taken while the boxes still hold the saved entry; the row changes further down refill them.
    m_returnName = enteredName();
    m_list->Requery();
    m_primary->Requery();
    if (m_blnAddThroughHelp) {
        // The name has to be in the global before accept() ends the dialog, so that the pick list
        // can find the new entry.
        g_strHelpSavedName = m_returnName;
        accept();
        return;
    }
    rebindList();
    form->setMode(FormMode::View, false);
    returnToName(m_returnName);
    txtFind->setFocus();
}

void MasterWindow::refused(const Reasons& reasons)
{
    if (QWidget* w = fieldWidget(reasons.first().field)) w->setFocus();
}

void MasterWindow::cmdCancel_Click()
{
    if (!form->editing()) return;
    if (m_blnAddThroughHelp) {
        reject();
        return;
    }
    form->setMode(FormMode::View, false);
    returnToName(m_returnName);
    txtFind->setFocus();
}

void MasterWindow::returnToName(const QString& name)
{
    if (msgName->rows() == 0) {
        clearEntry();
        return;
    }
    // msgName_RowColChange() shows nothing for a negative row, so a list without a current row
    // gets its first one before the search.
    if (msgName->row() < 0) msgName->setRow(0);
    searchDescription(name, *msgName, 0);
    msgName_RowColChange();
}

void MasterWindow::cmdDelete_Click()
{
    if (!m_blnDelete || form->editing() || msgName->rows() == 0) return;
    if (!askDelete(enteredName())) return;
    // Remembered before the requery, which may move the current row. With five entries, deleting
    // row 1 shows the entry that was row 2; deleting row 4 leaves four rows, so there is a beep
    // and min(4, 3) gives row 3.
    const int row = std::max(0, msgName->row());
    const masters::DeleteResult deleted = masters::deleteMasterRow(g_cnnMain, m_table, m_primary->value(QStringLiteral("Code")));
    if (deleted.failure) {
        showFailure(deleted.failure);
    } else if (!deleted.refusal.isEmpty()) {
        msgBox(deleted.refusal);
        return;
    }
    m_list->Requery();
    m_primary->Requery();
    rebindList();
    // The entry that took the deleted one's place in the list is shown.
    if (msgName->rows() == 0) {
        clearEntry();
        msgName_RowColChange();
        return;
    }
    // Past the last entry, the new last one is shown with a beep.
    if (row >= msgName->rows()) systemBeep();
    msgName->setRow(std::min(row, msgName->rows() - 1));
    if (msgName->row() < 0) msgName->setRow(msgName->rows() - 1);
    msgName_RowColChange();
}

void MasterWindow::stepUpDown(bool up, bool inFind)
{
    Q_UNUSED(inFind);
    // The whole-row source beeps at either end; the list follows it one row.
    if (up)
        m_primary->MovePrevious();
    else
        m_primary->MoveNext();
    GoUpOrDownInMsg(*msgName, up ? keys::kUp : keys::kDown);
}

bool MasterWindow::keepsArrowKeys(QObject*) const { return false; }

// Returns true when the key is used up. Children's keys come through eventFilter() before the
// child sees them; keys that reach the dialog itself come through keyPressEvent() with the window
// as `watched`.
bool MasterWindow::handleWindowKey(QObject* watched, QKeyEvent* event)
{
    if (form->escape(event)) return true;
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (arrow && !(form->editing() && keepsArrowKeys(watched))) {
        // In View mode an arrow steps the list unless Ctrl alone is held; while editing it does
        // nothing. Either way it stops here, so it cannot move the focus between buttons. A box
        // named by keepsArrowKeys() gets its arrows only while editing.
        if (!form->editing() && event->modifiers() != Qt::ControlModifier)
            stepUpDown(event->key() == Qt::Key_Up, watched == txtFind);
        return true;
    }
    if (watched && watched->property(kNoApostrophe).toBool() && event->text() == QLatin1String("'")) return true;
    // An Alt+letter no button claims is dropped, not typed into the search.
    if (watched == txtFind && swallowsCommandKey(event)) return true;
    if (watched == txtFind && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        int key = keyAsciiOf(event);
        // A key without a character and Tab (9) go on to Qt, so Tab still moves the focus.
        if (key == 0 || key == 9) return false;
        txtFind_KeyPress(key);
        // A key the search set to 0 is finished; one it left alone goes on to the line edit.
        return key == 0;
    }
    return false;
}

bool MasterWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleWindowKey(watched, static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

void MasterWindow::keyPressEvent(QKeyEvent* event)
{
    if (handleWindowKey(this, event)) return;
    QDialog::keyPressEvent(event);
}
