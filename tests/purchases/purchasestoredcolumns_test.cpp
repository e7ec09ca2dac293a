// Every column a purchase or purchase return save writes, as stored (the SQL literal of
// the value: a text "" apart from NULL, an integer apart from a real), and every field a
// stored bill or return reads back, for each kind of bill: the columns' one binding must
// keep both exactly as they are.
#include "core/text.h"
#include "purchases/purchasecolumns.h"
#include "purchases/purchasereturncolumns.h"
#include "purchases/purchasereturnstore.h"
#include "purchases/purchasesave.h"
#include "purchases/purchasestore.h"
#include "purchasestest.h"

using namespace purchases;
namespace pr = purchasereturns;

namespace {

// Holds the master rows that the bill lines refer to, and the helper that turns stored rows into
// comparable text. Item 8 has no unit, so lines with an empty unit cell are covered too.
class StoredColumnsTest : public PurchaseTest {
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        insertRow("MMeasurement", {{"Code", 2}, {"Name", "PCS"}});
        insertRow("MBrand", {{"Code", 3}, {"Name", "ACME"}});
        insertRow("MCategory", {{"Code", 4}, {"Name", "TOOLS"}});
        makeItem(7, {{"Name", "HAMMER"}, {"MeasurementCode", 2}});
        makeItem(8, {{"Name", "SAW"}});
    }

    // The rows of `table` that meet `where`, each column as "Name=literal".
    QStringList stored(const QString& table, const QString& where)
    {
        // The column names come from the table itself, in table order. A column added to the table
        // therefore shows up in the result and fails the tests until the expected rows name it.
        QStringList columns;
        QSqlQuery info = sql(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info.next()) columns << info.value(1).toString();
        QStringList quoted;
        // SQLite's quote() writes a value as a literal, so NULL, '' and a blank text stay
        // different, and so do 1 and 1.0. Reading the plain values as strings would lose the first
        // distinction.
        for (const QString& c : columns) quoted << QStringLiteral("quote(%1)").arg(c);
        // Table and column names cannot be bound as parameters, so the statement is put together
        // as text. Rows come back in the order they were inserted.
        QSqlQuery q = sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid").arg(quoted.join(", "), table, where));
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < columns.size(); ++i) cells << columns.at(i) + '=' + q.value(i).toString();
            rows << cells.join(' ');
        }
        return rows;
    }
};

// Fills the cells a user can set and leaves the computed ones empty, so each amount in the
// expected rows is the save's own work.
PurchaseLine billLine(qint64 item, double qty, double cp, const QString& modelNo, const QString& serialNo)
{
    PurchaseLine l;
    l.itemCode = CellNumber::plain(double(item));
    l.qty = CellNumber::fixed(qty);
    l.freeQty = CellNumber::plain(1);
    l.cp = CellNumber::fixed(cp);
    l.mrp = CellNumber::plain(cp * 2);
    // The selling price goes in as typed text and keeps its three decimals: 10.25 * 1.5 is stored
    // as 15.375, while the amounts are stored to two.
    l.sp = CellNumber::fromText(QStringLiteral("%1").arg(cp * 1.5));
    l.discPercent = CellNumber::plain(5);
    l.brandCode = CellNumber::plain(3);
    l.categoryCode = CellNumber::plain(4);
    // The bill comes from another state: IGST alone.
    l.taxPercent = CellNumber::fixed(18);
    // CGST and SGST are set to 0 instead of being left empty, and the stored rows show 0.0 for
    // them.
    l.cgstPercent = CellNumber::fixed(0);
    l.sgstPercent = CellNumber::fixed(0);
    l.igstPercent = CellNumber::fixed(18);
    l.cessPercent = CellNumber::fixed(1);
    l.modelNo = modelNo;
    l.serialNo = serialNo;
    return l;
}

// The purchase date is left unset on purpose and is stored as NULL, unlike the empty address
// lines, which are stored as ''.
PurchaseBill bill()
{
    PurchaseBill b;
    b.header.partyCode = QStringLiteral("5");
    b.header.partyName = QStringLiteral("SUPPLIER");
    b.header.address1 = QStringLiteral("MAIN ROAD");
    b.header.address2 = QString();  // never typed: stored as ""
    b.header.refferenceNo = QStringLiteral("R-9");
    b.header.purchaseBillNo = QStringLiteral("INV-1");
    b.header.date = QDate(2026, 12, 17);
    b.header.concessionPercent = 2;
    b.header.otherExpenses = 12.5;
    // isCash stays false although this is set. The save stores both flags as given, IsCash=0 and
    // IsCashFromParty=1; ticking the one from the other is the work of tickCashFromParty before
    // the save.
    b.header.isCashFromParty = true;
    b.header.isFromOtherState = true;
    PurchaseLine none;  // a row without an item: not saved
    // The empty row in the middle makes serials and positions differ: the stored lines have SlNo 1
    // and 2 but OrderBy 1 and 3.
    b.lines = {billLine(7, 3, 10.25, QStringLiteral("M-1"), QString()), none,
               billLine(8, 2, 40, QString(), QStringLiteral("S-2"))};
    return b;
}

