// What whole saves leave in the data file, every table they touch, cell by cell (quote()
// tells an integer from a real, and "" from NULL): a GST and a plain sale bill, each
// added with batches and its bank-transfer receipt and then modified, and a GST and a
// plain sale return against a bill with batch links, each added and then modified.
#include "plainsaletest.h"
#include "sales/plainsalesave.h"
#include "sales/salereturnstore.h"
#include "sales/salesave.h"
#include "salereturntest.h"
#include "support/storedrows.h"

using namespace sales;
using storedrows::changedRows;
using storedrows::storedTables;

namespace {

// Without a code this is a new receipt. With one it is the modification of that receipt, and the
// number is read back from the stored row so that the new version keeps it: the expected rows show
// Receipts 1 and 2, both with Name 1. The amount of 590 is not tied to the bill's total and is
// stored as given.
accounts::Voucher bankReceipt(const QSqlDatabase& db, const QString& code = QString())
{
    accounts::Voucher v;
    v.code = code;
    if (!code.isEmpty())
        v.name = db::scalar(db, QStringLiteral("SELECT Name FROM Receipts WHERE Code = ?"), {code}).toString();
    v.accountCode = "5";
    v.amount = 590;
    v.date = QDate(2024, 3, 5);
    v.remark = "Bank Transfer";
    return v;
}

// ---- the GST sale bill ---------------------------------------------------------------

class StoredGstSale : public SaleReturnTest {
protected:
    void SetUp() override
    {
        SaleReturnTest::SetUp();
        makeItem(9);
        // Item 7 has 3 left in purchase 50, 8 left in 51 (10 less 2 already sold) and 4 in 53,
        // which belongs to the earlier period. Item 8 has 5 in 52, and item 9 has no batch at all.
        // The quantities decide which batches the sales below draw on.
        addBatch(50, 1, 7, 3, 0);
        addBatch(51, 1, 7, 10, 2);
        addBatch(52, 1, 8, 5, 0);
        addBatch(53, 1, 7, 4, 0, kEarlier);
    }
    // Amounts are left for the save to work out. Free quantity counts in the total quantity but is
    // not charged: 4 and 1 free at 50.5 give TotalQty 5.0 and Amount 202.0.
    static SaleLine saleLine(qint64 item, double qty, double rate, double freeQty = 0)
    {
        SaleLine l;
        l.itemKey = item;
        l.qty = qty;
        l.freeQty = freeQty;
        l.rate = rate;
        l.discountPercent = 5;
        l.cgstPercent = 9;
        l.sgstPercent = 9;
        l.modelNo = "M-" + QString::number(item);
        return l;
    }
    SaleSaveContext saleContext(bool editing) const
    {
        SaleSaveContext c;
        c.editing = editing;
        c.period = kPeriod;
        // The blanks are deliberate input: the bill's row holds '4' trimmed, while the receipt's
        // row holds ' 4 ' as given.
        c.userCode = " 4 ";
        c.useMembersInSale = true;
        // The rounding difference is stored as other expenses: 420.37 - 10.51 = 409.86 becomes
        // 410.0 with 0.14, and the cash bill's 114.24 becomes 114.0 with -0.24.
        c.roundOff = RoundOff::Nearest;
        return c;
    }
};

TEST_F(StoredGstSale, AddedWithBatchesAndReceiptThenModifiedStoresEveryRowAsBefore)
{
    // The snapshot is taken after SetUp and before the first save, so the comparison at the end is
    // against the fixture's own batches.
    const QMap<QString, QStringList> before = storedTables(db);
    SaleBill b;
    b.isCash = false;
    b.isBankTransaction = true;
    b.partyCode = "12";
    b.partyName = "RAVI STORES";
    b.address1 = "MARKET ROAD";
    b.date = QDate(2024, 3, 5);
    b.memberCode = "M4";
    b.refferenceNo = "SLIP 9";
    b.concessionPercent = 2.5;
    // The blank line in the middle is not stored, yet it keeps its place in the numbering: the
    // stored lines have SlNo 1 and 3. Their net amounts of 191.9 and 228.47 make the total 420.37,
    // and 2.5% of it is 10.51.
    b.lines = {saleLine(7, 4, 50.5, 1), SaleLine{}, saleLine(8, 2, 120.25)};
    const SaveResult added = saveSale(db, b, saleContext(false), bankReceipt(db));
    ASSERT_TRUE(added.ok) << qPrintable(added.failure.description);
    EXPECT_EQ(added.code, "1");
    EXPECT_EQ(added.number, "1");
    // The query relies on there being one receipt in use at this point. Its code is needed below
    // so that the modification replaces this receipt and does not add a second one.
    const QString receipt = db::scalar(db, QStringLiteral("SELECT Code FROM Receipts WHERE IsInUse <> 0")).toString();

    // The code names the version to replace. The header is otherwise the one just saved, apart
    // from the concession changed below.
    b.code = added.code.toLongLong();
    // Item 8 is dropped, item 9 is new and item 7 falls from 5 to 1.5, so the save must give back
    // the first version's batches before taking new ones. Purchase 50 ends with 1.5 sold, and 51
    // returns to the 2 it started with.
    b.lines = {saleLine(9, 2, 10), saleLine(7, 1.5, 50.5)};
    b.concessionPercent = 0;
    // With a percent of 0 the amount entered is kept: 19.0 + 71.96 = 90.96, less 3 is 87.96,
    // rounded to 88.0.
    b.concessionAmount = 3;
    const SaveResult modified = saveSale(db, b, saleContext(true), bankReceipt(db, receipt));
    ASSERT_TRUE(modified.ok) << qPrintable(modified.failure.description);
    // A modification is a new row set under a new Code with the same number. The rows of version 1
    // stay in the tables, with their in-use flag turned to 0.
    EXPECT_EQ(modified.code, "2");
    EXPECT_EQ(modified.number, "1");

    // A separate bill without party, date or receipt. It gets the next number, 2, and takes 1 from
    // purchase 52, which the modification above has just given back.
    SaleBill cash;
    cash.isCash = true;
    cash.partyName = "WALK IN";
    cash.lines = {saleLine(8, 1, 120.25)};
    SaleSaveContext plainCtx = saleContext(false);
    plainCtx.useMembersInSale = false;
    // A blank user is stored as '9999' in the bill's row.
    plainCtx.userCode.clear();
    const SaveResult second = saveSale(db, cash, plainCtx);
    ASSERT_TRUE(second.ok) << qPrintable(second.failure.description);

    // Each entry is the table's name followed by its cells, and a long row is split over adjacent
    // literals with no comma between them. Item 9 has a stock of -2.0 and no SalesSubPurchase row:
    // an item without batches is still sold and posted to stock.
    const QStringList golden{
        "MItemStock|7|3|-1.5|NULL|NULL",
        "MItemStock|8|3|-1.0|NULL|NULL",
        "MItemStock|9|3|-2.0|NULL|NULL",
        "PurchaseSub|35001|50|1|NULL|3.0|0.0|3.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|7|1|"
            "3|1.5|1.5|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "PurchaseSub|35101|51|1|NULL|10.0|0.0|10.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|7|"
            "1|3|2.0|8.0|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "PurchaseSub|35201|52|1|NULL|5.0|0.0|5.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|8|1|"
            "3|1.0|4.0|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "PurchaseSub|25301|53|1|NULL|4.0|0.0|4.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|7|1|"
            "2|0.0|4.0|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "Receipts|1|1|NULL|590.0|'2024-03-05'|'Bank Transfer'|0|3|' 4 '|NULL|5|NULL|NULL|NULL|'1'|NULL|NULL|"
            "NULL|NULL",
        "Receipts|2|1|NULL|590.0|'2024-03-05'|'Bank Transfer'|1|3|' 4 '|NULL|5|NULL|NULL|NULL|'1'|NULL|NULL|"
            "NULL|NULL",
        "SalesMain|1|1|'12'|420.37|2.5|10.51|410.0|'2024-03-05'|'RAVI STORES'|'MARKET ROAD'|''|''|''|''|"
            "'SLIP 9'|0|0|'4'|0|3|0.14|'M4'|1|0|0",
        "SalesMain|2|1|'12'|90.96|0.0|3.0|88.0|'2024-03-05'|'RAVI STORES'|'MARKET ROAD'|''|''|''|''|'SLIP 9'|"
            "0|0|'4'|1|3|0.04|'M4'|1|0|0",
        "SalesMain|3|2|''|114.24|0.0|0.0|114.0|NULL|'WALK IN'|''|''|''|''|''|''|1|0|'9999'|1|3|-0.24|''|0|0|0",
        "SalesSub|1|1|1|'M-7'|4.0|1.0|5.0|50.5|202.0|5.0|10.1|191.9|0.0|0.0|191.9|''|0|0|7|0|3|''|''|''|9.0|"
            "0.0|9.0|0.0|0.0|0.0|0.0|0.0",
        "SalesSub|1|1|3|'M-8'|2.0|0.0|2.0|120.25|240.5|5.0|12.03|228.47|0.0|0.0|228.47|''|0|0|8|0|3|''|''|''|"
            "9.0|0.0|9.0|0.0|0.0|0.0|0.0|0.0",
        "SalesSub|2|1|1|'M-9'|2.0|0.0|2.0|10.0|20.0|5.0|1.0|19.0|0.0|0.0|19.0|''|0|0|9|1|3|''|''|''|9.0|0.0|"
            "9.0|0.0|0.0|0.0|0.0|0.0",
        "SalesSub|2|1|2|'M-7'|1.5|0.0|1.5|50.5|75.75|5.0|3.79|71.96|0.0|0.0|71.96|''|0|0|7|1|3|''|''|''|9.0|"
            "0.0|9.0|0.0|0.0|0.0|0.0|0.0",
        "SalesSub|3|2|1|'M-8'|1.0|0.0|1.0|120.25|120.25|5.0|6.01|114.24|0.0|0.0|114.24|''|0|0|8|1|3|''|''|''|"
            "9.0|0.0|9.0|0.0|0.0|0.0|0.0|0.0",
        "SalesSubPurchase|1|1|1|7|50|1|3.0|0",
        "SalesSubPurchase|1|1|1|7|51|1|2.0|0",
        "SalesSubPurchase|1|1|3|8|52|1|2.0|0",
        "SalesSubPurchase|2|1|2|7|50|1|1.5|1",
        "SalesSubPurchase|3|2|1|8|52|1|1.0|1",
    };
    EXPECT_EQ(changedRows(db, before), golden);
}

// ---- the plain sale bill ---------------------------------------------------------------

class StoredPlainSale : public PlainSaleTest {
protected:
    // Each bill is a separate object on the heap, owned by the vector until the fixture ends. The
    // references handed out therefore stay valid when a later call makes the vector grow.
    PlainSaleBill& bill()
    {
        m_bills.push_back(std::make_unique<PlainSaleBill>(settings()));
        return *m_bills.back();
    }
    std::vector<std::unique_ptr<PlainSaleBill>> m_bills;
};

TEST_F(StoredPlainSale, AddedWithBatchesAndReceiptThenModifiedStoresEveryRowAsBefore)
{
    // The last argument is not a sold quantity, as it is in the other fixture: the 20 lands in a
    // column of its own, and the batch starts unsold. Item 7 has 2 and 5 to sell, and item 8 has
    // just 1.
    addBatch(60, 1, 7, 2, 20);
    addBatch(61, 1, 7, 5, 25);
    addBatch(62, 1, 8, 1, 30);
    const QMap<QString, QStringList> before = storedTables(db);

    PlainSaleBill& added = bill();
    added.startNew(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    added.header.isBankTransaction = true;
    added.header.partyCode = "12";
    added.header.partyName = "RAVI STORES";
    added.header.reference = "SLIP 4";
    added.header.concessionPercent = 1.5;
    // The 3 of item 7 take 2 from purchase 60 and 1 from 61. Of the 2 of item 8, one is linked to
    // purchase 62 and the other is sold without a link. The total is 67.5 + 60 = 127.5, less 1.5%
    // (1.91) is 125.59, with no rounding to a whole amount.
    enter(added, {line(7, 3, 22.5), line(8, 2, 30)});
    const SaveResult first = saveAndShow(added, bankReceipt(db));
    ASSERT_TRUE(first.ok) << qPrintable(first.failure.description);
    const QString receipt = db::scalar(db, QStringLiteral("SELECT Code FROM Receipts WHERE IsInUse <> 0")).toString();

    PlainSaleBill& modified = bill();
    // The second bill object starts from what was stored, so the party, date, reference and
    // concession percent of version 2 come from this load and are not entered again.
    ASSERT_FALSE(modified.getDetail(first.code).failed());
    modified.setEditing(true, true);
    // These lines replace the loaded ones: 30 + 51 = 81, less 1.5% (1.22) is 79.78.
    enter(modified, {line(8, 1, 30), line(9, 4, 12.75)});
    const SaveResult again = saveAndShow(modified, bankReceipt(db, receipt));
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    EXPECT_EQ(again.number, first.number);

    // Item 7 was sold and then dropped, so its stock row remains at 0.0 and is not removed. Both
    // of its batches are back to nothing sold, while purchase 62 keeps the 1 that version 2 takes.
    const QStringList golden{
        "MItemStock|7|3|0.0|NULL|NULL",
        "MItemStock|8|3|-1.0|NULL|NULL",
        "MItemStock|9|3|-4.0|NULL|NULL",
        "PurchaseSub|36001|60|1|NULL|2.0|0.0|2.0|0.0|0.0|20.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|7|1|"
            "3|0.0|2.0|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "PurchaseSub|36101|61|1|NULL|5.0|0.0|5.0|0.0|0.0|25.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|7|1|"
            "3|0.0|5.0|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "PurchaseSub|36201|62|1|NULL|1.0|0.0|1.0|0.0|0.0|30.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|8|1|"
            "3|1.0|0.0|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "Receipts|1|1|NULL|590.0|'2024-03-05'|'Bank Transfer'|0|3|'4'|NULL|5|NULL|NULL|NULL|'1'|NULL|NULL|"
            "NULL|NULL",
        "Receipts|2|1|NULL|590.0|'2024-03-05'|'Bank Transfer'|1|3|'4'|NULL|5|NULL|NULL|NULL|'1'|NULL|NULL|"
            "NULL|NULL",
        "SalesMain|1|1|'12'|127.5|1.5|1.91|125.59|'2024-03-05'|'RAVI STORES'|''|''|''|''|''|'SLIP 4'|0|0|'4'|"
            "0|3|0.0|''|1|0|0",
        "SalesMain|2|1|'12'|81.0|1.5|1.22|79.78|'2024-03-05'|'RAVI STORES'|''|''|''|''|''|'SLIP 4'|0|0|'4'|1|"
            "3|0.0|''|1|0|0",
        "SalesSub|1|1|1|''|3.0|0.0|3.0|22.5|67.5|0.0|0.0|67.5|0.0|0.0|67.5|''|0|0|7|0|3|''|''|''|0.0|0.0|0.0|"
            "0.0|0.0|0.0|0.0|0.0",
        "SalesSub|1|1|2|''|2.0|0.0|2.0|30.0|60.0|0.0|0.0|60.0|0.0|0.0|60.0|''|0|0|8|0|3|''|''|''|0.0|0.0|0.0|"
            "0.0|0.0|0.0|0.0|0.0",
        "SalesSub|2|1|1|''|1.0|0.0|1.0|30.0|30.0|0.0|0.0|30.0|0.0|0.0|30.0|''|0|0|8|1|3|''|''|''|0.0|0.0|0.0|"
            "0.0|0.0|0.0|0.0|0.0",
        "SalesSub|2|1|2|''|4.0|0.0|4.0|12.75|51.0|0.0|0.0|51.0|0.0|0.0|51.0|''|0|0|9|1|3|''|''|''|0.0|0.0|"
            "0.0|0.0|0.0|0.0|0.0|0.0",
        "SalesSubPurchase|1|1|1|7|60|1|2.0|0",
        "SalesSubPurchase|1|1|1|7|61|1|1.0|0",
        "SalesSubPurchase|1|1|2|8|62|1|1.0|0",
        "SalesSubPurchase|2|1|1|8|62|1|1.0|1",
    };
    EXPECT_EQ(changedRows(db, before), golden);
}

// ---- the sale returns ---------------------------------------------------------------

class StoredReturnSave : public SaleReturnTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        SaleReturnTest::SetUp();
        // The sold quantities of 6, 4 and 2 cover what bill 10 took by its links below (3 from 50,
        // 2 from 51 and 2 from 52), so that a return has something to give back.
        addBatch(50, 1, 7, 10, 6);
        addBatch(51, 1, 7, 10, 4);
        addBatch(52, 1, 8, 5, 2, kEarlier);
        addSale(10, {{1, 7, 5, {{"CGSTPercent", 9}, {"CGSTAmount", 45}}}, {2, 8, 2}},
                {{1, 7, 50, 1, 3}, {1, 7, 51, 1, 2}, {2, 8, 52, 1, 2}});
        // The earlier period's link of item 8: its sale line is of that period.
        sql("UPDATE SalesSub SET ExhibitionCode = ? WHERE ItemCode = 8", {kEarlier});
    }
    SaveResult saveReturn(const SaleReturn& r, bool editing)
    {
        SaleReturnSaveContext c = ctx(editing);
        c.gst = GetParam();
        // A blank user is stored as '9999' here too.
        c.userCode = "";
        return saveSaleReturn(db, r, c);
    }
};

