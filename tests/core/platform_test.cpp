// The program's date format, the repair of empty fields, the saving notice and the
// closing effect.
#include "core/clock.h"
#include "core/platform.h"
#include "core/ui/closeform.h"
#include "core/ui/savingdialog.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

namespace {

// ---- setShortDateStyle --------------------------------------------------------------

struct DateStyleCase {
    const char* name;
    const char* pattern;
    bool accepted;
};

// GoogleTest finds this overload by argument type and prints the case name in a failure message,
// where it would otherwise dump the struct's raw bytes.
void PrintTo(const DateStyleCase& c, std::ostream* os) { *os << c.name; }

class ShortDateStyle : public ::testing::TestWithParam<DateStyleCase> {};

TEST_P(ShortDateStyle, AcceptsOnlyTheProgramsOwnFormat)
{
    MessageRecorder messages;
    EXPECT_EQ(setShortDateStyle(GetParam().pattern), GetParam().accepted);
    // The function only answers yes or no. A refusal raises no box of its own, so the window that
    // asked has to show the text below.
    EXPECT_EQ(messages.count(), 0);
    // What the window says on a refusal.
    EXPECT_EQ(kShortDateStyleMessage, "Please set Short Date Style to 'DD/MM/YYYY'");
}

// Case matters only in part: DD/MM/YYYY passes although dd/mm/yyyy fails, because a lower-case mm
// means minutes in a Qt date pattern. A plain comparison that ignores case would therefore accept
// too much.
INSTANTIATE_TEST_SUITE_P(Patterns, ShortDateStyle,
                         ::testing::Values(DateStyleCase{"ProgramFormat", "dd/MM/yyyy", true},
                                           DateStyleCase{"AsTheMessageSpellsIt", "DD/MM/YYYY", true},
                                           DateStyleCase{"MonthFirstIsRefused", "MM/dd/yyyy", false},
                                           DateStyleCase{"MinutesForMonthIsRefused", "dd/mm/yyyy", false},
                                           DateStyleCase{"BlankIsRefused", "", false}),
                         caseName<DateStyleCase>);

// ---- checkForNull -------------------------------------------------------------------

class CheckForNull : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // One column for each declared type, plus Loose with no type at all. The pair iD and Id2
        // separates a field named exactly id, in whatever case, from one that merely begins with
        // those letters.
        sql("CREATE TABLE Mixed (Code INTEGER, Name TEXT COLLATE NOCASE, Note VARCHAR(20), Amount REAL, "
            "Qty DOUBLE, Price CURRENCY, Flag BOOLEAN, OnDate DATE, Picture BLOB, Loose, iD TEXT, Id2 TEXT)");
        // Only Code is given, so the other columns start as NULL in all three rows. The fill test
        // counts on that number 3.
        for (int i = 0; i < 3; ++i) sql("INSERT INTO Mixed (Code) VALUES (?)", {i + 1});
    }

    // Reads one field of the row with Code 2, the row that StoredValuesStay changes. The column
    // name goes into the statement unquoted, so pass plain names only.
    QVariant mixed(const QString& column)
    {
        return value(QStringLiteral("SELECT %1 FROM Mixed WHERE Code = 2").arg(column));
    }
};

struct FillCase {
    const char* name;
    const char* column;
    const char* storedType;  // typeof() after the repair; "null" when left alone
    // A null QVariant means that no value is compared. QString("") is empty but not null, so the
    // text cases do have their content checked.
    QVariant filled;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class CheckForNullFills : public CheckForNull, public ::testing::WithParamInterface<FillCase> {};

// Each case runs the repair on a fresh table and looks at one column of it. The type is checked
// first, since typeof() tells an empty text or a zero from a NULL that stayed.
TEST_P(CheckForNullFills, ReplacesNullsByColumnType)
{
    ASSERT_FALSE(checkForNull(db).failed());
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    const FillCase& c = GetParam();
    const QString col = db::quoteName(c.column);
    // The count must reach all 3 rows, so a repair that stops after the first row fails. For the
    // columns left alone the same query counts the rows that are still null.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Mixed WHERE typeof(%1) = ?").arg(col), {c.storedType}).toInt(),
              3);
    // In SQL a comparison with NULL is never true, so this query would count 0 for the columns
    // left alone. They are finished after the type check.
    if (!c.filled.isNull())
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Mixed WHERE %1 = ?").arg(col), {c.filled}).toInt(), 3);
}

