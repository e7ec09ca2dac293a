// Sale schemes and the period's sale rates: numbers taken at Save, one rate row per item
// of the brand, Update SP, the two modes kept apart, and prices set elsewhere kept.
#include "core/ui/flexgrid.h"
#include "stock/itemstockstore.h"
#include "stock/salerates.h"
#include "stock/ui/categoryitemratewindow.h"
#include "stock/ui/rategridpanel.h"
#include "stock/ui/saleschemewindow.h"
#include "stock/ui/sellingpricewindow.h"
#include "stockwindowtest.h"
#include "support/modal.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Gives the tests two items of brand ACME and one of ZENITH. Item 3 is there to show that work on
// one brand leaves the other alone, and items 1 and 2 have MRP and NLC values that keep the
// percentages easy to follow.
class SaleRatesTest : public StockWindowTest {
protected:
    void SetUp() override
    {
        // An override replaces the base version, so that one has to be called explicitly, ahead of
        // the inserts.
        StockWindowTest::SetUp();
        insertRow("MBrand", {{"Code", 1}, {"Name", "ACME"}});
        insertRow("MBrand", {{"Code", 2}, {"Name", "ZENITH"}});
        makeItem(1, {{"BrandCode", 1}, {"MRP", 250}, {"NLC", 100}, {"ItemCode", "A1"}});
        makeItem(2, {{"BrandCode", 1}, {"MRP", 80}, {"NLC", 60}, {"ItemCode", "A2"}});
        makeItem(3, {{"BrandCode", 2}, {"MRP", 10}});
    }
    // A template because frmSaleScheme and frmCategoryItemRate both go through it; it needs just
    // the three flags and Form_Load. The rights are set first so that they already hold while the
    // form loads.
    template <typename W>
    void openWithRights(W& w)
    {
        w.m_blnView = w.m_blnAdd = w.m_blnModify = true;
        w.Form_Load();
    }
    // Hands back the QVariant itself, so that a test can tell a NULL rate from a rate of 0.
    QVariant rate1(qint64 item, qint64 scheme)
    {
        return value("SELECT Rate1 FROM MSaleSchemeItemRate WHERE ItemCode = ? AND SaleSchemeCode = ?", {item, scheme});
    }
};

TEST_F(SaleRatesTest, TheFirstSchemeGetsCodeOneAtSave)
{
    frmSaleScheme w;
    openWithRights(w);
    EXPECT_EQ(w.dtLstSaleScheme->count(), 0);
    w.cmdAdd_Click();
    // Add leaves the code box empty; the number appears after Save, 1 for an empty table and then
    // 2.
    EXPECT_EQ(w.txtFields[0]->text(), "");
    w.txtFields[1]->setText("Diwali");
    w.cmdSaveSaleScheme_Click();
    EXPECT_EQ(w.txtFields[0]->text(), "1");
    EXPECT_EQ(value("SELECT Name FROM MSaleScheme WHERE Code = 1").toString(), "Diwali");
    w.cmdAdd_Click();
    w.txtFields[1]->setText("Pongal");
    w.cmdSaveSaleScheme_Click();
    EXPECT_EQ(w.txtFields[0]->text(), "2");
    // ASSERT rather than EXPECT: item(0) of an empty list is a null pointer, and the next line
    // dereferences it.
    ASSERT_EQ(w.dtLstSaleScheme->count(), 2);  // reloaded, highest first
    EXPECT_EQ(w.dtLstSaleScheme->item(0)->text(), "Pongal");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SaleRatesTest, ARateSaveWritesEveryItemOfTheBrandAndASecondSaveUpdates)
{
    insertRow("MSaleScheme", {{"Code", 1}, {"Name", "Old"}});
    insertRow("MSaleScheme", {{"Code", 4}, {"Name", "Current"}});
    // A rate of the other brand under the same scheme, which both saves below must leave at 9.
    insertRow("MSaleSchemeItemRate", {{"ItemCode", 3}, {"SaleSchemeCode", 4}, {"Rate1", 9}});
    frmSaleScheme w;
    openWithRights(w);
    // The window opens on the scheme with the highest code, 4, not on the first one entered.
    EXPECT_EQ(w.txtFields[0]->text(), "4");
    FlexGrid* grid = w.fraRemark->msgRemark;
    // A heading row and the two items of ACME. Item rows start at 1, and column 6 holds the rate.
    ASSERT_EQ(grid->rows(), 3);
    w.cmdModify_Click();
    grid->setTextMatrix(1, 6, "12.5");
    grid->setTextMatrix(2, 6, "");
    w.cmdSave_Click();
    EXPECT_DOUBLE_EQ(rate1(1, 4).toDouble(), 12.5);
    EXPECT_TRUE(rate1(2, 4).isNull());
    // isNull alone would also hold if item 2 had no row. The count of 3, items 1 and 2 plus the
    // earlier row of item 3, shows that a row was written with a NULL rate.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MSaleSchemeItemRate WHERE SaleSchemeCode = 4").toInt(), 3);
    EXPECT_EQ(grid->textMatrix(1, 6), "12.5");
    EXPECT_EQ(grid->textMatrix(2, 6), "");

    w.cmdModify_Click();
    grid->setTextMatrix(1, 6, "13");
    w.cmdSave_Click();
    EXPECT_DOUBLE_EQ(rate1(1, 4).toDouble(), 13);
    // The count is unchanged, so the second save updated the rows instead of adding new ones.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MSaleSchemeItemRate").toInt(), 3);
    EXPECT_DOUBLE_EQ(rate1(3, 4).toDouble(), 9);
}

