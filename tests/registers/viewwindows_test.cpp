/*
 * Drives the list windows the way a user does: ticks a kind, sets the dates, presses Show, then
 * double-clicks rows or presses Excel. The fixture stores two small sales and replaces the
 * document windows with recorders, so a test can see which kind and code would have opened. A
 * second fixture adds a bill of more than ten crores to check that wide figures are not cut. The
 * last group runs the export of three windows once with no program to open the file and once with
 * a folder that cannot be written.
 */
#include "registers/ui/partyledgerwindow.h"
#include "registers/ui/viewreceiptpaymentwindow.h"
#include "registers/ui/viewregisterwindow.h"
#include "registers/ui/viewstockwindow.h"
#include "core/ui/boxbehaviour.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwindows.h"
#include "core/ui/flexgrid.h"
#include "core/ui/opendocument.h"
#include "savedsale.h"
#include "support/exportboxes.h"
#include "support/fixture.h"
#include "support/params.h"
#include "support/pythonreader.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The recorders and the GST flag are global state that outlives a single test, so what SetUp or a
// test body changes there is put back in TearDown.
class ViewWindowTest : public DbTest {
protected:
    struct Opened {
        QString kind;
        QString code;
    };
    void SetUp() override
    {
        DbTest::SetUp();
        for (const QString& kind : kinds())
            registerDocumentWindow(kind, [this, kind](QWidget*, const QString& code) { opened.push_back({kind, code}); });
        insertRow("MItemMaster", {{"Code", 1}, {"ItemCode", "PEN"}, {"Name", "Pen"}, {"CGST", 9}, {"SGST", 9}});
        // The two amounts add up to the 177.00 that the Totals below expect. Only sale 10 gets a
        // line, so it alone has a detail row and figures in the tax columns.
        sale(10, 1, "2024-05-01", 118);
        sale(11, 2, "2024-05-02", 59);
        insertRow("SalesSub", {{"Code", 10}, {"SlNo", 1}, {"ItemCode", 1}, {"TotalQty", 1}, {"NetTotal", 100},
                               {"CGSTPercent", 9}, {"CGSTAmount", 9}, {"SGSTPercent", 9}, {"SGSTAmount", 9},
                               {"IsInUse", 1}});
    }
    void TearDown() override
    {
        // The registered functions hold a pointer to this fixture, which is gone after the test;
        // leaving them in place would let a later double-click write into a destroyed object.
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
        // `row` counts the heading rows, as textMatrix does. setRow must come first, because the
        // signal passes on the row that is then current.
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
    EXPECT_EQ(w.msgItem->textMatrix(2, 0), "' 1");
    // 118 + 59; the line's 100 is not added.
    EXPECT_EQ(w.msgItem->textMatrix(4, 3), "177.00");
    EXPECT_TRUE(w.msgItem->colHidden(4) || w.msgItem->colWidth(4) == 0);

    doubleClick(w.msgItem, 2);  // a line row
    doubleClick(w.msgItem, 4);  // the Total row
    EXPECT_TRUE(opened.empty());
    doubleClick(w.msgItem, 3);
    // Asserted so that opened[0] exists. The code is 11, the stored Code of the second sale, and
    // not its visible number 2.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, documentkind::kSaleGST);
    EXPECT_EQ(opened[0].code, "11");

    // An out-pass list has its own headings and opens nothing.
    frmViewReceiptPayment outPass;
    outPass.chkStudentOutpass->setChecked(true);
    // The headings follow from the ticked kind alone, so the grid can be laid out without loading
    // any rows.
    outPass.setGrid();
    EXPECT_EQ(outPass.msgItem->cols(), 11);
    EXPECT_EQ(outPass.msgItem->textMatrix(0, 2), "OP N.");
}

TEST_F(ViewWindowTest, RegisterShowsTwoHeadingRowsAndOpensThePlainSaleWindow)
{
    g_blnUseGST = true;
    frmViewRegister w;
    // Both heading rows and all the tax columns are there before Show is pressed.
    EXPECT_EQ(w.msgItem->rows(), 2);
    EXPECT_EQ(w.msgItem->cols(), 18);  // ten columns, CGST and SGST at 9, IGST and cess at 0
    w.chkSales->setChecked(true);
    w.dtpFrom->setDate(QDate(2024, 4, 1));
    w.dtpTo->setDate(QDate(2025, 3, 31));
    w.cmdShow_Click();
    ASSERT_EQ(w.msgItem->rows(), 5);  // two headings, two bills, Total
    EXPECT_EQ(w.msgItem->textMatrix(0, 10), "CGST");
    EXPECT_EQ(w.msgItem->textMatrix(1, 11), "9.00");
    // A pair holds the taxable amount, then the tax: 100 at 9 percent gives 9. Both come from the
    // sale's line, not from its header.
    EXPECT_EQ(w.msgItem->textMatrix(2, 10), "100");
    EXPECT_EQ(w.msgItem->textMatrix(2, 11), "9");
    EXPECT_EQ(w.msgItem->textMatrix(4, 5), "177.00");
    doubleClick(w.msgItem, 4);
    EXPECT_TRUE(opened.empty());
    doubleClick(w.msgItem, 2);
    ASSERT_EQ(opened.size(), 1u);
    // The same GST setting opens kSaleGST from the transaction list; a register row goes to the
    // plain sale window.
    EXPECT_EQ(opened[0].kind, documentkind::kSale);
    EXPECT_EQ(opened[0].code, "10");
}

// The register's Excel writes Exports/<caption> <date time>.xlsx in the program folder,
// as a spreadsheet program reads it; nothing goes to the temporary folder, and when no
// program opens the file a plain note says where it is.
TEST_F(ViewWindowTest, RegisterExportIsAWorkbookNamedByCaptionAndTimeInExports)
{
    if (!QFileInfo::exists("/usr/bin/python3")) GTEST_SKIP() << "/usr/bin/python3 is not installed";
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // qgetenv gives an empty value both for an empty variable and for a missing one, so this flag
    // is needed to put back the exact state.
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    // With the temporary folder moved to an empty one of our own, any file the export left there
    // would be seen by the check below.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // Hides the fixture's member of the same name: these are file paths handed to the opener, not
    // document windows. Returning false from the opener plays the part of a desktop that has no
    // program for the file.
    QStringList opened;
    setDocumentOpener([&opened](const QString& file) {
        opened << file;
        return false;
    });

    g_blnUseGST = true;
    frmViewRegister w;
    w.setWindowTitle("View Sales");
    w.chkSales->setChecked(true);
    w.dtpFrom->setDate(QDate(2024, 4, 1));
    w.dtpTo->setDate(QDate(2025, 3, 31));
    w.cmdShow_Click();
    w.cmdExcel->click();

    // The opener refers to a local list and TMPDIR to a folder that is deleted with this test, so
    // both are put back before the first ASSERT that could leave the function early.
    setDocumentOpener({});
    if (hadTemp)
        qputenv("TMPDIR", oldTemp);
    else
        qunsetenv("TMPDIR");
    // The name is a constant, so it holds only while the test's clock stands at 10:00:00 on 1
    // April 2024. Dashes and dots replace the slashes and colons that a file name cannot carry
    // everywhere.
    const QString file = folder() + "/Exports/View Sales 01-04-2024 10.00.00.xlsx";
    EXPECT_EQ(opened, QStringList{file});
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains(file)) << messages.last().toStdString();
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Information);
    EXPECT_TRUE(QDir(temp.path()).isEmpty()) << QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toStdString();

    // default=str turns values that JSON has no form for, such as dates, into text instead of
    // failing.
    static const char script[] = R"(
