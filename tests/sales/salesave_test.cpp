/*
 * Runs saveSale against a test database and reads the tables back, so that a save is judged by the
 * rows it leaves and not just by its result. The fixture builds batches, lines, bills and
 * receipts, add and modify hand them to saveSale, and a group of readers turns rows into short
 * text or numbers to compare. Batches go in before the sale that should draw on them, and an edit
 * needs the code that an earlier save returned. An edit stores a new version under a new code
 * while the bill keeps its number. Refused and failed saves are checked by comparing the text of
 * the written tables before and after.
 */
#include "sales/salesave.h"
#include "salestest.h"

#include <QSqlRecord>

using namespace sales;

namespace {

// Saves run in kPeriod, through ctx. kEarlier holds batches that such a save has to leave alone,
// so the two must differ.
const qint64 kPeriod = 3;
const qint64 kEarlier = 2;

class SaleSaveTest : public SaleTest {
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        // These items exist in each test, but without batches: a line for an item that gets no
        // addBatch is sold uncovered.
        for (qint64 item : {7, 8, 9}) makeItem(item);
    }

    // A purchase line (a batch) in use, Qty = TotalQty = BalanceQty = qty.
    void addBatch(qint64 name, qint64 slNo, qint64 item, double qty, qint64 period = kPeriod)
    {
        insertRow("PurchaseSub", {{"Code", name * 100 + slNo + period * 10000}, {"Name", name}, {"SlNo", slNo},
                                  {"ItemCode", item}, {"Qty", qty}, {"TotalQty", qty}, {"SoldQty", 0},
                                  {"BalanceQty", qty}, {"IsInUse", 1}, {"ExhibitionCode", period}});
    }

    // Sets just the item, quantity and rate; the other fields keep the defaults of SaleLine, and
    // no amount is worked out here.
    static SaleLine line(qint64 item, double qty, double rate = 100)
    {
        SaleLine l;
        l.itemKey = item;
        l.qty = qty;
        l.rate = rate;
        return l;
    }

    // Cash with a party name passes the buyer check, so a test that starts from this bill can be
    // refused only for what it changes itself. The code is left unset, which suits add; modify
    // fills it in.
    static SaleBill cashBill(const QVector<SaleLine>& lines)
    {
        SaleBill b;
        b.isCash = true;
        b.partyName = "RAVI";
        b.date = QDate(2024, 3, 5);
        b.lines = lines;
        return b;
    }

    // The context says whether the save is an edit, but not of which bill: that code travels in
    // the bill, so the two must be set together, as modify does.
    SaleSaveContext ctx(bool editing = false) const
    {
        SaleSaveContext c;
        c.editing = editing;
        c.period = kPeriod;
        c.userCode = "4";
        return c;
    }

    // A new receipt, or the stored one `code` with its number as the receipt window loads it.
    accounts::Voucher receipt(const QString& code = {})
    {
        accounts::Voucher v;
        v.code = code;
        // The number is read from the stored row, so the voucher of an edit carries the number the
        // receipt already has. For a new receipt the name stays empty.
        if (!code.isEmpty()) v.name = value("SELECT Name FROM Receipts WHERE Code = ?", {code}).toString();
        v.accountCode = "5";
        // A fixed amount, not worked out from the lines of the bill it goes with.
        v.amount = 590;
        v.date = QDate(2024, 3, 5);
        v.remark = "Bank Transfer";
        return v;
    }

    // The bill goes through unchanged, so the same one can be passed again after a failed attempt.
    SaveResult add(const SaleBill& b, const std::optional<accounts::Voucher>& r = std::nullopt)
    {
        return saveSale(db, b, ctx(), r);
    }
    // The bill is taken by value because its code is overwritten; the caller's bill stays as it
    // was and can be used for a further save. A code that is not a number would become 0.
    SaveResult modify(SaleBill b, const QString& code, const std::optional<accounts::Voucher>& r = std::nullopt)
    {
        b.code = code.toLongLong();
        return saveSale(db, b, ctx(true), r);
    }

