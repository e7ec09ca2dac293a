/*
 * Lists and edits the parties or the loan members, depending on the table the opener names.
 * MasterListPanel holds the list and signals row changes; the window then reads the whole record
 * by the row's code and spreads it over the boxes through m_texts. m_record keeps the record last
 * shown, and readBoxes() lays the boxes' text over a copy of it, so columns without a box survive
 * a save. The hidden code boxes hold what is stored, while the account type and group names are
 * only looked up from them.
 */
#include "masters/ui/partywindow.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/typeahead.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"
#include "masters/ui/masterlist.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using namespace masters;

namespace {

QLineEdit* field(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    box->setMinimumWidth(twips(4455));
    return box;
}

}  // namespace

frmParty::frmParty(QWidget* parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmParty"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    fraName = new MasterListPanel(this);
    fraName->setMinimumSize(twips(3135), twips(4935));
    fraName->setArrowsInFind(false);  // the window steps through the entries itself
    // The order matters: buildButtons() hands both frames to the lock step, so they must exist,
    // and the layout below asks form for its row of buttons.
    buildDetail();
    buildButtons();
    lblPartyCount = named(new QLabel(this), "lblPartyCount");

    auto* layout = new QGridLayout(this);
    layout->addWidget(fraName, 0, 0);
    layout->addWidget(fraDetail, 0, 1);
    layout->addWidget(lblPartyCount, 1, 0);
    layout->addLayout(form->row(), 1, 1);
    layout->setColumnStretch(1, 1);
    // Ties the window to the size its layout asks for, so it follows when applyTableLayout() hides
    // or shows rows; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(fraName, &MasterListPanel::rowChanged, this, &frmParty::showCurrentRow);
    // The window sees every key first: Up and Down step through the entries in View mode.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    boxes::selectWholeTextOnFocus(fraDetail);
    boxes::readableWhenLocked(fraDetail);
}

void frmParty::buildDetail()
{
    fraDetail = named(new QGroupBox(this), "fraDetail");
    txtName = field(fraDetail, "txtName", 50);
    txtContactPerson = field(fraDetail, "txtContactPerson", 50);
    txtAdd1 = field(fraDetail, "txtAdd1", 50);
    txtAdd2 = field(fraDetail, "txtAdd2", 50);
    txtAdd3 = field(fraDetail, "txtAdd3", 50);
    txtPhone = field(fraDetail, "txtPhone", 50);
    txtMobile = field(fraDetail, "txtMobile", 50);
    txtEMail = field(fraDetail, "txtEMail", 50);
    txtAccountTypeName = field(fraDetail, "txtAccountTypeName", 50);
    txtGSTNo = field(fraDetail, "txtGSTNo", 25);
    txtPartyGroupName = field(fraDetail, "txtPartyGroupName", 50);
    // These two are never shown. They carry the codes for the pick lists, which lets m_texts treat
    // the codes like any typed text.
    m_accountTypeCode = new QLineEdit(this);
    m_partyGroupCode = new QLineEdit(this);
    using R = PartyRecord;
    // Each pair ties a box to a member of PartyRecord, and both show() and read() go by these
    // pairs. The account type and group names are left out because they are derived from the
    // codes; a new box that is to be saved must be added here.
    m_texts = {{txtName, &R::name},   {txtContactPerson, &R::contactPerson}, {txtAdd1, &R::add1},
               {txtAdd2, &R::add2},   {txtAdd3, &R::add3},                   {txtPhone, &R::phone},
               {txtMobile, &R::mobile}, {txtEMail, &R::email},               {txtGSTNo, &R::gstNo},
               {m_accountTypeCode, &R::accountTypeCode}, {m_partyGroupCode, &R::partyGroupCode}};
    m_accountTypeCode->hide();
    m_partyGroupCode->hide();
    for (QLineEdit* box : {txtName, txtContactPerson, txtAdd1, txtAdd2, txtAdd3, txtPhone, txtMobile, txtEMail,
                           txtAccountTypeName, txtGSTNo, txtPartyGroupName})
        dropApostrophe(box);
    attachPicker(txtAccountTypeName, [this](int& key) { pickAccountType(key); });
    attachPicker(txtPartyGroupName, [this](int& key) { pickPartyGroup(key); });

    lblFathersName = new QLabel(QStringLiteral("Contact Person:"), fraDetail);
    lblAccountType = new QLabel(QStringLiteral("Account Type:"), fraDetail);
    lblPartyGroup = new QLabel(QStringLiteral("Party Group:"), fraDetail);
    lblPartyGroup->setVisible(false);
    txtPartyGroupName->setVisible(false);

    // This local is the frame's layout and hides the member of the same name, which buildButtons()
    // creates afterwards.
    auto* form = new QFormLayout(fraDetail);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->addRow(QStringLiteral("Name:"), txtName);
    form->addRow(lblFathersName, txtContactPerson);
    form->addRow(QStringLiteral("Address"), txtAdd1);
    form->addRow(QString(), txtAdd2);
    form->addRow(QString(), txtAdd3);
    form->addRow(QStringLiteral("Phone"), txtPhone);
    form->addRow(QStringLiteral("Mobile:"), txtMobile);
    form->addRow(QStringLiteral("E-Mail:"), txtEMail);
    form->addRow(lblAccountType, txtAccountTypeName);
    form->addRow(QStringLiteral("GST No:"), txtGSTNo);
    form->addRow(lblPartyGroup, txtPartyGroupName);
}

