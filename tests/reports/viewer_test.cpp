// The report viewer window, driven offscreen: pages, navigation, zoom, printing a page
// range and exporting PDF.
#include "core/paths.h"
#include "core/ui/savefilechooser.h"
#include "helpers.h"
#include "reports/engine/reporttable.h"
#include "reports/ui/reportviewer.h"
#include "support/fixture.h"

#include <QGraphicsView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace reports;
using namespace reporttest;

namespace {

// Every test starts with a visible viewer already holding a report of many pages, 150 rows for
// each of two regions.
class ReportViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report = loadReport("TestGroupedListing");
        ReportTable t(QStringList{"Group", "SubGroup", "Col1", "Col2", "Col3", "Col4", "Col11"});
        for (int i = 0; i < 300; ++i)
            t.addRow({i < 150 ? "East" : "West", i < 150 ? "East Market" : "West Market", QStringLiteral("Item %1").arg(i),
                      QString(), "1", QString(), 5.0});
        report.setData(t);
        report.setText("txtTitle", "Vessaro Traders");
        report.setTitle("Sales by Region");
        viewer.resize(1000, 760);
        viewer.show();
        QString error;
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a
        // viewer without its report.
        ASSERT_TRUE(viewer.showReport(report, &error)) << error.toStdString();
    }

    // Finds a button by its label, leaving out the & that marks a shortcut letter: "&Next" is
    // found as "Next". The result is null when no label matches exactly, and callers use it
    // unchecked.
    QToolButton* button(const QString& text)
    {
        for (QToolButton* b : viewer.findChildren<QToolButton*>())
            if (b->text().remove(u'&') == text) return b;
        return nullptr;
    }

    // Declared before the viewer, so it is there first and outlives it; the export test counts the
    // viewer's messages here.
    MessageRecorder messages;
    Report report;
    ReportViewer viewer;
};

TEST_F(ReportViewerTest, OpensOnTheFirstPageAtPageWidth)
{
    ASSERT_GE(viewer.pageCount(), 4);
    EXPECT_EQ(viewer.currentPage(), 1);
    EXPECT_FALSE(button("First")->isEnabled());
    EXPECT_FALSE(button("Previous")->isEnabled());
    EXPECT_TRUE(button("Next")->isEnabled());
    // Saves a picture of the window for looking at, only when the variable names a folder; nothing
    // is checked on it.
    if (!qEnvironmentVariableIsEmpty("VESSARO_REPORT_PNG"))
        viewer.grab().save(QDir(qEnvironmentVariable("VESSARO_REPORT_PNG")).filePath("viewer.png"));
}

TEST_F(ReportViewerTest, ButtonsAndKeysWalkThroughThePages)
{
    QTest::mouseClick(button("Next"), Qt::LeftButton);
    EXPECT_EQ(viewer.currentPage(), 2);
    QTest::mouseClick(button("Last"), Qt::LeftButton);
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount());
    EXPECT_FALSE(button("Next")->isEnabled());
    QTest::mouseClick(button("Previous"), Qt::LeftButton);
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount() - 1);
    // Qt fires window shortcuts only in the active window, so the keys wait until activation has
    // come through.
    viewer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    QTest::keyClick(&viewer, Qt::Key_Home);
    EXPECT_EQ(viewer.currentPage(), 1);
    QTest::keyClick(&viewer, Qt::Key_PageDown);
    EXPECT_EQ(viewer.currentPage(), 2);
    viewer.findChild<QSpinBox*>()->setValue(3);
    EXPECT_EQ(viewer.currentPage(), 3);
    // A number past the end goes to the last page instead of being ignored.
    viewer.setCurrentPage(999);
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount());
}

// A jump draws the page and up to three on either side, cut off at the ends of the report: page 1
// gives 1 to 4, page 6 gives 3 to 9. Ten pages are required so that page 7 would have a full range
// of its own, 4 to 10, and keeping 3 to 9 shows that the step drew nothing anew.
TEST_F(ReportViewerTest, DrawsOnlyThePagesAroundTheOneInView)
{
    ASSERT_GE(viewer.pageCount(), 10);
    EXPECT_EQ(viewer.drawnPages(), qMakePair(1, 4));
    viewer.lastPage();
    EXPECT_EQ(viewer.drawnPages(), qMakePair(viewer.pageCount() - 3, viewer.pageCount()));
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount());
    viewer.setCurrentPage(6);
    EXPECT_EQ(viewer.drawnPages(), qMakePair(3, 9));
    viewer.nextPage();  // page 7: its neighbours are drawn already
    EXPECT_EQ(viewer.drawnPages(), qMakePair(3, 9));
    EXPECT_EQ(viewer.currentPage(), 7);
}

TEST_F(ReportViewerTest, ScrollingToFarPagesDrawsThemOnceTheScrollIsDone)
{
    auto* view = viewer.findChild<QGraphicsView*>();
    ASSERT_TRUE(view);
    // Moves the scroll bar itself, not the viewer's navigation, so the current page has to follow
    // from the scroll position.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    // Lets work left in the event queue by the scroll run before the drawn pages are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount());
    EXPECT_EQ(viewer.drawnPages().second, viewer.pageCount());
}

TEST_F(ReportViewerTest, ZoomChangesTheScaleOfThePages)
{
    viewer.setZoomPercent(100);
    const qreal full = viewer.zoomFactor();
    viewer.setZoomPercent(50);
    // Compared with the factor at 100 %, not with 0.5, since the factor at 100 % need not be 1.
    EXPECT_NEAR(viewer.zoomFactor(), full / 2, 0.001);
    viewer.fitToWidth();
    EXPECT_GT(viewer.zoomFactor(), 0);
}

