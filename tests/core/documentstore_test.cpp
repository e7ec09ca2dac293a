// The document kit: walking versions, retiring, numbering and writing rows, as every
// versioned document's store uses them.
#include "core/documentstore.h"
#include "support/fixture.h"
#include "support/params.h"

#include <optional>

namespace {

const QString kTable = QStringLiteral("SaleReturnMain");

// Returns of two working periods: numbers 3, 5, 8 in use in period 1 (5 also has a
// retired version under a lower Code), 1 and 9 in period 2.
using DocumentKitTest = DbTest;

// Adds the seven rows described above to the fixture's empty tables; a test that needs the table
// empty uses DocumentKitTest instead.
class KitTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Each row is Code, number, period, in use. In period 1 the Codes 2, 3, 4 hold the numbers
        // 5, 3, 8, so a walk by number and a walk by Code take different paths. Number 2 exists
        // only as a retired version, Code 7.
        sql("INSERT INTO SaleReturnMain (Code, Name, ExhibitionCode, IsInUse) VALUES "
            "(1, 5, 1, 0), (2, 5, 1, 1), (3, 3, 1, 1), (4, 8, 1, 1), (5, 1, 2, 1), (6, 9, 2, 1), (7, 2, 1, 0)");
    }
};

struct WalkCase {
    const char* name;
    qint64 period;
    Walk walk;
    // The number or Code the walk starts from, depending on by. First and Last need none; for Next
    // and Previous an empty value means that the window shows nothing.
    std::optional<double> shown;
    WalkBy by;
    // The Code expected, as text; empty when the walk finds no version.
    const char* code;
};

class WalkVersionsTest : public KitTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkVersionsTest, FindsTheInUseVersionOfThePeriod)
{
    const WalkCase& c = GetParam();
    const Fetched<QString> found = walkVersions(db, kTable, c.period, c.walk, c.shown, c.by);
    // Finding nothing is not a failure: the walk then succeeds with an empty Code.
    ASSERT_TRUE(found.ok()) << found.failure.description.toStdString();
    EXPECT_EQ(found.value(), c.code);
}

// Next from 3 reaches number 5, which Codes 1 and 2 both hold, and gives 2 because 1 is retired.
// Next from 1 passes over the retired number 2 and gives Code 3. The starting number need not
// exist: in period 2, Next from 5 finds number 9, Code 6. A start of 0 finds the lowest number,
// while an empty start finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Kit, WalkVersionsTest,
    ::testing::Values(WalkCase{"FirstIsTheLowestNumber", 1, Walk::First, std::nullopt, WalkBy::Number, "3"},
                      WalkCase{"LastIsTheHighestNumber", 1, Walk::Last, std::nullopt, WalkBy::Number, "4"},
                      WalkCase{"NextSkipsTheRetiredVersion", 1, Walk::Next, 3, WalkBy::Number, "2"},
                      WalkCase{"PreviousFromEight", 1, Walk::Previous, 8, WalkBy::Number, "2"},
                      WalkCase{"NextPassesARetiredNumber", 1, Walk::Next, 1, WalkBy::Number, "3"},
                      WalkCase{"NextAtTheEndFindsNothing", 1, Walk::Next, 8, WalkBy::Number, ""},
                      WalkCase{"PreviousAtTheStartFindsNothing", 1, Walk::Previous, 3, WalkBy::Number, ""},
                      WalkCase{"NothingShownFindsNothing", 1, Walk::Next, std::nullopt, WalkBy::Number, ""},
                      WalkCase{"ZeroShownFindsTheFirst", 1, Walk::Next, 0, WalkBy::Number, "3"},
                      WalkCase{"OtherPeriodFirst", 2, Walk::First, std::nullopt, WalkBy::Number, "5"},
                      WalkCase{"OtherPeriodNextFromFive", 2, Walk::Next, 5, WalkBy::Number, "6"},
                      WalkCase{"OtherPeriodLast", 2, Walk::Last, std::nullopt, WalkBy::Number, "6"},
                      WalkCase{"EmptyPeriodFindsNothing", 7, Walk::First, std::nullopt, WalkBy::Number, ""},
                      WalkCase{"ByCodeNextFromTwo", 1, Walk::Next, 2, WalkBy::Code, "3"},
                      WalkCase{"ByCodeLast", 1, Walk::Last, std::nullopt, WalkBy::Code, "4"}),
    caseName<WalkCase>);

// Prepares the start for walkVersions from the text in a window. A blank read as zero lets Next
// find the first document; a blank that finds nothing gives an empty start, from which Next goes
// nowhere.
TEST(WalkFrom, BlankReadsAsZeroOrFindsNothing)
{
    EXPECT_EQ(walkFrom("", BlankShown::ReadsAsZero), 0);
    EXPECT_FALSE(walkFrom("  ", BlankShown::FindsNothing).has_value());
    EXPECT_EQ(walkFrom("12", BlankShown::FindsNothing), 12);
}

