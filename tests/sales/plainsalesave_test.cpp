/*
 * Saves bills to the test database and reads the tables back to check numbering, batch
 * allocations, stock, receipts, loading and walking. Saving a modified bill does not overwrite it:
 * a new version is written under the next code with the same number, and the old one is marked as
 * not in use. Taking what the old version held from stock and batches is undone in the same save.
 * Refused and failed saves are checked by comparing a snapshot of the tables from before with one
 * from after.
 */
#include "plainsaletest.h"
#include "sales/plainsalesave.h"

#include <QSqlRecord>

using namespace sales;

namespace {

class PlainSaveTest : public PlainSaleTest {
protected:
    // A cash bill in Add for RAVI holding `lines` (their amounts computed).
    PlainSaleBill& newBill(const QVector<SaleLine>& lines, const QString& company = QStringLiteral("5"))
    {
        m_bills.push_back(std::make_unique<PlainSaleBill>(settings(company)));
        PlainSaleBill& bill = *m_bills.back();
        bill.startNew(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        bill.header.isCash = true;
        bill.header.partyName = "RAVI";
        enter(bill, lines);
        return bill;
    }

    // The stored bill `code` loaded into a bill in Edit.
    PlainSaleBill& modified(const QString& code, const QString& company = QStringLiteral("5"))
    {
        m_bills.push_back(std::make_unique<PlainSaleBill>(settings(company)));
        PlainSaleBill& bill = *m_bills.back();
        // EXPECT is used because ASSERT returns without a value and so compiles only in functions
        // returning void.
        EXPECT_FALSE(bill.getDetail(code).failed());
        // Set after loading, so that the bill is treated as an edit of the version just read and
        // not as a new one.
        bill.setEditing(true, true);
        return bill;
    }

    // Each row of a query, its columns joined by blanks.
    QStringList rows(const QString& statement, const QVariantList& binds = {})
    {
        QStringList out;
        QSqlQuery q = sql(statement, binds);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
            out << cells.join(' ');
        }
        return out;
    }
    // "Name SoldQty BalanceQty" of the period's batches of line 1.
    QStringList batches(qint64 period = kPeriod)
    {
        // Sorted by purchase number, which is also the order in which the batches are used up.
        return rows("SELECT Name, SoldQty, BalanceQty FROM PurchaseSub WHERE ExhibitionCode = ? ORDER BY Name",
                    {period});
    }
    // "SlNo PurchaseSubName Qty" of the allocations in use of a version.
    QStringList allocations(const QString& code)
    {
        // Leaves out retired allocations, so the result for a replaced version is empty.
        return rows("SELECT SlNo, PurchaseSubName, Qty FROM SalesSubPurchase WHERE Code = ? AND IsInUse <> 0 "
                    "ORDER BY SlNo, PurchaseSubName",
                    {code});
    }
    double stock(qint64 item)
    {
        return value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = ? AND ExhibitionCode = ?", {item, kPeriod})
            .toDouble();
    }
    QStringList everything()
    {
        QStringList out;
        // The table name goes in front of each row, so equal rows of two tables stay distinct in
        // the snapshot. It is put in as text because SQL cannot bind a table name; arg replaces
        // both places of %1.
        for (const char* t : {"SalesMain", "SalesSub", "SalesSubPurchase", "PurchaseSub", "MItemStock", "Receipts"})
            out += rows(QStringLiteral("SELECT '%1', * FROM %1 ORDER BY rowid").arg(QLatin1String(t)));
        return out;
    }
    accounts::Voucher receipt()
    {
        accounts::Voucher v;
        v.accountCode = "5";
        v.amount = 590;
        v.date = QDate(2024, 3, 5);
        v.remark = "Bank Transfer";
        return v;
    }
    // A stored header row.
    void storedBill(qint64 code, qint64 number, qint64 period = kPeriod, bool inUse = true)
    {
        // A header without lines is enough for numbering and walking; a test that saves such a
        // bill has to enter lines first.
        insertRow("SalesMain", {{"Code", code}, {"Name", number}, {"ExhibitionCode", period}, {"IsInUse", inUse ? 1 : 0},
                                {"IsCash", 1}, {"PartyName", "OLD"}, {"Date", "2024-03-01"}});
    }

