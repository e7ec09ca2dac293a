/*
 * Builds the client form and carries a record between its boxes and the store. The constructor
 * creates the boxes and buttons, while the data waits for Form_Load, which triggers load. In View
 * mode the list's current row fills the boxes. Add and Modify remember the current name and switch
 * the mode, which stops that refill until Save or Cancel returns to View. fillFields keeps the
 * whole record in m_record, and readFields lays the box contents over a copy of it. The form never
 * closes itself: it emits closeRequested and leaves the closing to its owner.
 */
#include "masters/ui/clientform.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"
#include "masters/ui/mastercommands.h"
#include "masters/ui/masterlist.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using namespace masters;


namespace {

// The box numbers of the fields (the numbers the sale bill uses).
enum Box {
    // Each number is also an index into m_fields, which has 21 places, so 20 is the highest that
    // fits. Numbers without a box here, such as 11 or 13, stay nullptr in the array.
    BoxName = 1, BoxAdd1 = 2, BoxAdd2 = 3, BoxAdd3 = 4, BoxCity = 5, BoxPin = 6, BoxPhone = 7, BoxFax = 8,
    BoxEmail = 9, BoxFathersName = 10, BoxCategoryCode = 12, BoxMobile = 14, BoxState = 16, BoxDiscount = 19,
    BoxClientID = 20
};

}  // namespace

// The order matters: buildButtons hands fraName and fraDetail to the lock step, so both must exist
// by then, and layOut needs the form that buildButtons makes. rowChanged is connected last of
// these because showCurrentRow asks form for its mode.
ClientForm::ClientForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmClient"));
    fraName = new MasterListPanel(this);
    fraName->setMinimumWidth(twips(5055));
    buildDetail();
    buildButtons();

    form->layOut(fraName, fraDetail);
    connect(fraName, &MasterListPanel::rowChanged, this, &ClientForm::showCurrentRow);
    boxes::readableWhenLocked(fraDetail);
    // The fields stay readable when locked; the button must still look unavailable.
    QPalette palette = cmdAddCategory->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, style()->standardPalette().color(QPalette::Disabled, QPalette::ButtonText));
    cmdAddCategory->setPalette(palette);
}

// The index is not checked, so it must be a Box number from 0 to 20. Storing the box under it is
// what lets txtFields, focusField and the category methods find it.
QLineEdit* ClientForm::addField(int index, const char* name, int maxLength)
{
    QLineEdit* box = capitalsField(fraDetail, name, maxLength);
    m_fields[index] = box;
    return box;
}

