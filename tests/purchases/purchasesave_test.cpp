// Checking, numbering and saving a purchase bill: versions, serials, batch quantities
// and stock, all in one transaction.
#include "core/db.h"
#include "purchases/purchaseentry.h"
#include "purchases/purchasesave.h"
#include "purchases/purchasestore.h"
#include "purchasestest.h"
#include "support/params.h"

#include <QSqlRecord>

using namespace purchases;

namespace {

// Builds a line the way a user types it: the item, the quantity and the price. Amount, totals and
// the serial stay unset, so whatever a test later reads from those columns was worked out by the
// save.
PurchaseLine itemLine(qint64 item, double qty, double cp = 10, double freeQty = 0)
{
    PurchaseLine l;
    l.itemCodeText = QStringLiteral("IC%1").arg(item);
    l.itemCode = CellNumber::plain(double(item));
    l.qty = CellNumber::fixed(qty);
    l.cp = CellNumber::fixed(cp);
    // A zero free quantity leaves the cell empty instead of holding 0. With itemLine(8, 3, 10, 1)
    // the batch becomes 3 + 1 = 4 pieces, but the amount stays 3 * 10 = 30.
    if (freeQty != 0) l.freeQty = CellNumber::plain(freeQty);
    return l;
}

// Drives savePurchase and loadPurchase against a real data file. A typical test adds a bill, takes
// it back through shown(), changes that copy and passes it to modify(); the copy has to come from
// shown(), because the header read back names the version that the modification replaces.
class PurchaseSaveTest : public PurchaseTest {
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        // Items 7, 8 and 9 are stocked. Item 10 is a service, so its lines are saved but post
        // nothing to MItemStock.
        for (qint64 item : {7, 8, 9}) makeItem(item);
        makeItem(10, {{"IsService", 1}});
    }

    // The party code and the supplier's bill number are the same on each call. A second new bill
    // in one test is therefore refused as a duplicate unless the test changes purchaseBillNo
    // first.
    static PurchaseBill bill(const QVector<PurchaseLine>& lines = {})
    {
        PurchaseBill b;
        b.header.partyCode = QStringLiteral("5");
        b.header.partyName = QStringLiteral("SUPPLIER");
        b.header.purchaseBillNo = QStringLiteral("INV-1");
        b.header.date = QDate(2026, 12, 17);
        b.header.purchaseDate = QDate(2026, 12, 16);
        b.lines = lines;
        return b;
    }
    // add and modify pass the same kind, period and user, and differ only in the flag that tells
    // savePurchase whether it replaces a stored version.
    SaveResult add(const PurchaseBill& b) { return savePurchase(db, b, {PurchaseKind::GST, false, kPeriod, "1"}); }
    SaveResult modify(const PurchaseBill& b) { return savePurchase(db, b, {PurchaseKind::GST, true, kPeriod, "1"}); }
    // The stored bill as the window shows it before Modify.
    PurchaseBill shown(const QString& code)
    {
        const auto b = okValue(loadPurchase(db, code));
        // This has to be EXPECT, since the ASSERT macros return without a value and do not compile
        // in a function that returns one. The empty bill returned below lets the test go on and
        // fail without reading an empty optional.
        EXPECT_TRUE(b.has_value()) << qPrintable(code);
        return b.value_or(PurchaseBill{});
    }
    double stock(qint64 item)
    {
        // A variant without a number converts to 0, so this figure cannot prove that an item has
        // no stock row. Where that matters, the service item for example, the test counts rows
        // instead.
        return value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = ? AND ExhibitionCode = ?", {item, kPeriod})
            .toDouble();
    }
    // The in-use lines of a version: SlNo, OrderBy, ItemCode, TotalQty, SoldQty, BalanceQty.
    QStringList lines(const QString& code)
    {
        QStringList out;
        QSqlQuery q = sql("SELECT SlNo, OrderBy, ItemCode, TotalQty, SoldQty, BalanceQty FROM PurchaseSub "
                          "WHERE Code = ? AND IsInUse <> 0 ORDER BY OrderBy",
                          {code.toLongLong()});
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
        return out;
    }
    // Every row of the three tables a save writes, for "nothing changed".
    QStringList everything()
    {
        // Rows are taken in rowid order with their table's name in front, retired versions
        // included. Comparing two such lists shows an added, a removed and a changed row alike,
        // which a check of counts would miss.
        QStringList out;
        for (const char* table : {"PurchaseMain", "PurchaseSub", "MItemStock"}) {
            QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
            while (q.next()) {
                QStringList row{QLatin1String(table)};
                for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
                out << row.join(u'|');
            }
        }
        return out;
    }
    // Counts retired versions as well as those in use.
    qint64 count(const char* table)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toLongLong();
    }
};

