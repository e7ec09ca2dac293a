// Showing a stored purchase bill and walking the bills of a working period.
#include "purchases/purchasecolumns.h"
#include "purchases/purchasestore.h"
#include "purchasestest.h"
#include "support/params.h"

using namespace purchases;

namespace {

class PurchaseStoreTest : public PurchaseTest {};

TEST_F(PurchaseStoreTest, LinesComeInNumericOrderWithTheirSerialsAndStoredValues)
{
    insertRow("MMeasurement", {{"Code", 2}, {"Name", "PCS"}});
    insertRow("MBrand", {{"Code", 3}, {"Name", "ACME"}});
    // The item points at brand 9, which is not in the brand table created here, while one bill
    // line below stores brand 3. Finding ACME on that line and nothing on the others shows that
    // the line's own key is used.
    makeItem(7, {{"Name", "HAMMER"}, {"MeasurementCode", 2}, {"BrandCode", 9}});
    addBill(1, 1, {{"ConcessionPercent", 2.5}, {"PartyName", "SUPPLIER"}});
    // Sorted as text, OrderBy 10 would come between 1 and 2. Sorted as numbers the order is 1, 2,
    // 10, which gives the serials 4, 5, 3.
    addBillLine(1, 7, {{"OrderBy", 10}, {"SlNo", 3}, {"Rate", 12.5}});
    addBillLine(1, 7, {{"OrderBy", 2}, {"SlNo", 5}, {"BrandCode", 3}, {"Qty", 10}});
    addBillLine(1, 7, {{"OrderBy", 1}, {"SlNo", 4}});
    // A retired line is left out even though the bill itself is in use.
    addBillLine(1, 7, {{"OrderBy", 3}, {"SlNo", 9}, {"IsInUse", 0}});

    // The blanks around the code are ignored.
    const auto bill = okValue(loadPurchase(db, " 1 "));
    ASSERT_TRUE(bill);
    ASSERT_EQ(bill->lines.size(), 3);
    EXPECT_EQ(cellText(bill->lines[0], PurchaseCol::SlNo), "4");
    EXPECT_EQ(cellText(bill->lines[1], PurchaseCol::SlNo), "5");
    EXPECT_EQ(cellText(bill->lines[2], PurchaseCol::SlNo), "3");
    // The CP cell is filled from the Rate column.
    EXPECT_EQ(cellText(bill->lines[2], PurchaseCol::CP), "12.5");
    EXPECT_EQ(cellText(bill->lines[1], PurchaseCol::Qty), "10");
    EXPECT_EQ(bill->lines[1].brand, "ACME") << "brand by the key stored on the line";
    EXPECT_EQ(bill->lines[0].brand, "");
    EXPECT_EQ(bill->lines[0].description, "HAMMER");
    EXPECT_EQ(bill->lines[0].unit, "PCS");
    EXPECT_EQ(bill->lines[0].itemCodeText, "IC7");
    EXPECT_EQ(bill->header.concessionPercent, 2.5);
    EXPECT_EQ(bill->header.partyName, "SUPPLIER");
    EXPECT_EQ(bill->header.date, QDate(2026, 12, 1));
}

TEST_F(PurchaseStoreTest, BlankRetiredAndUnknownCodesShowNothing)
{
    // Versions 1 and 2 share number 1. Asking for code 1 must show nothing and not slide over to
    // the version in use.
    addBill(1, 1, {{"IsInUse", 0}});
    addBill(2, 1);
    EXPECT_FALSE(okValue(loadPurchase(db, "  ")));
    EXPECT_FALSE(okValue(loadPurchase(db, "1")));
    EXPECT_FALSE(okValue(loadPurchase(db, "99")));
    // A code that is not a number gives an empty result, like a code that does not exist.
    EXPECT_FALSE(okValue(loadPurchase(db, "abc")));
    EXPECT_TRUE(okValue(loadPurchase(db, "2")));
}

// Sets up the in-use numbers 5, 9, 10 and 100 of this period, plus a retired 7 and a 50 of another
// period that a walk has to step over. As text 10 and 100 would sort before 5 and 9, so the
// expected steps hold only for a numeric comparison.
class PurchaseWalkTest : public PurchaseTest {
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        // Codes differ from numbers, so a walk by Code would show the wrong bill.
        addBill(30, 100);
        addBill(10, 9);
        addBill(20, 10);
        addBill(5, 5);
        addBill(6, 7, {{"IsInUse", 0}});            // a retired version
        addBill(40, 50, {{"ExhibitionCode", kOtherPeriod}});  // another period
    }
};

struct WalkCase {
    const char* name;
    Walk step;
    // The number on screen when the step is taken; empty when no bill is shown.
    const char* shown;
    // The Code of the bill to show next, not its number; "" when there is none.
    const char* code;
};

class PurchaseWalk : public PurchaseWalkTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(PurchaseWalk, GoesByNumberAmongInUseBillsOfThePeriod)
{
    const WalkCase& c = GetParam();
    EXPECT_EQ(okValue(walkPurchase(db, kPeriod, c.step, c.shown)), c.code);
}