    // "Name SlNo SoldQty BalanceQty" of every batch of the period, in key order.
    QStringList batches(qint64 period = kPeriod)
    {
        QStringList out;
        // The order is fixed so that the lists can be compared as a whole. Sold and balance
        // together should still give the quantity passed to addBatch: 3 sold and 2 left for a
        // batch of 5.
        QSqlQuery q = sql("SELECT Name, SlNo, SoldQty, BalanceQty FROM PurchaseSub WHERE ExhibitionCode = ? "
                          "AND IsInUse <> 0 ORDER BY Name, SlNo",
                          {period});
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                     q.value(2).toString(), q.value(3).toString());
        return out;
    }
    // "SlNo PurchaseSubName PurchaseSubSlNo Qty" of the in-use allocations of a version.
    QStringList allocations(const QString& code)
    {
        QStringList out;
        // Rows are picked by the code of one version, so a version that an edit has replaced gives
        // an empty list here.
        QSqlQuery q = sql("SELECT SlNo, PurchaseSubName, PurchaseSubSlNo, Qty FROM SalesSubPurchase WHERE Code = ? "
                          "AND IsInUse <> 0 ORDER BY SlNo, PurchaseSubName, PurchaseSubSlNo",
                          {code});
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                     q.value(2).toString(), q.value(3).toString());
        return out;
    }
    // addBatch writes to PurchaseSub and not to MItemStock, so stock starts from 0 and shows sales
    // alone: 6 sold out of batches of 8 reads -6, not 2.
    double stock(qint64 item)
    {
        return value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = ? AND ExhibitionCode = ?", {item, kPeriod})
            .toDouble();
    }
    // Every row of every table a save writes, as text.
    QStringList everything()
    {
        QStringList out;
        // A table that saveSale starts to write has to be added here, or the before and after
        // comparisons will not notice rows left behind in it.
        for (const char* table : {"SalesMain", "SalesSub", "SalesSubPurchase", "PurchaseSub", "MItemStock", "Receipts"}) {
            QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
            while (q.next()) {
                // The table name leads each row, so equal rows of two tables stay distinct.
                QStringList cells{QLatin1String(table)};
                // The cells are counted from the result, so a new column is compared without a
                // change here. NULL and an empty text look the same in this output.
                for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
                out << cells.join('|');
            }
        }
        return out;
    }
    int inUse(const char* table, const QString& code)
    {
        // A table name cannot be bound as a parameter, so it is put into the text; the code is
        // bound.
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Code = ? AND IsInUse <> 0").arg(QLatin1String(table)),
                     {code})
            .toInt();
    }
};

// ---- the checks ---------------------------------------------------------------------

struct CheckCase {
    const char* name;
    bool cash, cashToParty, bank;
    QString partyCode, partyName;
    bool refused;
};
// GoogleTest finds this by the namespace of its argument, so it has to stay beside CheckCase.
// Failures then show the case name instead of the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class SaleChecks : public SaleSaveTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SaleChecks, ABillWithoutItsBuyerIsRefusedAndWritesNothing)
{
    const CheckCase& c = GetParam();
    SaleBill b = cashBill({line(7, 1)});
    b.isCash = c.cash;
    b.isCashToParty = c.cashToParty;
    b.isBankTransaction = c.bank;
    b.partyCode = c.partyCode;
    b.partyName = c.partyName;
    // Taken after the fixture's own inserts and right before the save, so a difference can come
    // only from the save.
    const QStringList before = everything();
    const SaveResult r = add(b);
    if (c.refused) {
        EXPECT_FALSE(r.ok);
        // Stops here on any other count, since the next check reads the first reason.
        ASSERT_EQ(r.reasons.size(), 1);
        EXPECT_EQ(r.reasons[0].field, int(SaleField::PartyName));
        EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rCustomer Name cannot be blank\r");
        EXPECT_EQ(everything(), before);
    } else {
        ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
        // Cash to party is stored as a cash bill even with the cash flag off, while the bank
        // transfer case, with both flags off, must store 0.
        EXPECT_EQ(value("SELECT IsCash FROM SalesMain WHERE Code = ?", {r.code}).toInt(), c.cash || c.cashToParty);
    }
}

