// The purchase return store: numbering, the versioned save with its postings on stock
// and batches, their reversal, and the reads a return is built from.
#include "core/db.h"
#include "purchases/purchasereturnstore.h"
#include "purchasestest.h"

#include <QRegularExpression>
#include <QSqlRecord>

using namespace purchases;
namespace pr = purchasereturns;

namespace {

// Each test builds a return from row() and ret(), saves it with add() or modify(), and reads the
// effect through stock(), batch() or everything(). The stored data holds two purchases with the
// same number, 4, in different periods, so a posting that ignores the period lands on the wrong
// batch and shows up in batch(20, 1).
class PurchaseReturnStoreTest : public PurchaseTest {
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        insertRow("MMeasurement", {{"Code", 2}, {"Name", "PCS"}});
        makeItem(7, {{"Name", "HAMMER"}, {"MeasurementCode", 2}});
        makeItem(8, {{"Name", "SAW"}});
        // Purchase 4 of this period: item 7 on line 1 with 10 open; item 8 on line 2.
        addBill(40, 4, {{"PartyCode", "5"}, {"PartyName", "SUPPLIER"}});
        addBillLine(40, 7, {{"Name", 4}, {"SlNo", 1}, {"Qty", 10}, {"TotalQty", 10}, {"BalanceQty", 10},
                            {"Rate", 20}});
        addBillLine(40, 8, {{"Name", 4}, {"SlNo", 2}, {"Qty", 6}, {"TotalQty", 6}, {"BalanceQty", 6}});
        // Purchase 4 of the earlier period: the same number, line and item, another batch.
        addBill(20, 4, {{"ExhibitionCode", kOtherPeriod}, {"PartyName", "OLD SUPPLIER"}});
        addBillLine(20, 7, {{"Name", 4}, {"SlNo", 1}, {"Qty", 8}, {"TotalQty", 8}, {"BalanceQty", 8},
                            {"ExhibitionCode", kOtherPeriod}});
        // Stock exists for the current period alone, 20 of each item; returns drawing on the
        // earlier period's batch are taken from it as well.
        for (qint64 item : {7, 8})
            insertRow("MItemStock", {{"ItemCode", item}, {"ExhibitionCode", kPeriod}, {"QtyInHand", 20}});
    }

    // A return row on a batch: purchase `name` of `period`, line `slNo`, item `item`.
    static ReturnLine row(double ret, double free = 0, qint64 item = 7, qint64 slNo = 1,
                          const QString& period = kPeriod, qint64 name = 4)
    {
        // No quantity in hand is set on the row, so a refusal for too large a quantity has to come
        // from what the database holds.
        ReturnLine l;
        l.itemCode = CellNumber::plain(double(item));
        l.slNo = CellNumber::plain(double(slNo));
        l.purchaseMainName = CellNumber::plain(double(name));
        l.batchPeriod = period;
        l.rate = CellNumber::plain(20);
        l.retQty = CellNumber::fixed(ret);
        l.freeQty = CellNumber::plain(free);
        return l;
    }
    static PurchaseReturn ret(const QVector<ReturnLine>& lines)
    {
        // The header carries no code of its own; tests that modify a return load it with shown()
        // or set the code.
        PurchaseReturn r;
        r.header.partyCode = QStringLiteral("5");
        r.header.partyName = QStringLiteral("SUPPLIER");
        r.header.purchaseMainName = QStringLiteral("4");
        r.header.date = QDate(2026, 12, 17);
        r.header.purchaseDate = QDate(2026, 12, 1);
        r.lines = lines;
        return r;
    }
    SaveResult add(const PurchaseReturn& r, const QString& period = kPeriod, pr::ReturnKind kind = pr::ReturnKind::GST,
                   bool withoutPurchaseNo = false)
    {
        // The false marks a new return; modify() passes true in the same place.
        return pr::savePurchaseReturn(db, r, {kind, false, period, "1", withoutPurchaseNo});
    }
    SaveResult modify(const PurchaseReturn& r) { return pr::savePurchaseReturn(db, r, {pr::ReturnKind::GST, true, kPeriod, "1"}); }
    PurchaseReturn shown(const QString& code)
    {
        const auto r = okValue(pr::loadPurchaseReturn(db, code));
        // A missing return is reported here, and the empty one handed back lets the test go on
        // without reading an empty optional.
        EXPECT_TRUE(r.has_value()) << qPrintable(code);
        return r.value_or(PurchaseReturn{});
    }
    // Reads the current period's stock, whichever period the returned batch belongs to.
    double stock(qint64 item)
    {
        return value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = ? AND ExhibitionCode = ?", {item, kPeriod})
            .toDouble();
    }
    // SoldQty/BalanceQty of purchase line (Code, SlNo).
    QString batch(qint64 code, qint64 slNo)
    {
        // Sold comes first: "4/6" is 4 gone from the batch and 6 still open. A line that does not
        // exist gives "none", so it cannot pass for "0/0".
        QSqlQuery q = sql("SELECT SoldQty, BalanceQty FROM PurchaseSub WHERE Code = ? AND SlNo = ?", {code, slNo});
        return q.next() ? q.value(0).toString() + "/" + q.value(1).toString() : QString("none");
    }
    // A text picture of the four tables a save can touch, compared before and after to show that
    // nothing changed. The table name in front of each row lets a test filter for one table, and
    // rowid keeps the order steady.
    QStringList everything()
    {
        QStringList out;
        for (const char* table : {"PurchaseReturnMain", "PurchaseReturnSub", "PurchaseSub", "MItemStock"}) {
            QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
            while (q.next()) {
                QStringList cells;
                for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
                out << QString::fromLatin1(table) + ": " + cells.join('|');
            }
        }
        return out;
    }
};