void frmParty::buildButtons()
{
    form = new RecordMode(this, this, RecordMode::Look{});
    RecordMode::Steps steps = RecordMode::clickSteps(this);
    steps.close = [this] { reject(); };
    steps.lock = RecordMode::listAndDetail(fraName, fraDetail);
    form->setSteps(steps);
    // Passed as a function because the opener sets c_strFormCaption only after the constructor has
    // run; a plain text taken here would still be empty.
    form->setStem([this] { return c_strFormCaption; });
}

void frmParty::showEvent(QShowEvent* event)
{
    m_loadOnce.ensure();
    QDialog::showEvent(event);
    boxes::centreOnScreen(this);
}

void frmParty::load()
{
    if (c_strTableName.isEmpty()) {
        c_strTableName = QStringLiteral("MParty");
        c_strFormCaption = QStringLiteral("Party ");
    }
    // The opener's text is turned into a PartyTable, and the query gets the name partyTableName()
    // gives for that, not the text itself.
    m_table = partyTableFromName(c_strTableName);
    const PartyListFilter filter = partyListFilter(g_strSessionCode, g_strCompanyCode);
    if (!fraName->open(g_cnnMain, partyTableName(m_table), filter.condition, filter.binds))
        msgBox(fraName->lastError());
    form->setMode(FormMode::View, false);
    applyTableLayout();
    showRecord(fraName->currentCode());
}

void frmParty::applyTableLayout()
{
    // Only parties have an account type; a group picker only where grouping is on and
    // the row can store a group.
    const bool party = m_table == PartyTable::Party;
    lblAccountType->setVisible(party);
    txtAccountTypeName->setVisible(party);
    lblPartyGroup->setVisible(party && g_blnUsePartyGrouping);
    txtPartyGroupName->setVisible(party && g_blnUsePartyGrouping);
    if (m_table == PartyTable::LoanMembers) lblFathersName->setText(QStringLiteral("F/H Name"));
}

// The count is refreshed even without a code. An empty code, or one with no row behind it, leaves
// the boxes as they are, so a caller that wants them blank fills them with an empty PartyRecord
// first.
void frmParty::showRecord(const QString& code)
{
    lblPartyCount->setText(QStringLiteral("Total : %1").arg(partyCount(g_cnnMain, m_table)));
    if (code.trimmed().isEmpty()) return;
    const Fetched<std::optional<PartyRecord>> read = readParty(g_cnnMain, m_table, code);
    showFailure(read.failure);
    const std::optional<PartyRecord>& r = read.value();
    if (!r) return;
    fillBoxes(*r);
}