// The header's fields, in the header's order.
QStringList shownHeader(const PurchaseHeader& h)
{
    // The order here is the order of the expected lists, so a field moved or added has to be
    // changed there too. An invalid date gives an empty text, and the flags appear as 0 or 1.
    return {h.code, h.name, h.partyCode, numberText(h.totalAmount), numberText(h.concessionPercent),
                       numberText(h.concessionAmount), numberText(h.netAmount), numberText(h.otherExpenses),
                       h.date.toString(Qt::ISODate), h.purchaseDate.toString(Qt::ISODate), h.partyName, h.address1,
                       h.address2, h.address3, h.refferenceNo, h.purchaseBillNo, QString::number(h.isCash),
                       QString::number(h.isCashFromParty), QString::number(h.isFromOtherState), h.exhibitionCode};
}

// Every cell of the lines, in the grid's order.
QStringList shownLines(const QVector<PurchaseLine>& lines)
{
    QStringList out;
    for (const PurchaseLine& l : lines) {
        QStringList cells;
        // Walks the columns by number up to the GST window's last one, so the enumerators have to
        // be consecutive. The cells are joined by bars, and two bars in a row mean an empty cell.
        for (int c = col(PurchaseCol::Code); c < kGstColumns; ++c) cells << cellText(l, PurchaseCol(c));
        out << cells.join('|');
    }
    return out;
}

struct PurchaseCase {
    const char* name;
    // A plain bill drops the GST cells even when the lines hold them. The percentages and
    // IsFromOtherState are stored as 0, and the tax comes from taxPercent alone: 18% of 29.21 is
    // 5.26, with no cess on top.
    PurchaseKind kind;
    QStringList header;
    QStringList lines;
};

class StoredPurchaseColumns : public StoredColumnsTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(StoredPurchaseColumns, ASavedBillStoresEveryColumnAsBefore)
{
    const PurchaseCase& c = GetParam();
    // The options are the kind of bill, whether it is a modification, the working period and the
    // user's code.
    const SaveResult saved = savePurchase(db, bill(), {c.kind, false, kPeriod, "1"});
    ASSERT_TRUE(saved.ok) << qPrintable(saved.failure.description);
    // The condition 1 is true for each row, so a row too many fails the test as well as a wrong
    // value.
    EXPECT_EQ(stored("PurchaseMain", "1"), c.header);
    EXPECT_EQ(stored("PurchaseSub", "1"), c.lines);
}

