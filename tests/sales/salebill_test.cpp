// The GST sale bill's logic: numbering, the header rules, the grid's column table and
// row operations, loading a stored bill and walking the bills of a working period.
#include "sales/salebillrules.h"
#include "sales/salelines.h"
#include "sales/salestore.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace sales;

namespace {

// Writes SalesMain and SalesSub rows straight into the tables, so a test can set up states such as
// an old out-of-use version of a bill without going through a save. The helpers fill few columns;
// a test that needs more adds them with an UPDATE after the rows exist.
class SaleStoreTest : public DbTest {
protected:
    // One SalesMain row; returns its Code.
    qint64 addBill(qint64 code, qint64 number, qint64 period = 1, bool inUse = true)
    {
        // The party name is built from the bill number, so number 9 is stored as "Bill 9". The
        // header test relies on that, and on the fixed cash flag and date.
        sql("INSERT INTO SalesMain (Code, Name, ExhibitionCode, IsInUse, PartyName, IsCash, Date)"
            " VALUES (?, ?, ?, ?, ?, 1, '2026-04-02')",
            {code, number, period, inUse ? 1 : 0, QStringLiteral("Bill %1").arg(number)});
        return code;
    }
    // SalesSub.Code takes the bill's Code, which is what ties a line to its SalesMain row, so the
    // lines of one bill share it. The period is fixed at 1, whatever period the bill was given.
    void addLine(qint64 code, int slNo, qint64 item, double qty, bool inUse = true)
    {
        sql("INSERT INTO SalesSub (Code, Name, SlNo, ItemCode, Qty, IsInUse, ExhibitionCode) VALUES (?, 1, ?, ?, ?, ?, 1)",
            {code, slNo, item, qty, inUse ? 1 : 0});
    }
};

}  // namespace

// ---- numbering -------------------------------------------------------------

TEST_F(SaleStoreTest, EmptyTableGivesCodeOneAndBillOne)
{
    EXPECT_EQ(okValue(nextSaleCode(db)), 1);
    EXPECT_EQ(okValue(nextSaleBillNumber(db)), 1);
}

// The next number is the largest one in the whole table plus one, with no filter on period or use.
// Number 7 on an unused version gives 8, and 12 in period 2 gives 13. Codes run separately: rows 1
// to 3 give 4.
TEST_F(SaleStoreTest, LargestNumberOfAnOutOfUseVersionOrAnotherPeriodCounts)
{
    addBill(1, 4, 1);
    addBill(2, 7, 1, /*inUse=*/false);  // an older version still holds the number
    EXPECT_EQ(okValue(nextSaleBillNumber(db)), 8);
    addBill(3, 12, 2);  // another working period continues the series
    EXPECT_EQ(okValue(nextSaleBillNumber(db)), 13);
    EXPECT_EQ(okValue(nextSaleCode(db)), 4);
}

