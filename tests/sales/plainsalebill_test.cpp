/*
 * Drives PlainSaleBill through line arithmetic, bill totals, the check before saving, the defaults
 * of a new bill, the cash rule, item entry and row moves. The tests put values into the bill's
 * lines, header or totals, call the method under test and read the result back as cell text or
 * fields. Where several inputs share one procedure, a case struct feeds a parameterized suite that
 * takes its test names from the cases. Item entry depends on order: startNew lays out its own
 * rows, so the fixture replaces the lines after it, and the edit comes last.
 */
#include "plainsaletest.h"

#include "core/money.h"

using namespace sales;

namespace {

class PlainSaleBillTest : public PlainSaleTest {};

// ---- calculateLine ---------------------------------------------------------------------

struct LineCase {
    const char* name;
    const char* qty;
    const char* rate;
    // An empty percentage and a filled one act differently: empty leaves a typed discount amount
    // alone, filled computes the amount and overwrites what was typed.
    const char* discPercent;
    const char* discAmount;
    const char* vat;
    const char* free;
    // The size multiplies the amount when both width and height are filled; a width alone has no
    // effect.
    const char* width;
    const char* height;
    // Amount, T. Qty, Disc. %, Disc. Amt, Net Amt., VAT Amt, Net Tot. Amt
    QStringList expected;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure instead of the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CalculateLine : public PlainSaleBillTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CalculateLine, WritesTheMoneyColumnsFromQuantityRateSizeDiscountAndVAT)
{
    const LineCase& c = GetParam();
    PlainSaleBill bill(settings());
    SaleLine l;
    l.itemKey = 7;
    setSaleCellText(l, SaleCol::Qty, c.qty);
    setSaleCellText(l, SaleCol::Rate, c.rate);
    setSaleCellText(l, SaleCol::DiscountPercent, c.discPercent);
    setSaleCellText(l, SaleCol::DiscountAmount, c.discAmount);
    setSaleCellText(l, SaleCol::TaxPercent, c.vat);
    setSaleCellText(l, SaleCol::FreeQty, c.free);
    l.takenWidth = c.width;
    l.takenHeight = c.height;
    bill.lines().setLines({l});
    // Rows count from 1. The call fills the derived columns of the row, which are then collected
    // in the order of the expected list.
    bill.calculateLine(1);
    QStringList got;
    for (SaleCol col : {SaleCol::Amount, SaleCol::TotalQty, SaleCol::DiscountPercent, SaleCol::DiscountAmount,
                        SaleCol::NetAmount, SaleCol::TaxAmount, SaleCol::NetTotal})
        got << bill.cellText(1, col);
    EXPECT_EQ(got, c.expected);
}

// DiscountThenVAT: 2 x 10.50 = 21.00, less 10% (2.10) is 18.90; VAT is taken after the discount,
// 4% of 18.90 = 0.756, shown as 0.76, which gives 19.66. With a size of 2 by 3 the amount becomes
// 21 x 6 = 126, shown without decimals, and discount and VAT follow from that. A free quantity of
// 1 raises the total quantity from 2 to 3 but no money column. A typed discount of 50 beside 5%
// gives way to 1.05.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateLine,
    ::testing::Values(
        LineCase{"DiscountThenVAT", "2.00", "10.50", "10", "", "4", "", "", "",
                 {"21.00", "2", "10.00", "2.10", "18.90", "0.76", "19.66"}},
        LineCase{"WidthAndHeightMultiplyTheAmount", "2.00", "10.50", "10", "", "4", "", "2", "3",
                 {"126", "2", "10.00", "12.60", "113.40", "4.54", "117.94"}},
        LineCase{"WidthWithoutHeightDoesNotMultiply", "2.00", "10.50", "", "", "", "", "2", "",
                 {"21.00", "2", "0.00", "0.00", "21.00", "0.00", "21.00"}},
        LineCase{"FreeQuantityAddsToTotalQuantityOnly", "2.00", "10.50", "", "", "", "1", "", "",
                 {"21.00", "3", "0.00", "0.00", "21.00", "0.00", "21.00"}},
        LineCase{"EmptyDiscountPercentKeepsATypedAmount", "2.00", "10.50", "", "5", "", "", "", "",
                 {"21.00", "2", "0.00", "5.00", "16.00", "0.00", "16.00"}},
        LineCase{"DiscountPercentReplacesATypedAmount", "2.00", "10.50", "5", "50", "", "", "", "",
                 {"21.00", "2", "5.00", "1.05", "19.95", "0.00", "19.95"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- totals ------------------------------------------------------------------------------

struct TotalCase {
    const char* name;
    double linesTotal;
    double concessionPercent;
    double concessionAmount;
    // What stands in the round-off box before the calculation. With roundOff off it is a typed
    // value that is kept and added to the net amount.
    double roundOffBox;
    bool roundOff;
    // Total, Concession Amount, Round Off, Net Amount
    QStringList expected;
};
void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

class CalculateTotal : public PlainSaleBillTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(CalculateTotal, SetsConcessionRoundOffAndNetAndAgainChangesNothing)
{
    const TotalCase& c = GetParam();
    PlainSaleSettings s = settings();
    s.roundOff = c.roundOff;
    PlainSaleBill bill(s);
    SaleLine l = line(7, 1);
    // The net total is set by hand and calculateLine is not run, so the bill total rests on this
    // stored figure. The blank second row must add nothing.
    l.netTotal = c.linesTotal;
    bill.lines().setLines({l, SaleLine{}});
    bill.header.concessionPercent = c.concessionPercent;
    bill.totals.concessionAmount = c.concessionAmount;
    bill.totals.roundOff = c.roundOffBox;
    // The bill is captured by reference, so each call reads the totals as they are at that moment.
    const auto boxes = [&bill] {
        const SaleTotals& t = bill.totals;
        return QStringList{money(t.totalAmount), money(t.concessionAmount), money(t.roundOff), money(t.netAmount)};
    };
    bill.calculateTotal();
    EXPECT_EQ(boxes(), c.expected);
    // The second run starts from its own results. RoundsDown enters it with -0.40 already in the
    // round-off box and must give -0.40 again rather than add it up; ConcessionPercent must again
    // take its 10% from 100, not from 90.
    bill.calculateTotal();
    EXPECT_EQ(boxes(), c.expected);
}

// The round-off is the signed step to the whole amount: 100.40 needs -0.40 to reach 100.00, and
// 100.50 goes up by 0.50 to 101.00. A concession percentage of 0 leaves a typed concession
// standing, so 100 less a typed 5 is 95.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateTotal,
    ::testing::Values(TotalCase{"ConcessionPercent", 100, 10, 0, 0, false, {"100.00", "10.00", "0.00", "90.00"}},
                      TotalCase{"TypedConcessionStands", 100, 0, 5, 0, false, {"100.00", "5.00", "0.00", "95.00"}},
                      TotalCase{"TypedRoundOffIsAdded", 100, 0, 0, 2, false, {"100.00", "0.00", "2.00", "102.00"}},
                      TotalCase{"RoundsDown", 100.40, 0, 0, 0, true, {"100.40", "0.00", "-0.40", "100.00"}},
                      TotalCase{"HalfRoundsUp", 100.50, 0, 0, 0, true, {"100.50", "0.00", "0.50", "101.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlainSaleBillTest, ARowWithoutAnItemAddsNothingToTheTotal)
{
    PlainSaleBill bill(settings());
    SaleLine orphan = line(7, 1);
    orphan.netTotal = 50;
    orphan.itemKey = 0;  // Delete on the description leaves the amounts until the next edit
    SaleLine kept = line(8, 1);
    kept.netTotal = 30;
    bill.lines().setLines({orphan, kept});
    // The row's key decides whether it counts, not its amount: adding up the amounts alone would
    // give 80 here.
    bill.calculateTotal();
    EXPECT_DOUBLE_EQ(bill.totals.totalAmount, 30.00);
}

// ---- blnSave -------------------------------------------------------------------------------

struct CheckCase {
    const char* name;
    bool cash, cashToParty, bank;
    const char* partyCode;
    const char* partyName;
    bool refused;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class BlnSave : public PlainSaleBillTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(BlnSave, RefusesABillWithoutItsCustomerAndNamesThePartyNameBox)
{
    const CheckCase& c = GetParam();
    PlainSaleBill bill(settings());
    bill.header.isCash = c.cash;
    bill.header.isCashToParty = c.cashToParty;
    bill.header.isBankTransaction = c.bank;
    bill.header.partyCode = c.partyCode;
    bill.header.partyName = c.partyName;
    const Reasons reasons = bill.check();
    if (c.refused) {
        // ASSERT stops the test here when the count is wrong, because the next lines index the
        // first reason.
        ASSERT_EQ(reasons.size(), 1);
        EXPECT_EQ(reasons[0].field, 8);
        // The text is a heading followed by the reason, both ended by a carriage return and not a
        // line feed.
        EXPECT_EQ(cannotSaveText(reasons), "Cannot save - \rCustomer Name cannot be blank\r");
    } else {
        EXPECT_TRUE(reasons.isEmpty());
    }
    // check also changes the header: a cash-to-party sale that comes in without the cash flag
    // leaves with it set. This must hold for refused bills as well.
    EXPECT_EQ(bill.header.isCash, c.cash || c.cashToParty);
}

// What identifies the customer depends on the kind of sale. A credit bill needs the party code, so
// the name RAVI alone is refused. A cash bill needs a name, and a single blank passes because the
// name is not trimmed before the test. A bank transfer passes with neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlnSave,
    ::testing::Values(CheckCase{"CreditWithoutPartyCode", false, false, false, "", "RAVI", true},
                      CheckCase{"CashWithABlankName", true, false, false, "", " ", false},
                      CheckCase{"CashWithoutName", true, false, false, "", "", true},
                      CheckCase{"CashToPartyIsSavedAsCash", false, true, false, "12", "RAVI", false},
                      CheckCase{"BankTransferWithNeitherCodeNorName", false, false, true, "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Add and the cash rule -------------------------------------------------------------------

struct AddCase {
    const char* name;
    const char* company;
    bool cash;
    const char* partyName;
};
void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }

class AddDefaults : public PlainSaleBillTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddDefaults, StartsAnEmptyBillOfFiftyRowsAtThePlaceOfTheDay)
{
    const AddCase& c = GetParam();
    // The bill's day, 5 March, lies between these two dates, and that is how PUNE gets into the
    // first address line.
    insertRow("MExhibitionSub", {{"Code", 1}, {"ExhibitionCode", kPeriod}, {"Place", "PUNE"},
                                 {"ExhibitionDateFrom", "2024-03-01"}, {"ExhibitionDateTo", "2024-03-31"}});
    PlainSaleBill bill(settings(c.company));
    // Loading a blank code switches on all three kind-of-sale flags. With the bill number and
    // round-off set below, this gives startNew leftovers that it has to clear.
    bill.getDetail("");
    bill.header.billNo = 12;
    bill.totals.roundOff = 3;
    const Failure f = bill.startNew(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    EXPECT_FALSE(f.failed());
    EXPECT_TRUE(bill.editing());
    EXPECT_FALSE(bill.editingStored());
    EXPECT_TRUE(bill.lines().editing());
    EXPECT_EQ(bill.lines().lineCount(), 50);
    // Serial numbers count from 1, so the last of the fifty rows shows 50.
    EXPECT_EQ(bill.cellText(50, SaleCol::SN), "50");
    EXPECT_EQ(bill.header.isCash, c.cash);
    EXPECT_FALSE(bill.header.isCashToParty);
    EXPECT_FALSE(bill.header.isBankTransaction);
    EXPECT_EQ(bill.header.partyName, c.partyName);
    EXPECT_EQ(bill.header.address1, "PUNE");
    EXPECT_EQ(bill.header.billNo, 0);
    EXPECT_DOUBLE_EQ(bill.totals.roundOff, 0);
    EXPECT_EQ(bill.totals, SaleTotals{});
    EXPECT_EQ(bill.header.concessionPercent, 0);
    EXPECT_EQ(bill.amounts, PlainAmounts::New);
}

// The company code passed to the settings picks the starting kind of sale: 11 and 3 begin as cash
// with the party name already filled in, 24 and 5 begin as credit with an empty name.
INSTANTIATE_TEST_SUITE_P(Cases, AddDefaults,
                         ::testing::Values(AddCase{"Company11IsCash", "11", true, "Cash"},
                                           AddCase{"Company3IsCash", "3", true, "Cash"},
                                           AddCase{"Company24IsCredit", "24", false, ""},
                                           AddCase{"Company5IsCredit", "5", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CashCase {
    const char* name;
    bool cash, cashToParty;
    const char* code;
    const char* partyName;
    // Code and name as they must stand after the rule has run; the two fields above are what it is
    // given.
    const char* expectedCode;
    const char* expectedName;
};
void PrintTo(const CashCase& c, std::ostream* os) { *os << c.name; }

class CashRule : public PlainSaleBillTest, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashRule, KeepsOnlyThePartyTheKindOfSaleAllows)
{
    const CashCase& c = GetParam();
    PlainSaleBill bill(settings());
    bill.setEditing(true);
    bill.header.isCash = c.cash;
    bill.header.isCashToParty = c.cashToParty;
    bill.header.partyCode = c.code;
    bill.header.partyName = c.partyName;
    bill.applyCashRule();
    EXPECT_EQ(bill.header.partyCode, c.expectedCode);
    EXPECT_EQ(bill.header.partyName, c.expectedName);
}

// A code marks a party picked from the list, a name without a code is typed text. Plain cash keeps
// typed text and clears a picked party, so "12", "RAVI" ends as two empty fields while "", "RAVI"
// stays. Credit and cash to party work the other way round: the pair with a code stays, and a name
// without one is cleared.
INSTANTIATE_TEST_SUITE_P(
    Cases, CashRule,
    ::testing::Values(CashCase{"CashDropsAPickedParty", true, false, "12", "RAVI", "", ""},
                      CashCase{"CashKeepsATypedName", true, false, "", "RAVI", "", "RAVI"},
                      CashCase{"CashWithoutNameStaysEmpty", true, false, "12", "", "", ""},
                      CashCase{"CashToPartyKeepsAPickedParty", true, true, "12", "RAVI", "12", "RAVI"},
                      CashCase{"CashToPartyDropsATypedName", true, true, "", "RAVI", "", ""},
                      CashCase{"CreditDropsATypedName", false, false, "", "RAVI", "", ""},
                      CashCase{"CreditKeepsAPickedParty", false, false, "12", "RAVI", "12", "RAVI"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- item entry ------------------------------------------------------------------------------

class ItemEntry : public PlainSaleBillTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so these rows come on top of what it prepares.
        PlainSaleBillTest::SetUp();
        insertRow("MBrand", {{"Code", 3}, {"Name", "ACME"}});
        insertRow("MCategory", {{"Code", 4}, {"Name", "PANES"}});
        insertRow("MMeasurement", {{"Code", 5}, {"Name", "SQFT"}});
        // The apostrophe in the item code makes the lookup prove that it treats the code as data;
        // pasted into the SQL text, it would end the string early.
        makeItem(20, {{"Name", "Glass"}, {"ItemCode", "GL'1"}, {"BrandCode", 3}, {"CategoryCode", 4},
                      {"MeasurementCode", 5}, {"ModelNo", "M-9"}, {"SP", 12.5}, {"VAT", 5},
                      {"TakeDescription", 1}, {"TakeWidthHeight", 1}});
        // The batch has a quantity of 100 but a selling price of 0, so lines of this item keep the
        // item's own rate of 12.50.
        addBatch(1, 1, 20, 100, 0);
    }

    // A bill in Add with `rows` blank rows.
    PlainSaleBill& added(int rows = 50)
    {
        // A further call replaces the bill, so a reference returned earlier must not be used after
        // it.
        m_bill = std::make_unique<PlainSaleBill>(settings());
        m_bill->startNew(QDateTime(QDate(2024, 3, 5), QTime()));
        // Replaces the rows laid out by startNew with exactly the number asked for, which lets a
        // test edit the last row of a short grid.
        m_bill->lines().setLines(QVector<SaleLine>(rows));
        return *m_bill;
    }

private:
    std::unique_ptr<PlainSaleBill> m_bill;
};

TEST_F(ItemEntry, ACodeFillsTheLineAndMovesToTheNextRow)
{
    PlainSaleBill& bill = added();
    SaleLine l;
    l.itemCode = "GL'1";
    bill.lines().setLine(1, l);
    // Only the code is on the line; the edit has to look up the rest. It sets the quantity to 1,
    // so the net total is 12.50 plus 5%, 13.125, shown as 13.13.
    const auto out = bill.afterEdit(1, SaleCol::ItemCode);
    EXPECT_FALSE(out.failure.failed()) << qPrintable(out.failure.description);
    EXPECT_EQ(out.nextRow, 2);
    QStringList cells;
    for (SaleCol c : {SaleCol::ItemKey, SaleCol::Description, SaleCol::Unit, SaleCol::Rate, SaleCol::TaxPercent,
                      SaleCol::BrandKey, SaleCol::Brand, SaleCol::CategoryKey, SaleCol::Category, SaleCol::ModelNo,
                      SaleCol::Qty, SaleCol::NetTotal})
        cells << bill.cellText(1, c);
    // The prompts are asked only for a pick: a code gives the plain name.
    EXPECT_EQ(cells, QStringList({"20", "Glass", "SQFT", "12.50", "5.00", "3", "ACME", "4", "PANES", "M-9", "1.00",
                                  "13.13"}));
    EXPECT_DOUBLE_EQ(bill.totals.totalAmount, 13.13);
    // The grid grows when the last row is filled; an edit on row 1 of 50 leaves the count alone.
    EXPECT_EQ(bill.lines().lineCount(), 50);
}

TEST_F(ItemEntry, ACodeOnTheLastRowAddsFiveRows)
{
    PlainSaleBill& bill = added(3);
    SaleLine l;
    l.itemCode = "GL'1";
    bill.lines().setLine(3, l);
    const auto out = bill.afterEdit(3, SaleCol::ItemCode);
    // Three rows plus five make eight, and the cursor goes to row 4, the first of the new ones.
    EXPECT_EQ(bill.lines().lineCount(), 8);
    EXPECT_EQ(out.nextRow, 4);
}

TEST_F(ItemEntry, AnUnknownCodeIsEmptiedAndTheRestStays)
{
    PlainSaleBill& bill = added();
    SaleLine l;
    l.itemCode = "NOPE";
    l.description = "typed";
    bill.lines().setLine(2, l);
    const auto out = bill.afterEdit(2, SaleCol::ItemCode);
    // Rows count from 1, so 0 names no row: the cursor has nowhere to move after a failed lookup.
    EXPECT_EQ(out.nextRow, 0);
    EXPECT_EQ(bill.cellText(2, SaleCol::ItemCode), "");
    EXPECT_EQ(bill.cellText(2, SaleCol::Description), "typed");
}

TEST_F(ItemEntry, APickTakesTheAnsweredDescriptionAndSize)
{
    PlainSaleBill& bill = added();
    // The last two arguments are the answers to the description and size prompts. Both end up in
    // cells of their own and also in the composed description.
    const auto out = bill.pickDescription(1, "20", "Glass", QStringLiteral("blue"), TakenSize{"10", "20"});
    EXPECT_FALSE(out.failure.failed()) << qPrintable(out.failure.description);
    EXPECT_EQ(bill.cellText(1, SaleCol::Description), "Glass : blue( 10 * 20 )");
    EXPECT_EQ(bill.cellText(1, SaleCol::TakenDescription), "blue");
    EXPECT_EQ(bill.cellText(1, SaleCol::TakenWidth), "10");
    EXPECT_EQ(bill.cellText(1, SaleCol::TakenHeight), "20");
    EXPECT_EQ(bill.cellText(1, SaleCol::ItemCode), "GL'1");
    EXPECT_EQ(bill.cellText(1, SaleCol::Qty), "1.00");
    // The picked size enters the amount: 1 x 12.50 x 10 x 20 = 2500.
    EXPECT_EQ(bill.cellText(1, SaleCol::Amount), "2500");
    EXPECT_EQ(out.nextRow, 2);
}

TEST_F(ItemEntry, APickWithCancelledPromptsKeepsTheNameAndTheLinesBrand)
{
    insertRow("MBrand", {{"Code", 6}, {"Name", "OTHER"}});
    PlainSaleBill& bill = added();
    SaleLine l;
    l.brandKey = 6;
    l.brand = "OTHER";
    bill.lines().setLine(1, l);
    // Without the last two arguments the pick counts as one whose prompts were cancelled. The
    // brand already on the line wins over the item's ACME, while the empty category is filled from
    // the item.
    bill.pickDescription(1, "20", "Glass");
    EXPECT_EQ(bill.cellText(1, SaleCol::Description), "Glass");
    EXPECT_EQ(bill.cellText(1, SaleCol::Brand), "OTHER");
    EXPECT_EQ(bill.cellText(1, SaleCol::Category), "PANES");
}

TEST_F(ItemEntry, AModelPickClosedWithoutChoiceEmptiesTheItem)
{
    PlainSaleBill& bill = added();
    bill.pickModelNo(1, "20", "M-9");
    EXPECT_EQ(bill.cellText(1, SaleCol::Description), "Glass");
    EXPECT_EQ(bill.cellText(1, SaleCol::Rate), "12.50");
    // An empty key and name are what a pick closed without a choice hands over. It must clear the
    // item set by the first pick, not leave it in place.
    bill.pickModelNo(1, "", "");
    EXPECT_EQ(bill.cellText(1, SaleCol::ItemKey), "");
    EXPECT_EQ(bill.cellText(1, SaleCol::ItemCode), "");
    EXPECT_EQ(bill.cellText(1, SaleCol::ModelNo), "");
}

TEST_F(ItemEntry, ServiceLinesOfOneRateJoinAndTheCursorFollows)
{
    makeItem(30, {{"IsService", 1}, {"SP", 40}});
    PlainSaleBill& bill = added();
    SaleLine l = line(30, 1, 40);
    l.description = "ITEM 30";
    bill.lines().setLine(1, l);
    bill.lines().setLine(2, l);
    const auto out = bill.afterEdit(2, SaleCol::Qty);
    // The edited row 2 has been merged into row 1, so the result reports where the line now is,
    // and the next row counts from there.
    EXPECT_EQ(out.row, 1);
    EXPECT_EQ(out.nextRow, 2);
    EXPECT_EQ(priced(bill), QStringList({"2.00 @ 40.00"}));
}

TEST_F(ItemEntry, AServiceLineWithoutRateLeavesTheGrid)
{
    makeItem(31, {{"IsService", 1}, {"SP", 0}, {"ItemCode", "SVC"}});
    PlainSaleBill& bill = added();
    SaleLine l;
    l.itemCode = "SVC";
    bill.lines().setLine(1, l);
    bill.afterEdit(1, SaleCol::ItemCode);
    EXPECT_TRUE(priced(bill).isEmpty());
    // The row itself is taken out, not just emptied, which leaves 49 of the 50.
    EXPECT_EQ(bill.lines().lineCount(), 49);
}

TEST_F(ItemEntry, DeleteOnTheDescriptionEmptiesTheLinesItem)
{
    PlainSaleBill& bill = added();
    bill.lines().setLine(1, line(7, 2));
    bill.deleteKey(1, SaleCol::Description);
    EXPECT_EQ(bill.cellText(1, SaleCol::Description), "");
    // The empty key is what makes calculateTotal pass over this row from now on.
    EXPECT_EQ(bill.cellText(1, SaleCol::ItemKey), "");
}

// ---- rows ----------------------------------------------------------------------------------

TEST_F(PlainSaleBillTest, InsertAndRemoveMoveTheLinesAndKeepTheNumbers)
{
    PlainSaleBill bill(settings());
    QVector<SaleLine> lines;
    // Item keys equal to the starting row numbers make every later shift readable from the key.
    for (int i = 1; i <= 9; ++i) lines << line(i, i);
    bill.lines().setLines(lines);
    // Item 3 moves down to row 4 and item 9 to row 10, and the serial numbers are given out again.
    bill.insertBlankRow(3);
    ASSERT_EQ(bill.lines().lineCount(), 10);
    EXPECT_EQ(bill.cellText(10, SaleCol::SN), "10");
    EXPECT_TRUE(bill.lines().line(3).isBlank());
    EXPECT_EQ(bill.lines().line(4).itemKey, 3);
    EXPECT_EQ(bill.lines().line(10).itemKey, 9);
    // Positions outside the grid are brought to its ends: 0 inserts at the top, and 40 in a grid
    // of 11 rows appends row 12.
    bill.insertBlankRow(0);
    EXPECT_TRUE(bill.lines().line(1).isBlank());
    bill.insertBlankRow(40);
    EXPECT_TRUE(bill.lines().line(12).isBlank());
    // The first call takes away the blank top row, which moves the blank row inserted earlier from
    // 4 to 3, where the second call removes it. Items 1 to 9 are then in rows 1 to 9 again, with
    // the appended blank row as the tenth.
    bill.removeGridRow(1);
    bill.removeGridRow(3);
    EXPECT_EQ(bill.lines().lineCount(), 10);
    EXPECT_EQ(bill.lines().line(2).itemKey, 2);
    EXPECT_EQ(bill.lines().line(3).itemKey, 3);
    EXPECT_EQ(bill.cellText(10, SaleCol::SN), "10");
    bill.removeGridRow(0);  // the heading row stays
    EXPECT_EQ(bill.lines().lineCount(), 10);
}

TEST_F(PlainSaleBillTest, CashReceivedGivesTheChangeToReturn)
{
    PlainSaleBill bill(settings());
    bill.totals.netAmount = 432.50;
    EXPECT_EQ(bill.amountToReturn("500"), "67.50");
    // Too little cash gives a negative figure, 400 - 432.50 = -32.50; it is not cut off at zero.
    EXPECT_EQ(bill.amountToReturn("400"), "-32.50");
}

TEST_F(PlainSaleBillTest, TheGridShowsVATCaptions)
{
    PlainSaleBill bill(settings());
    // The columns are given as plain numbers, so moving a column in the grid has to be followed
    // here.
    EXPECT_EQ(bill.lines().headerData(19, Qt::Horizontal).toString(), "VAT%");
    EXPECT_EQ(bill.lines().headerData(20, Qt::Horizontal).toString(), "VAT Amt");
}

}  // namespace