TEST_F(ReportViewerTest, PrintsThePageRangeThePrinterAsksFor)
{
    QTemporaryDir dir;
    // Printing to a PDF file needs no real printer and lets the printed pages be read back as
    // text.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    ASSERT_TRUE(viewer.printTo(&printer));
    const QString text = pdfText(dir.filePath("printed.pdf"));
    EXPECT_EQ(text.count(u'\f'), 2);
    // The pages keep their numbers and the total of the whole report, though only two of them are
    // printed.
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of %1").arg(viewer.pageCount())));
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1 of")));
}

TEST_F(ReportViewerTest, ExportsPdfAndReportsAFileItCannotWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(viewer.exportPdf(dir.filePath("export.pdf")));
    QFile f(dir.filePath("export.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    // A successful export says nothing; the failed one below must return false and raise exactly
    // one message.
    EXPECT_EQ(messages.count(), 0);

    EXPECT_FALSE(viewer.exportPdf("/nonexistent-folder/export.pdf"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().startsWith("The PDF file could not be written")) << messages.last().toStdString();
}

TEST_F(ReportViewerTest, ExportPdfAsStartsInExportsOfTheProgramFolderAndAddsTheSuffix)
{
    QTemporaryDir home;
    setProgramFolder(home.path());
    const SaveFileChooser previous = saveFileChooser();
    QString caption, start, filter;
    // Stands in for the file dialog: it records what it was asked and answers with a name without
    // a suffix. It holds references to this test's locals, so it must be taken out before they go.
    saveFileChooser() = [&](QWidget*, const QString& c, const QString& s, const QString& f) {
        caption = c;
        start = s;
        filter = f;
        return home.filePath("Exports/chosen");
    };
    button("Export PDF...")->click();
    saveFileChooser() = previous;
    setProgramFolder(QString());

    EXPECT_EQ(caption, "Export PDF");
    EXPECT_EQ(start, home.filePath("Exports/Sales by Region.pdf"));
    EXPECT_EQ(filter, "PDF files (*.pdf)");
    // The temporary folder starts out empty, so finding the file here shows that Exports was
    // created as well as that .pdf was added.
    QFile f(home.filePath("Exports/chosen.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

TEST(ReportViewerWindowTest, ServesAsAChildWindowOfTheMainWindow)
{
    QMdiArea area;
    auto* viewer = new ReportViewer;
    viewer->setWindowTitle("Sale Report - Summary (01/04/2024 - 30/04/2024)");
    // The area takes ownership through the subwindow, so the viewer is made with new and never
    // deleted here.
    QMdiSubWindow* sub = area.addSubWindow(viewer);
    area.resize(1000, 700);
    area.show();
    sub->showMaximized();
    Report report = loadReport("TestLabelSheet");
    ReportTable rows(QStringList{"Col1", "Col2", "Col3", "Col4"});
    rows.addRow({"Tea", "8901", "M.R.P. (Rs.) : 10.00", "Our price: 9.00"});
    report.setData(rows);
    ASSERT_TRUE(viewer->showReport(report));
    EXPECT_EQ(sub->windowTitle(), viewer->windowTitle());
    EXPECT_EQ(viewer->pageCount(), 1);
    // Closing must take the subwindow out of the area; neither pointer is used after this.
    sub->close();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// Openers fill the viewer before its window shows and grows to the work area: however
// it grows, it opens on the top of the first page at page width.
TEST(ReportViewerOpeningTest, OpensAtTheTopOfTheFirstPageWhateverSizeItGrowsTo)
{
    for (const QSize size : {QSize(1000, 700), QSize(1600, 1000), QSize(700, 500)}) {
        SCOPED_TRACE(size.width());
        QMdiArea area;
        area.resize(size);
        auto* viewer = new ReportViewer;
        Report report = loadReport("TestLabelSheet");
        ReportTable rows(QStringList{"Col1", "Col2", "Col3", "Col4"});
        rows.addRow({"Tea", "8901", "M.R.P. (Rs.) : 10.00", "Our price: 9.00"});
        report.setData(rows);
        // The report is shown before the viewer has a subwindow, so the later growth has to refit
        // pages already laid out.
        ASSERT_TRUE(viewer->showReport(report));
        QMdiSubWindow* sub = area.addSubWindow(viewer);
        area.show();
        sub->showMaximized();
        // Delivers the pending resize and layout events; the scroll bars are read only after them.
        QCoreApplication::processEvents();
        ASSERT_EQ(viewer->pageCount(), 1);
        auto* view = viewer->findChild<QGraphicsView*>();
        ASSERT_TRUE(view);
        // Without room to scroll, the position would equal the minimum whatever the viewer did,
        // and the next check would prove nothing.
        EXPECT_GT(view->verticalScrollBar()->maximum(), 0);  // the page is taller than the view
        EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum());
        EXPECT_EQ(view->horizontalScrollBar()->value(), view->horizontalScrollBar()->minimum());
    }
}

TEST_F(ReportViewerTest, ReportThatCannotBeLaidOutLeavesTheViewerEmpty)
{
    // The table lacks the SubGroup column that the layout groups by, and the error must name it.
    // SetUp has already filled the viewer, so the refused report must also clear the old pages;
    // the current page is then 0, as pages count from 1.
    report.setData(ReportTable(QStringList{"Group"}));
    QString error;
    EXPECT_FALSE(viewer.showReport(report, &error));
    EXPECT_TRUE(error.contains("SubGroup")) << error.toStdString();
    EXPECT_EQ(viewer.pageCount(), 0);
    EXPECT_EQ(viewer.currentPage(), 0);
    EXPECT_FALSE(button("Print...")->isEnabled());
    EXPECT_FALSE(button("Export PDF...")->isEnabled());
}

}  // namespace