// The stored type follows SQLite's column affinity. REAL and DOUBLE turn the written 0 into 0.0,
// so typeof() says real, while CURRENCY, BOOLEAN and DATE have numeric affinity and keep it as
// integer.
INSTANTIATE_TEST_SUITE_P(
    Columns, CheckForNullFills,
    ::testing::Values(FillCase{"TextBecomesEmptyText", "Name", "text", QString("")},
                      FillCase{"VarcharBecomesEmptyText", "Note", "text", QString("")},
                      FillCase{"RealBecomesZero", "Amount", "real", 0}, FillCase{"DoubleBecomesZero", "Qty", "real", 0},
                      FillCase{"CurrencyBecomesZero", "Price", "integer", 0},
                      FillCase{"BooleanBecomesFalse", "Flag", "integer", 0},
                      FillCase{"DateBecomesZero", "OnDate", "integer", 0},
                      FillCase{"BlobLeftAlone", "Picture", "null", QVariant()},
                      FillCase{"UntypedLeftAlone", "Loose", "null", QVariant()},
                      FillCase{"FieldNamedIdInAnyCaseLeftAlone", "iD", "null", QVariant()},
                      FillCase{"FieldStartingWithIdIsFilled", "Id2", "text", QString("")}),
    caseName<FillCase>);

TEST_F(CheckForNull, IntegerColumnIsFilledAndUpperCaseIdIsNot)
{
    // This row leaves Code out, the one column that SetUp fills in every row, so the integer
    // repair has a null to work on.
    sql("INSERT INTO Mixed (Name) VALUES ('no code')");
    sql("CREATE TABLE Keyed (ID INTEGER, Code INTEGER)");
    sql("INSERT INTO Keyed VALUES (NULL, NULL)");
    ASSERT_FALSE(checkForNull(db).failed());
    // Joining NULL to a text gives NULL in SQL, so the expected "integer/0" also proves that Code
    // is no longer null.
    EXPECT_EQ(value("SELECT typeof(Code) || '/' || Code FROM Mixed WHERE Name = 'no code'").toString(), "integer/0");
    EXPECT_EQ(value("SELECT typeof(ID) || '/' || typeof(Code) FROM Keyed").toString(), "null/integer");
}

// Row 2 holds real values next to fields that are still null, such as Note. A repair that rewrote
// whole rows, not just their null fields, would lose Soap, 12.5 or the flag.
TEST_F(CheckForNull, StoredValuesStay)
{
    sql("UPDATE Mixed SET Name = 'Soap', Amount = 12.5, Flag = 1 WHERE Code = 2");
    ASSERT_FALSE(checkForNull(db).failed());
    EXPECT_EQ(mixed("Name").toString(), "Soap");
    EXPECT_DOUBLE_EQ(mixed("Amount").toDouble(), 12.5);
    EXPECT_EQ(mixed("Flag").toInt(), 1);
}

TEST_F(CheckForNull, RepairsTablesOfTheProgramWithAwkwardNames)
{
    sql("INSERT INTO \"User\" (Code) VALUES (1)");
    // The column is really named Item "Name": SQL doubles each quote inside a quoted name, and C++
    // escapes each one again. The table name has a space and begins with a keyword, so unquoted
    // repair statements would fail on both.
    sql("CREATE TABLE \"Order Lines\" (Code INTEGER, \"Item \"\"Name\"\"\" TEXT)");
    sql("INSERT INTO \"Order Lines\" (Code) VALUES (1)");
    ASSERT_FALSE(checkForNull(db).failed());
    EXPECT_EQ(value("SELECT typeof(Name) || typeof(Tag) FROM \"User\"").toString(), "textinteger");
    EXPECT_EQ(value("SELECT typeof(\"Item \"\"Name\"\"\") FROM \"Order Lines\"").toString(), "text");
}