// The first GST line runs 3 * 10.25 = 30.75, less 5% (1.54) = 29.21. IGST at 18% is 5.26, cess is
// 1% of that tax, 0.05, and together they make VATAmount 5.31 and a line of 34.52. With 89.82 for
// the second line the total is 124.34. The 2% concession takes off 2.49 and other expenses add
// 12.50, which gives 134.35.
const PurchaseCase kPurchaseCases[] = {
    {"Gst", PurchaseKind::GST,
     QStringList{
         "Code=1 Name=1 PartyCode='5' TotalAmount=124.34 ConcessionPercent=2.0 ConcessionAmount=2.49 "
         "NetAmount=134.35 Date='2026-12-17' PartyName='SUPPLIER' Address1='MAIN ROAD' Address2='' "
         "Address3='' RefferenceNo='R-9' IsCash=0 IsCashFromParty=1 IsFromOtherState=1 UserCode=1 "
         "IsInUse=1 ExhibitionCode=3 PurchaseBillNo='INV-1' PurchaseDate=NULL OtherExpenses=12.5",
     },
     QStringList{
         "Code=1 Name=1 SlNo=1 ModelNo='M-1' Qty=3.0 FreeQty=1.0 TotalQty=4.0 Rate=10.25 MRP=20.5 "
         "SellingPrice=15.375 Amount=30.75 DiscountPercent=5.0 DiscountAmount=1.54 NetTotal=29.21 "
         "VATPercent=18.0 VATAmount=5.31 NetAmountAfterVAT=34.52 ItemSerialNo='' BrandCode=3 "
         "CategoryCode=4 ItemCode=7 IsInUse=1 ExhibitionCode=3 SoldQty=0.0 BalanceQty=4.0 OrderBy=1 "
         "CGSTPercent=0.0 CGSTAmount=0.0 SGSTPercent=0.0 SGSTAmount=0.0 IGSTPercent=18.0 "
         "IGSTAmount=5.26 CessPercent=1.0 CessAmount=0.05",
         "Code=1 Name=1 SlNo=2 ModelNo='' Qty=2.0 FreeQty=1.0 TotalQty=3.0 Rate=40.0 MRP=80.0 "
         "SellingPrice=60.0 Amount=80.0 DiscountPercent=5.0 DiscountAmount=4.0 NetTotal=76.0 "
         "VATPercent=18.0 VATAmount=13.82 NetAmountAfterVAT=89.82 ItemSerialNo='S-2' BrandCode=3 "
         "CategoryCode=4 ItemCode=8 IsInUse=1 ExhibitionCode=3 SoldQty=0.0 BalanceQty=3.0 OrderBy=3 "
         "CGSTPercent=0.0 CGSTAmount=0.0 SGSTPercent=0.0 SGSTAmount=0.0 IGSTPercent=18.0 "
         "IGSTAmount=13.68 CessPercent=1.0 CessAmount=0.14",
     }},
    {"Plain", PurchaseKind::Plain,
     QStringList{
         "Code=1 Name=1 PartyCode='5' TotalAmount=124.15 ConcessionPercent=2.0 ConcessionAmount=2.48 "
         "NetAmount=134.17 Date='2026-12-17' PartyName='SUPPLIER' Address1='MAIN ROAD' Address2='' "
         "Address3='' RefferenceNo='R-9' IsCash=0 IsCashFromParty=1 IsFromOtherState=0 UserCode=1 "
         "IsInUse=1 ExhibitionCode=3 PurchaseBillNo='INV-1' PurchaseDate=NULL OtherExpenses=12.5",
     },
     QStringList{
         "Code=1 Name=1 SlNo=1 ModelNo='M-1' Qty=3.0 FreeQty=1.0 TotalQty=4.0 Rate=10.25 MRP=20.5 "
         "SellingPrice=15.375 Amount=30.75 DiscountPercent=5.0 DiscountAmount=1.54 NetTotal=29.21 "
         "VATPercent=18.0 VATAmount=5.26 NetAmountAfterVAT=34.47 ItemSerialNo='' BrandCode=3 "
         "CategoryCode=4 ItemCode=7 IsInUse=1 ExhibitionCode=3 SoldQty=0.0 BalanceQty=4.0 OrderBy=1 "
         "CGSTPercent=0.0 CGSTAmount=0.0 SGSTPercent=0.0 SGSTAmount=0.0 IGSTPercent=0.0 IGSTAmount=0.0 "
         "CessPercent=0.0 CessAmount=0.0",
         "Code=1 Name=1 SlNo=2 ModelNo='' Qty=2.0 FreeQty=1.0 TotalQty=3.0 Rate=40.0 MRP=80.0 "
         "SellingPrice=60.0 Amount=80.0 DiscountPercent=5.0 DiscountAmount=4.0 NetTotal=76.0 "
         "VATPercent=18.0 VATAmount=13.68 NetAmountAfterVAT=89.68 ItemSerialNo='S-2' BrandCode=3 "
         "CategoryCode=4 ItemCode=8 IsInUse=1 ExhibitionCode=3 SoldQty=0.0 BalanceQty=3.0 OrderBy=3 "
         "CGSTPercent=0.0 CGSTAmount=0.0 SGSTPercent=0.0 SGSTAmount=0.0 IGSTPercent=0.0 IGSTAmount=0.0 "
         "CessPercent=0.0 CessAmount=0.0",
     }},
};
// GoogleTest builds the test's name from this text, so each case name has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredPurchaseColumns, ::testing::ValuesIn(kPurchaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredColumnsTest, AModificationStoresTheCarriedSoldQuantityAndTheBalance)
{
    const PurchaseBill first = bill();
    const SaveResult saved = savePurchase(db, first, {PurchaseKind::GST, false, kPeriod, "1"});
    ASSERT_TRUE(saved.ok) << qPrintable(saved.failure.description);
    // Only SoldQty is changed, and BalanceQty is left at 4. The 2.0 expected in the new version
    // can therefore come only from the save working out 4 - 2, not from copying the old balance.
    sql("UPDATE PurchaseSub SET SoldQty = 2 WHERE SlNo = 1");
    const auto shown = okValue(loadPurchase(db, saved.code));
    ASSERT_TRUE(shown);
    // The blank user code is stored as UserCode 9999 and does not stop the save.
    const SaveResult again = savePurchase(db, *shown, {PurchaseKind::GST, true, kPeriod, "  "});
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    // The replaced version is still in the table under code 1, so the rows are picked by the new
    // code.
    EXPECT_EQ(stored("PurchaseMain", "Code = 2"), (QStringList{
        "Code=2 Name=1 PartyCode='5' TotalAmount=124.34 ConcessionPercent=2.0 ConcessionAmount=2.49 "
        "NetAmount=134.35 Date='2026-12-17' PartyName='SUPPLIER' Address1='MAIN ROAD' Address2='' "
        "Address3='' RefferenceNo='R-9' IsCash=0 IsCashFromParty=1 IsFromOtherState=1 UserCode=9999 "
        "IsInUse=1 ExhibitionCode=3 PurchaseBillNo='INV-1' PurchaseDate=NULL OtherExpenses=12.5",
    }));
    // The bill read back no longer has the empty row, so the second line moves up from OrderBy 3
    // to 2. Its serial is unchanged.
    EXPECT_EQ(stored("PurchaseSub", "Code = 2"), (QStringList{
        "Code=2 Name=1 SlNo=1 ModelNo='M-1' Qty=3.0 FreeQty=1.0 TotalQty=4.0 Rate=10.25 MRP=20.5 "
        "SellingPrice=15.375 Amount=30.75 DiscountPercent=5.0 DiscountAmount=1.54 NetTotal=29.21 "
        "VATPercent=18.0 VATAmount=5.31 NetAmountAfterVAT=34.52 ItemSerialNo='' BrandCode=3 "
        "CategoryCode=4 ItemCode=7 IsInUse=1 ExhibitionCode=3 SoldQty=2.0 BalanceQty=2.0 OrderBy=1 "
        "CGSTPercent=0.0 CGSTAmount=0.0 SGSTPercent=0.0 SGSTAmount=0.0 IGSTPercent=18.0 "
        "IGSTAmount=5.26 CessPercent=1.0 CessAmount=0.05",
        "Code=2 Name=1 SlNo=2 ModelNo='' Qty=2.0 FreeQty=1.0 TotalQty=3.0 Rate=40.0 MRP=80.0 "
        "SellingPrice=60.0 Amount=80.0 DiscountPercent=5.0 DiscountAmount=4.0 NetTotal=76.0 "
        "VATPercent=18.0 VATAmount=13.82 NetAmountAfterVAT=89.82 ItemSerialNo='S-2' BrandCode=3 "
        "CategoryCode=4 ItemCode=8 IsInUse=1 ExhibitionCode=3 SoldQty=0.0 BalanceQty=3.0 OrderBy=2 "
        "CGSTPercent=0.0 CGSTAmount=0.0 SGSTPercent=0.0 SGSTAmount=0.0 IGSTPercent=18.0 "
        "IGSTAmount=13.68 CessPercent=1.0 CessAmount=0.14",
    }));
}