// Next looks for the smallest number above the one shown, and Previous for the largest below it.
// The shown number need not exist in this period: from 50 the next is 100, whose code is 30. With
// nothing shown, Next gives the first bill and Previous gives none.
INSTANTIATE_TEST_SUITE_P(Purchase, PurchaseWalk,
                         ::testing::Values(WalkCase{"NextFromNineIsTen", Walk::Next, "9", "20"},
                                           WalkCase{"NextFromTenIsHundred", Walk::Next, "10", "30"},
                                           WalkCase{"NextAtTheLastIsNone", Walk::Next, "100", ""},
                                           WalkCase{"PreviousFromTenIsNine", Walk::Previous, "10", "10"},
                                           WalkCase{"PreviousSkipsRetiredSeven", Walk::Previous, "9", "5"},
                                           WalkCase{"PreviousAtTheFirstIsNone", Walk::Previous, "5", ""},
                                           WalkCase{"NextFromEmptyIsTheSmallest", Walk::Next, "", "5"},
                                           WalkCase{"PreviousFromEmptyIsNone", Walk::Previous, "", ""},
                                           WalkCase{"FirstIsTheSmallestNumber", Walk::First, "", "5"},
                                           WalkCase{"LastIsTheLargestNumber", Walk::Last, "", "30"},
                                           WalkCase{"OtherPeriodWalksThisOne", Walk::Next, "50", "30"}),
                         caseName<WalkCase>);

TEST_F(PurchaseWalkTest, GoToComparesTheNumber)
{
    // The typed text is compared by its numeric value, so "05" and "5.0" both find bill 5.
    EXPECT_EQ(okValue(findPurchaseByNumber(db, kPeriod, "05")), "5");
    EXPECT_EQ(okValue(findPurchaseByNumber(db, kPeriod, "5.0")), "5");
    EXPECT_EQ(okValue(findPurchaseByNumber(db, kPeriod, "7")), "") << "only a retired version has 7";
    EXPECT_EQ(okValue(findPurchaseByNumber(db, kPeriod, "50")), "") << "50 is of another period";
    // Text that is no number at all finds nothing; it is neither taken as 0 nor reported as an
    // error.
    for (const char* notANumber : {"", "-", ".", "1.2.3"})
        EXPECT_EQ(okValue(findPurchaseByNumber(db, kPeriod, notANumber)), "") << notANumber;
}

TEST_F(PurchaseWalkTest, EmptyPeriodWalksNowhere)
{
    for (Walk w : {Walk::First, Walk::Previous, Walk::Next, Walk::Last})
        EXPECT_EQ(okValue(walkPurchase(db, "77", w, "")), "");
}

TEST_F(PurchaseStoreTest, ModifyIsRefusedForGstBillsInThePlainWindowAndOtherPeriods)
{
    addBill(1, 1);
    // A stored GST percentage of 0 does not make this a GST bill, so the plain window may still
    // modify it.
    addBillLine(1, 7, {{"CGSTPercent", 0}});
    addBill(2, 2);
    // Cess alone is enough to mark the bill as saved with GST.
    addBillLine(2, 7, {{"CessPercent", 12}});
    // Has no lines, so the refusal rests on the other-state flag in the header.
    addBill(3, 3, {{"IsFromOtherState", 1}});
    addBill(4, 4, {{"ExhibitionCode", kOtherPeriod}});
    // The optional is dereferenced without a check, so only codes of stored, in-use bills may be
    // passed.
    auto refusal = [&](int code, PurchaseKind kind) { return modifyRefusal(*okValue(loadPurchase(db, QString::number(code))), kind, kPeriod); };
    EXPECT_EQ(refusal(1, PurchaseKind::Plain), "");
    EXPECT_EQ(refusal(2, PurchaseKind::Plain), "Cannot modify - this bill was saved with GST");
    EXPECT_EQ(refusal(3, PurchaseKind::Plain), "Cannot modify - this bill was saved with GST");
    EXPECT_EQ(refusal(2, PurchaseKind::GST), "");
    // The period counts even in the GST window, which accepts the other bills here.
    EXPECT_EQ(refusal(4, PurchaseKind::GST), "Cannot modify - this bill belongs to another working period");
}

TEST_F(PurchaseStoreTest, OneInUseVersionPerNumberInAPeriod)
{
    // A retired version and a bill of another period may both share number 1 with the bill in use,
    // so these three inserts go through.
    addBill(1, 1, {{"IsInUse", 0}});
    addBill(2, 1);
    addBill(3, 1, {{"ExhibitionCode", kOtherPeriod}});
    QSqlQuery q(db);
    // Code 4 is new; what collides is number 1, in use, in the same period. The insert goes
    // straight to the table, so it is the database that turns it down, without help from the
    // save's own checks.
    q.prepare("INSERT INTO PurchaseMain (Code, Name, IsInUse, ExhibitionCode) VALUES (4, 1, 1, ?)");
    q.addBindValue(kPeriod);
    EXPECT_FALSE(q.exec());
}

}  // namespace
