// frmSaleGST's Save driven offscreen: the checks, the receipt step, the client step and
// the sale message.
#include "accounts/ui/salereceiptwindow.h"
#include "accounts/ui/voucherfields.h"
#include "core/globals.h"
#include "masters/ui/clientform.h"
#include "masters/ui/clientwindows.h"
#include "sales/ui/salegstwindow.h"
#include "salestest.h"
#include "support/loopbackgateway.h"
#include "support/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace sales;

namespace {

// Each test starts with the window in Add, holding one line of item 7 (quantity 2, rate 50). The
// test fills in the header, calls cmdSave_Click directly, and then looks at the messages, the mode
// and the stored rows. Mode View afterwards means the save went through; mode Add means it was
// refused or given up.
class SaleWindowSaveTest : public SaleTest {
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        g_strExhibitionCode = "1";
        g_strCompanyCode = "5";
        // Both settings start off, so the client step and the sale message come into play only in
        // tests that turn them on.
        g_blnAddMobileNoToClient = false;
        g_blnSendSMSOnSaleSave = false;
        makeItem(7);
        w = std::make_unique<frmSaleGST>();
        w->m_blnView = w->m_blnAdd = w->m_blnModify = true;
        w->show();
        w->cmdAdd->click();
        SaleLine l;
        l.itemKey = 7;
        l.qty = 2;
        l.rate = 50;
        w->lines().setLines({l});
    }
    void TearDown() override
    {
        // The window is destroyed before the globals are cleared and the base fixture is taken
        // down. The members setting and the gateway address are reset here too, because single
        // tests change them and globals outlive a test.
        w.reset();
        g_strExhibitionCode.clear();
        g_strCompanyCode.clear();
        g_blnAddMobileNoToClient = false;
        g_blnSendSMSOnSaleSave = false;
        g_blnUseMembersInSale = false;
        g_strSMSSendUrl.clear();
        SaleTest::TearDown();
    }
    void bankTransfer()
    {
        w->chkIsCash->setChecked(false);
        w->chkIsCashToParty->setChecked(false);
        w->chkIsBankTransaction->setChecked(true);
        w->txtFields(SaleField::PartyName)->setText("RAVI");
    }
    // A table name cannot be bound as a query parameter, so it is pasted into the text; pass
    // literals only. The count takes in rows whose IsInUse is 0 as well.
    int rows(const char* table) { return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
    // A cash bill for `name` with one line of item 7, in a window that is in Add.
    void cashBill(const QString& name, const QString& mobile)
    {
        // A finished save leaves the window in View, so a second bill in the same test needs Add
        // again. In Add already, the click is skipped, and setLines replaces the line that SetUp
        // put there.
        if (w->mode() != FormMode::Add) w->cmdAdd->click();
        SaleLine l;
        l.itemKey = 7;
        l.qty = 1;
        l.rate = 50;
        w->lines().setLines({l});
        w->chkIsCash->setChecked(true);
        w->txtFields(SaleField::PartyName)->setText(name);
        w->txtFields(SaleField::Address1)->setText("MG ROAD");
        w->txtFields(SaleField::Mobile)->setText(mobile);
    }

    std::unique_ptr<frmSaleGST> w;
};

TEST_F(SaleWindowSaveTest, ACashBillWithoutNameIsRefusedWithTheReason)
{
    w->chkIsCash->setChecked(true);
    w->txtFields(SaleField::PartyName)->clear();
    w->cmdSave_Click();
    EXPECT_EQ(messages.last(), "Cannot save - \rCustomer Name cannot be blank\r");
    EXPECT_EQ(rows("SalesMain"), 0);
    // A refused save stays in Add, so the user can fill in the name and try again.
    EXPECT_EQ(w->mode(), FormMode::Add);
}

TEST_F(SaleWindowSaveTest, AReceiptNotConfirmedWritesNothing)
{
    bankTransfer();
    // The handler has to be in place before the save, because cmdSave_Click does not return while
    // the receipt window is open.
    onNextModal<frmReciptsPaymentsFromSale>([](frmReciptsPaymentsFromSale* r) { r->reject(); });
    w->cmdSave_Click();
    EXPECT_EQ(rows("SalesMain"), 0);
    EXPECT_EQ(rows("Receipts"), 0);
    EXPECT_EQ(w->mode(), FormMode::Add);
}

// The number a new bank-transfer bill's receipt would show cannot be read: the error box,
// no receipt window with a number 0, nothing stored.
TEST_F(SaleWindowSaveTest, AFailedReceiptNumberReadRefusesTheSave)
{
    bankTransfer();
    // With the table renamed, the read of the next number fails inside the database, which is the
    // failure wanted here.
    sql("ALTER TABLE SalesMain RENAME TO SalesMainAway");
    bool receiptOpened = false;
    // The timer can fire only once an event loop runs, as one would inside a modal receipt window.
    // Should that window open after all, it is noted and closed, so the test fails instead of
    // hanging. With w as context, the timer dies with the window.
    QTimer::singleShot(0, w.get(), [&receiptOpened] {
        if (auto* r = qobject_cast<frmReciptsPaymentsFromSale*>(QApplication::activeModalWidget())) {
            receiptOpened = true;
            r->reject();
        }
    });
    // Taken after the rename, hence the name SalesMainAway. Whole rows are compared and not just
    // counts, so a changed stock figure would show up as well as an added row.
    const QStringList before = tableRows({"SalesMainAway", "SalesSub", "Receipts", "MItemStock"});
    w->cmdSave_Click();
    EXPECT_FALSE(receiptOpened);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().startsWith("Error No.: ")) << qPrintable(messages.last());
    EXPECT_TRUE(messages.last().contains("getNextName")) << qPrintable(messages.last());
    EXPECT_EQ(tableRows({"SalesMainAway", "SalesSub", "Receipts", "MItemStock"}), before);
    EXPECT_EQ(w->mode(), FormMode::Add);
}

