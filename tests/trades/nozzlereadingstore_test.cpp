/*
 * Checks how a nozzle reading sheet is drawn up, saved, loaded again and found by number, working
 * on the store functions without a window. A sheet usually starts in newSheet(), which takes its
 * lines from nozzleLines(); a test changes some cells, saves, and compares the tables through
 * storedLines(), tableRows() or a count. Refused and failed saves are held against the state
 * before them, so a partial write would show. The parameterised cases at the end save typed text
 * rows instead of numbers.
 */
#include "core/documentstore.h"
#include "core/text.h"
#include "trades/nozzlereadingstore.h"
#include "trades/readinglines.h"
#include "pumptest.h"
#include "support/params.h"
#include "support/refusal.h"

#include <QSqlQuery>

using namespace trades;

namespace {

// Nozzle codes are deliberately out of name order: P2 is 1, D1 is 2 and P1 is 3. Lists sorted by
// name therefore show codes 2, 3, 1, which a sort by code could not produce.
class ReadingStore : public PumpTest {
protected:
    void SetUp() override
    {
        PumpTest::SetUp();
        addItem(1, "PETROL", 104.5);
        addItem(2, "DIESEL", 92.25);
        addNozzle(1, "P2", 1);
        addNozzle(2, "D1", 2);
        addNozzle(3, "P1", 1);
        addShift(1, "MORNING");
    }
    // The sheet has no code, which makes the save store a new one. Passing an empty shift gives a
    // sheet that the save refuses.
    ReadingSheet newSheet(const QString& shift = "1")
    {
        ReadingSheet sheet;
        sheet.shiftCode = shift;
        sheet.date = kDay;
        sheet.lines = okValue(nozzleLines(db, "1", {}, kDay));
        return sheet;
    }
    QStringList storedLines(int code)
    {
        QStringList out;
        QSqlQuery q = sql("SELECT SlNo, NozzleCode, Rate, NozzleOpeningReading, NozzleClosingReading, UserCode "
                          "FROM NozzleReadingSub WHERE Code = ? ORDER BY SlNo",
                          {code});
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 6; ++i) cells << numberText(q.value(i).toDouble());
            out << cells.join('|');
        }
        return out;
    }
    // The period comes first and the user second, as the stored ExhibitionCode and UserCode show
    // in the tests that pass their own pair.
    const PeriodContext context{"1", "1"};
};

TEST_F(ReadingStore, NewSheetListsEveryNozzleByNameWithTheDaysPrice)
{
    addNozzle(4, "SPARE", QVariant());  // no fuel yet
    const Fetched<QVector<ReadingLine>> lines = nozzleLines(db, "1", {}, kDay);
    ASSERT_TRUE(lines.ok()) << lines.failure.description.toStdString();
    QStringList shown;
    // newSheetRow turns a line into the text the grid shows: 104.5 becomes 104.50, readings not
    // yet taken stay empty, and a nozzle without fuel gets rate 0.00 with no item.
    for (const ReadingRow& l : rowsOf(lines.value(), newSheetRow))
        shown << QStringList{l.slNo, l.nozzleName, l.itemName, l.rate, l.operatorName, l.opening, l.closing,
                             l.itemCode, l.nozzleCode}
                     .join('|');
    EXPECT_EQ(shown, (QStringList{"1|D1|DIESEL|92.25||||2|2", "2|P1|PETROL|104.50||||1|3",
                                  "3|P2|PETROL|104.50||||1|1", "4|SPARE||0.00|||||4"}));
}

TEST_F(ReadingStore, BlankShiftIsRefusedAndNothingIsWritten)
{
    const SaveResult saved = saveReadingSheet(db, newSheet(""), context);
    EXPECT_EQ(cannotSaveText(saved.reasons), "Cannot save - \rShift cannot be blank\r");
    EXPECT_EQ(saved.reasons.first().field, ReadingShiftField);
    EXPECT_EQ(value("SELECT COUNT(*) FROM NozzleReadingMain").toInt(), 0);
}