TEST_P(StoredReturnSave, AddedThenModifiedStoresEveryRowAsBefore)
{
    const QMap<QString, QStringList> before = storedTables(db);
    // The bill number is stored trimmed, as '10', and the blank third line leaves no row.
    SaleReturn r = returnOf(" 10", {line(7, 3, 100), line(8, 1, 100), SaleReturnLine{}});
    // The free piece comes back as well, so 4 of item 7 go to the batches: 3 to purchase 50, all
    // that the bill took from it, and the remaining 1 to 51.
    r.lines[0].freeQty = 1;
    r.lines[0].cgstPercent = 9;
    r.lines[0].discountPercent = 2;
    // 3 x 100 less 2% is 294, and with item 8 the total is 394. The concession is then 3.94 and
    // the net amount 390.06.
    r.concessionPercent = 1;
    r.partyCode = "12";
    const SaveResult added = saveReturn(r, false);
    ASSERT_TRUE(added.ok) << qPrintable(added.failure.description);

    const LoadedReturn loaded = loadSaleReturn(db, added.code);
    ASSERT_TRUE(loaded.sale);
    SaleReturn changed = *loaded.sale;
    // Item 8 now comes first and is numbered 1. Version 1's quantities are taken back before these
    // are posted, so the stock ends at 2.0 and 1.0, not at the sum of both versions.
    changed.lines = {line(8, 2, 100), line(7, 1, 100)};
    // A cleared percent leaves the loaded amount in force: 0.0 is stored beside 3.94, and the net
    // amount is 300 - 3.94 = 296.06.
    changed.concessionPercent.reset();
    const SaveResult modified = saveReturn(changed, true);
    ASSERT_TRUE(modified.ok) << qPrintable(modified.failure.description);
    EXPECT_EQ(modified.number, added.number);

    // Not const, because the plain case replaces one entry below by its index. That index, 7, is
    // the first SaleReturnSub row, so adding or removing a row above it means changing the index.
    // Item 8's links end in 2, the period of its sale line, although its returned stock is posted
    // to period 3.
    QStringList golden{
        "MItemStock|7|3|1.0|NULL|NULL",
        "MItemStock|8|3|2.0|NULL|NULL",
        "PurchaseSub|35001|50|1|NULL|10.0|0.0|10.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|7|"
            "1|3|5.0|5.0|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "PurchaseSub|35101|51|1|NULL|10.0|0.0|10.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|7|"
            "1|3|4.0|6.0|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "PurchaseSub|25201|52|1|NULL|5.0|0.0|5.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|NULL|NULL|NULL|8|1|"
            "2|0.0|5.0|NULL|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
        "SaleReturnMain|1|1|'12'|'RAVI'|''|''|''|'2024-03-05'|'10'|394.0|1.0|3.94|0.0|390.06|1|1|'9999'|0|3|"
            "''|NULL",
        "SaleReturnMain|2|1|'12'|'RAVI'|''|''|''|'2024-03-05'|'10'|300.0|0.0|3.94|0.0|296.06|1|1|'9999'|1|3|"
            "''|NULL",
        "SaleReturnSub|1|1|1|7|0|0|''|''|3.0|1.0|4.0|100.0|300.0|2.0|6.0|294.0|0.0|0.0|294.0|9.0|0.0|0.0|0.0|"
            "0.0|0.0|0.0|0.0|0|3",
        "SaleReturnSub|1|1|2|8|0|0|''|''|1.0|0.0|1.0|100.0|100.0|0.0|0.0|100.0|0.0|0.0|100.0|0.0|0.0|0.0|0.0|"
            "0.0|0.0|0.0|0.0|0|3",
        "SaleReturnSub|2|1|1|8|0|0|''|''|2.0|0.0|2.0|100.0|200.0|0.0|0.0|200.0|0.0|0.0|200.0|0.0|0.0|0.0|0.0|"
            "0.0|0.0|0.0|0.0|1|3",
        "SaleReturnSub|2|1|2|7|0|0|''|''|1.0|0.0|1.0|100.0|100.0|0.0|0.0|100.0|0.0|0.0|100.0|0.0|0.0|0.0|0.0|"
            "0.0|0.0|0.0|0.0|1|3",
        "SaleReturnSubPurchase|1|1|1|7|50|1|3.0|0|3",
        "SaleReturnSubPurchase|1|1|1|7|51|1|1.0|0|3",
        "SaleReturnSubPurchase|1|1|2|8|52|1|1.0|0|2",
        "SaleReturnSubPurchase|2|1|1|8|52|1|2.0|1|2",
        "SaleReturnSubPurchase|2|1|2|7|50|1|1.0|1|3",
    };
    // The plain window leaves the GST split of its lines at the table's defaults.
    if (!GetParam())
        golden[7] = "SaleReturnSub|1|1|1|7|0|0|''|''|3.0|1.0|4.0|100.0|300.0|2.0|6.0|294.0|0.0|0.0|294.0|0.0|0.0|0.0|"
                    "0.0|0.0|0.0|0.0|0.0|0|3";
    EXPECT_EQ(changedRows(db, before), golden);
}

// The parameter is the GST switch of the save: true runs as "Gst" and false as "Plain", against
// the same expected rows but for that one line.
INSTANTIATE_TEST_SUITE_P(Windows, StoredReturnSave, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Gst" : "Plain"); });

}  // namespace