void ClientForm::buildDetail()
{
    fraDetail = named(new QGroupBox(this), "fraDetail");
    cboSalutation = named(new SalutationBox(fraDetail), "cboSalutation");
    QLineEdit* name = addField(BoxName, "txtName", 50);
    // This box only displays the name looked up from the category code. It is in neither m_fields
    // nor m_texts, so its text never goes into the record.
    txtCategory = named(new QLineEdit(fraDetail), "txtCategory");
    txtCategory->setMaxLength(35);
    QLineEdit* categoryCode = addField(BoxCategoryCode, "txtCategoryCode", 40);
    categoryCode->setReadOnly(true);  // the picker sets it
    categoryCode->setFocusPolicy(Qt::NoFocus);
    categoryCode->setFixedWidth(twips(600));
    cmdAddCategory = named(new QPushButton(QStringLiteral("..."), fraDetail), "cmdAddCategory");
    cmdAddCategory->setFixedWidth(twips(450));
    // A skin's wide button padding must not squeeze the category box.
    cmdAddCategory->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; padding: 2px 4px; }"));
    cmdAddCategory->setAutoDefault(false);
    QLineEdit* fathersName = addField(BoxFathersName, "txtFathersName", 50);
    chkStudentConfirmed = named(new QCheckBox(QStringLiteral("Student Confirmed"), fraDetail), "chkStudentConfirmed");
    QLineEdit* add1 = addField(BoxAdd1, "txtAdd1", 50);
    QLineEdit* add2 = addField(BoxAdd2, "txtAdd2", 50);
    QLineEdit* add3 = addField(BoxAdd3, "txtAdd3", 50);
    QLineEdit* city = addField(BoxCity, "txtCity", 50);
    QLineEdit* state = addField(BoxState, "txtState", 50);
    QLineEdit* pin = addField(BoxPin, "txtPin", 6);
    QLineEdit* phone = addField(BoxPhone, "txtPhone", 50);
    QLineEdit* mobile = addField(BoxMobile, "txtMobile", 50);
    QLineEdit* fax = addField(BoxFax, "txtFax", 50);
    QLineEdit* email = addField(BoxEmail, "txtEmail", 50);
    QLineEdit* discount = addField(BoxDiscount, "txtDiscountPercent", 50);
    QLineEdit* clientID = addField(BoxClientID, "txtClientID", 50);
    name->setMinimumWidth(twips(2880));
    using R = ClientRecord;
    // One table serves both directions: show writes these members to the boxes and read takes them
    // back. A text box left out would show nothing, and readFields would return the value already
    // in m_record. The salutation and the check box are not texts and are handled beside it.
    m_texts = {{name, &R::name},         {fathersName, &R::fathersName},
               {add1, &R::add1},         {add2, &R::add2},
               {add3, &R::add3},         {city, &R::city},
               {state, &R::state},       {pin, &R::pin},
               {phone, &R::phone},       {mobile, &R::mobile},
               {fax, &R::fax},           {email, &R::email},
               {categoryCode, &R::categoryCode}, {discount, &R::discountPercent},
               {clientID, &R::clientID}};

    auto* grid = new QGridLayout(fraDetail);
    // The helpers take row by reference and advance it, so the order of the calls is the order of
    // the lines: name 0, category 1, father's name 2, student 3, address 4 to 13, discount 14, ID
    // 15.
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Name:"), fraDetail), row, 0);
    grid->addWidget(cboSalutation, row, 1);
    grid->addWidget(name, row++, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Category:"), fraDetail), row, 0);
    auto* category = new QHBoxLayout;
    category->setSpacing(2);
    category->addWidget(txtCategory, 1);
    category->addWidget(categoryCode);
    category->addWidget(cmdAddCategory);
    grid->addLayout(category, row++, 1, 1, 3);
    addGridLine(grid, row, QStringLiteral("Father's Name :"), fathersName, 3);
    addGridLine(grid, row, QString(), chkStudentConfirmed, 3);
    // The boxes fill AddressLineBoxes by position, and its members are all plain widget pointers.
    // Two swapped boxes would still compile and stand beside the wrong labels.
    addAddressLines(grid, row, 3, {add1, add2, add3, city, state, pin, phone, mobile, fax, email});
    addGridLine(grid, row, QStringLiteral("Disc. %age:"), discount, 3);
    addGridLine(grid, row, QStringLiteral("ID:"), clientID, 3);
    grid->setColumnStretch(2, 1);
    pin->setMaximumWidth(twips(1200));

    QWidget* order[] = {cboSalutation, name, txtCategory, cmdAddCategory, fathersName, chkStudentConfirmed, add1,
                        add2, add3, city, state, pin, phone, mobile, fax, email, discount, clientID};
    // Links each widget to the one before it, 17 links for 18 widgets. The category code is left
    // out because it takes no focus.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Characters typed here open the pick list. Text that gets in another way is put right by
    // tidyCategory when editing finishes.
    attachPicker(txtCategory, [this](int& key) { pickCategory(key); });
    connect(txtCategory, &QLineEdit::editingFinished, this, &ClientForm::tidyCategory);
    connect(cmdAddCategory, &QPushButton::clicked, this, &ClientForm::cmdAddCategory_Click);
}

// Starts from the common click steps and replaces two of them: Close reports that nothing was
// saved, and locking acts on the list and the detail group.
void ClientForm::buildButtons()
{
    RecordMode::Steps steps = RecordMode::clickSteps(this);
    steps.close = [this] { emit closeRequested(false); };
    steps.lock = RecordMode::listAndDetail(fraName, fraDetail);
    form = RecordMode::make(this, this, RecordMode::Look{.icons = false, .withDelete = false}, steps,
                            QStringLiteral("Client "));
}

// Returns nullptr for -1 or 21, which lie outside the array, and also for an unused number inside
// it, such as 11. Callers that pass a variable number must check the result.
QLineEdit* ClientForm::txtFields(int index) const
{
    return index >= 0 && index < int(std::size(m_fields)) ? m_fields[index] : nullptr;
}

void ClientForm::Form_Load(const ClientFormSetup& setup)
{
    // The window keeps the setup of the call that loads it.
    if (!m_loadOnce.started()) m_setup = setup;
    // m_setup has to be stored before this call, because load reads discountLocked from it.
    m_loadOnce.ensure();
}

// A list that cannot be opened is reported and the form still goes on to View mode. The mode is
// set before the first record is shown because showCurrentRow does nothing while editing.
void ClientForm::load()
{
    if (!fraName->open(g_cnnMain, QStringLiteral("Client"))) msgBox(fraName->lastError());
    form->setMode(FormMode::View, false);
    showCurrentRow();
    // The box itself is disabled, not just its group. In Qt a child disabled this way stays
    // disabled when its parent is enabled again.
    m_fields[BoxDiscount]->setEnabled(!m_setup.discountLocked);
}

// The editing check protects typed values from a row change in the list. With no rows, an empty
// record clears the boxes and m_record together.
void ClientForm::showCurrentRow()
{
    if (form->editing()) return;
    if (fraName->rows() == 0) {
        fillFields(ClientRecord{});
        return;
    }
    showClient(fraName->currentCode());
}

