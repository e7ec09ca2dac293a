// The document kit's steps for documents edited in place (one header row per document,
// its lines written again on each save), retiring a version's lines, walking without a
// working period, and the stored values every store reads and writes.
#include "core/documentstore.h"
#include "core/storedvalues.h"
#include "support/fixture.h"
#include "support/params.h"

#include <vector>

namespace {

// Header table and line table of one sheet. They share Code and Name, and the tests snapshot both
// together, so a refused save that left a trace in either one would show.
const QString kMain = QStringLiteral("NozzleReadingMain");
const QString kSub = QStringLiteral("NozzleReadingSub");

// A reading sheet saved through the kit's steps alone, as a store composes them: the
// header in place, its lines cleared and written again, all in one transaction.
class InPlaceTest : public DbTest {
protected:
    // An empty code means a new sheet; any other code is modified in place. Each early return
    // leaves the transaction uncommitted, and the tests of a refused save rely on that to find
    // both tables as they were.
    SaveResult save(const QString& code, const QString& name, int shift, const std::vector<int>& readings,
                    const QString& condition = QString())
    {
        db::Transaction tx(db);
        if (!tx.isActive()) return saveFailure(tx.lastError().text());
        const bool adding = code.isEmpty();
        // The slot is settled inside the transaction, before anything is written. A new sheet gets
        // a fresh key and a number counted within period 1; a modification gets back the code and
        // name it was called with.
        const Fetched<std::pair<qint64, qint64>> slot = inPlaceSlot(db, kMain, adding, code, name, {.period = 1});
        if (!slot.ok()) return saveFailure(slot.failure);
        const auto [key, number] = slot.value();
        // The values follow the column list by position, so the sheet is written under
        // ExhibitionCode 1. When a modification finds no row with this key that also meets the
        // condition, the text given here comes back as the failure, and the method returns before
        // it touches a line.
        const Failure header = writeInPlace(db, kMain, adding, columnsOf("Code, Name, ShiftCode, ExhibitionCode"),
                                            {key, number, shift, 1}, QStringLiteral("This sheet no longer exists"),
                                            condition);
        if (header) return saveFailure(header);
        // The old lines must go before the new ones are written. Otherwise a sheet cut from two
        // readings to one would keep its old second line.
        if (const db::Result cleared = clearLines(db, kSub, QStringLiteral("Code = ?"), {key}); !cleared)
            return saveFailure(cleared.error.text());
        RowWriter lines(db, kSub, columnsOf("Code, Name, SlNo, NozzleOpeningReading"));
        for (size_t i = 0; i < readings.size(); ++i)
            if (!lines.write({key, number, qint64(i + 1), readings[i]})) return saveFailure(lines.error().text());
        // The result is filled in only after the commit succeeds, so ok and a code are not
        // reported for a sheet that was not stored.
        if (!tx.commit()) return saveFailure(tx.lastError().text());
        SaveResult saved;
        saved.ok = true;
        // Key and number go back as text because save takes them as text: a test can hand them
        // straight to a second save to modify the same sheet.
        saved.code = QString::number(key);
        saved.number = QString::number(number);
        return saved;
    }

    QString lines(const QString& code)
    {
        return value("SELECT group_concat(SlNo || ':' || CAST(NozzleOpeningReading AS INTEGER), ' ') FROM "
                     "(SELECT * FROM NozzleReadingSub WHERE Code = ? ORDER BY SlNo)",
                     {code})
            .toString();
    }
};

// Code is counted over the whole table and the number within the period. With Codes 7 and 3 stored
// the new Code is 8, while the number follows 2, the highest in period 1, and not the 40 of period
// 2.
TEST_F(InPlaceTest, AddTakesTheNextCodeAndThePeriodsNumberAndAModificationKeepsBoth)
{
    // Another period's sheet holds a higher number and the highest Code.
    sql("INSERT INTO NozzleReadingMain (Code, Name, ShiftCode, ExhibitionCode) VALUES (7, 40, 1, 2), (3, 2, 1, 1)");
    const SaveResult added = save("", "", 1, {10, 20});
    ASSERT_TRUE(added.ok) << added.failure.description.toStdString();
    EXPECT_EQ(added.code, "8");
    EXPECT_EQ(added.number, "3");
    // This save changes the shift and has one reading in place of two. Three headers afterwards,
    // two seeded and one added, show that the row was updated and not added again.
    const SaveResult edited = save(added.code, added.number, 2, {11});
    ASSERT_TRUE(edited.ok) << edited.failure.description.toStdString();
    EXPECT_EQ(edited.code, "8");
    EXPECT_EQ(edited.number, "3");
    EXPECT_EQ(value("SELECT COUNT(*) FROM NozzleReadingMain").toInt(), 3);
    EXPECT_EQ(value("SELECT ShiftCode FROM NozzleReadingMain WHERE Code = 8").toInt(), 2);
    EXPECT_EQ(lines("8"), "1:11");
}

TEST_F(InPlaceTest, AFailureAtALaterLineLeavesTheHeaderAndTheOldLines)
{
    const SaveResult first = save("", "", 1, {10, 20, 30});
    ASSERT_TRUE(first.ok);
    // A second sheet is stored so that the snapshot would also show a clear or a write that
    // reached beyond the sheet being saved.
    const SaveResult other = save("", "", 1, {5});
    ASSERT_TRUE(other.ok);
    const QStringList before = tableRows({kMain, kSub});
    // The trigger is made after the first save, whose own third line would set it off. When it
    // fires, the header already has shift 2, the old lines are cleared and 11 and 21 are written.
    // ABORT undoes just the failing insert and keeps the transaction open, so the rest must be
    // undone by the transaction's rollback.
    sql("CREATE TRIGGER fail_third BEFORE INSERT ON NozzleReadingSub WHEN NEW.SlNo = 3 "
        "BEGIN SELECT RAISE(ABORT, 'forced'); END");
    const SaveResult saved = save(first.code, first.number, 2, {11, 21, 31, 41});
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.failure.failed());
    EXPECT_EQ(tableRows({kMain, kSub}), before);
    EXPECT_EQ(lines(first.code), "1:10 2:20 3:30");
}

