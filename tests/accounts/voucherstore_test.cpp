/*
 * Runs the voucher store's functions against a test database and checks both the returned result
 * and the raw rows. A test seeds rows with addVoucher or lets saveVoucher write them, then reads
 * back through loadVoucher, walkVouchers, voucherCodeByNumber or plain SQL. The VoucherContext
 * passed to saveVoucher decides the table, the checks and the numbering: receiptContext() for
 * ordinary vouchers, saleReceiptContext() for the receipt of a sale. Changing a voucher writes a
 * new row and sets IsInUse of the old one to 0, so total rows and in-use rows are counted apart.
 */
#include "accounts/voucherstore.h"
#include "accountstest.h"
#include "core/db.h"

using namespace accounts;

namespace {

using VoucherStore = AccountsTest;

// Code and number run separately. The largest code, 41, belongs to a row that is not in use and
// still counts, so the new row gets 42. Numbers 12 and 13 belong to period 2, so the first receipt
// of the context's period is number 1.
TEST_F(VoucherStore, FirstReceiptOfANewPeriodIsOneWhileCodeContinues)
{
    addVoucher(40, 12, {{"ExhibitionCode", 2}});
    addVoucher(41, 13, {{"ExhibitionCode", 2}, {"IsInUse", 0}});
    const SaveResult saved = saveVoucher(db, filledVoucher(), receiptContext());
    const QString number = saved.number;
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "42");
    EXPECT_EQ(number, "1");
    // The Name column holds the voucher number, while Code identifies the row.
    EXPECT_EQ(value("SELECT Name FROM Receipts WHERE Code = 42").toString(), "1");
}

// Reads the row back through loadVoucher, so a field dropped on either the write or the read fails
// here.
TEST_F(VoucherStore, ASavedReceiptHoldsTheWindowsFieldsThePeriodAndTheUser)
{
    Voucher v = filledVoucher();
    // Zero is a valid amount and must come back as 0, not be taken for a missing one.
    v.amount = 0;
    v.chequeNo = "CH-12";
    v.chequeBank = "State Bank";
    v.chequeCity = "Kochi";
    v.chequeDate = QDate(2024, 3, 30);
    const SaveResult saved = saveVoucher(db, v, receiptContext());
    ASSERT_TRUE(saved.ok);
    const std::optional<Voucher> stored = okValue(loadVoucher(db, VoucherTable::Receipts, saved.code));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->partyCode, "7");
    EXPECT_EQ(stored->amount, 0);
    EXPECT_EQ(stored->accountCode, "1");
    EXPECT_EQ(stored->remark, "April rent");
    EXPECT_EQ(stored->date, kToday);
    EXPECT_EQ(stored->chequeDate, QDate(2024, 3, 30));
    EXPECT_EQ(stored->chequeNo, "CH-12");
    EXPECT_EQ(stored->chequeBank, "State Bank");
    EXPECT_EQ(stored->chequeCity, "Kochi");
    EXPECT_TRUE(stored->isInUse);
    EXPECT_EQ(stored->exhibitionCode, kPeriod);
    EXPECT_EQ(stored->userCode, "5");
    // A receipt that was not made for a sale bill has no sale number.
    EXPECT_TRUE(stored->saleName.isEmpty());
}

