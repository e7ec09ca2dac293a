/*
 * Builds a cash or bank account's book from hand-made records and checks its rows, their order,
 * the on-screen grid and the rows stored for printing. Helpers insert loan movements, vouchers and
 * cash sales. build() then makes the rows in memory, writes them to crptFields, compares the two
 * row by row and returns them in book order. Records must therefore be in place before build() is
 * called, and a later build() replaces what the earlier one stored for that user. The grid test
 * works on rows typed in place and needs no database.
 */
#include "core/text.h"
#include "loans/cashbankbook.h"
#include "support/fixture.h"

using namespace loans;

namespace {

// Accounts Cash (50, a cash account) and SBI (60, a bank account); loan L-12 (code 12);
// the book of April to June 2011 in working period 1 for user 3.
class CashBookTest : public DbTest {
protected:
    // Every test starts from these masters and no movements, so the rows a book shows come from
    // what the test itself adds. AccountTypeCode tells the accounts apart: 1 for Cash, 2 for SBI,
    // and 0 for Ramesh, who is an ordinary party and the default other side of a voucher.
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MParty", {{"Code", 50}, {"Name", "Cash"}, {"AccountTypeCode", 1}});
        insertRow("MParty", {{"Code", 60}, {"Name", "SBI"}, {"AccountTypeCode", 2}});
        insertRow("MParty", {{"Code", 70}, {"Name", "Ramesh"}, {"AccountTypeCode", 0}});
        insertRow("MLoanAccount", {{"Code", 12}, {"Name", "L-12"}, {"IsLoanCleared", false}});
        insertRow("MIncomeExpense", {{"Code", 1}, {"Name", "Rent"}});
        insertRow("MIncomeExpense", {{"Code", 2}, {"Name", "Power"}});
    }
    // The defaults give Cash's book with an opening row. Tests that check only the listed records
    // pass false for opening, so that row 0 is the first record.
    CashBankBookInput input(const QString& account = QStringLiteral("50"), bool opening = true)
    {
        CashBankBookInput in;
        in.accountCode = account;
        in.from = QDate(2011, 4, 1);
        in.to = QDate(2011, 6, 30);
        // With this off the book has no opening row at all, not even one of zero.
        in.showOpeningBalance = opening;
        in.exhibitionCode = QStringLiteral("1");
        in.userCode = QStringLiteral("3");
        // Company 2 gets the ordinary book; ScopesOfPeriodDateVersionAndAccount changes this to 11
        // to switch on the option that leaves receipts and cash sales out.
        in.companyCode = QStringLiteral("2");
        return in;
    }
    // A loan movement of L-12 into or out of an account.
    void loanMovement(const char* table, qint64 name, double amount, const char* date, qint64 account = 50,
                      qint64 period = 1, bool inUse = true)
    {
        // Name holds the document number that Particulars shows, not a person's name. These tables
        // hold the account in ToPartyCode, whereas the vouchers below use AccountCode.
        insertRow(QLatin1String(table), {{"Code", ++m_code}, {"Name", name}, {"LoanCode", 12}, {"Amount", amount},
                                         {"Date", date}, {"ToPartyCode", account}, {"ExhibitionCode", period},
                                         {"IsInUse", inUse}});
    }
    // A receipt or payment voucher.
    void voucher(const char* table, qint64 name, double amount, const char* date, const QVariant& party = 70,
                 const char* typedName = "", qint64 account = 50, qint64 period = 1, bool inUse = true)
    {
        // The party is a QVariant so that a test can store it as a number, as text with blanks, or
        // as NULL. The typed name is what the book falls back on when the party code is blank.
        insertRow(QLatin1String(table), {{"Code", ++m_code}, {"Name", name}, {"Partycode", party}, {"Amount", amount},
                                         {"Date", date}, {"AccountCode", account}, {"ExhibitionCode", period},
                                         {"SalePartyName", typedName}, {"IsInUse", inUse}});
    }
    // An income or expense voucher; its code is returned for its lines.
    qint64 incomeExpense(const char* table, qint64 name, double total, const char* date, qint64 account = 50)
    {
        // The account is stored as text here, while voucher() stores it as a number; the book of
        // account 50 has to find both.
        insertRow(QLatin1String(table), {{"Code", ++m_code}, {"Name", name}, {"Partycode", 70}, {"TotalAmount", total},
                                         {"Date", date}, {"AccountCode", QString::number(account)},
                                         {"ExhibitionCode", 1}, {"IsInUse", true}});
        // Lines belong to a voucher by carrying this code in their own Code column, so the caller
        // passes it on to line().
        return m_code;
    }
    // The amount given here shows up only in Particulars; the row's money is the voucher's
    // TotalAmount, so a test has to keep the two in step itself.
    void line(const char* table, qint64 voucher, int slNo, int head, const QString& description, double amount)
    {
        insertRow(QLatin1String(table), {{"Code", voucher}, {"SlNo", slNo}, {"IncomeExpenseCode", head},
                                         {"Description", description}, {"Amount", amount}, {"IsInUse", true}});
    }
    void cashSale(qint64 name, double amount, const char* date, bool cash = true)
    {
        // A bill names no account and no party code. It shows up in the book of a cash account,
        // and its name comes from PartyName.
        insertRow("SalesMain", {{"Code", ++m_code}, {"Name", name}, {"NetAmount", amount}, {"Date", date},
                                {"IsCash", cash}, {"PartyName", "WALK IN"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
    }
    // The book in the grid's order; the rows written for a print are checked to be the
    // same rows as built.
    QVector<CashBookRow> build(const CashBankBookInput& in)
    {
        // This only computes the rows; the call after it computes them again and stores them, so
        // any difference between the two paths shows in the loop below.
        const auto built = cashBankBookRows(db, in);
        EXPECT_TRUE(built.ok()) << built.failure.description.toStdString();
        const Fetched<int> written = crptLoanCashBankBook(db, in);
        EXPECT_TRUE(written.ok()) << written.failure.description.toStdString();
        EXPECT_EQ(written.value(), built.value().size());
        // Reading by rowid gives the rows in the order they were written, which has to be the
        // order built. Sorting comes later, through bookOrder().
        QSqlQuery q = sql("SELECT \"Group\", SubGroup, Col1, Col2, Col11, Col12 FROM crptFields WHERE ReportType = 4 "
                          "AND UserCode = ? ORDER BY rowid",
                          {in.userCode.toInt()});
        for (const CashBookRow& r : built.value()) {
            EXPECT_TRUE(q.next());
            // A null QString compares equal to an empty one, so the text comparison below would
            // miss a NULL key stored as empty text. Whether the key is null is therefore compared
            // separately.
            EXPECT_EQ(q.value(0).isNull(), r.group.isNull());
            EXPECT_EQ(QStringList({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                   q.value(3).toString()}),
                      QStringList({r.group, r.subGroup, r.date, r.particulars}));
            EXPECT_EQ(q.value(4).toDouble(), r.withdrawal);
            EXPECT_EQ(q.value(5).toDouble(), r.deposit);
        }
        // Catches rows left over from an earlier build, which the loop above would not reach.
        EXPECT_FALSE(q.next());
        QVector<CashBookRow> ordered;
        // bookOrder() returns positions in the built list, not rows, so each one is looked up
        // here.
        for (const int i : bookOrder(built.value())) ordered.append(built.value()[i]);
        return ordered;
    }
    static QStringList particulars(const QVector<CashBookRow>& rows)
    {
        QStringList out;
        for (const CashBookRow& r : rows) out << r.particulars;
        return out;
    }
    // One counter serves all the tables, so no two records made by the helpers share a code.
    // Starting at 1000 keeps them clear of the small codes that tests and set-up give by hand.
    qint64 m_code = 1000;
};

// Receipts and income add, payments and expenses subtract: 1000 + 200 - 1500 - 100 = -400. A
// negative balance goes in the withdrawal column as a positive 400, with the deposit left at 0.
TEST_F(CashBookTest, OpeningBalanceCountsTheKindsBeforeFrom)
{
    voucher("Receipts", 1, 1000, "2011-03-01");
    incomeExpense("IncomeMain", 1, 200, "2011-03-02");
    voucher("Payments", 1, 1500, "2011-03-03");
    incomeExpense("ExpenseMain", 1, 100, "2011-03-31");
    voucher("Receipts", 2, 7, "2011-03-05", 70, "", 60);  // another account

    QVector<CashBookRow> rows = build(input());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].particulars, "Opening Bal.");
    EXPECT_EQ(rows[0].subGroup, "Opening Balance");
    // The key is the day before From, so the opening row sorts ahead of records dated From itself,
    // while the date shown is From.
    EXPECT_EQ(rows[0].group, "20110331");
    EXPECT_EQ(rows[0].date, "01/04/11");
    EXPECT_DOUBLE_EQ(rows[0].withdrawal, 400);
    EXPECT_DOUBLE_EQ(rows[0].deposit, 0);

    // A loan repayment into the account before From counts too.
    loanMovement("LoanRepayment", 5, 300, "2011-03-20");
    // The repayment of 300 lifts the balance from -400 to -100. getCashBankOpeningBalance()
    // returns it with its sign, unlike the row, which shows 100 as a withdrawal.
    rows = build(input());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].withdrawal, 100);
    EXPECT_DOUBLE_EQ(okValue(getCashBankOpeningBalance(db, input())), -100);

    // All the records are dated before From, so without the opening row nothing is left to list.
    EXPECT_TRUE(build(input(QStringLiteral("50"), false)).isEmpty());
}