struct GoneCase {
    const char* name;
    const char* storedExhibition;  // the stored row's ExhibitionCode, "" for none stored
    const char* condition;         // what else the row must meet
};

class GoneTest : public InPlaceTest, public ::testing::WithParamInterface<GoneCase> {};

// In one case no header has Code 4; in the other it exists with ExhibitionCode 3 while the
// condition asks for 1. Both must end in the same refusal.
TEST_P(GoneTest, AModificationOfARowNotStoredIsRefusedAndWritesNothing)
{
    const GoneCase& c = GetParam();
    // Tests the first character, so an empty text means that no header is inserted.
    if (*c.storedExhibition)
        sql("INSERT INTO NozzleReadingMain (Code, Name, ShiftCode, ExhibitionCode) VALUES (4, 1, 1, ?)",
            {c.storedExhibition});
    // The line is stored in both cases, with or without its header, so that a clear that was kept
    // would change the snapshot.
    sql("INSERT INTO NozzleReadingSub (Code, Name, SlNo, NozzleOpeningReading) VALUES (4, 1, 1, 9)");
    const QStringList before = tableRows({kMain, kSub});
    const SaveResult saved = save("4", "1", 2, {1, 2}, QString::fromLatin1(c.condition));
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.failure.description, "This sheet no longer exists");
    EXPECT_EQ(tableRows({kMain, kSub}), before);
}

INSTANTIATE_TEST_SUITE_P(Kit, GoneTest,
                         ::testing::Values(GoneCase{"RowDeleted", "", ""},
                                           GoneCase{"RowOutsideTheCondition", "3", "ExhibitionCode = 1"}),
                         caseName<GoneCase>);

TEST_F(DbTest, RetiringAVersionsLinesLeavesEveryOtherVersionsLines)
{
    sql("INSERT INTO PurchaseSub (Code, Name, SlNo, ItemCode, IsInUse) VALUES "
        "(1, 5, 1, 1, 1), (1, 5, 2, 1, 1), (2, 5, 1, 1, 1), (3, 6, 1, 1, 0)");
    // Retiring sets IsInUse to 0 and keeps the rows. Code 1 loses both its lines, Code 2 stays in
    // use though it shares Name 5, and Code 3 was at 0 from the start.
    const db::Result r = retireLines(db, QStringLiteral("PurchaseSub"), 1);
    ASSERT_TRUE(r) << r.error.text().toStdString();
    EXPECT_EQ(value("SELECT group_concat(Code || ':' || IsInUse, ' ') FROM "
                    "(SELECT * FROM PurchaseSub ORDER BY Code, SlNo)")
                  .toString(),
              "1:0 1:0 2:1 3:0");
    // The column a version's lines are kept by may be another than Code.
    ASSERT_TRUE(retireLines(db, QStringLiteral("PurchaseSub"), 6, QStringLiteral("Name")));
    // Name 6 belongs to the line of Code 3 alone, so the line of Code 2 is still the one in use
    // and the sum is 1.
    EXPECT_EQ(value("SELECT SUM(IsInUse) FROM PurchaseSub").toInt(), 1);
}

// Letters among showroom headers: Codes 2, 9 and 10 have no working period, 5 and 12 do.
struct CodeWalkCase {
    const char* name;
    Walk walk;
    // The Code on display when the walk starts, as text; it may be empty.
    const char* shown;
    // The Code the walk should land on, "" where it finds no row.
    const char* code;
};

class WalkByCodeTest : public DbTest, public ::testing::WithParamInterface<CodeWalkCase> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The rows go in out of order, so the walk has to take its order from Code. NULL and 0
        // both stand for no working period, and the condition in the test names both.
        sql("INSERT INTO QMain (Code, Name, ExhibitionCode) VALUES (9, 1, NULL), (5, 1, 1), (2, 2, 0), "
            "(12, 3, 2), (10, 4, NULL)");
    }
};