// Both values lie above 4,294,967,295, so a step through a 32-bit integer anywhere on the way
// would change the result.
TEST_F(SaleStoreTest, NumbersAreSixtyFourBit)
{
    addBill(5'000'000'000LL, 6'000'000'000LL);
    EXPECT_EQ(okValue(nextSaleCode(db)), 5'000'000'001LL);
    EXPECT_EQ(okValue(nextSaleBillNumber(db)), 6'000'000'001LL);
}

// The rule is held by the database itself: the last INSERT goes straight to the table and is still
// refused. The out-of-use row with number 4 is no clash, which is what lets a bill keep its number
// from one version to the next.
TEST_F(SaleStoreTest, TwoVersionsInUseCannotShareABillNumber)
{
    addBill(1, 4);
    addBill(2, 4, 1, /*inUse=*/false);
    EXPECT_FALSE(db::exec(db, "INSERT INTO SalesMain (Code, Name, IsInUse) VALUES (3, 4, 1)").ok);
}

// ---- loading ---------------------------------------------------------------

TEST_F(SaleStoreTest, LinesComeInNumericSlNoOrderWithTheirNames)
{
    // Lines store codes and the names come from these master tables. Item 7 leads to unit 3 and
    // brand 4 is set on one line below; item 99 is left without a master row on purpose.
    sql("INSERT INTO MMeasurement (Code, Name) VALUES (3, 'Nos')");
    sql("INSERT INTO MBrand (Code, Name) VALUES (4, 'Acme')");
    sql("INSERT INTO MItemMaster (Code, Name, ItemCode, MeasurementCode) VALUES (7, 'Glass', 'G7', 3)");
    addBill(1, 1);
    // SlNo 10, 2, 5 is both the order of insertion and the order as text, so only a numeric sort
    // gives 2, 5, 10. Quantity equals SlNo, so the quantities checked below show the order.
    addLine(1, 10, 7, 10);
    addLine(1, 2, 7, 2);
    addLine(1, 5, 99, 5);   // an item that left the master keeps its key only
    addLine(1, 1, 7, 1, /*inUse=*/false);
    // Only the line with SlNo 2 gets a brand and taken parts, so the composed description is
    // expected on lines[0] alone.
    sql("UPDATE SalesSub SET BrandCode = 4, TakeDescription = 'desc', TakeWidth = '2', TakeHeight = '3' WHERE SlNo = 2");

    const LoadedBill loaded = loadSaleBill(db, "1", false);
    ASSERT_TRUE(loaded.ok()) << loaded.failure.description.toStdString();
    // ok() says that no read failed, not that a bill was found, so the bill is asserted separately
    // before it is used.
    ASSERT_TRUE(loaded.bill);
    const auto& lines = loaded.bill->lines;
    // Four lines were stored; the one with SlNo 1 is out of use and must not be loaded.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].qty, 2);
    EXPECT_EQ(lines[1].qty, 5);
    EXPECT_EQ(lines[2].qty, 10);
    EXPECT_EQ(lines[0].description, "Glass : desc ( 2 * 3 )");
    EXPECT_EQ(lines[0].brand, "Acme");
    EXPECT_EQ(lines[0].itemCode, "G7");
    EXPECT_EQ(lines[0].unit, "Nos");
    EXPECT_EQ(lines[1].itemKey, 99);
    EXPECT_EQ(lines[1].description, "");
    EXPECT_EQ(lines[1].unit, "");
}

// Code 4 exists in both MBrand and MNozzle, so the same stored BrandCode can be read either way.
// The last argument of loadSaleBill picks the table.
TEST_F(SaleStoreTest, PetrolPumpNamesTheNozzle)
{
    sql("INSERT INTO MBrand (Code, Name) VALUES (4, 'Acme')");
    sql("INSERT INTO MNozzle (Code, Name) VALUES (4, 'Nozzle 2')");
    addBill(1, 1);
    addLine(1, 1, 7, 1);
    sql("UPDATE SalesSub SET BrandCode = 4");
    EXPECT_EQ(loadSaleBill(db, "1", true).bill->lines[0].brand, "Nozzle 2");
    EXPECT_EQ(loadSaleBill(db, "1", false).bill->lines[0].brand, "Acme");
}

// Finding nothing is not an error: ok() stays true and the bill is empty. Key "2" belongs to a
// stored bill that is out of use, and "abc" is no number. Blanks around a valid key are ignored,
// so " 1 " still finds bill 1.
TEST_F(SaleStoreTest, BlankUnknownOrOutOfUseKeyFindsNoBill)
{
    addBill(1, 1);
    addBill(2, 2, 1, /*inUse=*/false);
    for (const char* key : {"", "  ", "3", "2", "abc"}) {
        const LoadedBill loaded = loadSaleBill(db, key, false);
        EXPECT_TRUE(loaded.ok()) << key;
        EXPECT_FALSE(loaded.bill) << key;
    }
    EXPECT_TRUE(loadSaleBill(db, " 1 ", false).bill);
}

// The header row is there but the read of its lines fails. The result then carries no bill at all,
// so a caller can't show a header without its lines, and the failure names the procedure it is
// reported under.
TEST_F(SaleStoreTest, AFailedReadIsReturnedUnderGetDetail)
{
    addBill(1, 1);
    sql("DROP TABLE SalesSub");
    const LoadedBill loaded = loadSaleBill(db, "1", false);
    EXPECT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.failure.procedure, "getDetail");
    EXPECT_FALSE(loaded.bill);
}

// The party code is compared as text, as it was stored. IsBankTransaction is never written here,
// so the last flag also shows that an unset column reads as false.
TEST_F(SaleStoreTest, HeaderComesBackAsStored)
{
    addBill(1, 9);
    sql("UPDATE SalesMain SET PartyCode = '12', MemberCode = 'S1', IsSaleOutsideState = 1, OtherExpenses = 0.4");
    const SaleBill b = *loadSaleBill(db, "1", false).bill;
    EXPECT_EQ(b.name, 9);
    EXPECT_EQ(b.partyCode, "12");
    EXPECT_EQ(b.partyName, "Bill 9");
    EXPECT_EQ(b.memberCode, "S1");
    EXPECT_TRUE(b.isCash);
    EXPECT_TRUE(b.isSaleOutsideState);
    EXPECT_FALSE(b.isBankTransaction);
    EXPECT_EQ(b.date, QDate(2026, 4, 2));
    EXPECT_DOUBLE_EQ(b.otherExpenses, 0.4);
}

// ---- walking ---------------------------------------------------------------

class SaleWalkTest : public SaleStoreTest {
protected:
    // The bills in reach are 9, 10 and 90 of period 1, with codes 11, 12 and 21. The largest
    // number goes in first, so insertion order can't pass for the right answer.
    void SetUp() override
    {
        SaleStoreTest::SetUp();
        addBill(21, 90);
        addBill(11, 9);
        addBill(12, 10);
        addBill(13, 50, 1, /*inUse=*/false);  // an old version is never walked to
        addBill(14, 30, 2);                   // another period's bill
    }
    // Walks period 1 and gives the Code of the bill reached, or empty text when there is none. The
    // starting point is a bill number, not a Code; First and Last are called without one.
    QString walk(Walk w, double from = 0) { return walkSaleBills(db, 1, w, from).code; }
};

// As text, 10 sorts before 9 and First would give 12. Next from 10 passes over 30, which is in
// period 2, and 50, which is out of use, and lands on 90. Walking past either end gives empty text
// and does not wrap round. Period 3 has no bills, so Last finds nothing.
TEST_F(SaleWalkTest, WalkingComparesBillNumbersAsNumbers)
{
    EXPECT_EQ(walk(Walk::First), "11");
    EXPECT_EQ(walk(Walk::Last), "21");
    EXPECT_EQ(walk(Walk::Next, 9), "12");
    EXPECT_EQ(walk(Walk::Next, 10), "21");
    EXPECT_EQ(walk(Walk::Previous, 90), "12");
    EXPECT_EQ(walk(Walk::Next, 0), "11");  // from an emptied window
    EXPECT_EQ(walk(Walk::Next, 90), "");
    EXPECT_EQ(walk(Walk::Previous, 9), "");
    EXPECT_EQ(walkSaleBills(db, 3, Walk::Last).code, "");
}

// The number arrives as typed text and must match a bill exactly. Number 30 is found under period
// 2 and not under period 1, and text that is empty or no number finds nothing.
TEST_F(SaleWalkTest, GoToFindsOnlyBillsInUseOfThePeriod)
{
    EXPECT_EQ(saleBillOfNumber(db, 1, "10").code, "12");
    EXPECT_EQ(saleBillOfNumber(db, 1, "30").code, "");  // another period
    EXPECT_EQ(saleBillOfNumber(db, 2, "30").code, "14");
    EXPECT_EQ(saleBillOfNumber(db, 1, "50").code, "");  // out of use
    EXPECT_EQ(saleBillOfNumber(db, 1, "ten").code, "");
    EXPECT_EQ(saleBillOfNumber(db, 1, "").code, "");
}

// ---- the Cash / Cash to Party rule ----------------------------------------

struct CashCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    bool cash;
    bool cashToParty;
    // Empty text in the two input boxes stands for no chosen party and no typed name.
    const char* code;
    const char* typedName;
    const char* wantCode;
    const char* wantName;
};