import sys, json, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
rows = [[c.value for c in row] for row in ws.iter_rows()]
print(json.dumps({"heading": ws["B1"].value, "rows": rows}, default=str))
)";
    QString error;
    const QJsonObject sheet = readWithPython(QString::fromLatin1(script), file, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(sheet["heading"].toString(), "     (Sales Between 01/04/2024 - 31/03/2025 )");
    const QJsonArray rows = sheet["rows"].toArray();
    ASSERT_EQ(rows.size(), 6) << QJsonDocument(rows).toJson().toStdString();  // heading, two grid headings, two bills, Total
    const QJsonArray firstBill = rows[3].toArray();
    // The script lists each row from column A, which is empty, so index 1 is B. In the same way
    // the Total's value, grid column 5, is found at index 6.
    EXPECT_EQ(firstBill[1].toDouble(), 1) << "SN in B, as a number";
    const QJsonArray total = rows[5].toArray();
    EXPECT_EQ(total[3].toString(), "Total");
    EXPECT_EQ(total[6].toDouble(), 177);
}

// A jeweller's credit bill of more than ten crores, saved as the bill window saves it: ten
// gold necklaces at 11100018.60 at CGST and SGST of 1.5 each, beside the two small bills.
class CroreBillTest : public ViewWindowTest {
protected:
    void SetUp() override
    {
        ViewWindowTest::SetUp();
        // The GST flag needs no reset of its own, since the base TearDown clears it; the
        // exhibition code does, and is cleared below.
        g_blnUseGST = true;
        g_strExhibitionCode = "3";
        insertRow("MParty", {{"Code", 7}, {"Name", "JEWEL HOUSE"}, {"GSTNo", "27AAAAA0000A1Z5"}, {"AccountTypeCode", 3}});
        insertRow("MItemMaster", {{"Code", 2}, {"ItemCode", "GOLD"}, {"Name", "Gold Necklace"}, {"CGST", 1.5}, {"SGST", 1.5}});
        sales::SaleBill bill;
        bill.partyCode = "7";
        bill.partyName = "JEWEL HOUSE";
        bill.date = QDate(2024, 6, 10);
        saveOneLineSale(db, bill, 2, 10, 11100018.6, 1.5, 1.5, 3);
    }
    void TearDown() override
    {
        g_strExhibitionCode.clear();
        ViewWindowTest::TearDown();
    }
};

