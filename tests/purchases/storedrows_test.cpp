// What a day of purchase work leaves in the data file, every column of every row with its
// storage class: a bill added, modified (a line changed, one dropped, one added, a sold
// quantity kept), returned against by its number, returned line by line, and a return
// modified. The saves' steps may be rearranged; what they store may not change.
#include "purchases/purchasereturnstore.h"
#include "purchases/purchasesave.h"
#include "purchases/purchasestore.h"
#include "purchasestest.h"

using namespace purchases;
namespace pr = purchasereturns;

namespace {

// Plays one fixed chain of saves against the test database and compares the text of the rows left
// behind with a stored expectation. Each DayCase picks the kinds passed to the saves and holds the
// expected text; the fixture seeds the master rows, line() builds the bill lines, and dump() turns
// a table into comparable strings. The steps share one database and run in order: the return needs
// the modified bill, and the last step needs the first return's code. Moving a step therefore
// changes the codes, numbers and quantities found at the end.
struct DayCase {
    // Becomes the last part of the test's name through the generator at the end, so it has to be
    // unique and made of characters GoogleTest accepts in a name.
    const char* name;
    // Used both for adding and for modifying the bill, so the two versions are computed under the
    // same tax rules.
    PurchaseKind bill;
    // Used for the return against the bill number and for its modification. The line-by-line
    // return does not read it and is saved as GST in both cases.
    pr::ReturnKind returned;
    // Must match dump() character for character, with the tables in the order the test walks them
    // and the rows in rowid order.
    const char* rows;  // one line per row
};

// A fresh fixture is built for each DayCase, so the codes start again at 1 in both and the two
// expectations can share their numbering.
class StoredRows : public PurchaseTest, public ::testing::WithParamInterface<DayCase> {
protected:
    // Seeds only what the bill lines refer to; the purchase and return rows come from the saves
    // under test.
    void SetUp() override
    {
        // This override replaces the base version, so the base has to be called by hand, and
        // before the inserts that follow.
        PurchaseTest::SetUp();
        // Code 3 is the brandCode that line() puts on its lines and comes back as BrandCode=3 in
        // the expected rows.
        insertRow("MBrand", {{"Code", 3}, {"Name", "ACME"}});
        // Code 4 pairs with categoryCode in line() in the same way.
        insertRow("MCategory", {{"Code", 4}, {"Name", "TOOLS"}});
        // These are the three items the bill uses. Each ends with one MItemStock row, in this
        // order, so a change of order here can change the order of the last expected lines.
        for (qint64 item : {7, 8, 9}) makeItem(item);
    }

