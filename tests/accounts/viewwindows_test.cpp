/*
 * Checks two windows that list bills in a grid and open the document behind a double-clicked row.
 * The fixture stores two sales and registers its own handlers for the document kinds, so opening a
 * document only records its kind and code. The tests tick the sales box, set the dates, call
 * cmdShow_Click and then compare cells, totals and what was opened.
 */
#include "accounts/ui/viewreceiptpaymentwindow.h"
#include "accounts/ui/viewregisterwindow.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwindows.h"
#include "core/ui/flexgrid.h"
#include "support/fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class ViewWindowTest : public DbTest {
protected:
    struct Opened {
        QString kind;
        QString code;
    };
    void SetUp() override
    {
        DbTest::SetUp();
        // The handlers capture the fixture, so TearDown must replace them with empty ones before
        // it is gone.
        for (const QString& kind : kinds())
            registerDocumentWindow(kind, [this, kind](QWidget*, const QString& code) { opened.push_back({kind, code}); });
        insertRow("MItemMaster", {{"Code", 1}, {"ItemCode", "PEN"}, {"Name", "Pen"}, {"CGST", 9}, {"SGST", 9}});
        // Sale 10 is 100 plus 9 and 9 in tax, which its one line spells out. Sale 11 has no lines.
        sale(10, 1, "2024-05-01", 118);
        sale(11, 2, "2024-05-02", 59);
        insertRow("SalesSub", {{"Code", 10}, {"SlNo", 1}, {"ItemCode", 1}, {"TotalQty", 1}, {"NetTotal", 100},
                               {"CGSTPercent", 9}, {"CGSTAmount", 9}, {"SGSTPercent", 9}, {"SGSTAmount", 9},
                               {"IsInUse", 1}});
    }
    void TearDown() override
    {
        for (const QString& kind : kinds()) registerDocumentWindow(kind, {});
        g_blnUseGST = false;
        DbTest::TearDown();
    }
    static QStringList kinds() { return {documentkind::kSale, documentkind::kSaleGST, documentkind::kPurchase}; }
    void sale(int code, int number, const QString& date, double amount)
    {
        insertRow("SalesMain", {{"Code", code}, {"Name", number}, {"Date", date}, {"PartyName", "A"},
                                {"TotalAmount", amount}, {"NetAmount", amount}, {"IsInUse", 1}, {"ExhibitionCode", 3}});
    }
    // Double-clicks grid row `row`.
    static void doubleClick(FlexGrid* grid, int row)
    {
        // The row is made current first and then read back from the grid for the signal, so the
        // handler sees both agree.
        grid->setRow(row);
        emit grid->cellDoubleClicked(grid->currentRow(), 0);
    }
    std::vector<Opened> opened;
};

TEST_F(ViewWindowTest, ListShowsTheTickedKindAndOpensDocumentRowsOnly)
{
    g_blnUseGST = true;
    frmViewReceiptPayment w;
    EXPECT_EQ(w.msgItem->cols(), 6);
    EXPECT_EQ(w.msgItem->textMatrix(0, 2), "Particulars");
    w.chkSales->setChecked(true);
    w.chkShowDetail->setChecked(true);
    w.dtpFrom->setDate(QDate(2024, 4, 1));
    w.dtpTo->setDate(QDate(2025, 3, 31));
    w.cmdShow_Click();
    ASSERT_EQ(w.msgItem->rows(), 5);  // heading, sale 1, its line, sale 2, Total
    EXPECT_EQ(w.msgItem->textMatrix(1, 2), "Sale - 1 : A");
    // A line row has text beginning with a quote in its first column, where a bill's row leads to
    // its document.
    EXPECT_EQ(w.msgItem->textMatrix(2, 0), "' 1");
    // 118 + 59 = 177.00; the line row is not added a second time.
    EXPECT_EQ(w.msgItem->textMatrix(4, 3), "177.00");
    EXPECT_TRUE(w.msgItem->colHidden(4) || w.msgItem->colWidth(4) == 0);

    doubleClick(w.msgItem, 2);  // a line row
    doubleClick(w.msgItem, 4);  // the Total row
    EXPECT_TRUE(opened.empty());
    // The line of sale 1 takes up row 2, so row 3 is sale 2, whose code is 11. With GST switched
    // on, this window asks for the GST kind.
    doubleClick(w.msgItem, 3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, documentkind::kSaleGST);
    EXPECT_EQ(opened[0].code, "11");

    // An out-pass list has its own headings and opens nothing.
    frmViewReceiptPayment outPass;
    outPass.chkStudentOutpass->setChecked(true);
    outPass.setGrid();
    EXPECT_EQ(outPass.msgItem->cols(), 11);
    EXPECT_EQ(outPass.msgItem->textMatrix(0, 2), "OP N.");
}

TEST_F(ViewWindowTest, RegisterShowsTwoHeadingRowsAndOpensThePlainSaleWindow)
{
    g_blnUseGST = true;
    frmViewRegister w;
    EXPECT_EQ(w.msgItem->rows(), 2);
    // Four taxes take two columns each: 10 + 4 * 2 = 18. The CGST pair is columns 10 and 11, which
    // hold 100 and the tax of 9 for the first bill.
    EXPECT_EQ(w.msgItem->cols(), 18);  // ten columns, CGST and SGST at 9, IGST and cess at 0
    w.chkSales->setChecked(true);
    w.dtpFrom->setDate(QDate(2024, 4, 1));
    w.dtpTo->setDate(QDate(2025, 3, 31));
    w.cmdShow_Click();
    ASSERT_EQ(w.msgItem->rows(), 5);  // two headings, two bills, Total
    EXPECT_EQ(w.msgItem->textMatrix(0, 10), "CGST");
    EXPECT_EQ(w.msgItem->textMatrix(1, 11), "9.00");
    EXPECT_EQ(w.msgItem->textMatrix(2, 10), "100");
    EXPECT_EQ(w.msgItem->textMatrix(2, 11), "9");
    EXPECT_EQ(w.msgItem->textMatrix(4, 5), "177.00");
    doubleClick(w.msgItem, 4);
    EXPECT_TRUE(opened.empty());
    // Two heading rows push the first bill down to row 2. The plain sale kind is opened even
    // though GST is on.
    doubleClick(w.msgItem, 2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, documentkind::kSale);
    EXPECT_EQ(opened[0].code, "10");
}

}  // namespace