// ---- Checks

struct CheckCase {
    const char* name;
    const char* partyCode;
    const char* partyName;
    // Decides which box is compulsory: a cash bill needs the party's name, a credit bill needs the
    // party's code.
    bool isCash;
    const char* message;  // "" when the bill is saved
};

// The fixture already derives from the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class PurchaseChecks : public PurchaseSaveTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PurchaseChecks, RefuseWithTheNameReasonAndWriteNothing)
{
    const CheckCase& c = GetParam();
    // A bill of a supplier whose code is blanks, with the same number: never a duplicate.
    addBill(1, 1, {{"PartyCode", "  "}, {"PurchaseBillNo", "INV-1"}});
    PurchaseBill b = bill({itemLine(7, 2)});
    b.header.partyCode = QString::fromLatin1(c.partyCode);
    b.header.partyName = QString::fromLatin1(c.partyName);
    b.header.isCash = c.isCash;
    // Taken after the stored bill is added, so the final comparison covers just what the refused
    // save did.
    const QStringList before = everything();
    const SaveResult r = add(b);
    // An empty message marks a case that must be saved. The checks further down are about a
    // refusal, so the test ends here for it.
    if (*c.message == 0) {
        EXPECT_TRUE(r.ok) << qPrintable(cannotSaveText(r.reasons) + r.failure.description);
        return;
    }
    EXPECT_FALSE(r.ok);
    // ASSERT, because reasons[0] is read below and an empty list would be indexed out of range.
    ASSERT_EQ(r.reasons.size(), 1);
    EXPECT_EQ(cannotSaveText(r.reasons), QString::fromLatin1(c.message));
    // A missing supplier code also sends the focus to the name box, the same as a missing name.
    EXPECT_EQ(r.reasons[0].field, BoxPartyName);
    EXPECT_EQ(everything(), before);
}

// The first case has a name but no code and is still refused, as the bill is on credit. In the
// last case two spaces count as a filled code. Its code and number equal those of the stored bill,
// so it is saved only because a blank code skips the duplicate check.
const CheckCase kCheckCases[] = {
    {"CreditBillWithoutSupplier", "", "SOMEONE", false, "Cannot save - \rCustomer Name cannot be blank\r"},
    {"CashBillWithEmptyName", "", "", true, "Cannot save - \rCustomer Name cannot be blank\r"},
    {"CashBillWithName", "", "WALK IN", true, ""},
    {"PartyCodeOfSpacesPassesAndSkipsTheDuplicateCheck", "  ", "SOMEONE", false, ""},
};
INSTANTIATE_TEST_SUITE_P(Bills, PurchaseChecks, ::testing::ValuesIn(kCheckCases), caseName<CheckCase>);

TEST_F(PurchaseSaveTest, CashFromPartyMakesTheBillACashBill)
{
    PurchaseHeader h;
    h.isCashFromParty = true;
    // The return value tells whether isCash was changed, not whether it is set: true on the first
    // call, false on the second, with isCash true after both.
    EXPECT_TRUE(tickCashFromParty(h));
    EXPECT_TRUE(h.isCash);
    EXPECT_FALSE(tickCashFromParty(h)) << "already ticked: no change to report";
}

// ---- Duplicate supplier's bill numbers

struct DupCase {
    const char* name;
    const char* billNo;
    const char* partyCode;
    const char* code;  // the bill being modified, "" for a new one
    // Whether another in-use bill of the same supplier, in whatever period, holds the number.
    bool duplicate;
};