TEST_F(CashBookTest, ParticularsNameEachKind)
{
    loanMovement("LoanRepayment", 5, 300, "2011-04-02");
    loanMovement("LoanShareCapital", 6, 50, "2011-04-02");
    loanMovement("LoanAmountGiven", 8, 5000, "2011-04-02");
    loanMovement("LoanInsurance", 9, 20, "2011-04-02");
    voucher("Receipts", 3, 10, "2011-04-03", QString(), "SURESH");
    voucher("Payments", 4, 15, "2011-04-03");
    // The total equals the sum of the two lines, 500 + 12.5, and the row's deposit is this 512.5.
    const qint64 income = incomeExpense("IncomeMain", 7, 512.5, "2011-04-04");
    line("IncomeSub", income, 1, 1, "April", 500);
    line("IncomeSub", income, 2, 2, "May", 12.5);
    const qint64 expense = incomeExpense("ExpenseMain", 8, 9, "2011-04-04");
    // A description of 300 characters is longer than Particulars may be, so it shows where the
    // text is cut.
    line("ExpenseSub", expense, 1, 2, QString(300, u'x'), 9);
    const qint64 longIncome = incomeExpense("IncomeMain", 9, 1, "2011-04-05");
    line("IncomeSub", longIncome, 1, 1, QString(300, u'y'), 1);

    const QVector<CashBookRow> rows = build(input(QStringLiteral("50"), false));
    struct Expected {
        const char* start;
        double withdrawal, deposit;
    };
    // These are in book order, by date and then by kind, not in the order of insertion. Only the
    // beginnings are given because two of the texts are too long to write out.
    const Expected expected[] = {
        {"Exp. 9 LN L-12", 20, 0},   {"LD 8 LN L-12", 5000, 0},   {"Rpt. No. 5 LN L-12", 0, 300},
        {"SC 6 LN L-12", 0, 50},      {"Pay. 4 Ramesh", 15, 0},     {"Rec. 3 SURESH", 0, 10},
        {"Inc. 7 Ramesh Rent April-500", 0, 512.5}, {"Exp. 8 Ramesh Power x", 9, 0}, {"Inc. 9 Ramesh Rent y", 0, 1},
    };
    // This has to stop the test on a mismatch, since the loop below indexes the expected list by
    // row number.
    ASSERT_EQ(rows.size(), std::size(expected)) << particulars(rows).join(" | ").toStdString();
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].start);
        EXPECT_TRUE(rows[i].particulars.startsWith(QLatin1String(expected[i].start))) << rows[i].particulars.toStdString();
        EXPECT_DOUBLE_EQ(rows[i].withdrawal, expected[i].withdrawal);
        EXPECT_DOUBLE_EQ(rows[i].deposit, expected[i].deposit);
    }
    EXPECT_EQ(rows[5].particulars, "Rec. 3 SURESH");  // no party code: the name typed
    // Each line gives its head, description and amount, and further lines follow after a line
    // break and a blank.
    EXPECT_EQ(rows[6].particulars, "Inc. 7 Ramesh Rent April-500\r\n Power May-12.5");
    // The limits differ by kind: the whole text, prefix included, ends at 250 characters for an
    // expense and at 255 for income.
    EXPECT_EQ(rows[7].particulars.size(), 250);
    EXPECT_EQ(rows[8].particulars.size(), 255);
}