    // Every row of `table` by rowid, each column as literal:storage class.
    QStringList dump(const QString& table)
    {
        // The column names are read from the schema, not listed by hand, so a column added to a
        // table shows up in the dump and fails the comparison until the expected text includes it.
        QStringList columns;
        QSqlQuery info = sql(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info.next()) columns << info.value(1).toString();
        // Holds one SQL expression per column. For Qty it is 'Qty='||quote(Qty)||':'||typeof(Qty),
        // which yields for example Qty=4.0:real.
        QStringList cells;
        // quote() keeps NULL visible: joining a bare NULL with || would make the whole row NULL,
        // while quote gives the word, as in RefferenceNo=NULL:null. It also puts text in quotes,
        // so an empty string ('':text) and a missing value stay apart, and typeof tells 1:integer
        // from 1.0:real.
        for (const QString& c : columns) cells << QStringLiteral("'%1='||quote(%1)||':'||typeof(%1)").arg(c);
        // The cells are joined with a space between them into a single result column, so each row
        // arrives as one string. Without ORDER BY rowid SQLite would be free to return the rows in
        // another order and the comparison could fail for no change in the data.
        QSqlQuery q = sql(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(cells.join("||' '||"), table));
        QStringList rows;
        while (q.next()) rows << table + ' ' + q.value(0).toString();
        // A table without rows gives an empty list, which shows up in the comparison as lines that
        // are missing.
        return rows;
    }
};

// Builds a bill line whose other figures follow from the item and the cost price, so that the
// expected amounts can be checked by hand. For line(7, "4", 12.5) the row shows Rate=12.5,
// MRP=25.0, SellingPrice=18.75 and ModelNo='M-7'.
PurchaseLine line(qint64 item, const QString& qty, double cp)
{
    PurchaseLine l;
    // The cells are filled through plain, fixed and fromText in turn. The storage class expected
    // in the file goes by column and not by the way the cell was made: ItemCode is 7:integer,
    // while Qty from the text "4" is 4.0:real.
    l.itemCode = CellNumber::plain(double(item));
    l.qty = CellNumber::fromText(qty);
    // The free unit counts in TotalQty but not in Amount: 4 bought and 1 free at 12.5 give
    // TotalQty=5.0 and Amount=50.0.
    l.freeQty = CellNumber::plain(1);
    l.cp = CellNumber::fixed(cp);
    l.mrp = CellNumber::plain(cp * 2);
    // Passing the product through text rounds off binary noise, so 99.99 * 1.5 reaches the cell as
    // 149.985, the SellingPrice in the expected rows.
    l.sp = CellNumber::fromText(QStringLiteral("%1").arg(cp * 1.5));
    // Taken off before tax: 2.5 percent of 50.0 is 1.25, which leaves NetTotal=48.75.
    l.discPercent = CellNumber::fromText(QStringLiteral("2.5"));
    // The brand and category codes must be those inserted in SetUp.
    l.brandCode = CellNumber::plain(3);
    l.categoryCode = CellNumber::plain(4);
    // The Plain bill is taxed from this rate alone: 12 percent of 48.75 is 5.85. The GST bill
    // stores the same VATPercent, but its VATAmount is the sum of the split amounts.
    l.taxPercent = CellNumber::fixed(12);
    // In the GST bill each half is rounded by itself: 6 percent of 48.75 is 2.925, stored as 2.93
    // for CGST and again for SGST. The Plain bill stores zeros for the split percentages although
    // they are set here.
    l.cgstPercent = CellNumber::fixed(6);
    l.sgstPercent = CellNumber::fixed(6);
    l.igstPercent = CellNumber::fixed(0);  // bought within the state: CGST and SGST
    // The cess is reckoned on the tax and not on the goods: 0.5 percent of 5.86 is about 0.03. The
    // first GST line thus has VATAmount = 2.93 + 2.93 + 0.03 = 5.89, against 5.85 in the Plain
    // bill.
    l.cessPercent = CellNumber::fixed(0.5);
    l.modelNo = QStringLiteral("M-%1").arg(item);
    return l;
}

// Each ASSERT ends the test at once, because the later steps use the codes and lines the earlier
// ones gave. Only the final comparison is an EXPECT.
TEST_P(StoredRows, ADayOfPurchasesStoresEveryRowAsBefore)
{
    const DayCase& c = GetParam();
    // Fields left unset here, such as address2 and address3, are expected as empty text and not as
    // NULL.
    PurchaseBill b;
    b.header.partyCode = QStringLiteral("5");
    b.header.partyName = QStringLiteral("SUPPLIER");
    b.header.address1 = QStringLiteral("MAIN ROAD");
    b.header.refferenceNo = QStringLiteral("R-1");
    b.header.purchaseBillNo = QStringLiteral("INV-7");
    // The entry date and the supplier's own bill date differ by a day, so that swapping the Date
    // and PurchaseDate columns would be noticed.
    b.header.date = QDate(2026, 12, 17);
    b.header.purchaseDate = QDate(2026, 12, 16);
    // Worked out on the total after tax: in the GST case 1 percent of 273.15 is stored as
    // ConcessionAmount=2.73.
    b.header.concessionPercent = 1;
    // Added after the concession is taken off: 273.15 - 2.73 + 3.5 = 273.92, the NetAmount of the
    // first GST bill.
    b.header.otherExpenses = 3.5;
    // The empty second line is there on purpose. It is not stored, and the remaining lines get
    // SlNo 1, 2 and 3, but it still counts in OrderBy, which comes out as 1, 3 and 4.
    b.lines = {line(7, "4", 12.5), PurchaseLine{}, line(8, "2.5", 40), line(9, "1", 99.99)};
    // The false marks a new bill and "7" ends up in UserCode. The result's code and number are
    // both needed later: the code to load this version, the number to return against the bill.
    const SaveResult added = savePurchase(db, b, {c.bill, false, kPeriod, "7"});
    ASSERT_TRUE(added.ok) << qPrintable(added.failure.description + cannotSaveText(added.reasons));

    // The first line sold in part; the modification raises its quantity, drops the unsold
    // second line and adds one.
    sql("UPDATE PurchaseSub SET SoldQty = 1.5, BalanceQty = BalanceQty - 1.5 WHERE SlNo = 1");
    // The load comes after the UPDATE, which has already moved the first line from BalanceQty 5 to
    // 3.5. At that point the table holds a single bill, so filtering on SlNo alone touches just
    // one row.
    auto shown = okValue(loadPurchase(db, added.code));
    ASSERT_TRUE(shown);
    // With the free unit the line now totals 7. The 1.5 already sold has to survive the save,
    // which leaves a balance of 5.5; the return rows show that figure.
    shown->lines[0].qty = CellNumber::fromText("6");
    // Index 1 is item 8, because the empty line was never stored and so is not among the loaded
    // lines. Item 9 moves up to index 1.
    shown->lines.removeAt(1);
    // The same item as the dropped line, but a new line: it gets SlNo=4 and does not take over the
    // freed 2. The kept lines hold on to SlNo 1 and 3, while OrderBy is counted afresh as 1, 2 and
    // 3.
    shown->lines.append(line(8, "3", 41.25));
    // A modification leaves the first version in the file with IsInUse=0 and writes a second one
    // with Code=2 under the same Name=1. The blank user is stored as UserCode=9999.
    const SaveResult modified = savePurchase(db, *shown, {c.bill, true, kPeriod, " "});
    ASSERT_TRUE(modified.ok) << qPrintable(modified.failure.description + cannotSaveText(modified.reasons));

    // Returned against the bill's number.
    auto byNumber = okValue(pr::readPurchaseForReturn(db, kPeriod, added.number));
    // The number stays the same across the modification, so the read by number finds the lines of
    // the version in use: items 7, 9 and 8, in that order.
    ASSERT_TRUE(byNumber);
    // Only the date is set by hand. Party, address, bill number, purchase date, concession and
    // other expenses come from the bill and appear again in PurchaseReturnMain.
    byNumber->header.date = QDate(2026, 12, 18);
    // The free unit goes back with the returned ones: TotalQty is 2 + 1 = 3. The amount covers
    // just the 2 at 12.5, which is 25.0 before discount.
    byNumber->lines[0].retQty = CellNumber::fixed(2);
    // This is item 8, SlNo=4. The line between, item 9, keeps no returned quantity, yet it is
    // stored as well, with PurchaseReturnQty, TotalQty and the amounts at 0.0 and FreeQty still
    // 1.0.
    byNumber->lines[2].retQty = CellNumber::fixed(1);
    // With the last flag false the header carries PurchaseMainName=1. The lines hold
    // PurchaseMainCode=0 and PurchaseMainName=1 for GST, but NULL in both for Plain, where the
    // split tax columns are NULL too.
    const SaveResult returned = pr::savePurchaseReturn(db, *byNumber, {c.returned, false, kPeriod, "7", false});
    ASSERT_TRUE(returned.ok) << qPrintable(returned.failure.description + cannotSaveText(returned.reasons));

    // Returned line by line, picked from the open purchase lines.
    auto picked = okValue(pr::readPurchaseLine(db, modified.code, "3", "9"));
    // The pick uses the modified bill's code, since the superseded version also has item 9 under
    // SlNo 3. The stored return line points back with PurchaseMainCode=2.
    ASSERT_TRUE(picked);
    // Starts from an empty return, not from a bill, so party code and addresses are stored as
    // empty text, and PurchaseMainName and PurchaseDate as NULL in the header.
    PurchaseReturn lineByLine;
    lineByLine.header.partyName = QStringLiteral("WALK IN");
    lineByLine.header.isCash = true;
    lineByLine.header.date = QDate(2026, 12, 19);
    // Item 9 has 1 bought and 1 free. Returning 1 takes the free unit along, TotalQty=2.0, and
    // brings its stock to 0.0.
    picked->retQty = CellNumber::fixed(1);
    lineByLine.lines = {*picked};
    // Saved as GST in the Plain case too. The line from the plain bill has zero split rates, so
    // the expected tax there is 12 percent of 97.49, or 11.7, and the split columns hold 0.0 where
    // the other plain return lines hold NULL. The empty user becomes 9999. This save takes Code=2
    // and Name=2 before the first return is modified.
    const SaveResult second = pr::savePurchaseReturn(db, lineByLine, {pr::ReturnKind::GST, false, kPeriod, "", true});
    ASSERT_TRUE(second.ok) << qPrintable(second.failure.description + cannotSaveText(second.reasons));

    // The first return modified: one line returns less.
    auto stored = okValue(pr::loadPurchaseReturn(db, returned.code));
    // Loaded by the first return's own code, which is still the version in use here; the return
    // saved in between has a separate code.
    ASSERT_TRUE(stored);
    // The new quantity replaces the old 2 and is not added to it. The purchase line ends with
    // SoldQty = 1.5 sold + 1.5 returned = 3.0 and BalanceQty = 7 - 3 = 4.0.
    stored->lines[0].retQty = CellNumber::fixed(1.5);
    // As with the bill, the old version stays with IsInUse=0. The new one takes Code=3, since 2
    // went to the line-by-line return, and keeps Name=1.
    const SaveResult again = pr::savePurchaseReturn(db, *stored, {c.returned, true, kPeriod, "7", false});
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description + cannotSaveText(again.reasons));