// Decides which cells the width checks look at. "111000186" and "-12.50" count as figures; an
// empty cell, a date such as "01/05/2024" and the line mark "' 1" do not.
bool isFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return figure.match(text).hasMatch();
}

// Whether the grid draws a data cell's text whole: the room its delegate asks for the text
// in the cell's own font, within the style's margins, and the grid line.
bool showsWhole(const FlexGrid* g, int row, int col)
{
    // The model does not count the heading rows, so the offset is taken off to get from a grid row
    // to a model row.
    const QModelIndex i = g->model()->index(row - g->offset(), col);
    return g->sizeHintForIndex(i).width() + (g->showGrid() ? 1 : 0) <= g->colWidth(col);
}

// The figures of the data rows that the grid shows cut, as "row,column: text".
QStringList cutFigures(const FlexGrid* g)
{
    QStringList cut;
    // Starts below the headings and passes over hidden columns, whose figures nobody sees. An
    // empty result means that nothing is cut.
    for (int r = g->fixedRows(); r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) {
            const QString text = g->textMatrix(r, c);
            if (!g->colHidden(c) && isFigure(text) && !showsWhole(g, r, c))
                cut << QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(text);
        }
    return cut;
}

// A template, so it serves any window that has these two date boxes and cmdShow_Click. Kinds or a
// party must be chosen before the call, because it loads the rows at once.
template <typename Window>
void showTheYear(Window& w)
{
    w.dtpFrom->setDate(QDate(2024, 4, 1));
    w.dtpTo->setDate(QDate(2025, 3, 31));
    w.cmdShow_Click();
}