// The code counts over all periods and reaches 3, while the number starts again at 1 in period 4.
// A return without lines is accepted.
TEST_F(PurchaseReturnStoreTest, ANewPeriodRestartsNumbersWhileCodesRunOn)
{
    EXPECT_EQ(add(ret({})).number, "1");
    const SaveResult second = add(ret({}));
    EXPECT_EQ(second.code, "2");
    EXPECT_EQ(second.number, "2");
    const SaveResult next = add(ret({}), QStringLiteral("4"));
    EXPECT_EQ(next.code, "3");
    EXPECT_EQ(next.number, "1");
}

// Both kinds draw on one sequence of numbers within a period.
TEST_F(PurchaseReturnStoreTest, GstAndPlainReturnsNumberConsecutively)
{
    EXPECT_EQ(add(ret({})).number, "1");
    EXPECT_EQ(add(ret({}), kPeriod, pr::ReturnKind::Plain).number, "2");
    EXPECT_EQ(add(ret({})).number, "3");
}

// Returning 4 with 1 free takes 5 from stock (20 to 15) but counts 4 on the batch, since free
// goods do not reduce its balance.
TEST_F(PurchaseReturnStoreTest, AReturnTakesTotalFromStockAndReturnedFromItsBatchAndAModificationGivesBackFirst)
{
    const SaveResult saved = add(ret({row(4, 1)}));
    ASSERT_TRUE(saved.ok) << qPrintable(saved.failure.description);
    EXPECT_EQ(stock(7), 15);
    EXPECT_EQ(batch(40, 1), "4/6");
    EXPECT_EQ(batch(20, 1), "0/8");  // the earlier period's batch of the same key

    PurchaseReturn edited = shown(saved.code);
    ASSERT_EQ(edited.lines.size(), 1);
    // The 4 this return took plus the 6 still open: a modification may use all 10.
    EXPECT_EQ(edited.lines[0].qtyInHand.text(), "10");
    edited.lines[0].retQty = CellNumber::fixed(2);
    edited.lines[0].freeQty = CellNumber::plain(0);
    const SaveResult again = modify(edited);
    ASSERT_TRUE(again.ok) << qPrintable(cannotSaveText(again.reasons));
    EXPECT_EQ(again.number, "1");
    // The old version is given back before the new one is posted: 15 + 5 - 2 = 18.
    EXPECT_EQ(stock(7), 18);
    EXPECT_EQ(batch(40, 1), "2/8");
    // The replaced version is kept, with its rows marked as no longer in use, and the new version
    // gets the same number.
    EXPECT_EQ(value("SELECT COUNT(*) FROM PurchaseReturnSub WHERE Code = ? AND IsInUse = 0", {saved.code.toInt()}).toInt(), 1);
    EXPECT_EQ(value("SELECT IsInUse FROM PurchaseReturnMain WHERE Code = ?", {saved.code.toInt()}).toInt(), 0);
}