    // Collected in one list, so that a single failure shows the state of all five tables together.
    QStringList rows;
    // The order of the names is part of the expectation and has to match the blocks in kDays.
    // Stock comes last because it sums up the day: item 7 has 7 received less 2.5 returned with
    // the free unit, so QtyInHand=4.5. The sale of 1.5 was written to PurchaseSub only and does
    // not lower it.
    for (const char* table : {"PurchaseMain", "PurchaseSub", "PurchaseReturnMain", "PurchaseReturnSub", "MItemStock"})
        rows += dump(QString::fromLatin1(table));
    // The expected text is split at line ends, so a line break before the closing delimiter of a
    // raw string would add an empty row and fail. On a mismatch the actual rows are printed in the
    // layout kDays uses, ready to compare line by line.
    EXPECT_EQ(rows, QString::fromUtf8(c.rows).split('\n')) << qPrintable(rows.join("\n"));
}

// Both cases run the same steps and differ in the tax figures and in which return columns stay
// NULL. To check a total, add the lines: 54.64 + 109.26 + 109.25 = 273.15 for the first GST bill,
// 54.6 + 109.2 + 109.19 = 272.99 for the Plain one. SoldQty and BalanceQty in PurchaseReturnSub
// are the figures from when the line was read for the return: Code=3 still shows 2.0 for item 9,
// although the purchase line itself is down to 1.0.
const DayCase kDays[] = {
    {"Gst", PurchaseKind::GST, pr::ReturnKind::GST, R"(PurchaseMain Code=1:integer Name=1:integer PartyCode='5':text TotalAmount=273.15:real ConcessionPercent=1.0:real ConcessionAmount=2.73:real NetAmount=273.92:real Date='2026-12-17':text PartyName='SUPPLIER':text Address1='MAIN ROAD':text Address2='':text Address3='':text RefferenceNo='R-1':text IsCash=0:integer IsCashFromParty=0:integer IsFromOtherState=0:integer UserCode=7:integer IsInUse=0:integer ExhibitionCode=3:integer PurchaseBillNo='INV-7':text PurchaseDate='2026-12-16':text OtherExpenses=3.5:real
PurchaseMain Code=2:integer Name=1:integer PartyCode='5':text TotalAmount=326.4:real ConcessionPercent=1.0:real ConcessionAmount=3.26:real NetAmount=326.64:real Date='2026-12-17':text PartyName='SUPPLIER':text Address1='MAIN ROAD':text Address2='':text Address3='':text RefferenceNo='R-1':text IsCash=0:integer IsCashFromParty=0:integer IsFromOtherState=0:integer UserCode=9999:integer IsInUse=1:integer ExhibitionCode=3:integer PurchaseBillNo='INV-7':text PurchaseDate='2026-12-16':text OtherExpenses=3.5:real
PurchaseSub Code=1:integer Name=1:integer SlNo=1:integer ModelNo='M-7':text Qty=4.0:real FreeQty=1.0:real TotalQty=5.0:real Rate=12.5:real MRP=25.0:real SellingPrice=18.75:real Amount=50.0:real DiscountPercent=2.5:real DiscountAmount=1.25:real NetTotal=48.75:real VATPercent=12.0:real VATAmount=5.89:real NetAmountAfterVAT=54.64:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=7:integer IsInUse=0:integer ExhibitionCode=3:integer SoldQty=1.5:real BalanceQty=3.5:real OrderBy=1:integer CGSTPercent=6.0:real CGSTAmount=2.93:real SGSTPercent=6.0:real SGSTAmount=2.93:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.03:real
PurchaseSub Code=1:integer Name=1:integer SlNo=2:integer ModelNo='M-8':text Qty=2.5:real FreeQty=1.0:real TotalQty=3.5:real Rate=40.0:real MRP=80.0:real SellingPrice=60.0:real Amount=100.0:real DiscountPercent=2.5:real DiscountAmount=2.5:real NetTotal=97.5:real VATPercent=12.0:real VATAmount=11.76:real NetAmountAfterVAT=109.26:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=8:integer IsInUse=0:integer ExhibitionCode=3:integer SoldQty=0.0:real BalanceQty=3.5:real OrderBy=3:integer CGSTPercent=6.0:real CGSTAmount=5.85:real SGSTPercent=6.0:real SGSTAmount=5.85:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.06:real
PurchaseSub Code=1:integer Name=1:integer SlNo=3:integer ModelNo='M-9':text Qty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=99.99:real MRP=199.98:real SellingPrice=149.985:real Amount=99.99:real DiscountPercent=2.5:real DiscountAmount=2.5:real NetTotal=97.49:real VATPercent=12.0:real VATAmount=11.76:real NetAmountAfterVAT=109.25:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=9:integer IsInUse=0:integer ExhibitionCode=3:integer SoldQty=0.0:real BalanceQty=2.0:real OrderBy=4:integer CGSTPercent=6.0:real CGSTAmount=5.85:real SGSTPercent=6.0:real SGSTAmount=5.85:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.06:real
PurchaseSub Code=2:integer Name=1:integer SlNo=1:integer ModelNo='M-7':text Qty=6.0:real FreeQty=1.0:real TotalQty=7.0:real Rate=12.5:real MRP=25.0:real SellingPrice=18.75:real Amount=75.0:real DiscountPercent=2.5:real DiscountAmount=1.88:real NetTotal=73.12:real VATPercent=12.0:real VATAmount=8.82:real NetAmountAfterVAT=81.94:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=7:integer IsInUse=1:integer ExhibitionCode=3:integer SoldQty=3.0:real BalanceQty=4.0:real OrderBy=1:integer CGSTPercent=6.0:real CGSTAmount=4.39:real SGSTPercent=6.0:real SGSTAmount=4.39:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.04:real
PurchaseSub Code=2:integer Name=1:integer SlNo=3:integer ModelNo='M-9':text Qty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=99.99:real MRP=199.98:real SellingPrice=149.985:real Amount=99.99:real DiscountPercent=2.5:real DiscountAmount=2.5:real NetTotal=97.49:real VATPercent=12.0:real VATAmount=11.76:real NetAmountAfterVAT=109.25:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=9:integer IsInUse=1:integer ExhibitionCode=3:integer SoldQty=1.0:real BalanceQty=1.0:real OrderBy=2:integer CGSTPercent=6.0:real CGSTAmount=5.85:real SGSTPercent=6.0:real SGSTAmount=5.85:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.06:real
PurchaseSub Code=2:integer Name=1:integer SlNo=4:integer ModelNo='M-8':text Qty=3.0:real FreeQty=1.0:real TotalQty=4.0:real Rate=41.25:real MRP=82.5:real SellingPrice=61.875:real Amount=123.75:real DiscountPercent=2.5:real DiscountAmount=3.09:real NetTotal=120.66:real VATPercent=12.0:real VATAmount=14.55:real NetAmountAfterVAT=135.21:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=8:integer IsInUse=1:integer ExhibitionCode=3:integer SoldQty=1.0:real BalanceQty=3.0:real OrderBy=3:integer CGSTPercent=6.0:real CGSTAmount=7.24:real SGSTPercent=6.0:real SGSTAmount=7.24:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.07:real
PurchaseReturnMain Code=1:integer Name=1:integer Date='2026-12-18':text Partycode='5':text PartyName='SUPPLIER':text Address1='MAIN ROAD':text Address2='':text Address3='':text IsCash=0:integer IsCashFromParty=0:integer PurchaseMainName=1:integer PurchaseBillNo='INV-7':text PurchaseDate='2026-12-16':text TotalAmount=72.36:real ConcessionPercent=1.0:real ConcessionAmount=0.72:real OtherExpenses=3.5:real NetAmount=75.14:real UserCode=7:integer IsInUse=0:integer ExhibitionCode=3:integer RefferenceNo=NULL:null
PurchaseReturnMain Code=2:integer Name=2:integer Date='2026-12-19':text Partycode='':text PartyName='WALK IN':text Address1='':text Address2='':text Address3='':text IsCash=1:integer IsCashFromParty=0:integer PurchaseMainName=NULL:null PurchaseBillNo='':text PurchaseDate=NULL:null TotalAmount=109.25:real ConcessionPercent=0.0:real ConcessionAmount=0.0:real OtherExpenses=0.0:real NetAmount=109.25:real UserCode=9999:integer IsInUse=1:integer ExhibitionCode=3:integer RefferenceNo=NULL:null
PurchaseReturnMain Code=3:integer Name=1:integer Date='2026-12-18':text Partycode='5':text PartyName='SUPPLIER':text Address1='MAIN ROAD':text Address2='':text Address3='':text IsCash=0:integer IsCashFromParty=0:integer PurchaseMainName=1:integer PurchaseBillNo='INV-7':text PurchaseDate='2026-12-16':text TotalAmount=65.55:real ConcessionPercent=1.0:real ConcessionAmount=0.66:real OtherExpenses=3.5:real NetAmount=68.39:real UserCode=7:integer IsInUse=1:integer ExhibitionCode=3:integer RefferenceNo=NULL:null
PurchaseReturnSub Code=1:integer Name=1:integer SlNo=1:integer ItemCode=7:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-7':text ItemSerialNo='':text PurchaseQty=6.0:real PurchaseReturnQty=2.0:real FreeQty=1.0:real TotalQty=3.0:real Rate=12.5:real SellingPrice=18.75:real Amount=25.0:real DiscountPercent=2.5:real DiscountAmount=0.63:real NetTotal=24.37:real VATPercent=12.0:real VATAmount=2.93:real NetAmountAfterVAT=27.3:real CGSTPercent=6.0:real CGSTAmount=1.46:real SGSTPercent=6.0:real SGSTAmount=1.46:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.01:real SoldQty=1.5:real BalanceQty=5.5:real PurchaseMainCode=0:integer PurchaseMainName=1:integer IsInUse=0:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=1:integer Name=1:integer SlNo=3:integer ItemCode=9:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-9':text ItemSerialNo='':text PurchaseQty=1.0:real PurchaseReturnQty=0.0:real FreeQty=1.0:real TotalQty=0.0:real Rate=99.99:real SellingPrice=149.985:real Amount=0.0:real DiscountPercent=2.5:real DiscountAmount=0.0:real NetTotal=0.0:real VATPercent=12.0:real VATAmount=0.0:real NetAmountAfterVAT=0.0:real CGSTPercent=6.0:real CGSTAmount=0.0:real SGSTPercent=6.0:real SGSTAmount=0.0:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.0:real SoldQty=0.0:real BalanceQty=2.0:real PurchaseMainCode=0:integer PurchaseMainName=1:integer IsInUse=0:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=1:integer Name=1:integer SlNo=4:integer ItemCode=8:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-8':text ItemSerialNo='':text PurchaseQty=3.0:real PurchaseReturnQty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=41.25:real SellingPrice=61.875:real Amount=41.25:real DiscountPercent=2.5:real DiscountAmount=1.03:real NetTotal=40.22:real VATPercent=12.0:real VATAmount=4.84:real NetAmountAfterVAT=45.06:real CGSTPercent=6.0:real CGSTAmount=2.41:real SGSTPercent=6.0:real SGSTAmount=2.41:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.02:real SoldQty=0.0:real BalanceQty=4.0:real PurchaseMainCode=0:integer PurchaseMainName=1:integer IsInUse=0:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=2:integer Name=2:integer SlNo=3:integer ItemCode=9:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-9':text ItemSerialNo='':text PurchaseQty=1.0:real PurchaseReturnQty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=99.99:real SellingPrice=149.985:real Amount=99.99:real DiscountPercent=2.5:real DiscountAmount=2.5:real NetTotal=97.49:real VATPercent=12.0:real VATAmount=11.76:real NetAmountAfterVAT=109.25:real CGSTPercent=6.0:real CGSTAmount=5.85:real SGSTPercent=6.0:real SGSTAmount=5.85:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.06:real SoldQty=0.0:real BalanceQty=2.0:real PurchaseMainCode=2:integer PurchaseMainName=1:integer IsInUse=1:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=3:integer Name=1:integer SlNo=1:integer ItemCode=7:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-7':text ItemSerialNo='':text PurchaseQty=6.0:real PurchaseReturnQty=1.5:real FreeQty=1.0:real TotalQty=2.5:real Rate=12.5:real SellingPrice=18.75:real Amount=18.75:real DiscountPercent=2.5:real DiscountAmount=0.47:real NetTotal=18.28:real VATPercent=12.0:real VATAmount=2.21:real NetAmountAfterVAT=20.49:real CGSTPercent=6.0:real CGSTAmount=1.1:real SGSTPercent=6.0:real SGSTAmount=1.1:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.01:real SoldQty=1.5:real BalanceQty=5.5:real PurchaseMainCode=0:integer PurchaseMainName=1:integer IsInUse=1:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=3:integer Name=1:integer SlNo=3:integer ItemCode=9:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-9':text ItemSerialNo='':text PurchaseQty=1.0:real PurchaseReturnQty=0.0:real FreeQty=1.0:real TotalQty=0.0:real Rate=99.99:real SellingPrice=149.985:real Amount=0.0:real DiscountPercent=2.5:real DiscountAmount=0.0:real NetTotal=0.0:real VATPercent=12.0:real VATAmount=0.0:real NetAmountAfterVAT=0.0:real CGSTPercent=6.0:real CGSTAmount=0.0:real SGSTPercent=6.0:real SGSTAmount=0.0:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.0:real SoldQty=0.0:real BalanceQty=2.0:real PurchaseMainCode=0:integer PurchaseMainName=1:integer IsInUse=1:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=3:integer Name=1:integer SlNo=4:integer ItemCode=8:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-8':text ItemSerialNo='':text PurchaseQty=3.0:real PurchaseReturnQty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=41.25:real SellingPrice=61.875:real Amount=41.25:real DiscountPercent=2.5:real DiscountAmount=1.03:real NetTotal=40.22:real VATPercent=12.0:real VATAmount=4.84:real NetAmountAfterVAT=45.06:real CGSTPercent=6.0:real CGSTAmount=2.41:real SGSTPercent=6.0:real SGSTAmount=2.41:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.5:real CessAmount=0.02:real SoldQty=0.0:real BalanceQty=4.0:real PurchaseMainCode=0:integer PurchaseMainName=1:integer IsInUse=1:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
MItemStock ItemCode=7:integer ExhibitionCode=3:integer QtyInHand=4.5:real SellingPrice=NULL:null MRP=NULL:null
MItemStock ItemCode=8:integer ExhibitionCode=3:integer QtyInHand=2.0:real SellingPrice=NULL:null MRP=NULL:null
MItemStock ItemCode=9:integer ExhibitionCode=3:integer QtyInHand=0.0:real SellingPrice=NULL:null MRP=NULL:null)"},
    {"Plain", PurchaseKind::Plain, pr::ReturnKind::Plain, R"(PurchaseMain Code=1:integer Name=1:integer PartyCode='5':text TotalAmount=272.99:real ConcessionPercent=1.0:real ConcessionAmount=2.73:real NetAmount=273.76:real Date='2026-12-17':text PartyName='SUPPLIER':text Address1='MAIN ROAD':text Address2='':text Address3='':text RefferenceNo='R-1':text IsCash=0:integer IsCashFromParty=0:integer IsFromOtherState=0:integer UserCode=7:integer IsInUse=0:integer ExhibitionCode=3:integer PurchaseBillNo='INV-7':text PurchaseDate='2026-12-16':text OtherExpenses=3.5:real
PurchaseMain Code=2:integer Name=1:integer PartyCode='5':text TotalAmount=326.22:real ConcessionPercent=1.0:real ConcessionAmount=3.26:real NetAmount=326.46:real Date='2026-12-17':text PartyName='SUPPLIER':text Address1='MAIN ROAD':text Address2='':text Address3='':text RefferenceNo='R-1':text IsCash=0:integer IsCashFromParty=0:integer IsFromOtherState=0:integer UserCode=9999:integer IsInUse=1:integer ExhibitionCode=3:integer PurchaseBillNo='INV-7':text PurchaseDate='2026-12-16':text OtherExpenses=3.5:real
PurchaseSub Code=1:integer Name=1:integer SlNo=1:integer ModelNo='M-7':text Qty=4.0:real FreeQty=1.0:real TotalQty=5.0:real Rate=12.5:real MRP=25.0:real SellingPrice=18.75:real Amount=50.0:real DiscountPercent=2.5:real DiscountAmount=1.25:real NetTotal=48.75:real VATPercent=12.0:real VATAmount=5.85:real NetAmountAfterVAT=54.6:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=7:integer IsInUse=0:integer ExhibitionCode=3:integer SoldQty=1.5:real BalanceQty=3.5:real OrderBy=1:integer CGSTPercent=0.0:real CGSTAmount=0.0:real SGSTPercent=0.0:real SGSTAmount=0.0:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.0:real CessAmount=0.0:real
PurchaseSub Code=1:integer Name=1:integer SlNo=2:integer ModelNo='M-8':text Qty=2.5:real FreeQty=1.0:real TotalQty=3.5:real Rate=40.0:real MRP=80.0:real SellingPrice=60.0:real Amount=100.0:real DiscountPercent=2.5:real DiscountAmount=2.5:real NetTotal=97.5:real VATPercent=12.0:real VATAmount=11.7:real NetAmountAfterVAT=109.2:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=8:integer IsInUse=0:integer ExhibitionCode=3:integer SoldQty=0.0:real BalanceQty=3.5:real OrderBy=3:integer CGSTPercent=0.0:real CGSTAmount=0.0:real SGSTPercent=0.0:real SGSTAmount=0.0:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.0:real CessAmount=0.0:real
PurchaseSub Code=1:integer Name=1:integer SlNo=3:integer ModelNo='M-9':text Qty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=99.99:real MRP=199.98:real SellingPrice=149.985:real Amount=99.99:real DiscountPercent=2.5:real DiscountAmount=2.5:real NetTotal=97.49:real VATPercent=12.0:real VATAmount=11.7:real NetAmountAfterVAT=109.19:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=9:integer IsInUse=0:integer ExhibitionCode=3:integer SoldQty=0.0:real BalanceQty=2.0:real OrderBy=4:integer CGSTPercent=0.0:real CGSTAmount=0.0:real SGSTPercent=0.0:real SGSTAmount=0.0:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.0:real CessAmount=0.0:real
PurchaseSub Code=2:integer Name=1:integer SlNo=1:integer ModelNo='M-7':text Qty=6.0:real FreeQty=1.0:real TotalQty=7.0:real Rate=12.5:real MRP=25.0:real SellingPrice=18.75:real Amount=75.0:real DiscountPercent=2.5:real DiscountAmount=1.88:real NetTotal=73.12:real VATPercent=12.0:real VATAmount=8.77:real NetAmountAfterVAT=81.89:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=7:integer IsInUse=1:integer ExhibitionCode=3:integer SoldQty=3.0:real BalanceQty=4.0:real OrderBy=1:integer CGSTPercent=0.0:real CGSTAmount=0.0:real SGSTPercent=0.0:real SGSTAmount=0.0:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.0:real CessAmount=0.0:real
PurchaseSub Code=2:integer Name=1:integer SlNo=3:integer ModelNo='M-9':text Qty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=99.99:real MRP=199.98:real SellingPrice=149.985:real Amount=99.99:real DiscountPercent=2.5:real DiscountAmount=2.5:real NetTotal=97.49:real VATPercent=12.0:real VATAmount=11.7:real NetAmountAfterVAT=109.19:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=9:integer IsInUse=1:integer ExhibitionCode=3:integer SoldQty=1.0:real BalanceQty=1.0:real OrderBy=2:integer CGSTPercent=0.0:real CGSTAmount=0.0:real SGSTPercent=0.0:real SGSTAmount=0.0:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.0:real CessAmount=0.0:real
PurchaseSub Code=2:integer Name=1:integer SlNo=4:integer ModelNo='M-8':text Qty=3.0:real FreeQty=1.0:real TotalQty=4.0:real Rate=41.25:real MRP=82.5:real SellingPrice=61.875:real Amount=123.75:real DiscountPercent=2.5:real DiscountAmount=3.09:real NetTotal=120.66:real VATPercent=12.0:real VATAmount=14.48:real NetAmountAfterVAT=135.14:real ItemSerialNo='':text BrandCode=3:integer CategoryCode=4:integer ItemCode=8:integer IsInUse=1:integer ExhibitionCode=3:integer SoldQty=1.0:real BalanceQty=3.0:real OrderBy=3:integer CGSTPercent=0.0:real CGSTAmount=0.0:real SGSTPercent=0.0:real SGSTAmount=0.0:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.0:real CessAmount=0.0:real
PurchaseReturnMain Code=1:integer Name=1:integer Date='2026-12-18':text Partycode='5':text PartyName='SUPPLIER':text Address1='MAIN ROAD':text Address2='':text Address3='':text IsCash=0:integer IsCashFromParty=0:integer PurchaseMainName=1:integer PurchaseBillNo='INV-7':text PurchaseDate='2026-12-16':text TotalAmount=72.34:real ConcessionPercent=1.0:real ConcessionAmount=0.72:real OtherExpenses=3.5:real NetAmount=75.12:real UserCode=7:integer IsInUse=0:integer ExhibitionCode=3:integer RefferenceNo=NULL:null
PurchaseReturnMain Code=2:integer Name=2:integer Date='2026-12-19':text Partycode='':text PartyName='WALK IN':text Address1='':text Address2='':text Address3='':text IsCash=1:integer IsCashFromParty=0:integer PurchaseMainName=NULL:null PurchaseBillNo='':text PurchaseDate=NULL:null TotalAmount=109.19:real ConcessionPercent=0.0:real ConcessionAmount=0.0:real OtherExpenses=0.0:real NetAmount=109.19:real UserCode=9999:integer IsInUse=1:integer ExhibitionCode=3:integer RefferenceNo=NULL:null
PurchaseReturnMain Code=3:integer Name=1:integer Date='2026-12-18':text Partycode='5':text PartyName='SUPPLIER':text Address1='MAIN ROAD':text Address2='':text Address3='':text IsCash=0:integer IsCashFromParty=0:integer PurchaseMainName=1:integer PurchaseBillNo='INV-7':text PurchaseDate='2026-12-16':text TotalAmount=65.52:real ConcessionPercent=1.0:real ConcessionAmount=0.66:real OtherExpenses=3.5:real NetAmount=68.36:real UserCode=7:integer IsInUse=1:integer ExhibitionCode=3:integer RefferenceNo=NULL:null
PurchaseReturnSub Code=1:integer Name=1:integer SlNo=1:integer ItemCode=7:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-7':text ItemSerialNo='':text PurchaseQty=6.0:real PurchaseReturnQty=2.0:real FreeQty=1.0:real TotalQty=3.0:real Rate=12.5:real SellingPrice=18.75:real Amount=25.0:real DiscountPercent=2.5:real DiscountAmount=0.63:real NetTotal=24.37:real VATPercent=12.0:real VATAmount=2.92:real NetAmountAfterVAT=27.29:real CGSTPercent=NULL:null CGSTAmount=NULL:null SGSTPercent=NULL:null SGSTAmount=NULL:null IGSTPercent=NULL:null IGSTAmount=NULL:null CessPercent=NULL:null CessAmount=NULL:null SoldQty=1.5:real BalanceQty=5.5:real PurchaseMainCode=NULL:null PurchaseMainName=NULL:null IsInUse=0:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=1:integer Name=1:integer SlNo=3:integer ItemCode=9:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-9':text ItemSerialNo='':text PurchaseQty=1.0:real PurchaseReturnQty=0.0:real FreeQty=1.0:real TotalQty=0.0:real Rate=99.99:real SellingPrice=149.985:real Amount=0.0:real DiscountPercent=2.5:real DiscountAmount=0.0:real NetTotal=0.0:real VATPercent=12.0:real VATAmount=0.0:real NetAmountAfterVAT=0.0:real CGSTPercent=NULL:null CGSTAmount=NULL:null SGSTPercent=NULL:null SGSTAmount=NULL:null IGSTPercent=NULL:null IGSTAmount=NULL:null CessPercent=NULL:null CessAmount=NULL:null SoldQty=0.0:real BalanceQty=2.0:real PurchaseMainCode=NULL:null PurchaseMainName=NULL:null IsInUse=0:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=1:integer Name=1:integer SlNo=4:integer ItemCode=8:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-8':text ItemSerialNo='':text PurchaseQty=3.0:real PurchaseReturnQty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=41.25:real SellingPrice=61.875:real Amount=41.25:real DiscountPercent=2.5:real DiscountAmount=1.03:real NetTotal=40.22:real VATPercent=12.0:real VATAmount=4.83:real NetAmountAfterVAT=45.05:real CGSTPercent=NULL:null CGSTAmount=NULL:null SGSTPercent=NULL:null SGSTAmount=NULL:null IGSTPercent=NULL:null IGSTAmount=NULL:null CessPercent=NULL:null CessAmount=NULL:null SoldQty=0.0:real BalanceQty=4.0:real PurchaseMainCode=NULL:null PurchaseMainName=NULL:null IsInUse=0:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=2:integer Name=2:integer SlNo=3:integer ItemCode=9:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-9':text ItemSerialNo='':text PurchaseQty=1.0:real PurchaseReturnQty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=99.99:real SellingPrice=149.985:real Amount=99.99:real DiscountPercent=2.5:real DiscountAmount=2.5:real NetTotal=97.49:real VATPercent=12.0:real VATAmount=11.7:real NetAmountAfterVAT=109.19:real CGSTPercent=0.0:real CGSTAmount=0.0:real SGSTPercent=0.0:real SGSTAmount=0.0:real IGSTPercent=0.0:real IGSTAmount=0.0:real CessPercent=0.0:real CessAmount=0.0:real SoldQty=0.0:real BalanceQty=2.0:real PurchaseMainCode=2:integer PurchaseMainName=1:integer IsInUse=1:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=3:integer Name=1:integer SlNo=1:integer ItemCode=7:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-7':text ItemSerialNo='':text PurchaseQty=6.0:real PurchaseReturnQty=1.5:real FreeQty=1.0:real TotalQty=2.5:real Rate=12.5:real SellingPrice=18.75:real Amount=18.75:real DiscountPercent=2.5:real DiscountAmount=0.47:real NetTotal=18.28:real VATPercent=12.0:real VATAmount=2.19:real NetAmountAfterVAT=20.47:real CGSTPercent=NULL:null CGSTAmount=NULL:null SGSTPercent=NULL:null SGSTAmount=NULL:null IGSTPercent=NULL:null IGSTAmount=NULL:null CessPercent=NULL:null CessAmount=NULL:null SoldQty=1.5:real BalanceQty=5.5:real PurchaseMainCode=NULL:null PurchaseMainName=NULL:null IsInUse=1:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=3:integer Name=1:integer SlNo=3:integer ItemCode=9:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-9':text ItemSerialNo='':text PurchaseQty=1.0:real PurchaseReturnQty=0.0:real FreeQty=1.0:real TotalQty=0.0:real Rate=99.99:real SellingPrice=149.985:real Amount=0.0:real DiscountPercent=2.5:real DiscountAmount=0.0:real NetTotal=0.0:real VATPercent=12.0:real VATAmount=0.0:real NetAmountAfterVAT=0.0:real CGSTPercent=NULL:null CGSTAmount=NULL:null SGSTPercent=NULL:null SGSTAmount=NULL:null IGSTPercent=NULL:null IGSTAmount=NULL:null CessPercent=NULL:null CessAmount=NULL:null SoldQty=0.0:real BalanceQty=2.0:real PurchaseMainCode=NULL:null PurchaseMainName=NULL:null IsInUse=1:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
PurchaseReturnSub Code=3:integer Name=1:integer SlNo=4:integer ItemCode=8:integer BrandCode=3:integer CategoryCode=4:integer ModelNo='M-8':text ItemSerialNo='':text PurchaseQty=3.0:real PurchaseReturnQty=1.0:real FreeQty=1.0:real TotalQty=2.0:real Rate=41.25:real SellingPrice=61.875:real Amount=41.25:real DiscountPercent=2.5:real DiscountAmount=1.03:real NetTotal=40.22:real VATPercent=12.0:real VATAmount=4.83:real NetAmountAfterVAT=45.05:real CGSTPercent=NULL:null CGSTAmount=NULL:null SGSTPercent=NULL:null SGSTAmount=NULL:null IGSTPercent=NULL:null IGSTAmount=NULL:null CessPercent=NULL:null CessAmount=NULL:null SoldQty=0.0:real BalanceQty=4.0:real PurchaseMainCode=NULL:null PurchaseMainName=NULL:null IsInUse=1:integer ExhibitionCode=3:integer PurchaseSubExhibitionCode=3:integer
MItemStock ItemCode=7:integer ExhibitionCode=3:integer QtyInHand=4.5:real SellingPrice=NULL:null MRP=NULL:null
MItemStock ItemCode=8:integer ExhibitionCode=3:integer QtyInHand=2.0:real SellingPrice=NULL:null MRP=NULL:null
MItemStock ItemCode=9:integer ExhibitionCode=3:integer QtyInHand=0.0:real SellingPrice=NULL:null MRP=NULL:null)"},
};
// Without this line the parameterised test would have no cases to run. The lambda replaces
// GoogleTest's numbered suffixes by the case name, so a failure reads as
// Kinds/StoredRows.ADayOfPurchasesStoresEveryRowAsBefore/Gst or /Plain.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredRows, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
