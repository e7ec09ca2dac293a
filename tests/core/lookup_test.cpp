// The error box, the single-value look-up, the generic one-row insert and user rights.
#include "core/globals.h"
#include "core/lookup.h"
#include "core/messages.h"
#include "core/ui/rights.h"
#include "core/ui/saveoutcome.h"
#include "support/fixture.h"
#include "support/params.h"

#include <array>
#include <optional>

namespace {

// ---- Error box ----------------------------------------------------------------------

struct ErrorBoxCase {
    const char* name;
    // Signed, since the general failure number is negative.
    qint32 number;
    const char* description;
    const char* procedure;
    // The box's text split at its carriage returns.
    QStringList lines;
};

// GoogleTest finds this by the argument's type and prints the case's name; without it a failing
// case would be shown as raw bytes.
void PrintTo(const ErrorBoxCase& c, std::ostream* os) { *os << c.name; }

class ErrorBoxLines : public ::testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBoxLines, AreSeparatedByCarriageReturnsWithCriticalIcon)
{
    const ErrorBoxCase& c = GetParam();
    // The recorder must exist before showError is called, as the test reads the box's text, icon,
    // buttons and title from it.
    MessageRecorder messages;
    showError(c.number, QString::fromUtf8(c.description), QString::fromUtf8(c.procedure));
    ASSERT_EQ(messages.count(), 1);
    const MessageRequest& box = messages.requests().first();
    // A line feed would stay hidden inside one of the split lines, so it is ruled out first.
    EXPECT_FALSE(box.text.contains(u'\n'));
    EXPECT_EQ(box.text.split(u'\r'), c.lines);
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.title, "Vessaro");
}

// An empty description still gets its "Error: " line, so the box has three lines in both cases.
INSTANTIATE_TEST_SUITE_P(
    Reports, ErrorBoxLines,
    ::testing::Values(
        ErrorBoxCase{"GeneralFailureShownWhole", -2147467259, "", "searchInConnection",
                     {"Error No.: -2147467259", "Error: ", "in module:searchInConnection"}},
        ErrorBoxCase{"SmallNumberWithDescription", 13, "Type mismatch", "StrLen",
                     {"Error No.: 13", "Error: Type mismatch", "in module:StrLen"}}),
    caseName<ErrorBoxCase>);

// ---- searchInConnection -------------------------------------------------------------

class LookupTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // One column for each declared type the look-up tells apart, since a null is turned into a
        // value by the column's type. NOCASE on Name is what lets the key "soap" find 'Soap'.
        sql("CREATE TABLE Scratch (Code INTEGER, Name TEXT COLLATE NOCASE, Amount REAL, Flag BOOLEAN, "
            "OnDate DATE, Price CURRENCY)");
        sql("INSERT INTO Scratch VALUES (1, 'Soap', 12.5, 1, '2024-04-01', 3.25)");
        // Only Code is set, so this row gives a null in each of the other columns.
        sql("INSERT INTO Scratch (Code) VALUES (2)");
        sql("INSERT INTO Scratch VALUES (3, 'O''Neil', 7, 0, NULL, NULL)");
        // The one row whose Code is null; it can be reached only by its Name.
        sql("INSERT INTO Scratch (Name) VALUES ('Blank')");
        // The Code is stored as text here, for the case that looks it up with a numeric key.
        sql("INSERT INTO Company (Code, Name) VALUES ('5', 'Branch Five')");
    }
};