class CashRuleTest : public ::testing::TestWithParam<CashCase> {};

// The party boxes go in as code and name, and the rule returns a new pair, so the input strings
// stay as the table gives them.
TEST_P(CashRuleTest, SetsPartyBoxes)
{
    const CashCase& c = GetParam();
    const PartyBoxes out = applyCashRule(c.cash, c.cashToParty, {c.code, c.typedName});
    EXPECT_EQ(out.code, QString(c.wantCode));
    EXPECT_EQ(out.name, QString(c.wantName));
}

// Plain cash ends without a code: a code with a name clears both boxes, a name without a code
// stays, and a blank name becomes "Cash". Cash to Party needs code and name together, otherwise
// both are cleared. Credit keeps the code even without a name but drops a name that has no code.
// Two credit rows set cashToParty to show that it changes nothing there.
INSTANTIATE_TEST_SUITE_P(
    Table, CashRuleTest,
    ::testing::Values(
        CashCase{"CashDropsChosenParty", true, false, "5", "Party", "", ""},
        CashCase{"CashKeepsTypedName", true, false, "", "Walk-in", "", "Walk-in"},
        CashCase{"CashCodeWithoutNameBecomesCash", true, false, "5", " ", "", "Cash"},
        CashCase{"CashNothingEnteredBecomesCash", true, false, "", "", "", "Cash"},
        CashCase{"CashToPartyKeepsChosenParty", true, true, "5", "Party", "5", "Party"},
        CashCase{"CashToPartyDropsTypedName", true, true, "", "Walk-in", "", ""},
        CashCase{"CashToPartyDropsCodeWithoutName", true, true, "5", "", "", ""},
        CashCase{"CashToPartyNothingEntered", true, true, "", "", "", ""},
        CashCase{"CreditKeepsChosenParty", false, false, "5", "Party", "5", "Party"},
        CashCase{"CreditDropsTypedName", false, false, "", "Cash", "", ""},
        CashCase{"CreditKeepsCodeWithoutName", false, true, "5", "", "5", ""},
        CashCase{"CreditNothingEntered", false, true, "", "", "", ""}),
    caseName<CashCase>);

