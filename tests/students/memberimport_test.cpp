// The member import without its window: which columns and rows it reads, what it stores,
// and that a failed run stores nothing.
#include "admin/password.h"
#include "students/memberimport.h"
#include "support/fixture.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace students;

namespace {

// Input comes either from a workbook kept beside this source file or from one written by the test
// itself. What was stored is then read back with SQL, so a wrong count in the import's own result
// cannot hide a wrong table.
class MemberImportTest : public DbTest {
protected:
    static QString fixture(const QString& name)
    {
        // `__FILE__` is the path the compiler was given, so the `data` folder has to stay beside
        // this source file. If that path is relative, absoluteDir() resolves it against the
        // working directory of the test run.
        return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath("data/" + name);
    }
    QVariant field(const QString& code, const QString& column)
    {
        // A bound parameter can stand for a value but not for a column name, so the column is
        // pasted into the text and just the code is bound. Pass literal column names here. A NULL
        // column comes back as "" from toString() and 0 from toInt(), so a test that must tell
        // NULL from empty asks in SQL instead.
        return value(QStringLiteral("SELECT %1 FROM Student WHERE Code = ?").arg(column), {code});
    }
    QString sheet(const QList<QList<Value>>& rows)
    {
        // The file name is fixed, so two calls in one test write to the same path.
        const QString path = QDir(folder()).filePath("members.xlsx");
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and this
        // function returns a string.
        EXPECT_TRUE(writeXlsx(path, {TestSheet{"Members", rows}}));
        return path;
    }
    int members() { return value("SELECT COUNT(*) FROM Student").toInt(); }
};

TEST_F(MemberImportTest, ReadsTheFirstSheetUpToTheFirstUnnamedColumn)
{
    const MemberImportResult r = ExtractFile(db, fixture("members.xls"));
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(r.added, 4);
    // The lines of the message are parted by "\r". The line about emptied admission dates is
    // absent here, since it appears when at least one date was emptied.
    EXPECT_EQ(membersImportedMessage(r), "Members Imported\rAdded : 4\rAlready present : 0");
    // The inner SELECT sorts the codes before they are joined, so the text has one expected form.
    // Comparing the whole text also shows that no row beyond these four was added.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Code, ',') FROM (SELECT Code FROM Student ORDER BY Code)").toString(),
              "1045,1046,1047,1048");
    // Headings matched without regard to case or the spaces around them; the name untrimmed.
    EXPECT_EQ(field("1045", "Name").toString(), "  Asha Rao  ");
    // The admission number follows the code: the test with the headings Code and FName alone still
    // finds AdmNo "12" for member 12.
    EXPECT_EQ(field("1045", "AdmNo").toString(), "1045");
    EXPECT_EQ(field("1045", "FName").toString(), "Ravi");
    EXPECT_EQ(field("1045", "MobileNo").toString(), "9876543210");
    // Add4 is the city; the City column, and Phone right of "F3", are not read.
    EXPECT_EQ(field("1045", "City").toString(), "Pune");
    EXPECT_EQ(field("1045", "Phone").toString(), "");
    EXPECT_EQ(field("1046", "Phone").toString(), "");
    EXPECT_EQ(field("1045", "Tag").toInt(), 0);
    EXPECT_EQ(field("1045", "MName").toString(), "");
    EXPECT_EQ(field("1045", "GuardianName").toString(), "");
    EXPECT_EQ(field("1045", "NomineeRelation").toString(), "");
    EXPECT_EQ(field("1047", "AdmNo").toString(), "1047");
    EXPECT_EQ(field("1048", "Name").toString(), "");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Student WHERE FName = 'Nobody' OR Code = '2001'").toInt(), 0);
}