TEST_P(WalkByCodeTest, FindsTheNextRowOfTheConditionByCode)
{
    const CodeWalkCase& c = GetParam();
    const Fetched<QString> found =
        walkByCode(db, QStringLiteral("QMain"), QStringLiteral("(ExhibitionCode IS NULL OR ExhibitionCode = 0)"),
                   c.walk, QString::fromLatin1(c.shown), QStringLiteral("cmdNavigate_Click"));
    // Reaching either end is not a failure: the result is ok and holds an empty text.
    ASSERT_TRUE(found.ok()) << found.failure.description.toStdString();
    EXPECT_EQ(found.value(), c.code);
}

// As texts "10" would sort before "9", so stepping from 9 to 10 and back shows that Codes are
// compared as numbers. Next from 2 passes 5, which has a period, and lands on 9. An empty shown
// Code counts as 0, so Next gives 2.
INSTANTIATE_TEST_SUITE_P(Kit, WalkByCodeTest,
                         ::testing::Values(CodeWalkCase{"FirstIsTheLowestCode", Walk::First, "", "2"},
                                           CodeWalkCase{"LastIsTheHighestCode", Walk::Last, "9", "10"},
                                           CodeWalkCase{"NextComparesCodesAsNumbers", Walk::Next, "9", "10"},
                                           CodeWalkCase{"NextPassesRowsOutsideTheCondition", Walk::Next, "2", "9"},
                                           CodeWalkCase{"PreviousFromTen", Walk::Previous, "10", "9"},
                                           CodeWalkCase{"NextAtTheEndFindsNothing", Walk::Next, "10", ""},
                                           CodeWalkCase{"PreviousAtTheStartFindsNothing", Walk::Previous, "2", ""},
                                           CodeWalkCase{"BlankShownReadsAsZero", Walk::Next, "", "2"}),
                         caseName<CodeWalkCase>);

TEST_F(DbTest, AFailedWalkByCodeIsReportedUnderItsProcedure)
{
    // The table does not exist, so the statement fails, and the procedure name passed in comes
    // back in the failure.
    const Fetched<QString> found =
        walkByCode(db, QStringLiteral("NoSuchTable"), QString(), Walk::First, QString(), QStringLiteral("cmdNavigate_Click"));
    EXPECT_FALSE(found.ok());
    EXPECT_EQ(found.failure.procedure, "cmdNavigate_Click");
}

// What each reader makes of a value as SQLite hands it back.
struct ReadCase {
    const char* name;
    QVariant stored;
    const char* text;
    const char* numberText;
    // What readValueText gives when "-" is passed as its text for a missing value.
    const char* valueText;
};

class StoredValueTest : public ::testing::TestWithParam<ReadCase> {};

// The readers part ways on null and on text. Null is empty for the first two and the fallback for
// the third; "05" stays "05" except as a number, where it is 5; "Ale" read as a number is 0.
TEST_P(StoredValueTest, EachReaderKeepsItsOwnMeaning)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(readText(c.stored), c.text);
    EXPECT_EQ(readNumberText(c.stored), c.numberText);
    EXPECT_EQ(readValueText(c.stored, QStringLiteral("-")), c.valueText);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, StoredValueTest,
    ::testing::Values(ReadCase{"Null", QVariant(QMetaType(QMetaType::QString)), "", "", "-"},
                      ReadCase{"WholeReal", QVariant(250.0), "250", "250", "250"},
                      ReadCase{"Fraction", QVariant(12.5), "12.5", "12.5", "12.5"},
                      ReadCase{"Integer", QVariant(qint64(7)), "7", "7", "7"},
                      ReadCase{"TextOfANumber", QVariant(QStringLiteral("05")), "05", "5", "05"},
                      ReadCase{"PlainText", QVariant(QStringLiteral("Ale")), "Ale", "0", "Ale"}),
    caseName<ReadCase>);

TEST(StoredValues, WritingKeepsEmptyTextsAndNoDateApart)
{
    // isNull is checked apart from the text because a null variant also turns into "". A null
    // QString must come out as an empty text that is not null, or it would be stored as NULL.
    EXPECT_FALSE(typedText(QString()).isNull());
    EXPECT_EQ(typedText(QString()).toString(), "");
    EXPECT_TRUE(dateOrNull(QDate()).isNull());
    EXPECT_EQ(dateOrNull(QDate(2026, 3, 4)).toString(), "2026-03-04");
    // The time after the date is dropped, and a stored null gives an invalid QDate.
    EXPECT_EQ(readDate(QStringLiteral("2026-03-04 00:00:00")), QDate(2026, 3, 4));
    EXPECT_FALSE(readDate(QVariant(QMetaType(QMetaType::QString))).isValid());
    // Reading skips the leading blank, stops at the first character that is not part of the number
    // and cuts the fraction: " 12.9a" gives 12.
    EXPECT_EQ(wholeNumber(QStringLiteral(" 12.9a")), 12);
    EXPECT_EQ(wholeNumber(QString()), 0);
}

}  // namespace
