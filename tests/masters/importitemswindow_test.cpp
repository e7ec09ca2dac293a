// The import window driven as a user would: its buttons, the file it is given, the
// boxes it shows afterwards, and its buttons while a run goes.
#include "core/globals.h"
#include "masters/ui/importitemswindow.h"
#include "support/fixture.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// The columns of a file that the import does not read, named at the end.
const QString kLeftOut = QStringLiteral("\r\n\r\nColumns left out (the import does not read them): \"%1\".");

// Expected after the left-out columns whenever a run has added items; a run that only rewrites
// stored ones ends without it.
const QString kNoGstRates =
    QStringLiteral("\r\n\r\nImported items carry no GST rates: set each item's CGST, SGST and IGST in Master > Item.");

// Replaces the file dialog with a function that returns the path in chosen, so a click on an
// import button runs the whole import without waiting for a user. Tests set chosen before they
// click.
class ImportItemsWindowTest : public DbTest {
protected:
    // Runs after the window member has been constructed, so the window meets the replaced chooser
    // and the codes set here only when a button is clicked.
    void SetUp() override
    {
        DbTest::SetUp();
        // fileChooser() gives access to one function shared by all windows of the class, so the
        // former one is kept for TearDown to put back.
        m_chooser = frmImportItems::fileChooser();
        frmImportItems::fileChooser() = [this](QWidget*, const QString& filter) {
            filters << filter;
            return chosen;
        };
        // The codes a login would have set. The user code is the one that imported items are
        // stored with, which the workbook test reads back as "4".
        g_strCompanyCode = "1";
        g_strSessionCode = "1";
        g_strUserCode = "4";
    }
    void TearDown() override
    {
        // The replacement captures this fixture, so leaving it in place would let a later call
        // reach a destroyed object.
        frmImportItems::fileChooser() = m_chooser;
        DbTest::TearDown();
    }
    // A copy of a checked-in file in the test's folder, so nothing is written beside the
    // original.
    QString copyOf(const QString& name)
    {
        // The data folder is found from this source file's own path, so the test does not depend
        // on the directory it is started from.
        const QString from = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath("data/" + name);
        const QString to = QDir(folder()).filePath(name);
        EXPECT_TRUE(QFile::copy(from, to));
        return to;
    }
    int items() { return value("SELECT COUNT(*) FROM MItemMaster").toInt(); }

    frmImportItems window;
    QString chosen;
    // One entry for each time the chooser was asked, which shows the file types that each button
    // offers.
    QStringList filters;

private:
    frmImportItems::FileChooser m_chooser;
};

// The window has to be shown first: positions are settled by then, and isVisible() is false for
// every child of a hidden window, which would make the progress bar check pass for nothing.
TEST_F(ImportItemsWindowTest, ShowsItsThreeButtonsInARow)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), "Import Items");
    EXPECT_EQ(window.cmdTestFile->text(), "&Import .xls file");
    EXPECT_EQ(window.cmdClose->text(), "&Close");
    EXPECT_EQ(window.cmdImportCSV->text(), "&Import .csv file");
    EXPECT_LT(window.cmdTestFile->x(), window.cmdClose->x());
    EXPECT_LT(window.cmdClose->x(), window.cmdImportCSV->x());
    EXPECT_FALSE(window.prgRows->isVisible());
}