struct SearchCase {
    const char* name;
    const char* table;
    const char* keyField;
    const char* key;
    const char* returnField;
    // A further condition on the row; blanks alone count as none.
    const char* extra;
    // Whether the key is compared as a number. If so, it must read as one.
    bool numeric;
    // The kind counts as well as the content: Value() means that no row matched or the read
    // failed, which is not the same as an empty text.
    Value expected;
    bool reported;  // a failure naming searchInConnection comes back
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchInConnection : public LookupTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchInConnection, ReturnsTheFieldOfTheFirstMatchingRow)
{
    const SearchCase& c = GetParam();
    const Fetched<Value> f = searchInConnection(c.table, db, c.keyField, QString::fromUtf8(c.key), c.returnField,
                                                QString::fromUtf8(c.extra), c.numeric);
    // Read in the failing cases too, where the value that comes with the failure must be the empty
    // one.
    const Value& v = f.value();
    // Checked on its own line so that a wrong kind is named plainly: zero, false and an empty text
    // are easily mistaken for each other.
    EXPECT_EQ(v.kind(), c.expected.kind());
    EXPECT_EQ(v, c.expected) << v.toText().toStdString();
    EXPECT_EQ(f.ok(), !c.reported) << failureText(f.failure).toStdString();
    if (c.reported) {
        EXPECT_EQ(f.failure.procedure, "searchInConnection");
        EXPECT_NE(f.failure.number, 0);
    }
    // The look-up shows nothing itself.
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

// A null becomes 0 for INTEGER and REAL, false for BOOLEAN, and an empty text for TEXT, DATE and
// CURRENCY. A numeric key may have blanks around it, so " 3 " finds Code 3, while "" and "12ab"
// are reported as failures and not taken for a key without a match.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchInConnection,
    ::testing::Values(
        SearchCase{"NoRowGivesEmpty", "Scratch", "Code", "99", "Name", "", true, Value(), false},
        SearchCase{"NumberInItsOwnType", "Scratch", "Code", "1", "Amount", "", true, Value::number(12.5), false},
        SearchCase{"NullNumberGivesZero", "Scratch", "Code", "2", "Amount", "", true, Value::number(0), false},
        SearchCase{"NullIntegerGivesZero", "Scratch", "Name", "Blank", "Code", "", false, Value::number(0), false},
        SearchCase{"YesNoInItsOwnType", "Scratch", "Code", "1", "Flag", "", true, Value::boolean(true), false},
        SearchCase{"StoredNoIsFalse", "Scratch", "Code", "3", "Flag", "", true, Value::boolean(false), false},
        SearchCase{"NullYesNoGivesFalse", "Scratch", "Code", "2", "Flag", "", true, Value::boolean(false), false},
        SearchCase{"TextInItsOwnType", "Scratch", "Code", "1", "Name", "", true, Value::text("Soap"), false},
        SearchCase{"NullTextGivesEmptyText", "Scratch", "Code", "2", "Name", "", true, Value::text(""), false},
        SearchCase{"DateInItsOwnType", "Scratch", "Code", "1", "OnDate", "", true,
                   Value::date(QDate(2024, 4, 1)), false},
        SearchCase{"NullDateGivesEmptyText", "Scratch", "Code", "2", "OnDate", "", true, Value::text(""), false},
        SearchCase{"NullCurrencyGivesEmptyText", "Scratch", "Code", "2", "Price", "", true, Value::text(""), false},
        SearchCase{"TextKeyWithApostrophe", "Scratch", "Name", "O'Neil", "Code", "", false, Value::number(3), false},
        SearchCase{"TextKeyIgnoresCase", "Scratch", "Name", "soap", "Code", "", false, Value::number(1), false},
        SearchCase{"BlankExtraConditionAddsNothing", "Scratch", "Code", "1", "Name", "   ", true,
                   Value::text("Soap"), false},
        SearchCase{"ExtraConditionNarrows", "Scratch", "Code", "1", "Name", "Flag = 0", true, Value(), false},
        SearchCase{"NumericKeyWithBlanksAround", "Scratch", "Code", " 3 ", "Name", "", true,
                   Value::text("O'Neil"), false},
        SearchCase{"NumericKeyMatchesCodeStoredAsText", "Company", "Code", "5", "Name", "", true,
                   Value::text("Branch Five"), false},
        SearchCase{"NumericFlagWithBlankKeyIsReported", "Scratch", "Code", "", "Name", "", true, Value(), true},
        SearchCase{"NumericFlagWithTextKeyIsReported", "Scratch", "Code", "12ab", "Name", "", true, Value(), true},
        SearchCase{"MissingFieldIsReported", "Scratch", "Code", "1", "NoSuchField", "", true, Value(), true},
        SearchCase{"MissingTableIsReported", "NoSuchTable", "Code", "1", "Name", "", true, Value(), true}),
    caseName<SearchCase>);

