// The column binding: a row written through its table and read back through the same
// table equals itself, for every kind of column, and the kinds store what the tables
// expect (texts never NULL, no date as NULL, flags as 1 and 0).
#include "core/columnbinding.h"
#include "core/documentstore.h"
#include "support/fixture.h"

#include <QDate>

namespace {

struct Header {
    QString name;
    QString remark;      // may be null: stored as NULL
    QString partyCode;   // a code box: stored as its whole number
    QString reference;   // a value shown as typed
    double amount = 0;
    qint64 units = 0;
    int pages = 0;
    std::optional<double> rate;
    bool isCash = false;
    QDate date;
    QString userCode;  // read only: the store writes it itself
    bool operator==(const Header&) const = default;
};

constexpr BoundColumn<Header> kColumns[] = {
    bind::text<&Header::name>("Name"),
    bind::textOrNull<&Header::remark>("Remark"),
    bind::numberText<&Header::partyCode>("PartyCode"),
    bind::valueText<&Header::reference>("Reference"),
    bind::number<&Header::amount>("Amount"),
    bind::number<&Header::units>("Units"),
    bind::number<&Header::pages>("Pages"),
    bind::number<&Header::rate>("Rate"),
    bind::flag<&Header::isCash>("IsCash"),
    bind::date<&Header::date>("Date"),
    bind::readOnly(bind::text<&Header::userCode>("UserCode")),
};

class ColumnBindingTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        sql(QStringLiteral("CREATE TABLE Bound (Code INTEGER, Name TEXT, Remark TEXT, PartyCode INTEGER, "
                           "Reference TEXT, Amount REAL, Units INTEGER, Pages INTEGER, Rate REAL, IsCash INTEGER, "
                           "Date TEXT, UserCode TEXT)"));
    }

    Header roundTrip(const Header& h)
    {
        const db::Result w = writeRow(db, QStringLiteral("Bound"), QStringList{QStringLiteral("Code")} + columnNames(kColumns),
                                      QVariantList{7} + columnValues(kColumns, h));
        EXPECT_TRUE(bool(w)) << w.error.text().toStdString();
        sql(QStringLiteral("UPDATE Bound SET UserCode = ?"), {h.userCode});
        QSqlQuery q = sql(QStringLiteral("SELECT Code, %1 FROM Bound").arg(selectList(kColumns)));
        EXPECT_TRUE(q.next());
        Header back;
        readColumns(kColumns, q, back, 1);
        EXPECT_EQ(q.value(0).toInt(), 7);
        return back;
    }
};

TEST_F(ColumnBindingTest, AHeaderOfEveryKindReadsBackAsWritten)
{
    Header full{QStringLiteral("Bill"), QStringLiteral("paid"), QStringLiteral("12"), QStringLiteral("R-5"),
                1250.5, 40, 3, 18.0, true, QDate(2026, 12, 19), QStringLiteral("9999")};
    EXPECT_EQ(roundTrip(full), full);
}

