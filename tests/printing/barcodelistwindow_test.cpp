/*
 * Drives the bar code list window against a small item table and checks its grid, its messages and
 * the label rows it writes. BarCodeListTest works through the window's boxes, buttons and methods.
 * BarCodeKeysTest builds on it with real key presses in the shown grid, and follows Preview
 * through to crptFields and the viewer windows. Both share two items whose prices differ in kind,
 * so that a test can tell a stock price from the item's own SP.
 */
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "printing/ui/barcodelistwindow.h"
#include "printing/ui/labelviewers.h"
#include "support/fixture.h"
#include "support/gridtyping.h"
#include "support/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using printing::ui::frmRptViewBarCode;

namespace {

// Holds two items known by Code 1 and 2 and scanned as 8901 and 8902. Tests rely on OIL sorting
// before SOAP by name although its Code is higher.
class BarCodeListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = "3";
        insertRow("MItemMaster", {{"Code", 1}, {"Name", "SOAP"}, {"ItemCode", "8901"}, {"MRP", 250}, {"SP", 240}});
        insertRow("MItemMaster", {{"Code", 2}, {"Name", "OIL"}, {"ItemCode", "8902"}, {"MRP", 99.5}, {"SP", 90}});
        // A stock price of 0 counts as no price, so SOAP sells at its own SP of 240. OIL has 85 in
        // stock, which wins over its SP of 90.
        insertRow("MItemStock", {{"ItemCode", 1}, {"ExhibitionCode", 3}, {"SellingPrice", 0}});
        insertRow("MItemStock", {{"ItemCode", 2}, {"ExhibitionCode", 3}, {"SellingPrice", 85}});
    }
    QStringList column(int col) const
    {
        QStringList out;
        // Row 0 is the heading, so items start at row 1.
        for (int r = 1; r < w.msgItem->rows(); ++r) out << w.msgItem->textMatrix(r, col);
        return out;
    }
    // Adds an item through the boxes and the button, as a user would. The code is the item's Code,
    // not the ItemCode that a scanner reads.
    void add(const QString& code, const QString& name, const QString& qty)
    {
        w.txtItemCode->setText(code);
        w.txtItemName->setText(name);
        w.txtQuantity->setText(qty);
        w.cmdAddToList->click();
    }
    // As a member the window is constructed before SetUp runs, so its constructor cannot see the
    // rows and the exhibition code set there.
    frmRptViewBarCode w;
};

TEST_F(BarCodeListTest, AddToListFormatsPricesAndFallsBackToTheItemsSP)
{
    add("1", "SOAP", "2");
    add("2", "OIL", "");  // no quantity: nothing added, boxes emptied
    EXPECT_TRUE(w.txtItemName->text().isEmpty());
    // The heading and one item: the add without a quantity left no row.
    ASSERT_EQ(w.msgItem->rows(), 2);
    const QStringList row{"1", "SOAP", "8901", "2", "250.00", "240.00", "1"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(w.msgItem->textMatrix(1, c), row[c]) << c;
    EXPECT_TRUE(w.msgItem->colHidden(frmRptViewBarCode::ColCode));
}

// The button replaces the list: the OIL row added by hand with quantity 1 comes back with an empty
// one, in name order. MRP appears as stored, 99.5, while SP is formatted to two decimals.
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
    // The answer is queued before the click, because removing a row asks for confirmation while
    // the click is still being handled.
    messages.answer(MsgAnswer::Yes);
    w.cmdRemoveItem->click();
    EXPECT_EQ(column(frmRptViewBarCode::ColSN), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(frmRptViewBarCode::ColQty), QStringList({"1", "3", "4"}));
    w.msgItem->setRow(2);
    // The blank row goes in at the current row and pushes the old row 2 down. Serial numbers are
    // written anew, so they stay 1 to 4 without a gap.
    w.cmdInsertBlankRow->click();
    EXPECT_EQ(column(frmRptViewBarCode::ColSN), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(column(frmRptViewBarCode::ColQty), QStringList({"1", "", "3", "4"}));
    EXPECT_EQ(w.msgItem->row(), 2);
}

// Only the item's identity goes. Quantity and MRP stay in the row, so it can still produce labels
// as an empty place.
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
    // Called directly after setting the cell, in place of the grid's own edit. A known code moves
    // the current row down for the next scan; an unknown one leaves it where it is, to be scanned
    // again.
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
    // Writing the cell directly gets past the key filter of the Qty column, so the check made at
    // preview is the one under test.
    w.msgItem->setTextMatrix(2, frmRptViewBarCode::ColQty, "1.2.3");
    w.cmdPreview->click();
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(messages.texts().last().contains("Invalid Qty. in row 2"));
}

