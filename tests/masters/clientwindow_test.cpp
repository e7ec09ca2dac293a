/*
 * Drives the client window and the modal quick registration window through their buttons and keys,
 * then compares what they show with the rows in the database. The tests seed clients and
 * categories first, open the window, press Add or Modify, fill the boxes and save. Message boxes
 * are collected in messages, so a test can check both their wording and that none appeared. A
 * modal window blocks its caller, so the handler that works it has to be registered with
 * onNextModal before the action that opens it.
 */
#include "core/ui/helplist.h"
#include "masters/clientstore.h"
#include "masters/ui/clientwindows.h"
#include "masters/ui/fieldfeel.h"
#include "masters/ui/masterlist.h"
#include "partiestest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace masters;

namespace {

// Indexes for txtFields, shared by both fixtures because the quick registration window numbers its
// boxes the same way. The enum is unscoped so that the names convert to int in those calls.
enum { Name = 1, Add1 = 2, Add2 = 3, Add3 = 4, CategoryCode = 12, Mobile = 14, Discount = 19, ClientID = 20 };

// Holds one frmClient per test. Tests seed their rows and set the company code before open(), so
// the window starts from that data.
class ClientWindowTest : public PartiesTest {
protected:
    frmClient& open()
    {
        window = new frmClient;
        window->m_blnView = window->m_blnAdd = window->m_blnModify = true;
        window->show();
        // QApplication::focusWidget() returns null while no window of the program is active, so
        // the focus checks depend on this.
        QApplication::setActiveWindow(window);
        return *window;
    }
    void TearDown() override
    {
        // The pointer is null if the window has already been destroyed, and deleting null does
        // nothing. The window goes before the base fixture is torn down.
        delete window.data();
        PartiesTest::TearDown();
    }
    QLineEdit* box(int index) const { return window->txtFields(index); }

    // A QPointer turns null when its object is destroyed, which lets tests that close the window
    // ask afterwards whether it is still there.
    QPointer<frmClient> window;
};

// The proposed Client ID follows the highest stored ID, not the row's code: with code 4 and ID 12
// stored, 13 is offered and not 5. While adding, the find frame is disabled, so no other record
// can be chosen halfway.
TEST_F(ClientWindowTest, AddProposesTheNextNumbersAndOpensOnDr)
{
    addClient(4, "12", "RAVI", "981");
    open();
    window->form->cmdAdd->click();
    EXPECT_EQ(window->windowTitle(), "Client  -Add");
    EXPECT_EQ(box(ClientID)->text(), "13");
    EXPECT_EQ(box(Name)->text(), "");
    EXPECT_EQ(window->cboSalutation->salutation(), "Dr.");
    EXPECT_FALSE(window->chkStudentConfirmed->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), window->cboSalutation);
    EXPECT_FALSE(window->fraName->isEnabled());
}

// An apostrophe would end a quoted SQL literal early, so D'SOUZA arriving whole shows that the
// save copes with it. The table starts empty, which is why the row is found under code 1 and gets
// Client ID 1.
TEST_F(ClientWindowTest, TypedLettersAreStoredInCapitalsWithTheirApostrophes)
{
    open();
    window->form->cmdAdd->click();
    QTest::keyClicks(box(Name), "d'souza");
    QTest::keyClicks(box(Add1), "mg road");
    QTest::keyClicks(box(Mobile), "98100");
    window->form->cmdSave->click();
    // The streamed text is evaluated only when the check fails, so last() is not called on an
    // empty list.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(cell("Client", "Name", 1).toString(), "D'SOUZA");
    EXPECT_EQ(cell("Client", "Add1", 1).toString(), "MG ROAD");
    EXPECT_EQ(cell("Client", "Salutation", 1).toString(), "Dr.");
    EXPECT_EQ(cell("Client", "ClientID", 1).toString(), "1");
    EXPECT_EQ(window->form->mode(), FormMode::View);
    EXPECT_EQ(window->fraName->currentName(), "D'SOUZA");
}

// The stored client has an empty mobile number, and so does the new one. That one empty box
// therefore fails two checks, as blank and as already existing.
TEST_F(ClientWindowTest, TheChecksComeInOrderAndTheFocusGoesToTheFirstFailingField)
{
    addClient(1, "1", "RAVI", "");
    open();
    window->form->cmdAdd->click();
    box(ClientID)->clear();
    window->form->cmdSave->click();
    // All the failures come in a single box, one per line in the order of the checks, each ended
    // by a carriage return.
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rName cannot be blank\rAddress cannot be blank\r"
                                            "Client ID cannot be blank\rMobile No. cannot be blank\r"
                                            "This Mobile No. already exists\r"});
    EXPECT_EQ(QApplication::focusWidget(), box(Name));
    EXPECT_EQ(window->form->mode(), FormMode::Add);
}