TEST_F(ReadingStore, SaveStoresEveryLineAsItsNumber)
{
    ReadingSheet sheet = newSheet();
    sheet.lines[0].opening = 100.5;
    sheet.lines[0].closing = 90;  // below the opening: stored as it is
    sheet.lines[0].userCode = "7";
    sheet.lines[1].rate = 99.9;
    // The user is left empty here, and the sheet's main row then carries 9999 as its UserCode.
    const SaveResult saved = saveReadingSheet(db, sheet, {"1", ""});
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "1");
    EXPECT_EQ(saved.number, "1");
    EXPECT_EQ(value("SELECT Name || '|' || ShiftCode || '|' || Date || '|' || UserCode || '|' || ExhibitionCode "
                    "FROM NozzleReadingMain")
                  .toString(),
              "1|1|2026-12-18|9999|1");
    // Rates typed over the day's price are kept (99.9 for P1), while untouched readings and
    // operators are stored as 0.
    EXPECT_EQ(storedLines(1), (QStringList{"1|2|92.25|100.5|90|7", "2|3|99.9|0|0|0", "3|1|104.5|0|0|0"}));
}

TEST_F(ReadingStore, ModificationKeepsCodeAndNumberAndReplacesTheLines)
{
    const SaveResult first = saveReadingSheet(db, newSheet(), context);
    ASSERT_TRUE(first.ok);
    // The loaded sheet carries its code, and that makes the next save replace the stored sheet
    // instead of adding one.
    ReadingSheet sheet = *okValue(loadReadingSheet(db, first.code));
    EXPECT_EQ(sheet.lines.size(), 3);
    sheet.lines.removeLast();
    sheet.lines[1].closing = 55;
    const SaveResult again = saveReadingSheet(db, sheet, {"1", "3"});
    ASSERT_TRUE(again.ok) << again.failure.description.toStdString();
    EXPECT_EQ(again.code, first.code);
    EXPECT_EQ(again.number, "1");
    EXPECT_EQ(value("SELECT COUNT(*) || '|' || MAX(UserCode) FROM NozzleReadingMain").toString(), "1|3");
    EXPECT_EQ(storedLines(1), (QStringList{"1|2|92.25|0|0|0", "2|3|104.5|0|55|0"}));
}

// The code counts over all periods, so after 1 and 2 comes 3. The number counts within period 2,
// which has no sheet yet, and starts at 1.
TEST_F(ReadingStore, FirstSheetOfANewPeriodIsNumberOneWhileItsCodeRunsOn)
{
    addSheet(1, 1, 1, kDay, 1);
    addSheet(2, 2, 1, kDay, 1);
    const SaveResult saved = saveReadingSheet(db, newSheet(), {"2", "1"});
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.code, "3");
    EXPECT_EQ(saved.number, "1");
}

TEST_F(ReadingStore, FailureAtTheThirdLineKeepsTheStoredSheet)
{
    ReadingSheet sheet = newSheet();
    sheet.lines[0].opening = 10;
    const SaveResult first = saveReadingSheet(db, sheet, context);
    ASSERT_TRUE(first.ok);
    const QStringList before = tableRows({"NozzleReadingMain", "NozzleReadingSub"});
    // The trigger lets the first two lines in and aborts on the third, so the save fails with part
    // of its work done. Equal tables afterwards mean the whole save was rolled back.
    sql("CREATE TRIGGER fail_third BEFORE INSERT ON NozzleReadingSub WHEN NEW.SlNo = 3 "
        "BEGIN SELECT RAISE(ABORT, 'forced'); END");
    // Both the shift and a reading differ from the stored sheet, so a change left behind in either
    // table would be noticed.
    ReadingSheet changed = *okValue(loadReadingSheet(db, first.code));
    changed.shiftCode = "2";
    changed.lines[0].opening = 20;
    const SaveResult saved = saveReadingSheet(db, changed, context);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.failure.failed());
    EXPECT_EQ(tableRows({"NozzleReadingMain", "NozzleReadingSub"}), before);
}