    // Pointers keep the bills in place when the vector grows, so a test can hold references to two
    // open bills at once.
    std::vector<std::unique_ptr<PlainSaleBill>> m_bills;
};

// ---- numbers ---------------------------------------------------------------------------

TEST_F(PlainSaveTest, TheFirstBillIsNumberOneWithCodeOne)
{
    const SaveResult r = saveAndShow(newBill({line(7, 1)}));
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(r.number, "1");
    EXPECT_EQ(r.code, "1");
}

TEST_F(PlainSaveTest, BillNumbersRunOnFromEarlierPeriods)
{
    // The highest number belongs to an earlier period. Getting 58 shows that the count does not
    // start again with a new period.
    storedBill(3, 57, kEarlier);
    PlainSaleBill& bill = newBill({line(7, 1)});
    const SaveResult r = saveAndShow(bill);
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(r.number, "58");
    EXPECT_EQ(bill.header.billNo, 58);
    EXPECT_FALSE(bill.editing());
}

TEST_F(PlainSaveTest, AModifiedBillKeepsItsNumberUnderTheNextCodeAndRetiresTheOld)
{
    // Code and number run separately. The highest code is 57, so the new version gets 58, while
    // the number stays 12 instead of becoming 31.
    storedBill(40, 12);
    storedBill(57, 30);
    PlainSaleBill& bill = modified("40");
    enter(bill, {line(7, 2)});
    const SaveResult r = saveAndShow(bill);
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(r.code, "58");
    EXPECT_EQ(r.number, "12");
    // Both versions remain in the table under number 12, and the flag tells which one counts.
    EXPECT_EQ(rows("SELECT Code, Name, IsInUse FROM SalesMain WHERE Name = 12 ORDER BY Code"),
              QStringList({"40 12 0", "58 12 1"}));
    EXPECT_EQ(bill.header.code, 58);
}

TEST_F(PlainSaveTest, AHeaderLoadedAndSavedAgainStoresTheSameTextsAndAmounts)
{
    PlainSaleBill& bill = newBill({line(7, 1)});
    PlainSaleHeader& h = bill.header;
    h.reference = "S-7";
    h.address1 = "12 MG Road";
    // The gap between two filled address lines would show if the lines were closed up on saving or
    // loading.
    h.address2 = "";
    h.address3 = "Pune";
    // A fractional percentage, like the round-off of 0.4 below, would expose a value cut to a
    // whole number on the way to the table or back.
    h.concessionPercent = 12.5;
    bill.totals.roundOff = 0.4;
    bill.calculateTotal();
    const SaveResult first = saveAndShow(bill);
    ASSERT_TRUE(first.ok) << qPrintable(first.failure.description);
    // The code is left out of the columns, since it must differ between the two versions while
    // everything listed here stays equal.
    const QString header = QStringLiteral(
        "SELECT Name, PartyCode, PartyName, Address1, Address2, Address3, RefferenceNo, Date, IsCash, IsCashToParty, "
        "IsBankTransaction, TotalAmount, ConcessionPercent, ConcessionAmount, OtherExpenses, NetAmount "
        "FROM SalesMain WHERE Code = ?");
    const QStringList stored = rows(header, {first.code});
    ASSERT_EQ(stored.size(), 1);
    const SaveResult again = saveAndShow(modified(first.code));
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    EXPECT_NE(again.code, first.code);
    EXPECT_EQ(rows(header, {again.code}), stored);
}

TEST_F(PlainSaveTest, AVersionSavedMeanwhileInAnotherWindowIsNotSavedAgain)
{
    const SaveResult first = saveAndShow(newBill({line(7, 1)}));
    ASSERT_TRUE(first.ok);
    PlainSaleBill& one = modified(first.code);
    PlainSaleBill& other = modified(first.code);
    ASSERT_TRUE(saveAndShow(one).ok);
    // Taken after the first window has saved, so it already holds the new version; the second save
    // must add nothing to it.
    const QStringList before = everything();
    const SaveResult r = saveAndShow(other);
    EXPECT_FALSE(r.ok);
    // The refusal comes as a reason for the user, like a failed check, not as a database failure.
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rThis bill has been saved again in another window\r");
    EXPECT_EQ(everything(), before);
}

TEST_F(PlainSaveTest, ARefusedBillWritesNothing)
{
    PlainSaleBill& bill = newBill({line(7, 1)});
    bill.header.partyName = "";
    const QStringList before = everything();
    const SaveResult r = saveAndShow(bill);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reasons.size(), 1);
    EXPECT_EQ(everything(), before);
    // The bill stays open as a new one, so it can be corrected and saved again.
    EXPECT_TRUE(bill.editing());
    EXPECT_FALSE(bill.editingStored());
}

