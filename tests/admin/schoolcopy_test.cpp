// The copy of the school's students and classes into StudentSchool and ClassSchool: what
// it copies, and that it changes nothing unless it can copy everything.
#include "admin/studentstore.h"
#include "core/paths.h"
#include "support/fixture.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// One naming case: the organisation code as the program holds it and the file name it must give.
// The name field becomes the last part of the test's name, so it may hold only letters, digits and
// underscores.
struct NameCase {
    const char* name;
    QString organisation;
    QString file;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name on
// failure instead of the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class SchoolFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SchoolFileName, FollowsTheOrganisationCodeAsHeld)
{
    EXPECT_EQ(schoolFileName(GetParam().organisation), GetParam().file);
}

// Empty, "0" and a code without a number all share School.db. "02" must give School02.db: a code
// turned into a number on the way would lose its zero and name School2.db.
INSTANTIATE_TEST_SUITE_P(Cases, SchoolFileName,
                         ::testing::Values(NameCase{"Empty", "", "School.db"}, NameCase{"Zero", "0", "School.db"},
                                           NameCase{"NoNumber", "abc", "School.db"},
                                           NameCase{"Five", "5", "School5.db"},
                                           NameCase{"LeadingZeroKept", "02", "School02.db"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both target tables start with one old row each, so a test can tell replaced rows from added ones
// and from rows left alone.
class SchoolCopyTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Only the path is set here. The file comes into being when a test calls makeSchool(),
        // which lets other tests run without it.
        school = QDir(folder()).filePath("data/School.db");
        insertRow("StudentSchool", {{"Code", "OLD"}, {"Name", "Left last year"}});
        insertRow("ClassSchool", {{"Code", "9"}, {"Name", "Old class"}});
    }
    // The school's own file, a data file of this program's kind (WAL journal): students with
    // a class column of 2024, a Null father's name and a Null fee, a column whose name is no
    // plain name; classes with a Null teacher.
    void makeSchool()
    {
        {
            // A named connection keeps this file apart from the test's own database. The inner
            // block ends the lives of s and q before removeDatabase(), since Qt warns about a
            // connection that is still in use when it is removed.
            QSqlDatabase s = QSqlDatabase::addDatabase("QSQLITE", "school_maker");
            s.setDatabaseName(school);
            ASSERT_TRUE(s.open());
            QSqlQuery q(s);
            for (const char* statement :
                 {"PRAGMA journal_mode=WAL",
                  "CREATE TABLE Student (Code TEXT, Name TEXT, FName TEXT, AdmNo TEXT, Add1 TEXT, Phone TEXT, "
                  "MobileNo TEXT, Fees REAL, ClassID2024 INTEGER, \"Odd; name\" TEXT)",
                  "INSERT INTO Student VALUES ('1', 'Asha', NULL, 'A1', 'Main Road', NULL, '9800000001', NULL, 3, 'x')",
                  "INSERT INTO Student VALUES ('2', 'Binu', 'Ravi', 'A2', NULL, '222', NULL, 1200.5, 4, 'y')",
                  "CREATE TABLE Class (Code TEXT, Name TEXT, Teacher TEXT)",
                  "INSERT INTO Class VALUES ('3', 'Tenth', NULL)", "INSERT INTO Class VALUES ('4', 'Ninth', 'Mary')"})
                ASSERT_TRUE(q.exec(QLatin1String(statement))) << q.lastError().text().toStdString();
            s.close();
        }
        QSqlDatabase::removeDatabase("school_maker");
    }
    // A snapshot of the rows of both target tables, taken before and after a copy to compare them.
    QStringList both() { return tableRows({"StudentSchool", "ClassSchool"}); }

    QString school;
};

TEST_F(SchoolCopyTest, ReplacesBothTablesWithTheSchoolsRows)
{
    makeSchool();
    // The empty code must lead to the very file that makeSchool() wrote, so this call checks the
    // folder part of the path as well.
    const Failure f = copySchoolData(db, schoolDataFile(""));
    ASSERT_FALSE(f.failed()) << qPrintable(failureText(f));
    // The codes OLD and 9 from SetUp() must be gone here; a copy that only added rows would still
    // list them.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Code, ',') FROM StudentSchool").toString(), "1,2");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Code || '=' || Name, ',') FROM ClassSchool").toString(), "3=Tenth,4=Ninth");
    // A Null text becomes empty; a Null number stays Null; the year's class column arrives.
    EXPECT_EQ(value("SELECT FName FROM StudentSchool WHERE Code = '1'").toString(), "");
    // toString() gives an empty text for Null too, so the line above cannot tell the two apart and
    // this one is needed.
    EXPECT_FALSE(value("SELECT FName FROM StudentSchool WHERE Code = '1'").isNull());
    EXPECT_TRUE(value("SELECT Fees FROM StudentSchool WHERE Code = '1'").isNull());
    EXPECT_DOUBLE_EQ(value("SELECT Fees FROM StudentSchool WHERE Code = '2'").toDouble(), 1200.5);
    EXPECT_EQ(value("SELECT ClassID2024 FROM StudentSchool WHERE Code = '2'").toInt(), 4);
    // The class teacher keeps its Null, unlike the student's FName above.
    EXPECT_TRUE(value("SELECT Teacher FROM ClassSchool WHERE Code = '3'").isNull());
    // The column is left out, yet the rows that hold it are copied with their other values.
    EXPECT_FALSE(db::columnNames(db, "StudentSchool").contains("Odd; name"));
}

TEST_F(SchoolCopyTest, TwiceLeavesWhatOnceLeft)
{
    makeSchool();
    ASSERT_FALSE(copySchoolData(db, school).failed());
    const QStringList once = both();
    // The second run meets rows and columns the first one left. Appending would double the rows,
    // and adding a column that is already there would fail.
    ASSERT_FALSE(copySchoolData(db, school).failed());
    EXPECT_EQ(both(), once);
}

TEST_F(SchoolCopyTest, AMissingSchoolFileChangesNothing)
{
    const QStringList before = both();
    const Failure f = copySchoolData(db, schoolDataFile("5"));
    EXPECT_TRUE(f.failed());
    EXPECT_TRUE(f.description.contains("School5.db")) << qPrintable(f.description);
    EXPECT_EQ(both(), before);
}

TEST_F(SchoolCopyTest, AFailureMidCopyLeavesBothTablesAndTheirColumnsAsBefore)
{
    makeSchool();
    // Code 1 passes the trigger and code 2 is refused, so the copy fails after it has begun. ABORT
    // undoes just the refused statement; what earlier statements did goes back only if the copy
    // undoes it as a whole.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON StudentSchool WHEN NEW.Code = '2' BEGIN SELECT RAISE(ABORT, 'no'); END");
    const QStringList before = both();
    // The columns are compared besides the rows, because equal rows alone would not show that the
    // table's shape came back.
    const QStringList columns = db::columnNames(db, "StudentSchool");
    EXPECT_TRUE(copySchoolData(db, school).failed());
    EXPECT_EQ(both(), before);
    EXPECT_EQ(db::columnNames(db, "StudentSchool"), columns);
}

TEST_F(SchoolCopyTest, ACodeThatLeadsOutOfTheDataFolderNamesNoFile)
{
    // The code starts with a proper number, so looking at its first character is not enough to
    // turn it down. The result is an empty path, and the copy must report a failure for that too.
    EXPECT_EQ(schoolDataFile("5/../../x"), "");
    EXPECT_TRUE(copySchoolData(db, schoolDataFile("5/../../x")).failed());
}

}  // namespace
