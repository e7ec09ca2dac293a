/*
 * Exercises the reprint guard by itself, then the report viewer that prints through it. Tests run
 * on a hand-driven clock, so the fifteen-second window is crossed by advancing time, not by
 * waiting. Viewer tests send the print to a PDF in a temporary folder and judge it from outside:
 * by whether the file exists, by its extracted text or by its page count. The external programs
 * pdftotext and pdfinfo must be installed for the last two.
 */
#include "core/clock.h"
#include "core/reprintguard.h"
#include "core/ui/showreport.h"
#include "support/fixture.h"

#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ReprintGuardTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::useManual(); }
    void TearDown() override { Clock::useSystem(); }
    QObject owner;
};

TEST_F(ReprintGuardTest, RefusesASecondStartWithinFifteenSecondsAndAllowsItAfter)
{
    ReprintGuard guard(&owner);
    EXPECT_TRUE(guard.tryStart());
    EXPECT_FALSE(guard.tryStart());
    // 14999 ms after the accepted start is still refused; one more makes 15000, the first moment a
    // start is allowed again.
    Clock::advance(14999);
    EXPECT_FALSE(guard.tryStart());
    Clock::advance(1);
    EXPECT_TRUE(guard.tryStart());
    EXPECT_FALSE(guard.tryStart());
}

TEST_F(ReprintGuardTest, ReleaseAllowsAnImmediateRetry)
{
    ReprintGuard guard(&owner);
    ASSERT_TRUE(guard.tryStart());
    guard.release();
    EXPECT_TRUE(guard.tryStart());
}

QString pdfText(const QString& file)
{
    // The final "-" sends the text to standard output, and -layout keeps the column spacing that
    // the callers compare. If the program cannot run, the result is empty and their contains
    // checks fail.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ReportViewerTest : public ReprintGuardTest {
protected:
    void SetUp() override
    {
        ReprintGuardTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        viewer.setReportText("SALE BILL No. 17\n"
                             "Rice 5 kg        250.00\n"
                             "Total            250.00");
        viewer.printer().setOutputFormat(QPrinter::PdfFormat);
        viewer.printer().setOutputFileName(pdf());
    }
    QString pdf() const { return dir.filePath("bill.pdf"); }

    // Declared before the viewer, so it is destroyed after it and the folder outlasts the printer
    // that writes there.
    QTemporaryDir dir;
    MessageRecorder messages;
    frmShowReport viewer;
};

TEST_F(ReportViewerTest, PrintsTheWholeTextInAFixedPitchFont)
{
    EXPECT_TRUE(QFontInfo(frmShowReport::printFont()).fixedPitch());
    viewer.cmdPrint->click();
    ASSERT_TRUE(QFile::exists(pdf()));
    const QString text = pdfText(pdf());
    EXPECT_TRUE(text.contains("SALE BILL No. 17")) << text.toStdString();
    EXPECT_TRUE(text.contains("Rice 5 kg        250.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("Total            250.00")) << text.toStdString();
}

TEST_F(ReportViewerTest, SecondPrintWithinFifteenSecondsIsIgnoredAndAllowedAfter)
{
    viewer.cmdPrint->click();
    // With the first PDF gone, a file found later can come only from a later click.
    ASSERT_TRUE(QFile::remove(pdf()));
    Clock::advance(10000);
    viewer.cmdPrint->click();
    EXPECT_FALSE(QFile::exists(pdf()));
    // 10000 + 5000 = 15000 ms since the first print. The ignored click at 10000 must not restart
    // the window, or this one would be refused too.
    Clock::advance(5000);
    viewer.cmdPrint->click();
    EXPECT_TRUE(QFile::exists(pdf()));
}

TEST_F(ReportViewerTest, EscapePrintsTheReport)
{
    viewer.show();
    QTest::keyClick(viewer.rtReport, Qt::Key_Escape);
    EXPECT_TRUE(QFile::exists(pdf()));
    EXPECT_FALSE(viewer.printFlag());
}

TEST_F(ReportViewerTest, PrinterThatCannotOpenIsReportedAndPrintMayBePressedAgain)
{
    viewer.printer().setOutputFileName(dir.filePath("missing/folder/bill.pdf"));
    viewer.cmdPrint->click();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_TRUE(viewer.printFlag());
}

TEST_F(ReportViewerTest, FormFeedStartsANewPageAndTrailingFeedAddsNone)
{
    // The first feed opens page two; the second has just a line break after it and must not open a
    // third.
    viewer.setReportText("First page\fSecond page\n\f\n");
    viewer.cmdPrint->click();
    QProcess info;
    info.start("pdfinfo", {pdf()});
    info.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\b")));
}

}  // namespace