// The start depends on the text passed in. For "11" the name is "Cash" at once, the same result
// the cash rule gives when nothing is entered.
TEST(NewSaleBill, CashFirmsStartWithACashBillNamedCash)
{
    const NewBillStart cash = newBillStart("11");
    EXPECT_TRUE(cash.isCash);
    EXPECT_FALSE(cash.isCashToParty);
    EXPECT_EQ(cash.partyName, "Cash");
    const NewBillStart credit = newBillStart("5");
    EXPECT_FALSE(credit.isCash);
    EXPECT_FALSE(credit.isCashToParty);
    EXPECT_EQ(credit.partyName, "");
}

// ---- the column table ------------------------------------------------------

TEST(SaleColumns, SimpleBillingHidesTheSixAmountColumnsWhileGSTFollowsHideGST)
{
    // Width 0 is how a column is hidden. The two settings act on different columns: simple billing
    // takes the discount, net and total tax columns, and the description grows from 3500 to 7950,
    // while hideGST alone governs the split rates and cess.
    SaleGridSettings s;
    s.simpleBilling = true;
    s.hideGST = false;
    for (SaleCol c : {SaleCol::DiscountPercent, SaleCol::DiscountAmount, SaleCol::NetAmount, SaleCol::TaxPercent,
                      SaleCol::TaxAmount, SaleCol::NetTotal})
        EXPECT_EQ(saleColumnWidth(c, s), 0) << int(c);
    EXPECT_EQ(saleColumnWidth(SaleCol::Description, s), 7950);
    EXPECT_EQ(saleColumnWidth(SaleCol::CGSTPercent, s), 450);
    EXPECT_EQ(saleColumnWidth(SaleCol::CessAmount, s), 800);
    s.hideGST = true;
    // The loop counts through the enum values, so it relies on the GST columns lying side by side
    // in SaleCol. A column placed between them would be expected to hide too.
    for (int c = int(SaleCol::CGSTPercent); c <= int(SaleCol::CessAmount); ++c)
        EXPECT_EQ(saleColumnWidth(SaleCol(c), s), 0) << c;
    s.simpleBilling = false;
    EXPECT_EQ(saleColumnWidth(SaleCol::DiscountPercent, s), 600);
    EXPECT_EQ(saleColumnWidth(SaleCol::NetTotal, s), 800);
    EXPECT_EQ(saleColumnWidth(SaleCol::Description, s), 3500);
}