// If reversal and posting did not cancel out exactly, stock or batches would drift with each
// resave. The values compared are taken after the first save.
TEST_F(PurchaseReturnStoreTest, AnUnchangedResaveLeavesEverythingEqual)
{
    const SaveResult saved = add(ret({row(3), row(1, 0, 8, 2)}));
    ASSERT_TRUE(saved.ok);
    const double before7 = stock(7), before8 = stock(8);
    const QString batch1 = batch(40, 1), batch2 = batch(40, 2);
    const SaveResult again = modify(shown(saved.code));
    ASSERT_TRUE(again.ok) << qPrintable(cannotSaveText(again.reasons));
    EXPECT_EQ(stock(7), before7);
    EXPECT_EQ(stock(8), before8);
    EXPECT_EQ(batch(40, 1), batch1);
    EXPECT_EQ(batch(40, 2), batch2);
    // The modification is stored under a code of its own, so the reload asks for again.code and
    // not saved.code.
    const PurchaseReturn reloaded = shown(again.code);
    EXPECT_EQ(reloaded.lines.size(), 2);
    // 3 x 20 + 1 x 20 = 80.
    EXPECT_EQ(reloaded.header.totalAmount, 80);
}

TEST_F(PurchaseReturnStoreTest, LinesOfTwoPurchasesOfTwoPeriodsPostToTheirOwnBatches)
{
    const SaveResult saved = add(ret({row(3), row(2, 0, 7, 1, kOtherPeriod)}), kPeriod, pr::ReturnKind::GST, true);
    ASSERT_TRUE(saved.ok) << qPrintable(cannotSaveText(saved.reasons) + saved.failure.description);
    EXPECT_EQ(batch(40, 1), "3/7");
    EXPECT_EQ(batch(20, 1), "2/6");
    // Both lines come out of the current period's stock: 20 - 3 - 2 = 15.
    EXPECT_EQ(stock(7), 15);
    // A modification gives each line back to its own batch.
    PurchaseReturn edited = shown(saved.code);
    edited.lines[1].retQty = CellNumber::fixed(1);
    ASSERT_TRUE(modify(edited).ok);
    EXPECT_EQ(batch(40, 1), "3/7");
    EXPECT_EQ(batch(20, 1), "1/7");
}

// A purchase loaded for return has zero in its return quantities, and saving it untouched must
// post nothing. Item 9 has no stock row, so a posting of zero that created one would be noticed.
// Its purchase line has 1 free piece, which must not find its way into the return's total.
TEST_F(PurchaseReturnStoreTest, AnUneditedRowMovesNothing)
{
    insertRow("MItemMaster", {{"Code", 9}, {"Name", "NAIL"}, {"ItemCode", "IC9"}});
    addBillLine(40, 9, {{"Name", 4}, {"SlNo", 3}, {"Qty", 5}, {"TotalQty", 5}, {"BalanceQty", 5}, {"FreeQty", 1}});
    const auto purchase = okValue(pr::readPurchaseForReturn(db, kPeriod, "4"));
    ASSERT_TRUE(purchase.has_value());
    const QStringList before = everything();
    ASSERT_TRUE(add(*purchase).ok);
    EXPECT_EQ(stock(7), 20);
    EXPECT_EQ(batch(40, 3), "0/5");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemStock WHERE ItemCode = 9").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PurchaseReturnSub WHERE TotalQty <> 0").toInt(), 0);
    // The filter text does not match rows of PurchaseReturnSub, which the save does add to.
    EXPECT_EQ(everything().filter("PurchaseSub:"), before.filter("PurchaseSub:"));
}