TEST_F(ColumnBindingTest, AnEmptyHeaderReadsBackEmptyAndStoresWhatTheTablesExpect)
{
    Header empty;
    Header back = roundTrip(empty);
    // A code box left blank is stored as 0 and shown as "0" again.
    EXPECT_EQ(back.partyCode, QStringLiteral("0"));
    back.partyCode.clear();
    EXPECT_EQ(back, empty);

    QSqlQuery q = sql(QStringLiteral("SELECT Name IS NULL, Remark IS NULL, Reference IS NULL, Rate IS NULL, "
                                     "IsCash, Date IS NULL FROM Bound"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0) << "an empty text is stored as \"\", never NULL";
    EXPECT_EQ(q.value(1).toInt(), 1) << "a null text kept as it stands is NULL";
    EXPECT_EQ(q.value(2).toInt(), 0);
    EXPECT_EQ(q.value(3).toInt(), 1) << "no rate is NULL";
    EXPECT_EQ(q.value(4).toInt(), 0);
    EXPECT_EQ(q.value(5).toInt(), 1) << "no date is NULL";
}

TEST_F(ColumnBindingTest, ARowReadThroughAJoinTakesEveryColumnFromItsAlias)
{
    Header full{QStringLiteral("Bill"), QStringLiteral("paid"), QStringLiteral("12"), QStringLiteral("R-5"),
                1250.5, 40, 3, 18.0, true, QDate(2026, 12, 19), QStringLiteral("9999")};
    roundTrip(full);
    // A joined table with columns of the same names: a bare name would be ambiguous.
    sql(QStringLiteral("CREATE TABLE Other (Code INTEGER, Name TEXT, Amount REAL, Date TEXT)"));
    sql(QStringLiteral("INSERT INTO Other VALUES (7, 'other', 1, '2000-01-01')"));
    EXPECT_EQ(selectList(kColumns, QLatin1String("b")).left(14), QStringLiteral("b.Name, b.Rema"));
    QSqlQuery q = sql(QStringLiteral("SELECT o.Name, %1 FROM Bound b JOIN Other o ON o.Code = b.Code")
                          .arg(selectList(kColumns, QLatin1String("b"))));
    ASSERT_TRUE(q.next());
    Header back;
    readColumns(kColumns, q, back, 1);
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("other"));
    EXPECT_EQ(back, full);
}

TEST(ColumnBinding, ReadOnlyAndWriteOnlyColumnsStayOutOfTheOtherList)
{
    EXPECT_EQ(columnNames(kColumns).size(), std::size(kColumns) - 1);
    EXPECT_FALSE(columnNames(kColumns).contains(QStringLiteral("UserCode")));
    EXPECT_TRUE(selectList(kColumns).endsWith(QStringLiteral("Date, UserCode")));
    EXPECT_EQ(selectedCount(kColumns), int(std::size(kColumns)));
    constexpr BoundColumn<Header> written[] = {bind::writeOnly(bind::text<&Header::name>("Name")),
                                               bind::text<&Header::remark>("Remark")};
    EXPECT_EQ(selectList(written), QStringLiteral("Remark"));
    EXPECT_EQ(columnNames(written), (QStringList{QStringLiteral("Name"), QStringLiteral("Remark")}));
}

// The kinds that keep what a box typed: a date in either form a box takes, a text cut to
// its column's width, an amount with its fraction.
struct Typed {
    QDate date;
    QString remark;
    QString amount;
};

constexpr BoundColumn<Typed> kTyped[] = {
    bind::typedDate<&Typed::date>("Date"),
    bind::cutText<&Typed::remark, 5>("Remark"),
    bind::amountText<&Typed::amount>("Amount"),
};

struct StoredCase {
    const char* label;
    Typed row;
    const char* stored;  // typeof and value of each column, as SQLite gives them back
    Typed readBack;
};

class TypedKindsTest : public DbTest, public ::testing::WithParamInterface<StoredCase> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        sql(QStringLiteral("CREATE TABLE Typed (Date TEXT, Remark TEXT, Amount REAL)"));
    }
};