// ---- lines, stock and batches -------------------------------------------------------------

TEST_F(PlainSaveTest, ALineTakesTheOldestBatchesOfThePeriodFirst)
{
    addBatch(3, 1, 7, 4);
    addBatch(5, 1, 7, 8);
    addBatch(3, 1, 7, 9, 0, kEarlier);  // the same purchase number in an earlier period
    const SaveResult r = saveAndShow(newBill({line(7, 10)}));
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    // Purchase 3 gives its 4 pieces and purchase 5 the other 6, leaving 2. The earlier period's
    // batch keeps its 9 although it has the same purchase number.
    EXPECT_EQ(allocations(r.code), QStringList({"1 3 4", "1 5 6"}));
    EXPECT_EQ(batches(), QStringList({"3 4 0", "5 6 2"}));
    EXPECT_EQ(batches(kEarlier), QStringList({"3 0 9"}));
    // Stock goes down by the whole quantity and may fall below zero.
    EXPECT_EQ(stock(7), -10);
}

TEST_F(PlainSaveTest, WhatTheBatchesDoNotCoverStillLeavesStock)
{
    addBatch(3, 1, 7, 3);
    addBatch(5, 1, 7, 4);
    // The batches cover 3 + 4 = 7 of the 10 pieces, yet stock drops by 10. The blank row in the
    // middle is not stored but keeps its place: the lines are saved with serial numbers 1 and 3.
    const SaveResult r = saveAndShow(newBill({line(7, 10), SaleLine{}, line(8, 2)}));
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(allocations(r.code), QStringList({"1 3 3", "1 5 4"}));
    EXPECT_EQ(stock(7), -10);
    EXPECT_EQ(stock(8), -2);
    EXPECT_EQ(rows("SELECT s.SlNo, s.ItemCode, s.Qty, s.Rate, NetAmountAfterVAT, m.UserCode FROM SalesSub s JOIN SalesMain m "
                   "USING (Code) WHERE Code = ? ORDER BY s.SlNo",
                   {r.code}),
              QStringList({"1 7 10 100 1000 4", "3 8 2 100 200 4"}));
}

TEST_F(PlainSaveTest, AnUnchangedModificationLeavesStockAndBatchesAsTheyWere)
{
    addBatch(3, 1, 7, 4);
    addBatch(5, 1, 7, 8);
    const SaveResult first = saveAndShow(newBill({line(7, 6), line(8, 1)}));
    ASSERT_TRUE(first.ok);
    const QStringList batchesBefore = batches();
    const double stockBefore = stock(7);
    // The first version's 6 pieces must go back before the new version takes them. Without that,
    // stock would end at -12 and the batches would be charged twice.
    const SaveResult again = saveAndShow(modified(first.code));
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    EXPECT_EQ(batches(), batchesBefore);
    EXPECT_EQ(stock(7), stockBefore);
    EXPECT_EQ(stock(8), -1);
    EXPECT_EQ(allocations(again.code), QStringList({"1 3 4", "1 5 2"}));
    EXPECT_TRUE(allocations(first.code).isEmpty());  // the old version's are retired
}