// A member's bill holds the member's Client code, which may be a party's code too (70,
// Ramesh): its cash sale and the receipt taken for a member's credit bill name the
// member typed with them; the same documents of a party still name the party.
TEST_F(CashBookTest, AMembersBillAndItsReceiptNameTheMemberNotThePartyOfTheCode)
{
    // The four bills share party code 70 and the typed name, so only the member flag can decide
    // which name is shown. The credit bills 32 and 34 make no row of their own; they are there for
    // the receipts to refer to.
    const auto sale = [&](qint64 name, bool cash, bool member) {
        insertRow("SalesMain", {{"Code", ++m_code}, {"Name", name}, {"NetAmount", 40}, {"Date", "2011-04-05"},
                                {"IsCash", cash}, {"PartyCode", "70"}, {"PartyName", "C1 - Anil"},
                                {"IsSaleToMember", member}, {"IsInUse", true}, {"ExhibitionCode", 1}});
    };
    // A receipt has no member flag. It is traced through SaleName to the bill: number 32 is a
    // member's bill and gives the typed name, while 34 or no bill gives the party.
    const auto receipt = [&](qint64 name, const char* bill) {
        insertRow("Receipts", {{"Code", ++m_code}, {"Name", name}, {"Partycode", "70"}, {"Amount", 25},
                               {"Date", "2011-04-06"}, {"AccountCode", 50}, {"ExhibitionCode", 1},
                               {"SaleName", bill}, {"SalePartyName", "C1 - Anil"}, {"IsInUse", true}});
    };
    sale(31, true, true);
    sale(32, false, true);
    sale(33, true, false);
    sale(34, false, false);
    receipt(1, "32");
    receipt(2, "34");
    receipt(3, "");
    EXPECT_EQ(particulars(build(input(QStringLiteral("50"), false))),
              (QStringList{"Sale 31 C1 - Anil", "Sale 33 Ramesh", "Rec. 1 C1 - Anil", "Rec. 2 Ramesh",
                           "Rec. 3 Ramesh"}));
}