TEST_F(ReadingStore, WalkAndGoToStayInThePeriod)
{
    addSheet(1, 1, 1, kDay, 1);
    addSheet(2, 2, 1, kDay, 1);
    addSheet(3, 1, 1, kDay, 2);  // another period's first sheet
    EXPECT_EQ(okValue(walkPeriodBook(db, kReadingMain, "1", Walk::Last, "")), "2");
    EXPECT_EQ(okValue(walkPeriodBook(db, kReadingMain, "1", Walk::Next, "")), "1");  // nothing shown counts as 0
    // Walking past the last sheet gives an empty code and does not wrap round to the first.
    EXPECT_EQ(okValue(walkPeriodBook(db, kReadingMain, "1", Walk::Next, "2")), "");
    EXPECT_EQ(okValue(walkPeriodBook(db, kReadingMain, "2", Walk::First, "")), "3");
    EXPECT_EQ(okValue(periodBookEntryOfNumber(db, kReadingMain, "1", "2")), "2");
    // Number 2 exists only in period 1, so asking for it in period 2 finds nothing.
    EXPECT_EQ(okValue(periodBookEntryOfNumber(db, kReadingMain, "2", "2")), "");
}

// A typed rate or reading that is not a number, is below 0 or is beyond the bills' bound
// stores nothing, and its reason names the cell; a closing reading below the opening is a
// replaced meter and stays allowed.
using ReadingCase = TypedCellCase;  // a cell of the second line

// Deriving from ReadingStore gives every case its own freshly seeded nozzles and shift.
class ReadingNumberTest : public ReadingStore, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingNumberTest, ABadTypedNumberIsRefusedWithItsCellAndNothingIsWritten)
{
    const ReadingCase& c = GetParam();
    const ReadingSheet sheet = newSheet();
    QVector<ReadingRow> rows = rowsOf(sheet.lines, newSheetRow);
    rows[1].opening = "500";
    // A pointer to member picks the cell to spoil, so one test body serves three columns; whatever
    // is neither Rate nor Opening falls to closing.
    QString ReadingRow::*const cell = ReadingCol(c.column) == ReadingCol::Rate      ? &ReadingRow::rate
                                      : ReadingCol(c.column) == ReadingCol::Opening ? &ReadingRow::opening
                                                                                    : &ReadingRow::closing;
    rows[1].*cell = QString::fromUtf8(c.text);
    const QStringList before = tableRows({kReadingMain, kReadingSub});
    // The tables are compared only when expectRefusal returns true, since the case with an empty
    // reason is meant to save and so changes them.
    if (expectRefusal(saveShownReadingSheet(db, sheet, rows, context), c.reason, 1, c.column, -1))
        EXPECT_EQ(tableRows({kReadingMain, kReadingSub}), before);
}

constexpr int kClosing = int(ReadingCol::Closing);

// 1e15 is a readable number, so it is turned down for passing the bound of 1000000000 and not for
// being no number.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingNumberTest,
    ::testing::Values(ReadingCase{"LettersAfterTheClosing", kClosing, -1, "12abc",
                                  "C. Reading of line 2 is not a number"},
                      ReadingCase{"OnlyLettersRate", int(ReadingCol::Rate), -1, "abc", "Rate of line 2 is not a number"},
                      ReadingCase{"HugeOpening", int(ReadingCol::Opening), -1, "1e15",
                                  "O. Reading of line 2 cannot be more than 1000000000"},
                      ReadingCase{"NegativeClosing", kClosing, -1, "-5", "C. Reading of line 2 cannot be negative"},
                      ReadingCase{"ClosingBelowTheOpeningSaves", kClosing, -1, "20", ""}),
    caseName<ReadingCase>);

}  // namespace
