/*
 * Tests two lookups: the balance of a party over its documents, and the exhibition place for a
 * date. A balance case writes its documents through add(), asks for the balance of party 7 and
 * compares it as money text. Credit purchases, receipts and expenses raise the balance, credit
 * sales, payments and income lower it, and cash documents leave it alone, so a positive figure is
 * what the firm owes. The place cases all read the same three rows, which SetUp puts in.
 */
#include "core/money.h"
#include "stock/partylookups.h"
#include "stockfixture.h"

namespace {

// ---- party balance ------------------------------------------------------------------

enum class Doc { CreditSale, CashSale, CreditPurchase, CashPurchase, Receipt, Payment, Expense, Income };

// The defaults describe a document in use for party 7, the party asked about. A row names inUse or
// party only where that is what it tests.
struct Entry {
    Doc doc;
    double amount;
    bool inUse = true;
    QString party = QStringLiteral("7");
};

struct BalanceCase {
    const char* name;
    QList<Entry> entries;
    QString expected;
};

void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

class PartyBalance : public StockTest, public ::testing::WithParamInterface<BalanceCase> {
protected:
    void add(const Entry& e)
    {
        // The counter is static, so it runs on through all cases of the process and no two
        // documents get the same code, whichever table they go to.
        static int code = 0;
        ++code;
        const QVariantMap common{{"Code", code}, {"Name", code}, {"IsInUse", e.inUse}, {"ExhibitionCode", kPeriod}};
        // Adds the columns that the document tables have in common to those of one document, so
        // each case below lists only its party, amount and cash flag.
        const auto row = [&](QVariantMap m) {
            m.insert(common);
            return m;
        };
        // Cash and credit documents share a table and differ only in IsCash. The party and amount
        // columns have different names from table to table, so each kind is written out.
        switch (e.doc) {
        case Doc::CreditSale:
        case Doc::CashSale:
            insertRow("SalesMain", row({{"PartyCode", e.party}, {"NetAmount", e.amount}, {"IsCash", e.doc == Doc::CashSale}}));
            break;
        case Doc::CreditPurchase:
        case Doc::CashPurchase:
            insertRow("PurchaseMain",
                      row({{"PartyCode", e.party}, {"NetAmount", e.amount}, {"IsCash", e.doc == Doc::CashPurchase}}));
            break;
        case Doc::Receipt: insertRow("Receipts", row({{"Partycode", e.party}, {"Amount", e.amount}})); break;
        case Doc::Payment: insertRow("Payments", row({{"Partycode", e.party}, {"Amount", e.amount}})); break;
        case Doc::Expense: insertRow("ExpenseMain", row({{"AccountCode", e.party}, {"TotalAmount", e.amount}})); break;
        case Doc::Income: insertRow("IncomeMain", row({{"AccountCode", e.party}, {"TotalAmount", e.amount}})); break;
        }
    }
};

TEST_P(PartyBalance, IsWhatTheFirmOwesLessWhatThePartyOwes)
{
    for (const Entry& e : GetParam().entries) add(e);
    // money() turns the balance into text with two decimals, so the cases compare whole paise and
    // not raw doubles. The check on messages makes sure that the lookup showed the user nothing.
    EXPECT_EQ(money(okValue(stock::getPartyBalance(db, "7"))), GetParam().expected);
    EXPECT_EQ(messages.count(), 0);
}

// Parties 17 and 70 contain a 7, so a match on part of the code would count them. Codes 007 and "
// 7" do mean party 7, giving -100 + 40 = -60. In the rounding case 0.005 and 0.005 each become
// 0.01 before they are added, giving 0.02; rounding only the sum would give 0.01.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartyBalance,
    ::testing::Values(
        BalanceCase{"CustomerOwesCreditSalesLessReceipts",
                    {{Doc::CreditSale, 1000}, {Doc::Receipt, 400}, {Doc::CashSale, 250}}, "-600.00"},
        BalanceCase{"SupplierIsOwedCreditPurchasesLessPayments",
                    {{Doc::CreditPurchase, 5000}, {Doc::Payment, 3000}, {Doc::CashPurchase, 700}}, "2000.00"},
        BalanceCase{"ExpenseRaisesAndIncomeLowers", {{Doc::Expense, 300}, {Doc::Income, 120}}, "180.00"},
        BalanceCase{"OldVersionsDoNotCount",
                    {{Doc::CreditSale, 1000, false}, {Doc::CreditSale, 900}, {Doc::Receipt, 50, false}}, "-900.00"},
        BalanceCase{"OtherPartiesDoNotCount",
                    {{Doc::CreditSale, 100, true, "17"}, {Doc::Receipt, 100, true, "70"}, {Doc::Payment, 5}}, "-5.00"},
        BalanceCase{"PartyCodeIsComparedAsANumber", {{Doc::CreditSale, 100, true, "007"}, {Doc::Receipt, 40, true, " 7"}},
                    "-60.00"},
        BalanceCase{"EachTotalIsRoundedToPaise", {{Doc::CreditPurchase, 0.005}, {Doc::Receipt, 0.005}}, "0.02"},
        BalanceCase{"PartyWithoutDocumentsHasNone", {}, "0.00"}),
    [](const auto& info) { return std::string(info.param.name); });

