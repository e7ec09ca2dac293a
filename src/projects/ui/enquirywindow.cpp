/*
 * Builds the enquiry window on the shared project document frame and moves one enquiry between the
 * store and the boxes. The frame makes the number, date, client, address and nature boxes, so the
 * constructor adds three more and lays out the rows. Loading fills the boxes from the version
 * read; saving gathers them into a new Enquiry for the store.
 */
#include "projects/ui/enquirywindow.h"

#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/saveoutcome.h"
#include "projects/projectstore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace projects;

frmEnquiryForm::frmEnquiryForm(QWidget* parent)
    : ProjectDocFrame(QStringLiteral("frmEnquiryForm"), EnquiryField::NatureOfWorkCode, parent)
{
    setWindowTitle(QStringLiteral("Enquiry Form"));
    // These must exist before the rows below use them; until addBox runs, their places in
    // txtFields are null.
    for (int i : {int(EnquiryField::NameOfProject), int(EnquiryField::TelephoneNo), int(EnquiryField::Description)})
        addBox(i);
    addFieldRow("Name of Client:", txtPartyName);
    addFieldRow("Address", txtAddress);
    addFieldRow("Telephone No. :", txtFields[EnquiryField::TelephoneNo]);
    addFieldRow("Name of Project :", txtFields[EnquiryField::NameOfProject]);
    addFieldRow("Nature of Work :", txtNatureOfWork);
    addFieldRow("Description :", txtFields[EnquiryField::Description]);
    finishFields({dtpDate[EnquiryField::Date], txtPartyName, txtAddress, txtFields[EnquiryField::TelephoneNo],
                  txtFields[EnquiryField::NameOfProject], txtNatureOfWork, txtFields[EnquiryField::Description]});
}

void frmEnquiryForm::showDocument(const QString& code)
{
    const auto loaded = loadEnquiry(g_cnnMain, code);
    // After a failed read the boxes keep the earlier document; when there is no such row they are
    // already emptied here.
    const Enquiry* e = versionToShow(loaded);
    if (!e) return;
    showHeader(e->code, e->name, e->date);
    txtPartyName->setText(e->partyName);
    txtFields[EnquiryField::NameOfProject]->setText(e->nameOfProject);
    // Just the code is set; the frame's getDetail looks up the visible name from it after this
    // method returns.
    txtFields[EnquiryField::NatureOfWorkCode]->setText(e->natureOfWorkCode);
    txtAddress->setPlainText(e->partyAddress);
    txtFields[EnquiryField::TelephoneNo]->setText(e->telephoneNo);
    txtFields[EnquiryField::Description]->setText(e->description);
}

SaveResult frmEnquiryForm::saveDocument(const QString& code)
{
    Enquiry e;
    e.code = code;
    e.name = txtFields[EnquiryField::Name]->text();
    e.partyName = txtPartyName->text();
    e.date = shownDate();
    // The hidden code is stored, not the text of txtNatureOfWork.
    e.natureOfWorkCode = txtFields[EnquiryField::NatureOfWorkCode]->text();
    e.nameOfProject = txtFields[EnquiryField::NameOfProject]->text();
    e.partyAddress = txtAddress->toPlainText();
    e.description = txtFields[EnquiryField::Description]->text();
    e.telephoneNo = txtFields[EnquiryField::TelephoneNo]->text();
    return saveEnquiry(g_cnnMain, e, {g_strExhibitionCode, g_strUserCode});
}