// With the flag set the header's purchase number is stored as NULL, though the return was built
// with 4. The lines still need theirs, with the period, to reach the batch.
TEST_F(PurchaseReturnStoreTest, WithoutPurchaseNumberTheHeaderKeepsNoneWhileLinesKeepTheirs)
{
    const SaveResult saved = add(ret({row(1)}), kPeriod, pr::ReturnKind::GST, true);
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(value("SELECT PurchaseMainName FROM PurchaseReturnMain WHERE Code = ?", {saved.code.toInt()}).isNull());
    EXPECT_EQ(value("SELECT PurchaseMainName FROM PurchaseReturnSub WHERE Code = ?", {saved.code.toInt()}).toInt(), 4);
    EXPECT_EQ(value("SELECT PurchaseSubExhibitionCode FROM PurchaseReturnSub").toString(), kPeriod);
    EXPECT_EQ(add(ret({row(1)})).ok, true);
    // Without the flag, the second return (code 2) stores the number in its header.
    EXPECT_EQ(value("SELECT PurchaseMainName FROM PurchaseReturnMain WHERE Code = 2").toInt(), 4);
}

// The modification has to reverse the stored version before it inserts lines, so a failure at the
// insert comes with changes already made.
TEST_F(PurchaseReturnStoreTest, AnInjectedFailureChangesNothing)
{
    const SaveResult saved = add(ret({row(4, 1)}));
    ASSERT_TRUE(saved.ok);
    const QStringList before = everything();
    // In SQLite, RAISE(ABORT) undoes the failing statement alone and leaves the transaction open,
    // so the rest of the save has to be rolled back by the store.
    sql("CREATE TRIGGER fail_line BEFORE INSERT ON PurchaseReturnSub BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    PurchaseReturn edited = shown(saved.code);
    edited.lines[0].retQty = CellNumber::fixed(2);
    const SaveResult failed = modify(edited);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.failure.failed());
    EXPECT_EQ(everything(), before);
}

// The parameter is true for a modification and false for a new return. WithParamInterface adds it
// to a fixture that already derives from the GoogleTest base.
class PurchaseReturnForcedFailure : public PurchaseReturnStoreTest, public ::testing::WithParamInterface<bool> {};

// The second line fails after the first has moved stock and its batch (and, in Edit,
// after the stored version was reversed): nothing of it stays.
TEST_P(PurchaseReturnForcedFailure, AFailureAtTheSecondLineLeavesEveryTableAsBefore)
{
    const bool editing = GetParam();
    PurchaseReturn r = ret({row(2), row(1, 0, 8, 2)});
    if (editing) {
        // This save holds a line of item 8 itself, so it has to come before the trigger is
        // created.
        const SaveResult saved = add(ret({row(1), row(3, 0, 8, 2)}));
        ASSERT_TRUE(saved.ok) << qPrintable(saved.failure.description);
        // Gives the new lines the identity of the stored return, so that the save replaces it.
        r.header.code = saved.code;
    }
    // The condition on item 8 lets the first line, item 7, through.
    sql("CREATE TRIGGER fail_line BEFORE INSERT ON PurchaseReturnSub WHEN NEW.ItemCode = 8 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QStringList before = everything();
    const SaveResult failed = editing ? modify(r) : add(r);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.failure.description.contains("disk full")) << qPrintable(failed.failure.description);
    EXPECT_EQ(everything(), before);
}