struct UntouchedCase {
    const char* name;
    const char* table;
};

void PrintTo(const UntouchedCase& c, std::ostream* os) { *os << c.name; }

// Works on tables made in the test body, because here the name of the table, not the type of its
// columns, decides what happens.
class CheckForNullSkips : public DbTest, public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(CheckForNullSkips, LeavesTheTableAlone)
{
    const QString table = db::quoteName(GetParam().table);
    // TEXT and REAL are types the repair fills elsewhere, so nulls that survive here can only be
    // due to the table's name.
    sql(QStringLiteral("CREATE TABLE %1 (Name TEXT, Amount REAL)").arg(table));
    sql(QStringLiteral("INSERT INTO %1 (Name) VALUES (NULL)").arg(table));
    ASSERT_FALSE(checkForNull(db).failed());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name IS NULL AND Amount IS NULL").arg(table)).toInt(),
              1);
}

// The names are matched without regard to case, as mSYSobjects shows. The tilde in the last one is
// not allowed in a bare SQL name, which is why the test quotes the table.
INSTANTIATE_TEST_SUITE_P(Tables, CheckForNullSkips,
                         ::testing::Values(UntouchedCase{"SystemObjectsInAnyCase", "mSYSobjects"},
                                           UntouchedCase{"Relationships", "MSysRelationships"},
                                           UntouchedCase{"NavigationPane", "MSYSNAVPANEGROUPTOOBJECTS"},
                                           UntouchedCase{"TemporaryClipboard", "~TMPCLP237331"}),
                         caseName<UntouchedCase>);

TEST_F(CheckForNull, LeavesSqliteOwnTablesAlone)
{
    // AUTOINCREMENT makes SQLite create sqlite_sequence by itself, and the first insert leaves seq
    // at 1 there. SQLite takes the next key from that number, so the repair must not disturb it.
    sql("CREATE TABLE Numbers (Code INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)");
    sql("INSERT INTO Numbers (Name) VALUES ('a')");
    ASSERT_FALSE(checkForNull(db).failed());
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(value("SELECT seq FROM sqlite_sequence WHERE name = 'Numbers'").toInt(), 1);
}

TEST_F(CheckForNull, RefusedStatementIsReportedAndUndoesTheWholeRepair)
{
    // "Aaa" is repaired first; "Strict" then refuses its empty text.
    sql("CREATE TABLE Aaa (Name TEXT)");
    sql("INSERT INTO Aaa (Name) VALUES (NULL)");
    // The check lets NULL in but refuses an empty text, whose length is 0. The row can be
    // inserted, and the repair's own update is what fails.
    sql("CREATE TABLE Strict (Name TEXT CHECK (Name IS NULL OR length(Name) > 0))");
    sql("INSERT INTO Strict (Name) VALUES (NULL)");

    const Failure failure = checkForNull(db);
    EXPECT_TRUE(failure.failed());
    // The failure comes back as a value and is not shown, so the caller decides how to report it.
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(failureText(failure).endsWith("\rin module:checkForNull")) << failureText(failure).toStdString();
    // Aaa and the three rows of Mixed must have their nulls back, or still have them. The repair
    // is all or nothing over the whole file, not table by table.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Aaa WHERE Name IS NULL").toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Mixed WHERE Name IS NULL").toInt(), 3);
}

// ---- Saving notice ------------------------------------------------------------------

