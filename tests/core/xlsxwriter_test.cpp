// The .xlsx writer, read back with the program's own reader: every cell keeps its kind,
// and nothing is written as a formula.
#include "support/fixture.h"
#include "core/sheets/xlsxwriter.h"

#include "core/clock.h"
#include "core/paths.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class XlsxWriterTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which is
    // removed when the fixture goes.
    QTemporaryDir dir;
};

TEST_F(XlsxWriterTest, CellsComeBackAsTheKindTheyWereWrittenAs)
{
    // The cells are the ones most easily changed on the way: a text with leading zeros, a text
    // that looks like a formula, a gap inside a row and a row with no cells.
    sheets::Sheet first{QStringLiteral("Bill"),
                        {{Value::text("0012"), Value::number(12.5), Value(), Value::text("=1+1")},
                         {},
                         {Value::boolean(true), Value::date(QDate(2024, 3, 5)), Value::text("12")}}};
    sheets::Sheet second{QStringLiteral("Second"), {{Value::number(-3)}}};
    QString error;
    // An empty description stands for success here; the failure test below relies on the opposite.
    error = sheets::writeXlsx(path("out.xlsx"), {first, second}).description;
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);

    QList<sheets::Sheet> read;
    ASSERT_TRUE(readBook(path("out.xlsx"), &read, &error)) << qPrintable(error);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].name, "Bill");
    EXPECT_EQ(read[1].name, "Second");
    const QList<sheets::Row>& rows = read[0].rows;
    // The row without cells has to keep its place, or the third row would be read as the second.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][0], Value::text("0012")) << "leading zeros kept";
    EXPECT_EQ(rows[0][1], Value::number(12.5));
    EXPECT_TRUE(sheets::cellAt(rows[0], 2).isEmpty());
    EXPECT_EQ(rows[0][3], Value::text("=1+1")) << "text is never a formula";
    EXPECT_TRUE(sheets::isEmptyRow(rows[1]));
    EXPECT_EQ(rows[2][0].kind(), Value::Kind::Bool);
    // A date comes back as text with the day first: 5 March is 05/03/2024.
    EXPECT_EQ(rows[2][1], Value::text("05/03/2024"));
    EXPECT_EQ(rows[2][2], Value::text("12")) << "a text that reads as a number stays text";
    EXPECT_EQ(read[1].rows[0][0], Value::number(-3));
}

TEST_F(XlsxWriterTest, FailuresSayWhyAndLeaveNoFile)
{
    QString error;
    // A slash is not allowed in a sheet's name, and the message has to quote the name so the user
    // can find it.
    error = sheets::writeXlsx(path("bad.xlsx"), {{QStringLiteral("a/b"), {{Value::number(1)}}}}).description;
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(error.contains("a/b")) << qPrintable(error);
    EXPECT_FALSE(QFileInfo::exists(path("bad.xlsx")));

    error.clear();
    // The folder "missing" was not created, so the file can't be opened for writing.
    error = sheets::writeXlsx(path("missing/folder.xlsx"), {{QString(), {{Value::number(1)}}}}).description;
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.isEmpty());

    error.clear();
    // Longer than the 32767 characters a spreadsheet cell can hold.
    const QString tooLong(40000, u'x');
    // The empty row and the empty cell before the long text must be counted, which makes it the
    // second column of the second row, B2.
    error = sheets::writeXlsx(path("long.xlsx"), {{QString(), {{}, {Value(), Value::text(tooLong)}}}}).description;
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(error.contains("B2")) << "the cell by its letters: " << qPrintable(error);
    EXPECT_FALSE(QFileInfo::exists(path("long.xlsx")));
}

// Exports go to Exports/ of the program folder under the window's caption and the time,
// made as the program's other files are, and never into the temporary folder.
TEST_F(XlsxWriterTest, ExportFilesAreNamedByCaptionAndTimeInTheProgramsExportsFolder)
{
    // Stands in as the temporary folder, so that a file put there on the way would be found by the
    // check at the end.
    QTemporaryDir temp;
    // qgetenv gives an empty value both for an unset variable and for an empty one, so this is
    // kept to restore the right one of the two.
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    setProgramFolder(dir.path());
    // With the clock held, both "View Sales" files get the same second in their names and the
    // second has to make way with " (2)".
    Clock::useManual(QDateTime(QDate(2026, 12, 18), QTime(9, 5, 7)));

    const QString a = okValue(sheets::newExportFile(QStringLiteral("View Sales")));
    const QString b = okValue(sheets::newExportFile(QStringLiteral("View Sales")));
    // The caption can't lead out of the folder: the leading "../" is dropped, and the slash, colon
    // and star become hyphens.
    const QString c = okValue(sheets::newExportFile(QStringLiteral("../Sale/Return: A*B"), QStringLiteral("odt")));
    // A caption of blanks alone falls back to "Export".
    const QString d = okValue(sheets::newExportFile(QStringLiteral("  ")));
    const QString exports = path("Exports");
    EXPECT_EQ(a, exports + "/View Sales 18-12-2026 09.05.07.xlsx");
    EXPECT_EQ(b, exports + "/View Sales 18-12-2026 09.05.07 (2).xlsx") << "a name taken is never written over";
    EXPECT_EQ(c, exports + "/Sale-Return- A-B 18-12-2026 09.05.07.odt");
    EXPECT_EQ(d, exports + "/Export 18-12-2026 09.05.07.xlsx");

    QFile other(path("other.txt"));  // a file the program makes in its folder
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // Compared with an ordinary new file instead of fixed bits, because the permissions depend on
    // the umask of the user running the tests.
    for (const QString& f : {a, b, c, d}) EXPECT_EQ(QFile::permissions(f), other.permissions()) << qPrintable(f);
    EXPECT_TRUE(QDir(temp.path()).isEmpty());

    // The clock, the program folder and TMPDIR belong to the whole process, so they are put back
    // for the tests that run after this one.
    Clock::useSystem();
    setProgramFolder(QString());
    if (hadTemp)
        qputenv("TMPDIR", oldTemp);
    else
        qunsetenv("TMPDIR");
}

}  // namespace
