/*
 * Exercises registers::buildTransactionList by writing document headers and lines straight into
 * the test database and comparing the finished rows as text. A document row holds serial, date,
 * particulars, amount, code and type word. With detail on, line rows follow their document, and a
 * Total row closes the list when the sum is above zero. Out-passes use a wider layout of eleven
 * cells. The helpers of the fixture fill in the fields a test does not care about, so what a test
 * passes explicitly is usually the thing it checks.
 */
#include "registers/transactionlist.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

using registers::ListKind;

// Holds the master rows that the lists look up by Code: parties 7 and 8, items 1 and 2. Codes such
// as 99 are left free on purpose of the tests that need a lookup to find nothing, so adding a
// master with that code would change their expected texts.
class TransactionListTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below need the database it prepares.
        DbTest::SetUp();
        insertRow("MParty", {{"Code", 7}, {"Name", "X"}, {"AccountTypeCode", 3}});
        insertRow("MParty", {{"Code", 8}, {"Name", "Y"}, {"AccountTypeCode", 3}});
        insertRow("MItemMaster", {{"Code", 1}, {"ItemCode", "PEN"}, {"Name", "Pen"}});
        insertRow("MItemMaster", {{"Code", 2}, {"ItemCode", "INK"}, {"Name", "Ink"}});
    }
    // A document header; `more` overrides the in-use flag, period and the rest.
    void header(const QString& table, int code, const QString& date, QVariantMap more = {})
    {
        // Code and Date are put in last and replace any such keys in `more`, while IsInUse and
        // ExhibitionCode are filled only when absent. A test can therefore pass IsInUse 0 or
        // another period and have it kept.
        more.insert("Code", code);
        more.insert("Date", date);
        if (!more.contains("IsInUse")) more["IsInUse"] = 1;
        if (!more.contains("ExhibitionCode")) more["ExhibitionCode"] = 3;
        insertRow(table, more);
    }
    void line(const QString& table, int code, int slNo, int item, double qty, double net, int brand = 0,
              bool inUse = true)
    {
        // `code` ties the line to its header's Code, and `slNo` gives its place within that
        // document. The Code here is not unique: every line of one document repeats it.
        insertRow(table, {{"Code", code},
                          {"SlNo", slNo},
                          {"ItemCode", item},
                          {"TotalQty", qty},
                          {"NetTotal", net},
                          {"BrandCode", brand},
                          {"IsInUse", inUse ? 1 : 0}});
    }
    // The default range, 1 April 2024 to 31 March 2025, takes in the May 2024 documents that most
    // tests use, so those tests need name only the kinds. The working year, a seventh value that
    // the out-pass test passes itself, is left at its default here.
    registers::TransactionList list(QList<ListKind> kinds, QDate from = QDate(2024, 4, 1),
                                   QDate to = QDate(2025, 3, 31), bool detail = false, QString party = {},
                                   QString brand = {})
    {
        return registers::buildTransactionList(db, {party, from, to, kinds, detail, brand});
    }
    static QStringList column(const registers::TransactionList& l, int c)
    {
        QStringList out;
        // value() gives an empty text for a row that is too short, so a missing cell shows up as a
        // difference in the comparison instead of stopping the program.
        for (const QStringList& row : l.rows) out << row.value(c);
        return out;
    }
};