using PartyLookupTest = StockTest;

TEST_F(PartyLookupTest, BlankPartyCodeHasNoBalance)
{
    // A receipt of 80 without a party is stored on purpose: a lookup that matched blank with blank
    // would return 80 instead of 0.
    insertRow("Receipts", {{"Code", 1}, {"Name", 1}, {"Partycode", ""}, {"Amount", 80}, {"IsInUse", 1}});
    EXPECT_EQ(okValue(stock::getPartyBalance(db, " ")), 0);
}

// ---- exhibition place ---------------------------------------------------------------

struct PlaceCase {
    const char* name;
    QDate date;
    QString expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class ExhibitionPlace : public StockTest, public ::testing::WithParamInterface<PlaceCase> {
protected:
    // The base goes first because it sets up the database. The days from 11 to 19 May are left
    // without a place, so a date can fall between two of them.
    void SetUp() override
    {
        StockTest::SetUp();
        insertRow("MExhibitionSub", {{"Code", 1}, {"ExhibitionCode", 1}, {"Place", "KOCHI"},
                                     {"ExhibitionDateFrom", "2024-05-01"}, {"ExhibitionDateTo", "2024-05-10"}});
        insertRow("MExhibitionSub", {{"Code", 2}, {"ExhibitionCode", 2}, {"Place", "MADURAI"},
                                     {"ExhibitionDateFrom", "2024-05-20"}, {"ExhibitionDateTo", "2024-05-31"}});
        // Overlaps the second place from its middle on: the earlier first day wins.
        insertRow("MExhibitionSub", {{"Code", 3}, {"ExhibitionCode", 2}, {"Place", "SALEM"},
                                     {"ExhibitionDateFrom", "2024-05-25"}, {"ExhibitionDateTo", "2024-06-05"}});
    }
};

TEST_P(ExhibitionPlace, IsThePlaceWhoseDaysCoverTheDate)
{
    EXPECT_EQ(okValue(stock::getExhibitionPlace(db, GetParam().date)), GetParam().expected);
}

// Both the first and the last day count as covered. 28 May lies in two ranges and gives MADURAI,
// which begins on 20 May, before SALEM on 25 May; 2 June is left to SALEM alone. An uncovered day
// and an invalid QDate both give an empty text and not a failure.
INSTANTIATE_TEST_SUITE_P(Cases, ExhibitionPlace,
                         ::testing::Values(PlaceCase{"FirstDayIsCovered", QDate(2024, 5, 1), "KOCHI"},
                                           PlaceCase{"LastDayIsCovered", QDate(2024, 5, 10), "KOCHI"},
                                           PlaceCase{"DayBetweenIsCovered", QDate(2024, 5, 6), "KOCHI"},
                                           PlaceCase{"DayBeforeIsNot", QDate(2024, 4, 30), ""},
                                           PlaceCase{"DayAfterIsNot", QDate(2024, 5, 11), ""},
                                           PlaceCase{"OverlapTakesEarlierFirstDay", QDate(2024, 5, 28), "MADURAI"},
                                           PlaceCase{"AfterTheOverlap", QDate(2024, 6, 2), "SALEM"},
                                           PlaceCase{"NoDate", QDate(), ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
