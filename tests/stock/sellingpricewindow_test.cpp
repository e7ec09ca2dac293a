/*
 * Tests the selling price look-up under the program-wide settings and the window that shows and
 * changes the price of one item. The first suite sets the global flags and calls the overload that
 * takes no database, period or settings. The window tests open frmSPOfAnItem over two items, drive
 * it with keys and button clicks, and then read its boxes, the form's mode, the recorded messages
 * and the database. An item must be looked up before Modify starts an edit; Save or Escape ends
 * it, while a refused Save stays in it.
 */
#include "core/ui/datagrid.h"
#include "core/ui/helplist.h"
#include "stock/currentlookups.h"
#include "stock/ui/sellingpricewindow.h"
#include "stockwindowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// ---- the look-ups under the program's settings -----------------------------------------

struct SettingsCase {
    const char* name;
    // Filled by position in the cases below, so the order of the three flags matters.
    bool useGST, spIncludesVAT, composite;
    QString price;
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class LookUpsFollowTheSettings : public StockWindowTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(LookUpsFollowTheSettings, SellingPriceOfTheCurrentPeriod)
{
    const SettingsCase& c = GetParam();
    // These are globals of the program, not members of the fixture. All three are assigned in each
    // case, so none depends on what another case left behind.
    g_blnUseGST = c.useGST;
    g_blnSPIncludesVAT = c.spIncludesVAT;
    g_blnIsUnderCompositeScheme = c.composite;
    makeItem(1, {{"SP", 50}, {"CGST", 9}, {"SGST", 9}, {"VAT", 5}});
    addStockRow(1, {{"SellingPrice", 118}});
    // A price of the other period: 236, or 200.00 after division, would show that the wrong period
    // was read.
    addStockRow(1, {{"SellingPrice", 236}}, kOtherPeriod);
    EXPECT_EQ(okValue(stock::getSellingPrice("1", QDate(), false)), c.price);
}

// With GST 118 / 1.18 = 100.00, and with VAT 118 / 1.05 = 112.38. When nothing is divided the
// stored 118 comes back without decimals.
INSTANTIATE_TEST_SUITE_P(Settings, LookUpsFollowTheSettings,
                         ::testing::Values(SettingsCase{"PricesWithoutTax", true, false, false, "118"},
                                           SettingsCase{"GstDividedOut", true, true, false, "100.00"},
                                           SettingsCase{"VatDividedOut", false, true, false, "112.38"},
                                           SettingsCase{"CompositeSchemeKeepsTheTax", true, true, true, "118"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the window -----------------------------------------------------------------------

class SellingPriceWindow : public StockWindowTest {
protected:
    void SetUp() override
    {
        StockWindowTest::SetUp();
        // The cost price of 40 is the limit that the refusal and save tests work against; the
        // price of 45 lies above it.
        makeItem(1, {{"Name", "SUGAR"}, {"ItemCode", "8901"}, {"SP", 45}, {"MRP", 50}, {"NLC", 40}, {"VAT", 5}});
        makeItem(2, {{"Name", "TEA"}, {"ItemCode", "8902"}, {"SP", 120}, {"MRP", 130}, {"NLC", 100}});
        window = std::make_unique<frmSPOfAnItem>();
        window->show();
    }
    // Types at the cursor and then presses Return, without clearing the box first. An empty code
    // therefore just repeats the look-up of what the box already holds.
    void enterCode(const QString& code)
    {
        QTest::keyClicks(window->txtItemCode, code);
        QTest::keyClick(window->txtItemCode, Qt::Key_Return);
    }
    // Joins the seven boxes in a fixed order, so one comparison covers the whole window; with all
    // of them empty the result is six bars.
    QString boxes() const
    {
        QStringList out;
        for (QLineEdit* b : {window->txtItemCode, window->txtItemName, window->txtSP, window->txtMRP,
                             window->txtNLC, window->txtVAT, window->txtCode})
            out << b->text();
        return out.join('|');
    }
    // Created in SetUp rather than in the constructor, so that the items exist before the window
    // does.
    std::unique_ptr<frmSPOfAnItem> window;
};

TEST_F(SellingPriceWindow, EnterAfterAScannedCodeShowsTheItemAndItsPrice)
{
    EXPECT_EQ(window->windowTitle(), "Set SP of an Item -View");
    enterCode("8901");
    // Item 1 has no stock row, so its own SP of 45 is shown, with two decimals. A price from the
    // period's stock row keeps its stored form, as the next test shows.
    EXPECT_EQ(boxes(), "8901|SUGAR|45.00|50|40|5|1");
}

TEST_F(SellingPriceWindow, PeriodPriceIsShownAsStored)
{
    addStockRow(2, {{"SellingPrice", 125.5}});
    enterCode("8902");
    EXPECT_EQ(window->txtSP->text(), "125.5");
}

TEST_F(SellingPriceWindow, UnknownCodeLeftBehindEmptiesEveryBoxAndModifyDoesNothing)
{
    enterCode("8901");
    // Selected so that the typing replaces the old code; otherwise the box would hold both codes
    // run together.
    window->txtItemCode->selectAll();
    QTest::keyClicks(window->txtItemCode, "999");
    // While typing the code stays; the item no longer matches.
    EXPECT_EQ(boxes(), "999||||||");
    window->form->cmdModify->click();
    EXPECT_EQ(window->form->mode(), FormMode::View);
    // The event is sent directly, so the test does not depend on the window really having the
    // keyboard focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(window->txtItemCode, &leave);
    EXPECT_EQ(boxes(), "||||||");
}

struct RefusalCase {
    const char* name;
    QString price;
    QString message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SellingPriceRefusal : public SellingPriceWindow, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SellingPriceRefusal, StaysInEditAndWritesNothing)
{
    enterCode("8901");
    window->form->cmdModify->click();
    // Stops if editing never began, since the later check that the form stays in edit would then
    // say nothing about the refusal.
    ASSERT_EQ(window->form->mode(), FormMode::Edit);
    EXPECT_EQ(window->windowTitle(), "Set SP of an Item -Edit");
    // The price is typed, not set, so that it passes through the key handling of the box as a
    // user's input would.
    window->txtSP->clear();
    QTest::keyClicks(window->txtSP, GetParam().price);
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{GetParam().message});
    EXPECT_EQ(window->form->mode(), FormMode::Edit);
    // The item had no stock row before, and a refused save must not create one.
    EXPECT_FALSE(stockQty(1).isValid());
}

// 39.99 is just below the cost of 40. A lone point counts as blank, and -5 is reported as negative
// only, although it is below the cost as well: exactly one message is expected per case.
INSTANTIATE_TEST_SUITE_P(
    Prices, SellingPriceRefusal,
    ::testing::Values(RefusalCase{"BelowTheCostPrice", "39.99", "Cannot save - \rSelling Price cannot be less than NLC \r"},
                      RefusalCase{"PointAlone", ".", "Cannot save - \rSelling Price cannot be blank\r"},
                      RefusalCase{"Blank", "", "Cannot save - \rSelling Price cannot be blank\r"},
                      RefusalCase{"Negative", "-5", "Cannot save - \rSelling Price cannot be negative\r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SellingPriceWindow, SavedPriceGoesIntoThePeriodsStockRowKeepingItsQuantity)
{
    addStockRow(1, {{"QtyInHand", 7}});
    enterCode("8901");
    window->form->cmdModify->click();
    window->txtSP->setText("40");  // equal to the cost price
    window->form->cmdSave->click();
    // The text after the arrows is evaluated only when the check fails, so last() is not called on
    // an empty list.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(window->form->mode(), FormMode::View);
    // Both columns are joined into one text by SQLite, which writes real numbers with a decimal
    // point, hence 7.0 and 40.0.
    EXPECT_EQ(value("SELECT QtyInHand || '|' || SellingPrice FROM MItemStock WHERE ItemCode = 1 AND ExhibitionCode = 3")
                  .toString(),
              "7.0|40.0");
}

TEST_F(SellingPriceWindow, CancelWritesNothingAndKeepsTheTypedPrice)
{
    enterCode("8901");
    window->form->cmdModify->click();
    window->txtSP->setText("48");
    QTest::keyClick(window->txtSP, Qt::Key_Escape);
    EXPECT_EQ(window->form->mode(), FormMode::View);
    // Leaving the edit does not restore the box, so after a cancel it can differ from the stored
    // price until the next look-up.
    EXPECT_EQ(window->txtSP->text(), "48");
    EXPECT_FALSE(stockQty(1).isValid());
    enterCode("");  // looking the item up again shows the stored price
    EXPECT_EQ(window->txtSP->text(), "45.00");
}

TEST_F(SellingPriceWindow, KeyInTheNameBoxChoosesTheItemFromThePickList)
{
    QString searched;
    // Queued before the key press, because the pick list is modal and keyClick does not return
    // until it closes. The timer fires inside the list's own event loop, reads the search text and
    // accepts the entry with Return.
    QTimer::singleShot(0, [&searched] {
        auto* list = qobject_cast<frmHelpMasterListNew*>(QApplication::activeModalWidget());
        if (!list) {
            ADD_FAILURE() << "no pick list is open";
            return;
        }
        searched = list->txtFind->text();
        EXPECT_FALSE(list->cmdNew->isVisible());
        EXPECT_FALSE(list->cmdModify->isVisible());
        QTest::keyClick(list->txtFind, Qt::Key_Return);
    });
    // The typed letter opens the list and becomes its search text, in upper case, which finds TEA.
    QTest::keyClick(window->txtItemName, 't');
    EXPECT_EQ(searched, "T");
    // Item 2 was made without a VAT rate, so that box shows 0.
    EXPECT_EQ(boxes(), "8902|TEA|120.00|130|100|0|2");
}

}  // namespace