// Each kind: its header table, its party field, its amount and its particulars.
TEST_F(TransactionListTest, EachKindReadsItsOwnTableAmountAndParticulars)
{
    // The 999 is a decoy: a sale must show NetAmount, and reading TotalAmount instead would give
    // 999.00 where 150.00 is expected. The sale return below swaps the two, because its amount
    // comes from TotalAmount.
    header("SalesMain", 1, "2024-05-01", {{"Name", 12}, {"PartyName", "X"}, {"NetAmount", 150}, {"TotalAmount", 999},
                                          {"Partycode", "7"}});
    header("SaleReturnMain", 2, "2024-05-01",
           {{"Name", 3}, {"PartyName", "X"}, {"TotalAmount", 40}, {"NetAmount", 999}, {"Partycode", "7"}});
    header("PurchaseReturnMain", 3, "2024-05-01",
           {{"Name", 4}, {"PartyName", "X"}, {"NetAmount", 60}, {"TotalAmount", 999}, {"Partycode", "7"}});
    // No PartyName is given, so the X in "Receipt from X rem" can come only from the MParty row
    // with Code 7.
    header("Receipts", 4, "2024-05-01", {{"Partycode", "7"}, {"Amount", 25}, {"Remark", "rem"}});
    header("Payments", 5, "2024-05-01", {{"Partycode", "99"}, {"Amount", 5}, {"Remark", "cash"}});
    // Expenses and incomes find the party by AccountCode, not Partycode.
    header("ExpenseMain", 6, "2024-05-01",
           {{"AccountCode", "7"}, {"Partycode", "8"}, {"PartyName", "X"}, {"TotalAmount", 30}});
    // The two party fields disagree here so that the last check can tell them apart: a filter on
    // Partycode would find this income for party 7, one on AccountCode finds it for party 8.
    header("IncomeMain", 7, "2024-05-01",
           {{"AccountCode", "8"}, {"Partycode", "7"}, {"PartyName", "Y"}, {"TotalAmount", 10}});
    header("PurchaseMain", 8, "2024-05-01",
           {{"Name", 9}, {"PartyName", "Z"}, {"NetAmount", 70}, {"Partycode", "8"}});

    struct Case {
        ListKind kind;
        QString particulars;
        QString amount;
        QString type;
    };
    const std::vector<Case> cases = {
        {ListKind::Sale, "Sale - 12 : X", "150.00", "Sale"},
        {ListKind::SaleReturn, "Sale Return - 3 : X", "40.00", "SaleReturn"},
        {ListKind::PurchaseReturn, "Purchase Return - 4 : X", "60.00", "PurchaseReturn"},
        {ListKind::Receipt, "Receipt from X rem", "25.00", "Receipts"},
        {ListKind::Expense, "Expense : X", "30.00", "Expense"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.particulars.toStdString());
        // The filter is "007" while the rows store "7" and must still match, so party codes are
        // not compared as plain text.
        const auto l = list({c.kind}, QDate(2024, 4, 1), QDate(2025, 3, 31), false, "007");
        ASSERT_FALSE(l.failure.failed()) << l.failure.description.toStdString();
        // An assertion rather than an expectation, since the next lines index both rows.
        ASSERT_EQ(l.rows.size(), 2);  // the document and the Total
        // The code cell is compared with itself, so this line pins the other five cells; the codes
        // are checked in the tests that read column 4.
        EXPECT_EQ(l.rows[0], (QStringList{"1", "01/05/2024", c.particulars, c.amount, l.rows[0][4], c.type}));
        EXPECT_EQ(l.rows[1][2], "Total");
    }
    // A party that names no MParty row leaves the name out.
    const auto pay = list({ListKind::Payment});
    ASSERT_EQ(pay.rows.size(), 2);
    // The spaces on both sides of the missing name stay, which is why two stand before the remark.
    EXPECT_EQ(pay.rows[0][2], "Payment to  cash");
    // Party 7 has no income: it is booked to 8.
    EXPECT_TRUE(list({ListKind::Income}, QDate(2024, 4, 1), QDate(2025, 3, 31), false, "7").rows.isEmpty());
}

// The amounts are powers of two, so the Total tells exactly which sales were counted: 43 is 1 + 2
// + 8 + 32, which leaves out the 4 dated after the range and the 16 that is out of use.
TEST_F(TransactionListTest, DaysAreWholeAndSpanEveryWorkingPeriod)
{
    header("SalesMain", 1, "2024-06-02", {{"Name", 1}, {"NetAmount", 1}});
    // A sale late on the last day belongs to the range. Compared as text, "2024-06-30 23:59:59"
    // sorts after "2024-06-30", so a plain comparison with the last day would lose it.
    header("SalesMain", 2, "2024-06-30 23:59:59", {{"Name", 2}, {"NetAmount", 2}});
    header("SalesMain", 3, "2024-07-01", {{"Name", 3}, {"NetAmount", 4}});
    // Stored under period 1 while the other sales have period 3, and still expected in the list.
    header("SalesMain", 4, "2024-06-10", {{"Name", 4}, {"NetAmount", 8}, {"ExhibitionCode", 1}});
    header("SalesMain", 5, "2024-06-11", {{"Name", 5}, {"NetAmount", 16}, {"IsInUse", 0}});
    // The highest code has the earliest date, so listing by code would put it last instead of
    // first. The T between date and time must be understood as well as the blank used above.
    header("SalesMain", 6, "2024-06-01T10:15:00", {{"Name", 6}, {"NetAmount", 32}});
    const auto l = list({ListKind::Sale}, QDate(2024, 6, 1), QDate(2024, 6, 30));
    EXPECT_EQ(column(l, 4), (QStringList{"6", "1", "4", "2", ""}));  // by date; the Total last
    EXPECT_EQ(l.rows.last()[3], "43.00");
    // A range that ends before it starts gives no rows at all, not even a Total.
    EXPECT_TRUE(list({ListKind::Sale}, QDate(2024, 7, 2), QDate(2024, 7, 1)).rows.isEmpty());
}