// The pump setting wins over showBrand, and the description gives up 2000 for the wider column:
// 3500 becomes 1500, and 7950 becomes 5950 in simple billing. Without the pump, showBrand decides
// between 0 and 1000.
TEST(SaleColumns, PetrolPumpShowsTheNozzleWhateverTheBrandSetting)
{
    SaleGridSettings s;
    s.petrolPump = true;
    s.showBrand = false;
    EXPECT_EQ(saleColumnCaption(SaleCol::Brand, s), "Nozzle");
    EXPECT_EQ(saleColumnWidth(SaleCol::Brand, s), 1500);
    EXPECT_EQ(saleColumnWidth(SaleCol::Description, s), 1500);
    s.simpleBilling = true;
    EXPECT_EQ(saleColumnWidth(SaleCol::Description, s), 5950);
    s.petrolPump = false;
    EXPECT_EQ(saleColumnCaption(SaleCol::Brand, s), "Brand");
    EXPECT_EQ(saleColumnWidth(SaleCol::Brand, s), 0);
    s.showBrand = true;
    EXPECT_EQ(saleColumnWidth(SaleCol::Brand, s), 1000);
}

// These columns carry data the logic needs, such as the item key, but the user never sees them.
// The rate differs: it is visible and takes typing only when salePriceEditable is set.
TEST(SaleColumns, KeyAndTakenColumnsAreHiddenAndUncaptioned)
{
    const SaleGridSettings s;
    for (SaleCol c : {SaleCol::FreeQty, SaleCol::TotalQty, SaleCol::BrandKey, SaleCol::CategoryKey, SaleCol::ItemKey,
                      SaleCol::TakenDescription, SaleCol::TakenWidth, SaleCol::TakenHeight})
        EXPECT_EQ(saleColumnWidth(c, s), 0) << int(c);
    EXPECT_EQ(saleColumnCaption(SaleCol::ItemKey, s), "");
    EXPECT_EQ(saleColumnCaption(SaleCol::NetTotal, s), "Net Tot. Amt");
    EXPECT_FALSE(saleColumnEditable(SaleCol::Rate, s));
    SaleGridSettings editable;
    editable.salePriceEditable = true;
    EXPECT_TRUE(saleColumnEditable(SaleCol::Rate, editable));
}

// The SN text comes from the row number passed in, not from the line, so rows need no renumbering
// after a move. Typed text is read up to where the number ends, so "2.5kg" gives 2.5.
TEST(SaleColumns, CellsReadAsTheGridShowsThem)
{
    SaleLine l;
    EXPECT_EQ(saleCellText(l, SaleCol::SN, 4), "4");
    EXPECT_EQ(saleCellText(l, SaleCol::Qty, 4), "");  // a blank row carries no amounts
    setSaleCellText(l, SaleCol::Qty, "2.5kg");
    setSaleCellText(l, SaleCol::ItemKey, "17");
    setSaleCellText(l, SaleCol::SerialNo, "S-1");
    EXPECT_EQ(l.qty, 2.5);
    EXPECT_EQ(l.itemKey, 17);
    EXPECT_EQ(saleCellText(l, SaleCol::Qty, 1), "2.50");
    EXPECT_EQ(saleCellText(l, SaleCol::ItemKey, 1), "17");
    EXPECT_EQ(saleCellText(l, SaleCol::SerialNo, 1), "S-1");
    // The rate was never set. It reads "0.00" where the blank row gave empty text, because the
    // line now has contents.
    EXPECT_EQ(saleCellText(l, SaleCol::Rate, 1), "0.00");
}