class PurchaseDuplicates : public PurchaseSaveTest, public ::testing::WithParamInterface<DupCase> {
protected:
    void SetUp() override
    {
        PurchaseSaveTest::SetUp();
        // Stored in the other period, so each match on INV-1 also shows that the check does not
        // stop at the period's edge.
        addBill(1, 1, {{"PartyCode", "5"}, {"PurchaseBillNo", "INV-1"}, {"ExhibitionCode", kOtherPeriod}});
        // Has two uses: the stored empty number for the empty-number case, and the bill under
        // modification that runs into bill 1.
        addBill(2, 2, {{"PartyCode", "5"}, {"PurchaseBillNo", ""}});
        // The only bill numbered OLD is retired, so a match on it could come only from counting
        // retired versions.
        addBill(3, 3, {{"PartyCode", "5"}, {"PurchaseBillNo", "OLD"}, {"IsInUse", 0}});
        // Two bills share a number, so that leaving out the one being modified still leaves one to
        // find.
        addBill(4, 4, {{"PartyCode", "5"}, {"PurchaseBillNo", "TWICE"}});
        addBill(5, 5, {{"PartyCode", "5"}, {"PurchaseBillNo", "TWICE"}});
        // Here the code and the number do match a stored row. The expected false therefore comes
        // from the code being blank, not from a lack of matching bills.
        addBill(6, 6, {{"PartyCode", "  "}, {"PurchaseBillNo", "BLANKS"}});
    }
};

TEST_P(PurchaseDuplicates, CountInUseBillsOfTheSupplierInEveryPeriod)
{
    const DupCase& c = GetParam();
    const Fetched<bool> dup = chkDupPartyBillNo(db, c.billNo, c.partyCode, c.code);
    // The fetch can fail on its own account, and its value means something only when ok() holds,
    // hence ASSERT before value().
    ASSERT_TRUE(dup.ok());
    EXPECT_EQ(dup.value(), c.duplicate);
}

// The bill being modified is left out of the count. For INV-1 with code " 1 " the blanks around
// the code are ignored, bill 1 drops out and nothing is left. For TWICE with code 4, bill 5
// remains and the answer is true. For INV-1 with code 2, bill 1 remains.
const DupCase kDupCases[] = {
    {"SameSupplierInAnotherPeriod", "INV-1", "5", "", true},
    {"OtherLetterCase", "inv-1", "5", "", true},
    {"AnotherSupplier", "INV-1", "6", "", false},
    {"RetiredVersionDoesNotCount", "OLD", "5", "", false},
    {"ModificationMeetingOnlyItself", "INV-1", "5", " 1 ", false},
    {"ModificationMeetingItselfAndAnother", "TWICE", "5", "4", true},
    {"ModificationMeetingAnother", "INV-1", "5", "2", true},
    {"EmptyNumberMeetsStoredEmpty", "", "5", "", true},
    {"PartyCodeOfBlanksIsNeverADuplicate", "BLANKS", "  ", "", false},
};
INSTANTIATE_TEST_SUITE_P(Numbers, PurchaseDuplicates, ::testing::ValuesIn(kDupCases), caseName<DupCase>);

TEST_F(PurchaseSaveTest, DuplicateIsRefusedWithFocusOnTheBillNumberAfterTheNameReason)
{
    addBill(1, 1, {{"PartyCode", "5"}, {"PurchaseBillNo", "INV-1"}, {"ExhibitionCode", kOtherPeriod}});
    PurchaseBill b = bill({itemLine(7, 1)});
    SaveResult r = add(b);
    ASSERT_EQ(r.reasons.size(), 1);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rParty's Bill No already exists\r");
    EXPECT_EQ(r.reasons[0].field, BoxPurchaseBillNo);

    // The supplier code stays 5, so the duplicate check still runs after the name check has
    // failed. Both reasons are gathered in one refusal, each closed by a carriage return, and the
    // first of them decides where the focus goes.
    b.header.isCash = true;
    b.header.partyName.clear();
    r = add(b);
    EXPECT_EQ(cannotSaveText(r.reasons),
              "Cannot save - \rCustomer Name cannot be blank\rParty's Bill No already exists\r");
    EXPECT_EQ(r.reasons[0].field, BoxPartyName);
    // The one row is the bill stored by hand; neither attempt wrote a header.
    EXPECT_EQ(count("PurchaseMain"), 1);
}