// Three sales (the first with four lines) then two purchases; the brand drops lines only.
TEST_F(TransactionListTest, DetailRowsFollowTheirDocumentAndTheTotalCountsDocumentsOnly)
{
    header("SalesMain", 1, "2024-05-01", {{"Name", 1}, {"PartyName", "A"}, {"NetAmount", 12.5}});
    header("SalesMain", 2, "2024-05-02", {{"Name", 2}, {"PartyName", "B"}, {"NetAmount", 10}});
    header("SalesMain", 3, "2024-05-03", {{"Name", 3}, {"PartyName", "C"}, {"NetAmount", 10}});
    header("PurchaseMain", 4, "2024-05-01", {{"Name", 1}, {"PartyName", "P"}, {"NetAmount", 20}});
    header("PurchaseMain", 5, "2024-05-02", {{"Name", 2}, {"PartyName", "Q"}, {"NetAmount", 30}});
    // The lines are stored out of order, SlNo 2 before SlNo 1, yet the first detail row must be
    // SlNo 1, the pen at 2.5.
    line("SalesSub", 1, 2, 2, 1, 3, 5);
    line("SalesSub", 1, 1, 1, 2.5, 4, 6);
    line("SalesSub", 1, 3, 1, 1, 2.5, 5);
    line("SalesSub", 1, 4, 2, 1, 3, 6);
    line("SalesSub", 1, 5, 2, 9, 9, 6, false);  // out of use
    // This line must not appear: in the expected serials below, 4 is followed directly by 5, so a
    // purchase gets no detail rows.
    line("PurchaseSub", 4, 1, 1, 1, 20);

    // Purchase is asked for first, but the sales still come first. The order of the kinds in the
    // result is fixed and does not follow the request, and the serials run on from one kind to the
    // next.
    const auto l = list({ListKind::Purchase, ListKind::Sale}, QDate(2024, 4, 1), QDate(2025, 3, 31), true);
    EXPECT_EQ(column(l, 0), (QStringList{"1", "' 1", "' 2", "' 3", "' 4", "2", "3", "4", "5", ""}));
    // A line row reuses the document's cells: the item code stands under the date, name and
    // quantity under the particulars. Code and type stay empty.
    EXPECT_EQ(l.rows[1], (QStringList{"' 1", "PEN", "Pen : 2.5", "4.00", "", ""}));
    EXPECT_EQ(l.rows[2][1], "INK");
    EXPECT_EQ(l.rows[0][3], "12.50");
    // 12.5 + 10 + 10 + 20 + 30: the line amounts are not added a second time.
    EXPECT_TRUE(l.hasTotal);
    EXPECT_EQ(l.rows.last(), (QStringList{"", "", "Total", "82.50", "", ""}));

    const auto brand = list({ListKind::Sale}, QDate(2024, 4, 1), QDate(2025, 3, 31), true, {}, "5");
    // The marks count the lines shown, not their SlNo: brand 5 leaves SlNo 2 and 3, which appear
    // as ' 1 and ' 2. Sales 2 and 3 have no lines and are listed all the same.
    EXPECT_EQ(column(brand, 0), (QStringList{"1", "' 1", "' 2", "2", "3", ""}));
    EXPECT_EQ(brand.rows[2][3], "2.50");
    // 12.5 + 10 + 10: the Total adds whole documents, also when the brand hides some of their
    // lines.
    EXPECT_EQ(brand.rows.last()[3], "32.50");
    // Without Show Detail the brand does nothing.
    EXPECT_EQ(list({ListKind::Sale}, QDate(2024, 4, 1), QDate(2025, 3, 31), false, {}, "5").rows.size(), 4);
}