INSTANTIATE_TEST_SUITE_P(Modes, PurchaseReturnForcedFailure, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Edit" : "Add"); });

// The first modification replaces the version that was loaded, so the same copy used again refers
// to one no longer in use. Accepting it would overwrite the newer version unseen.
TEST_F(PurchaseReturnStoreTest, AStaleVersionIsRefusedAndChangesNothing)
{
    const SaveResult saved = add(ret({row(4)}));
    const PurchaseReturn first = shown(saved.code);
    ASSERT_TRUE(modify(first).ok);
    const QStringList before = everything();
    const SaveResult stale = modify(first);
    EXPECT_FALSE(stale.ok);
    EXPECT_EQ(cannotSaveText(stale.reasons), "Cannot save - \rThis return has been saved again in another window\r");
    EXPECT_EQ(everything(), before);
}

// With the rows deleted there is no newer version to point to, so the reason differs from that of
// a stale copy. The snapshot is taken after the deletion.
TEST_F(PurchaseReturnStoreTest, ModifyingAReturnNoLongerStoredAtAllSaysSo)
{
    const SaveResult saved = add(ret({row(4)}));
    const PurchaseReturn first = shown(saved.code);
    sql("DELETE FROM PurchaseReturnSub");
    sql("DELETE FROM PurchaseReturnMain");
    const QStringList before = everything();
    const SaveResult gone = modify(first);
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(cannotSaveText(gone.reasons), "Cannot save - \rThis return no longer exists\r");
    EXPECT_EQ(everything(), before);
}

TEST_F(PurchaseReturnStoreTest, RowsOfOneBatchCannotTogetherReturnMoreThanItHolds)
{
    const QStringList before = everything();
    const SaveResult refused = add(ret({row(6), row(6)}));
    ASSERT_EQ(refused.reasons.size(), 1);
    EXPECT_EQ(refused.reasons[0].line, 1);
    EXPECT_EQ(refused.reasons[0].column, col(ReturnCol::RetQty));
    EXPECT_EQ(refused.reasons[0].text, "Qty In Hand is 4");
    EXPECT_EQ(everything(), before);
    // A modification may return again what its own stored version took.
    const SaveResult saved = add(ret({row(6), row(4)}));
    ASSERT_TRUE(saved.ok);
    // The batch is empty by now, yet the resave passes because the 10 taken by the stored version
    // count as available to it.
    EXPECT_TRUE(modify(shown(saved.code)).ok);
    EXPECT_EQ(batch(40, 1), "10/0");
}

TEST_F(PurchaseReturnStoreTest, ANegativeQuantityAndAMissingPartyAreRefused)
{
    // value(0) gives an empty reason if the list is empty, so the test fails on the text and does
    // not read past the end.
    EXPECT_EQ(add(ret({row(-2)})).reasons.value(0).text, "Ret. Qty cannot be less than 0");
    PurchaseReturn noParty = ret({row(1)});
    noParty.header.partyCode.clear();
    const SaveResult refused = add(noParty);
    ASSERT_EQ(refused.reasons.size(), 1);
    EXPECT_EQ(refused.reasons[0].field, RetBoxPartyName);
    // The party's code is what is missed here, for the name SUPPLIER is still in the header; with
    // isCash set the name is enough.
    EXPECT_EQ(refused.reasons[0].text, "Customer Name cannot be blank");
    noParty.header.isCash = true;
    EXPECT_TRUE(add(noParty).ok);  // a cash return with a typed name
    // One row is stored: the refused attempts left nothing behind.
    EXPECT_EQ(value("SELECT COUNT(*) FROM PurchaseReturnMain").toInt(), 1);
}

// ---- Loading and filling

TEST_F(PurchaseReturnStoreTest, AStoredLineShowsWhatItTookPlusWhatTheBatchStillHolds)
{
    // The balance is set apart from the purchased quantity of 10, so the quantity in hand cannot
    // be taken from that: after 3 are returned, 2 are open, and 3 + 2 = 5.
    sql("UPDATE PurchaseSub SET BalanceQty = 5 WHERE Code = 40 AND SlNo = 1");
    const SaveResult saved = add(ret({row(3)}));
    ASSERT_TRUE(saved.ok);
    const PurchaseReturn r = shown(saved.code);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(batch(40, 1), "3/2");
    EXPECT_EQ(r.lines[0].qtyInHand.text(), "5");
    EXPECT_EQ(r.lines[0].description, "HAMMER");
    EXPECT_EQ(r.lines[0].unit, "PCS");
    EXPECT_EQ(r.lines[0].itemCodeText, "IC7");
    EXPECT_EQ(r.header.purchaseMainName, "4");
}

// A line with nothing left is loaded with 0 in hand, but a line not in use is left out, even with
// a balance of 9.
TEST_F(PurchaseReturnStoreTest, AWholePurchaseLoadsEveryInUseLineUsedUpOnesWithNothingInHand)
{
    sql("UPDATE PurchaseSub SET BalanceQty = 0, SoldQty = 6 WHERE Code = 40 AND SlNo = 2");
    addBillLine(40, 8, {{"Name", 4}, {"SlNo", 3}, {"IsInUse", 0}, {"BalanceQty", 9}});
    const auto p = okValue(pr::readPurchaseForReturn(db, kPeriod, "4"));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->header.partyName, "SUPPLIER");
    ASSERT_EQ(p->lines.size(), 2);
    EXPECT_EQ(p->lines[0].qtyInHand.text(), "10");
    EXPECT_EQ(p->lines[1].qtyInHand.text(), "0");
    for (const ReturnLine& l : p->lines) {
        EXPECT_EQ(l.retQty.text(), "0.00");
        EXPECT_EQ(l.purchaseMainName.text(), "4");
        // The code stays blank when a whole purchase is read; a line read through the picker does
        // carry it.
        EXPECT_EQ(l.purchaseMainCode.text(), "");
        EXPECT_EQ(l.batchPeriod, kPeriod);
    }
}