// A cash bill needs a name and a credit bill a party code: "RAVI" without a code is refused, and
// so is code 12 without a name once cash to party makes the bill cash. A bank transfer passes with
// neither. The names become parts of test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaleChecks,
    ::testing::Values(CheckCase{"CashWithoutName", true, false, false, "", "", true},
                      CheckCase{"CreditWithoutPartyCode", false, false, false, "", "RAVI", true},
                      CheckCase{"CashToPartyMakesCashAndNeedsAName", false, true, false, "12", "", true},
                      CheckCase{"CashToPartyWithNameIsSavedAsCash", false, true, false, "12", "RAVI", false},
                      CheckCase{"BankTransferWithoutParty", false, false, true, "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- batches ------------------------------------------------------------------------

TEST_F(SaleSaveTest, ALineTakesThePeriodsOpenBatchesOldestFirst)
{
    addBatch(4, 1, 7, 3);
    addBatch(6, 1, 7, 5);
    // Purchase 1 has the lowest number but belongs to the earlier period, so a search that ignored
    // the period would take it first.
    addBatch(1, 1, 7, 9, kEarlier);
    const SaveResult r = add(cashBill({line(7, 6)}));
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    // The 6 are split as 3 from purchase 4, which empties it, and 3 of the 5 in purchase 6, which
    // leaves 2.
    EXPECT_EQ(allocations(r.code), QStringList({"1 4 1 3", "1 6 1 3"}));
    EXPECT_EQ(batches(), QStringList({"4 1 3 0", "6 1 3 2"}));
    EXPECT_EQ(batches(kEarlier), QStringList({"1 1 0 9"}));
    EXPECT_EQ(stock(7), -6);
}

TEST_F(SaleSaveTest, WhatNoBatchCoversIsPostedToStockButNotAllocated)
{
    addBatch(4, 1, 7, 1);
    addBatch(6, 2, 7, 3);
    // The batches hold 1 + 3 = 4 of the 6 asked for item 7, and item 8 has none. The empty line in
    // between checks that a row without an item does not stop the ones after it.
    const SaveResult r = add(cashBill({line(7, 6), SaleLine{}, line(8, 2)}));
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(allocations(r.code), QStringList({"1 4 1 1", "1 6 2 3"}));
    EXPECT_EQ(batches(), QStringList({"4 1 1 0", "6 2 3 0"}));
    // Stock falls by the full 6, though just 4 were allocated.
    EXPECT_EQ(stock(7), -6);
    EXPECT_EQ(stock(8), -2);
    EXPECT_EQ(inUse("SalesSub", r.code), 2);  // the row without an item is not written
    // Selling more than the batches hold neither refuses the bill nor shows a message.
    EXPECT_EQ(messages.count(), 0);
}

// ---- modification -------------------------------------------------------------------

TEST_F(SaleSaveTest, AnUnchangedEditLeavesStockAndBatchesAndKeepsTheNumber)
{
    addBatch(4, 1, 7, 3);
    addBatch(6, 1, 7, 5);
    const SaveResult first = add(cashBill({line(7, 6), line(8, 1)}));
    ASSERT_TRUE(first.ok);
    const QStringList batchesAfter = batches();
    const double stock7 = stock(7), stock8 = stock(8);

    // The save has to give back the old 3 and 3 before it allocates again. Without that, it would
    // find only the 2 left in purchase 6, and stock would fall twice.
    const SaveResult again = modify(cashBill({line(7, 6), line(8, 1)}), first.code);
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    EXPECT_EQ(again.number, first.number);
    EXPECT_NE(again.code, first.code);
    EXPECT_EQ(batches(), batchesAfter);
    EXPECT_EQ(stock(7), stock7);
    EXPECT_EQ(stock(8), stock8);
    EXPECT_EQ(allocations(again.code), QStringList({"1 4 1 3", "1 6 1 3"}));
    // After the edit no row of the old code may count as in use, in the header, the lines or the
    // allocations.
    for (const char* table : {"SalesMain", "SalesSub", "SalesSubPurchase"}) EXPECT_EQ(inUse(table, first.code), 0);
}

TEST_F(SaleSaveTest, AnEditGivesBackExactlyWhatTheStoredVersionTook)
{
    addBatch(12, 1, 7, 4);
    addBatch(15, 2, 7, 10);
    // Only the period tells this batch from the first one, so giving back by purchase number, line
    // and item alone would change it too.
    addBatch(12, 1, 7, 20, kEarlier);  // same purchase number, line and item, earlier period
    const SaveResult first = add(cashBill({line(7, 10)}));
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(batches(), QStringList({"12 1 4 0", "15 2 6 4"}));

    // Item 7 is gone from the edited bill, so nothing is taken again and the returned 4 and 6 show
    // directly in the batches.
    const SaveResult edited = modify(cashBill({line(8, 1)}), first.code);
    ASSERT_TRUE(edited.ok) << qPrintable(edited.failure.description);
    EXPECT_EQ(batches(), QStringList({"12 1 0 4", "15 2 0 10"}));
    EXPECT_EQ(batches(kEarlier), QStringList({"12 1 0 20"}));
    EXPECT_EQ(stock(7), 0);
}

TEST_F(SaleSaveTest, TheSecondOfTwoWindowsModifyingOneBillIsRefused)
{
    addBatch(4, 1, 7, 10);
    const SaveResult first = add(cashBill({line(7, 2)}));
    ASSERT_TRUE(first.ok);
    // This edit succeeds and replaces the version first.code stands for, so the next call arrives
    // with an outdated code.
    ASSERT_TRUE(modify(cashBill({line(7, 3)}), first.code).ok);
    const QStringList before = everything();
    const SaveResult stale = modify(cashBill({line(7, 5)}), first.code);
    EXPECT_FALSE(stale.ok);
    EXPECT_EQ(cannotSaveText(stale.reasons), "Cannot save - \rThis bill has been saved again in another window\r");
    EXPECT_EQ(everything(), before);
    // The 3 of the edit that went through, neither the 2 of the first save nor the 5 of the
    // refused one.
    EXPECT_EQ(batches(), QStringList({"4 1 3 7"}));
}

TEST_F(SaleSaveTest, ModifyingABillNoLongerStoredAtAllSaysSo)
{
    addBatch(4, 1, 7, 10);
    const SaveResult first = add(cashBill({line(7, 2)}));
    ASSERT_TRUE(first.ok);
    // The rows are removed altogether, so the code leads to no bill at all, and the reason differs
    // from the one for a bill saved again elsewhere.
    sql("DELETE FROM SalesSubPurchase");
    sql("DELETE FROM SalesSub");
    sql("DELETE FROM SalesMain");
    const QStringList before = everything();
    const SaveResult gone = modify(cashBill({line(7, 3)}), first.code);
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(cannotSaveText(gone.reasons), "Cannot save - \rThis bill no longer exists\r");
    EXPECT_EQ(everything(), before);
}

// ---- all or nothing -----------------------------------------------------------------

class ForcedFailure : public SaleSaveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ForcedFailure, AFailureAtTheThirdLineLeavesEveryTableAsBefore)
{
    const bool editing = GetParam();
    // Each line has a batch of its own, so the lines before the third have allocations and stock
    // to undo.
    addBatch(4, 1, 7, 10);
    addBatch(5, 1, 8, 10);
    addBatch(5, 2, 9, 10);
    SaleBill b = cashBill({line(7, 1), line(8, 2), line(9, 3)});
    b.isBankTransaction = true;
    QString code;
    // A failed add must not use up a number: the retry still expects 1, the first number in an
    // empty table. For an edit this is replaced by the number of the stored bill.
    QString number = "1";
    QString receiptCode;
    if (editing) {
        const SaveResult first = add(b, receipt());
        ASSERT_TRUE(first.ok) << qPrintable(first.failure.description);
        code = first.code;
        number = first.number;
        receiptCode = value("SELECT Code FROM Receipts WHERE IsInUse <> 0").toString();
    }
    // In SQLite, RAISE(ABORT) undoes just the statement that fired the trigger and leaves the
    // transaction open. Whatever the save wrote earlier therefore disappears only if the save
    // itself rolls back.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON SalesSub WHEN NEW.SlNo = 3 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = everything();
    // Both attempts use the same input, so the second shows that the failure left nothing that
    // blocks a retry. In an edit, this includes the old code still being the current version.
    const auto save = [&] { return editing ? modify(b, code, receipt(receiptCode)) : add(b, receipt()); };
    const SaveResult r = save();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.description.contains("refused")) << qPrintable(r.failure.description);
    EXPECT_EQ(everything(), before);

    sql("DROP TRIGGER refuse");
    const SaveResult again = save();
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    EXPECT_EQ(again.number, number);
    // Exactly one receipt in use: a new bill has none left over from the failed attempt, and an
    // edited one has its earlier receipt out of use.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Receipts WHERE IsInUse <> 0 AND SaleName = ?", {number}).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForcedFailure, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Edit" : "Add"); });

// ---- the receipt --------------------------------------------------------------------

TEST_F(SaleSaveTest, TheReceiptIsStoredWithTheBillAndAnEditStoresANewVersionOfIt)
{
    SaleBill b = cashBill({line(8, 1)});
    b.isBankTransaction = true;
    const SaveResult first = add(b, receipt());
    ASSERT_TRUE(first.ok) << qPrintable(first.failure.description);
    const QString receiptCode =
        value("SELECT Code FROM Receipts WHERE IsInUse <> 0 AND SaleName = ?", {first.number}).toString();
    ASSERT_FALSE(receiptCode.isEmpty());

    const SaveResult edited = modify(b, first.code, receipt(receiptCode));
    ASSERT_TRUE(edited.ok) << qPrintable(edited.failure.description);
    // The edit adds a row and keeps the old one, so the bill number has two receipts, of which the
    // one in use must have a new code.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Receipts WHERE SaleName = ?", {first.number}).toInt(), 2);
    EXPECT_NE(value("SELECT Code FROM Receipts WHERE IsInUse <> 0 AND SaleName = ?", {first.number}).toString(),
              receiptCode);
}

TEST_F(SaleSaveTest, AReceiptThatCannotBeSavedStopsTheBill)
{
    SaleBill b = cashBill({line(8, 1)});
    b.isBankTransaction = true;
    accounts::Voucher noAccount = receipt();
    // The bill itself is complete, so the refusal can come only from the receipt. Its reason is
    // reported among those of the bill, and neither of the two is stored.
    noAccount.accountCode.clear();
    const QStringList before = everything();
    const SaveResult r = add(b, noAccount);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rAccount Name cannot be blank\r");
    EXPECT_EQ(everything(), before);
}

}  // namespace