void frmParty::showCurrentRow()
{
    // Row changes are ignored while an entry is edited; showing another record would overwrite the
    // typed text.
    if (!form->editing()) showRecord(fraName->currentCode());
}

void frmParty::fillBoxes(const PartyRecord& r)
{
    m_record = r;
    m_texts.show(r);
    // Comes last because it reads the codes that show() has just put into the hidden boxes.
    refreshNames();
}

void frmParty::refreshNames()
{
    // The category has no box on the window. Its name is kept so that cmdSave_Click() can tell
    // from an empty one that the code leads nowhere.
    m_categoryName = codeName(QStringLiteral("MCategory"), m_record.categoryCode);
    txtAccountTypeName->setText(codeName(QStringLiteral("MAccountType"), m_accountTypeCode->text()));
    txtPartyGroupName->setText(codeName(QStringLiteral("MPartyGroup"), m_partyGroupCode->text()));
}

PartyRecord frmParty::readBoxes() const
{
    PartyRecord r = m_record;
    m_texts.read(r);
    return r;
}

void frmParty::cmdAdd_Click()
{
    m_loadOnce.ensure();
    m_record = shownValue(newParty(g_cnnMain, m_table, g_strSessionCode, g_strCompanyCode));
    fillBoxes(m_record);
    // Kept for Cancel, which selects this name again.
    m_returnName = fraName->currentName();
    form->setMode(FormMode::Add, true);
    if (!g_blnAddThroughHelp) txtName->setFocus();
}

void frmParty::cmdModify_Click()
{
    m_loadOnce.ensure();
    if (fraName->rows() == 0) return;
    m_returnName = fraName->currentName();
    form->setMode(FormMode::Edit, true);
    if (isVisible()) txtName->setFocus();
}

void frmParty::findForHelp(const QString& text)
{
    m_loadOnce.ensure();
    fraName->findText(text);
    // Shown directly as well, for a search that ends on the row already current and so brings no
    // rowChanged().
    showCurrentRow();
}

// Needs no loading of its own: exec() shows the window, and showEvent() loads it before it
// appears.
void frmParty::showModal() { exec(); }

void frmParty::txtFind_KeyPress(int& keyAscii)
{
    fraName->txtFind_KeyPress(keyAscii);
    showCurrentRow();
}

void frmParty::focusReason(int field)
{
    // The code and the bar code have no box on the window: the name is where to act.
    Q_UNUSED(field);
    txtName->setFocus();
}

void frmParty::cmdSave_Click()
{
    PartyRecord r = readBoxes();
    // A category that no longer exists is dropped rather than kept as a dangling code.
    if (m_categoryName.trimmed().isEmpty()) r.categoryCode.clear();
    const SaveResult saved = saveParty(g_cnnMain, m_table, r, form->mode() == FormMode::Add);
    // After a refused or failed save the mode stays as it was, so the boxes keep the typed text.
    if (showWhyNotSaved(saved, [this](const Reasons& reasons) { focusReason(reasons.first().field); })) return;
    // The list holds names in upper case, but selectName() ignores letter case, so the name can be
    // used as typed.
    m_returnName = r.name;
    // The mode is still an editing one here, so showCurrentRow() ignores row changes the requery
    // sets off; the saved row is shown below, once it has been selected.
    fraName->requery();
    if (m_blnAddThroughHelp) {
        g_strHelpSavedName = m_returnName;
        finishWithHelp();
        return;
    }
    form->setMode(FormMode::View, false);
    fraName->selectName(m_returnName);
    showRecord(fraName->currentCode());
    fraName->txtFind->setFocus();
}