TEST_F(StoredColumnsTest, AStoredBillReadsBackEveryFieldAsBefore)
{
    // The figures are read as they are stored, not worked out again. The odd values test
    // conversions: a NULL date and a NULL address read as empty, the number 12 in a text field
    // reads as "12", and a flag of 2 reads as true.
    addBill(6, 9,
            {{"PartyCode", "5"}, {"TotalAmount", 100.5}, {"ConcessionPercent", 2}, {"ConcessionAmount", 2.01},
             {"NetAmount", 98.49}, {"OtherExpenses", 0.25}, {"Date", "2026-12-17"}, {"PurchaseDate", QVariant()},
             {"PartyName", "SUPPLIER"}, {"Address1", "A1"}, {"Address2", QVariant()}, {"Address3", ""},
             {"RefferenceNo", 12}, {"PurchaseBillNo", "INV-1"}, {"IsCash", 1}, {"IsCashFromParty", 0},
             {"IsFromOtherState", 2}});
    // Nearly each column has a value of its own, so two swapped columns would show. The values do
    // not fit together either: Amount is 7 where 1.5 * 4 would be 6, so a recomputed cell would
    // show too.
    addBillLine(6, 7,
                {{"Name", 9}, {"SlNo", 4}, {"OrderBy", 1}, {"ModelNo", "M-1"}, {"ItemSerialNo", QVariant()},
                 {"Qty", 1.5}, {"FreeQty", 2}, {"TotalQty", 3.5}, {"Rate", 4}, {"MRP", 5}, {"SellingPrice", 6},
                 {"Amount", 7}, {"DiscountPercent", 8}, {"DiscountAmount", 9}, {"NetTotal", 10}, {"VATPercent", 11},
                 {"VATAmount", 12}, {"NetAmountAfterVAT", 13}, {"BrandCode", 3}, {"CategoryCode", 4},
                 {"SoldQty", 14}, {"BalanceQty", 15}, {"CGSTPercent", 16}, {"CGSTAmount", 17}, {"SGSTPercent", 18},
                 {"SGSTAmount", 19}, {"IGSTPercent", 20}, {"IGSTAmount", 21}, {"CessPercent", 22},
                 {"CessAmount", 23}});
    // A NULL Rate and a NULL MRP come back as empty cells, not as 0, and a number stored as
    // ModelNo comes back as text.
    addBillLine(6, 8, {{"SlNo", 5}, {"OrderBy", 2}, {"ModelNo", 77}, {"Rate", QVariant()}, {"MRP", QVariant()}});
    const auto b = okValue(loadPurchase(db, "6"));
    ASSERT_TRUE(b);
    EXPECT_EQ(shownHeader(b->header), (QStringList{
        "6", "9", "5", "100.5", "2", "2.01", "98.49", "0.25", "2026-12-17", "", "SUPPLIER", "A1", "", "", "12",
        "INV-1", "1", "0", "1", "3",
    }));
    EXPECT_EQ(shownLines(b->lines), (QStringList{
        "IC7|ACME|TOOLS|HAMMER|1.5|PCS|M-1||5|4|6|7|2|3.5|8|9|10|3|4|7|11|12|13|14|15|4|16|17|18|19|20|21|22|23",
        "IC8|||SAW|0||77||||0|0|0|0|0|0|0|||8|0|0|0|0|0|5|0|0|0|0|0|0|0|0",
    }));
}

// ---- Returns