TEST_F(SaleRatesTest, UpdateSPTakesTheDiscountOnMRPOrThePurchasePrice)
{
    insertRow("MSaleScheme", {{"Code", 1}, {"Name", "S"}});
    frmSaleScheme w;
    openWithRights(w);
    FlexGrid* grid = w.fraRemark->msgRemark;
    w.fraRemark->txtSPChangeByDiscount->setText("10");
    w.fraRemark->cmdUpdate_Click();  // not editing: nothing
    EXPECT_EQ(w.fraRemark->txtSPChange->text(), "");
    EXPECT_EQ(grid->textMatrix(1, 6), "");
    w.cmdModify_Click();
    // A discount of 10 becomes 90 percent of the MRP: 250 gives 225.00 and 80 gives 72.00.
    w.fraRemark->cmdUpdate_Click();
    EXPECT_EQ(w.fraRemark->txtSPChange->text(), "90");
    EXPECT_EQ(grid->textMatrix(1, 6), "225.00");
    EXPECT_EQ(grid->textMatrix(2, 6), "72.00");
    w.fraRemark->txtSPChange->setText("110");
    // With this box checked the percentage applies to NLC: 110% of 100 is 110.00, where the MRP of
    // 250 would give 275.00.
    w.fraRemark->chkNLC->setChecked(true);
    w.fraRemark->cmdUpdate_Click();
    EXPECT_EQ(grid->textMatrix(1, 6), "110.00");
    // 100 - 7.5 is 92.5, which comes back as the whole number 93.
    EXPECT_EQ(stock::updatePercent("", "7.5"), "93");
}

TEST_F(SaleRatesTest, RateModifyIsRefusedWhileASchemeIsAdded)
{
    insertRow("MSaleScheme", {{"Code", 1}, {"Name", "S"}});
    frmSaleScheme w;
    openWithRights(w);
    w.cmdAdd_Click();
    // The window has two forms, schemeForm for the schemes and form for the rates, and each locks
    // the other while it is in use. Modify is called directly here, so the refusal must come from
    // the handler and not just from the disabled button.
    w.cmdModify_Click();
    EXPECT_FALSE(w.form->editing());
    EXPECT_FALSE(w.form->cmdModify->isEnabled());
    w.cmdCancelSaleScheme_Click();
    // Cancelling the new scheme brings back the one that was shown before Add.
    EXPECT_EQ(w.txtFields[0]->text(), "1");
    w.cmdModify_Click();
    EXPECT_TRUE(w.form->editing());
    EXPECT_FALSE(w.schemeForm->cmdAdd->isEnabled());
}