// Saving a loaded voucher is a modification: the new row takes the next code, 8, and keeps number
// 7, while row 7 gets IsInUse 0. A number may therefore occur in several rows, but in just one
// that is in use.
TEST_F(VoucherStore, ModifyingReceiptSevenRetiresTheOldRowWhichOnlyItsCodeStillReaches)
{
    for (int n = 1; n <= 7; ++n) addVoucher(n, n);
    std::optional<Voucher> shown = okValue(loadVoucher(db, VoucherTable::Receipts, "7"));
    ASSERT_TRUE(shown);
    // A save is refused without a party and an account, so both are filled in before the loaded
    // row is saved.
    shown->partyCode = "7";
    shown->accountCode = "1";
    shown->amount = 900;
    const SaveResult saved = saveVoucher(db, *shown, receiptContext());
    const QString number = saved.number;
    ASSERT_TRUE(saved.ok) << saved.failure.description.toStdString();
    EXPECT_EQ(saved.code, "8");
    EXPECT_EQ(number, "7");
    EXPECT_EQ(rows("Receipts", "Name = 7 AND IsInUse <> 0"), 1);
    EXPECT_EQ(value("SELECT IsInUse FROM Receipts WHERE Code = 7").toInt(), 0);

    // A walk takes the number shown and returns a code. After number 6 comes number 7, whose
    // in-use row is now code 8, so the retired row 7 is passed over.
    EXPECT_EQ(okValue(walkVouchers(db, VoucherTable::Receipts, kPeriod, Walk::Next, "6")), "8");
    EXPECT_EQ(okValue(walkVouchers(db, VoucherTable::Receipts, kPeriod, Walk::Last, "")), "8");
    EXPECT_EQ(okValue(walkVouchers(db, VoucherTable::Receipts, kPeriod, Walk::Previous, "7")), "6");
    EXPECT_EQ(okValue(voucherCodeByNumber(db, VoucherTable::Receipts, kPeriod, "7")), "8");
    // Loading by code does not filter on IsInUse. The retired row still shows its old amount of
    // 100, not the new 900.
    const std::optional<Voucher> old = okValue(loadVoucher(db, VoucherTable::Receipts, "7"));
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->isInUse);
    EXPECT_EQ(old->amount, 100);
}

// The version being replaced must still be in use at the moment of saving. Otherwise two windows
// holding the same voucher would each add a replacement, and one number would have two rows in
// use.
TEST_F(VoucherStore, AVersionRetiredMeanwhileByAnotherWindowIsRefusedAndNothingChanges)
{
    addVoucher(1, 1);
    std::optional<Voucher> shown = okValue(loadVoucher(db, VoucherTable::Receipts, "1"));
    ASSERT_TRUE(shown);
    shown->partyCode = "7";
    shown->accountCode = "1";
    ASSERT_TRUE(saveVoucher(db, *shown, receiptContext()).ok);  // the other window's save

    // shown still carries code 1, which the first save has just retired, so this save must notice
    // that its version is out of date.
    const SaveResult again = saveVoucher(db, *shown, receiptContext());
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(cannotSaveText(again.reasons), "Cannot save - \rThis voucher has been saved again in another window\r");
    // The two rows are the retired one and its first replacement; the refused save added none.
    EXPECT_EQ(rows("Receipts"), 2);
    EXPECT_EQ(rows("Receipts", "IsInUse <> 0"), 1);
}

// A modification reuses the number held in the voucher's name, so a blank name leaves no number
// for the new row. The save must end before it retires the stored version, or the voucher would
// have no row in use.
TEST_F(VoucherStore, AModifiedVersionWithoutANumberStopsTheSaveAndKeepsTheStoredOne)
{
    addVoucher(1, 1);
    std::optional<Voucher> shown = okValue(loadVoucher(db, VoucherTable::Receipts, "1"));
    ASSERT_TRUE(shown);
    shown->partyCode = "7";
    shown->accountCode = "1";
    shown->name = "";  // a damaged row's number

    const SaveResult saved = saveVoucher(db, *shown, receiptContext());
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(stopped(saved));
    EXPECT_EQ(rows("Receipts"), 1);
    EXPECT_EQ(rows("Receipts", "IsInUse <> 0"), 1);
}

// Retiring the old row and inserting the new one must succeed or fail together. If the old row
// were retired and the insert then failed, the voucher would vanish from walks and Go to.
TEST_F(VoucherStore, AFailedWriteLeavesTheVersionItWouldReplaceInUse)
{
    addVoucher(1, 1);
    // The trigger aborts an insert into Receipts but lets updates through, so a retirement left
    // standing after the failed insert would show.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON Receipts BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    Voucher shown = *okValue(loadVoucher(db, VoucherTable::Receipts, "1"));
    shown.partyCode = "7";
    shown.accountCode = "1";
    const SaveResult saved = saveVoucher(db, shown, receiptContext());
    EXPECT_FALSE(saved.ok);
    // Reasons are kept for refused input; a database error arrives in failure with the driver's
    // text.
    EXPECT_TRUE(saved.reasons.isEmpty());
    EXPECT_NE(saved.failure.description.indexOf("disk full"), -1) << saved.failure.description.toStdString();
    EXPECT_EQ(value("SELECT IsInUse FROM Receipts WHERE Code = 1").toInt(), 1);
}