class ReturnColumnsTest : public StoredColumnsTest {
protected:
    // Stores the purchase that the returns refer to: code 40, number 4, with item 7 under serial 1
    // and item 8 under serial 2.
    void SetUp() override
    {
        StoredColumnsTest::SetUp();
        addBill(40, 4,
                {{"PartyCode", "5"}, {"PartyName", "SUPPLIER"}, {"Address1", "A1"}, {"TotalAmount", 300},
                 {"NetAmount", 290.5}, {"ConcessionAmount", 9.5}, {"IsCash", 1}, {"PurchaseBillNo", "INV-4"},
                 {"OtherExpenses", 1.25}});
        addBillLine(40, 7,
                    {{"Name", 4}, {"SlNo", 1}, {"Qty", 10}, {"FreeQty", 1}, {"TotalQty", 11}, {"BalanceQty", 9},
                     {"SoldQty", 2}, {"Rate", 20}, {"SellingPrice", 30}, {"DiscountPercent", 5}, {"BrandCode", 3},
                     {"CategoryCode", 4}, {"VATPercent", 18}, {"ModelNo", "M-1"}, {"ItemSerialNo", "S-1"},
                     {"CGSTPercent", 9}, {"CGSTAmount", 1.5}, {"SGSTPercent", 9.5}, {"SGSTAmount", 2.5},
                     {"IGSTPercent", 18.5}, {"IGSTAmount", 3.5}, {"CessPercent", 1}, {"CessAmount", 0.5}});
        addBillLine(40, 8, {{"Name", 4}, {"SlNo", 2}, {"Qty", 6}, {"TotalQty", 6}, {"BalanceQty", 6}});
    }

    // A return line against purchase 40. Only the returned quantity, the item and the serial vary,
    // so the line for item 8 also claims 10 bought and a balance of 9, although the stored batch
    // has 6 of each. The difference shows which figures are read from the batch and which from the
    // return's own row.
    static ReturnLine row(double ret, qint64 item, qint64 slNo)
    {
        ReturnLine l;
        l.itemCode = CellNumber::plain(double(item));
        l.slNo = CellNumber::plain(double(slNo));
        l.purchaseMainName = CellNumber::plain(4);
        l.purchaseMainCode = CellNumber::plain(40);
        l.batchPeriod = kPeriod;
        l.purchaseQty = CellNumber::plain(10);
        l.rate = CellNumber::plain(20);
        l.sp = CellNumber::plain(30);
        l.retQty = CellNumber::fixed(ret);
        l.freeQty = CellNumber::plain(1);
        l.discPercent = CellNumber::plain(5);
        l.taxPercent = CellNumber::plain(18);
        l.cgstPercent = CellNumber::plain(9);
        l.sgstPercent = CellNumber::plain(9);
        l.cessPercent = CellNumber::plain(1);
        l.brandCode = CellNumber::plain(3);
        l.modelNo = QStringLiteral("M-1");
        l.soldQty = CellNumber::plain(2);
        l.balanceQty = CellNumber::plain(9);
        return l;
    }
    // A return with one real line, one row without an item that is not saved, and one line that
    // returns nothing but is stored all the same.
    static PurchaseReturn ret()
    {
        PurchaseReturn r;
        r.header.partyCode = QStringLiteral("5");
        r.header.partyName = QStringLiteral("SUPPLIER");
        r.header.address3 = QStringLiteral("CITY");
        r.header.purchaseMainName = QStringLiteral("4");
        r.header.purchaseBillNo = QStringLiteral("INV-4");
        r.header.date = QDate(2026, 12, 18);
        r.header.purchaseDate = QDate(2026, 12, 1);
        r.header.isCash = true;
        r.header.concessionPercent = 1;
        r.header.otherExpenses = 0.5;
        // The returned quantity is 0, and the stored TotalQty is then 0 as well, although the line
        // has a free quantity of 1.
        ReturnLine unbatched = row(0, 8, 2);
        // Without a batch period PurchaseSubExhibitionCode is stored as NULL, yet the line reads
        // back with period 3.
        unbatched.batchPeriod.clear();
        unbatched.serialNo = QStringLiteral("S-2");
        r.lines = {row(3, 7, 1), ReturnLine{}, unbatched};
        return r;
    }
};

// Lists the fields in the order of the expected texts; empty dates and empty numbers of the
// purchase appear as empty strings.
QStringList shownReturnHeader(const ReturnHeader& h)
{
    return {h.code, h.name, h.date.toString(Qt::ISODate), h.partyCode, h.partyName, h.address1,
                       h.address2, h.address3, QString::number(h.isCash), QString::number(h.isCashFromParty),
                       h.purchaseMainName, h.purchaseBillNo, h.purchaseDate.toString(Qt::ISODate),
                       numberText(h.totalAmount), numberText(h.concessionPercent), numberText(h.concessionAmount),
                       numberText(h.otherExpenses), numberText(h.netAmount)};
}