TEST_F(SaleWindowSaveTest, FirmsWithoutTheReceiptStepSaveABankTransferBillDirectly)
{
    for (const char* company : {"1", "2", "11"}) {
        g_strCompanyCode = company;
        // The first firm finds the window in Add from SetUp; the later ones find it in View after
        // the save before them.
        if (w->mode() != FormMode::Add) w->cmdAdd->click();
        SaleLine l;
        l.itemKey = 7;
        l.qty = 1;
        w->lines().setLines({l});
        bankTransfer();
        w->cmdSave_Click();  // a receipt window would wait here for ever
        EXPECT_EQ(w->mode(), FormMode::View) << company;
    }
    // One bill for each of the three firms, and no receipt for any of them.
    EXPECT_EQ(rows("SalesMain"), 3);
    EXPECT_EQ(rows("Receipts"), 0);
}

TEST_F(SaleWindowSaveTest, AKnownOrBlankMobileOpensNoClientWindow)
{
    // With the setting on, the first bill carries a mobile number that client 4 already has and
    // the second carries none. Neither may add a client, so the table still holds one row at the
    // end.
    g_blnAddMobileNoToClient = true;
    insertRow("Client", {{"Code", 4}, {"ClientID", "4"}, {"Name", "RAVI"}, {"Mobile", "9876543210"}});
    w->chkIsCash->setChecked(true);
    w->txtFields(SaleField::PartyName)->setText("RAVI");
    w->txtFields(SaleField::Mobile)->setText("9876543210");
    w->cmdSave_Click();  // a client window would wait here for ever
    ASSERT_EQ(w->mode(), FormMode::View);
    w->cmdAdd->click();
    SaleLine l;
    l.itemKey = 7;
    l.qty = 1;
    w->lines().setLines({l});
    w->chkIsCash->setChecked(true);
    w->txtFields(SaleField::PartyName)->setText("ANU");
    w->txtFields(SaleField::Mobile)->clear();
    w->cmdSave_Click();
    EXPECT_EQ(w->mode(), FormMode::View);
    EXPECT_EQ(rows("SalesMain"), 2);
    EXPECT_EQ(rows("Client"), 1);
}

TEST_F(SaleWindowSaveTest, ANewClientIsRegisteredAndTheBillGoesToThatMemberWithTheBuyerKept)
{
    g_blnAddMobileNoToClient = true;
    g_blnUseMembersInSale = true;
    insertRow("Client", {{"Code", 4}, {"ClientID", "4"}, {"Name", "RAVI"}, {"Mobile", "9876543210"}});
    cashBill("SUNIL", "9810012345");
    bool opened = false;
    onNextModal<frmClientModal>([&opened](frmClientModal* c) {
        // The flag proves that the client window really opened; the checks inside the handler
        // would otherwise be skipped without a sound.
        opened = true;
        EXPECT_EQ(c->txtFields(14)->text(), "9810012345");
        c->form->form->cmdSave->click();
    });
    w->cmdSave_Click();
    ASSERT_TRUE(opened);
    ASSERT_EQ(w->mode(), FormMode::View);
    // The code given to the new client is not known beforehand, so it is looked up by the mobile
    // number and must differ from the existing client 4.
    const QString client = value("SELECT Code FROM Client WHERE Mobile = '9810012345'").toString();
    ASSERT_FALSE(client.isEmpty());
    EXPECT_NE(client, "4");
    EXPECT_TRUE(w->chkToMembers->isChecked());
    // The columns are joined into one string so that a single comparison covers them all. The
    // buyer must stay SUNIL as typed, although the bill now points to the new client.
    EXPECT_EQ(value("SELECT IsSaleToMember || ':' || MemberCode || ':' || PartyName || ':' || MobileNo "
                    "FROM SalesMain WHERE IsInUse <> 0")
                  .toString(),
              "1:" + client + ":SUNIL:9810012345");
}