// Value compares as numbers, so "05" finds 5 but "5a" is no number and finds nothing. Text
// compares the characters, so "05" misses. LeadingNumber reads the 5 at the front of "5a".
TEST_F(KitTest, GoToComparesTheNumberAsEachWindowDoes)
{
    EXPECT_EQ(okValue(versionOfNumber(db, kTable, 1, "05", NumberMatch::Value)), "2");
    EXPECT_EQ(okValue(versionOfNumber(db, kTable, 1, "05", NumberMatch::Text)), "");
    EXPECT_EQ(okValue(versionOfNumber(db, kTable, 1, "5", NumberMatch::Text)), "2");
    EXPECT_EQ(okValue(versionOfNumber(db, kTable, 1, "5a", NumberMatch::Value)), "");
    EXPECT_EQ(okValue(versionOfNumber(db, kTable, 1, "5a", NumberMatch::LeadingNumber)), "2");
    EXPECT_EQ(okValue(versionOfNumber(db, kTable, 2, "5", NumberMatch::Value)), "") << "another period";
    EXPECT_EQ(okValue(versionOfNumber(db, kTable, 1, "2", NumberMatch::Value)), "") << "only a retired version";
}

// Without a procedure name the failure carries only the database's words; with one it also names
// the procedure, and its error number is not 0.
TEST_F(KitTest, AFailedWalkCarriesTheDatabaseWordsOrTheProcedure)
{
    const Fetched<QString> walked = walkVersions(db, "NoSuchTable", 1, Walk::First, std::nullopt);
    EXPECT_FALSE(walked.ok());
    EXPECT_TRUE(walked.failure.procedure.isEmpty());
    EXPECT_TRUE(walked.failure.description.contains("NoSuchTable"));
    const Fetched<QString> found = versionOfNumber(db, "NoSuchTable", 1, "5", NumberMatch::Value, "searchInConnection");
    EXPECT_EQ(found.failure.procedure, "searchInConnection");
    EXPECT_NE(found.failure.number, 0);
}

struct RetireCase {
    const char* name;
    DocumentKind kind;
    // Handed to retireStoredHeader and expected back unchanged in the refusal's reason.
    int field;
    const char* refusal;
};

class RetireTest : public KitTest, public ::testing::WithParamInterface<RetireCase> {};

// The first call takes Code 2 out of use. The second finds it already retired, as when another
// window has saved the document meanwhile, and answers with a reason for the user rather than a
// failure.
TEST_P(RetireTest, AVersionNoLongerInUseIsRefusedInTheDocumentsWords)
{
    const RetireCase& c = GetParam();
    EXPECT_EQ(savedElsewhereText(c.kind), c.refusal);

    const SaveResult retired = retireStoredHeader(db, kTable, 2, c.kind, c.field);
    EXPECT_FALSE(stopped(retired));
    EXPECT_EQ(value("SELECT IsInUse FROM SaleReturnMain WHERE Code = 2").toInt(), 0);

    const SaveResult again = retireStoredHeader(db, kTable, 2, c.kind, c.field);
    ASSERT_EQ(again.reasons.size(), 1);
    EXPECT_EQ(again.reasons[0].text, c.refusal);
    EXPECT_EQ(again.reasons[0].field, c.field);
    EXPECT_FALSE(again.failure.failed());
    // Five versions were in use at the start, so four are left after one is retired; the refused
    // second call changes no row.
    EXPECT_EQ(value("SELECT COUNT(*) FROM SaleReturnMain WHERE IsInUse <> 0").toInt(), 4) << "nothing else retired";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RetireTest,
    ::testing::Values(RetireCase{"Bill", DocumentKind::Bill, -1, "This bill has been saved again in another window"},
                      RetireCase{"Return", DocumentKind::Return, -1,
                                 "This return has been saved again in another window"},
                      RetireCase{"Voucher", DocumentKind::Voucher, 2,
                                 "This voucher has been saved again in another window"},
                      RetireCase{"LoanReceipt", DocumentKind::Receipt, 2,
                                 "This receipt has been saved again in another window"}),
    caseName<RetireCase>);

// A refusal is told by its reasons and a database error by its failure; a caller must be able to
// tell them apart, so a missing table leaves reasons empty.
TEST_F(KitTest, RetiringFromAMissingTableIsAFailureNotARefusal)
{
    const SaveResult r = retireStoredHeader(db, "NoSuchTable", 2);
    EXPECT_TRUE(r.failure.failed());
    EXPECT_TRUE(r.reasons.isEmpty());
}

TEST_F(DocumentKitTest, NextCodeAndNumberOfAnEmptyTableAreOne)
{
    EXPECT_EQ(okValue(nextCode(db, kTable)), 1);
    EXPECT_EQ(okValue(nextDocumentNumber(db, kTable, 1)), 1);
    EXPECT_EQ(okValue(nextDocumentNumber(db, kTable, std::nullopt)), 1);
}

