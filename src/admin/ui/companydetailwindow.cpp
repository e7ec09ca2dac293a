#include "admin/ui/companydetailwindow.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/saveoutcome.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

frmCompanyDetail::frmCompanyDetail(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCompanyDetail"));
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    for (int i = 0; i < CompanyFieldCount; ++i) {
        auto* box = new QLineEdit(fraDetail);
        box->setObjectName(QStringLiteral("txtFields%1").arg(i));
        box->setMaxLength(companyFieldLimit(i));
        txtFields[size_t(i)] = box;
    }
    // The company code selects firm-wide behaviour: it is kept, never typed here.
    txtFields[CompanyCoCode]->setVisible(false);
    for (int i : {int(CompanyName), int(CompanyAddress1), int(CompanyEMail)})
        txtFields[size_t(i)]->setMinimumWidth(boxes::twips(5000));

    auto* form = new QFormLayout(fraDetail);
    form->addRow(QStringLiteral("Name :"), txtFields[CompanyName]);
    form->addRow(QStringLiteral("Address :"), txtFields[CompanyAddress1]);
    form->addRow(QString(), txtFields[CompanyAddress2]);
    form->addRow(QString(), txtFields[CompanyAddress3]);
    form->addRow(QStringLiteral("Phone :"), txtFields[CompanyPhone1]);
    form->addRow(QString(), txtFields[CompanyPhone2]);
    form->addRow(QStringLiteral("Fax :"), txtFields[CompanyFax]);
    form->addRow(QStringLiteral("E-Mail :"), txtFields[CompanyEMail]);
    form->addRow(QStringLiteral("RST/TIN :"), txtFields[CompanyRstTin]);
    form->addRow(QStringLiteral("TIN No. :"), txtFields[CompanyTin]);
    form->addRow(QStringLiteral("Cst No.:"), txtFields[CompanyCstNo]);
    form->addRow(QStringLiteral("Branch Code:"), txtFields[CompanyBranchCode]);

    cmdModify = new QPushButton(QStringLiteral("&Modify"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdModify, cmdSave, cmdCancel, cmdClose}) {
        b->setMinimumWidth(boxes::twips(1095));
        buttons->addWidget(b);
    }
    boxes::readableWhenLocked(fraDetail);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDetail);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(cmdModify, &QPushButton::clicked, this, &frmCompanyDetail::onModify);
    connect(cmdSave, &QPushButton::clicked, this, &frmCompanyDetail::onSave);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCompanyDetail::onCancel);
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
    boxes::selectWholeTextOnFocus(this);
    setWindowTitle(QStringLiteral("Company Detail"));
}

void frmCompanyDetail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded) load();
}

void frmCompanyDetail::load()
{
    m_loaded = true;
    setForm(FormMode::View, false);
    boxes::centreInParent(this);
    showRecord();
}

void frmCompanyDetail::setForm(FormMode mode, bool editing)
{
    m_mode = mode;
    m_editing = editing;
    cmdModify->setVisible(!editing && m_blnModify);
    cmdClose->setVisible(!editing);
    cmdSave->setVisible(editing);
    cmdCancel->setVisible(editing);
    fraDetail->setEnabled(editing);
    setWindowTitle(QStringLiteral("Company Detail") + modeSuffix(mode));
}

void frmCompanyDetail::showRecord()
{
    const CompanyDetailRead read = loadCompanyDetail(g_cnnMain);
    if (!read.ok) msgBox(read.error);
    for (int i = 0; i < CompanyFieldCount; ++i) txtFields[size_t(i)]->setText(read.detail.fields[size_t(i)]);
}

CompanyDetail frmCompanyDetail::readBoxes() const
{
    CompanyDetail d;
    for (int i = 0; i < CompanyFieldCount; ++i) d.fields[size_t(i)] = txtFields[size_t(i)]->text();
    return d;
}

void frmCompanyDetail::onModify()
{
    if (!m_blnModify) return;
    setForm(FormMode::Edit, true);
    txtFields[CompanyName]->setFocus();
}

void frmCompanyDetail::onSave()
{
    const SaveResult saved = saveCompanyDetail(g_cnnMain, readBoxes());
    const auto focusName = [this](const Reasons& reasons) {
        for (const Reason& r : reasons)
            if (r.field == CompanyName) txtFields[CompanyName]->setFocus();
    };
    if (showWhyNotSaved(saved, focusName)) return;
    setForm(FormMode::View, false);
}

void frmCompanyDetail::onCancel()
{
    showRecord();
    setForm(FormMode::View, false);
}

void frmCompanyDetail::keyPressEvent(QKeyEvent* event)
{
    if (!pressForEscape(event, m_editing, cmdCancel, cmdClose)) QWidget::keyPressEvent(event);
}
