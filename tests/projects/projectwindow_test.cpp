/*
 * Drives the enquiry and agreement windows by clicks and keys, then checks their boxes, title,
 * messages and stored rows. The title ends in View, Add or Edit, so the tests use it to see which
 * mode a window is in. Lists are modal and are answered through pick(), where an empty text closes
 * the list without a choice. After a save the windows show the new version, so the code box
 * changes on each modification while the number box does not.
 */
#include "core/ui/datebox.h"
#include "projects/projectdocument.h"
#include "projectwindowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace projects;

namespace {

TEST_F(ProjectWindowTest, EnquiryOffersNoPrintInAnyModeAndSavesNumberOne)
{
    frmEnquiryForm* w = enquiryWindow();
    EXPECT_EQ(w->windowTitle(), "Enquiry Form  -View");
    EXPECT_FALSE(w->cmdPrint->isVisible());
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Enquiry Form  -Add");
    EXPECT_FALSE(w->cmdPrint->isVisible());
    w->form->cmdSave->click();
    // The refused save leaves the window in Add mode, so the user can fill in the name and save
    // again.
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rParty Name cannot be blank\r"});
    EXPECT_EQ(w->windowTitle(), "Enquiry Form  -Add");
    // Cleared so that the check after the next save sees only messages raised by that save.
    messages.clear();
    w->txtPartyName->setText("RAVI");
    w->txtAddress->setPlainText("12 MG ROAD\nKOTA");
    w->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(w->txtFields[EnquiryField::Name]->text(), "1");
    EXPECT_EQ(w->txtFields[EnquiryField::Code]->text(), "1");
    EXPECT_EQ(w->windowTitle(), "Enquiry Form  -View");
    EXPECT_FALSE(w->cmdPrint->isVisible());
    w->form->cmdModify->click();
    EXPECT_EQ(w->windowTitle(), "Enquiry Form  -Edit");
    EXPECT_FALSE(w->cmdPrint->isVisible());
    w->form->cmdSave->click();
    // Saving without a change still writes a version: the code goes from 1 to 2 and the number
    // stays 1.
    EXPECT_EQ(w->txtFields[EnquiryField::Code]->text(), "2");
    EXPECT_EQ(w->txtFields[EnquiryField::Name]->text(), "1");
    EXPECT_EQ(value("SELECT PartyAddress FROM MEnquiry WHERE IsInUse <> 0").toString(), "12 MG ROAD\nKOTA");
}

TEST_F(ProjectWindowTest, EnquiryWithoutANatureShowsAnEmptyBoxAndAPickedOneItsName)
{
    enquiryRow(1, 1);
    frmEnquiryForm* w = enquiryWindow();
    // The hidden difference between code and name: no nature is kept as code 0, while the box the
    // user sees stays empty.
    EXPECT_EQ(w->txtFields[EnquiryField::NatureOfWorkCode]->text(), "0");
    EXPECT_EQ(w->txtNatureOfWork->text(), "");
    w->form->cmdModify->click();
    pick(w->txtNatureOfWork, "RES");
    EXPECT_EQ(w->txtNatureOfWork->text(), "RESIDENCE");
    // Closing the list keeps the choice.
    pick(w->txtNatureOfWork, QString());
    EXPECT_EQ(w->txtNatureOfWork->text(), "RESIDENCE");
    w->form->cmdSave->click();
    // 2 is the code of RESIDENCE, so the choice is still stored after the list was opened again
    // and closed.
    EXPECT_EQ(value("SELECT NatureOfWorkCode FROM MEnquiry WHERE IsInUse <> 0").toInt(), 2);
}

TEST_F(ProjectWindowTest, WindowWalksThePeriodByNumberAndArrowsStopAfterAdd)
{
    enquiryRow(1, 10);
    enquiryRow(2, 9);
    enquiryRow(3, 11, 2);
    frmEnquiryForm* w = enquiryWindow();
    // The window opens on the highest number of its period. That is 10, although it has the lower
    // code, and 11 is passed over because it belongs to period 2.
    EXPECT_EQ(w->txtFields[EnquiryField::Name]->text(), "10");
    w->cmdNext->click();
    // Next at the last document leaves it shown instead of emptying the window.
    EXPECT_EQ(w->txtFields[EnquiryField::Name]->text(), "10");
    w->setFocus();
    // The Up key acts as Previous. Focus is put on the window first so that the key goes there and
    // not to a box.
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(w->txtFields[EnquiryField::Name]->text(), "9");
    w->form->cmdAdd->click();
    // Cancel brings back the enquiry shown before Add.
    w->form->cmdCancel->click();
    EXPECT_EQ(w->txtFields[EnquiryField::Name]->text(), "9");
    w->setFocus();
    // From 9 the Down key would lead to 10, but after an Add the arrow keys no longer move. The
    // buttons still do, as the click on Last shows.
    QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(w->txtFields[EnquiryField::Name]->text(), "9");
    w->cmdLast->click();
    EXPECT_EQ(w->txtFields[EnquiryField::Name]->text(), "10");
}

TEST_F(ProjectWindowTest, GoToAnotherPeriodsNumberEmptiesTheWindowAndStaysInView)
{
    enquiryRow(1, 1);
    enquiryRow(2, 2, 2);
    frmEnquiryForm* w = enquiryWindow();
    ASSERT_EQ(w->txtPartyName->text(), "P1");
    // Number 2 exists only in period 2, so the window finds nothing and clears itself without
    // leaving View mode.
    goTo(w, "2");
    EXPECT_EQ(w->txtPartyName->text(), "");
    EXPECT_EQ(w->txtFields[EnquiryField::Code]->text(), "");
    EXPECT_EQ(w->windowTitle(), "Enquiry Form  -View");
    // Modify needs a document on show; on an empty window it does nothing.
    w->form->cmdModify->click();
    EXPECT_EQ(w->windowTitle(), "Enquiry Form  -View");
    // With nothing shown Next counts from number 0.
    w->cmdNext->click();
    EXPECT_EQ(w->txtPartyName->text(), "P1");
    // The number is compared as text, so "01" does not find number 1 and the window is emptied
    // again.
    goTo(w, "01");
    EXPECT_EQ(w->txtPartyName->text(), "");
}

TEST_F(ProjectWindowTest, AgreementClientComesOnlyFromTheListWithItsAddress)
{
    frmAgreement* w = agreementWindow();
    EXPECT_EQ(w->windowTitle(), "Agreement for Architectural Services  -View");
    EXPECT_TRUE(w->m_blnIsPayment);
    w->form->cmdAdd->click();
    EXPECT_FALSE(w->cmdPrint->isVisible());
    w->txtFields[AgreementField::SiteAddress]->setText("PLOT 4");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rCustomer Name cannot be blank\r"});
    messages.clear();
    // Choosing from the list sets three things at once: the name, the hidden party code and the
    // joined address.
    pick(w->txtPartyName, "ANIL");
    EXPECT_EQ(w->txtPartyName->text(), "ANIL");
    EXPECT_EQ(w->txtAddress->toPlainText(), "12 MG ROAD, NEAR PARK, KOTA, RAJ");
    // Closing the list without a choice keeps the client.
    pick(w->txtPartyName, QString());
    EXPECT_EQ(w->txtPartyName->text(), "ANIL");
    // The code is checked as well as the name, because the code is what gets saved.
    EXPECT_EQ(w->txtFields[AgreementField::PartyCode]->text(), "51");
    EXPECT_EQ(w->txtAddress->toPlainText(), "12 MG ROAD, NEAR PARK, KOTA, RAJ");
    w->txtFields[AgreementField::PaymentMode1]->setText("Advance");
    w->txtFields[AgreementField::PaymentPercent1]->setText("12.5 %");
    w->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_TRUE(w->cmdPrint->isVisible());
    // The box keeps what was typed until the agreement is shown again.
    EXPECT_EQ(w->txtFields[AgreementField::PaymentPercent1]->text(), "12.5 %");
    // Loads the saved version again. The boxes now show the stored numbers: "12.5 %" has become
    // 12.5, and the second stage, never filled in, shows 0.
    w->getDetail(w->txtFields[AgreementField::Code]->text());
    EXPECT_EQ(w->txtFields[AgreementField::PaymentPercent1]->text(), "12.5");
    EXPECT_EQ(w->txtFields[AgreementField::PaymentPercent1 + 1]->text(), "0");
}

TEST_F(ProjectWindowTest, AgreementPrintOpensAViewerOfTheShownVersion)
{
    frmAgreement* w = agreementWindow();
    w->form->cmdAdd->click();
    // A client is the one thing an agreement needs before it can be saved, and a saved agreement
    // is needed to print.
    pick(w->txtPartyName, "BINA");
    w->form->cmdSave->click();
    w->cmdPrint->click();
    w->cmdPrint->click();
    int prints = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<frmRptAgreement*>(top)) ++prints;
    // Two clicks give two windows: a print does not reuse the one already open.
    EXPECT_EQ(prints, 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
}

TEST_F(ProjectWindowTest, DeleteIsOfferedWithTheRightAndChangesNothing)
{
    enquiryRow(1, 1);
    frmEnquiryForm* w = enquiryWindow();
    ASSERT_TRUE(w->form->cmdDelete->isVisible());
    // The click asks nothing, keeps the row in use and leaves the enquiry on show.
    w->form->cmdDelete->click();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM MEnquiry WHERE IsInUse <> 0").toInt(), 1);
    EXPECT_EQ(w->txtPartyName->text(), "P1");
}

}  // namespace