TEST_F(MemberImportTest, LeaveRhsIsATruthValueAndEmptyIsFalse)
{
    ASSERT_TRUE(ExtractFile(db, fixture("members.xls")).ok);
    // A truth value is stored as 1 or 0, and the code is added to each check so that a failure
    // tells which member was wrong.
    const std::pair<const char*, int> expected[] = {{"1045", 1}, {"1046", 1}, {"1047", 0}, {"1048", 0}};
    for (const auto& [code, leave] : expected) EXPECT_EQ(field(code, "LeaveRhs").toInt(), leave) << code;
}

TEST_F(MemberImportTest, TheLoginPasswordIsStoredAsAHash)
{
    ASSERT_TRUE(ExtractFile(db, fixture("members.xls")).ok);
    // The stored value is kept as the QVariant the database returned and handed to
    // verifyPassword() in that form, without a conversion in between.
    const QVariant stored = field("1045", "LoginPassword");
    EXPECT_NE(stored.toString(), "secret1");
    EXPECT_TRUE(verifyPassword(stored, "secret1"));
    // The wrong password must fail too, otherwise a verifier that accepts everything would pass
    // this test.
    EXPECT_FALSE(verifyPassword(stored, "secret2"));
    // A member without a password keeps an empty column, not the hash of an empty text.
    EXPECT_EQ(field("1046", "LoginPassword").toString(), "");
}

// Passwords are hashed on several threads before the rows are written: each member must
// get the hash of its own password, and the progress must end at its total.
TEST_F(MemberImportTest, EveryMemberGetsTheHashOfItsOwnPassword)
{
    // Codes run from 101 to 124, and members 5, 10, 15 and 20 have no password, which leaves 20 to
    // hash. The gaps matter: if hashes were handed out by their position among the hashed
    // passwords, member 6 would get the fifth hash, and so would fail against "pass6".
    QList<QList<Value>> rows{{T("Code"), T("Name"), T("LoginPassword")}};
    for (int i = 1; i <= 24; ++i)
        rows.append({T(QString::number(100 + i)), T(QStringLiteral("Member %1").arg(i)),
                     T(i % 5 == 0 ? QString() : QStringLiteral("pass%1").arg(i))});
    int lastDone = -1, lastTotal = -1;
    // The callback writes plain ints without a lock, so the import has to report progress from one
    // thread at a time and be done reporting when it returns.
    const MemberImportResult r = ExtractFile(db, sheet(rows), [&](int done, int total) {
        EXPECT_LE(done, total);
        lastDone = done;
        lastTotal = total;
    });
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(r.added, 24);
    EXPECT_EQ(lastDone, lastTotal);
    for (int i = 1; i <= 24; ++i) {
        const QVariant stored = field(QString::number(100 + i), "LoginPassword");
        // This has to be the same condition as the one that built the rows, or members would be
        // checked against a password they were not given.
        if (i % 5 == 0)
            EXPECT_EQ(stored.toString(), "") << i;
        else
            EXPECT_TRUE(verifyPassword(stored, QStringLiteral("pass%1").arg(i))) << i;
    }
}

TEST_F(MemberImportTest, TheSameWorkbookTwiceAddsNobodyTheSecondTime)
{
    ASSERT_TRUE(ExtractFile(db, fixture("members.xls")).ok);
    // The whole table is compared before and after, so the second run may neither add a row nor
    // alter a value in the four that exist.
    const QStringList before = tableRows({"Student"});
    const MemberImportResult again = ExtractFile(db, fixture("members.xls"));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(membersImportedMessage(again), "Members Imported\rAdded : 0\rAlready present : 4");
    EXPECT_EQ(tableRows({"Student"}), before);
}

TEST_F(MemberImportTest, MembersWithoutACodeAreAllKept)
{
    // The sheet does have a Code heading, but both rows end after the name, so their code cells
    // are missing. A missing code must not count as already present: Binu would otherwise be
    // dropped as a duplicate of Asha.
    const MemberImportResult r = ExtractFile(db, sheet({{T("Name"), T("Code")}, {T("Asha")}, {T("Binu")}}));
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(r.added, 2);
    // Both columns must be NULL, not empty text, which is why this asks with IS NULL.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Student WHERE Code IS NULL AND AdmNo IS NULL").toInt(), 2);
}