// ---- Numbers

TEST_F(PurchaseSaveTest, FirstBillOfAnEmptyTableIsCodeOneNumberOne)
{
    // A bill needs no lines to pass the checks. Code identifies one stored version and number
    // identifies the bill, and with no rows to count on from, both start at 1.
    const SaveResult r = add(bill());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.code, "1");
    EXPECT_EQ(r.number, "1");
    EXPECT_EQ(count("PurchaseSub"), 0) << "a bill without items is a header alone";
}

// The number is the largest in the working period plus one, while the code is the largest in the
// whole table plus one. Codes have to be unique across versions and periods because a version is
// looked up by its code alone.
TEST_F(PurchaseSaveTest, NumbersStartAgainInANewPeriodButCodesNever)
{
    addBill(9, 7, {{"ExhibitionCode", kOtherPeriod}});
    // Retired and in the other period, yet its code 50 is the largest in the table, so the next
    // code is 51. Its number 8 has no effect on the first number of this period.
    addBill(50, 8, {{"ExhibitionCode", kOtherPeriod}, {"IsInUse", 0}});
    SaveResult r = add(bill());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.number, "1");
    EXPECT_EQ(r.code, "51") << "above every version, retired ones included";

    // A modification is stored as a new version: it takes the next code, 52, and keeps number 1.
    PurchaseBill again = shown(r.code);
    r = modify(again);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.code, "52");
    EXPECT_EQ(r.number, "1");
    PurchaseBill second = bill();
    // INV-1 now belongs to an in-use bill of supplier 5, so this new bill needs another number to
    // get past the duplicate check.
    second.header.purchaseBillNo = QStringLiteral("INV-2");
    r = add(second);
    EXPECT_EQ(r.code, "53");
    EXPECT_EQ(r.number, "2");
}

// ---- Lines, serials and stock

TEST_F(PurchaseSaveTest, ItemRowsGetSerialsInOrderAndKeepTheirPositions)
{
    // The empty third row is not stored but keeps its place in the grid. Item 9 thus gets serial
    // 3, the next one free, and OrderBy 4, its position. Item 8 has one free piece, so its batch
    // is 4.
    const SaveResult r = add(bill({itemLine(7, 5), itemLine(8, 3, 10, 1), PurchaseLine{}, itemLine(9, 2)}));
    ASSERT_TRUE(r.ok);
    // SlNo OrderBy ItemCode TotalQty SoldQty BalanceQty
    EXPECT_EQ(lines(r.code), QStringList({"1 1 7 5 0 5", "2 2 8 4 0 4", "3 4 9 2 0 2"}));
    // Stock is posted by total quantity, free pieces included: 4 for item 8, although only 3 were
    // paid for.
    EXPECT_EQ(stock(7), 5);
    EXPECT_EQ(stock(8), 4);
    EXPECT_EQ(stock(9), 2);
    EXPECT_EQ(value("SELECT Amount FROM PurchaseSub WHERE ItemCode = 8").toDouble(), 30) << "computed at the save";
    // The sum of the amounts: 5 * 10 + 3 * 10 + 2 * 10 = 100. The free piece costs nothing.
    EXPECT_EQ(value("SELECT TotalAmount FROM PurchaseMain").toDouble(), 100);
}

TEST_F(PurchaseSaveTest, NewLinesOfAModificationCountOnFromTheLargestSerial)
{
    const SaveResult first = add(bill({itemLine(7, 1), itemLine(8, 1), itemLine(9, 1)}));
    ASSERT_TRUE(first.ok);
    PurchaseBill b = shown(first.code);
    // These two lines have no serial yet. The lines read back hold 1 to 3, so the new ones become
    // 4 and 5 and the old serials do not move.
    b.lines << itemLine(7, 2) << itemLine(8, 2);
    SaveResult r = modify(b);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(lines(r.code), QStringList({"1 1 7 1 0 1", "2 2 8 1 0 1", "3 3 9 1 0 1", "4 4 7 2 0 2", "5 5 8 2 0 2"}));

    b = shown(r.code);
    // The largest serial left on the bill is now 2, so the next new line gets 3 again. The count
    // goes on from the lines being saved, not from the serials that earlier versions used.
    b.lines.remove(2, 3);  // serial 3 and the two added lines
    b.lines << itemLine(9, 6);
    r = modify(b);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(lines(r.code), QStringList({"1 1 7 1 0 1", "2 2 8 1 0 1", "3 3 9 6 0 6"}));
    // The removed line gave back its 1 piece and the new one posted 6.
    EXPECT_EQ(stock(9), 6);
}