TEST_F(SaleRatesTest, SaleRateSaveAddsAMissingStockRowOfThisPeriodOnly)
{
    // Item 1 has a row in the other period only, item 2 has one in this period, so one save has to
    // add a row and update another.
    addStockRow(1, {{"QtyInHand", 4}, {"SellingPrice", 7}}, kOtherPeriod);
    addStockRow(2, {{"QtyInHand", 5}, {"SellingPrice", 70}});
    frmCategoryItemRate w;
    openWithRights(w);
    FlexGrid* grid = w.fraRemark->msgRemark;
    ASSERT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->textMatrix(1, 3), "");  // no row in this period
    EXPECT_EQ(grid->textMatrix(1, 4), "250");
    w.cmdModify_Click();
    grid->setTextMatrix(1, 3, "240");
    w.cmdSave_Click();
    // The new row starts at quantity 0 and does not take over the 4 of the other period.
    EXPECT_DOUBLE_EQ(stockQty(1).toDouble(), 0);
    // In the SQL texts 3 is the working period and 2 the other one, whose price of 7 must survive.
    EXPECT_DOUBLE_EQ(value("SELECT SellingPrice FROM MItemStock WHERE ItemCode = 1 AND ExhibitionCode = 3").toDouble(), 240);
    EXPECT_DOUBLE_EQ(value("SELECT SellingPrice FROM MItemStock WHERE ItemCode = 1 AND ExhibitionCode = 2").toDouble(), 7);
    EXPECT_DOUBLE_EQ(stockQty(2).toDouble(), 5);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemStock").toInt(), 3);
    EXPECT_FALSE(w.form->editing());
}

TEST_F(SaleRatesTest, APriceSetThroughSetSPOfItemSurvivesTheNextSave)
{
    addStockRow(1, {{"SellingPrice", 200}});
    frmCategoryItemRate w;
    openWithRights(w);
    w.cmdModify_Click();
    FlexGrid* grid = w.fraRemark->msgRemark;
    grid->setTextMatrix(2, 3, "75");
    // Registered before the click, because the click opens the modal window and the lines after it
    // run once that window is closed. The handler writes 230 straight to the database and closes
    // with reject, so the grid has to pick up the new price whatever the dialog's result.
    onNextModal<frmSPOfAnItem>([this](frmSPOfAnItem* single) {
        EXPECT_TRUE(!stock::writeSellingPrice(db, 3, 1, 230.0).failed());
        single->reject();
    });
    w.cmdSetSPOfAnItem_Click();
    EXPECT_EQ(grid->textMatrix(1, 3), "230");
    EXPECT_EQ(grid->textMatrix(2, 3), "75");  // what was typed stays
    // The grid showed 200 when editing began. Had it kept that value, this save would write it
    // back over the 230.
    w.cmdSave_Click();
    EXPECT_DOUBLE_EQ(value("SELECT SellingPrice FROM MItemStock WHERE ItemCode = 1").toDouble(), 230);
    EXPECT_DOUBLE_EQ(value("SELECT SellingPrice FROM MItemStock WHERE ItemCode = 2").toDouble(), 75);
}

TEST_F(SaleRatesTest, ARateSaveThatFailsPartWayWritesNothing)
{
    insertRow("MSaleScheme", {{"Code", 1}, {"Name", "S"}});
    // ABORT undoes just the statement that failed. If item 1's row was written before item 2 is
    // refused, it disappears only when the save rolls back its own transaction, which is what the
    // two counts of 0 check.
    sql("CREATE TRIGGER refuse_two BEFORE INSERT ON MItemStock WHEN NEW.ItemCode = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    sql("CREATE TRIGGER refuse_rate BEFORE INSERT ON MSaleSchemeItemRate WHEN NEW.ItemCode = 2 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_TRUE(stock::saveSellingPrices(db, kPeriod, {{"1", "10"}, {"2", "20"}}).failed());
    EXPECT_TRUE(stock::saveSchemeRates(db, "1", {{"1", "10"}, {"2", "20"}}).failed());
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemStock").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MSaleSchemeItemRate").toInt(), 0);
}

}  // namespace
