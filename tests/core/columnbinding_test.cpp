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

}  // namespace
