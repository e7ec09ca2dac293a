/*
 * Saves, loads and walks sale returns over directly written bills, batches and earlier returns,
 * then compares the tables with the rows expected. Three quantities move in a save: what the sold
 * bill's line still allows, the sold and balance figures of the purchase batches, and the stock of
 * a period. A save hands back a code for the stored version and a number for the user; an edit
 * writes a new code under the old number and leaves the old rows out of use. Refusals come back as
 * reasons, database errors as a failure, and both must leave the tables as they were.
 */
#include "salereturntest.h"

using namespace sales;

namespace {

// ---- the returnable quantity --------------------------------------------------------

TEST_F(SaleReturnTest, ReturnsInUseOfTheBillLowerWhatItsLineStillAllows)
{
    // Returns 1 and 2 count, so item 7 has 5 - 2 - 1 = 2 left. Counting return 3 or return 4 as
    // well would take off 4 more and go below zero. Nothing of item 8 came back, so its 4 stand.
    addSale(10, {{1, 7, 5}, {2, 8, 4}});
    addStoredReturn(1, 1, kPeriod, "10", {{7, 2}});
    addStoredReturn(2, 2, kPeriod, "10", {{7, 1}});
    addStoredReturn(3, 3, kPeriod, "10", {{7, 4}}, false);  // a replaced version
    addStoredReturn(4, 4, kPeriod, "11", {{7, 4}});         // another bill
    EXPECT_EQ(okValue(getReturnableQty(db, "10", 1, 7)), "2");
    EXPECT_EQ(okValue(getReturnableQty(db, "10", 2, 8)), "4");
}

TEST_F(SaleReturnTest, AnItemOnTwoLinesHasItsReturnsHandedToTheLinesInOrder)
{
    addSale(10, {{1, 7, 5}, {2, 7, 3}});
    addStoredReturn(1, 1, kPeriod, "10", {{7, 4}});
    const SoldBill sold = readSoldBill(db, "10");
    ASSERT_TRUE(sold.bill);
    ASSERT_EQ(sold.bill->lines.size(), 2);
    EXPECT_EQ(sold.bill->lines[0].saleQty, 1);
    EXPECT_EQ(sold.bill->lines[1].saleQty, 3);
}

TEST_F(SaleReturnTest, AReturnOfAnotherPeriodBearingTheSameNumberDoesNotCount)
{
    addSale(10, {{1, 7, 5}});
    addSale(11, {{1, 7, 5}});
    // Both returns have number 1 and differ in code and period. Each bill loses only its own, 5 -
    // 1 = 4 and 5 - 2 = 3; joining lines to headers by number alone would mix the two.
    addStoredReturn(1, 1, kPeriod, "10", {{7, 1}});
    addStoredReturn(2, 1, kEarlier, "11", {{7, 2}});  // return number 1 too, of bill 11
    EXPECT_EQ(okValue(getReturnableQty(db, "10", 1, 7)), "4");
    EXPECT_EQ(okValue(getReturnableQty(db, "11", 1, 7)), "3");
}

TEST_F(SaleReturnTest, ALoadedLineShowsItsOwnQuantityAddedBackInSaleQty)
{
    addSale(10, {{1, 7, 10}});
    addStoredReturn(1, 1, kPeriod, "10", {{7, 4}});
    addStoredReturn(2, 2, kPeriod, "10", {{7, 3}});
    // A return must not count against itself while it is open: 10 sold less the 3 of return 2
    // gives 7. Without adding its own 4 back the line would allow 3, less than it already holds.
    const LoadedReturn loaded = loadSaleReturn(db, "1");
    ASSERT_TRUE(loaded.sale);
    ASSERT_EQ(loaded.sale->lines.size(), 1);
    EXPECT_EQ(loaded.sale->lines[0].saleQty, 7);
    EXPECT_EQ(loaded.sale->lines[0].qty, 4);
    EXPECT_EQ(loaded.sale->lines[0].description, "ITEM 7");
}

// ---- giving back to the batches -----------------------------------------------------

struct GiveBackCase {
    const char* name;
    double qty;
    QStringList batches;  // A (purchase 4) and B (purchase 6) afterwards
    QStringList links;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the case type;
// without it a failing case is printed as raw bytes.
void PrintTo(const GiveBackCase& c, std::ostream* os) { *os << c.name; }

class GiveBack : public SaleReturnTest, public ::testing::WithParamInterface<GiveBackCase> {};

TEST_P(GiveBack, TheLinksOfTheSoldBillAreWalkedInOrderEachAtMostWhatItTook)
{
    const GiveBackCase& c = GetParam();
    // The sale of 9 found only 3 in A and 4 in B; batch 8 of item 8 is noise.
    addBatch(4, 1, 7, 3, 3);
    addBatch(6, 1, 7, 5, 4);
    addBatch(8, 1, 8, 9, 2);
    // The links cover 7 of the 9 sold. A return of 5 gives 3 to A and 2 to B, leaving A at 0 sold
    // and 3 in balance, B at 2 sold and 3 in balance. A return of 9 gives 3 and 4, and its last 2
    // reach the stock alone.
    addSale(10, {{1, 7, 9}, {2, 8, 2}}, {{1, 7, 4, 1, 3}, {1, 7, 6, 1, 4}, {2, 8, 8, 1, 2}});
    const SaveResult r = saveSaleReturn(db, returnOf("10", {line(7, c.qty)}), ctx());
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    // batches() sorts by purchase number, so the untouched batch 8 comes last and can be appended
    // to every case's list.
    EXPECT_EQ(batches(), c.batches + QStringList{"8 1 2 7"});
    EXPECT_EQ(links(r.code), c.links);
    EXPECT_EQ(stock(7), c.qty);  // the whole T. Qty, batch or not
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GiveBack,
    ::testing::Values(GiveBackCase{"FirstBatchThenSecond", 5, {"4 1 0 3", "6 1 2 3"}, {"1 4 1 3 3", "1 6 1 2 3"}},
                      GiveBackCase{"FirstBatchAlone", 2, {"4 1 1 2", "6 1 4 1"}, {"1 4 1 2 3"}},
                      GiveBackCase{"MoreThanTheLinksGoesToNoBatch", 9, {"4 1 0 3", "6 1 0 5"},
                                   {"1 4 1 3 3", "1 6 1 4 3"}},
                      GiveBackCase{"NothingReturnedTouchesNoBatch", 0, {"4 1 3 0", "6 1 4 1"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaleReturnTest, ASecondReturnOfTheBillGivesBackOnlyWhatTheFirstLeft)
{
    addBatch(4, 1, 7, 3, 3);
    addBatch(6, 1, 7, 5, 4);
    addSale(10, {{1, 7, 9}}, {{1, 7, 4, 1, 3}, {1, 7, 6, 1, 4}});
    // The first return uses up A's link of 3 and takes 2 of B's 4. The second finds nothing left
    // in A and 2 in B; its other 2 go to stock only. A walk that forgot the first return would
    // push A's sold figure to -3.
    ASSERT_TRUE(saveSaleReturn(db, returnOf("10", {line(7, 5)}), ctx()).ok);
    const SaveResult second = saveSaleReturn(db, returnOf("10", {line(7, 4)}), ctx());
    ASSERT_TRUE(second.ok) << qPrintable(second.failure.description);
    EXPECT_EQ(links(second.code), QStringList({"1 6 1 2 3"}));
    EXPECT_EQ(batches(), QStringList({"4 1 0 3", "6 1 0 5"}));
    EXPECT_EQ(stock(7), 9);
}

TEST_F(SaleReturnTest, TwoLinesOfOneItemInOneReturnShareTheBatches)
{
    addBatch(4, 1, 7, 3, 3);
    addBatch(6, 1, 7, 5, 2);
    addSale(10, {{1, 7, 3}, {2, 7, 2}}, {{1, 7, 4, 1, 3}, {2, 7, 6, 1, 2}});
    const SaveResult r = saveSaleReturn(db, returnOf("10", {line(7, 2), line(7, 2)}), ctx());
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(links(r.code), QStringList({"1 4 1 2 3", "2 4 1 1 3", "2 6 1 1 3"}));
    EXPECT_EQ(batches(), QStringList({"4 1 0 3", "6 1 1 4"}));
}

TEST_F(SaleReturnTest, AReturnInALaterPeriodGivesBackToTheSoldBillsPeriod)
{
    // A batch is identified by purchase number, line and period together. The batch of the sold
    // bill's period drops from 6 to 4 sold, its namesake in period 3 stays untouched, and the
    // stock rises in the return's own period. The last cell of the link, 2, is the batch's period.
    addBatch(4, 1, 7, 6, 6, kEarlier);
    addBatch(4, 1, 7, 6, 0);  // same purchase number and line in the return's period
    addSale(10, {{1, 7, 6}}, {{1, 7, 4, 1, 6}}, kEarlier);
    const SaveResult r = saveSaleReturn(db, returnOf("10", {line(7, 2)}), ctx());
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(batches(kEarlier), QStringList({"4 1 4 2"}));
    EXPECT_EQ(batches(), QStringList({"4 1 0 6"}));
    EXPECT_EQ(links(r.code), QStringList({"1 4 1 2 2"}));
    EXPECT_EQ(stock(7), 2);
    EXPECT_EQ(stock(7, kEarlier), 0);
}

// ---- what a save refuses ------------------------------------------------------------

TEST_F(SaleReturnTest, MoreThanTheBillLeavesOrANegativeQuantityIsRefusedAndWritesNothing)
{
    // 5 sold less 3 returned leaves 2: a return of 3 is refused, and the last line of the test
    // shows that exactly 2 is still accepted.
    addSale(10, {{1, 7, 5}});
    addStoredReturn(1, 1, kPeriod, "10", {{7, 3}});
    const QStringList before = everything();
    const SaveResult more = saveSaleReturn(db, returnOf("10", {line(7, 3)}), ctx());
    EXPECT_FALSE(more.ok);
    // line() sets no description, so the message falls back on the item key, 7. The negative line
    // below has a description and is named by it.
    EXPECT_EQ(cannotSaveText(more.reasons), "Cannot save - \rSale Ret. Qty of 7 is more than its Sale Qty\r");
    ASSERT_EQ(more.reasons.size(), 1);
    // A reason points at a grid cell; its line counts from 0, unlike the SlNo of the stored rows.
    EXPECT_EQ(more.reasons[0].line, 0);
    EXPECT_EQ(more.reasons[0].column, int(SaleReturnCol::ReturnQty));
    SaleReturnLine negative = line(7, -1);
    negative.description = "ITEM 7";
    const SaveResult below = saveSaleReturn(db, returnOf("10", {negative}), ctx());
    EXPECT_EQ(cannotSaveText(below.reasons), "Cannot save - \rSale Ret. Qty of ITEM 7 cannot be negative\r");
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(saveSaleReturn(db, returnOf("10", {line(7, 2)}), ctx()).ok);
}

struct CheckCase {
    const char* name;
    // Decides which field is required: a cash return needs partyName, a credit return needs
    // partyCode.
    bool cash;
    QString partyCode, partyName;
    bool refused;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class ReturnChecks : public SaleReturnTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ReturnChecks, AReturnWithoutItsCustomerIsRefused)
{
    const CheckCase& c = GetParam();
    // With no bill and no lines, the customer is what decides the outcome; the accepted cases also
    // show that a return without lines can be saved.
    SaleReturn r = returnOf("", {});
    r.isCash = c.cash;
    r.partyCode = c.partyCode;
    r.partyName = c.partyName;
    const SaveResult s = saveSaleReturn(db, r, ctx());
    EXPECT_EQ(s.ok, !c.refused);
    if (c.refused) {
        EXPECT_EQ(s.reasons.first().field, int(SaleReturnField::PartyName));
        EXPECT_TRUE(cannotSaveText(s.reasons).startsWith("Cannot save - \rCustomer Name cannot be blank\r"));
    }
}

// Two spaces pass as a name, so the name is not trimmed before the check. A credit return with a
// name but no party code gets the same message as a cash return with no name.
INSTANTIATE_TEST_SUITE_P(Cases, ReturnChecks,
                         ::testing::Values(CheckCase{"CreditWithoutParty", false, "", "RAVI", true},
                                           CheckCase{"CashWithoutName", true, "", "", true},
                                           CheckCase{"CashWithBlanksForName", true, "", "  ", false},
                                           CheckCase{"CreditWithParty", false, "12", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sold bill is found by its number: a number that is not all digits would be read by
// its leading digits and put the return on a bill nobody named.
struct SoldBillCase {
    const char* name;
    const char* typed;
    bool refused;
};
void PrintTo(const SoldBillCase& c, std::ostream* os) { *os << c.name; }

class SoldBillNumber : public SaleReturnTest, public ::testing::WithParamInterface<SoldBillCase> {};

TEST_P(SoldBillNumber, OnlyDigitsNameASoldBill)
{
    const SoldBillCase& c = GetParam();
    // Bill 1 really exists and allows the piece returned, so "1abc" or "1.5" would save if only
    // the leading digit were read. The refusal has to come from the text itself.
    addSale(1, {{1, 7, 5}});
    const QStringList before = everything();
    const SaveResult s = saveSaleReturn(db, returnOf(QString::fromUtf8(c.typed), {line(7, 1)}), ctx());
    EXPECT_EQ(s.ok, !c.refused) << qPrintable(cannotSaveText(s.reasons));
    if (!c.refused) return;
    EXPECT_EQ(cannotSaveText(s.reasons), "Cannot save - \rBill No. should be a number\r");
    EXPECT_EQ(s.reasons.first().field, int(SaleReturnField::SoldBill));
    EXPECT_EQ(everything(), before);
}

// Blanks around the digits are ignored, and an empty box is accepted as a return against no bill,
// even with a line of item 7 in it.
INSTANTIATE_TEST_SUITE_P(Typed, SoldBillNumber,
                         ::testing::Values(SoldBillCase{"QuotedCondition", "1' OR '1'='1", true},
                                           SoldBillCase{"DigitsThenLetters", "1abc", true},
                                           SoldBillCase{"Decimal", "1.5", true},
                                           SoldBillCase{"Digits", "1", false},
                                           SoldBillCase{"DigitsInBlanks", " 1 ", false},
                                           SoldBillCase{"None", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- numbers and the stored row -----------------------------------------------------

TEST_F(SaleReturnTest, NumbersCountPerPeriodAndCodesOverTheWholeTable)
{
    // The new code is 10, one above the highest code of any period. The new number is 3, one above
    // period 3's highest: return 2 still counts though it is out of use, and number 5 of the
    // earlier period does not.
    addStoredReturn(8, 5, kEarlier, "", {});
    addStoredReturn(9, 2, kPeriod, "", {}, false);
    addSale(10, {{1, 7, 5}}, {}, kPeriod, {{"MemberCode", "M4"}});
    SaleReturn r = returnOf("10", {line(7, 2)});
    r.memberCode = "M4";
    SaleReturnSaveContext plain = ctx();
    plain.gst = false;
    // A user code of blanks is stored as 9999, as the header row below shows.
    plain.userCode = "  ";
    // 2 pieces at 100 make 200, and 18 percent adds 36, hence 236. No amount is set here, so the
    // save must work them out itself; the CGST percent is set to show that a plain save does not
    // store it.
    r.lines[0].cgstPercent = 9;
    r.lines[0].taxPercent = 18;
    const SaveResult s = saveSaleReturn(db, r, plain);
    ASSERT_TRUE(s.ok) << qPrintable(s.failure.description);
    EXPECT_EQ(s.code, "10");
    EXPECT_EQ(s.number, "3");
    EXPECT_EQ(rows("SELECT UserCode, MemberCode, SaleMainName, TotalAmount, NetAmount FROM SaleReturnMain WHERE Code = 10"),
              QStringList({"9999 M4 10 236 236"}));
    // The plain window's return keeps the GST columns at their defaults.
    EXPECT_EQ(rows("SELECT Qty, TotalQty, VATAmount, CGSTPercent, CGSTAmount FROM SaleReturnSub WHERE Code = 10"),
              QStringList({"2 2 36 0 0"}));
}

// The header's amounts are worked out again and stored as numbers: the stored values
// are those the boxes' "0.00" texts always gave, a typed percent as typed.
struct StoredHeaderCase {
    const char* name;
    // Each case returns 3 pieces, so the total is three times this rate.
    double rate;
    std::optional<double> percent;  // none: a blank box
    double concession;
    double otherExpenses;
    // SQLite's quote() prints a real with a decimal point and a text in quotes, so these strings
    // also pin the stored type, which a plain select through rows() would hide.
    const char* stored;  // quote() of TotalAmount ConcessionPercent ConcessionAmount OtherExpenses NetAmount
};
void PrintTo(const StoredHeaderCase& c, std::ostream* os) { *os << c.name; }

class StoredHeader : public SaleReturnTest, public ::testing::WithParamInterface<StoredHeaderCase> {};

TEST_P(StoredHeader, TheAmountsAreStoredAsTheBoxesTextsGaveThem)
{
    const StoredHeaderCase& c = GetParam();
    addSale(10, {{1, 7, 5}});
    SaleReturn r = returnOf("10", {line(7, 3, c.rate)});
    r.concessionPercent = c.percent;
    r.concessionAmount = c.concession;
    r.otherExpenses = c.otherExpenses;
    const SaveResult s = saveSaleReturn(db, r, ctx());
    ASSERT_TRUE(s.ok) << qPrintable(s.failure.description);
    EXPECT_EQ(rows("SELECT quote(TotalAmount), quote(ConcessionPercent), quote(ConcessionAmount), "
                   "quote(OtherExpenses), quote(NetAmount) FROM SaleReturnMain WHERE Code = ?",
                   {s.code}),
              QStringList({c.stored}));
    // Loading, totalling and saving again must not move any amount: a rounded value has to round
    // to itself. The edit is stored under a new code, so the second query uses resaved.code.
    const LoadedReturn loaded = loadSaleReturn(db, s.code);
    ASSERT_TRUE(loaded.sale);
    SaleReturn again = *loaded.sale;
    calculateTotal(again);
    const SaveResult resaved = saveSaleReturn(db, again, ctx(true));
    ASSERT_TRUE(resaved.ok) << qPrintable(resaved.failure.description);
    EXPECT_EQ(rows("SELECT quote(TotalAmount), quote(ConcessionPercent), quote(ConcessionAmount), "
                   "quote(OtherExpenses), quote(NetAmount) FROM SaleReturnMain WHERE Code = ?",
                   {resaved.code}),
              QStringList({c.stored}));
}

// First case: 3 x 33.33 = 99.99, 12.5 percent of it is 12.49875 and becomes 12.5, 5.555 becomes
// 5.56, and 99.99 - 12.5 + 5.56 = 93.05. A blank or negative percent leaves the typed concession
// alone: 30 - 2.01 = 27.99. There 2.005 must round up although its nearest double lies just below
// the half. Negative zeros are stored as plain 0.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredHeader,
    ::testing::Values(StoredHeaderCase{"PercentAndOddPaise", 33.33, 12.5, 0, 5.555, "99.99 12.5 12.5 5.56 93.05"},
                      StoredHeaderCase{"TypedConcession", 0.1, std::nullopt, 0.1, 0, "0.3 0.0 0.1 0.0 0.2"},
                      StoredHeaderCase{"NegativeZeroTyped", 0, -0.0, -0.0, -0.0, "0.0 0.0 0.0 0.0 0.0"},
                      StoredHeaderCase{"PercentBelowZeroLeavesTheAmount", 10, -5, 2.005, 0,
                                       "30.0 -5.0 2.01 0.0 27.99"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- modification -------------------------------------------------------------------

class SaleReturnEdit : public SaleReturnTest {
protected:
    void SetUp() override
    {
        SaleReturnTest::SetUp();
        addBatch(4, 1, 7, 3, 3);
        addBatch(6, 1, 7, 5, 4);
        addSale(10, {{1, 7, 9}, {2, 8, 3}}, {{1, 7, 4, 1, 3}, {1, 7, 6, 1, 4}});
        // Leaves purchase 4 at 0 sold, purchase 6 at 2 sold, and stock of 5 and 1. Item 8 has no
        // batch link, so only its stock moves. If the assertion after this fails, GoogleTest skips
        // the test body, so the tests can rely on first.code.
        first = saveSaleReturn(db, returnOf("10", {line(7, 5), line(8, 1)}), ctx());
        ASSERT_TRUE(first.ok) << qPrintable(first.failure.description);
    }
    // The code names the stored version being replaced. It is not the return number, and it
    // changes with every successful edit.
    SaveResult modify(SaleReturn r, const QString& code)
    {
        r.code = code.toLongLong();
        return saveSaleReturn(db, r, ctx(true));
    }
    SaveResult first;
};

TEST_F(SaleReturnEdit, AnEditUndoesTheStoredVersionAndKeepsTheNumber)
{
    // The stored 5 and 1 are undone first, which puts the batches back to 3 and 4 sold. Then 2
    // pieces go to purchase 4: 1 sold, 2 in balance. Item 8 is missing from the edit and so ends
    // with no stock.
    const SaveResult edited = modify(returnOf("10", {line(7, 2)}), first.code);
    ASSERT_TRUE(edited.ok) << qPrintable(edited.failure.description);
    EXPECT_NE(edited.code, first.code);
    EXPECT_EQ(edited.number, first.number);
    EXPECT_EQ(batches(), QStringList({"4 1 1 2", "6 1 4 1"}));
    EXPECT_EQ(links(edited.code), QStringList({"1 4 1 2 3"}));
    EXPECT_EQ(stock(7), 2);
    EXPECT_EQ(stock(8), 0);
    // The replaced rows stay in the tables, marked out of use: the lines of items 7 and 8, and the
    // links to purchases 4 and 6.
    EXPECT_EQ(value("SELECT COUNT(*) FROM SaleReturnSub WHERE Code = ? AND IsInUse = 0", {first.code}).toInt(), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SaleReturnSubPurchase WHERE Code = ? AND IsInUse = 0", {first.code}).toInt(),
              2);
}

TEST_F(SaleReturnEdit, AnUnchangedSaveLeavesStockAndBatchesAsTheyWere)
{
    const QStringList before = batches();
    const double stock7 = stock(7), stock8 = stock(8);
    const LoadedReturn loaded = loadSaleReturn(db, first.code);
    ASSERT_TRUE(loaded.sale);
    EXPECT_EQ(loaded.sale->lines[0].saleQty, 9);  // 9 sold, 5 of them back by this return
    // Undoing 5 and giving back 5 must cancel out exactly. The lines come straight from the load,
    // so this also shows that a load fills in what a save needs.
    const SaveResult again = saveSaleReturn(db, *loaded.sale, ctx(true));
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    EXPECT_EQ(batches(), before);
    EXPECT_EQ(stock(7), stock7);
    EXPECT_EQ(stock(8), stock8);
    EXPECT_EQ(links(again.code), QStringList({"1 4 1 3 3", "1 6 1 2 3"}));
}

TEST_F(SaleReturnTest, APlainEditTakesReturnedAndFreeOffStockFirstAndReversesBothLinks)
{
    addBatch(4, 1, 7, 3, 3);
    addBatch(6, 1, 7, 5, 4);
    addSale(10, {{1, 7, 9}}, {{1, 7, 4, 1, 3}, {1, 7, 6, 1, 4}});
    SaleReturnSaveContext plain = ctx();
    plain.gst = false;
    SaleReturnLine five = line(7, 5);
    // 5 returned and 1 free make a T. Qty of 6, which is what goes to stock and batches. The edit
    // must take off all 6 before adding 1; taking off only the 5 would leave a stock of 2.
    five.freeQty = 1;
    calculateLine(five);
    const SaveResult first = saveSaleReturn(db, returnOf("10", {five}), plain);
    ASSERT_TRUE(first.ok) << qPrintable(first.failure.description);
    EXPECT_EQ(stock(7), 6);
    EXPECT_EQ(links(first.code), QStringList({"1 4 1 3 3", "1 6 1 3 3"}));  // T. Qty goes back
    SaleReturn edited = returnOf("10", {line(7, 1)});
    edited.code = first.code.toLongLong();
    plain.editing = true;
    const SaveResult second = saveSaleReturn(db, edited, plain);
    ASSERT_TRUE(second.ok) << qPrintable(second.failure.description);
    EXPECT_EQ(stock(7), 1);
    EXPECT_EQ(batches(), QStringList({"4 1 2 1", "6 1 4 1"}));
    // links() reads only rows in use, so an empty list means neither link of the first version
    // counts any longer.
    EXPECT_EQ(links(first.code), QStringList());
}

TEST_F(SaleReturnEdit, AStaleVersionIsRefusedAndChangesNothing)
{
    // This edit puts first.code out of use, and the next one still names it, as a second open
    // window would. Going on would undo the same version twice. The 3 pieces are within the bill,
    // so staleness is the one reason given.
    ASSERT_TRUE(modify(returnOf("10", {line(7, 1)}), first.code).ok);
    const QStringList before = everything();
    const SaveResult stale = modify(returnOf("10", {line(7, 3)}), first.code);
    EXPECT_FALSE(stale.ok);
    EXPECT_EQ(cannotSaveText(stale.reasons), "Cannot save - \rThis return has been saved again in another window\r");
    EXPECT_EQ(everything(), before);
}

TEST_F(SaleReturnEdit, ModifyingAReturnNoLongerStoredAtAllSaysSo)
{
    // The rows are removed rather than marked out of use, so the code finds nothing and the
    // message must differ from the stale one. The snapshot is taken after the deletes.
    sql("DELETE FROM SaleReturnSubPurchase");
    sql("DELETE FROM SaleReturnSub");
    sql("DELETE FROM SaleReturnMain");
    const QStringList before = everything();
    const SaveResult gone = modify(returnOf("10", {line(7, 1)}), first.code);
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(cannotSaveText(gone.reasons), "Cannot save - \rThis return no longer exists\r");
    EXPECT_EQ(everything(), before);
}

class ReturnForcedFailure : public SaleReturnEdit, public ::testing::WithParamInterface<bool> {};

TEST_P(ReturnForcedFailure, AFailureAtTheLastLinkLeavesEveryTableAsBefore)
{
    const bool editing = GetParam();
    // Created after SetUp() has saved the first return, which needs a link to purchase 6 itself.
    // ABORT undoes only the failing statement in SQLite, so the earlier writes vanish only if the
    // save rolls them back.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON SaleReturnSubPurchase WHEN NEW.PurchaseSubName = 6 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = everything();
    // Both modes reach purchase 6 last. When adding, the first return has used up purchase 4, so
    // the 4 pieces go straight to purchase 6; when editing, the undo frees purchase 4, which takes
    // 3 and leaves 1.
    const SaleReturn r = returnOf("10", {line(8, 1), line(7, 4)});
    const SaveResult s = editing ? modify(r, first.code) : saveSaleReturn(db, r, ctx());
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.failure.description.contains("refused")) << qPrintable(s.failure.description);
    EXPECT_EQ(everything(), before);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReturnForcedFailure, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Edit" : "Add"); });

// ---- walking and Go to --------------------------------------------------------------

TEST_F(SaleReturnTest, WalkingAndGoToSeeOnlyThePeriodsReturnsInUse)
{
    addStoredReturn(1, 9, kPeriod, "", {});
    addStoredReturn(2, 10, kPeriod, "", {});
    addStoredReturn(3, 11, kPeriod, "", {}, false);
    addStoredReturn(4, 12, kEarlier, "", {});
    addStoredReturn(5, 5, kPeriod, "", {});
    // Numbers are ordered by value: 10 comes after 9, where as text "9" would be last. The result
    // is the code, 2, not the number.
    EXPECT_EQ(walkSaleReturns(db, kPeriod, Walk::Last).code, "2");
    EXPECT_EQ(walkSaleReturns(db, kPeriod, Walk::First).code, "5");
    EXPECT_EQ(walkSaleReturns(db, kPeriod, Walk::Next, 9).code, "2");
    // Nothing follows 10, as 11 is out of use and 12 belongs to the earlier period; an empty code
    // means none was found.
    EXPECT_EQ(walkSaleReturns(db, kPeriod, Walk::Next, 10).code, "");
    EXPECT_EQ(walkSaleReturns(db, kPeriod, Walk::Previous, 10).code, "1");
    EXPECT_EQ(saleReturnOfNumber(db, kPeriod, "5").code, "5");
    // Go to compares the number as text, so "05" does not find 5.
    EXPECT_EQ(saleReturnOfNumber(db, kPeriod, "05").code, "");
    EXPECT_EQ(saleReturnOfNumber(db, kPeriod, "12").code, "");
    EXPECT_EQ(saleReturnOfNumber(db, kPeriod, "11").code, "");
}

}  // namespace
