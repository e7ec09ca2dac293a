/*
 * Shows and edits the firm's one detail record, with a text box for each field of CompanyDetail.
 * Showing the window starts the load, which sets the view mode and fills the boxes; Modify unlocks
 * them, and Save or Cancel locks them again. The RecordMode object runs these steps from its
 * buttons and calls back to enable or disable the frame. Box number and field number are the same
 * throughout, so reading and writing are plain loops.
 */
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

using boxes::named;

frmCompanyDetail::frmCompanyDetail(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCompanyDetail"));
    fraDetail = named(new QGroupBox(this), "fraDetail");
    // The index is the field's number in CompanyDetail, and it also picks the length limit. A
    // field added to that enumeration gets its box here, but needs a row in the form layout below
    // to be seen in its place.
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

    auto* rows = new QFormLayout(fraDetail);
    rows->addRow(QStringLiteral("Name :"), txtFields[CompanyName]);
    rows->addRow(QStringLiteral("Address :"), txtFields[CompanyAddress1]);
    rows->addRow(QString(), txtFields[CompanyAddress2]);
    rows->addRow(QString(), txtFields[CompanyAddress3]);
    rows->addRow(QStringLiteral("Phone :"), txtFields[CompanyPhone1]);
    rows->addRow(QString(), txtFields[CompanyPhone2]);
    rows->addRow(QStringLiteral("Fax :"), txtFields[CompanyFax]);
    rows->addRow(QStringLiteral("E-Mail :"), txtFields[CompanyEMail]);
    rows->addRow(QStringLiteral("RST/TIN :"), txtFields[CompanyRstTin]);
    rows->addRow(QStringLiteral("TIN No. :"), txtFields[CompanyTin]);
    rows->addRow(QStringLiteral("Cst No.:"), txtFields[CompanyCstNo]);
    rows->addRow(QStringLiteral("Branch Code:"), txtFields[CompanyBranchCode]);

    form = new RecordMode(
        this, this, RecordMode::Look{.icons = false, .withAdd = false, .withDelete = false, .minWidthTwips = 1095});
    // The lock step is what makes the boxes read-only outside editing: it disables the whole
    // frame, so no box needs handling of its own.
    form->setSteps({.modify = [this] { cmdModify_Click(); },
                    .save = [this] { cmdSave_Click(); },
                    .cancel = [this] { cmdCancel_Click(); },
                    .close = [this] { boxes::closeChildWindow(this); },
                    .lock = [this](FormMode, bool editing) { fraDetail->setEnabled(editing); }});
    form->setStem(QStringLiteral("Company Detail"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    form->addTo(buttons);
    boxes::readableWhenLocked(fraDetail);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDetail);
    layout->addLayout(buttons);
    layout->addStretch();

    boxes::selectWholeTextOnFocus(this);
    setWindowTitle(QStringLiteral("Company Detail"));
}

void frmCompanyDetail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window can be shown more than once in its life, so the load goes through m_loadOnce and is
    // not called directly.
    m_loadOnce.ensure();
}

void frmCompanyDetail::load()
{
    form->setMode(FormMode::View, false);
    boxes::centreInParent(this);
    showRecord();
}

// Also serves Cancel: all boxes are overwritten from the data just read, so typed text does not
// survive it.
void frmCompanyDetail::showRecord()
{
    const CompanyDetailRead read = loadCompanyDetail(g_cnnMain);
    if (!read.ok) showFailure(read.failure);
    for (int i = 0; i < CompanyFieldCount; ++i) txtFields[size_t(i)]->setText(read.detail.fields[size_t(i)]);
}

// Includes the hidden company code box. showRecord put the stored code there, so a save hands it
// back as it was loaded.
CompanyDetail frmCompanyDetail::readBoxes() const
{
    CompanyDetail d;
    for (int i = 0; i < CompanyFieldCount; ++i) d.fields[size_t(i)] = txtFields[size_t(i)]->text();
    return d;
}

void frmCompanyDetail::cmdModify_Click()
{
    if (!m_blnModify) return;
    form->setMode(FormMode::Edit, true);
    txtFields[CompanyName]->setFocus();
}

// When the save is refused, the window stays in edit mode with the typed text intact. The focus
// moves to the name only if one of the reasons concerns that field.
void frmCompanyDetail::cmdSave_Click()
{
    const SaveResult saved = saveCompanyDetail(g_cnnMain, readBoxes());
    const auto focusName = [this](const Reasons& reasons) {
        for (const Reason& r : reasons)
            if (r.field == CompanyName) txtFields[CompanyName]->setFocus();
    };
    if (showWhyNotSaved(saved, focusName)) return;
    form->setMode(FormMode::View, false);
}

void frmCompanyDetail::cmdCancel_Click()
{
    // The record is read again from the database, as no copy of the values from before the edit is
    // kept.
    showRecord();
    form->setMode(FormMode::View, false);
}

void frmCompanyDetail::keyPressEvent(QKeyEvent* event)
{
    // The record form gets the key first, and only a key it does not take goes on to QWidget.
    if (!form->escape(event)) QWidget::keyPressEvent(event);
}