// The party of a receipt is named in the program, once per code: it must name the party
// the database's own comparison finds (the code as a number, blanks aside), and keep
// names beyond ASCII whole. The expected names come from that comparison itself.
TEST_F(CashBookTest, PartyOfAVoucherAsTheDatabaseMatchesItsCode)
{
    // A party with code 0 makes a wrong match visible: blank codes must give the typed name and
    // not "Zero", though text that is no number does count as 0.
    insertRow("MParty", {{"Code", 0}, {"Name", "Zero"}});
    insertRow("MParty", {{"Code", 71}, {"Name", "Süß ₹ Traders"}});
    // The position in this list plus one is the receipt number, so "7e1", the twelfth, is receipt
    // 12 and matches 70 as a number.
    const QVariant codes[] = {70, "70", " 70 ", "70.0", 70.0, "71", "  ", "", QVariant(), "77", "abc", "7e1", 71};
    int n = 0;
    for (const QVariant& code : codes) voucher("Receipts", ++n, 1, "2011-04-02", code, "Typed Ñame");
    QStringList expected;
    QSqlQuery q = sql("SELECT 'Rec. ' || x.Name || ' ' || CASE WHEN TRIM(COALESCE(x.Partycode, '')) <> '' THEN "
                      "COALESCE(p.Name, '') ELSE COALESCE(x.SalePartyName, '') END FROM Receipts x LEFT JOIN MParty p "
                      "ON TRIM(COALESCE(x.Partycode, '')) <> '' AND p.Code = CAST(x.Partycode AS REAL) "
                      "ORDER BY x.Date, x.Name");
    while (q.next()) expected << q.value(0).toString();
    const QStringList got = particulars(build(input(QStringLiteral("50"), false)));
    EXPECT_EQ(got, expected);
    // Spot checks of the same: a code beyond the list names no one, "abc" counts as 0.
    EXPECT_EQ(got.mid(0, 6), (QStringList{"Rec. 1 Ramesh", "Rec. 2 Ramesh", "Rec. 3 Ramesh", "Rec. 4 Ramesh",
                                          "Rec. 5 Ramesh", "Rec. 6 Süß ₹ Traders"}));
    EXPECT_EQ(got.mid(6, 3), (QStringList{"Rec. 7 Typed Ñame", "Rec. 8 Typed Ñame", "Rec. 9 Typed Ñame"}));
    // Code 77 is present but unknown, so the name stays empty and the trailing blank remains; the
    // typed name serves only when the code itself is blank.
    EXPECT_EQ(got.mid(9, 4), (QStringList{"Rec. 10 ", "Rec. 11 Zero", "Rec. 12 Ramesh", "Rec. 13 Süß ₹ Traders"}));
}

