/*
 * Drives the receipts and payments window through its own buttons, keys and text boxes, and checks
 * the titles, fields, messages and stored rows that follow. A fixture supplies the parties and
 * opens the window; the tests add whatever vouchers they need before it opens, since it shows a
 * record straight away. Dialogs that block are answered by a handler queued with onNextModal,
 * which has to be in place before the click or key that opens them. Parameterised cases at the end
 * run once for receipts and once for payments.
 */
#include "accounts/ui/receiptprintwindow.h"
#include "accounts/ui/receiptspaymentswindow.h"
#include "accounts/ui/voucherfields.h"
#include "accountstest.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "support/modal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace accounts;

namespace {

// Party 1 has account type 1 and can be picked in the account box; party 7 has type 3 and two
// address lines, and serves as the customer.
class ReceiptsWindow : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        addParty(1, "Cash", 1);
        addParty(7, "Ravi Stores", 3, {{"Add1", "Market Road"}, {"Add2", "Kochi"}});
    }
    void TearDown() override
    {
        // Print windows are top-level widgets that the fixture holds no pointer to, so they are
        // found by type. topLevelWidgets() returns its own list, so deleting inside the loop does
        // not disturb the iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ReceiptPrintWindow*>(w)) delete w;
        // The window goes before the base class tears down what it works on. The pointer starts
        // null, so a test that never calls open() can be torn down too.
        delete window;
        AccountsTest::TearDown();
    }

    // A window as the menu command opens it: receipts (or payments) with all rights.
    void open(bool payment = false, bool rights = true)
    {
        // Caption, table and rights are set before show(), because the window puts up a record and
        // its buttons as it appears. The captions end in a space, and the titles expected by the
        // tests have two spaces before the dash.
        window = new frmReciptsPayments;
        window->m_strFormCaption = payment ? "Payments " : "Receipts ";
        window->m_strTableName = payment ? "Payments" : "Receipts";
        window->m_blnIsPayment = payment;
        window->m_blnView = window->m_blnAdd = window->m_blnModify = window->m_blnDelete = rights;
        window->show();
    }

    // The number a user sees is held in the Name column, while Code identifies one stored version
    // of the record. Modifying keeps the number and changes the code, so tests choose between
    // these two helpers with care.
    QString shownNumber() const { return window->fraDetail->txtFields[NameField]->text(); }
    QString shownCode() const { return window->fraDetail->code(); }

    // Owned by the fixture: open() creates it and TearDown() deletes it.
    frmReciptsPayments* window = nullptr;
};

TEST_F(ReceiptsWindow, OpensOnTheLastReceiptOfThePeriodAndAddsWithItsCaption)
{
    addVoucher(1, 1);
    addVoucher(2, 2);
    // Number 9 is the highest in the table but belongs to period 1, so the window must open on
    // number 2.
    addVoucher(3, 9, {{"ExhibitionCode", 1}});
    open();
    EXPECT_EQ(window->windowTitle(), "Receipts  -View");
    EXPECT_EQ(shownNumber(), "2");
    EXPECT_TRUE(window->cmdPrint->isVisible());
    window->form->cmdAdd->click();
    EXPECT_EQ(window->windowTitle(), "Receipts  -Add");
    EXPECT_FALSE(window->cmdPrint->isVisible());
    EXPECT_EQ(window->fraDetail->txtFields[AmountField]->text(), "0.00");
    // With no active window Qt reports no focus widget at all, so that case is accepted as well.
    EXPECT_TRUE(window->fraDetail->txtPartyName->hasFocus() || !QApplication::focusWidget());
    window->form->cmdCancel->click();
    EXPECT_EQ(window->windowTitle(), "Receipts  -View");
    // Cancelling the add brings back the record that was on show before it.
    EXPECT_EQ(shownNumber(), "2");
}

TEST_F(ReceiptsWindow, PaymentsNeverOfferPrint)
{
    // The last argument sends the row to the Payments table, which is the one open(true) reads.
    addVoucher(1, 1, {}, "Payments");
    open(true);
    EXPECT_EQ(window->windowTitle(), "Payments  -View");
    EXPECT_FALSE(window->cmdPrint->isVisible());
}

TEST_F(ReceiptsWindow, AWindowFilledByGetDetailFromAnotherWindowHasNoAddModifyOrDelete)
{
    addVoucher(4, 3);
    addVoucher(5, 4);
    open(false, false);
    // Code 4 holds number 3. Opening alone would have shown the last receipt, number 4, so the 3
    // proves that getDetail replaced it.
    window->getDetail("4");
    EXPECT_EQ(shownNumber(), "3");
    EXPECT_FALSE(window->form->cmdAdd->isVisible());
    EXPECT_FALSE(window->form->cmdModify->isVisible());
    EXPECT_FALSE(window->form->cmdDelete->isVisible());
    EXPECT_TRUE(window->form->cmdClose->isVisible());
}