// ---- the grid driven by keys, as a clerk works it -----------------------------------

class BarCodeKeysTest : public BarCodeListTest {
protected:
    using Col = frmRptViewBarCode::Column;
    void SetUp() override
    {
        BarCodeListTest::SetUp();
        // Preview files its labels under this user; labels() below reads user 7.
        g_strUserCode = "7";
        g_strCompanyCode = "5";
        // The window must be visible for the key presses to reach the grid and its editors.
        w.show();
    }
    // Viewers opened by Preview are top-level windows that the list window does not take down, and
    // one left over would spoil a later count of viewers. topLevelWidgets() returns a list by
    // value, so deleting inside the loop does not disturb it. The codes are cleared so that they
    // do not leak into other tests.
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<printing::ui::frmRptAddressLabel*>(t)) delete t;
        g_strUserCode.clear();
        g_strCompanyCode.clear();
        BarCodeListTest::TearDown();
    }
    QString cell(int row, Col col) const { return w.msgItem->textMatrix(row, col); }
    QString type(int row, Col col, const QString& text) { return typeIntoCell(w.msgItem, row, col, text); }
    void blankRows(int n)
    {
        for (int i = 0; i < n; ++i) w.cmdInsertBlankRow->click();
    }
    // The user's label rows as "Group|Col1", in list order.
    QStringList labels()
    {
        QStringList out;
        QSqlQuery q = sql("SELECT \"Group\", Col1 FROM crptFields WHERE ReportType = 3 AND UserCode = 7 "
                          "ORDER BY CAST(\"Group\" AS INTEGER), rowid");
        while (q.next()) out << q.value(0).toString() + "|" + q.value(1).toString();
        return out;
    }
};

TEST_F(BarCodeKeysTest, ScannedCodesFillTheirRowsOneUnderTheOther)
{
    blankRows(3);
    EXPECT_EQ(type(1, Col::ColBarCode, "8902"), "8902");
    EXPECT_EQ(w.msgItem->textMatrix(1, Col::ColItemName), "OIL");
    EXPECT_EQ(cell(1, Col::ColMRP), "99.50");
    EXPECT_EQ(cell(1, Col::ColSP), "85");  // the selling price as the price look-up gives it
    EXPECT_EQ(cell(1, Col::ColCode), "2");
    EXPECT_EQ(w.msgItem->row(), 2);  // the next code goes under it
    // The scanner types into the cell the list moved to.
    QTest::keyClicks(w.msgItem, "8");
    // The first key, 8, opens the cell editor and is already in it. The other digits go to the
    // editor itself and complete 8901.
    QLineEdit* editor = openCellEditor(w.msgItem);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "901");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(2, Col::ColItemName), "SOAP");
    EXPECT_EQ(cell(2, Col::ColSP), "240");  // no stock price: the item's SP
    EXPECT_EQ(w.msgItem->row(), 3);
    // A code of no item is emptied and the list stays on its row.
    type(3, Col::ColBarCode, "NOPE");
    EXPECT_EQ(cell(3, Col::ColBarCode), "");
    EXPECT_EQ(cell(3, Col::ColItemName), "");
    EXPECT_EQ(w.msgItem->row(), 3);
    // A code scanned into the last row fills it and leaves it current.
    type(3, Col::ColBarCode, "8901");
    EXPECT_EQ(cell(3, Col::ColItemName), "SOAP");
    EXPECT_EQ(w.msgItem->row(), 3);
    // The heading and three rows: scanning into the last row does not append another.
    EXPECT_EQ(w.msgItem->rows(), 4);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(BarCodeKeysTest, DeleteOnTheItemOrItsCodeBlanksTheRowAndItsLabelsStayAsEmptyPlaces)
{
    add("1", "SOAP", "2");
    add("2", "OIL", "1");
    add("1", "SOAP", "1");
    // One row is blanked from the item name and another from the bar code, since Delete has to
    // work from either column.
    for (const auto& [row, col] : {std::pair{1, Col::ColItemName}, std::pair{3, Col::ColBarCode}}) {
        goToCell(w.msgItem, row, col);
        QTest::keyClick(w.msgItem, Qt::Key_Delete);
        EXPECT_EQ(cell(row, Col::ColItemName), "") << row;
        EXPECT_EQ(cell(row, Col::ColBarCode), "") << row;
        EXPECT_EQ(cell(row, Col::ColCode), "") << row;
    }
    // Delete elsewhere changes nothing.
    goToCell(w.msgItem, 2, Col::ColQty);
    QTest::keyClick(w.msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(2, Col::ColItemName), "OIL");
    EXPECT_EQ(column(frmRptViewBarCode::ColQty), QStringList({"2", "1", "1"}));
    EXPECT_EQ(column(frmRptViewBarCode::ColSN), QStringList({"1", "2", "3"}));
    w.cmdPreview->click();
    // Row 1 keeps its quantity of 2 and so gives two labels without a name. Positions are not
    // closed up, so OIL is still at 2.
    EXPECT_EQ(labels(), QStringList({"1|", "1|", "2|OIL", "3|"}));
}

