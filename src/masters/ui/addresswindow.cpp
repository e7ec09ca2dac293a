#include "masters/ui/addresswindow.h"

#include "core/datasources.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"
#include "masters/ui/masterlist.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using namespace masters;

frmAddress::frmAddress(QWidget* parent) : ChildRecordWindow(parent)
{
    setObjectName(QStringLiteral("frmAddress"));
    setWindowTitle(QStringLiteral("Address Book "));
    fraName = new MasterListPanel(this);
    fraName->setMinimumWidth(twips(3600));
    buildDetail();
    buildButtons();

    form->layOut(fraName, fraDetail);
    connect(fraName, &MasterListPanel::rowChanged, this, &frmAddress::showCurrentRow);
    boxes::readableWhenLocked(fraDetail);
}

void frmAddress::buildDetail()
{
    fraDetail = named(new QGroupBox(this), "fraDetail");
    cboSalutation = named(new SalutationBox(fraDetail), "cboSalutation");
    txtName = capitalsField(fraDetail, "txtName", 50);
    txtName->setMinimumWidth(twips(2880));
    cboCategory = named(new QComboBox(fraDetail), "cboCategory");
    cboCategory->setEditable(true);
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    cboCategory->lineEdit()->setMaxLength(40);
    upperCaseTyping(cboCategory->lineEdit());
    txtAdd1 = capitalsField(fraDetail, "txtAdd1", 50);
    txtAdd2 = capitalsField(fraDetail, "txtAdd2", 50);
    txtAdd3 = capitalsField(fraDetail, "txtAdd3", 50);
    txtCity = capitalsField(fraDetail, "txtCity", 50);
    txtState = capitalsField(fraDetail, "txtState", 50);
    txtPin = capitalsField(fraDetail, "txtPin", 6);
    txtPin->setMaximumWidth(twips(1200));
    txtPhone = capitalsField(fraDetail, "txtPhone", 50);
    txtMobile = capitalsField(fraDetail, "txtMobile", 50);
    txtFax = capitalsField(fraDetail, "txtFax", 50);
    txtEmail = capitalsField(fraDetail, "txtEmail", 50);

    auto* grid = new QGridLayout(fraDetail);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Name:"), fraDetail), row, 0);
    grid->addWidget(cboSalutation, row, 1);
    grid->addWidget(txtName, row++, 2);
    addGridLine(grid, row, QStringLiteral("Category:"), cboCategory, 2);
    addAddressLines(grid, row, 2, {txtAdd1, txtAdd2, txtAdd3, txtCity, txtState, txtPin, txtPhone, txtMobile, txtFax, txtEmail});
    grid->setColumnStretch(2, 1);

    QWidget* order[] = {cboSalutation, txtName, cboCategory, txtAdd1, txtAdd2, txtAdd3, txtCity,
                        txtState, txtPin, txtPhone, txtMobile, txtFax, txtEmail};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    using R = AddressRecord;
    m_texts = {{txtName, &R::name},   {txtAdd1, &R::add1},     {txtAdd2, &R::add2},   {txtAdd3, &R::add3},
               {txtCity, &R::city},   {txtState, &R::state},   {txtPin, &R::pin},     {txtPhone, &R::phone},
               {txtMobile, &R::mobile}, {txtFax, &R::fax},     {txtEmail, &R::email}};
}

void frmAddress::buildButtons()
{
    form = RecordMode::make(this, this, RecordMode::Look{.icons = false},
                            RecordMode::childWindowSteps(this, RecordMode::listAndDetail(fraName, fraDetail)),
                            QStringLiteral("Address Book "));
}

void frmAddress::load()
{
    if (!fraName->open(g_cnnMain, QStringLiteral("Address"))) msgBox(fraName->lastError());
    // The categories are read once, when the window opens.
    clsMasterMsg categories;
    if (categories.InitializeObj(QStringLiteral("AddressCategory"), g_cnnMain, false, QString(), QStringLiteral("Name"))) {
        categories.fetchAll();
        for (int r = 0; r < categories.rowCount(); ++r) cboCategory->addItem(categories.cellText(r, 0));
    }
    form->setMode(FormMode::View, false);
    showCurrentRow();
    boxes::centreInParent(this);
}

void frmAddress::showCurrentRow()
{
    if (form->editing()) return;
    if (fraName->rows() == 0) {
        fillFields(AddressRecord{});
        return;
    }
    const Fetched<std::optional<AddressRecord>> read = readAddress(g_cnnMain, fraName->currentCode());
    if (!read.ok()) msgBox(read.failure.description);
    const std::optional<AddressRecord>& r = read.value();
    if (r) fillFields(*r);
}

void frmAddress::fillFields(const AddressRecord& r)
{
    m_record = r;
    cboSalutation->setSalutation(r.salutation);
    cboCategory->setEditText(r.category);
    m_texts.show(r);
}

AddressRecord frmAddress::readFields() const
{
    AddressRecord r = m_record;
    r.salutation = cboSalutation->salutation();
    r.category = cboCategory->currentText();
    m_texts.read(r);
    return r;
}

void frmAddress::cmdAdd_Click()
{
    AddressRecord r;
    r.code = QString::number(shownValue(nextAddressCode(g_cnnMain)));
    fillFields(r);
    cboSalutation->setSalutation(QStringLiteral("Dr."));
    m_returnName = fraName->currentName();
    form->setMode(FormMode::Add, true);
    cboSalutation->setFocus();
}

void frmAddress::cmdModify_Click()
{
    if (fraName->rows() == 0) return;
    m_returnName = fraName->currentName();
    form->setMode(FormMode::Edit, true);
    cboSalutation->setFocus();
}

void frmAddress::cmdSave_Click()
{
    const AddressRecord r = readFields();
    const SaveResult saved = saveAddress(g_cnnMain, r, form->mode() == FormMode::Add);
    // The code has no box of its own: the name is where to act.
    const auto focusFirst = [this](const Reasons& reasons) {
        (reasons.first().field == AddressAdd1Field ? txtAdd1 : txtName)->setFocus();
    };
    if (showWhyNotSaved(saved, focusFirst)) return;
    m_returnName = r.name;
    if (!fraName->requery()) msgBox(fraName->lastError());
    form->setMode(FormMode::View, false);
    fraName->selectName(m_returnName);
    showCurrentRow();
    fraName->txtFind->setFocus();
}

void frmAddress::cmdCancel_Click()
{
    form->setMode(FormMode::View, false);
    fraName->selectName(m_returnName);
    showCurrentRow();
    fraName->txtFind->setFocus();
}

void frmAddress::cmdDelete_Click()
{
    if (!m_blnDelete || fraName->rows() == 0) return;
    if (!askDelete(txtName->text())) return;
    const DeleteResult deleted = deleteAddress(g_cnnMain, fraName->currentCode());
    if (!deleted.ok) {
        showFailure(deleted.failure);
        return;
    }
    const int row = fraName->row();
    fraName->requery();
    if (fraName->rows() > 0) fraName->setRow(std::min(row, fraName->rows() - 1));
    showCurrentRow();
}