// With numbers 1 to 3 the window opens on 3, and Up and Down move to 2 and back. Pressing Add once
// ends that, even when the add is cancelled: Up then leaves 3 in place, while cmdPrevious still
// moves to 2.
TEST_F(ReceiptsWindow, AfterOneAddTheArrowsNeverWalk)
{
    for (int n = 1; n <= 3; ++n) addVoucher(n, n);
    open();
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_EQ(shownNumber(), "2");
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(shownNumber(), "3");
    window->form->cmdAdd->click();
    window->form->cmdCancel->click();
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_EQ(shownNumber(), "3");
    window->cmdPrevious->click();  // the buttons still walk
    EXPECT_EQ(shownNumber(), "2");
}

TEST_F(ReceiptsWindow, GoToFindsTheNumberAsTyped)
{
    addVoucher(1, 5);
    addVoucher(2, 6);
    open();
    // The click below returns only when the dialog has closed, so the answer must be queued first.
    // The typed text is matched as text: "05" does not find number 5 and leaves the window without
    // a code, whereas "5" finds the row with code 1.
    onNextModal<frmGoto>([](frmGoto* go) {
        QTest::keyClicks(go->txtGoto, "05");
        go->cmdOk->click();
    });
    window->cmdGoTo->click();
    EXPECT_EQ(shownCode(), "");
    onNextModal<frmGoto>([](frmGoto* go) {
        QTest::keyClicks(go->txtGoto, "5");
        go->cmdOk->click();
    });
    window->cmdGoTo->click();
    EXPECT_EQ(shownCode(), "1");
}

TEST_F(ReceiptsWindow, SavingWithNeitherPartyNorAccountNamesBothAndFocusesTheParty)
{
    open();
    window->form->cmdAdd->click();
    // Focus moves only within an active window. It is put on the remark first, so that finding it
    // on the party name afterwards can only be the work of the refused save.
    QApplication::setActiveWindow(window);
    window->fraDetail->txtFields[RemarkField]->setFocus();
    window->form->cmdSave->click();
    // Both faults arrive in a single message, separated by carriage returns, not as two messages.
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rCustomer Name cannot be blank\rAccount Name cannot be blank\r"});
    EXPECT_EQ(QApplication::focusWidget(), window->fraDetail->txtPartyName);
    EXPECT_EQ(window->windowTitle(), "Receipts  -Add");
    EXPECT_EQ(rows("Receipts"), 0);
}

TEST_F(ReceiptsWindow, AnAmountThatIsNoNumberIsRefused)
{
    open();
    window->form->cmdAdd->click();
    // The codes are written straight into their fields, without the pick lists, so that the amount
    // is the only thing left to refuse.
    window->fraDetail->txtFields[PartyCodeField]->setText("7");
    window->fraDetail->txtFields[AccountCodeField]->setText("1");
    window->fraDetail->txtFields[AmountField]->setText("abc");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rAmount should be a number\r"});
    EXPECT_EQ(rows("Receipts"), 0);
}

TEST_F(ReceiptsWindow, PickingTheCustomerShowsTheAddressAndWhatIsDue)
{
    // An unpaid bill of 1000 in the working period, against which 400 has been received. The
    // amount due is receipts less bills: 400 - 1000 = -600.00.
    insertRow("SalesMain", {{"Code", 1}, {"Name", 1}, {"PartyCode", "7"}, {"NetAmount", 1000}, {"IsCash", 0},
                            {"IsInUse", 1}, {"ExhibitionCode", kPeriod}});
    addVoucher(1, 1, {{"Partycode", "7"}, {"Amount", 400}});
    open();
    window->form->cmdAdd->click();
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) {
        // "avi" sits inside "Ravi Stores", so the search does not depend on the start of the name.
        QTest::keyClicks(l->txtFind, "avi");
        l->cmdOk->click();
    });
    QTest::keyClick(window->fraDetail->txtPartyName, Qt::Key_R);
    EXPECT_EQ(window->fraDetail->txtPartyName->text(), "Ravi Stores");
    EXPECT_EQ(window->fraDetail->txtFields[PartyCodeField]->text(), "7");
    EXPECT_EQ(window->fraDetail->txtAddress->toPlainText(), "Market Road, Kochi");
    EXPECT_EQ(window->fraDetail->lblAmountDue->text(), "-600.00");
    EXPECT_TRUE(window->fraDetail->lblAmountDue->isVisible());

    // Accepting the list without typing takes the row it starts on, here Cash.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdOk->click(); });
    QTest::keyClick(window->fraDetail->txtAccount, Qt::Key_C);
    EXPECT_EQ(window->fraDetail->txtAccount->text(), "Cash");
    window->form->cmdSave->click();
    // The streamed text is evaluated only when the check fails, so last() is not called on an
    // empty list.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(shownNumber(), "2");
    EXPECT_EQ(window->windowTitle(), "Receipts  -View");
    // The amount due belongs to entry and is blank again once the window is back in View.
    EXPECT_EQ(window->fraDetail->lblAmountDue->text(), "");
}