// Each record's date key and text are cut from its stored date text, by characters.
TEST_F(CashBookTest, DateKeyAndTextFromTheStoredDate)
{
    struct Case {
        const char* stored;
        QVariant key, text;
    };
    // The key joins characters 1-4, 6-7 and 9-10, so a time after the date is ignored and an
    // accented letter counts as one character. A date without a day, or with a wrong separator,
    // gives NULL for both key and text.
    const Case cases[] = {
        {"2011-04-02", "20110402", "02/04/11"},
        {"2011-04-02 10:30:00", "20110402", "02/04/11"},
        {"2011-04-02T00:00:00", "20110402", "02/04/11"},
        {"2011-04-03", "20110403", "03/04/11"},
        {"2011-05", QVariant(), QVariant()},
        {"2011-05x01", QVariant(), QVariant()},
        {"2011-04-0é", QString::fromUtf8("2011040é"), QString::fromUtf8("0é/04/11")},
        {"2011-04-ü1 x", QString::fromUtf8("201104ü1"), QString::fromUtf8("ü1/04/11")},
    };
    int n = 0;
    for (const Case& c : cases) voucher("Payments", ++n, 1, c.stored);
    const QVector<CashBookRow> rows = build(input(QStringLiteral("50"), false));
    ASSERT_EQ(rows.size(), std::size(cases));
    for (const CashBookRow& r : rows) {
        // The rows come back in book order with NULL keys first, so each is matched to its case by
        // the number in its text: "Pay. 5 Ramesh" gives 5, hence cases[4].
        const Case& c = cases[r.particulars.section(u' ', 1, 1).toInt() - 1];
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(r.group.isNull(), c.key.isNull());
        EXPECT_EQ(r.group, c.key.toString());
        EXPECT_EQ(r.date.isNull(), c.text.isNull());
        EXPECT_EQ(r.date, c.text.toString());
    }
}

// Each record has its own amount, so a record wrongly counted in the opening balance can be told
// from the figure. The period limits loan movements but not general receipts.
TEST_F(CashBookTest, ScopesOfPeriodDateVersionAndAccount)
{
    loanMovement("LoanRepayment", 1, 11, "2011-04-10", 50, 2);       // another working period: out
    voucher("Receipts", 1, 12, "2011-04-10", 70, "", 50, 2);          // another working period: listed
    voucher("Receipts", 2, 13, "2011-04-01");                         // dated From: listed, not opening
    voucher("Receipts", 3, 14, "2011-03-31");                         // the day before: opening only
    voucher("Receipts", 4, 15, "2011-04-11", 70, "", 50, 1, false);   // replaced version
    voucher("Receipts", 5, 16, "2011-03-11", 70, "", 50, 1, false);   // replaced, before From
    voucher("Receipts", 6, 17, "2011-07-01");                         // after To
    cashSale(21, 18, "2011-04-12");
    cashSale(22, 19, "2011-04-12", false);                            // a credit bill

    QVector<CashBookRow> rows = build(input());
    EXPECT_EQ(particulars(rows), (QStringList{"Opening Bal.", "Rec. 2 Ramesh", "Rec. 1 Ramesh", "Sale 21 WALK IN"}));
    // Only the receipt of 14 counts: the one of 16 is also dated before From but is no longer in
    // use, and the one of 13 is dated From and so is listed instead.
    EXPECT_DOUBLE_EQ(rows[0].deposit, 14);

    // A bank account's book leaves cash sale bills out, also from its opening.
    EXPECT_TRUE(particulars(build(input(QStringLiteral("60"), false))).isEmpty());

    // The company option leaves general receipts and cash sales out, and receipts from
    // the opening balance.
    CashBankBookInput in = input();
    in.companyCode = QStringLiteral("11");
    rows = build(in);
    // The opening row stays even though nothing is left to count, and shows 0.
    EXPECT_EQ(particulars(rows), QStringList{"Opening Bal."});
    EXPECT_DOUBLE_EQ(rows[0].deposit, 0);
}

