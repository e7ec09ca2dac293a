#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "printing/ui/barcodelistwindow.h"
#include "support/fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using printing::ui::frmRptViewBarCode;

namespace {

class BarCodeListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = "3";
        insertRow("MItemMaster", {{"Code", 1}, {"Name", "SOAP"}, {"ItemCode", "8901"}, {"MRP", 250}, {"SP", 240}});
        insertRow("MItemMaster", {{"Code", 2}, {"Name", "OIL"}, {"ItemCode", "8902"}, {"MRP", 99.5}, {"SP", 90}});
        insertRow("MItemStock", {{"ItemCode", 1}, {"ExhibitionCode", 3}, {"SellingPrice", 0}});
        insertRow("MItemStock", {{"ItemCode", 2}, {"ExhibitionCode", 3}, {"SellingPrice", 85}});
    }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < w.msgItem->rows(); ++r) out << w.msgItem->textMatrix(r, col);
        return out;
    }
    void add(const QString& code, const QString& name, const QString& qty)
    {
        w.txtItemCode->setText(code);
        w.txtItemName->setText(name);
        w.txtQuantity->setText(qty);
        w.cmdAddToList->click();
    }
    frmRptViewBarCode w;
};

TEST_F(BarCodeListTest, AddToListFormatsPricesAndFallsBackToTheItemsSP)
{
    add("1", "SOAP", "2");
    add("2", "OIL", "");  // no quantity: nothing added, boxes emptied
    EXPECT_TRUE(w.txtItemName->text().isEmpty());
    ASSERT_EQ(w.msgItem->rows(), 2);
    const QStringList row{"1", "SOAP", "8901", "2", "250.00", "240.00", "1"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(w.msgItem->textMatrix(1, c), row[c]) << c;
    EXPECT_TRUE(w.msgItem->colHidden(frmRptViewBarCode::ColCode));
}

TEST_F(BarCodeListTest, ShowAllItemListsEveryNamedItemWithItsStoredMRP)
{
    add("2", "OIL", "1");
    w.Command1->click();
    EXPECT_EQ(column(frmRptViewBarCode::ColItemName), QStringList({"OIL", "SOAP"}));
    EXPECT_EQ(column(frmRptViewBarCode::ColMRP), QStringList({"99.5", "250"}));
    EXPECT_EQ(column(frmRptViewBarCode::ColSP), QStringList({"85.00", "240.00"}));
    EXPECT_EQ(column(frmRptViewBarCode::ColQty), QStringList({"", ""}));
}

TEST_F(BarCodeListTest, RowsMoveAndKeepTheirNumbering)
{
    for (const char* qty : {"1", "2", "3", "4"}) add("1", QStringLiteral("SOAP%1").arg(qty), qty);
    w.msgItem->setRow(2);
    messages.answer(MsgAnswer::Yes);
    w.cmdRemoveItem->click();
    EXPECT_EQ(column(frmRptViewBarCode::ColSN), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(frmRptViewBarCode::ColQty), QStringList({"1", "3", "4"}));
    w.msgItem->setRow(2);
    w.cmdInsertBlankRow->click();
    EXPECT_EQ(column(frmRptViewBarCode::ColSN), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(column(frmRptViewBarCode::ColQty), QStringList({"1", "", "3", "4"}));
    EXPECT_EQ(w.msgItem->row(), 2);
}

TEST_F(BarCodeListTest, DeleteMakesABlankRowKeepingItsQuantity)
{
    add("1", "SOAP", "2");
    w.clearItemOfRow(1);
    EXPECT_EQ(w.msgItem->textMatrix(1, frmRptViewBarCode::ColItemName), "");
    EXPECT_EQ(w.msgItem->textMatrix(1, frmRptViewBarCode::ColBarCode), "");
    EXPECT_EQ(w.msgItem->textMatrix(1, frmRptViewBarCode::ColQty), "2");
    EXPECT_EQ(w.msgItem->textMatrix(1, frmRptViewBarCode::ColMRP), "250.00");
}

TEST_F(BarCodeListTest, AScannedCodeFillsItsRowAndMovesDownAnUnknownOneIsEmptied)
{
    w.cmdInsertBlankRow->click();
    w.cmdInsertBlankRow->click();
    w.msgItem->setTextMatrix(1, frmRptViewBarCode::ColBarCode, "8902");
    w.barCodeEntered(1);
    EXPECT_EQ(w.msgItem->textMatrix(1, frmRptViewBarCode::ColItemName), "OIL");
    EXPECT_EQ(w.msgItem->textMatrix(1, frmRptViewBarCode::ColCode), "2");
    EXPECT_EQ(w.msgItem->textMatrix(1, frmRptViewBarCode::ColMRP), "99.50");
    EXPECT_EQ(w.msgItem->row(), 2);
    w.msgItem->setTextMatrix(2, frmRptViewBarCode::ColBarCode, "NOPE");
    w.barCodeEntered(2);
    EXPECT_EQ(w.msgItem->textMatrix(2, frmRptViewBarCode::ColBarCode), "");
    EXPECT_EQ(w.msgItem->row(), 2);
}

TEST_F(BarCodeListTest, PreviewRefusesAnInvalidQuantityByItsRow)
{
    add("1", "SOAP", "2");
    add("2", "OIL", "1");
    w.msgItem->setTextMatrix(2, frmRptViewBarCode::ColQty, "1.2.3");
    w.cmdPreview->click();
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(messages.texts().last().contains("Invalid Qty. in row 2"));
}

}  // namespace
