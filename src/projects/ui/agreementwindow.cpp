/*
 * Lays out the agreement's boxes on the shared document frame and moves their contents to and from
 * an Agreement. The client and the nature of service are held as codes in hidden boxes, and the
 * visible names are looked up from those codes. The overrides divide the work: showDocument fills
 * the boxes, saveDocument reads them back as typed, and printDocument starts from the Code shown.
 * The check for a missing client and the conversion of the percentages are left to the store.
 */
#include "projects/ui/agreementwindow.h"

#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/fieldfeel.h"
#include "projects/projectstore.h"
#include "projects/ui/agreementprintwindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using boxes::named;

using namespace projects;

namespace {
// The description boxes are not numbered in a row: the first is 5, the others are 11 to 13. They
// are therefore reached through this list, whose order must match the descriptions array, while a
// payment box is found by adding the stage.
constexpr int kDescriptionBoxes[kAgreementDescriptions] = {AgreementField::Description1, AgreementField::Description2,
                                                           AgreementField::Description3, AgreementField::Description4};
}  // namespace

frmAgreement::frmAgreement(QWidget* parent)
    : ProjectDocFrame(QStringLiteral("frmAgreement"), AgreementField::NatureOfWorkCode, parent)
{
    setWindowTitle(QStringLiteral("Agreement for Architectural Services"));
    addBox(AgreementField::PartyCode)->hide();
    addBox(AgreementField::ServiceCode)->hide();
    addBox(AgreementField::SiteAddress);
    for (int i : kDescriptionBoxes) addBox(i)->setMaxLength(kDescriptionLength);
    // Stage s has its mode in box 14 + s and its percentage in box 21 + s, so the last stage (s =
    // 5) uses boxes 19 and 26. A seventh stage would put its mode in box 20 and its percentage in
    // box 27.
    for (int s = 0; s < kAgreementStages; ++s) {
        addBox(AgreementField::PaymentMode1 + s);
        addBox(AgreementField::PaymentPercent1 + s)->setMaximumWidth(boxes::twips(900));
    }
    txtAddress->setReadOnly(true);
    txtAddress->setFocusPolicy(Qt::NoFocus);
    txtNatureOfArchitecturalService = named(new QLineEdit(fraDetail), "txtNatureOfArchitecturalService");
    attachPicker(txtPartyName, [this](int& key) { pickParty(key); });
    attachPicker(txtNatureOfArchitecturalService, [this](int& key) { pickService(key); });

    QGridLayout* grid = fieldGrid();
    int row = 1;
    // Writes the caption in the current row without moving on, so that add can put the box beside
    // it. A caption that stands alone needs its own ++row afterwards, or the next widget would
    // land in the same row.
    const auto label = [&](const char* caption) {
        grid->addWidget(new QLabel(QLatin1String(caption), fraDetail), row, 0, Qt::AlignTop);
    };
    const auto add = [&](const char* caption, QWidget* box) {
        label(caption);
        grid->addWidget(box, row++, 1, 1, 3);
    };
    add("Name of Client:", txtPartyName);
    add("Address", txtAddress);
    add("Site Address:", txtFields[AgreementField::SiteAddress]);
    add("Nature of Work:", txtNatureOfWork);
    add("Nature of Architectural Service:", txtNatureOfArchitecturalService);
    label("Description:");
    ++row;
    for (int i : kDescriptionBoxes) grid->addWidget(txtFields[size_t(i)], row++, 0, 1, 4);
    label("Mode of Payment :");
    ++row;
    for (int s = 0; s < kAgreementStages; ++s) {
        grid->addWidget(txtFields[size_t(AgreementField::PaymentMode1 + s)], row, 0, 1, 3);
        grid->addWidget(txtFields[size_t(AgreementField::PaymentPercent1 + s)], row++, 3);
    }
    // The tab order follows the layout from top to bottom. The hidden code boxes are left out, and
    // so is the address, which takes no focus.
    QList<QWidget*> order{dtpDate[AgreementField::Date], txtPartyName, txtFields[AgreementField::SiteAddress],
                          txtNatureOfWork, txtNatureOfArchitecturalService};
    for (int i : kDescriptionBoxes) order << txtFields[size_t(i)];
    for (int s = 0; s < kAgreementStages; ++s)
        order << txtFields[size_t(AgreementField::PaymentMode1 + s)]
              << txtFields[size_t(AgreementField::PaymentPercent1 + s)];
    // Each call links a box to the one before it, so the loop starts at the second entry.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    finishFields({});
}