TEST_F(LookupTest, KeyIsNeverSplicedIntoTheStatement)
{
    // Placed into the statement as it stands, this key would make the condition true for every row
    // and a Code would come back. As a plain value it matches no Name, so the result is ok and
    // empty.
    const Fetched<Value> v = searchInConnection("Scratch", db, "Name", "x' OR '1'='1", "Code");
    EXPECT_TRUE(v.ok());
    EXPECT_TRUE(v.value().isEmpty());
    EXPECT_EQ(messages.count(), 0);
}

// A read that fails (its table dropped) comes back to the window, which shows it once as
// the three-line error box and carries on with the empty value.
TEST_F(LookupTest, FailedReadIsShownOnceByTheWindowAsTheErrorBox)
{
    sql("DROP TABLE Scratch");
    const Fetched<Value> f = searchInConnection("Scratch", db, "Code", "1", "Name", QString(), true);
    ASSERT_FALSE(f.ok());
    // The failed read has shown nothing yet. The box comes from shownValue, which also gives the
    // window the empty value to go on with.
    EXPECT_EQ(messages.count(), 0);
    const Value shown = shownValue(f);
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(messages.count(), 1);
    const QStringList lines = messages.last().split(u'\r');
    ASSERT_EQ(lines.size(), 3);
    // The number is taken from the failure itself, because the database layer chooses it; the test
    // asks only that the box shows the same one.
    EXPECT_EQ(lines[0], QStringLiteral("Error No.: %1").arg(f.failure.number));
    EXPECT_TRUE(lines[1].startsWith("Error: ")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "in module:searchInConnection");
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Critical);
}

// ---- saveSubMasterData --------------------------------------------------------------

struct InsertCase {
    const char* name;
    const char* field;
    const char* value;
    // How the value is to be stored: 1 as a number, 2 as text. The cases use 3 as a code that is
    // not known.
    short type;
    std::optional<const char*> stored;  // nullopt: no row written, failure reported
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class SaveSubMasterData : public LookupTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(SaveSubMasterData, StoresEachValueByItsTypeCode)
{
    const InsertCase& c = GetParam();
    // Fields, values and type codes are matched by position: Code takes "10" as a number, and the
    // field under test takes the case's value by its own type. No seeded row has Code 10, so
    // whatever is found there was written by this call.
    const Failure failure = saveSubMasterData(1, {"Code", c.field}, {"10", QString::fromUtf8(c.value)},
                                              {short(1), c.type}, "Scratch");
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    if (c.stored) {
        EXPECT_FALSE(failure.failed()) << failureText(failure).toStdString();
        // A column name cannot be bound as a parameter, so it is put into the text of the
        // statement.
        const QVariant stored = value(QStringLiteral("SELECT %1 FROM Scratch WHERE Code = 10").arg(c.field));
        EXPECT_EQ(stored.toString(), QString::fromUtf8(*c.stored));
    } else {
        EXPECT_TRUE(failure.failed());
        // A failure must leave no partial row behind, not even one holding just the Code.
        EXPECT_EQ(value("SELECT COUNT(*) FROM Scratch WHERE Code = 10").toInt(), 0);
        EXPECT_TRUE(failureText(failure).endsWith("\rin module:saveSubMasterData")) << failureText(failure).toStdString();
    }
}

// Blanks are 0 as a number but are kept as typed when they are text. The 5 going into a TEXT
// column must be written as a whole number, because SQLite would keep a real there as "5.0".
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveSubMasterData,
    ::testing::Values(InsertCase{"BlankNumberStoresZero", "Amount", "   ", 1, "0"},
                      InsertCase{"NumberWithBlanksAround", "Amount", " 12.5 ", 1, "12.5"},
                      InsertCase{"WholeNumberIntoTextColumnHasNoPoint", "Name", "5", 1, "5"},
                      InsertCase{"TextOfBlanksKept", "Name", "   ", 2, "   "},
                      InsertCase{"TextWithApostropheKept", "Name", "O'Neil's ", 2, "O'Neil's "},
                      InsertCase{"NumberThatIsNotANumberIsReported", "Amount", "12x", 1, std::nullopt},
                      InsertCase{"UnknownTypeCodeIsReported", "Name", "a", 3, std::nullopt},
                      InsertCase{"MissingFieldIsReported", "NoSuchField", "a", 2, std::nullopt}),
    caseName<InsertCase>);

