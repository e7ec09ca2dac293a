#include "registers/ui/viewreceiptpaymentwindow.h"
#include "registers/ui/viewregisterwindow.h"
#include "registers/ui/viewstockwindow.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwindows.h"
#include "core/ui/flexgrid.h"
#include "core/ui/opendocument.h"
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
        for (const QString& kind : kinds())
            registerDocumentWindow(kind, [this, kind](QWidget*, const QString& code) { opened.push_back({kind, code}); });
        insertRow("MItemMaster", {{"Code", 1}, {"ItemCode", "PEN"}, {"Name", "Pen"}, {"CGST", 9}, {"SGST", 9}});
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
    EXPECT_EQ(w.msgItem->textMatrix(4, 3), "177.00");
    EXPECT_TRUE(w.msgItem->colHidden(4) || w.msgItem->colWidth(4) == 0);

    doubleClick(w.msgItem, 2);  // a line row
    doubleClick(w.msgItem, 4);  // the Total row
    EXPECT_TRUE(opened.empty());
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
    doubleClick(w.msgItem, 2);
    ASSERT_EQ(opened.size(), 1u);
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
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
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

    setDocumentOpener({});
    if (hadTemp)
        qputenv("TMPDIR", oldTemp);
    else
        qunsetenv("TMPDIR");
    const QString file = folder() + "/Exports/View Sales 01-04-2024 10.00.00.xlsx";
    EXPECT_EQ(opened, QStringList{file});
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains(file)) << messages.last().toStdString();
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Information);
    EXPECT_TRUE(QDir(temp.path()).isEmpty()) << QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toStdString();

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
    EXPECT_EQ(firstBill[1].toDouble(), 1) << "SN in B, as a number";
    const QJsonArray total = rows[5].toArray();
    EXPECT_EQ(total[3].toString(), "Total");
    EXPECT_EQ(total[6].toDouble(), 177);
}

// Every Excel of the views is saved and shown the one way: the saved file is the
// success, and only a file that cannot be written is an error.
struct ViewExportCase {
    const char* name;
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
    const QStringList& tried = desktop.tried;
};

TEST_P(ViewWindowExport, WithNoProgramToOpenTheFileANoteGivesItsPathAndNoErrorShows)
{
    GetParam().run();
    ASSERT_EQ(tried.size(), 1);
    EXPECT_TRUE(tried[0].startsWith(folder() + "/Exports/")) << tried[0].toStdString();
    EXPECT_TRUE(tried[0].endsWith(".xlsx")) << tried[0].toStdString();
    expectOnlyUnopenedNote(messages, tried[0]);
}

TEST_P(ViewWindowExport, AnExportsFolderThatCannotBeWrittenShowsTheErrorBoxAndOpensNothing)
{
    blockExportsFolder(folder());
    GetParam().run();
    EXPECT_TRUE(tried.isEmpty());
    expectOnlyErrorBox(messages, GetParam().procedure);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewWindowExport,
                         ::testing::Values(ViewExportCase{"GstRegister", "exportToExcelFile", exportRegister},
                                           ViewExportCase{"TransactionList", "exportToExcelFile", exportList},
                                           ViewExportCase{"StockView", "cmdExcel_Click", exportStock}),
                         caseName<ViewExportCase>);

}  // namespace
