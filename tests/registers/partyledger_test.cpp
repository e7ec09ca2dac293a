// The party ledger, the due list and the sale totals as the logic builds and shows them:
// the balance brought forward, which documents count and on which side, the due list's
// balances agreeing with the ledger's closing balance, and each list's order.
#include "registers/partyledger.h"
#include "core/money.h"
#include "partyledgertest.h"
#include "reports/crptfieldsstore.h"
#include "stock/partylookups.h"

namespace {

using registers::PartyList;

// This fixture runs the logic without a window: a test stores documents with the inherited
// helpers, builds a list through one of the wrappers below and checks the text of the grid it gets
// back. Grid columns 1 to 7 are date, particulars, debit, credit, balance, code and kind. A
// balance is credit minus debit, so a party that owes money shows a negative figure.
class LedgerLogicTest : public PartyLedgerTest {
protected:
    // Both calls take the same owner, since the list is built and read back under that key. What
    // is built follows the codes in `c` and what is shown follows the names, so a choice must fill
    // both alike: a party code without a name would build a ledger and show it as sale totals.
    registers::LedgerGrid build(const registers::PartyLedgerChoice& c, const QString& owner = QStringLiteral("A"))
    {
        // The fixed day stands for today, which lets a test expect 15/06/2024 in the due list's
        // date column.
        const Failure f = registers::buildPartyList(db, owner, c, g_blnUseAsPetrolPump, QDate(2024, 6, 15));
        // This is EXPECT because a gtest ASSERT leaves the function without a value, which a
        // function returning a grid cannot do.
        EXPECT_FALSE(f.failed()) << f.description.toStdString();
        return registers::showPartyLedger(db, owner, registers::listToShow(c));
    }
    // The name is the same whatever the party, because it needs only to be non-empty for a ledger
    // to be shown.
    registers::LedgerGrid ledger(const QString& party, const QDate& from = kLedgerFrom, const QDate& to = kLedgerTo)
    {
        return build({.partyCode = party, .partyName = QStringLiteral("Ravi"), .from = from, .to = to});
    }
    // Without arguments this gives the due list of all groups; for one group, pass its code and
    // its name together.
    registers::LedgerGrid dueList(const QString& groupCode = QString(), const QString& groupName = QString())
    {
        return build({.dueListMode = true, .groupCode = groupCode, .groupName = groupName, .from = kLedgerFrom,
                      .to = kLedgerTo});
    }
    static QStringList column(const registers::LedgerGrid& g, int c)
    {
        QStringList out;
        // value() gives an empty string when a row is too short, so a missing column fails the
        // comparison and does not stop the run.
        for (const QStringList& r : g.rows) out << r.value(c);
        return out;
    }
};

TEST_F(LedgerLogicTest, APartyWithoutDocumentsHasTheBalanceForwardAndTheTotal)
{
    addParty(7, "Ravi");
    const registers::LedgerGrid g = ledger("7");
    ASSERT_EQ(g.rows.size(), 2);
    // The forward row is dated the day before From, and its code 0 and blank kind say that no
    // document stands behind it.
    EXPECT_EQ(g.rows[0], (QStringList{"1", "31/03/2024", "Closing Bal.", "0.00", "0.00", "0.00", "0", " "}));
    EXPECT_EQ(g.rows[1].mid(2, 4), (QStringList{"Total", "0.00", "0.00", "0.00"}));
    EXPECT_TRUE(g.hasTotal);
}

// 200 billed and 50 received give 50 - 200 = -150.00, and the cash bill of 999 must not enter. The
// forward row shows the amount unsigned on the debit side and signed in the balance column.
TEST_F(LedgerLogicTest, ADebitBeforeFromIsBroughtForwardAsDebit)
{
    addParty(7, "Ravi");
    addSale(1, "7", kLedgerFrom.addDays(-10), 200);
    addMoney("Receipts", 1, "7", kLedgerFrom.addDays(-400), 50);  // an earlier period counts too
    addSale(2, "7", kLedgerFrom.addDays(-5), 999, {{"IsCash", 1}});
    EXPECT_EQ(money(okValue(registers::getOpeningBalance(db, "7", kLedgerFrom))), "-150.00");
    const registers::LedgerGrid g = ledger("7");
    ASSERT_EQ(g.rows.size(), 2);
    EXPECT_EQ(g.rows[0].mid(2, 4), (QStringList{"Closing Bal.", "150.00", "0.00", "-150.00"}));
}

// Concession and rounding are part of what the party was billed: the ledger debits
// NetAmount, as the due list counts it, so both show one balance.
TEST_F(LedgerLogicTest, ACreditSaleIsDebitedAtItsNetAmountAsTheDueListCountsIt)
{
    addParty(7, "Ravi");
    // The two amounts differ so that the result tells which one was read; the 0 passed as amount
    // is not stored, because `more` gives both fields.
    addSale(1, "7", QDate(2024, 5, 2), 0, {{"TotalAmount", 100}, {"NetAmount", 95}});
    const registers::LedgerGrid g = ledger("7");
    ASSERT_EQ(g.rows.size(), 3);
    EXPECT_EQ(g.rows[1].mid(2, 4), (QStringList{"Sale - 1", "95.00", "0.00", "-95.00"}));
    const registers::LedgerGrid due = dueList();
    ASSERT_EQ(due.rows.size(), 2);
    EXPECT_EQ(due.rows[0].mid(2, 4), (QStringList{"Ravi", "95.00", "0.00", "-95.00"}));
    // The Total row of the ledger and the party's row in the due list must agree as text, here
    // -95.00.
    EXPECT_EQ(g.rows.last()[5], due.rows[0][5]);
}

// The documents that count and those that must not are stored together with different amounts, so
// one that slips in or drops out changes the columns and the totals.
TEST_F(LedgerLogicTest, OnlyCurrentCreditDocumentsOfTheRangeAreListedEachOnItsSide)
{
    addParty(7, "Ravi");
    addParty(70, "Other");
    const QDate day(2024, 6, 1);
    addSale(1, "7", kLedgerFrom, 10);                                      // on From
    addSale(2, "7", day, 20, {{"IsCash", 1}});                              // cash bill
    addSale(3, "7", day, 30, {{"IsInUse", 0}});                             // old version
    addSale(4, "70", day, 40);                                              // another party
    // Party codes match by value: "007" is party 7, while "70" above is not. The other
    // ExhibitionCode does not keep the sale out, since the dates decide.
    addSale(5, "007", kLedgerTo, 50, {{"ExhibitionCode", 1}});              // on To, earlier period
    addSale(6, "7", kLedgerTo.addDays(1), 60);                              // after To
    addPurchase(7, "7", day, 70, {{"IsCash", 1}, {"Name", 70}});             // cash purchase
    // Code and Name differ here to keep them apart: the particulars show Name 7 with the bill
    // number and its date, while column 6 holds Code 8.
    addPurchase(8, "7", day, 80, {{"Name", 7}, {"PurchaseBillNo", "B-12"}, {"PurchaseDate", "2024-04-05"}});
    addMoney("Receipts", 9, "7", day, 90, {{"Remark", "rem"}});
    addMoney("Payments", 10, "7", day, 100, {{"Remark", "cheque"}});
    addBooked("ExpenseMain", 11, "7", day, 110);
    addBooked("IncomeMain", 12, "7", day, 120);
    // A sale return is not one of the six kinds, so its 5 must show up in no column.
    insertRow("SaleReturnMain", {{"Code", 13}, {"Name", 1}, {"Partycode", "7"}, {"Date", "2024-06-01"},
                                 {"TotalAmount", 5}, {"NetAmount", 5}, {"IsInUse", 1}});
    // By date; documents of one day in the order of their kinds.
    const registers::LedgerGrid g = ledger("7");
    EXPECT_EQ(column(g, 2), (QStringList{"Closing Bal.", "Sale - 1", "Purchase (7) : B-12 dated 05/04/2024", "Recipt rem",
                                         "Payment cheque", "Expense made ", "Income made ", "Sale - 5", "Total"}));
    // The Total row adds up the sides: 10 + 100 + 120 + 50 = 280 debit and 80 + 90 + 110 = 280
    // credit.
    EXPECT_EQ(column(g, 3), (QStringList{"0.00", "10.00", "0.00", "0.00", "100.00", "0.00", "120.00", "50.00", "280.00"}));
    EXPECT_EQ(column(g, 4), (QStringList{"0.00", "0.00", "80.00", "90.00", "0.00", "110.00", "0.00", "0.00", "280.00"}));
    // The balance runs on from row to row: 0 - 10 = -10, + 80 = 70, + 90 = 160, - 100 = 60, + 110
    // = 170, - 120 = 50, - 50 = 0.
    EXPECT_EQ(column(g, 5), (QStringList{"0.00", "-10.00", "70.00", "160.00", "60.00", "170.00", "50.00", "0.00", "0.00"}));
    EXPECT_EQ(column(g, 6).mid(0, 8), (QStringList{"0", "1", "8", "9", "10", "11", "12", "5"}));
    EXPECT_EQ(column(g, 7).mid(0, 8),
              (QStringList{" ", "Sale", "Purchase", "Receipts", "Payment", "Expense", "Income", "Sale"}));
    EXPECT_EQ(g.rows[7][1], "31/03/2025");
}

// From is 1 June and To is 1 May. The sale of 1 May lies before From and is brought forward as
// 10.00 debit, though it also falls on To; the sale of 1 July is after both and counts nowhere.
TEST_F(LedgerLogicTest, FromAfterToListsOnlyTheBalanceForward)
{
    addParty(7, "Ravi");
    addSale(1, "7", QDate(2024, 5, 1), 10);
    addSale(2, "7", QDate(2024, 7, 1), 20);
    const registers::LedgerGrid g = ledger("7", QDate(2024, 6, 1), QDate(2024, 5, 1));
    ASSERT_EQ(g.rows.size(), 2);
    EXPECT_EQ(g.rows[0].mid(1, 5), (QStringList{"31/05/2024", "Closing Bal.", "10.00", "0.00", "-10.00"}));
}

TEST_F(LedgerLogicTest, APetrolPumpSaleShowsItsReferenceAfterTheBillNumber)
{
    addParty(7, "Ravi");
    addSale(1, "7", QDate(2024, 5, 1), 10, {{"Name", 123}, {"RefferenceNo", "45"}});
    addSale(2, "7", QDate(2024, 5, 2), 10, {{"Name", 124}, {"RefferenceNo", "  "}});
    EXPECT_EQ(ledger("7").rows[1][2], "Sale - 123");
    // The flag is handed over at build time, so the ledger has to be built again before the
    // reference appears. A reference of blanks adds no brackets.
    g_blnUseAsPetrolPump = true;
    const registers::LedgerGrid g = ledger("7");
    EXPECT_EQ(g.rows[1][2], "Sale - 123 ( 45 )");
    EXPECT_EQ(g.rows[2][2], "Sale - 124");
}

// ---- due list ------------------------------------------------------------------------

struct DueCase {
    const char* name;
    // Zero means that no such document is stored, not that one is stored with amount 0.
    double purchase, sale;
    // The expected text of grid columns 3 to 5.
    QStringList debitCreditBalance;
};
// gtest finds this by argument-dependent lookup and prints the case name in place of the struct's
// raw bytes.
void PrintTo(const DueCase& c, std::ostream* os) { *os << c.name; }

class DueListSides : public LedgerLogicTest, public ::testing::WithParamInterface<DueCase> {};

// The purchase of 2020 and the sale of 2030 lie outside the working period, and the sale even
// after the build day, yet both count: a due balance is not limited by dates.
TEST_P(DueListSides, ABalanceStandsOnItsSide)
{
    addParty(7, "Ravi");
    if (GetParam().purchase) addPurchase(1, "7", QDate(2020, 1, 1), GetParam().purchase);
    if (GetParam().sale) addSale(2, "7", QDate(2030, 1, 1), GetParam().sale);
    const registers::LedgerGrid g = dueList();
    ASSERT_EQ(g.rows.size(), 2);
    EXPECT_EQ(g.rows[0].mid(3, 3), GetParam().debitCreditBalance);
    EXPECT_EQ(g.rows[0][1], "15/06/2024");  // the day it was built
    EXPECT_EQ(g.rows[0][6], "7");           // the party's code, for the double-click
}

// In the last case 100.455 - 0.005 = 100.45 must appear alike in the credit and balance columns.
// The lambda turns the case name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DueListSides,
                         ::testing::Values(DueCase{"CreditBalance", 250, 0, {"0.00", "250.00", "250.00"}},
                                           DueCase{"DebitBalance", 0, 250, {"250.00", "0.00", "-250.00"}},
                                           DueCase{"PaiseOfBothSides", 100.455, 0.005, {"0.00", "100.45", "100.45"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Party 3 is billed 40 and pays 40, so it drops out. Party 5 points to a group that does not exist
// and is listed without a prefix. The totals are 300 + 5 = 305.00 debit against 100.00 credit,
// which makes -205.00.
TEST_F(LedgerLogicTest, TheDueListOfEveryPartyLeavesSettledOnesOutAndSortsByParticulars)
{
    addGroup(1, "North");
    addParty(1, "Zeta");
    addParty(2, "Alpha", 3, {{"PartyGroupCode", 1}});
    addParty(3, "Settled", 3, {{"PartyGroupCode", 1}});
    addParty(4, "Bank", 2);  // a bank account: never listed
    addParty(5, "Lost group", 3, {{"PartyGroupCode", 9}});
    addSale(1, "1", QDate(2024, 5, 1), 300);
    addPurchase(2, "2", QDate(2024, 5, 1), 100);
    addSale(3, "3", QDate(2024, 5, 1), 40);
    addMoney("Receipts", 4, "3", QDate(2024, 5, 2), 40);
    addMoney("Receipts", 5, "4", QDate(2024, 5, 2), 40);
    addMoney("Payments", 6, "5", QDate(2024, 5, 2), 5);
    const registers::LedgerGrid g = dueList();
    EXPECT_EQ(column(g, 2), (QStringList{"Lost group", "North - Alpha", "Zeta", "Total"}));
    EXPECT_EQ(column(g, 5), (QStringList{"-5.00", "100.00", "-300.00", "-205.00"}));  // each row its own
    EXPECT_EQ(g.rows.last().mid(3, 2), (QStringList{"305.00", "100.00"}));
}

// Unlike the list of all parties, a group's list keeps a party with a zero balance. Party 13 is
// left out for its account kind and party 14 for its group. The order follows the particulars, not
// the codes: Settled was stored first and comes second.
TEST_F(LedgerLogicTest, AGroupsDueListHoldsEachOrdinaryPartyOfTheGroupSettledOrNot)
{
    addGroup(1, "North");
    addGroup(2, "South");
    addParty(12, "Settled", 3, {{"PartyGroupCode", 1}});
    addParty(11, "Owing", 3, {{"PartyGroupCode", 1}});
    addParty(13, "Cash", 1, {{"PartyGroupCode", 1}});
    addParty(14, "Elsewhere", 3, {{"PartyGroupCode", 2}});
    addSale(1, "11", QDate(2024, 5, 1), 60);
    addSale(2, "14", QDate(2024, 5, 1), 70);
    const registers::LedgerGrid g = dueList("1", "North");
    EXPECT_EQ(column(g, 2), (QStringList{"North - Owing", "North - Settled", "Total"}));
    EXPECT_EQ(g.rows[0].mid(3, 3), (QStringList{"60.00", "0.00", "-60.00"}));
    EXPECT_EQ(g.rows[1].mid(3, 3), (QStringList{"0.00", "0.00", "0.00"}));
    // A group without parties gives no rows at all, not even a Total.
    addGroup(3, "Empty");
    EXPECT_TRUE(dueList("3", "Empty").rows.isEmpty());
}

TEST_F(LedgerLogicTest, AnAllSettledDueListHasNoTotalRow)
{
    addParty(7, "Ravi");
    const registers::LedgerGrid g = dueList();
    EXPECT_TRUE(g.rows.isEmpty());
    EXPECT_FALSE(g.hasTotal);
}

// The grouped sums for every party give each party the balance its own sums give.
TEST_F(LedgerLogicTest, EveryPartysDueBalanceIsItsOwnBalance)
{
    for (int p = 1; p <= 12; ++p) addParty(p, QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0')));
    int code = 0;
    for (int i = 0; i < 60; ++i) {
        // 7 and 12 share no factor, so the sixty documents go round all twelve parties, five to
        // each; i = 5 gives 1 + 35 % 12 = 12.
        const QString party = QString::number(1 + (i * 7) % 12);
        const double amount = 0.05 + i * 13.35;
        // Steps of 11 days run from January 2023 to October 2024, so some documents are later than
        // the build day passed below.
        const QDate day = QDate(2023, 1, 1).addDays(i * 11);
        switch (i % 6) {
        // Party 1 gets the documents with i = 0, 12, 24, 36 and 48, all of them cash sales. Its
        // balance is therefore zero, and it must still be among the twelve rows.
        case 0: addSale(++code, party, day, amount, {{"IsCash", i % 4 == 0}}); break;
        case 1: addPurchase(++code, party, day, amount, {{"IsInUse", i % 5 != 0}}); break;
        case 2: addMoney("Receipts", ++code, party, day, amount); break;
        case 3: addMoney("Payments", ++code, party, day, amount); break;
        case 4: addBooked("ExpenseMain", ++code, party, day, amount); break;
        case 5: addBooked("IncomeMain", ++code, party, day, amount); break;
        }
    }
    Fetched<QVector<reports::PartyLedgerRow>> rows =
        registers::partyBalanceRows(db, {}, true, QDate(2024, 6, 15));
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().size(), 12);
    for (const reports::PartyLedgerRow& r : rows.value()) {
        SCOPED_TRACE(r.particulars.toStdString());
        // Comparing the money text keeps tiny floating-point differences between the two ways of
        // summing from failing the test.
        EXPECT_EQ(money(r.deposit - r.withdrawal), money(okValue(stock::getPartyBalance(db, r.partyCode))));
        // The ledger over all time closes on the same balance.
        EXPECT_EQ(ledger(r.partyCode, QDate(2000, 1, 1), QDate(2100, 1, 1)).rows.last()[5],
                  money(r.deposit - r.withdrawal));
    }
}

// ---- sale totals ---------------------------------------------------------------------

TEST_F(LedgerLogicTest, SaleTotalsListEveryOrdinaryPartyOnceLargestFirst)
{
    addParty(1, "Beta");
    addParty(2, "Alpha");
    addParty(3, "Gamma");
    addParty(4, "Cash A/c", 1);
    addSale(1, "1", QDate(2024, 5, 1), 100);
    addSale(2, "1", kLedgerTo, 50, {{"IsCash", 1}});  // cash bills count, To included
    addSale(3, "2", QDate(2024, 5, 1), 400);
    addSale(4, "2", QDate(2024, 5, 1), 999, {{"IsInUse", 0}});
    addSale(5, "2", kLedgerFrom.addDays(-1), 999);
    addSale(6, "4", QDate(2024, 5, 1), 999);
    // An empty party code outside due-list mode asks for the sale totals, and the empty name has
    // them shown as such.
    const registers::LedgerGrid g = build({.partyCode = "", .partyName = "", .from = kLedgerFrom, .to = kLedgerTo});
    EXPECT_EQ(column(g, 2), (QStringList{"Alpha", "Beta", "Gamma", "Total"}));
    // Beta has 100 + 50 = 150. Alpha has 400, since one 999 is not in use and the other is dated
    // before From; the 999 of the cash account is not listed. Gamma sold nothing and stays with
    // 0.00.
    EXPECT_EQ(column(g, 3), (QStringList{"400.00", "150.00", "0.00", "550.00"}));
    EXPECT_EQ(column(g, 1).mid(0, 3), (QStringList{"01/04/2024", "01/04/2024", "01/04/2024"}));
    EXPECT_EQ(column(g, 6).mid(0, 3), (QStringList{"2", "1", "3"}));
    EXPECT_EQ(column(g, 7).mid(0, 3), (QStringList{"Party", "Party", "Party"}));
}

// Codes are trimmed before they are judged, so a code of blanks counts as empty. A group code wins
// over a party code even outside due-list mode.
TEST_F(LedgerLogicTest, WhatShowBuildsFollowsTheCodesAndWhatItShowsTheNames)
{
    using C = registers::PartyLedgerChoice;
    EXPECT_EQ(registers::listToBuild(C{.dueListMode = true, .groupCode = " 3 "}), PartyList::GroupDueList);
    EXPECT_EQ(registers::listToBuild(C{.partyCode = "7", .groupCode = "3"}), PartyList::GroupDueList);
    EXPECT_EQ(registers::listToBuild(C{.partyCode = "7"}), PartyList::PartyLedger);
    EXPECT_EQ(registers::listToBuild(C{.partyCode = "  "}), PartyList::SaleTotals);
    EXPECT_EQ(registers::listToBuild(C{.dueListMode = true, .groupCode = " "}), PartyList::DueList);
    EXPECT_EQ(registers::listToShow(C{.dueListMode = true, .groupName = "North"}), PartyList::GroupDueList);
    EXPECT_EQ(registers::listToShow(C{.partyName = "Ravi"}), PartyList::PartyLedger);
    // The code alone does not show a ledger: without a name the view falls back to the sale
    // totals.
    EXPECT_EQ(registers::listToShow(C{.partyCode = "7"}), PartyList::SaleTotals);
    EXPECT_EQ(registers::listToShow(C{.dueListMode = true}), PartyList::DueList);
}

// The name is put before the dates as it is, so with neither party nor group the heading starts
// with a space.
TEST_F(LedgerLogicTest, TheSubHeadingNamesThePartyOrGroupAndTheDates)
{
    EXPECT_EQ(registers::ledgerPrintSubHeading({.partyName = "Ravi", .from = kLedgerFrom, .to = kLedgerTo}),
              "Ravi (01/04/2024 - 31/03/2025)");
    EXPECT_EQ(registers::ledgerPrintSubHeading(
                  {.dueListMode = true, .groupName = "North", .from = kLedgerFrom, .to = kLedgerTo}),
              "North (01/04/2024 - 31/03/2025)");
    EXPECT_EQ(registers::ledgerPrintSubHeading({.from = kLedgerFrom, .to = kLedgerTo}), " (01/04/2024 - 31/03/2025)");
}

}  // namespace
