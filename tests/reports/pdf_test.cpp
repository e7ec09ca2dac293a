// The PDF of a report, read back with poppler's tools, holds its texts in order, on
// pages of the layout's paper.
#include "helpers.h"
#include "reports/engine/reporttable.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace reports;
using namespace reporttest;

namespace {

// Two regions of two towns with 15 items each make 60 rows, numbered through from 0 to 59. Amounts
// are 10 × (i + 1), so the first town comes to 10 × 120 = 1,200.00 and the whole listing to 10 ×
// 1,830 = 18,300.00, the totals looked for in the PDF.
ReportTable listingRows()
{
    ReportTable t(QStringList{"Group", "SubGroup", "Col1", "Col2", "Col3", "Col4", "Col11"});
    int i = 0;
    for (const char* region : {"East", "North"})
        for (const char* town : {"Market", "Station"})
            for (int k = 0; k < 15; ++k, ++i)
                t.addRow({region, QStringLiteral("%1 %2").arg(region, town), QStringLiteral("Item %1").arg(i),
                          QString(), QString::number(k + 1), QStringLiteral("CODE-%1").arg(i), 10.0 * (i + 1)});
    return t;
}

// Waits at most 30 seconds. If the tool can't be started the result is empty, and the callers'
// checks on the text then fail.
QString pdfInfo(const QString& file)
{
    QProcess p;
    p.start("pdfinfo", {file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportPdfTest, PdfHoldsTheReportTextsInReadingOrder)
{
    Report report = loadReport("TestGroupedListing");
    report.setData(listingRows());
    report.setText("txtTitle", "Vessaro Traders");
    report.setTitle("Sales by Region");
    const PageModel pages = render(report);
    QTemporaryDir dir;
    const QString file = dir.filePath("listing.pdf");
    const Failure written = writePdf(pages, file);
    ASSERT_FALSE(written.failed()) << written.description.toStdString();

    const QString text = pdfText(file, true);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    // pdftotext ends each page with a form feed, so counting them counts the pages.
    EXPECT_EQ(text.count(u'\f'), pages.pageCount());
    const QStringList expected{"Sales by Region", "Vessaro Traders", "Item", "Amount", "East", "East Market",
                               "Item 0", "CODE-0", "Item 14", "Town total", "1,200.00", "East Station", "Item 15",
                               "Town total", "Region total", "North", "North Market", "Item 30", "North Station",
                               "Item 59", "Region total", "Grand total", "18,300.00"};
    // Each search starts where the last match ended. That enforces the order and lets a text be
    // listed twice: the second "Region total" can only be one that comes after "Item 59".
    int at = 0;
    for (const QString& t : expected) {
        const int found = text.indexOf(t, at);
        ASSERT_GE(found, 0) << "\"" << t.toStdString() << "\" missing after position " << at;
        at = found + int(t.size());
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of %1").arg(pages.pageCount())));
    // A single arg() fills both %1 markers, giving the footer of the last page, such as "Page 3 of
    // 3".
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(pages.pageCount())));
    EXPECT_TRUE(pdfInfo(file).contains("Sales by Region"));
}

TEST(ReportPdfTest, LandscapeLayoutGivesLandscapePages)
{
    Report report = loadReport("TestTwoCopyBill");
    ReportTable rows(QStringList{"Col1", "Col2", "Col4", "Col6", "Col9", "Col11"});
    rows.addRow({"1", "Tea", "2", "50.00", "4.76", 100.0});
    report.setData(rows);
    // The formula ignores its record; 95.24 is the 100.00 of Col11 less the 4.76 of Col9.
    report.setFormula("taxable", [](const RecordView&) { return 95.24; });
    report.setText("txtBillNo", "7");
    const PageModel pages = render(report);
    QTemporaryDir dir;
    const QString file = dir.filePath("bill.pdf");
    ASSERT_FALSE(writePdf(pages, file).failed());
    const QString info = pdfInfo(file);
    // A4 is about 595.28 by 841.89 points. The longer side must come first, so a portrait page
    // doesn't match, and the pattern takes the width rounded or with decimals.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts"))) << info.toStdString();
    EXPECT_TRUE(pdfText(file).contains("Tea"));
}

TEST(ReportPdfTest, FileThatCannotBeWrittenIsReportedNotPretended)
{
    const PageModel pages = render(loadReport("TestLabelSheet"));
    // The parent folder doesn't exist, so the file can't be created; the failure must also carry a
    // description to show.
    const Failure written = writePdf(pages, "/nonexistent-folder/report.pdf");
    EXPECT_TRUE(written.failed());
    EXPECT_FALSE(written.description.isEmpty());
}

}  // namespace