TEST_F(SaleWindowSaveTest, ARegistrationLeftWithoutSavingLeavesTheBillWithoutMember)
{
    g_blnAddMobileNoToClient = true;
    g_blnUseMembersInSale = true;
    cashBill("SUNIL", "9810012345");
    onNextModal<frmClientModal>([](frmClientModal* c) { c->form->form->cmdCancel->click(); });
    w->cmdSave_Click();
    ASSERT_EQ(w->mode(), FormMode::View);
    EXPECT_EQ(rows("Client"), 0);
    // The expected "0:" is a flag of 0 followed by an empty member code. A NULL code would turn
    // the whole joined value into NULL and fail here. The bill itself is still saved.
    EXPECT_EQ(value("SELECT IsSaleToMember || ':' || MemberCode FROM SalesMain").toString(), "0:");
}

// Two receipts already carry the bill's number: the step says so and takes a new one,
// which the save stores beside them.
TEST_F(SaleWindowSaveTest, TwoReceiptsOfTheBillAreReportedAndANewOneIsStored)
{
    insertRow("MParty", {{"Code", 2}, {"Name", "Canara Bank"}, {"AccountTypeCode", 2}});
    // Gives receipts 5 and 6 the names 12 and 13, both with SaleName 1, the number this first bill
    // will get.
    for (int code : {5, 6})
        insertRow("Receipts", {{"Code", code}, {"Name", code + 7}, {"SaleName", "1"}, {"IsInUse", 1},
                               {"ExhibitionCode", 1}, {"Amount", 100}, {"Date", "2024-04-01"}});
    SaleLine l = w->lines().lines().at(0);
    calculateLineAmounts(l, false);  // as entry leaves it: the receipt takes the shown total
    w->lines().setLines({l});
    bankTransfer();
    onNextModal<frmReciptsPaymentsFromSale>([](frmReciptsPaymentsFromSale* r) {
        // The Add caption shows that the step started a new receipt and did not load either of the
        // two existing ones.
        EXPECT_EQ(r->windowTitle(), "Receipts  -Add");
        r->fraDetail->txtFields[accounts::AccountCodeField]->setText("2");
        r->fraDetail->txtAccount->setText("Canara Bank");
        r->form->cmdSave->click();
    });
    w->cmdSave_Click();
    EXPECT_EQ(messages.texts(), QStringList{"Error : Only one record should be found"});
    ASSERT_EQ(w->mode(), FormMode::View);
    EXPECT_EQ(value("SELECT Name FROM SalesMain WHERE IsInUse <> 0").toString(), "1");
    // The two receipts inserted above plus the one just saved.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Receipts WHERE SaleName = '1' AND IsInUse <> 0").toInt(), 3);
    // Leaving out codes 5 and 6 singles out the new receipt, which must carry the bill's net
    // amount and account 2.
    EXPECT_EQ(value("SELECT Amount || ':' || AccountCode FROM Receipts WHERE Code NOT IN (5, 6)").toString(),
              value("SELECT NetAmount || ':2' FROM SalesMain").toString());
    // Without this check the comparison above would also hold if both amounts were 0.
    EXPECT_NE(value("SELECT NetAmount FROM SalesMain").toDouble(), 0);
}

// The sale message goes to a gateway on the loopback interface; only a new bill with
// the setting on sends it.
TEST_F(SaleWindowSaveTest, OnlyANewBillWithTheSettingOnSendsTheSaleMessage)
{
    LoopbackGateway gateway;
    // The address carries placeholders for the mobile number and the message; the message text
    // comes from the SMSSaleBill row, which has its own placeholder for the bill number.
    g_strSMSSendUrl = gateway.address() + "/go?to=$mobileno$&m=$msg$";
    insertRow("WordDoc", {{"Code", 1}, {"Name", "SMSSaleBill"}, {"Particular", "Bill $BillNo$"}});

    cashBill("RAVI", "9876543210");
    w->cmdSave_Click();
    ASSERT_EQ(w->mode(), FormMode::View);
    EXPECT_TRUE(gateway.requests.isEmpty()) << "setting off";

    g_blnSendSMSOnSaleSave = true;
    w->cmdModify->click();
    ASSERT_EQ(w->mode(), FormMode::Edit);
    w->cmdSave_Click();
    ASSERT_EQ(w->mode(), FormMode::View);
    // Saving the edit leaves two rows in SalesMain for the one bill, so the row count is not the
    // number of bills.
    EXPECT_EQ(value("SELECT COUNT(*) FROM SalesMain").toInt(), 2);
    EXPECT_TRUE(gateway.requests.isEmpty()) << "edit";

    cashBill("ANU", "9876500000");
    w->cmdSave_Click();
    ASSERT_EQ(w->mode(), FormMode::View);
    // The list must hold exactly this one request. The new bill is number 2 although SalesMain
    // already had two rows, and the text "Bill 2" is percent-encoded: the space becomes %20,
    // giving Bill%202.
    EXPECT_EQ(gateway.requests, QStringList{"GET /go?to=9876500000&m=Bill%202 HTTP/1.1"});
}

}  // namespace