// When no client has the code, the boxes and m_record keep what they held.
void ClientForm::showClient(const QString& code)
{
    const Fetched<std::optional<ClientRecord>> read = readClient(g_cnnMain, code);
    showFailure(read.failure);
    const std::optional<ClientRecord>& r = read.value();
    if (r) fillFields(*r);
}

// The category name comes last because it is looked up from the code box, which m_texts.show has
// just filled.
void ClientForm::fillFields(const ClientRecord& r)
{
    m_record = r;
    cboSalutation->setSalutation(r.salutation);
    m_texts.show(r);
    chkStudentConfirmed->setChecked(r.studentConfirmed);
    showCategoryName();
}

// Starting from m_record keeps the values of any members that have no box, so a save hands them
// back as they were read.
ClientRecord ClientForm::readFields() const
{
    ClientRecord r = m_record;
    r.salutation = cboSalutation->salutation();
    m_texts.read(r);
    r.studentConfirmed = chkStudentConfirmed->isChecked();
    return r;
}

// A blank code gives an empty name. setText does not emit editingFinished, so this cannot call
// tidyCategory again.
void ClientForm::showCategoryName()
{
    txtCategory->setText(codeName(QStringLiteral("ClientCategory"), m_fields[BoxCategoryCode]->text()));
}

void ClientForm::tidyCategory()
{
    // An emptied name drops the category; any other text shows the picked category again.
    if (txtCategory->text().trimmed().isEmpty()) m_fields[BoxCategoryCode]->clear();
    showCategoryName();
}

// The tidying afterwards makes name and code agree whether or not a category was picked.
void ClientForm::pickCategory(int& key)
{
    QLineEdit* code = m_fields[BoxCategoryCode];
    showHelpList(key, QStringLiteral("ClientCategory"), code, txtCategory);
    tidyCategory();
}

void ClientForm::cmdAddCategory_Click()
{
    // The client window's own rights govern the categories it adds.
    masters::openClientCategories(this, Rights{m_blnView, m_blnModify, m_blnAdd, m_blnDelete});
}

// The proposed ID is kept apart from the box, so that the save receives both it and the ID the
// user leaves there. The title is set after fillFields, which would otherwise replace it. The
// focus moves only in a visible window; frmClientModal calls this before it is shown and sets the
// focus in its showEvent.
void ClientForm::cmdAdd_Click()
{
    fillFields(shownValue(newClient(g_cnnMain)));
    m_proposedClientID = m_record.clientID;
    cboSalutation->setSalutation(QStringLiteral("Dr."));
    m_returnName = fraName->currentName();
    form->setMode(FormMode::Add, true);
    if (isVisible()) cboSalutation->setFocus();
}

// Edits the record now in the boxes, which after showClient need not be the list's current row. An
// empty list leaves the form in View mode.
void ClientForm::cmdModify_Click()
{
    if (fraName->rows() == 0) return;
    m_returnName = fraName->currentName();
    form->setMode(FormMode::Edit, true);
    if (isVisible()) cboSalutation->setFocus();
}

void ClientForm::focusField(int field)
{
    switch (field) {
    case ClientAdd1Field: m_fields[BoxAdd1]->setFocus(); break;
    case ClientIdField: m_fields[BoxClientID]->setFocus(); break;
    case ClientMobileField: m_fields[BoxMobile]->setFocus(); break;
    default: m_fields[BoxName]->setFocus(); break;  // the code has no box of its own
    }
}

// A refused save returns early, so the mode and the typed values stay and the focus goes to the
// first reason's field. After a save the list is read again before the saved name is selected,
// since a new or renamed client is not in the old rows. View mode must come before that selection,
// or showCurrentRow would ignore it.
void ClientForm::cmdSave_Click()
{
    const ClientRecord r = readFields();
    const SaveResult saved =
        saveClient(g_cnnMain, r, form->mode() == FormMode::Add, m_setup.checks, m_proposedClientID);
    if (showWhyNotSaved(saved, [this](const Reasons& reasons) { focusField(reasons.first().field); })) return;
    m_returnName = r.name;
    if (!fraName->requery()) msgBox(fraName->lastError());
    form->setMode(FormMode::View, false);
    fraName->selectName(m_returnName);
    // Called directly so that the boxes show the stored record even if selecting the name changed
    // no row.
    showCurrentRow();
    if (m_blnDirectlyOpened) {
        emit closeRequested(true);
        return;
    }
    fraName->txtFind->setFocus();
}

// Typed values are dropped by reading the client again from the database. m_returnName still holds
// the name that was current when Add or Modify began.
void ClientForm::cmdCancel_Click()
{
    form->setMode(FormMode::View, false);
    fraName->selectName(m_returnName);
    showCurrentRow();
    if (m_blnDirectlyOpened) {
        emit closeRequested(false);
        return;
    }
    fraName->txtFind->setFocus();
}

// The form gets the key first; what it does not take as an escape goes on to normal handling.
void ClientForm::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    QWidget::keyPressEvent(event);
}