TEST_F(CroreBillTest, TheRegisterShowsEveryFigureWholeAndTheOtherColumnsKeepTheirWidths)
{
    frmViewRegister w;
    w.chkSales->setChecked(true);
    showTheYear(w);
    const FlexGrid* g = w.msgItem;
    ASSERT_EQ(g->rows(), 6);  // two headings, three bills, Total
    int gold = -1;
    // The tax columns come in pairs after the fixed ones: the tax's name stands in the first
    // heading row of the first column, its rate in the second heading row of the next. If no pair
    // matches, gold stays -1 and the assertion stops the test before it is used as a column.
    for (int c = registers::kRegisterFixedColumns; c + 1 < g->cols(); c += 2)
        if (g->textMatrix(0, c) == "CGST" && g->textMatrix(1, c + 1) == "1.50") gold = c;
    ASSERT_GE(gold, 0);
    // Row 4 is the third bill, after two headings and the two earlier sales.
    EXPECT_EQ(g->textMatrix(4, gold), "111000186");
    EXPECT_EQ(g->textMatrix(4, gold + 1), "1665002.79");
    EXPECT_EQ(g->textMatrix(5, registers::RegValue), "114330368.58");
    // Bold text is wider, so the Total must be measured in its own font and not in that of the
    // grid.
    EXPECT_TRUE(g->cellFont(5, registers::RegValue).bold());

    EXPECT_EQ(cutFigures(g), QStringList());
    // readableColumnWidth gives the width the column would have from its layout alone, here 1000
    // twips, so being greater proves that the column was widened for its figures.
    for (int c : {gold, gold + 1})
        EXPECT_GT(g->colWidth(c), readableColumnWidth(const_cast<FlexGrid*>(g), c, 1000)) << c;
    for (int c : {int(registers::RegValue), int(registers::RegGrossTotal)})
        EXPECT_GT(g->colWidth(c), readableColumnWidth(const_cast<FlexGrid*>(g), c, 1200)) << c;
    // Texts other than figures, and the pairs at 9 that only the small bills fill, keep the
    // laid-out widths.
    const QVector<QPair<int, int>> kept = {{registers::RegDate, 1000},     {registers::RegParticulars, 3500},
                                           {registers::RegGSTNo, 2000},    {registers::RegType, 1200},
                                           {registers::RegAddCost, 1200}};
    for (const auto& [c, width] : kept)
        EXPECT_EQ(g->colWidth(c), readableColumnWidth(const_cast<FlexGrid*>(g), c, width)) << c;
    // Without this count the loop would also pass if it met no pair at 9.
    int smallPairs = 0;
    for (int c = registers::kRegisterFixedColumns; c + 1 < g->cols(); c += 2) {
        if (g->textMatrix(1, c + 1) != "9.00") continue;
        ++smallPairs;
        for (int pairColumn : {c, c + 1})
            EXPECT_EQ(g->colWidth(pairColumn), readableColumnWidth(const_cast<FlexGrid*>(g), pairColumn, 1000))
                << pairColumn;
    }
    EXPECT_EQ(smallPairs, 2);  // CGST and SGST
}

// The other list windows over the crore bill's year; each has its party or item names in
// column 2, 3500 twips wide.
struct CroreWindowCase {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // The window is handed back through the reference to keep it alive, since the returned grid is
    // part of it.
    FlexGrid* (*show)(std::unique_ptr<QWidget>& window);  // the window made and shown, its grid
    int amountColumn;                                    // a 1200-twip column of amounts
};

// Found by GoogleTest through the type's namespace; failures then show the case's name instead of
// the raw bytes of the struct.
void PrintTo(const CroreWindowCase& c, std::ostream* os) { *os << c.name; }

class CroreBillWindowTest : public CroreBillTest, public ::testing::WithParamInterface<CroreWindowCase> {};

TEST_P(CroreBillWindowTest, EveryFigureShowsWholeAndTheNamesKeepTheirWidth)
{
    std::unique_ptr<QWidget> window;
    FlexGrid* g = GetParam().show(window);
    // An empty grid has no cut figures either, so rows must be present for the next check to mean
    // anything.
    ASSERT_GT(g->rows(), 2);
    EXPECT_EQ(cutFigures(g), QStringList());
    EXPECT_GT(g->colWidth(GetParam().amountColumn), readableColumnWidth(g, GetParam().amountColumn, 1200));
    EXPECT_EQ(g->colWidth(2), readableColumnWidth(g, 2, 3500));
}