// The title bar boxes belong to the frame that the area puts round the window, so the flags are
// read from the frame. The area owns the frame and the window in it and deletes both.
TEST_F(ImportItemsWindowTest, InsideTheMainWindowItHasNeitherMinimiseNorMaximiseBox)
{
    QMdiArea area;
    QMdiSubWindow* frame = area.addSubWindow(new frmImportItems);
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The combined mask gives a nonzero result if either box is present, so one check covers both.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(ImportItemsWindowTest, AWorkbookRunDisablesTheButtonsAndEndsWithTheCounts)
{
    chosen = copyOf("items.xlsx");
    QList<bool> enabledDuringRun;
    // Looks at the buttons at each progress signal, in the midst of the run, and notes true if
    // even one of them could be clicked.
    QObject::connect(&window, &frmImportItems::progressed, [&] {
        enabledDuringRun << (window.cmdTestFile->isEnabled() || window.cmdClose->isEnabled()
                             || window.cmdImportCSV->isEnabled());
    });
    window.show();
    QTest::mouseClick(window.cmdTestFile, Qt::LeftButton);
    EXPECT_EQ(filters, QStringList{"Excel Files (*.xls *.xlsx)"});
    EXPECT_EQ(messages.texts(), QStringList{"Item Updated successfully.\r\nAdded : 3\r\nUpdated : 0" + kLeftOut.arg("Notes")
                                            + kNoGstRates});
    // Without a single progress signal the list would be empty and the next check would pass
    // without having tested anything.
    ASSERT_FALSE(enabledDuringRun.isEmpty());
    EXPECT_FALSE(enabledDuringRun.contains(true));
    EXPECT_TRUE(window.cmdTestFile->isEnabled());
    EXPECT_EQ(value("SELECT UserCode FROM MItemMaster WHERE Code = 1").toString(), "4");
}

// A refused row has its own box, and the end message after it names the row again.
TEST_F(ImportItemsWindowTest, NoticesComeBeforeTheEndMessageThatNamesTheirRows)
{
    // Both stored items clash with the file by name. Tap T-100 is stored under another model
    // number, which shuts out row 2; Ball valve has a model number that row 4 does not give.
    sql("INSERT INTO MItemMaster (Code, Name, ModelNo) VALUES (9, 'Tap T-100', 'OTHER')");
    sql("INSERT INTO MItemMaster (Code, Name, ModelNo) VALUES (10, 'Ball valve', 'BV-1')");
    chosen = copyOf("items_crlf.csv");
    QTest::mouseClick(window.cmdImportCSV, Qt::LeftButton);
    EXPECT_EQ(filters, QStringList{"CSV Files (*.csv)"});
    EXPECT_EQ(messages.texts(),
              QStringList({"Item : Tap T-100 already exists. Could not save.",
                           "Item Updated successfully.\r\nAdded : 1\r\nUpdated : 0\r\n\r\n"
                           "1 row was left out for want of a ModelNo: an item of the same name is stored with a model "
                           "number, or more than one is stored: row 4.\r\n\r\n"
                           "1 row was left out: an item of the same name is stored, but none with the row's model "
                           "number: row 2."
                               + kLeftOut.arg("Code") + kNoGstRates}));
    // The two items stored beforehand and the one row that was added.
    EXPECT_EQ(items(), 3);
}

// Headings are row 1, so the text "abc" under MRP is reported in row 2. One bad value stops the
// whole run: there is a single critical box, no end message with counts, and no item stored.
TEST_F(ImportItemsWindowTest, AFailedRunShowsOnlyTheErrorBox)
{
    chosen = QDir(folder()).filePath("bad.xlsx");
    ASSERT_TRUE(writeXlsx(chosen, {TestSheet{"S", {{T("Name"), T("ItemCode"), T("MRP")}, {T("Tap"), T("T"), T("abc")}}}}));
    QTest::mouseClick(window.cmdTestFile, Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "Error No.: 13\rError: Type mismatch: MRP \"abc\" in row 2 of sheet \"S\". Nothing was "
                               "imported.\rin module:ExtractFile");
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Critical);
    EXPECT_EQ(items(), 0);
}

// A path of blanks counts as no choice, for both buttons.
TEST_F(ImportItemsWindowTest, ACancelledChoiceDoesNothing)
{
    chosen = "  ";
    QTest::mouseClick(window.cmdTestFile, Qt::LeftButton);
    QTest::mouseClick(window.cmdImportCSV, Qt::LeftButton);
    EXPECT_EQ(messages.count(), 0);
}