// ---- validation -----------------------------------------------------------------------

struct CheckCase {
    const char* name;
    // Alters a voucher and context that would otherwise save, so a case states just what differs.
    std::function<void(Voucher&, VoucherContext&)> change;
    QString refusal;  // "" when the save goes through
    // Field named by the first refusal reason. Cases that save leave it at -1, as the test returns
    // before reading it.
    int focus = -1;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to a fixture that is already a test class, which is why it uses
// WithParamInterface and not TestWithParam.
class VoucherChecks : public AccountsTest, public ::testing::WithParamInterface<CheckCase> {};

// Runs one save per case. An empty refusal means that one row must be written; otherwise the full
// message, the field to focus and an untouched table are checked.
TEST_P(VoucherChecks, RefuseWithTheirReasonsOrSave)
{
    Voucher v = filledVoucher();
    VoucherContext ctx = receiptContext();
    GetParam().change(v, ctx);
    const SaveResult saved = saveVoucher(db, v, ctx);
    if (GetParam().refusal.isEmpty()) {
        EXPECT_TRUE(saved.ok) << cannotSaveText(saved.reasons).toStdString();
        // The table is read from ctx after the change has run, because a case may switch it to
        // Payments.
        EXPECT_EQ(rows(voucherTableName(ctx.table)), 1);
        return;
    }
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(cannotSaveText(saved.reasons), GetParam().refusal);
    // Must be an ASSERT, since first() on an empty list below is not allowed.
    ASSERT_FALSE(saved.reasons.isEmpty());
    EXPECT_EQ(saved.reasons.first().field, GetParam().focus);
    EXPECT_EQ(rows(voucherTableName(ctx.table)), 0);
}

// When both party and account are missing, both reasons appear in one message, party first, and
// the focus goes to the party. Text that is no number and a blank amount give the same refusal,
// while 0.00 saves. With typedParty set the name is checked in place of the code, and a name of
// blanks counts as missing. Payments use the customer wording too.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoucherChecks,
    ::testing::Values(
        CheckCase{"NeitherPartyNorAccount",
                  [](Voucher& v, VoucherContext&) { v.partyCode.clear(), v.accountCode.clear(); },
                  "Cannot save - \rCustomer Name cannot be blank\rAccount Name cannot be blank\r", PartyCodeField},
        CheckCase{"PaymentWithoutPartyNamesTheCustomerToo",
                  [](Voucher& v, VoucherContext& c) { v.partyCode.clear(), c.table = VoucherTable::Payments; },
                  "Cannot save - \rCustomer Name cannot be blank\r", PartyCodeField},
        CheckCase{"NoAccount", [](Voucher& v, VoucherContext&) { v.accountCode.clear(); },
                  "Cannot save - \rAccount Name cannot be blank\r", AccountCodeField},
        CheckCase{"AmountThatIsNoNumber", [](Voucher& v, VoucherContext&) { v.amount = typedAmount("abc"); },
                  "Cannot save - \rAmount should be a number\r", AmountField},
        CheckCase{"BlankAmount", [](Voucher& v, VoucherContext&) { v.amount = typedAmount(" "); },
                  "Cannot save - \rAmount should be a number\r", AmountField},
        CheckCase{"ZeroAmountIsSaved", [](Voucher& v, VoucherContext&) { v.amount = typedAmount("0.00"); }, ""},
        CheckCase{"TypedPartyMustNotBeBlank",
                  [](Voucher& v, VoucherContext& c) { c.typedParty = true, v.partyCode.clear(), v.partyName = "  "; },
                  "Cannot save - \rCustomer Name cannot be blank\r", PartyCodeField},
        CheckCase{"TypedPartyNeedsNoCode",
                  [](Voucher& v, VoucherContext& c) { c.typedParty = true, v.partyCode.clear(); }, ""},
        CheckCase{"SaleReceiptNeedsOnlyItsAccount",
                  [](Voucher& v, VoucherContext& c) { c = saleReceiptContext(kPeriod, "5"), v.partyCode.clear(); }, ""},
        CheckCase{"SaleReceiptWithoutAccount",
                  [](Voucher& v, VoucherContext& c) {
                      // Replaces the whole context, then clears both fields. The case before shows
                      // that a sale receipt saves without a party, so the missing account alone
                      // causes this refusal.
                      c = saleReceiptContext(kPeriod, "5"), v.partyCode.clear(), v.accountCode.clear();
                  },
                  "Cannot save - \rAccount Name cannot be blank\r", AccountCodeField}),
    [](const auto& info) { return std::string(info.param.name); });