void frmAgreement::showEvent(QShowEvent* event)
{
    m_blnIsPayment = true;
    ProjectDocFrame::showEvent(event);
}

void frmAgreement::showDocument(const QString& code)
{
    const auto loaded = loadAgreement(g_cnnMain, code);
    const Agreement* a = versionToShow(loaded);
    // With no version to show, the method leaves before it touches a box, and the window keeps
    // what it displayed.
    if (!a) return;
    showHeader(a->code, a->name, a->date);
    txtFields[AgreementField::PartyCode]->setText(a->partyCode);
    for (int i = 0; i < kAgreementDescriptions; ++i) txtFields[size_t(kDescriptionBoxes[i])]->setText(a->descriptions[size_t(i)]);
    txtFields[AgreementField::SiteAddress]->setText(a->siteAddress);
    txtFields[AgreementField::NatureOfWorkCode]->setText(a->natureOfWorkCode);
    txtFields[AgreementField::ServiceCode]->setText(a->serviceCode);
    for (int s = 0; s < kAgreementStages; ++s) {
        txtFields[size_t(AgreementField::PaymentMode1 + s)]->setText(a->paymentModes[size_t(s)]);
        txtFields[size_t(AgreementField::PaymentPercent1 + s)]->setText(a->paymentPercents[size_t(s)]);
    }
    // These come last because they read the code boxes filled above. Called earlier, they would
    // look up the names for the codes of the document shown before.
    showClient();
    showService();
}

// The counterpart of showDocument: a new field has to be added to both, and to the store's column
// list, or it would be lost when a modification writes the next version. The code passed in
// decides whether the store modifies a version or creates a document; the texts go over unchecked.
SaveResult frmAgreement::saveDocument(const QString& code)
{
    Agreement a;
    a.code = code;
    a.name = txtFields[AgreementField::Name]->text();
    a.partyCode = txtFields[AgreementField::PartyCode]->text();
    a.date = shownDate();
    for (int i = 0; i < kAgreementDescriptions; ++i) a.descriptions[size_t(i)] = txtFields[size_t(kDescriptionBoxes[i])]->text();
    a.siteAddress = txtFields[AgreementField::SiteAddress]->text();
    a.natureOfWorkCode = txtFields[AgreementField::NatureOfWorkCode]->text();
    a.serviceCode = txtFields[AgreementField::ServiceCode]->text();
    for (int s = 0; s < kAgreementStages; ++s) {
        a.paymentModes[size_t(s)] = txtFields[size_t(AgreementField::PaymentMode1 + s)]->text();
        a.paymentPercents[size_t(s)] = txtFields[size_t(AgreementField::PaymentPercent1 + s)]->text();
    }
    return saveAgreement(g_cnnMain, a, {g_strExhibitionCode, g_strUserCode});
}

// The print reads the agreement by its Code, so edits not yet saved do not appear on it.
void frmAgreement::printDocument() { printAgreement(shownCode(), this); }

void frmAgreement::showClient()
{
    showProjectClient(txtFields[AgreementField::PartyCode], txtPartyName, txtAddress);
}

void frmAgreement::showService()
{
    // The name is always derived from the code box, so the two agree after a load as well as after
    // a pick.
    txtNatureOfArchitecturalService->setText(
        codeName(QStringLiteral("MNatureOfArchitecturalService"), txtFields[AgreementField::ServiceCode]->text()));
}

void frmAgreement::pickParty(int& key)
{
    pickProjectClient(key, txtFields[AgreementField::PartyCode], txtPartyName, txtAddress);
}

void frmAgreement::pickService(int& key)
{
    showHelpList(key, QStringLiteral("MNatureOfArchitecturalService"), txtFields[AgreementField::ServiceCode],
                 txtNatureOfArchitecturalService);
    // Looks the name up again from the code box after the list returns, so the text on view
    // belongs to the code that a save would store.
    showService();
}