TEST_F(PlainSaveTest, ABlankUserIsStoredAs9999)
{
    PlainSaleSettings s = settings();
    // A user code made up of blanks counts as missing, not as a code.
    s.userCode = "  ";
    PlainSaleBill bill(s);
    bill.startNew(QDateTime(QDate(2024, 3, 5), QTime()));
    bill.header.isCash = true;
    bill.header.partyName = "RAVI";
    enter(bill, {line(7, 1)});
    const SaveResult r = saveAndShow(bill);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(value("SELECT UserCode FROM SalesMain WHERE Code = ?", {r.code}).toString(), "9999");
}

// ---- the bank-transfer receipt -------------------------------------------------------------

TEST_F(PlainSaveTest, ABankTransferBillWritesItsReceiptWithIt)
{
    PlainSaleBill& bill = newBill({line(7, 1)});
    // newBill makes a cash bill, so the cash flag has to be cleared to get a pure bank transfer.
    bill.header.isCash = false;
    bill.header.isBankTransaction = true;
    const SaveResult r = saveAndShow(bill, receipt());
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    // The receipt is tied to the bill by its number, and exactly one may be in use.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Receipts WHERE IsInUse <> 0 AND SaleName = ?", {r.number}).toInt(), 1);
}

TEST_F(PlainSaveTest, AFailureAfterTheLinesLeavesNeitherBillNorReceipt)
{
    addBatch(3, 1, 7, 4);
    PlainSaleBill& bill = newBill({line(7, 3)});
    bill.header.isCash = false;
    bill.header.isBankTransaction = true;
    // In SQLite, ABORT undoes only the failing statement and leaves the transaction open. The
    // lines and batch changes written before it disappear only if the save rolls everything back.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON Receipts BEGIN SELECT RAISE(ABORT, 'injected'); END");
    const QStringList before = everything();
    const SaveResult r = saveAndShow(bill, receipt());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.failed());
    EXPECT_EQ(everything(), before);
    // After the rollback the bill is still open as a new one and has not taken on the state of a
    // saved bill.
    EXPECT_TRUE(bill.editing());
    EXPECT_FALSE(bill.editingStored());
}

TEST_F(PlainSaveTest, Company2TakesNoReceipt)
{
    PlainSaleBill& bill = newBill({line(7, 1)}, "2");
    bill.header.isCash = false;
    bill.header.isBankTransaction = true;
    EXPECT_FALSE(takesReceipt(bill));
    // A receipt is handed over all the same; for company 2 the save passes over it and still
    // stores the bill.
    const SaveResult r = saveAndShow(bill, receipt());
    ASSERT_TRUE(r.ok) << qPrintable(r.failure.description);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Receipts").toInt(), 0);
}

// ---- loading and walking --------------------------------------------------------------------

TEST_F(PlainSaveTest, ABlankCodeAndAnUnknownCodeClearTheBillDifferently)
{
    storedBill(40, 12, kPeriod, false);
    PlainSaleBill bill(settings());
    const QDateTime now(QDate(2024, 5, 6), QTime(11, 0));
    bill.getDetail("  ", now);
    // The blank state has all three flags on at once, a mix that startNew does not produce.
    EXPECT_TRUE(bill.header.isCash && bill.header.isCashToParty && bill.header.isBankTransaction);
    EXPECT_EQ(bill.header.date, now);
    EXPECT_EQ(bill.lines().lineCount(), 0);
    // A retired version, a code that does not exist and a text that is no number all end alike.
    // The bank flag is off here, which tells this state from the one after a blank code.
    for (const char* code : {"40", "77", "x"}) {
        bill.getDetail(code, now);
        EXPECT_TRUE(bill.header.isCash && bill.header.isCashToParty) << code;
        EXPECT_FALSE(bill.header.isBankTransaction) << code;
        EXPECT_EQ(bill.header.code, 0) << code;
    }
}