TEST_F(CashBookTest, KindsOfOneDateComeInTheirOrderAndABuildReplacesOnlyItsRows)
{
    // All six share one date and are added out of order, so the order found below can come only
    // from the kind's name.
    voucher("Receipts", 1, 1, "2011-05-01");
    voucher("Payments", 1, 1, "2011-05-01");
    loanMovement("LoanShareCapital", 1, 1, "2011-05-01");
    loanMovement("LoanRepayment", 1, 1, "2011-05-01");
    loanMovement("LoanAmountGiven", 1, 1, "2011-05-01");
    loanMovement("LoanInsurance", 1, 1, "2011-05-01");
    insertRow("crptFields", {{"ReportType", 4}, {"UserCode", 9}, {"Col2", "another user's"}});
    insertRow("crptFields", {{"ReportType", 5}, {"UserCode", 3}, {"Col2", "another report"}});

    // Built twice on purpose: if the second build added to the first instead of replacing it, the
    // count below would be 14 and not 7, which is six records and the opening row.
    build(input());
    const QVector<CashBookRow> rows = build(input());
    QStringList kinds;
    for (const CashBookRow& r : rows) kinds << r.subGroup;
    EXPECT_EQ(kinds, (QStringList{"Opening Balance", "Insurance / Expences ", "Loan Disbursement", "Loan Repayment",
                                  "Payments ", "Receipts ", "Share Capital"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptFields WHERE ReportType = 4 AND UserCode = 3").toInt(), 7);
    EXPECT_EQ(value("SELECT Col2 FROM crptFields WHERE UserCode = 9").toString(), "another user's");
    EXPECT_EQ(value("SELECT Col2 FROM crptFields WHERE ReportType = 5").toString(), "another report");
}

// A record that lacks a value still makes its row: a date that is no date gives the row no
// date key and no date text, a missing amount counts as 0, and a number, loan account or
// party that is missing or unknown leaves its part of Particulars empty.
TEST_F(CashBookTest, RecordsWithMissingValuesAndAFailedBuild)
{
    // With no number, an unknown loan 99 and a NULL amount, the fixed words remain: "Rpt. No.  LN
    // " keeps both blanks around the missing number.
    insertRow("LoanRepayment", {{"Code", 1}, {"LoanCode", 99}, {"Date", "2011-04-02"}, {"ToPartyCode", 50},
                                {"ExhibitionCode", 1}, {"IsInUse", true}, {"Amount", QVariant()}});
    // Party 77 does not exist, and the typed name is not used in its place because a code was
    // given. The record also has no working period and is still listed.
    insertRow("Payments", {{"Code", 2}, {"Name", 4}, {"Partycode", "77"}, {"Amount", 15}, {"Date", "2011-04-03"},
                           {"AccountCode", 50}, {"IsInUse", true}, {"SalePartyName", "TYPED"}});
    // A date that is no date passes the range only as text beyond it; kept as written.
    insertRow("Receipts", {{"Code", 3}, {"Name", 5}, {"Partycode", "70"}, {"Amount", 2.5}, {"Date", "2011-05"},
                           {"AccountCode", 50}, {"IsInUse", true}});
    // Called directly and not through build(), so that the stored columns can be read as they are,
    // including Col3 and Col30, which build() does not look at.
    const Fetched<int> written = crptLoanCashBankBook(db, input(QStringLiteral("50"), false));
    ASSERT_TRUE(written.ok()) << written.failure.description.toStdString();
    EXPECT_EQ(written.value(), 3);
    QSqlQuery q = sql("SELECT \"Group\", Col1, Col2, Col11, Col12, Col3, Col30 FROM crptFields WHERE ReportType = 4 "
                      "AND UserCode = 3 ORDER BY rowid");
    struct Expected {
        QVariant group, date;
        const char* particulars;
        double withdrawal, deposit;
    };
    // The order is that of writing, not of the book, so the row with a NULL key stands second
    // here.
    const Expected expected[] = {{"20110402", "02/04/11", "Rpt. No.  LN ", 0, 0},
                                 {QVariant(), QVariant(), "Rec. 5 Ramesh", 0, 2.5},
                                 {"20110403", "03/04/11", "Pay. 4 ", 15, 0}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.particulars);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).isNull(), e.group.isNull());
        EXPECT_EQ(q.value(0).toString(), e.group.toString());
        EXPECT_EQ(q.value(1).isNull(), e.date.isNull());
        EXPECT_EQ(q.value(1).toString(), e.date.toString());
        EXPECT_EQ(q.value(2).toString(), e.particulars);
        EXPECT_EQ(q.value(3).toDouble(), e.withdrawal);
        EXPECT_EQ(q.value(4).toDouble(), e.deposit);
        EXPECT_EQ(q.value(5).toString(), "");
        // Col3 has to be stored as empty text; toString() alone would give the same result for
        // NULL.
        EXPECT_FALSE(q.value(5).isNull());
        EXPECT_EQ(q.value(6).toString(), "");
    }
    EXPECT_FALSE(q.next());
    // SQLite refuses to drop a table while a query on the same connection is still open, so the
    // query is released first.
    q.finish();

    // A build failing after the old rows went keeps them, and the connection's settings.
    const QVariant cache = value("PRAGMA cache_size");
    // The missing table makes the build fail partway. The three rows of the build above must still
    // be there afterwards, which means the removal of old rows is undone along with the rest.
    sql("DROP TABLE ExpenseMain");
    EXPECT_FALSE(crptLoanCashBankBook(db, input(QStringLiteral("50"), false)).ok());
    EXPECT_EQ(value("SELECT COUNT(*) FROM crptFields WHERE ReportType = 4 AND UserCode = 3").toInt(), 3);
    EXPECT_EQ(value("PRAGMA cache_size"), cache);
}