TEST_F(KitTest, NextCodeRunsOverEveryVersionAndNumbersRestartPerPeriodWhereAsked)
{
    // The highest Code, 7, belongs to a retired row, so 8 shows that Codes are not reused after a
    // version is retired.
    EXPECT_EQ(okValue(nextCode(db, kTable)), 8);
    EXPECT_EQ(okValue(nextDocumentNumber(db, kTable, 1)), 9) << "retired versions count too";
    EXPECT_EQ(okValue(nextDocumentNumber(db, kTable, 2)), 10);
    EXPECT_EQ(okValue(nextDocumentNumber(db, kTable, 3)), 1);
    // With no period the largest number of the whole table counts: 9, from period 2, gives 10.
    // Period 3 has no rows and so starts at 1.
    EXPECT_EQ(okValue(nextDocumentNumber(db, kTable, std::nullopt)), 10);
}

TEST_F(DocumentKitTest, NextNumberOfAMissingTableIsAFailureUnderItsProcedure)
{
    const Fetched<qint64> n = nextCode(db, "NoSuchTable", "getNextCode");
    EXPECT_FALSE(n.ok());
    // As with any failed read here, the value is 0, so ok() has to be checked before the number is
    // used.
    EXPECT_EQ(n.value(), 0);
    EXPECT_EQ(n.failure.procedure, "getNextCode");
}

// Qt binds a null QString as NULL, so typedText turns it into an empty text that is not null.
// savingUser trims the user's code and puts 9999 in place of a blank one.
TEST(TypedValues, EmptyTextIsStoredAsEmptyAndNoUserAs9999)
{
    EXPECT_EQ(typedText(QString()), QVariant(QString("")));
    EXPECT_FALSE(typedText(QString()).isNull());
    EXPECT_EQ(typedText("A b").toString(), "A b");
    EXPECT_EQ(savingUser(""), "9999");
    EXPECT_EQ(savingUser("  "), "9999");
    EXPECT_EQ(savingUser(" 7 "), "7");
}

// Blanks around the commas are dropped, and the statement gets one placeholder for each column, in
// the order of the list.
TEST(RowStatements, ColumnsListAndInsertStatement)
{
    EXPECT_EQ(columnsOf("Code, Name,Date ,  Remark"), QStringList({"Code", "Name", "Date", "Remark"}));
    EXPECT_EQ(insertStatement("ReceiptsMembers", {"Code", "Name", "IsInUse"}),
              "INSERT INTO ReceiptsMembers (Code, Name, IsInUse) VALUES (?, ?, ?)");
}

TEST_F(DocumentKitTest, HeaderWriterBindsEachValueToItsColumn)
{
    // Values are matched to columns by position, so both lists must keep the same order and
    // length. The null QVariant is stored as NULL in Date, while typedText stores an empty text in
    // Remark.
    const db::Result w = writeRow(db, "ReceiptsMembers", {"Code", "Name", "Date", "Remark", "IsInUse", "UserCode"},
                                  {4, 9, QVariant(QMetaType(QMetaType::QString)), typedText(QString()), 1, "12"});
    ASSERT_TRUE(w.ok) << w.error.text().toStdString();
    // typeof is read as well because toString() gives an empty text for NULL and for '' alike.
    QSqlQuery q = sql("SELECT Code, Name, Date, Remark, IsInUse, UserCode, typeof(Remark), ExhibitionCode "
                      "FROM ReceiptsMembers");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 4);
    EXPECT_EQ(q.value(1).toLongLong(), 9);
    EXPECT_TRUE(q.value(2).isNull());
    EXPECT_EQ(q.value(3).toString(), "");
    EXPECT_EQ(q.value(6).toString(), "text") << "an empty text is stored, not NULL";
    EXPECT_EQ(q.value(4).toInt(), 1);
    EXPECT_EQ(q.value(5).toString(), "12");
    EXPECT_TRUE(q.value(7).isNull()) << "a column left out keeps its default";
}

// ready() answers for the table and its columns before a line is written; after that each write()
// stores one row from its own list of values.
TEST_F(DocumentKitTest, LineWriterWritesEveryLineWithItsOwnValues)
{
    RowWriter lines(db, "IncomeSub", {"Code", "SlNo", "Description", "Amount", "IsInUse"});
    ASSERT_TRUE(lines.ready()) << lines.error().text().toStdString();
    EXPECT_TRUE(lines.write({3, 1, "Rent", 1200.5, 1}));
    EXPECT_TRUE(lines.write({3, 2, "Power", 80, 1}));
    // group_concat follows the order in which rows reach it, so the inner query sorts them first.
    // The 80 comes back as 80.0 because the column stores it as a real number.
    EXPECT_EQ(value("SELECT group_concat(SlNo || ':' || Description || ':' || Amount, ' ') FROM "
                    "(SELECT * FROM IncomeSub ORDER BY SlNo)")
                  .toString(),
              "1:Rent:1200.5 2:Power:80.0");
}

// A missing table shows up when the writer is made, so a caller can stop before the first line and
// read the reason from error().
TEST_F(DocumentKitTest, LineWriterOnAMissingTableIsNotReady)
{
    RowWriter lines(db, "NoSuchTable", {"Code"});
    EXPECT_FALSE(lines.ready());
    EXPECT_TRUE(lines.error().isValid());
}

}  // namespace