// ---- setRights ----------------------------------------------------------------------

struct RightsWindow {
    // The members start out true, so each false found afterwards was set by setRights and not left
    // over. A window needs just these four for the call.
    bool m_blnView = true;
    bool m_blnModify = true;
    bool m_blnAdd = true;
    bool m_blnDelete = true;
};

struct RightsCase {
    const char* name;
    const char* userCode;
    const char* menu;
    // This order differs from the seeded rows, which give view, add, modify, delete: user 1's 1,
    // 1, 0, 0 for items is expected here as true, false, true, false.
    std::array<bool, 4> expected;  // view, modify, add, delete
};

void PrintTo(const RightsCase& c, std::ostream* os) { *os << c.name; }

class SetRights : public DbTest, public ::testing::WithParamInterface<RightsCase> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // User 1 may view and add items; user 2 may do everything there.
        sql("INSERT INTO UserRights (UserCode, MMenuCode, MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete) "
            "VALUES (1, 7, 'mnuMasterItem', 1, 1, 0, 0), (2, 7, 'mnuMasterItem', 1, 1, 1, 1), "
            "(1, 8, 'mnuFileUser', 0, 0, 1, 1)");
    }
    void TearDown() override
    {
        // The user code is a global that outlives the test, so it is cleared or the next test
        // would run as this user.
        g_strUserCode.clear();
        DbTest::TearDown();
    }
};

TEST_P(SetRights, SetsTheFourMembersFromTheUsersRow)
{
    const RightsCase& c = GetParam();
    // setRights is passed only the window and the menu; it takes the user from this global, which
    // therefore has to be set first.
    g_strUserCode = QString::fromUtf8(c.userCode);
    RightsWindow w;
    setRights(&w, QString::fromUtf8(c.menu));
    EXPECT_EQ((std::array<bool, 4>{w.m_blnView, w.m_blnModify, w.m_blnAdd, w.m_blnDelete}), c.expected);
    EXPECT_EQ(messages.count(), 0);
}

// No row for the menu, or no user at all, gives four false and no message. " 01" is read as the
// number 1 and finds user 1's row. The flags are independent: modify and delete can be granted
// where view is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetRights,
    ::testing::Values(RightsCase{"NoRowGivesFourFalse", "1", "mnuMasterParty", {false, false, false, false}},
                      RightsCase{"RowGivesItsFlags", "1", "mnuMasterItem", {true, false, true, false}},
                      RightsCase{"ModifyAndDeleteWithoutView", "1", "mnuFileUser", {false, true, false, true}},
                      RightsCase{"OtherUsersRowIsNotRead", "2", "mnuMasterItem", {true, true, true, true}},
                      RightsCase{"UserCodeComparedAsNumber", " 01", "mnuMasterItem", {true, false, true, false}},
                      RightsCase{"NoUserLoggedIn", "", "mnuMasterItem", {false, false, false, false}}),
    caseName<RightsCase>);

// A plain test on the fixture of the cases above. It has no parameter, so the fixture's SetUp must
// not call GetParam.
TEST_F(SetRights, FailedReadShowsOneBoxAndGrantsNothing)
{
    // User 2 holds all four rights on this menu, so the four false values can come only from the
    // failed read.
    g_strUserCode = QStringLiteral("2");
    sql("DROP TABLE UserRights");
    RightsWindow w;
    setRights(&w, QStringLiteral("mnuMasterItem"));
    EXPECT_EQ((std::array<bool, 4>{w.m_blnView, w.m_blnModify, w.m_blnAdd, w.m_blnDelete}),
              (std::array<bool, 4>{false, false, false, false}));
    // Unlike searchInConnection, which hands its failure back, setRights shows the box itself, and
    // once only.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().endsWith("\rin module:setRights")) << messages.last().toStdString();
}

}  // namespace