// Each function gives its window to the unique_ptr before using it, so it is freed with the test.
// The ledger needs a party and gets the jeweller, whose large bill is what has to widen the
// amounts.
INSTANTIATE_TEST_SUITE_P(
    Windows, CroreBillWindowTest,
    ::testing::Values(CroreWindowCase{"TransactionList",
                                      [](std::unique_ptr<QWidget>& window) {
                                          auto* w = new frmViewReceiptPayment;
                                          window.reset(w);
                                          w->chkSales->setChecked(true);
                                          showTheYear(*w);
                                          return w->msgItem;
                                      },
                                      registers::ListAmount},
                      CroreWindowCase{"PartyLedger",
                                      [](std::unique_ptr<QWidget>& window) {
                                          auto* w = new frmViewPartyLedger;
                                          window.reset(w);
                                          w->txtPartyCode->setText("7");
                                          w->txtPartyName->setText("JEWEL HOUSE");
                                          showTheYear(*w);
                                          return w->msgItem;
                                      },
                                      3},
                      CroreWindowCase{"SaleAnalysis",
                                      [](std::unique_ptr<QWidget>& window) {
                                          auto* w = new frmViewStock;
                                          window.reset(w);
                                          w->m_blnViewSaleAnalysis = true;
                                          w->Form_Load();
                                          w->showAnalysisControls();
                                          showTheYear(*w);
                                          return w->msgItem;
                                      },
                                      4}),
    caseName<CroreWindowCase>);

// Every Excel of the views is saved and shown the one way: the saved file is the
// success, and only a file that cannot be written is an error.
struct ViewExportCase {
    const char* name;
    // The procedure name that the error box must carry when saving fails.
    const char* procedure;
    void (*run)();
};

// The register and the transaction list: the year's sales, then Excel.
template <typename Window>
void exportSales(Window& w)
{
    w.chkSales->setChecked(true);
    w.dtpFrom->setDate(QDate(2024, 4, 1));
    w.dtpTo->setDate(QDate(2025, 3, 31));
    w.cmdShow_Click();
    w.cmdExcel->click();
}

void exportRegister()
{
    g_blnUseGST = true;
    frmViewRegister w;
    w.setWindowTitle("View Sales");
    exportSales(w);
}

void exportList()
{
    frmViewReceiptPayment w;
    exportSales(w);
}

// Needs no kind or dates, but Form_Load is called by hand before Show.
void exportStock()
{
    frmViewStock w;
    w.Form_Load();
    w.cmdShow_Click();
    w.cmdExcel->click();
}

class ViewWindowExport : public ViewWindowTest, public ::testing::WithParamInterface<ViewExportCase> {
protected:
    NoProgramOpens desktop;
    // Refers to desktop's own list, so it must be declared after desktop: members are initialised
    // in the order they are declared.
    const QStringList& tried = desktop.tried;
};

TEST_P(ViewWindowExport, WithNoProgramToOpenTheFileANoteGivesItsPathAndNoErrorShows)
{
    GetParam().run();
    // Asserted so that tried[0] exists. One export must try to open one file, the one in the
    // Exports folder that the note then names.
    ASSERT_EQ(tried.size(), 1);
    EXPECT_TRUE(tried[0].startsWith(folder() + "/Exports/")) << tried[0].toStdString();
    EXPECT_TRUE(tried[0].endsWith(".xlsx")) << tried[0].toStdString();
    expectOnlyUnopenedNote(messages, tried[0]);
}

TEST_P(ViewWindowExport, AnExportsFolderThatCannotBeWrittenShowsTheErrorBoxAndOpensNothing)
{
    // Must come before the run, as the export writes its file during the click. No file is then
    // saved, so nothing may be handed to the opener.
    blockExportsFolder(folder());
    GetParam().run();
    EXPECT_TRUE(tried.isEmpty());
    expectOnlyErrorBox(messages, GetParam().procedure);
}

// The procedure differs by window: the register and the list report exportToExcelFile, the stock
// view its click handler.
INSTANTIATE_TEST_SUITE_P(Views, ViewWindowExport,
                         ::testing::Values(ViewExportCase{"GstRegister", "exportToExcelFile", exportRegister},
                                           ViewExportCase{"TransactionList", "exportToExcelFile", exportList},
                                           ViewExportCase{"StockView", "cmdExcel_Click", exportStock}),
                         caseName<ViewExportCase>);

}  // namespace