QStringList shownReturnLines(const QVector<ReturnLine>& lines)
{
    QStringList out;
    for (const ReturnLine& l : lines) {
        QStringList cells;
        for (int c = col(ReturnCol::Brand); c < kReturnColumns; ++c) cells << returnCellText(l, ReturnCol(c));
        // The batch period is not a grid column, so it is added behind the cells.
        out << cells.join('|') + " period " + l.batchPeriod;
    }
    return out;
}

struct ReturnCase {
    const char* name;
    pr::ReturnKind kind;
    // When set, the header's PurchaseMainName is stored as NULL and reads back empty, while the
    // lines keep purchase number 4 and code 40.
    bool withoutPurchaseNo;
    // Rows as they lie in the tables, compared before anything is read back.
    QStringList header;
    QStringList lines;
    // Fields as the return shows them after loading. They are kept apart from the stored rows
    // because the two can differ: the balance shown for item 8 is 6, taken from the purchase,
    // while its stored row says 9.
    QStringList shownHeader;
    QStringList shownLines;
};

class StoredReturnColumns : public ReturnColumnsTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(StoredReturnColumns, ASavedReturnStoresEveryColumnAndReadsBackAsBefore)
{
    const ReturnCase& c = GetParam();
    const SaveResult saved = pr::savePurchaseReturn(db, ret(), {c.kind, false, kPeriod, "1", c.withoutPurchaseNo});
    // A refusal fills the reasons and a database error fills the failure, so both are printed.
    ASSERT_TRUE(saved.ok) << qPrintable(saved.failure.description + cannotSaveText(saved.reasons));
    EXPECT_EQ(stored("PurchaseReturnMain", "1"), c.header);
    EXPECT_EQ(stored("PurchaseReturnSub", "1"), c.lines);
    // Loads by the code the save returned, so the test also covers that code being the right one.
    const auto back = okValue(pr::loadPurchaseReturn(db, saved.code));
    ASSERT_TRUE(back);
    EXPECT_EQ(shownReturnHeader(back->header), c.shownHeader);
    EXPECT_EQ(shownReturnLines(back->lines), c.shownLines);
}