// The number 4 exists in two periods, and the current one wins while its purchase is in use. Once
// it is not, the earlier period's purchase answers, and its lines keep their own period for the
// posting.
TEST_F(PurchaseReturnStoreTest, ANumberNamesThisPeriodsPurchaseElseTheLatestEarlierOne)
{
    EXPECT_EQ(okValue(pr::readPurchaseForReturn(db, kPeriod, "4"))->header.partyName, "SUPPLIER");
    sql("UPDATE PurchaseMain SET IsInUse = 0 WHERE Code = 40");
    const auto earlier = okValue(pr::readPurchaseForReturn(db, kPeriod, "4"));
    ASSERT_TRUE(earlier.has_value());
    EXPECT_EQ(earlier->header.partyName, "OLD SUPPLIER");
    ASSERT_EQ(earlier->lines.size(), 1);
    EXPECT_EQ(earlier->lines[0].batchPeriod, kOtherPeriod);
    // A later period's purchase is no earlier one.
    EXPECT_FALSE(okValue(pr::readPurchaseForReturn(db, QStringLiteral("1"), "4")).has_value());
    // Text that is not a whole number is no purchase number: "4x" is not read as 4.
    EXPECT_FALSE(okValue(pr::readPurchaseForReturn(db, kPeriod, "4x")).has_value());
    EXPECT_FALSE(okValue(pr::readPurchaseForReturn(db, kPeriod, "99")).has_value());
}

TEST_F(PurchaseReturnStoreTest, ThePickerListsOpenLinesOfEveryPeriodAndRereadsThePickedOne)
{
    addBillLine(40, 7, {{"Name", 4}, {"SlNo", 3}, {"BalanceQty", 0}});
    addBill(41, 5);
    addBillLine(41, 7, {{"Name", 5}, {"SlNo", 1}, {"BalanceQty", 2}, {"IsInUse", 0}});
    const auto open = okValue(pr::openPurchaseLines(db, "7"));
    ASSERT_EQ(open.size(), 2);
    QStringList codes;
    for (const auto& l : open) codes << l.code + ":" + l.balanceQty;
    EXPECT_EQ(codes.join(','), "40:10,20:8");
    // The picked line is found by code, line number and item together; the same line asked for
    // with item 8 gives nothing.
    const auto picked = okValue(pr::readPurchaseLine(db, "20", "1", "7"));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->qtyInHand.text(), "8");
    EXPECT_EQ(picked->purchaseMainCode.text(), "20");
    EXPECT_EQ(picked->batchPeriod, kOtherPeriod);
    EXPECT_FALSE(okValue(pr::readPurchaseLine(db, "20", "1", "8")).has_value());
    EXPECT_EQ(pr::getPurchaseBalanceQty(db, kPeriod, "4", "9", "7"), "0");
    EXPECT_EQ(pr::getPurchaseBalanceQty(db, kOtherPeriod, "4", "1", "7"), "8");
}

// ---- Plain (VAT) returns: the purchase number stands in the header only