// With typedParty the name goes into SalePartyName and no party code is stored. The last check
// accepts NULL as well as an empty text, because toString() gives "" for both.
TEST_F(VoucherStore, ATypedPartyIsStoredAsTheReceiptsCustomerName)
{
    Voucher v = filledVoucher();
    v.partyCode.clear();
    v.partyName = "Walk-in Anil";
    VoucherContext ctx = receiptContext();
    ctx.typedParty = true;
    const SaveResult saved = saveVoucher(db, v, ctx);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(value("SELECT SalePartyName FROM Receipts WHERE Code = ?", {saved.code}).toString(), "Walk-in Anil");
    EXPECT_EQ(value("SELECT Partycode FROM Receipts WHERE Code = ?", {saved.code}).toString(), "");
}

// The sale fields are filled in on the voucher and must still be NULL in Payments. The last line
// shows that the context's table is the one written.
TEST_F(VoucherStore, APaymentKeepsNoSaleLink)
{
    Voucher v = filledVoucher();
    v.saleName = "12";
    v.salePartyName = "X";
    const SaveResult saved = saveVoucher(db, v, receiptContext(VoucherTable::Payments));
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(value("SELECT SaleName FROM Payments").isNull());
    EXPECT_TRUE(value("SELECT SalePartyName FROM Payments").isNull());
    EXPECT_EQ(rows("Receipts"), 0);
}

// ---- walking and Go to ----------------------------------------------------------------

TEST_F(VoucherStore, WalkingKeepsToTheInUseDocumentsOfThePeriodByNumber)
{
    // Codes and numbers differ: the in-use rows of the period are number 1 with code 5, number 2
    // with code 1 and number 10 with code 2. The expected values are codes, so they reveal which
    // order was followed.
    addVoucher(1, 2);
    addVoucher(2, 10);                          // 10 after 2 as numbers
    addVoucher(3, 5, {{"ExhibitionCode", 9}});  // another period
    addVoucher(4, 6, {{"IsInUse", 0}});         // a replaced version
    addVoucher(5, 1);
    // The shown argument is a voucher number; the result is a code, or empty when there is nothing
    // to move to.
    const auto walk = [&](Walk m, const QString& shown) {
        return okValue(walkVouchers(db, VoucherTable::Receipts, kPeriod, m, shown));
    };
    EXPECT_EQ(walk(Walk::First, ""), "5");
    EXPECT_EQ(walk(Walk::Last, ""), "2");
    // From number 2 the walk skips number 5 of the other period and the retired number 6, and
    // lands on number 10, which is code 2.
    EXPECT_EQ(walk(Walk::Next, "2"), "2");
    EXPECT_EQ(walk(Walk::Next, "10"), "");
    EXPECT_EQ(walk(Walk::Previous, "1"), "");
    EXPECT_EQ(walk(Walk::Previous, "10"), "1");
    // Next needs a starting number. With none shown it finds nothing and does not fall back to the
    // first voucher.
    EXPECT_EQ(walk(Walk::Next, ""), "");
    EXPECT_EQ(okValue(walkVouchers(db, VoucherTable::Payments, kPeriod, Walk::Last, "")), "");
}

TEST_F(VoucherStore, TheSaleReceiptWindowWalksByCode)
{
    // Ordered by code the rows run 1, 2, 3; ordered by number they run 2, 3, 1.
    addVoucher(1, 9);
    addVoucher(2, 3);
    addVoucher(3, 5);
    EXPECT_EQ(okValue(walkVouchers(db, VoucherTable::Receipts, kPeriod, Walk::Next, "1", WalkBy::Code)), "2");
    EXPECT_EQ(okValue(walkVouchers(db, VoucherTable::Receipts, kPeriod, Walk::Previous, "3", WalkBy::Code)), "1");
}