// The book is put in the order SQLite itself gives the keys (NOCASE, NULL first, then as
// written), whatever keys the rows hold.
TEST_F(CashBookTest, OrdersAsTheDatabaseOrdersDateKeyAndKind)
{
    const QVariant null;
    // Keys that differ only in case, such as "b" and "B", count as equal and keep the order
    // written. The ones beyond ASCII are there because SQLite compares bytes and QString compares
    // UTF-16 units, which can order such text differently.
    const QVariant keys[][2] = {
        {"20110402", "Receipts "}, {"20110401", "Payments "}, {null, "Receipts "}, {"", "Receipts "},
        {"20110402", "Loan Repayment"}, {"b", "x"}, {"B", "X"}, {"a", null}, {"20110401", "Payments "},
        {"20110402", "Receipts "}, {"b", "X"}, {"2011040", "Z"}, {"é", "x"}, {"z", "x"}, {null, ""},
        {"\xef\xbf\xbd", "x"}, {"\xf0\x9f\x98\x80", "x"},
    };
    QVector<CashBookRow> rows;
    int n = 0;
    for (const auto& k : keys) {
        // The running number goes into Particulars here and into Col2 in the table, so the two
        // orders can be compared as lists of numbers even where keys repeat.
        rows.append({k[0].toString(), k[1].toString(), QString(), QString::number(++n), 0, 0});
        if (k[0].isNull()) rows.last().group = QString();
        if (k[1].isNull()) rows.last().subGroup = QString();
        insertRow("crptFields", {{"ReportType", 4}, {"UserCode", 3}, {"Group", k[0]}, {"SubGroup", k[1]},
                                 {"Col2", QString::number(n)}});
    }
    QStringList expected;
    QSqlQuery q = sql("SELECT Col2 FROM crptFields WHERE ReportType = 4 AND UserCode = 3 "
                      "ORDER BY \"Group\", SubGroup, rowid");
    while (q.next()) expected << q.value(0).toString();
    QVector<CashBookRow> ordered;
    for (const int i : bookOrder(rows)) ordered.append(rows[i]);
    EXPECT_EQ(particulars(ordered), expected);
    // Two rows have a NULL key and come first; the empty key follows as the third, and has to stay
    // distinct from NULL.
    EXPECT_TRUE(ordered[0].group.isNull());
    EXPECT_EQ(ordered[2].group, "");
    EXPECT_FALSE(ordered[2].group.isNull());
    EXPECT_TRUE(bookOrder({}).isEmpty());
}