struct FailedRunCase {
    const char* name;
    QList<QList<Value>> rows;
    bool refuseSecondRow;  // the data file refuses member 2
};
// GoogleTest finds this overload by the type's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const FailedRunCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that already has its own base, so the helpers
// above stay usable.
class MemberImportFailure : public MemberImportTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(MemberImportFailure, StoresNothingAndNamesExtractFile)
{
    // A member stored beforehand shows that undoing the run takes away the run's own rows and
    // nothing else.
    insertRow("Student", {{"Code", "900"}, {"Name", "Kept"}});
    // ABORT undoes the refused INSERT but leaves the transaction open with its earlier statements,
    // so getting rid of member 1 is up to the import.
    if (GetParam().refuseSecondRow)
        sql("CREATE TRIGGER refuse BEFORE INSERT ON Student WHEN NEW.Code = '2' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = tableRows({"Student"});
    const MemberImportResult r = ExtractFile(db, sheet(GetParam().rows));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure.procedure, "ExtractFile");
    // The number is checked when the cell value itself is at fault. When the trigger refuses the
    // row, the error comes from the database and its number is left open.
    if (!GetParam().refuseSecondRow) EXPECT_EQ(r.failure.number, 13);
    EXPECT_TRUE(r.failure.description.endsWith("Nothing was imported.")) << qPrintable(r.failure.description);
    EXPECT_EQ(tableRows({"Student"}), before);
}