TEST_F(PurchaseSaveTest, ModificationKeepsTheSoldQuantityAndMovesStockByTheDifference)
{
    const SaveResult first = add(bill({itemLine(7, 10)}));
    ASSERT_TRUE(first.ok);
    // Stands in for a sale by changing the batch alone; MItemStock stays at 10.
    sql("UPDATE PurchaseSub SET SoldQty = 4, BalanceQty = 6");
    PurchaseBill b = shown(first.code);
    b.lines[0].qty = CellNumber::fixed(12);
    b.lines[0].freeQty = CellNumber::plain(2);
    const SaveResult r = modify(b);
    ASSERT_TRUE(r.ok);
    // The total is 12 + 2 free = 14. The 4 sold are carried over from the stored line, which
    // leaves a balance of 14 - 4 = 10.
    EXPECT_EQ(lines(r.code), QStringList({"1 1 7 14 4 10"}));
    EXPECT_EQ(stock(7), 14) << "10 taken back, 14 posted";
    // The old version stays in the tables with IsInUse set to 0, its line and its header alike.
    EXPECT_EQ(value("SELECT COUNT(*) FROM PurchaseSub WHERE IsInUse = 0").toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PurchaseMain WHERE IsInUse = 0 AND Code = ?", {first.code}).toInt(), 1);
}

TEST_F(PurchaseSaveTest, UnchangedModificationWritesANewVersionWithTheSameBatches)
{
    const SaveResult first = add(bill({itemLine(7, 3), itemLine(10, 2), itemLine(8, 1)}));
    ASSERT_TRUE(first.ok);
    sql("UPDATE PurchaseSub SET SoldQty = 1, BalanceQty = 2 WHERE ItemCode = 7");
    const SaveResult r = modify(shown(first.code));
    ASSERT_TRUE(r.ok);
    // Saving without a change still makes a new version, so the code differs while the number
    // stays.
    EXPECT_NE(r.code, first.code);
    EXPECT_EQ(r.number, first.number);
    EXPECT_EQ(lines(r.code), QStringList({"1 1 7 3 1 2", "2 2 10 2 0 2", "3 3 8 1 0 1"}));
    // The old version's 3 pieces are taken back and the same 3 are posted again, so the stock does
    // not move.
    EXPECT_EQ(stock(7), 3);
    EXPECT_EQ(stock(8), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MItemStock WHERE ItemCode = 10").toInt(), 0) << "a service is not stocked";
}

// ---- What the one transaction mends

TEST_F(PurchaseSaveTest, SaleSavedAfterTheBillWasShownIsKept)
{
    const SaveResult first = add(bill({itemLine(7, 10)}));
    // Read before the sale below, so this copy still says that nothing was sold.
    const PurchaseBill b = shown(first.code);
    sql("UPDATE PurchaseSub SET SoldQty = 3, BalanceQty = 7 WHERE IsInUse <> 0");
    const SaveResult r = modify(b);
    ASSERT_TRUE(r.ok);
    // The sold quantity has to be read from the stored line during the save. Had it come from the
    // stale copy, the line would read 0 sold and 10 left, and the sale of 3 would be lost.
    EXPECT_EQ(lines(r.code), QStringList({"1 1 7 10 3 7"}));
}

TEST_F(PurchaseSaveTest, SecondWindowModifyingTheSameVersionIsRefused)
{
    const SaveResult first = add(bill({itemLine(7, 10)}));
    const PurchaseBill one = shown(first.code);
    // Both copies name the same version. The first modify retires it, so the second one finds its
    // version no longer in use.
    PurchaseBill two = one;
    ASSERT_TRUE(modify(one).ok);
    // Taken after the first window's save, so the comparison covers only the refused one.
    const QStringList before = everything();
    two.lines[0].qty = CellNumber::fixed(20);
    const SaveResult r = modify(two);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rThis bill has been saved again in another window\r");
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(stock(7), 10);
}

TEST_F(PurchaseSaveTest, ModifyingABillNoLongerStoredAtAllSaysSo)
{
    const SaveResult first = add(bill({itemLine(7, 10)}));
    const PurchaseBill shownBill = shown(first.code);
    // With both tables emptied there is no retired version to find either. That is what tells this
    // refusal from the one about another window.
    sql("DELETE FROM PurchaseSub");
    sql("DELETE FROM PurchaseMain");
    const QStringList before = everything();
    const SaveResult r = modify(shownBill);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rThis bill no longer exists\r");
    // The stock row of 10 outlives the deleted bill and is part of the snapshot, so this also
    // shows that a refused save takes nothing back from stock.
    EXPECT_EQ(everything(), before);
}

TEST_F(PurchaseSaveTest, FailureAtTheSecondLineLeavesEveryTableAsItWas)
{
    const SaveResult first = add(bill({itemLine(7, 4), itemLine(8, 5)}));
    ASSERT_TRUE(first.ok);
    PurchaseBill b = shown(first.code);
    b.lines[1].qty = CellNumber::fixed(9);
    // RAISE(ABORT) undoes just the failing statement and leaves the transaction open. Whatever the
    // save wrote before serial 2 disappears only if savePurchase rolls the whole transaction back.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON PurchaseSub WHEN NEW.SlNo = 2 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = everything();
    const SaveResult r = modify(b);
    EXPECT_FALSE(r.ok);
    // An error from the database arrives in failure, apart from the reasons that the checks give.
    EXPECT_TRUE(r.failure.description.contains("refused")) << qPrintable(r.failure.description);
    EXPECT_EQ(everything(), before);

    sql("DROP TRIGGER refuse");
    // The same copy can be saved again, because after the rollback the version it was read from is
    // still the one in use.
    const SaveResult again = modify(b);
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    EXPECT_EQ(lines(again.code), QStringList({"1 1 7 4 0 4", "2 2 8 9 0 9"}));
    EXPECT_EQ(stock(8), 9);
}

TEST_F(PurchaseSaveTest, SoldLineCannotGoNorFallBelowItsSoldQuantity)
{
    const SaveResult first = add(bill({itemLine(7, 10), itemLine(8, 2)}));
    sql("UPDATE PurchaseSub SET SoldQty = 4, BalanceQty = 6 WHERE ItemCode = 7");
    const QStringList before = everything();

    PurchaseBill picked = shown(first.code);
    // Called with nothing chosen, this empties the line's item. For a line with sold pieces,
    // saving that counts as removing the line.
    applyItemPick(picked.lines[0], PickBy::Name, QString(), QString(), {});  // a pick list closed without a choice
    SaveResult r = modify(picked);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rCannot remove this item, Item sold\r");

    PurchaseBill other = shown(first.code);
    // Putting another item on a sold line is refused in the same words, since the sold item would
    // vanish from the bill.
    other.lines[0].itemCode = CellNumber::plain(9);
    r = modify(other);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rCannot remove this item, Item sold\r");

    PurchaseBill fewer = shown(first.code);
    // 3 is below the 4 already sold and would leave a balance of -1.
    fewer.lines[0].qty = CellNumber::fixed(3);
    r = modify(fewer);
    ASSERT_EQ(r.reasons.size(), 1);
    EXPECT_EQ(r.reasons[0].text, "Sold Qty is 4");
    // The reason carries the line's index, counted from 0, and the column, which together point at
    // the cell to correct.
    EXPECT_EQ(r.reasons[0].line, 0);
    EXPECT_EQ(r.reasons[0].column, col(PurchaseCol::Qty));
    EXPECT_EQ(everything(), before);

    PurchaseBill unsold = shown(first.code);
    unsold.lines.remove(1);
    EXPECT_TRUE(modify(unsold).ok) << "a line nothing was sold from may go";
}

}  // namespace