// The typed "ravi" becomes RAVI, the name already stored, and no address is given; for company 1
// neither stops the save. The mobile number still has to differ, hence 982 beside 981.
TEST_F(ClientWindowTest, CompanyOneMayRepeatANameLeaveTheAddressOutAndNotChangeTheDiscount)
{
    g_strCompanyCode = "1";
    addClient(1, "1", "RAVI", "981");
    open();
    EXPECT_FALSE(box(Discount)->isEnabled());
    window->form->cmdAdd->click();
    EXPECT_FALSE(box(Discount)->isEnabled());
    QTest::keyClicks(box(Name), "ravi");
    QTest::keyClicks(box(Mobile), "982");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(count("Client"), 2);
}

// Runs under the company code that the base fixture leaves, as the counterpart to the disabled box
// of company 1.
TEST_F(ClientWindowTest, OtherCompaniesEditTheDiscount)
{
    open();
    window->form->cmdAdd->click();
    EXPECT_TRUE(box(Discount)->isEnabled());
}

// Viewing shows the stored blank as it is; only Modify fills in "Dr.", and the save then writes
// it. Add1 is seeded because a blank address would refuse the save.
TEST_F(ClientWindowTest, EnteringAnEmptySalutationOffersDrAndSavingKeepsIt)
{
    addClient(1, "1", "RAVI", "981", {{"Add1", "X"}});
    open();
    EXPECT_EQ(window->cboSalutation->salutation(), "");
    window->form->cmdModify->click();
    EXPECT_EQ(window->cboSalutation->salutation(), "Dr.");
    window->form->cmdSave->click();
    EXPECT_EQ(cell("Client", "Salutation", 1).toString(), "Dr.");
}

TEST_F(ClientWindowTest, APickedCategoryShowsItsNameAndIsStoredByCode)
{
    addCategory("ClientCategory", 3, "SCIENCE");
    addCategory("ClientCategory", 5, "ARTS");
    addClient(1, "1", "RAVI", "981", {{"Add1", "X"}});
    open();
    window->form->cmdModify->click();
    // Registered before the key press, since the list opens inside keyClick and holds it until OK
    // is clicked.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdOk->click(); });
    QTest::keyClick(window->txtCategory, Qt::Key_S);
    EXPECT_EQ(window->txtCategory->text(), "SCIENCE");
    EXPECT_EQ(box(CategoryCode)->text(), "3");
    window->form->cmdSave->click();
    EXPECT_EQ(cell("Client", "CategoryCode", 1).toInt(), 3);
    // Checked again after the save, when the window is back to showing the stored record, which
    // holds only code 3.
    EXPECT_EQ(window->txtCategory->text(), "SCIENCE");
}

// Clearing the name alone is not the whole step: the code box is checked once the focus has moved
// on to another field. The column must end as NULL, not as 0 or an empty text.
TEST_F(ClientWindowTest, AnEmptiedCategoryNameDropsTheCategory)
{
    addCategory("ClientCategory", 3, "SCIENCE");
    addClient(1, "1", "RAVI", "981", {{"Add1", "X"}, {"CategoryCode", 3}});
    open();
    window->form->cmdModify->click();
    window->txtCategory->setFocus();
    window->txtCategory->clear();
    box(Add2)->setFocus();
    EXPECT_EQ(box(CategoryCode)->text(), "");
    window->form->cmdSave->click();
    EXPECT_TRUE(cell("Client", "CategoryCode", 1).isNull());
}

// ASHA is shown first, so Up has nowhere to go. With two clients the first Down reaches RAVI and
// the second must stay there instead of wrapping round.
TEST_F(ClientWindowTest, DownAndUpInTheFindBoxStopAtEitherEnd)
{
    addClient(1, "1", "ASHA", "981");
    addClient(2, "2", "RAVI", "982");
    open();
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Up);
    EXPECT_EQ(box(Name)->text(), "ASHA");
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Down);
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Down);
    EXPECT_EQ(box(Name)->text(), "RAVI");
}

// A refused save must leave the window open for correction; only the save that succeeds closes it.
// The blank Client ID causes the refusal, and putting "2" back lets the second save through.
TEST_F(ClientWindowTest, OpenedForOneClientItShowsTheRecordAloneAndClosesAfterASave)
{
    addClient(1, "1", "ASHA", "981", {{"Add1", "X"}});
    addClient(2, "2", "RAVI", "982", {{"Add1", "Y"}});
    open();
    window->m_blnDirectlyOpened = true;
    window->showSingleClient("2");
    EXPECT_FALSE(window->fraName->isVisible());
    EXPECT_EQ(window->form->mode(), FormMode::Edit);
    EXPECT_EQ(box(Name)->text(), "RAVI");
    box(ClientID)->clear();
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_TRUE(window->isVisible());
    box(ClientID)->setText("2");
    window->chkStudentConfirmed->setChecked(true);
    window->form->cmdSave->click();
    EXPECT_EQ(cell("Client", "StudentConfirmed", 2).toInt(), 1);
    // The window may be hidden or already destroyed by now, so the pointer is tested before it is
    // used.
    EXPECT_FALSE(window && window->isVisible());
}