// Both firms use the same window, so the company code must be read at each run and not once when
// the window is made. The second run finds the item of the first and adds none, so its message
// lacks the GST note.
TEST_F(ImportItemsWindowTest, FirmsWithTheNamesOptionImportWorkbooksByNames)
{
    for (const char* company : {"12", "23"}) {
        SCOPED_TRACE(company);
        g_strCompanyCode = company;
        // The messages pile up over the runs and are compared as a whole list, so each firm starts
        // with an empty one.
        messages.clear();
        chosen = QDir(folder()).filePath(QStringLiteral("Prices%1.xlsx").arg(company));
        ASSERT_TRUE(writeXlsx(chosen, {TestSheet{"S", {{T("ItemCode"), T("Brand")}, {T("JQ-SHW-1"), T("Cera")}}}}));
        QTest::mouseClick(window.cmdTestFile, Qt::LeftButton);
        // The second firm's run rewrites the item the first one added.
        const QString note = QLatin1String(company) == QLatin1String("12") ? kNoGstRates : QString();
        EXPECT_EQ(messages.texts(), QStringList{"Items Imported" + note});
        // The text file takes its name from the workbook. As each firm has its own workbook, the
        // file of the first run cannot satisfy the check of the second.
        EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("Prices%1.txt").arg(company))));
    }
    // The item is stored with 1 as its ItemCode, not with the sheet's JQ-SHW-1.
    EXPECT_EQ(value("SELECT ItemCode FROM MItemMaster").toString(), "1");
    // Comma-separated files are the same for every firm.
    chosen = copyOf("items_lf.csv");
    messages.clear();
    // The company is still 23 here, yet the file gives the counts and notes of the ordinary
    // import.
    QTest::mouseClick(window.cmdImportCSV, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{"Item Updated successfully.\r\nAdded : 3\r\nUpdated : 0" + kLeftOut.arg("Code")
                                            + kNoGstRates});
}

// A sheet saved by LibreOffice under headings of its own: the end message says which
// headings the import reads and which the sheet lacks, and nothing is stored.
TEST_F(ImportItemsWindowTest, ASheetWithUnknownHeadingsEndsByNamingTheHeadings)
{
    // Headings must match exactly: "Item Name" with its space is not Name, and "Item Code" is not
    // ItemCode. All three columns are therefore both unread and listed as left out.
    chosen = QDir(folder()).filePath("Stock list.csv");
    QFile f(chosen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Item Name,Item Code,Price\nCeiling fan,FAN48,2450\n");
    // Closing writes out the buffered text, so the import finds the whole file on disk.
    f.close();
    QTest::mouseClick(window.cmdImportCSV, Qt::LeftButton);
    // kLeftOut supplies only the outer pair of quotation marks, so the argument brings those
    // between the three names.
    EXPECT_EQ(messages.texts(),
              QStringList{"Nothing was imported.\r\n\r\n"
                          "No row could be read: the file has no column headed ItemCode, Name.\r\n"
                          "Every row needs ItemCode, and Name or ModelNo.\r\n"
                          "The import reads the columns headed (in the first row, in any order, as written here): "
                          "Name, BrandCode, ItemCode, ModelNo, Specification, Capacity, MRP, CategoryCode, NLC, "
                          "ItemPicture, PicturePath, SessionCode, CompanyCode, MeasurementCode, QuotationQtycol, "
                          "QuotationTotalCol, IsService, VAT."
                          + kLeftOut.arg("Item Name\", \"Item Code\", \"Price")});
    // A file without usable headings is told as a plain message, unlike a bad value, which gets
    // the critical icon.
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::None);
    EXPECT_EQ(items(), 0);
}

// The key is sent once the window is really on screen, so that the last check sees it closed and
// not merely never shown.
TEST_F(ImportItemsWindowTest, EscapeClosesTheWindow)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
