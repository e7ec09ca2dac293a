// frmSaleGST's Save driven offscreen: the checks, the receipt step and the client step.
#include "accounts/ui/salereceiptwindow.h"
#include "core/globals.h"
#include "sales/ui/salegstwindow.h"
#include "salestest.h"
#include "support/modal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace sales;

namespace {

class SaleWindowSaveTest : public SaleTest {
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        g_strExhibitionCode = "1";
        g_strCompanyCode = "5";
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
        w.reset();
        g_strExhibitionCode.clear();
        g_strCompanyCode.clear();
        g_blnAddMobileNoToClient = false;
        SaleTest::TearDown();
    }
    void bankTransfer()
    {
        w->chkIsCash->setChecked(false);
        w->chkIsCashToParty->setChecked(false);
        w->chkIsBankTransaction->setChecked(true);
        w->txtFields(SaleField::PartyName)->setText("RAVI");
    }
    int rows(const char* table) { return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

    std::unique_ptr<frmSaleGST> w;
};

TEST_F(SaleWindowSaveTest, ACashBillWithoutNameIsRefusedWithTheReason)
{
    w->chkIsCash->setChecked(true);
    w->txtFields(SaleField::PartyName)->clear();
    w->cmdSave_Click();
    EXPECT_EQ(messages.last(), "Cannot save - \rCustomer Name cannot be blank\r");
    EXPECT_EQ(rows("SalesMain"), 0);
    EXPECT_EQ(w->mode(), SaleMode::Add);
}

TEST_F(SaleWindowSaveTest, AReceiptNotConfirmedWritesNothing)
{
    bankTransfer();
    onNextModal<frmReciptsPaymentsFromSale>([](frmReciptsPaymentsFromSale* r) { r->reject(); });
    w->cmdSave_Click();
    EXPECT_EQ(rows("SalesMain"), 0);
    EXPECT_EQ(rows("Receipts"), 0);
    EXPECT_EQ(w->mode(), SaleMode::Add);
}

TEST_F(SaleWindowSaveTest, FirmsWithoutTheReceiptStepSaveABankTransferBillDirectly)
{
    for (const char* company : {"1", "2", "11"}) {
        g_strCompanyCode = company;
        if (w->mode() != SaleMode::Add) w->cmdAdd->click();
        SaleLine l;
        l.itemKey = 7;
        l.qty = 1;
        w->lines().setLines({l});
        bankTransfer();
        w->cmdSave_Click();  // a receipt window would wait here for ever
        EXPECT_EQ(w->mode(), SaleMode::View) << company;
    }
    EXPECT_EQ(rows("SalesMain"), 3);
    EXPECT_EQ(rows("Receipts"), 0);
}

TEST_F(SaleWindowSaveTest, AKnownOrBlankMobileOpensNoClientWindow)
{
    g_blnAddMobileNoToClient = true;
    insertRow("Client", {{"Code", 4}, {"ClientID", "4"}, {"Name", "RAVI"}, {"Mobile", "9876543210"}});
    w->chkIsCash->setChecked(true);
    w->txtFields(SaleField::PartyName)->setText("RAVI");
    w->txtFields(SaleField::Mobile)->setText("9876543210");
    w->cmdSave_Click();  // a client window would wait here for ever
    ASSERT_EQ(w->mode(), SaleMode::View);
    w->cmdAdd->click();
    SaleLine l;
    l.itemKey = 7;
    l.qty = 1;
    w->lines().setLines({l});
    w->chkIsCash->setChecked(true);
    w->txtFields(SaleField::PartyName)->setText("ANU");
    w->txtFields(SaleField::Mobile)->clear();
    w->cmdSave_Click();
    EXPECT_EQ(w->mode(), SaleMode::View);
    EXPECT_EQ(rows("SalesMain"), 2);
    EXPECT_EQ(rows("Client"), 1);
}

}  // namespace