class SavingNotice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the manual clock, time moves only through Clock::advance, so the tests need no real
        // waiting. Override cursors form a stack, hence the loop below that takes off whatever an
        // earlier test left.
        Clock::useManual();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    // The clock setting is static and outlives the test object, so it is put back for the tests
    // that follow.
    void TearDown() override { Clock::useSystem(); }

    // overrideCursor() returns null when no override is set, so the pointer is checked before the
    // shape is read.
    static bool waitCursor()
    {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

TEST_F(SavingNotice, ShowsItsTwoLines)
{
    frmSavingDialog notice;
    const auto labels = notice.findChildren<QLabel*>();
    // An assertion, since labels.last() further down needs a list that is not empty.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(notice.SkinLabel1->text(), "Saving Data....");
    EXPECT_TRUE(notice.SkinLabel1->font().bold());
    EXPECT_EQ(labels.last()->text(), "Please Wait.");
    EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
    // Not modal, so the notice does not block input to the program's other windows.
    EXPECT_FALSE(notice.isModal());
}

TEST_F(SavingNotice, ClosesItselfAfterFourAndAHalfSecondsAndNotBefore)
{
    frmSavingDialog notice;
    notice.SkinLabel1->setText("Taking auto backup...");
    notice.show();
    EXPECT_TRUE(waitCursor());

    // 4499 ms is the last moment at which the notice must still stand; the single millisecond
    // added below makes the full 4500.
    Clock::advance(4499);
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(waitCursor());
    EXPECT_EQ(notice.SkinLabel1->text(), "Taking auto backup...");

    Clock::advance(1);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SavingNotice, TimerRunsFromLoadingNotFromShowing)
{
    // The countdown begins in the constructor: 4000 ms before showing and 500 ms after make 4500,
    // so the notice is visible for only half a second.
    frmSavingDialog notice;
    Clock::advance(4000);
    notice.show();
    Clock::advance(500);
    EXPECT_FALSE(notice.isVisible());
}

TEST_F(SavingNotice, ClosedByItsCallerFirstRestoresTheCursor)
{
    {
        // The inner block destroys the notice after 1000 ms, well before its timer is due. Its
        // destruction has to restore the cursor, as close() is never called.
        frmSavingDialog notice;
        notice.show();
        Clock::advance(1000);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Clock::advance(5000);  // the cancelled timer finds nothing to close
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- Closing effect -----------------------------------------------------------------

TEST(ShrinkingPasses, WindowThreeHundredHighTakesNineteenPasses)
{
    const QList<QRect> passes = shrinkingPasses(400, 300);
    ASSERT_EQ(passes.size(), 19);
    EXPECT_EQ(passes.first(), QRect(0, 0, 400, 300));
    // Each side moves in by 15 and top and bottom by 8, so 400 wide becomes 370 and 300 high
    // becomes 284.
    EXPECT_EQ(passes[1], QRect(15, 8, 370, 284));
    // A pass takes 16 off the height. The nineteenth comes after 18 steps, 300 - 288 = 12, and one
    // more step would give -4, so the passes end there.
    EXPECT_EQ(passes.last().height(), 300 - 18 * 16);
}

// Counts its close events, which lets a test tell a window that was really closed from one that
// was only hidden, and one close from two.
class ClosingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++closes;
        e->accept();
    }
};

// The parameter is the mode number handed to closeFormShrinking. 7 stands for a mode other than 0
// and 1, which must still end with a closed window.
class CloseFormShrinking : public ::testing::TestWithParam<int> {};

TEST_P(CloseFormShrinking, EndsWithTheWindowHiddenAndClosed)
{
    ClosingWindow w;
    w.resize(400, 300);
    w.show();
    closeFormShrinking(GetParam(), &w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.closes, 1);
    // The effect may shape the window through its mask. A mask left behind would clip the window
    // the next time it is shown.
    EXPECT_TRUE(w.mask().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, CloseFormShrinking, ::testing::Values(0, 1, 7),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be unique within the suite.
                             return info.param == 0 ? std::string("Ellipse")
                                    : info.param == 1 ? std::string("Rectangle")
                                                      : std::string("OtherMode");
                         });

TEST(CloseFormShrinkingChild, ShrinksAChildWindowAndClearsItsShape)
{
    QWidget frame;
    frame.resize(500, 400);
    // The frame becomes the owner through setParent and deletes the child at the end of the test.
    // Closing only hides it, so it can still be questioned afterwards.
    auto* child = new ClosingWindow;
    child->setParent(&frame);
    child->resize(300, 200);
    frame.show();
    closeFormShrinking(0, child);
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(child->closes, 1);
    EXPECT_TRUE(child->mask().isEmpty());
}

}  // namespace
