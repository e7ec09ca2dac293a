/*
 * Checks the arithmetic of a sale return and the loading of a sold bill into one, all without a
 * window. Rows are worked out first by calculateLine, after capReturnQty has limited the quantity,
 * and calculateTotal then sums their net totals into the return. handOutReturned spreads earlier
 * returns over the sold lines, which decides how much can still come back. fillFromSale reads a
 * stored bill through the database and replaces the header and lines of a return in place, so
 * those tests start from a return that already holds other values. Amounts are compared as money
 * texts, which makes the rounding part of what is checked.
 */
#include "core/money.h"
#include "core/text.h"
#include "salereturntest.h"

using namespace sales;

namespace {

// ---- one return row -----------------------------------------------------------------

struct LineCase {
    const char* name;
    double qty, rate, discountPercent, taxPercent, cgst, sgst, igst, cess;
    // Amount, T. Qty, Disc. Amt, Net Amt., TAX Amt, CGST, SGST, IGST, Cess, Net Tot. Amt
    QStringList expected;
    // These come last and have defaults, so most cases can leave them out. A case that gives only
    // one more value sets the free quantity.
    double freeQty = 0, discountAmount = 0;
};
// GoogleTest finds this by the argument's type and prints the case name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ReturnLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReturnLine, IsComputedFromItsQuantityRateDiscountAndTaxSplit)
{
    const LineCase& c = GetParam();
    SaleReturnLine l;
    l.itemKey = 7;
    l.qty = c.qty;
    l.rate = c.rate;
    l.discountPercent = c.discountPercent;
    l.taxPercent = c.taxPercent;
    l.cgstPercent = c.cgst;
    l.sgstPercent = c.sgst;
    l.igstPercent = c.igst;
    l.cessPercent = c.cess;
    l.freeQty = c.freeQty;
    l.discountAmount = c.discountAmount;
    // Works in place: the inputs set above stay in the line and the amounts are written beside
    // them. The discount amount is both, since a typed amount stands when the percent is 0.
    calculateLine(l);
    const QStringList got{money(l.amount),     numberText(l.totalQty), money(l.discountAmount), money(l.netAmount),
                          money(l.taxAmount),  money(l.cgstAmount),    money(l.sgstAmount),     money(l.igstAmount),
                          money(l.cessAmount), money(l.netTotal)};
    EXPECT_EQ(got, c.expected);
}

// First case: 2 x 50 = 100, less 10% is 90, 18% tax is 16.20, split into 8.10 and 8.10, total
// 106.20. Cess is taken on the tax and not on the net: 3% of 18.00 is 0.54. A tax rate of 0
// switches the split off even when a CGST percent is set. A discount of 10 on an amount of 5 gives
// -5.00, whose 12.5% is -0.625 and becomes -0.63. Free quantity raises the total quantity to 3 but
// not the amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnLine,
    ::testing::Values(
        LineCase{"WithinTheState", 2, 50, 10, 18, 9, 9, 0, 0,
                 {"100.00", "2", "10.00", "90.00", "16.20", "8.10", "8.10", "0.00", "0.00", "106.20"}},
        LineCase{"OutsideTheStateWithCess", 1, 100, 0, 18.54, 0, 0, 18, 3,
                 {"100.00", "1", "0.00", "100.00", "18.54", "0.00", "0.00", "18.00", "0.54", "118.54"}},
        LineCase{"NoTaxRateChargesNoSplit", 1, 100, 0, 0, 9, 0, 0, 0,
                 {"100.00", "1", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "100.00"}},
        // The plain window's rows: one VAT rate, no split.
        LineCase{"VatOnTheDiscountedAmount", 2, 105.50, 10, 12.5, 0, 0, 0, 0,
                 {"211.00", "2", "21.10", "189.90", "23.74", "0.00", "0.00", "0.00", "0.00", "213.64"}},
        LineCase{"VatOfANegativeNetRoundsAwayFromZero", 1, 5, 0, 12.5, 0, 0, 0, 0,
                 {"5.00", "1", "10.00", "-5.00", "-0.63", "0.00", "0.00", "0.00", "0.00", "-5.63"}, 0, 10},
        LineCase{"FreeQuantityGoesIntoTotalQty", 2, 10, 0, 0, 0, 0, 0, 0,
                 {"20.00", "3", "0.00", "20.00", "0.00", "0.00", "0.00", "0.00", "0.00", "20.00"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the cap and the totals ---------------------------------------------------------

struct CapCase {
    const char* name;
    // No value means the row has no sale quantity at all, which is kept apart from 0, nothing left
    // to return. Both allow nothing.
    std::optional<double> saleQty;
    double typed;
    QString expected;
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class ReturnCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(ReturnCap, KeepsTheReturnedQuantityWithinSaleQty)
{
    SaleReturnLine l;
    l.saleQty = GetParam().saleQty;
    l.qty = GetParam().typed;
    // Changes the line's quantity in place: 5 typed against 3 sold becomes 3, and a negative
    // quantity becomes 0 rather than being turned positive.
    capReturnQty(l);
    EXPECT_EQ(money(l.qty), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnCap,
                         ::testing::Values(CapCase{"MoreThanSoldTakesSaleQty", 3, 5, "3.00"},
                                           CapCase{"WithinSaleQtyStays", 3, 2, "2.00"},
                                           CapCase{"NegativeIsRefused", 3, -1, "0.00"},
                                           CapCase{"NothingLeftTakesNothing", 0, 4, "0.00"},
                                           CapCase{"EmptySaleQtyAllowsNothing", std::nullopt, 1, "0.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReturnTotals, ConcessionPercentSetsTheAmountAndOtherExpensesAreAdded)
{
    SaleReturn r;
    SaleReturnLine l;
    l.itemKey = 7;
    l.netTotal = 250;
    SaleReturnLine withoutItem;  // its item was deleted; it is not saved, so it is not counted
    withoutItem.netTotal = 40;
    r.lines = {l, withoutItem};
    r.concessionPercent = 10;
    r.otherExpenses = 5;
    calculateTotal(r);
    // 10% of 250 is 25, and 250 - 25 + 5 = 230. The 40 of the row without an item must not appear
    // in any of these.
    EXPECT_EQ(QStringList({money(r.totalAmount), money(r.concessionAmount), money(r.otherExpenses), money(r.netAmount)}),
              QStringList({"250.00", "25.00", "5.00", "230.00"}));
    // With no percent the typed amount is kept rather than reset to 0: 250 - 12 + 5 = 243.
    r.concessionPercent = 0;
    r.concessionAmount = 12;
    calculateTotal(r);
    EXPECT_EQ(money(r.concessionAmount), "12.00");
    EXPECT_EQ(money(r.netAmount), "243.00");
}

TEST(ReturnTotals, TwoVatLinesLessAPercentConcessionPlusOtherExpenses)
{
    SaleReturn r;
    SaleReturnLine a, b;
    a.itemKey = 7;
    a.netTotal = 213.64;
    b.itemKey = 8;
    b.netTotal = 100;
    // The empty third row stands for the blank rows a grid carries; it must add nothing. 213.64 +
    // 100 = 313.64, 5% of it is 15.682, rounded to 15.68, and 313.64 - 15.68 + 10 = 307.96.
    r.lines = {a, b, SaleReturnLine{}};
    r.concessionPercent = 5;
    r.otherExpenses = 10;
    calculateTotal(r);
    EXPECT_EQ(QStringList({money(r.totalAmount), money(r.concessionAmount), money(r.otherExpenses), money(r.netAmount)}),
              QStringList({"313.64", "15.68", "10.00", "307.96"}));
}

// The result is what remains of each sold line. Of 7 returned, 5 use up the first line and 2 come
// off the second, leaving {0, 1}. When more came back than was sold, the excess is not dropped but
// shows as a negative on the last line: 9 against 8 leaves -1.
TEST(ReturnHandOut, ReturnedQuantitiesFillTheSoldLinesInOrder)
{
    EXPECT_EQ(handOutReturned({5, 3}, 4), QVector<double>({1, 3}));
    EXPECT_EQ(handOutReturned({5, 3}, 7), QVector<double>({0, 1}));
    EXPECT_EQ(handOutReturned({5, 3}, 9), QVector<double>({0, -1}));
    EXPECT_EQ(handOutReturned({5}, 0), QVector<double>({5}));
}

// ---- loading a sold bill ------------------------------------------------------------

class FillFromSale : public SaleReturnTest {
protected:
    void SetUp() override
    {
        SaleReturnTest::SetUp();
        // The first line was charged its discount and tax. The second has percents with amounts of
        // 0, which must be told apart from a real charge on loading.
        addSale(10,
                {{1, 7, 2, {{"DiscountPercent", 10}, {"DiscountAmount", 20}, {"VATPercent", 18}, {"VATAmount", 32.4},
                            {"CGSTPercent", 9}, {"CGSTAmount", 16.2}, {"SGSTPercent", 9}, {"SGSTAmount", 16.2}}},
                 {2, 8, 1, {{"DiscountPercent", 5}, {"DiscountAmount", 0}, {"VATPercent", 12}, {"VATAmount", 0},
                            {"IGSTPercent", 12}, {"IGSTAmount", 0}}}},
                {}, kPeriod,
                {{"PartyCode", "12"}, {"PartyName", "MEHTA"}, {"Address1", "MG ROAD"}, {"IsCash", 0},
                 {"IsCashToParty", 1}, {"ConcessionPercent", 2.5}, {"MemberCode", "M9"}});
        // The return starts with a number, a party, expenses and a line of its own, so each test
        // can see what loading replaces and what it leaves.
        current.code = 4;
        current.name = 3;
        current.partyName = "OLD";
        current.otherExpenses = 7;
        current.lines = {line(7, 1)};
    }
    SaleReturn current;
};

TEST_F(FillFromSale, TakesTheBillsPartyCashChoicesConcessionAndMember)
{
    ASSERT_FALSE(fillFromSale(db, current, "10", QDate(2024, 4, 1)).failed());
    // The return's own key and number must survive, or loading a bill into a stored return would
    // turn it into another one.
    EXPECT_EQ(current.code, 4);
    EXPECT_EQ(current.name, 3);
    EXPECT_EQ(QStringList({current.partyCode, current.partyName, current.address1, current.memberCode,
                           current.saleMainName, money(current.otherExpenses), money(current.netAmount)}),
              QStringList({"12", "MEHTA", "MG ROAD", "M9", "10", "0.00", "0.00"}));
    EXPECT_EQ(current.concessionPercent, 2.5);
    EXPECT_FALSE(current.isCash);
    EXPECT_TRUE(current.isCashToParty);
    EXPECT_EQ(current.date, QDate(2024, 4, 1));
    ASSERT_EQ(current.lines.size(), 7);  // two lines and five blank rows
    const SaleReturnLine& taxed = current.lines[0];
    // The sold quantity is only the upper limit. The returned quantity starts at 0 for the user to
    // fill in, while the amount still shows the bill's 200.00.
    EXPECT_EQ(taxed.saleQty, 2);
    EXPECT_EQ(QStringList({money(taxed.qty), money(taxed.discountPercent), money(taxed.taxPercent),
                           money(taxed.cgstPercent), money(taxed.sgstPercent), money(taxed.amount), taxed.description}),
              QStringList({"0.00", "10.00", "18.00", "9.00", "9.00", "200.00", "ITEM 7"}));
    // Percents the bill charged nothing for are not taken over.
    const SaleReturnLine& uncharged = current.lines[1];
    EXPECT_EQ(QStringList({money(uncharged.discountPercent), money(uncharged.taxPercent), money(uncharged.igstPercent)}),
              QStringList({"0.00", "0.00", "0.00"}));
    EXPECT_TRUE(current.lines[2].isBlank());
}

TEST_F(FillFromSale, ThePlainWindowTakesTheBillWithoutItsConcessionAndCapsByWhatIsLeft)
{
    addStoredReturn(20, 1, kPeriod, "10", {{7, 1}});
    current.concessionPercent = 5;
    // The last argument switches the concession off. The 5 set just above must be cleared too, not
    // left behind from before.
    ASSERT_FALSE(fillFromSale(db, current, "10", QDate(2024, 4, 1), false).failed());
    EXPECT_EQ(current.partyName, "MEHTA");
    EXPECT_FALSE(current.concessionPercent);
    EXPECT_EQ(money(current.concessionAmount), "0.00");
    ASSERT_GE(current.lines.size(), 1);
    SaleReturnLine l = current.lines[0];
    EXPECT_EQ(l.saleQty, 1);  // two sold, one back already
    // The cap works with what loading put in the line: 4 typed against the 1 still out becomes
    // 1.00.
    l.qty = 4;
    capReturnQty(l);
    EXPECT_EQ(money(l.qty), "1.00");
}

TEST_F(FillFromSale, AnUnknownNumberResetsTheHeaderAndKeepsTheReturnsOwnNumber)
{
    // An unknown number is not an error: the call succeeds and hands back an emptied header with
    // both cash choices set.
    ASSERT_FALSE(fillFromSale(db, current, "99", QDate(2024, 4, 1)).failed());
    EXPECT_EQ(current.code, 4);
    EXPECT_EQ(current.name, 3);
    EXPECT_TRUE(current.isCash);
    EXPECT_TRUE(current.isCashToParty);
    EXPECT_EQ(QStringList({current.partyName, current.saleMainName, current.memberCode, money(current.totalAmount)}),
              QStringList({"", "", "", "0.00"}));
    EXPECT_TRUE(current.lines.isEmpty());
}

// Blanks count as empty. Unlike an unknown number this leaves the party alone and recomputes the
// totals over no lines, so 0 + 7 gives 7.00.
TEST_F(FillFromSale, AnEmptyNumberEmptiesTheGridAndKeepsTheHeader)
{
    ASSERT_FALSE(fillFromSale(db, current, "  ", QDate(2024, 4, 1)).failed());
    EXPECT_TRUE(current.lines.isEmpty());
    EXPECT_EQ(current.partyName, "OLD");
    EXPECT_EQ(money(current.netAmount), "7.00");  // the other expenses alone
}

}  // namespace