class PlainPurchaseReturnTest : public PurchaseReturnStoreTest {
protected:
    // A plain line as its window holds it: no purchase number of its own.
    static ReturnLine plainRow(double ret, double free = 0, qint64 item = 7, qint64 slNo = 1)
    {
        ReturnLine l = row(ret, free, item, slNo);
        // With no number on the line, the store has to find the batch through the purchase number
        // in the header.
        l.purchaseMainName = {};
        return l;
    }
    // The user can be given here because one test saves with a blank one.
    SaveResult addPlain(const PurchaseReturn& r, const QString& user = "1")
    {
        return pr::savePurchaseReturn(db, r, {pr::ReturnKind::Plain, false, kPeriod, user});
    }
    SaveResult modifyPlain(const PurchaseReturn& r)
    {
        return pr::savePurchaseReturn(db, r, {pr::ReturnKind::Plain, true, kPeriod, "1"});
    }
};

// A plain return writes NULL for the purchase number and the GST columns of its lines, even where
// the line in memory holds a value such as the CGST of 9 set here.
TEST_F(PlainPurchaseReturnTest, StoresThePurchaseNumberInTheHeaderAndNoGstColumnsOnLines)
{
    PurchaseReturn r = ret({plainRow(5, 2)});
    r.lines[0].cgstPercent = CellNumber::plain(9);
    const SaveResult saved = addPlain(r, "  ");
    ASSERT_TRUE(saved.ok) << qPrintable(cannotSaveText(saved.reasons) + saved.failure.description);
    // A user code of blanks is stored as 9999.
    EXPECT_EQ(value("SELECT UserCode FROM PurchaseReturnMain").toInt(), 9999);
    EXPECT_EQ(value("SELECT PurchaseMainName FROM PurchaseReturnMain").toInt(), 4);
    QSqlQuery q = sql("SELECT PurchaseMainName, PurchaseMainCode, CGSTPercent, CessAmount, PurchaseSubExhibitionCode, "
                      "TotalQty, PurchaseReturnQty FROM PurchaseReturnSub");
    ASSERT_TRUE(q.next());
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(q.value(i).isNull()) << i;
    EXPECT_EQ(q.value(4).toString(), kPeriod);
    // 5 returned + 2 free = 7, kept beside the returned quantity alone because stock is moved by
    // the one and the batch by the other.
    EXPECT_EQ(q.value(5).toDouble(), 7);
    EXPECT_EQ(q.value(6).toDouble(), 5);
    // Five go back on the batch; five and the two free leave stock.
    EXPECT_EQ(batch(40, 1), "5/5");
    EXPECT_EQ(stock(7), 13);
}

// The lines hold no purchase number, so the reversal must take it from the header. The second line
// returns nothing and must leave its batch at 0/6 both ways.
TEST_F(PlainPurchaseReturnTest, AModificationReversesOnTheHeadersPurchaseAndAnUnchangedResaveLeavesAllEqual)
{
    const SaveResult saved = addPlain(ret({plainRow(3), plainRow(0, 0, 8, 2)}));
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(stock(7), 17);
    EXPECT_EQ(batch(40, 1), "3/7");
    EXPECT_EQ(batch(40, 2), "0/6");
    // The pattern leaves out the two return tables, whose rows do change when a new version is
    // stored.
    const QStringList before = everything().filter(QRegularExpression("^(PurchaseSub|MItemStock):"));
    const SaveResult again = modifyPlain(shown(saved.code));
    ASSERT_TRUE(again.ok) << qPrintable(cannotSaveText(again.reasons) + again.failure.description);
    EXPECT_EQ(again.number, saved.number);
    EXPECT_EQ(everything().filter(QRegularExpression("^(PurchaseSub|MItemStock):")), before);
    // Reversal alone: stock back up by 3, the first batch's sale undone, the second as it was.
    db::Transaction tx(db);
    // The code is that of the version in use, again.code; the replaced version has already been
    // given back.
    ASSERT_FALSE(pr::reverseStock(db, kPeriod, again.code).failed());
    ASSERT_FALSE(pr::reversePurchaseQty(db, again.code).failed());
    EXPECT_EQ(stock(7), 20);
    EXPECT_EQ(stock(8), 20);
    EXPECT_EQ(batch(40, 1), "0/10");
    EXPECT_EQ(batch(40, 2), "0/6");
}