TEST_F(PlainSaveTest, ALoadedBillShowsItsLinesAndTotalsFromThem)
{
    // The stored totals of 999 disagree with the lines on purpose; a loaded bill must show the sum
    // of its lines, 60 + 5.50 = 65.50.
    insertRow("SalesMain", {{"Code", 40}, {"Name", 12}, {"ExhibitionCode", kPeriod}, {"IsInUse", 1}, {"IsCash", 0},
                            {"PartyCode", "9"}, {"PartyName", "RAVI"}, {"TotalAmount", 999}, {"NetAmount", 999},
                            {"ConcessionPercent", 0}, {"ConcessionAmount", 0}, {"OtherExpenses", 0},
                            {"Date", "2024-03-01"}, {"IsBankTransaction", 0}});
    makeItem(20, {{"Name", "Glass"}});
    insertRow("SalesSub", {{"Code", 40}, {"Name", 12}, {"SlNo", 2}, {"ItemCode", 20}, {"Qty", 1}, {"Rate", 10},
                           {"NetAmountAfterVAT", 60}, {"TakeDescription", "front"}, {"TakeWidth", "2"},
                           {"TakeHeight", "3"}, {"IsInUse", 1}, {"ExhibitionCode", kPeriod}});
    insertRow("SalesSub", {{"Code", 40}, {"Name", 12}, {"SlNo", 10}, {"ItemCode", 7}, {"Qty", 1}, {"Rate", 5.5},
                           {"NetAmountAfterVAT", 5.5}, {"IsInUse", 1}, {"ExhibitionCode", kPeriod}});
    PlainSaleBill bill(settings("11"));
    // Switched on beforehand, so the check below proves that loading a credit bill turns it off.
    bill.receiptShown = true;
    ASSERT_FALSE(bill.getDetail("40").failed());
    EXPECT_EQ(bill.header.billNo, 12);
    EXPECT_EQ(bill.cellText(1, SaleCol::Description), "Glass : front ( 2 * 3 )");
    // Serial number 10 comes after 2, so the lines are sorted as numbers; as text, 10 would come
    // first. The gap between them is closed, which puts it in row 2.
    EXPECT_EQ(bill.lines().line(2).itemKey, 7);
    // Two stored lines and five more rows.
    EXPECT_EQ(bill.lines().lineCount(), 7);
    EXPECT_DOUBLE_EQ(bill.totals.totalAmount, 65.50);
    EXPECT_DOUBLE_EQ(bill.totals.netAmount, 65.50);
    EXPECT_FALSE(bill.receiptShown);  // company 11 shows Receipt for cash bills only
    EXPECT_FALSE(bill.header.isBankTransaction);
}

TEST_F(PlainSaveTest, WalkingGoesByNumberWithinTheWorkingPeriod)
{
    // Numbers run against the codes here: code 1 has number 10 and code 2 has number 9. Walking by
    // code would stop at the wrong bill.
    storedBill(1, 10);
    storedBill(2, 9);
    storedBill(3, 11, kEarlier);
    storedBill(4, 8, kPeriod, false);
    PlainSaleBill bill(settings());
    const auto shown = [&bill] { return bill.header.billNo; };
    bill.walk(Walk::Last);
    EXPECT_EQ(shown(), 10);
    // At the last bill Next stays where it is. Number 11 is not reached because it belongs to an
    // earlier period.
    bill.walk(Walk::Next);
    EXPECT_EQ(shown(), 10);
    bill.walk(Walk::Previous);
    EXPECT_EQ(shown(), 9);
    // Number 8 is retired, so 9 is the first bill and Previous stays there.
    bill.walk(Walk::Previous);
    EXPECT_EQ(shown(), 9);
    bill.walk(Walk::First);
    EXPECT_EQ(shown(), 9);
    // The leading blank is ignored, and the text is matched against the bill number, not the code.
    bill.goTo(" 10");
    EXPECT_EQ(bill.header.code, 1);
    bill.goTo("11");  // only in an earlier period: no bill, the blank state
    EXPECT_EQ(bill.header.code, 0);
    // The bank flag shows that this is the state of a blank code and not that of an unknown one.
    EXPECT_TRUE(bill.header.isBankTransaction);
}

}  // namespace