TEST_P(TypedKindsTest, StoresWhatWasTypedAndReadsItBack)
{
    const StoredCase& c = GetParam();
    const db::Result w = writeRow(db, QStringLiteral("Typed"), columnNames(kTyped), columnValues(kTyped, c.row));
    ASSERT_TRUE(bool(w)) << w.error.text().toStdString();
    QSqlQuery q = sql(QStringLiteral("SELECT typeof(Date) || ':' || IFNULL(Date, '') || ' ' || typeof(Remark) || ':' || "
                                     "IFNULL(Remark, '') || ' ' || typeof(Amount) || ':' || IFNULL(Amount, ''), %1 "
                                     "FROM Typed")
                          .arg(selectList(kTyped)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QLatin1String(c.stored));
    Typed back;
    readColumns(kTyped, q, back, 1);
    EXPECT_EQ(back.date, c.readBack.date);
    EXPECT_EQ(back.remark, c.readBack.remark);
    EXPECT_EQ(back.amount, c.readBack.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TypedKindsTest,
    ::testing::Values(
        StoredCase{"Typed", {QDate(2026, 12, 19), QStringLiteral("abcdefgh"), QStringLiteral("12.5 %")},
                   "text:2026-12-19 text:abcde real:12.5",
                   {QDate(2026, 12, 19), QStringLiteral("abcde"), QStringLiteral("12.5")}},
        // A null remark stays NULL, an empty amount is 0.
        StoredCase{"Empty", {QDate(), QString(), QString()}, "null: null: real:0.0", {QDate(), QString(), "0"}},
        // An empty remark is "" rather than NULL.
        StoredCase{"EmptyText", {QDate(), QStringLiteral(""), QStringLiteral("abc")}, "null: text: real:0.0",
                   {QDate(), QString(), "0"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ColumnBindingTest, ATypedDateReadsEitherFormABoxTakes)
{
    constexpr BoundColumn<Header> typed[] = {bind::typedDate<&Header::date>("Date")};
    for (const char* stored : {"19/12/2026", " 2026-12-19 ", "2026-12-19 10:30:00"}) {
        QSqlQuery q = sql(QStringLiteral("SELECT ?"), {QString::fromLatin1(stored)});
        ASSERT_TRUE(q.next());
        Header h;
        readColumns(typed, q, h);
        EXPECT_EQ(h.date, QDate(2026, 12, 19)) << stored;
    }
}

// Each element of an array member is its own column: the elements never trade places
// and an empty one is stored as "".
TEST_F(ColumnBindingTest, ArrayElementsAreWrittenAndReadInTheirOwnColumns)
{
    struct Lines {
        std::array<QString, 2> address;
    };
    constexpr BoundColumn<Lines> columns[] = {bind::textAt<&Lines::address, 1>("Name"),
                                              bind::textAt<&Lines::address, 0>("Remark")};
    const Lines written{{QStringLiteral("first"), QString()}};
    const db::Result w = writeRow(db, QStringLiteral("Bound"), columnNames(columns), columnValues(columns, written));
    ASSERT_TRUE(bool(w)) << w.error.text().toStdString();
    QSqlQuery q = sql(QStringLiteral("SELECT %1, Name IS NULL FROM Bound").arg(selectList(columns)));
    ASSERT_TRUE(q.next());
    Lines back;
    readColumns(columns, q, back);
    EXPECT_EQ(back.address, written.address);
    EXPECT_EQ(q.value(0).toString(), QString());
    EXPECT_EQ(q.value(2).toInt(), 0) << "an empty element is stored as \"\", never NULL";
}

// A number element of an array member is its own column too: a missing one is NULL and
// reads back missing, a 0 stays 0.
TEST_F(ColumnBindingTest, NumberElementsAreWrittenAndReadInTheirOwnColumns)
{
    struct Figures {
        std::array<std::optional<double>, 3> packs;
    };
    constexpr BoundColumn<Figures> columns[] = {bind::numberAt<&Figures::packs, 2>("Amount"),
                                                bind::numberAt<&Figures::packs, 0>("Rate"),
                                                bind::numberAt<&Figures::packs, 1>("Units")};
    const Figures written{{12.5, std::nullopt, 0.0}};
    const db::Result w = writeRow(db, QStringLiteral("Bound"), columnNames(columns), columnValues(columns, written));
    ASSERT_TRUE(bool(w)) << w.error.text().toStdString();
    QSqlQuery q = sql(QStringLiteral("SELECT %1, typeof(Amount), Units IS NULL FROM Bound").arg(selectList(columns)));
    ASSERT_TRUE(q.next());
    Figures back;
    readColumns(columns, q, back);
    EXPECT_EQ(back.packs, written.packs);
    EXPECT_EQ(q.value(1).toDouble(), 12.5);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("real")) << "a 0 is stored as a number, never NULL";
    EXPECT_EQ(q.value(4).toInt(), 1) << "a missing element is NULL";
}

}  // namespace
