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
    for (int i : {int(EnquiryField::NameOfProject), int(EnquiryField::TelephoneNo), int(EnquiryField::Description)})
        addBox(i);
    QGridLayout* grid = fieldGrid();
    int row = 1;
    const auto add = [&](const char* caption, QWidget* box) {
        grid->addWidget(new QLabel(QLatin1String(caption), fraDetail), row, 0, Qt::AlignTop);
        grid->addWidget(box, row++, 1, 1, 3);
    };
    add("Name of Client:", txtPartyName);
    add("Address", txtAddress);
    add("Telephone No. :", txtFields[EnquiryField::TelephoneNo]);
    add("Name of Project :", txtFields[EnquiryField::NameOfProject]);
    add("Nature of Work :", txtNatureOfWork);
    add("Description :", txtFields[EnquiryField::Description]);
    finishFields({dtpDate[EnquiryField::Date], txtPartyName, txtAddress, txtFields[EnquiryField::TelephoneNo],
                  txtFields[EnquiryField::NameOfProject], txtNatureOfWork, txtFields[EnquiryField::Description]});
}

void frmEnquiryForm::showDocument(const QString& code)
{
    const Fetched<std::optional<Enquiry>> loaded = loadEnquiry(g_cnnMain, code);
    if (!loaded.ok()) {
        showFailure(loaded.failure);
        return;
    }
    if (!loaded.value) {
        emptyFields();
        return;
    }
    const Enquiry& e = *loaded.value;
    showHeader(e.code, e.name, e.date);
    txtPartyName->setText(e.partyName);
    txtFields[EnquiryField::NameOfProject]->setText(e.nameOfProject);
    txtFields[EnquiryField::NatureOfWorkCode]->setText(e.natureOfWorkCode);
    txtAddress->setPlainText(e.partyAddress);
    txtFields[EnquiryField::TelephoneNo]->setText(e.telephoneNo);
    txtFields[EnquiryField::Description]->setText(e.description);
}

SaveResult frmEnquiryForm::saveDocument(const QString& code)
{
    Enquiry e;
    e.code = code;
    e.name = txtFields[EnquiryField::Name]->text();
    e.partyName = txtPartyName->text();
    e.date = shownDate();
    e.natureOfWorkCode = txtFields[EnquiryField::NatureOfWorkCode]->text();
    e.nameOfProject = txtFields[EnquiryField::NameOfProject]->text();
    e.partyAddress = txtAddress->toPlainText();
    e.description = txtFields[EnquiryField::Description]->text();
    e.telephoneNo = txtFields[EnquiryField::TelephoneNo]->text();
    return saveEnquiry(g_cnnMain, e, {g_strExhibitionCode, g_strUserCode});
}