// In the first case "yes" is no truth value, though "true" in the row before it is. In the second
// both LeaveRhs cells are valid, so the trigger is what stops the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemberImportFailure,
    ::testing::Values(
        FailedRunCase{"LeaveRhsYesAfterAGoodRow",
                      {{T("Code"), T("Name"), T("LeaveRhs")}, {T("1"), T("Asha"), T("true")}, {T("2"), T("Binu"), T("yes")}},
                      false},
        FailedRunCase{"AValueTheTableRefuses",
                      {{T("Code"), T("Name"), T("LeaveRhs")}, {T("1"), T("Asha"), N(0)}, {T("2"), T("Binu"), N(1)}},
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

// A sheet whose read columns hold no Code would give members no code and no admission
// number: it is refused before anything is written, naming the column.
struct NoCodeCase {
    const char* name;
    QList<QList<Value>> rows;
};
void PrintTo(const NoCodeCase& c, std::ostream* os) { *os << c.name; }

class MemberImportWithoutCode : public MemberImportTest, public ::testing::WithParamInterface<NoCodeCase> {};

TEST_P(MemberImportWithoutCode, IsRefusedNamingTheColumnAndStoresNothing)
{
    insertRow("Student", {{"Code", "900"}, {"Name", "Kept"}});
    const QStringList before = tableRows({"Student"});
    const MemberImportResult r = ExtractFile(db, sheet(GetParam().rows));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure.procedure, "ExtractFile");
    // The text is compared whole, because it is what tells the user how to correct the sheet.
    EXPECT_EQ(r.failure.description,
              "The sheet has no Code column: its first row must name one, left of any column without a heading. "
              "Nothing was imported.");
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(tableRows({"Student"}), before);
}

// Reading stops at the first column without a heading. With an empty first heading nothing is read
// at all, and with Name, F2, Code just Name is read, since "F2" in the second column counts as no
// heading. An empty sheet has no first row to name a column.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemberImportWithoutCode,
    ::testing::Values(
        NoCodeCase{"NoCodeHeading", {{T("Name"), T("FName")}, {T("Asha"), T("Ravi")}, {T("Binu"), T("Mohan")}}},
        NoCodeCase{"CodeRightOfAnEmptyFirstHeading", {{Value(), T("Code"), T("Name")}, {T("x"), T("1"), T("Asha")}}},
        NoCodeCase{"CodeRightOfAnF2Heading", {{T("Name"), T("F2"), T("Code")}, {T("Asha"), T("x"), T("1")}}},
        NoCodeCase{"AnEmptySheet", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberImportTest, ASheetWithoutANameColumnStillImports)
{
    // Row 12 also stops short of the FName column, so a missing cell is covered along with the
    // missing Name heading.
    const MemberImportResult r = ExtractFile(db, sheet({{T("Code"), T("FName")}, {T("11"), T("Ravi")}, {T("12")}}));
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(field("11", "FName").toString(), "Ravi");
    EXPECT_EQ(field("11", "Name").toString(), "");
    EXPECT_EQ(field("12", "AdmNo").toString(), "12");
}

// Admission date parts that form no real date are stored empty, the member imported and
// counted in the end message; a real date, and a row without one, stay as the sheet has
// them.
TEST_F(MemberImportTest, AnUnrealAdmissionDateIsStoredEmptyAndCounted)
{
    struct Row {
        const char* code;
        // A default Value() is an empty cell; T makes a text cell and N a number cell.
        Value day, month, year;
        const char* stored;  // day/month/year as written
    };
    const Row rows[] = {
        {"1", N(29), N(2), N(2024), "29/2/2024"},   // a leap day
        {"2", T("05"), T("11"), T("1999"), "05/11/1999"},
        {"3", Value(), Value(), Value(), "//"},     // no date at all
        {"4", N(32), N(1), N(2024), "//"},          // no such day
        {"5", N(10), N(13), N(2024), "//"},         // no such month
        {"6", N(10), N(3), T("abcd"), "//"},
        {"7", N(29), N(2), N(2023), "//"},          // no leap day that year
        {"8", N(1), N(1), N(24), "//"},             // a year of two digits
        {"9", N(12), Value(), N(2024), "//"},       // a part missing
        {"10", N(0), N(5), N(2024), "//"},
    };
    // DOBDate is 31 in each row with no month or year beside it. As a date it is incomplete, so it
    // would be emptied if the check on admission dates reached the other dates.
    QList<QList<Value>> sheetRows{{T("Code"), T("Name"), T("AdmDate"), T("AdmMonth"), T("AdmYear"), T("DOBDate")}};
    for (const Row& r : rows) sheetRows.append({T(r.code), T("M"), r.day, r.month, r.year, N(31)});
    const MemberImportResult r = ExtractFile(db, sheet(sheetRows));
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(r.added, 10);
    // Eight of the ten rows are stored as "//", but row 3 had no date to begin with, so 8 - 1 = 7
    // are counted.
    EXPECT_EQ(r.admissionDatesEmptied, 7);
    EXPECT_EQ(membersImportedMessage(r), "Members Imported\rAdded : 10\rAlready present : 0\rAdmission date left empty : 7");
    for (const Row& row : rows) {
        // Joining with NULL gives NULL in SQL, so each part passes through IFNULL first; otherwise
        // one empty part would blank the whole text. Row 2 keeps its leading zero as "05/11/1999",
        // which shows that the parts are stored as typed.
        EXPECT_EQ(value("SELECT IFNULL(AdmDate, '') || '/' || IFNULL(AdmMonth, '') || '/' || IFNULL(AdmYear, '') "
                        "FROM Student WHERE Code = ?",
                        {row.code})
                      .toString(),
                  QString(row.stored))
            << row.code;
        EXPECT_EQ(field(row.code, "DOBDate").toString(), "31") << row.code;  // the other dates as they are
    }
}

TEST_F(MemberImportTest, AFileThatIsNoWorkbookStoresNothing)
{
    // The extension is that of a workbook while the content is plain text, so the import has to
    // judge by the content.
    const QString path = QDir(folder()).filePath("members.xls");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Code,Name\n1,Asha\n");
    // Closing writes out the buffered bytes before the import opens the same path.
    f.close();
    const MemberImportResult r = ExtractFile(db, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure.procedure, "ExtractFile");
    EXPECT_EQ(members(), 0);
}

}  // namespace