// Go to finds in-use vouchers of the given period whose number matches the typed text exactly. 05
// and 5.0 equal 5 as numbers but not as text, so they find nothing.
TEST_F(VoucherStore, GoToComparesTheNumberAsText)
{
    addVoucher(1, 5);
    addVoucher(2, 6, {{"IsInUse", 0}});
    addVoucher(3, 7, {{"ExhibitionCode", 9}});
    const auto go = [&](const QString& typed) {
        return okValue(voucherCodeByNumber(db, VoucherTable::Receipts, kPeriod, typed));
    };
    EXPECT_EQ(go("5"), "1");
    EXPECT_EQ(go("05"), "");
    EXPECT_EQ(go("5.0"), "");
    EXPECT_EQ(go("6"), "");
    EXPECT_EQ(go("7"), "");
    // The quotes are compared as part of the typed text, and no number looks like that.
    EXPECT_EQ(go("5' OR '1'='1"), "");
}

// ---- the receipt of a sale bill -------------------------------------------------------

TEST_F(VoucherStore, ASaleReceiptIsNumberedOneAboveTheWholeTablesLargest)
{
    // Sale receipts share one number sequence over all periods and retired rows. The period's own
    // largest is 4 and the largest in use is 30, but the retired 31 counts too, so the next is 32.
    addVoucher(1, 4);
    addVoucher(2, 30, {{"ExhibitionCode", 1}});
    addVoucher(3, 31, {{"IsInUse", 0}, {"ExhibitionCode", 1}});
    Voucher v = filledVoucher();
    v.saleName = "88";
    const SaveResult saved = saveVoucher(db, v, saleReceiptContext(kPeriod, "5"));
    const QString number = saved.number;
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(number, "32");
    // saleName links the receipt to its bill, and receiptsOfSale returns the codes of the receipts
    // found by it.
    EXPECT_EQ(okValue(receiptsOfSale(db, "88")), QStringList{saved.code});
}

// An empty table has no largest number to add one to, so numbering must start at 1.
TEST_F(VoucherStore, TheFirstSaleReceiptEverIsOne)
{
    const SaveResult saved = saveVoucher(db, filledVoucher(), saleReceiptContext(kPeriod, "5"));
    ASSERT_TRUE(saved.ok);
    const QString number = saved.number;
    EXPECT_EQ(number, "1");
}

// saveVoucher must take part in a transaction that is already open. If it committed on its own, a
// receipt would remain for a bill that was never stored.
TEST_F(VoucherStore, ASaleReceiptWrittenInsideABillThatFailsIsGoneWithIt)
{
    Voucher v = filledVoucher();
    v.saleName = "88";
    {
        db::Transaction bill(db);
        // Without an active transaction nothing would be rolled back, and the last check would
        // fail for the wrong reason.
        ASSERT_TRUE(bill.isActive());
        ASSERT_TRUE(saveVoucher(db, v, saleReceiptContext(kPeriod, "5")).ok);
        // Inside the transaction the same connection already sees the new receipt, so the zero
        // below comes from the rollback and not from a save that wrote nothing.
        EXPECT_EQ(rows("Receipts"), 1);
        // the bill's own write fails here: its guard is left without commit
    }
    EXPECT_EQ(rows("Receipts"), 0);
}

TEST_F(VoucherStore, TheReceiptsOfASaleAreItsInUseOnesOfEveryPeriodComparedAsText)
{
    // Just codes 1 and 3 match sale 12. Row 2 is retired, row 3 counts although its period
    // differs, 012 equals 12 only as a number, and 120 merely begins with it.
    addVoucher(1, 1, {{"SaleName", "12"}});
    addVoucher(2, 2, {{"SaleName", "12"}, {"IsInUse", 0}});
    addVoucher(3, 3, {{"SaleName", "12"}, {"ExhibitionCode", 1}});
    addVoucher(4, 4, {{"SaleName", "012"}});
    addVoucher(5, 5, {{"SaleName", "120"}});
    EXPECT_EQ(okValue(receiptsOfSale(db, "12")), (QStringList{"1", "3"}));
}

}  // namespace