// Escape in a field acts as Cancel here: the changed name is dropped and the window closes.
TEST_F(ClientWindowTest, OpenedForOneClientCancelClosesWithoutWriting)
{
    addClient(1, "1", "ASHA", "981", {{"Add1", "X"}});
    open();
    window->m_blnDirectlyOpened = true;
    window->showSingleClient("1");
    box(Name)->setText("CHANGED");
    QTest::keyClick(box(Name), Qt::Key_Escape);
    EXPECT_EQ(cell("Client", "Name", 1).toString(), "ASHA");
    EXPECT_FALSE(window && window->isVisible());
}

// ---- quick registration ----

class QuickRegistrationTest : public PartiesTest {
protected:
    // In order: the name, three address lines with the second left blank, and the mobile number.
    BillBuyer buyer{"Sunil Verma", "12 Station Road", "", "Patna", "9810012345"};
};

// The highest code is 7, so the new one is 8. The Client ID is also 8, but comes from the 7 of the
// other client, as "A5" is not a number to count on from. The name keeps its small letters because
// it is handed over and not typed.
TEST_F(QuickRegistrationTest, SavingTheBuyerUnchangedRegistersHimUnderTheNextNumbers)
{
    addClient(6, "7", "RAVI", "981");
    addClient(7, "A5", "ASHA", "982");
    onNextModal<frmClientModal>([](frmClientModal* w) {
        EXPECT_EQ(w->windowTitle(), "Client  -Add");
        EXPECT_EQ(w->focusWidget(), w->form->cboSalutation);
        w->form->form->cmdSave->click();
    });
    EXPECT_TRUE(registerBuyerAsClient(nullptr, buyer));
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    const QString code = okValue(clientCodeByMobile(db, "9810012345"));
    ASSERT_EQ(code, "8");
    const ClientRecord r = *okValue(readClient(db, code));
    EXPECT_EQ(r.salutation, "Dr.");
    EXPECT_EQ(r.name, "Sunil Verma");
    EXPECT_EQ(r.add1, "12 Station Road");
    EXPECT_EQ(r.add3, "Patna");
    EXPECT_EQ(r.clientID, "8");
    EXPECT_EQ(r.categoryCode, "");
    EXPECT_FALSE(r.studentConfirmed);
}

// The outcome is noted inside the handler, while the window is still open. Cancel must follow
// there too, or registerBuyerAsClient would not return.
TEST_F(QuickRegistrationTest, ABlankFirstAddressLineKeepsTheWindowOpenUntilCancel)
{
    buyer.add1.clear();
    bool stayedOpen = false;
    onNextModal<frmClientModal>([&stayedOpen, this](frmClientModal* w) {
        w->form->form->cmdSave->click();
        stayedOpen = w->isVisible() && messages.last() == "Cannot save - \rAddress cannot be blank\r"
                     && w->focusWidget() == w->txtFields(Add1);
        w->form->form->cmdCancel->click();
    });
    EXPECT_FALSE(registerBuyerAsClient(nullptr, buyer));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(count("Client"), 0);
}

// Each handler serves one window, so a second is registered for the second call. Both ways out
// must make registerBuyerAsClient return false.
TEST_F(QuickRegistrationTest, CancelOrClosingTheWindowWritesNothing)
{
    onNextModal<frmClientModal>([](frmClientModal* w) { QTest::keyClick(w->txtFields(Name), Qt::Key_Escape); });
    EXPECT_FALSE(registerBuyerAsClient(nullptr, buyer));
    onNextModal<frmClientModal>([](frmClientModal* w) { w->close(); });
    EXPECT_FALSE(registerBuyerAsClient(nullptr, buyer));
    EXPECT_EQ(count("Client"), 0);
}

// Differs from the full client window in two ways: there a repeated mobile number refuses the
// save, and company 1 finds the discount disabled.
TEST_F(QuickRegistrationTest, AMobileNumberAnotherClientHasIsAcceptedAndTheDiscountIsOpenForCompanyOne)
{
    g_strCompanyCode = "1";
    addClient(1, "1", "RAVI", "9810012345");
    onNextModal<frmClientModal>([](frmClientModal* w) {
        EXPECT_TRUE(w->txtFields(Discount)->isEnabled());
        EXPECT_EQ(w->form->cboSalutation->count(), 7);
        w->form->form->cmdSave->click();
    });
    EXPECT_TRUE(registerBuyerAsClient(nullptr, buyer));
    EXPECT_EQ(count("Client"), 2);
}

// The stored name is in capitals and the buyer's is not, so the comparison ignores case. Company 1
// may repeat a name in the full window, but not here.
TEST_F(QuickRegistrationTest, TheBuyersNameMustNotBeAnotherClientsForAnyCompany)
{
    g_strCompanyCode = "1";
    addClient(1, "1", "SUNIL VERMA", "981");
    onNextModal<frmClientModal>([this](frmClientModal* w) {
        w->form->form->cmdSave->click();
        EXPECT_EQ(messages.last(), "Cannot save - \rThis Name already exists\r");
        w->form->form->cmdCancel->click();
    });
    EXPECT_FALSE(registerBuyerAsClient(nullptr, buyer));
}

}  // namespace