void frmParty::cmdCancel_Click()
{
    if (m_blnAddThroughHelp) {
        // Nothing was saved, so g_strHelpSavedName is not touched on this path.
        finishWithHelp();
        return;
    }
    form->setMode(FormMode::View, false);
    fraName->selectName(m_returnName);
    // showRecord() does nothing to the boxes for an empty code, so with an empty list the
    // abandoned entry has to be wiped here.
    if (fraName->rows() == 0) fillBoxes(PartyRecord{});
    showRecord(fraName->currentCode());
    fraName->txtFind->setFocus();
}

void frmParty::finishWithHelp()
{
    // The mode returns to View first, so the window does not close while still in an editing mode.
    form->setMode(FormMode::View, false);
    accept();
}

void frmParty::cmdDelete_Click()
{
    if (!m_blnDelete || fraName->rows() == 0) return;
    if (!askDelete(txtName->text())) return;
    const DeleteResult deleted = deleteParty(g_cnnMain, m_table, fraName->currentCode());
    if (!deleted.ok) {
        // A refusal brings its own text; without one, the failure itself is shown. Either way the
        // list and the boxes stay as they were.
        if (deleted.refusal.isEmpty()) showFailure(deleted.failure);
        else msgBox(deleted.refusal);
        return;
    }
    // Read before the requery, which may change it. With three entries, deleting row 0 shows the
    // former row 1, and deleting row 2 leaves two rows, so min(2, 1) shows row 1.
    const int row = fraName->row();
    fraName->requery();
    if (fraName->rows() == 0) {
        fillBoxes(PartyRecord{});
        // Called with an empty code for the count alone; the line above has already blanked the
        // boxes.
        showRecord(QString());
        return;
    }
    fraName->setRow(std::min(row, fraName->rows() - 1));
    showRecord(fraName->currentCode());
}

void frmParty::pickAccountType(int& key)
{
    showHelpList(key, QStringLiteral("MAccountType"), m_accountTypeCode, txtAccountTypeName);
    // If the pick list leaves no code, a name still in the box would stand for nothing stored, so
    // it is cleared to match.
    if (m_accountTypeCode->text().trimmed().isEmpty()) txtAccountTypeName->clear();
}

void frmParty::pickPartyGroup(int& key)
{
    showHelpList(key, QStringLiteral("MPartyGroup"), m_partyGroupCode, txtPartyGroupName);
    if (m_partyGroupCode->text().trimmed().isEmpty()) txtPartyGroupName->clear();
}

bool frmParty::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !form->editing()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        // In View mode an arrow is used up even at either end of the list, where step() beeps and
        // returns false. With Ctrl alone, or while editing, it goes on to the widget it was meant
        // for.
        if (arrow && key->modifiers() != Qt::ControlModifier) {
            if (fraName->step(key->key() == Qt::Key_Down ? 1 : -1, true)) showCurrentRow();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void registerPartyPickListMasters()
{
    const auto factory = [](const QString& table) {
        // The table is captured by value because the inner function runs later, when a pick list
        // needs the window and the factory's argument is long gone.
        return [table](QWidget* parent) -> std::unique_ptr<HelpMaster> {
            auto window = std::make_unique<frmParty>(parent);
            // Set before the window loads: load() reads the table name then, and would replace an
            // empty one with MParty.
            window->c_strTableName = table;
            window->c_strFormCaption = table == QLatin1String("MLoanMembers") ? QStringLiteral("Members ")
                                                                              : QStringLiteral("Party ");
            return window;
        };
    };
    registerHelpMaster(QStringLiteral("MParty"), QStringLiteral("mnuMasterParty"), factory(QStringLiteral("MParty")));
    registerHelpMaster(QStringLiteral("MLoanMembers"), QStringLiteral("mnuMasterLoanMembers"),
                       factory(QStringLiteral("MLoanMembers")));
}