// The first line shows 3 + 2 = 5. The second purchase line is no longer in use, so its balance
// does not count and the 1 returned is all that is shown.
TEST_F(PlainPurchaseReturnTest, AStoredLineShowsWhatItReturnedPlusTheBatchsBalanceNow)
{
    const SaveResult saved = addPlain(ret({plainRow(3), plainRow(1, 0, 8, 2)}));
    ASSERT_TRUE(saved.ok);
    sql("UPDATE PurchaseSub SET BalanceQty = 2 WHERE Code = 40 AND SlNo = 1");
    // The purchase was modified without its second line.
    sql("UPDATE PurchaseSub SET IsInUse = 0 WHERE Code = 40 AND SlNo = 2");
    const PurchaseReturn r = shown(saved.code);
    ASSERT_EQ(r.lines.size(), 2);
    EXPECT_EQ(r.lines[0].qtyInHand.text(), "5");
    EXPECT_EQ(r.lines[1].qtyInHand.text(), "1");
    EXPECT_EQ(r.lines[0].retQty.text(), "3");
}

// Both ways a modification can end without saving are tried in turn, against the same snapshot.
TEST_F(PlainPurchaseReturnTest, AStaleOrFailingModificationChangesNothing)
{
    const SaveResult saved = addPlain(ret({plainRow(4)}));
    ASSERT_TRUE(saved.ok);
    const PurchaseReturn first = shown(saved.code);
    ASSERT_TRUE(modifyPlain(first).ok);
    const QStringList before = everything();
    EXPECT_FALSE(modifyPlain(first).ok);
    EXPECT_EQ(everything(), before);
    sql("CREATE TRIGGER fail_line BEFORE INSERT ON PurchaseReturnSub BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The version now in use has the highest code; loading it keeps the failure from being a
    // refusal as stale.
    const SaveResult failed = modifyPlain(shown(value("SELECT MAX(Code) FROM PurchaseReturnMain").toString()));
    EXPECT_TRUE(failed.failure.failed());
    EXPECT_EQ(everything(), before);
}

// The next code is the highest stored one plus 1, whatever its period and whether or not it is in
// use: 10 gives 11. Numbers 30 and 31 belong to the other period, so this one starts at 1.
TEST_F(PlainPurchaseReturnTest, CodesRunOnOverEveryVersionAndPeriodWhileTheFirstNumberOfAPeriodIsOne)
{
    EXPECT_EQ(okValue(pr::getNextCode(db)), 1);
    insertRow("PurchaseReturnMain", {{"Code", 9}, {"Name", 30}, {"IsInUse", 0}, {"ExhibitionCode", kOtherPeriod}});
    insertRow("PurchaseReturnMain", {{"Code", 10}, {"Name", 31}, {"IsInUse", 1}, {"ExhibitionCode", kOtherPeriod}});
    EXPECT_EQ(okValue(pr::getNextCode(db)), 11);
    EXPECT_EQ(okValue(pr::getNextName(db, kPeriod)), 1);
    const SaveResult saved = addPlain(ret({}));
    EXPECT_EQ(saved.code, "11");
    EXPECT_EQ(saved.number, "1");
}

// Five returns are saved, so number 5 also has code 5. Compared as text, "05" and "5.0" are not
// "5"; the search by number does accept "05".
TEST_F(PlainPurchaseReturnTest, GoToComparesTheTypedNumberAsText)
{
    ASSERT_TRUE(addPlain(ret({})).ok);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(addPlain(ret({})).ok);
    EXPECT_EQ(okValue(pr::findPurchaseReturnByText(db, kPeriod, "5")), "5");
    EXPECT_EQ(okValue(pr::findPurchaseReturnByText(db, kPeriod, "05")), "");
    EXPECT_EQ(okValue(pr::findPurchaseReturnByText(db, kPeriod, "5.0")), "");
    EXPECT_EQ(okValue(pr::findPurchaseReturnByText(db, kOtherPeriod, "5")), "");
    EXPECT_EQ(okValue(pr::findPurchaseReturnByNumber(db, kPeriod, "05")), "5");
}

}  // namespace