TEST(CashBookGrid, ShowsEachDateOnceKeepsTheBalanceAndTotals)
{
    // The balance runs 100, 150, -150, -150, -250, with the opening row's deposit as its start.
    // The third and fourth rows repeat the date of the second.
    const QVector<CashBookRow> rows{{"20110331", "Opening Balance", "01/04/11", "Opening Bal.", 0, 100},
                                    {"20110402", "Loan Repayment", "02/04/11", "a", 0, 50},
                                    {"20110402", "Payments ", "02/04/11", "b", 300, 0},
                                    {"20110402", "Receipts ", "02/04/11", "c", 0, 0},
                                    {"20110403", "Payments ", "03/04/11", "d", 100, 0}};
    const CashBookGrid g = cashBankBookGrid(rows);
    ASSERT_EQ(g.rows.size(), 5);
    QStringList dates, serials;
    for (const QStringList& r : g.rows) dates << r[1], serials << r[0];
    EXPECT_EQ(dates, (QStringList{"01/04/11", "02/04/11", "", "", "03/04/11"}));
    EXPECT_EQ(serials, (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(g.rows[2][5], "-150.00");
    EXPECT_EQ(g.rows[4][5], "-250.00");
    // The opening row counts in the totals, so deposits are 100 + 50 = 150, and the last figure is
    // the closing balance, 150 - 400.
    EXPECT_EQ(g.total, (QStringList{"", "", "Total", "400.00", "150.00", "-250.00"}));
    EXPECT_EQ(g.rows[0], (QStringList{"1", "01/04/11", "Opening Bal.", "0.00", "100.00", "100.00"}));
    EXPECT_TRUE(cashBankBookGrid({}).rows.isEmpty());
    // An empty book gets no total row either, so a caller cannot index into total without checking
    // it first.
    EXPECT_TRUE(cashBankBookGrid({}).total.isEmpty());
}

TEST_F(CashBookTest, PrintKeepsTheDateKeyForTheListingAndTouchesOnlyItsRows)
{
    voucher("Receipts", 1, 10, "2011-05-01");
    voucher("Payments", 1, 5, "2011-04-20");
    insertRow("crptFields", {{"ReportType", 4}, {"UserCode", 9}, {"Group", "20110101"}, {"Col2", "another user's"}});
    build(input());
    // This works on rows already stored, so a build for the same user has to come first. It moves
    // the date key from Group to Col30 and empties Group and SubGroup.
    ASSERT_FALSE(prepareCashBankBookPrint(db, QStringLiteral("3")));
    // The sort has to be on Col30, since Group is empty by now. The payment of April comes out
    // before the receipt of May, though it was added second.
    QSqlQuery q = sql("SELECT \"Group\", SubGroup, Col30, Col2 FROM crptFields WHERE ReportType = 4 AND UserCode = 3 "
                      "ORDER BY Col30");
    QStringList keys;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toString(), "");
        EXPECT_EQ(q.value(1).toString(), "");
        keys << q.value(2).toString() + u' ' + q.value(3).toString();
    }
    EXPECT_EQ(keys, (QStringList{"20110331 Opening Bal.", "20110420 Pay. 1 Ramesh", "20110501 Rec. 1 Ramesh"}));
    // Another user's row of the same report keeps its key in Group.
    EXPECT_EQ(value("SELECT \"Group\" FROM crptFields WHERE UserCode = 9").toString(), "20110101");
    // The heading writes years with four digits, unlike the dates in the rows.
    EXPECT_EQ(cashBankBookSubHeading("Cash", QDate(2011, 4, 1), QDate(2011, 6, 30)),
              "Cash Book (01/04/2011 - 30/06/2011)");
}

}  // namespace