TEST_F(BarCodeKeysTest, QtyTakesNumberKeysOnlyAndOtherColumnsAreNotTypedInto)
{
    blankRows(1);
    // Letters are dropped as they are typed: of 1a2.5x the keys 1, 2, the point and 5 remain.
    EXPECT_EQ(type(1, Col::ColQty, "1a2.5x"), "12.5");
    EXPECT_EQ(cell(1, Col::ColQty), "12.5");
    for (Col col : {Col::ColMRP, Col::ColSP}) {
        goToCell(w.msgItem, 1, col);
        QTest::keyClicks(w.msgItem, "9");
        EXPECT_EQ(openCellEditor(w.msgItem), nullptr) << int(col);
        EXPECT_EQ(cell(1, col), "") << int(col);
    }
}

TEST_F(BarCodeKeysTest, ALetterOnTheItemNameOpensTheItemListAndTheChoiceFillsTheRow)
{
    blankRows(2);
    QString searched;
    // The handler is registered before the key press, because the modal list runs inside that
    // press and would otherwise wait for an answer.
    onNextModal<frmHelpMasterListNew>([&searched](frmHelpMasterListNew* list) {
        searched = list->strFind;
        list->cmdOk_Click();  // the first item by name: OIL
    });
    goToCell(w.msgItem, 2, Col::ColItemName);
    QTest::keyClicks(w.msgItem, "o");
    EXPECT_EQ(searched.toUpper(), "O");
    EXPECT_EQ(cell(2, Col::ColItemName), "OIL");
    EXPECT_EQ(cell(2, Col::ColBarCode), "8902");
    EXPECT_EQ(cell(2, Col::ColMRP), "99.50");
    EXPECT_EQ(cell(2, Col::ColCode), "2");
    EXPECT_EQ(openCellEditor(w.msgItem), nullptr);
    // Leaving the list without a choice empties the row's item.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdCancel_Click(); });
    QTest::keyClicks(w.msgItem, "s");
    EXPECT_EQ(cell(2, Col::ColItemName), "");
    EXPECT_EQ(cell(2, Col::ColCode), "");
}

TEST_F(BarCodeKeysTest, PreviewWithoutAnyQuantityEmptiesTheLabelsAndStillOpensTheViewer)
{
    add("1", "SOAP", "2");
    w.cmdPreview->click();
    ASSERT_EQ(labels().size(), 2);
    w.msgItem->setTextMatrix(1, Col::ColQty, "");
    w.cmdPreview->click();
    EXPECT_TRUE(labels().isEmpty());
    int viewers = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<printing::ui::frmRptAddressLabel*>(t)) ++viewers;
    // Both previews count, as the second opens a new viewer and leaves the first one standing.
    EXPECT_EQ(viewers, 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

}  // namespace