TEST_F(ReceiptsWindow, ModifySavesANewVersionUnderTheSameNumber)
{
    addVoucher(1, 1, {{"Partycode", "7"}, {"AccountCode", 1}});
    open();
    window->form->cmdModify->click();
    EXPECT_EQ(window->windowTitle(), "Receipts  -Edit");
    window->fraDetail->txtFields[AmountField]->setText("75.50");
    window->form->cmdSave->click();
    // The save adds a row with code 2 and retires code 1 by clearing IsInUse; both rows carry
    // number 1.
    EXPECT_EQ(shownCode(), "2");
    EXPECT_EQ(shownNumber(), "1");
    EXPECT_EQ(value("SELECT Amount FROM Receipts WHERE Code = 2 AND IsInUse <> 0").toDouble(), 75.5);
    EXPECT_EQ(value("SELECT IsInUse FROM Receipts WHERE Code = 1").toInt(), 0);
}

TEST_F(ReceiptsWindow, AReceiptTakenFromASaleBillCannotBeModifiedHere)
{
    addVoucher(1, 1, {{"SaleName", "44"}, {"SalePartyName", "Anil"}, {"SaleAddress1", "House 4"},
                      {"SaleAddress2", "Aluva"}, {"SaleAddress3", "Kerala"}});
    open();
    EXPECT_EQ(window->fraDetail->txtPartyName->text(), "Anil");
    // An address taken from the bill is joined by line breaks, unlike a party's address, which is
    // joined by commas.
    EXPECT_EQ(window->fraDetail->txtAddress->toPlainText(), "House 4\nAluva\nKerala");
    window->form->cmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot modify this Record"});
    EXPECT_EQ(window->windowTitle(), "Receipts  -View");
}

TEST_F(ReceiptsWindow, PrintOpensTheLayoutTheReceiptTypeChooses)
{
    addVoucher(1, 1, {{"Partycode", "7"}});
    open();
    // The two spellings differ only in case yet lead to different layouts, so the setting is
    // case-sensitive. The names are sorted below because the order of the top-level widgets is not
    // something to rely on.
    g_strReceiptType = "single";
    window->cmdPrint->click();
    g_strReceiptType = "Single";
    window->cmdPrint->click();
    QStringList kinds;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ReceiptPrintWindow*>(w)) kinds << w->objectName();
    kinds.sort();
    EXPECT_EQ(kinds, (QStringList{"frmRptReceipt", "frmRptReceiptSingle"}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ReceiptsWindow, PrintingAReceiptOfAnotherPeriodSaysNothingToPrint)
{
    // getDetail loads by code whatever the period, so the receipt can be on show while printing,
    // which looks in the working period, finds no row.
    addVoucher(1, 1, {{"ExhibitionCode", 1}});
    open(false, false);
    window->getDetail("1");
    window->cmdPrint->click();
    EXPECT_EQ(messages.texts(), QStringList{"Nothing to print"});
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<ReceiptPrintWindow*>(w), nullptr);
}

// With no cash or bank account in the parties, the account box says what to add
// instead of opening an empty list; once one is added the list offers it.
class ReceiptsWithoutAccounts : public ReceiptsWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(ReceiptsWithoutAccounts, TheAccountBoxSaysWhatToAdd)
{
    // Removes the Cash party that SetUp added, along with any other party the account list could
    // offer.
    sql("DELETE FROM MParty WHERE AccountTypeCode IN (1, 2)");
    open(GetParam());
    window->form->cmdAdd->click();
    // If a list did open, its event loop would block the key click below. The timer fires inside
    // that loop, records the failure and closes the list, so the test fails instead of hanging.
    QTimer::singleShot(0, [] {
        if (QWidget* list = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a list opened";
            list->close();
        }
    });
    QTest::keyClick(window->fraDetail->txtAccount, Qt::Key_C);
    QApplication::processEvents();  // the guard has run before the next list opens
    EXPECT_EQ(messages.texts(), QStringList{"Add a party of type Cash or Bank first"});
    EXPECT_EQ(window->fraDetail->txtAccount->text(), "");
    EXPECT_EQ(window->fraDetail->txtFields[AccountCodeField]->text(), "");

    messages.clear();
    // Account type 2 is enough for the list to open, and this is now the only party it can offer.
    addParty(2, "Canara Bank", 2);
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdOk->click(); });
    QTest::keyClick(window->fraDetail->txtAccount, Qt::Key_C);
    EXPECT_EQ(window->fraDetail->txtAccount->text(), "Canara Bank");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ReceiptsWithoutAccounts, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Payments" : "Receipts"; });

}  // namespace