// Item texts are made once per item and quantity: the same item at another quantity,
// another item at the same quantity and a line whose item the master lacks each keep
// their own text, across documents of the same day.
TEST_F(TransactionListTest, EachLineKeepsItsOwnItemAndQuantityText)
{
    header("SalesMain", 1, "2024-05-01", {{"Name", 1}, {"NetAmount", 1}});
    header("SalesMain", 2, "2024-05-01", {{"Name", 2}, {"NetAmount", 1}});
    line("SalesSub", 1, 1, 1, 2, 1);
    line("SalesSub", 1, 2, 1, 3, 1);
    line("SalesSub", 1, 3, 2, 2, 1);
    line("SalesSub", 1, 4, 99, 2, 1);  // no such item
    // The nearest double to 1.005 lies slightly below it, so formatting it directly to two places
    // would give 1.00. The 1.01 expected below needs the half to be rounded as a decimal.
    line("SalesSub", 2, 1, 1, 2, 1.005);
    line("SalesSub", 2, 2, 99, 3, 1);
    const auto l = list({ListKind::Sale}, QDate(2024, 5, 1), QDate(2024, 5, 1), true);
    // The line marks start again at ' 1 for the second sale.
    EXPECT_EQ(column(l, 0), (QStringList{"1", "' 1", "' 2", "' 3", "' 4", "2", "' 1", "' 2", ""}));
    EXPECT_EQ(column(l, 1), (QStringList{"01/05/2024", "PEN", "PEN", "INK", "", "01/05/2024", "PEN", "", ""}));
    // An item without a master row leaves the name empty but keeps the separator and its own
    // quantity, so " : 2" and " : 3" must not be mixed up.
    EXPECT_EQ(column(l, 2), (QStringList{"Sale - 1 : ", "Pen : 2", "Pen : 3", "Ink : 2", " : 2", "Sale - 2 : ",
                                         "Pen : 2", " : 3", "Total"}));
    EXPECT_EQ(column(l, 3), (QStringList{"1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "1.01", "1.00", "2.00"}));
}

TEST_F(TransactionListTest, ReturnLinesComeRightAfterTheirReturn)
{
    header("SaleReturnMain", 1, "2024-05-01", {{"Name", 1}, {"TotalAmount", 5}});
    header("SaleReturnMain", 2, "2024-05-02", {{"Name", 2}, {"TotalAmount", 5}});
    line("SaleReturnSub", 1, 1, 1, 1, 5);
    line("SaleReturnSub", 2, 1, 2, 1, 5);
    header("PurchaseReturnMain", 3, "2024-05-02", {{"Name", 1}, {"NetAmount", 7}});
    line("PurchaseReturnSub", 3, 1, 1, 1, 7);
    const auto l = list({ListKind::SaleReturn, ListKind::PurchaseReturn}, QDate(2024, 4, 1), QDate(2025, 3, 31), true);
    EXPECT_EQ(column(l, 0), (QStringList{"1", "' 1", "2", "' 1", "3", "' 1", ""}));
    // Only document rows have a type word; line rows and the Total leave it empty.
    EXPECT_EQ(column(l, 5), (QStringList{"SaleReturn", "", "SaleReturn", "", "PurchaseReturn", "", ""}));
}

TEST_F(TransactionListTest, NoTotalRowUnlessTheSumIsAboveZero)
{
    header("Payments", 1, "2024-05-01", {{"Amount", 10}});
    // The negative receipt cancels the payment: -10 + 10 is 0, which is not above zero, so the two
    // documents stand without a Total.
    header("Receipts", 2, "2024-05-01", {{"Amount", -10}});
    const auto l = list({ListKind::Receipt, ListKind::Payment});
    EXPECT_EQ(l.rows.size(), 2);
    EXPECT_FALSE(l.hasTotal);
    EXPECT_TRUE(list({}).rows.isEmpty());
}

}  // namespace

namespace {

// Out-passes: the eleven cells of the out-pass layout, the student with father and
// admission number, the class of the working year, no amount and so no Total.
TEST_F(TransactionListTest, OutPassRowsNameTheStudentClassGuardianAndTime)
{
    // The class is read from a column named after the working year. Only the 2019 column is added,
    // so the second call, for "2020", has none to read.
    sql("ALTER TABLE StudentSchool ADD COLUMN ClassID2019 TEXT");
    insertRow("ClassSchool", {{"Code", "4"}, {"Name", "IV-A"}});
    insertRow("StudentSchool", {{"Code", "S1"}, {"Name", "ASHA"}, {"FName", "MOHAN"}, {"AdmNo", "A17"},
                                {"ClassID2019", "4"}});
    insertRow("StudentSchool", {{"Code", "S2"}, {"Name", "BINA"}, {"FName", "RAM"}, {"AdmNo", "A18"},
                                {"ClassID2019", ""}});
    // The number is ten times the code, so that a row showing one in place of the other is
    // noticed: pass 2 must read "20" in the third cell and "2" in the tenth.
    const auto pass = [this](int code, const char* date, const char* student, bool inUse) {
        header("StudentOutPass", code, date,
               {{"Name", code * 10}, {"PartyCode", student}, {"Remark", "HOME"}, {"Guardian", "RAMESH"},
                {"RelationWithStudent", "UNCLE"}, {"OutGoingTime", "03:05 PM"}, {"IsInUse", inUse ? 1 : 0}});
    };
    // Stored first although it is the later of the two listed passes, and with a time on the last
    // day of the range, so it checks both the order by date and the whole last day.
    pass(1, "2019-08-05T15:05:00", "S1", true);
    pass(2, "2019-08-04", "S2", true);
    pass(3, "2019-08-05", "S1", false);
    pass(4, "2019-08-07", "S1", true);
    const registers::TransactionList l = registers::buildTransactionList(
        db, {QString(), QDate(2019, 8, 4), QDate(2019, 8, 5), {ListKind::StudentOutPass}, false, QString(), "2019"});
    EXPECT_FALSE(l.failure.failed()) << l.failure.description.toStdString();
    EXPECT_FALSE(l.hasTotal);
    ASSERT_EQ(l.rows.size(), 2);
    EXPECT_EQ(l.rows[0], (QStringList{"1", "04/08/2019", "20", "BINA / RAM - A18", "HOME", "", "RAMESH", "UNCLE",
                                      "03:05 PM", "2", "StudentOutPass"}));
    EXPECT_EQ(l.rows[1].mid(0, 6), (QStringList{"2", "05/08/2019", "10", "ASHA / MOHAN - A17", "HOME", "IV-A"}));
    // A year without a class column in the school's data lists no class, and no failure.
    const registers::TransactionList other = registers::buildTransactionList(
        db, {QString(), QDate(2019, 8, 4), QDate(2019, 8, 5), {ListKind::StudentOutPass}, false, QString(), "2020"});
    EXPECT_FALSE(other.failure.failed());
    // This is Asha's pass, which showed IV-A for 2019, so the empty class comes from the missing
    // column and not from a student without a class.
    EXPECT_EQ(other.rows[1].value(registers::OutPassClass), "");
}

}  // namespace

namespace {

// Wine entries of every working period, by date then number, without an amount or Total.
TEST_F(TransactionListTest, WineEntriesListByDateThenNumberWithoutAmountOrTotal)
{
    // Unlike header(), this writes neither IsInUse nor PartyName, so the entries must be listed
    // without the flag, and the names X and Y must come from MParty.
    const auto entry = [this](int code, int number, const QString& date, const QString& party, int period) {
        insertRow("WineMain", {{"Code", code}, {"Name", number}, {"Date", date}, {"Partycode", party},
                               {"ExhibitionCode", period}});
    };
    // Numbers 10 and 7 share a day and are expected as 7, then 10. Sorted as text, "10" would come
    // first.
    entry(1, 10, "2024-05-02", "7", 3);
    entry(2, 7, "2024-05-02", "8", 3);
    entry(3, 2, "2024-05-01", "7", 2);  // an earlier period's entry is listed too
    entry(4, 3, "2024-06-01", "7", 3);  // after the last day
    header("SalesMain", 9, "2024-05-01", {{"Name", 1}, {"PartyName", "X"}, {"NetAmount", 0}, {"Partycode", "7"}});
    const auto l = list({ListKind::WineEntry}, QDate(2024, 5, 1), QDate(2024, 5, 2));
    ASSERT_TRUE(l.failure.description.isEmpty()) << l.failure.description.toStdString();
    EXPECT_FALSE(l.hasTotal);
    ASSERT_EQ(l.rows.size(), 3);
    EXPECT_EQ(l.rows[0], QStringList({"1", "01/05/2024", "Wine Entry - 2 : X", "", "3", "WineEntry"}));
    EXPECT_EQ(column(l, registers::ListParticulars),
              QStringList({"Wine Entry - 2 : X", "Wine Entry - 7 : Y", "Wine Entry - 10 : X"}));
    EXPECT_EQ(column(l, registers::ListCode), QStringList({"3", "2", "1"}));
    // The same word stands in the type cell of the row above and is what viewDocumentKind later
    // takes to find the window to open.
    EXPECT_EQ(registers::listTypeWord(ListKind::WineEntry), "WineEntry");
    const auto one = list({ListKind::WineEntry}, QDate(2024, 5, 1), QDate(2024, 5, 2), false, "8");
    EXPECT_EQ(column(one, registers::ListCode), QStringList({"2"}));
}

}  // namespace