// The first GST line runs 3 * 20 = 60, less 5% = 57. CGST and SGST are 5.13 each, cess is 1% of
// 10.26, so 0.10, and the line comes to 67.36. The 1% concession takes off 0.67 and expenses add
// 0.50, giving 67.19. A plain return has no cess and comes to 67.09. It stores NULL in the lines'
// GST and purchase columns, yet number 4 still reads back, which in those rows only the header
// holds.
const ReturnCase kReturnCases[] = {
    {"Gst", pr::ReturnKind::GST, false,
     QStringList{
         "Code=1 Name=1 Date='2026-12-18' Partycode='5' PartyName='SUPPLIER' Address1='' Address2='' "
         "Address3='CITY' IsCash=1 IsCashFromParty=0 PurchaseMainName=4 PurchaseBillNo='INV-4' "
         "PurchaseDate='2026-12-01' TotalAmount=67.36 ConcessionPercent=1.0 ConcessionAmount=0.67 "
         "OtherExpenses=0.5 NetAmount=67.19 UserCode=1 IsInUse=1 ExhibitionCode=3 RefferenceNo=NULL",
     },
     QStringList{
         "Code=1 Name=1 SlNo=1 ItemCode=7 BrandCode=3 CategoryCode=0 ModelNo='M-1' ItemSerialNo='' "
         "PurchaseQty=10.0 PurchaseReturnQty=3.0 FreeQty=1.0 TotalQty=4.0 Rate=20.0 SellingPrice=30.0 "
         "Amount=60.0 DiscountPercent=5.0 DiscountAmount=3.0 NetTotal=57.0 VATPercent=18.0 "
         "VATAmount=10.36 NetAmountAfterVAT=67.36 CGSTPercent=9.0 CGSTAmount=5.13 SGSTPercent=9.0 "
         "SGSTAmount=5.13 IGSTPercent=0.0 IGSTAmount=0.0 CessPercent=1.0 CessAmount=0.1 SoldQty=2.0 "
         "BalanceQty=9.0 PurchaseMainCode=40 PurchaseMainName=4 IsInUse=1 ExhibitionCode=3 "
         "PurchaseSubExhibitionCode=3",
         "Code=1 Name=1 SlNo=2 ItemCode=8 BrandCode=3 CategoryCode=0 ModelNo='M-1' ItemSerialNo='S-2' "
         "PurchaseQty=10.0 PurchaseReturnQty=0.0 FreeQty=1.0 TotalQty=0.0 Rate=20.0 SellingPrice=30.0 "
         "Amount=0.0 DiscountPercent=5.0 DiscountAmount=0.0 NetTotal=0.0 VATPercent=18.0 VATAmount=0.0 "
         "NetAmountAfterVAT=0.0 CGSTPercent=9.0 CGSTAmount=0.0 SGSTPercent=9.0 SGSTAmount=0.0 "
         "IGSTPercent=0.0 IGSTAmount=0.0 CessPercent=1.0 CessAmount=0.0 SoldQty=2.0 BalanceQty=9.0 "
         "PurchaseMainCode=40 PurchaseMainName=4 IsInUse=1 ExhibitionCode=3 "
         "PurchaseSubExhibitionCode=NULL",
     },
     QStringList{
         "1", "1", "2026-12-18", "5", "SUPPLIER", "", "", "CITY", "1", "0", "4", "INV-4", "2026-12-01", "67.36",
         "1", "0.67", "0.5", "67.19",
     },
     QStringList{
         "ACME||IC7|HAMMER|10|9|3|PCS|M-1||20|30|60|1|4|5|3|57|3|0|7|18|10.36|67.36|2|9|1|9|5.13|9|5.13|0|0|1|0.1|4|40 "
         "period 3",
         "ACME||IC8|SAW|10|6|0||M-1|S-2|20|30|0|1|0|5|0|0|3|0|8|18|0|0|2|9|2|9|0|9|0|0|0|1|0|4|40 "
         "period 3",
     }},
    {"GstWithoutPurchaseNo", pr::ReturnKind::GST, true,
     QStringList{
         "Code=1 Name=1 Date='2026-12-18' Partycode='5' PartyName='SUPPLIER' Address1='' Address2='' "
         "Address3='CITY' IsCash=1 IsCashFromParty=0 PurchaseMainName=NULL PurchaseBillNo='INV-4' "
         "PurchaseDate='2026-12-01' TotalAmount=67.36 ConcessionPercent=1.0 ConcessionAmount=0.67 "
         "OtherExpenses=0.5 NetAmount=67.19 UserCode=1 IsInUse=1 ExhibitionCode=3 RefferenceNo=NULL",
     },
     QStringList{
         "Code=1 Name=1 SlNo=1 ItemCode=7 BrandCode=3 CategoryCode=0 ModelNo='M-1' ItemSerialNo='' "
         "PurchaseQty=10.0 PurchaseReturnQty=3.0 FreeQty=1.0 TotalQty=4.0 Rate=20.0 SellingPrice=30.0 "
         "Amount=60.0 DiscountPercent=5.0 DiscountAmount=3.0 NetTotal=57.0 VATPercent=18.0 "
         "VATAmount=10.36 NetAmountAfterVAT=67.36 CGSTPercent=9.0 CGSTAmount=5.13 SGSTPercent=9.0 "
         "SGSTAmount=5.13 IGSTPercent=0.0 IGSTAmount=0.0 CessPercent=1.0 CessAmount=0.1 SoldQty=2.0 "
         "BalanceQty=9.0 PurchaseMainCode=40 PurchaseMainName=4 IsInUse=1 ExhibitionCode=3 "
         "PurchaseSubExhibitionCode=3",
         "Code=1 Name=1 SlNo=2 ItemCode=8 BrandCode=3 CategoryCode=0 ModelNo='M-1' ItemSerialNo='S-2' "
         "PurchaseQty=10.0 PurchaseReturnQty=0.0 FreeQty=1.0 TotalQty=0.0 Rate=20.0 SellingPrice=30.0 "
         "Amount=0.0 DiscountPercent=5.0 DiscountAmount=0.0 NetTotal=0.0 VATPercent=18.0 VATAmount=0.0 "
         "NetAmountAfterVAT=0.0 CGSTPercent=9.0 CGSTAmount=0.0 SGSTPercent=9.0 SGSTAmount=0.0 "
         "IGSTPercent=0.0 IGSTAmount=0.0 CessPercent=1.0 CessAmount=0.0 SoldQty=2.0 BalanceQty=9.0 "
         "PurchaseMainCode=40 PurchaseMainName=4 IsInUse=1 ExhibitionCode=3 "
         "PurchaseSubExhibitionCode=NULL",
     },
     QStringList{
         "1", "1", "2026-12-18", "5", "SUPPLIER", "", "", "CITY", "1", "0", "", "INV-4", "2026-12-01", "67.36",
         "1", "0.67", "0.5", "67.19",
     },
     QStringList{
         "ACME||IC7|HAMMER|10|9|3|PCS|M-1||20|30|60|1|4|5|3|57|3|0|7|18|10.36|67.36|2|9|1|9|5.13|9|5.13|0|0|1|0.1|4|40 "
         "period 3",
         "ACME||IC8|SAW|10|6|0||M-1|S-2|20|30|0|1|0|5|0|0|3|0|8|18|0|0|2|9|2|9|0|9|0|0|0|1|0|4|40 "
         "period 3",
     }},
    {"Plain", pr::ReturnKind::Plain, false,
     QStringList{
         "Code=1 Name=1 Date='2026-12-18' Partycode='5' PartyName='SUPPLIER' Address1='' Address2='' "
         "Address3='CITY' IsCash=1 IsCashFromParty=0 PurchaseMainName=4 PurchaseBillNo='INV-4' "
         "PurchaseDate='2026-12-01' TotalAmount=67.26 ConcessionPercent=1.0 ConcessionAmount=0.67 "
         "OtherExpenses=0.5 NetAmount=67.09 UserCode=1 IsInUse=1 ExhibitionCode=3 RefferenceNo=NULL",
     },
     QStringList{
         "Code=1 Name=1 SlNo=1 ItemCode=7 BrandCode=3 CategoryCode=0 ModelNo='M-1' ItemSerialNo='' "
         "PurchaseQty=10.0 PurchaseReturnQty=3.0 FreeQty=1.0 TotalQty=4.0 Rate=20.0 SellingPrice=30.0 "
         "Amount=60.0 DiscountPercent=5.0 DiscountAmount=3.0 NetTotal=57.0 VATPercent=18.0 "
         "VATAmount=10.26 NetAmountAfterVAT=67.26 CGSTPercent=NULL CGSTAmount=NULL SGSTPercent=NULL "
         "SGSTAmount=NULL IGSTPercent=NULL IGSTAmount=NULL CessPercent=NULL CessAmount=NULL "
         "SoldQty=2.0 BalanceQty=9.0 PurchaseMainCode=NULL PurchaseMainName=NULL IsInUse=1 "
         "ExhibitionCode=3 PurchaseSubExhibitionCode=3",
         "Code=1 Name=1 SlNo=2 ItemCode=8 BrandCode=3 CategoryCode=0 ModelNo='M-1' ItemSerialNo='S-2' "
         "PurchaseQty=10.0 PurchaseReturnQty=0.0 FreeQty=1.0 TotalQty=0.0 Rate=20.0 SellingPrice=30.0 "
         "Amount=0.0 DiscountPercent=5.0 DiscountAmount=0.0 NetTotal=0.0 VATPercent=18.0 VATAmount=0.0 "
         "NetAmountAfterVAT=0.0 CGSTPercent=NULL CGSTAmount=NULL SGSTPercent=NULL SGSTAmount=NULL "
         "IGSTPercent=NULL IGSTAmount=NULL CessPercent=NULL CessAmount=NULL SoldQty=2.0 BalanceQty=9.0 "
         "PurchaseMainCode=NULL PurchaseMainName=NULL IsInUse=1 ExhibitionCode=3 "
         "PurchaseSubExhibitionCode=NULL",
     },
     QStringList{
         "1", "1", "2026-12-18", "5", "SUPPLIER", "", "", "CITY", "1", "0", "4", "INV-4", "2026-12-01", "67.26",
         "1", "0.67", "0.5", "67.09",
     },
     QStringList{
         "ACME||IC7|HAMMER|10|9|3|PCS|M-1||20|30|60|1|4|5|3|57|3|0|7|18|10.26|67.26|2|9|1|||||||||4| "
         "period 3",
         "ACME||IC8|SAW|10|6|0||M-1|S-2|20|30|0|1|0|5|0|0|3|0|8|18|0|0|2|9|2|||||||||4| period 3",
     }},
};
INSTANTIATE_TEST_SUITE_P(Kinds, StoredReturnColumns, ::testing::ValuesIn(kReturnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReturnColumnsTest, APurchaseReadForAReturnFillsEveryFieldAsBefore)
{
    // Looks the purchase up by its number in the period, not by its code, which is 40.
    const auto filled = okValue(pr::readPurchaseForReturn(db, kPeriod, "4"));
    ASSERT_TRUE(filled);
    // The return's own code, number and date are empty because it is not saved yet. The party, the
    // purchase's date and its totals are copied as stored, so 300 and 290.5 appear before anything
    // is returned.
    EXPECT_EQ(shownReturnHeader(filled->header), (QStringList{
        "", "", "", "5", "SUPPLIER", "A1", "", "", "1", "0", "4", "INV-4", "2026-11-30", "300", "0", "9.5",
        "1.25", "290.5",
    }));
    // The quantity to return and the amounts that follow from it start at 0.00, while the
    // percentages and tax amounts come from the purchase line. The cell for the purchase's code
    // stays empty here.
    EXPECT_EQ(shownReturnLines(filled->lines), (QStringList{
        "ACME|TOOLS||HAMMER|10|9|0.00|PCS|M-1|S-1|20|30|0.00|1|0|5|0.00|0.00|3|4|7|18|0.00|0.00|2|9|1|9|1.5|9.5|2.5|18.5|3.5|1|0.5|4| "
        "period 3",
        "|||SAW|6|6|0.00||||0|0|0.00|0|0|0|0.00|0.00|||8|0|0.00|0.00|0|6|2|0|0|0|0|0|0|0|0|4| period "
        "3",
    }));
    // Reads one line by the purchase's code, the serial and the item. The result equals the first
    // line above except that the purchase's code, 40, is filled in as well.
    const auto picked = okValue(pr::readPurchaseLine(db, "40", "1", "7"));
    ASSERT_TRUE(picked);
    EXPECT_EQ(shownReturnLines({*picked}), (QStringList{
        "ACME|TOOLS||HAMMER|10|9|0.00|PCS|M-1|S-1|20|30|0.00|1|0|5|0.00|0.00|3|4|7|18|0.00|0.00|2|9|1|9|1.5|9.5|2.5|18.5|3.5|1|0.5|4|40 "
        "period 3",
    }));
}

}  // namespace