// The size is added only when width and height are both present, and a description of blanks is
// dropped along with its colon.
TEST(SaleColumns, DescriptionExtensionParts)
{
    EXPECT_EQ(describeLine("Glass", "desc", "2", "3"), "Glass : desc ( 2 * 3 )");
    EXPECT_EQ(describeLine("Glass", " ", "2", "3"), "Glass ( 2 * 3 )");
    EXPECT_EQ(describeLine("Glass", "desc", "", "3"), "Glass : desc");
}

// ---- the line model's row operations ---------------------------------------

namespace {

// Row r gets key r and quantity r * 10, so a row can be recognised after it has moved. The model
// passed in is returned, which lets a test chain the operation it checks.
SaleLineModel& fiveLines(SaleLineModel& m)
{
    m.appendBlankRows(5);
    for (int r = 1; r <= 5; ++r) {
        SaleLine l;
        l.itemKey = r;
        l.qty = r * 10;
        m.setLine(r, l);
    }
    return m;
}

// Rows are counted from 1, and a blank row shows up as key 0.
QList<qint64> keys(const SaleLineModel& m)
{
    QList<qint64> out;
    for (int r = 1; r <= m.lineCount(); ++r) out << m.line(r).itemKey;
    return out;
}

QStringList numbers(const SaleLineModel& m)
{
    QStringList out;
    for (int r = 1; r <= m.lineCount(); ++r) out << m.text(r, SaleCol::SN);
    return out;
}

}  // namespace

// The new row takes position 3 and the old row 3 becomes row 4; the numbers then run from 1 to 6
// without a gap.
TEST(SaleLineModel, InsertBlankRowOnRowThreeMovesTheRestDown)
{
    SaleLineModel m;
    fiveLines(m).insertBlankRow(3);
    EXPECT_EQ(keys(m), (QList<qint64>{1, 2, 0, 3, 4, 5}));
    EXPECT_EQ(numbers(m), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(m.text(3, SaleCol::Qty), "");
}

// Insertion is above the given row even at the end, so the blank becomes row 5 and key 5 moves to
// row 6.
TEST(SaleLineModel, InsertBlankRowOnTheLastRowMovesItIntoTheNewLastRow)
{
    SaleLineModel m;
    fiveLines(m).insertBlankRow(5);
    EXPECT_EQ(keys(m), (QList<qint64>{1, 2, 3, 4, 0, 5}));
}

// Row numbers refer to the grid as it stands at the call: after row 2 is gone, row 4 holds key 5.
// Row 0 and rows past the end are ignored.
TEST(SaleLineModel, RemoveItemMovesRowsUpAndNumbersStayInOrder)
{
    SaleLineModel m;
    fiveLines(m).removeGridRow(2);
    EXPECT_EQ(keys(m), (QList<qint64>{1, 3, 4, 5}));
    m.removeGridRow(4);
    EXPECT_EQ(keys(m), (QList<qint64>{1, 3, 4}));
    EXPECT_EQ(numbers(m), (QStringList{"1", "2", "3"}));
    m.removeGridRow(0);  // the caption row is no line
    m.removeGridRow(9);
    EXPECT_EQ(m.lineCount(), 3);
}

TEST(SaleLineModel, AddItemAppendsFiveNumberedRows)
{
    SaleLineModel m;
    fiveLines(m).addItemRows();
    EXPECT_EQ(m.lineCount(), 10);
    EXPECT_EQ(m.text(10, SaleCol::SN), "10");
    EXPECT_TRUE(m.line(10).isBlank());
}

TEST(SaleLineModel, OnlyEditableColumnsTakeTypingWhileEditing)
{
    SaleLineModel m;
    m.appendBlankRows(1);
    const QModelIndex qty = m.index(0, int(SaleCol::Qty));
    const QModelIndex unit = m.index(0, int(SaleCol::Unit));
    EXPECT_FALSE(m.flags(qty) & Qt::ItemIsEditable);
    m.setEditing(true);
    EXPECT_TRUE(m.flags(qty) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(unit) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.setData(qty, "3"));
    EXPECT_EQ(m.line(1).qty, 3);
}

