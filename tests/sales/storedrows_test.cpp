// What a saved sale bill and sale return leave in their tables, column by column (quote()
// tells an integer from a real and "" from NULL), and the version loaded back: the same
// bill or return as saved.
#include "sales/salereturnstore.h"
#include "sales/salesave.h"
#include "sales/salestore.h"
#include "salereturntest.h"
#include "support/storedrows.h"

#include <QRegularExpression>

using namespace sales;

namespace {

// The fixture holds what the bill and the return suites share: reading the stored rows of one
// version and comparing them with rows written out by hand. Those are written once, as version 1,
// and serve again for the modified version, which gets another Code but must hold the same cells.
class StoredRowsTest : public SaleReturnTest {
protected:
    // Every column of the rows of `table` with Code `code`, "Column=quote(value)", one text
    // a row, in rowid order.
    QStringList storedRows(const char* table, const QString& code)
    {
        // The code is bound to the placeholder, while a table name cannot be bound in SQL and so
        // goes in as text.
        return storedrows::columnRows(db, QLatin1String(table), QStringLiteral("Code = ?"), {code});
    }
    // Stored rows as another version, Code `code`, holds them.
    static QStringList underCode(QStringList rows, const QString& code)
    {
        // The anchor and the trailing space confine the change to the leading Code cell, so
        // "ItemCode=7" or "BrandCode=3" further along stays as it is. With code 2, "Code=1 Name=1
        // SlNo=1 ..." becomes "Code=2 Name=1 SlNo=1 ...". The list is taken by value, so the
        // case's own rows are not altered.
        rows.replaceInStrings(QRegularExpression(QStringLiteral("^Code=\\d+ ")), QStringLiteral("Code=%1 ").arg(code));
        return rows;
    }
    // The version `code` holds `header` and `lines` (stored rows as version 1 holds them).
    void expectStored(const char* headerTable, const char* lineTable, const QString& code, const QStringList& header,
                      const QStringList& lines)
    {
        // Name is not rewritten, so a modified version must keep the number of the first one.
        // Whole lists are compared, so a missing, extra or reordered row fails too.
        EXPECT_EQ(storedRows(headerTable, code), underCode(header, code));
        EXPECT_EQ(storedRows(lineTable, code), underCode(lines, code));
    }
};

template <class Document>
struct StoredCase {
    // This becomes the last part of the test's name, so it must be unique within its suite and
    // made of letters, digits and underscores.
    const char* name;
    Document document;
    bool mode;           // the bill: the firm's member mode; the return: the GST window
    QStringList header;  // storedRows of the header table, as version 1
    QStringList lines;   // storedRows of the line table
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StoredCase. Without it a failing case would be printed as raw bytes.
template <class Document>
void PrintTo(const StoredCase<Document>& c, std::ostream* os)
{
    *os << c.name;
}
using SaleCase = StoredCase<SaleBill>;
using ReturnCase = StoredCase<SaleReturn>;

// The main amounts agree with each other: 2 x 50.5 = 101, less 10% (10.1) is 90.9, 18% of that is
// 16.36, and the sum is 107.26. The return cases borrow this line, so a changed value here moves
// the expected rows of both suites.
SaleLine everyCell()
{
    SaleLine l;
    l.itemKey = 7;
    l.brandKey = 3;
    l.categoryKey = 4;
    l.modelNo = "M-1";
    l.serialNo = "S-1";
    l.qty = 2;
    l.freeQty = 1;
    l.totalQty = 3;
    l.rate = 50.5;
    l.amount = 101;
    l.discountPercent = 10;
    l.discountAmount = 10.1;
    // The field and column names cross here: netAmount is stored in the column NetTotal (90.9),
    // and netTotal in NetAmountAfterVAT (107.26). The tax percent and amount go to VATPercent and
    // VATAmount.
    l.netAmount = 90.9;
    l.taxPercent = 18;
    l.taxAmount = 16.36;
    l.netTotal = 107.26;
    l.cgstPercent = 9;
    l.cgstAmount = 8.18;
    l.sgstPercent = 9;
    l.sgstAmount = 8.18;
    l.igstPercent = 0.5;
    // This is not 0.5% of 90.9, which would be 0.45. The bill must store 0.25 as given, while the
    // return works the line out again and stores 0.45.
    l.igstAmount = 0.25;
    l.cessPercent = 1;
    l.cessAmount = 0.91;
    l.takenDescription = "RED";
    l.takenWidth = "4";
    l.takenHeight = "6";
    return l;
}

// The totals are those of the first line alone: 2.5% of 107.26 is 2.68, and 107.26 - 2.68 + 0.02 =
// 104.6. They are stored as given here, since the save under test writes a version without working
// the bill out.
SaleBill everyBox()
{
    SaleBill b;
    b.partyCode = "12";
    b.totalAmount = 107.26;
    b.concessionPercent = 2.5;
    b.concessionAmount = 2.68;
    b.netAmount = 104.6;
    b.otherExpenses = 0.02;
    b.date = QDate(2024, 3, 5);
    b.partyName = "RAVI STORES";
    b.address1 = "MARKET ROAD";
    b.address2 = "WARD 4";
    b.address3 = "KOCHI";
    b.mobileNo = "98470";
    b.gstNo = "32AB";
    b.refferenceNo = "SLIP 9";
    b.isCash = true;
    // Opposite to isCash, so that the two flags changing places would show in the stored row.
    b.isCashToParty = false;
    b.memberCode = "M4";
    b.isBankTransaction = true;
    b.isSaleToMember = true;
    b.isSaleOutsideState = true;
    // A second line with an item and a quantity and nothing else. It is stored as SlNo 2 with
    // TotalQty=0.0 beside Qty=1.0, so missing figures are stored as zeros and not filled in, and
    // its unset texts are stored as '' and not NULL.
    SaleLine plain;
    plain.itemKey = 8;
    plain.qty = 1;
    b.lines = {everyCell(), plain};
    return b;
}

// Nothing typed but an item: no texts, no date, no member mode (the member tag is not
// stored).
SaleBill blankBoxes()
{
    // The unset texts must be stored as '' but the unset date as NULL; the expected rows tell the
    // two apart.
    SaleBill b;
    b.memberCode = "M4";
    SaleLine l;
    l.itemKey = 7;
    b.lines = {l};
    return b;
}

class StoredSale : public StoredRowsTest, public ::testing::WithParamInterface<SaleCase> {
protected:
    // This calls the version writer directly and not saveSale, so no receipt is passed. When
    // editing, the bill's own code tells which version is being replaced, so the bill passed must
    // be a loaded one.
    SaveResult save(const SaleBill& b, bool editing = false)
    {
        SaleSaveContext c;
        c.editing = editing;
        c.period = kPeriod;
        c.userCode = "4";
        c.useMembersInSale = GetParam().mode;
        return writeSaleVersion(db, b, c);
    }
};

// The path is save, compare rows, load, compare fields, then save the loaded bill as a
// modification and compare rows again. The last step shows that nothing is lost or changed between
// loading and saving.
TEST_P(StoredSale, EveryColumnIsStoredAsBeforeAndLoadsBackAsSaved)
{
    const SaleCase& c = GetParam();
    const SaveResult s = save(c.document);
    ASSERT_TRUE(s.ok) << qPrintable(s.failure.description);
    expectStored("SalesMain", "SalesSub", s.code, c.header, c.lines);

    const LoadedBill loaded = loadSaleBill(db, s.code, false);
    ASSERT_TRUE(loaded.ok());
    ASSERT_TRUE(loaded.bill);
    // The expected bill is the case's document plus what the save assigns: the code, the number
    // (held in name), the user and the period.
    SaleBill expected = c.document;
    expected.code = s.code.toLongLong();
    expected.name = s.number.toLongLong();
    expected.userCode = "4";
    expected.exhibitionCode = kPeriod;
    if (!c.mode) expected.memberCode.clear();
    for (SaleLine& l : expected.lines) {
        // The item code and the description are not columns of the line's row. Loading supplies
        // them from the item, and the description also takes in the taken texts, so they are
        // filled in here before comparing.
        l.itemCode = QStringLiteral("IC%1").arg(l.itemKey);
        l.description = describeLine(QStringLiteral("ITEM %1").arg(l.itemKey), l.takenDescription, l.takenWidth,
                                     l.takenHeight);
    }
    SaleBill back = *loaded.bill;
    EXPECT_EQ(back.lines, expected.lines);
    // The comparison goes field by field in the listed order, and reals must be exactly equal. A
    // new header field is not checked until it is added to both lists at the same place.
    EXPECT_EQ(std::tie(back.code, back.name, back.partyCode, back.totalAmount, back.concessionPercent,
                       back.concessionAmount, back.netAmount, back.date, back.partyName, back.address1, back.address2,
                       back.address3, back.mobileNo, back.gstNo, back.refferenceNo, back.isCash, back.isCashToParty,
                       back.userCode, back.exhibitionCode, back.otherExpenses, back.memberCode,
                       back.isBankTransaction, back.isSaleToMember, back.isSaleOutsideState),
              std::tie(expected.code, expected.name, expected.partyCode, expected.totalAmount,
                       expected.concessionPercent, expected.concessionAmount, expected.netAmount, expected.date,
                       expected.partyName, expected.address1, expected.address2, expected.address3,
                       expected.mobileNo, expected.gstNo, expected.refferenceNo, expected.isCash,
                       expected.isCashToParty, expected.userCode, expected.exhibitionCode, expected.otherExpenses,
                       expected.memberCode, expected.isBankTransaction, expected.isSaleToMember,
                       expected.isSaleOutsideState));

    // The modified version stores what the loaded one held, under the new Code.
    const SaveResult again = save(*loadSaleBill(db, s.code, false).bill, true);
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    // The new Code differs but Name=1 and IsInUse=1 are expected again. The rows of the replaced
    // version are not read here.
    expectStored("SalesMain", "SalesSub", again.code, c.header, c.lines);
}

// Adjacent literals join into one row, and the comma after "CessAmount=0.91" is what starts the
// second one. Each piece but a row's last needs its trailing space, or two cells would run
// together. Reals are written with a decimal point ("Qty=2.0") and integers without
// ("ItemCode=7"), so a change of storage type fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSale,
    ::testing::Values(SaleCase{"EveryBox", everyBox(), true,
        {"Code=1 Name=1 PartyCode='12' TotalAmount=107.26 ConcessionPercent=2.5 ConcessionAmount=2.68 "
         "NetAmount=104.6 Date='2024-03-05' PartyName='RAVI STORES' Address1='MARKET ROAD' Address2='WARD 4' "
         "Address3='KOCHI' MobileNo='98470' GSTNo='32AB' RefferenceNo='SLIP 9' IsCash=1 IsCashToParty=0 "
         "UserCode='4' IsInUse=1 ExhibitionCode=3 OtherExpenses=0.02 MemberCode='M4' IsBankTransaction=1 "
         "IsSaleToMember=1 IsSaleOutsideState=1"},
        {"Code=1 Name=1 SlNo=1 ModelNo='M-1' Qty=2.0 FreeQty=1.0 TotalQty=3.0 Rate=50.5 Amount=101.0 "
         "DiscountPercent=10.0 DiscountAmount=10.1 NetTotal=90.9 VATPercent=18.0 VATAmount=16.36 "
         "NetAmountAfterVAT=107.26 ItemSerialNo='S-1' BrandCode=3 CategoryCode=4 ItemCode=7 IsInUse=1 "
         "ExhibitionCode=3 TakeDescription='RED' TakeWidth='4' TakeHeight='6' CGSTPercent=9.0 CGSTAmount=8.18 "
         "SGSTPercent=9.0 SGSTAmount=8.18 IGSTPercent=0.5 IGSTAmount=0.25 CessPercent=1.0 CessAmount=0.91",
        "Code=1 Name=1 SlNo=2 ModelNo='' Qty=1.0 FreeQty=0.0 TotalQty=0.0 Rate=0.0 Amount=0.0 "
         "DiscountPercent=0.0 DiscountAmount=0.0 NetTotal=0.0 VATPercent=0.0 VATAmount=0.0 "
         "NetAmountAfterVAT=0.0 ItemSerialNo='' BrandCode=0 CategoryCode=0 ItemCode=8 IsInUse=1 "
         "ExhibitionCode=3 TakeDescription='' TakeWidth='' TakeHeight='' CGSTPercent=0.0 CGSTAmount=0.0 "
         "SGSTPercent=0.0 SGSTAmount=0.0 IGSTPercent=0.0 IGSTAmount=0.0 CessPercent=0.0 CessAmount=0.0"}},
                      SaleCase{"BlankBoxes", blankBoxes(), false,
        {"Code=1 Name=1 PartyCode='' TotalAmount=0.0 ConcessionPercent=0.0 ConcessionAmount=0.0 NetAmount=0.0 "
         "Date=NULL PartyName='' Address1='' Address2='' Address3='' MobileNo='' GSTNo='' RefferenceNo='' "
         "IsCash=0 IsCashToParty=0 UserCode='4' IsInUse=1 ExhibitionCode=3 OtherExpenses=0.0 MemberCode='' "
         "IsBankTransaction=0 IsSaleToMember=0 IsSaleOutsideState=0"},
        {"Code=1 Name=1 SlNo=1 ModelNo='' Qty=0.0 FreeQty=0.0 TotalQty=0.0 Rate=0.0 Amount=0.0 "
         "DiscountPercent=0.0 DiscountAmount=0.0 NetTotal=0.0 VATPercent=0.0 VATAmount=0.0 "
         "NetAmountAfterVAT=0.0 ItemSerialNo='' BrandCode=0 CategoryCode=0 ItemCode=7 IsInUse=1 "
         "ExhibitionCode=3 TakeDescription='' TakeWidth='' TakeHeight='' CGSTPercent=0.0 CGSTAmount=0.0 "
         "SGSTPercent=0.0 SGSTAmount=0.0 IGSTPercent=0.0 IGSTAmount=0.0 CessPercent=0.0 CessAmount=0.0"}}),
    [](const auto& info) { return std::string(info.param.name); });

SaleReturn everyReturnBox()
{
    SaleReturn r;
    r.partyCode = "12";
    r.partyName = "RAVI STORES";
    r.address1 = "MARKET ROAD";
    r.address2 = "WARD 4";
    r.address3 = "KOCHI";
    r.date = QDate(2024, 3, 9);
    r.saleMainName = " 10 ";  // stored trimmed
    // These totals are replaced by the save. The split taxes come to 8.18 + 8.18 + 0.45 + 0.17 =
    // 16.98, so the line totals 107.88; 2.5% of that is 2.7, and 107.88 - 2.7 + 0.02 = 105.2 is
    // stored as NetAmount.
    r.totalAmount = 107.26;
    r.concessionPercent = 2.5;
    r.concessionAmount = 2.68;
    r.otherExpenses = 0.02;
    r.netAmount = 104.6;
    r.isCash = true;
    r.isCashToParty = false;
    r.memberCode = "M4";
    SaleReturnLine l;
    // The cast assigns the SaleLine part alone, so the members that SaleReturnLine adds keep their
    // defaults.
    static_cast<SaleLine&>(l) = everyCell();
    l.takenDescription = l.takenWidth = l.takenHeight = QString();  // a return takes none
    // Stored as 3.0, the 2 returned plus 1 free, which shows that the save works this out again.
    l.totalQty = 2;
    l.fromBill = true;
    r.lines = {l};
    return r;
}

// The plain window's return with nothing typed but its line: no party, no date, a blank
// concession percent (stored as 0), and the GST columns left at the table's defaults.
SaleReturn blankReturnBoxes()
{
    SaleReturn r;
    r.isCash = r.isCashToParty = false;
    r.partyCode = "12";
    r.saleMainName = "10";
    // The copied line still carries its split percents, which the plain save must not store. Its
    // tax is then 18% of 90.9, or 16.36, and the total is 107.26.
    SaleReturnLine l = everyReturnBox().lines[0];
    r.lines = {l};
    return r;
}

class StoredReturn : public StoredRowsTest, public ::testing::WithParamInterface<ReturnCase> {
protected:
    void SetUp() override
    {
        StoredRowsTest::SetUp();
        // The returns name bill 10, so it must exist before they are saved. It sells 5 of item 7,
        // enough for the 2 returned and 1 free.
        addSale(10, {{1, 7, 5}});
    }
    SaveResult saveOnce(const SaleReturn& r, bool editing = false)
    {
        SaleReturnSaveContext c = ctx(editing);
        c.gst = GetParam().mode;
        return saveSaleReturn(db, r, c);
    }
};

TEST_P(StoredReturn, EveryColumnIsStoredAsBeforeAndLoadsBackAsSaved)
{
    const ReturnCase& c = GetParam();
    const SaveResult s = saveOnce(c.document);
    ASSERT_TRUE(s.ok) << qPrintable(s.failure.description);
    expectStored("SaleReturnMain", "SaleReturnSub", s.code, c.header, c.lines);

    const LoadedReturn loaded = loadSaleReturn(db, s.code);
    ASSERT_FALSE(loaded.failure.failed());
    ASSERT_TRUE(loaded.sale);
    const SaleReturn& back = *loaded.sale;
    // What the save worked out again is what it stored; the stored rows above show it.
    SaleReturn expected = c.document;
    // A plain return charges its one VAT rate: the save works it out without the split.
    for (SaleReturnLine& l : expected.lines) {
        if (!c.mode) l.cgstPercent = l.sgstPercent = l.igstPercent = l.cessPercent = 0;
        // This has to follow the zeroing above: with the split percents still set, the plain case
        // would expect a tax of 16.98 in place of 16.36.
        calculateLine(l);
    }
    // The total is summed from the lines, so it comes after every line has been worked out.
    calculateTotal(expected);
    expected.code = s.code.toLongLong();
    expected.name = s.number.toLongLong();
    expected.saleMainName = expected.saleMainName.trimmed();
    // A blank percent is stored as 0.0 and so comes back as a zero, no longer as blank.
    if (!expected.concessionPercent) expected.concessionPercent = 0;
    // The loop below indexes the expected lines by the loaded count, so a difference in size must
    // stop the test here.
    ASSERT_EQ(back.lines.size(), expected.lines.size());
    for (int i = 0; i < back.lines.size(); ++i) {
        SaleReturnLine& l = expected.lines[i];
        l.itemCode = QStringLiteral("IC%1").arg(l.itemKey);
        l.description = QStringLiteral("ITEM %1").arg(l.itemKey);
        l.saleQty = back.lines[i].saleQty;  // what the sold bill allows: the return tests show it
        // The eight split columns of a plain return are stored as 0.0, whatever the calculation
        // above left in the expected line.
        if (!c.mode)
            l.cgstPercent = l.cgstAmount = l.sgstPercent = l.sgstAmount = l.igstPercent = l.igstAmount =
                l.cessPercent = l.cessAmount = 0;
    }
    EXPECT_EQ(back.lines, expected.lines);
    EXPECT_EQ(std::tie(back.code, back.name, back.partyCode, back.partyName, back.address1, back.address2,
                       back.address3, back.date, back.saleMainName, back.totalAmount, back.concessionPercent,
                       back.concessionAmount, back.otherExpenses, back.netAmount, back.isCash, back.isCashToParty,
                       back.memberCode),
              std::tie(expected.code, expected.name, expected.partyCode, expected.partyName, expected.address1,
                       expected.address2, expected.address3, expected.date, expected.saleMainName,
                       expected.totalAmount, expected.concessionPercent, expected.concessionAmount,
                       expected.otherExpenses, expected.netAmount, expected.isCash, expected.isCashToParty,
                       expected.memberCode));

    // The loaded return is saved unchanged, and the save works it out once more. Figures that are
    // already rounded must come out the same, with 107.88 staying 107.88, or the rows below would
    // differ.
    const SaveResult again = saveOnce(back, true);
    ASSERT_TRUE(again.ok) << qPrintable(again.failure.description);
    expectStored("SaleReturnMain", "SaleReturnSub", again.code, c.header, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredReturn,
    ::testing::Values(ReturnCase{"GstEveryBox", everyReturnBox(), true,
        {"Code=1 Name=1 Partycode='12' PartyName='RAVI STORES' Address1='MARKET ROAD' Address2='WARD 4' "
         "Address3='KOCHI' Date='2024-03-09' SaleMainName='10' TotalAmount=107.88 ConcessionPercent=2.5 "
         "ConcessionAmount=2.7 OtherExpenses=0.02 NetAmount=105.2 IsCash=1 IsCashToParty=0 UserCode='4' "
         "IsInUse=1 ExhibitionCode=3 MemberCode='M4' RefferenceNo=NULL"},
        {"Code=1 Name=1 SlNo=1 ItemCode=7 BrandCode=3 CategoryCode=4 ModelNo='M-1' ItemSerialNo='S-1' Qty=2.0 "
         "FreeQty=1.0 TotalQty=3.0 Rate=50.5 Amount=101.0 DiscountPercent=10.0 DiscountAmount=10.1 "
         "NetTotal=90.9 VATPercent=18.0 VATAmount=16.98 NetAmountAfterVAT=107.88 CGSTPercent=9.0 "
         "CGSTAmount=8.18 SGSTPercent=9.0 SGSTAmount=8.18 IGSTPercent=0.5 IGSTAmount=0.45 CessPercent=1.0 "
         "CessAmount=0.17 IsInUse=1 ExhibitionCode=3"}},
                      ReturnCase{"PlainBlankBoxes", blankReturnBoxes(), false,
        {"Code=1 Name=1 Partycode='12' PartyName='' Address1='' Address2='' Address3='' Date=NULL "
         "SaleMainName='10' TotalAmount=107.26 ConcessionPercent=0.0 ConcessionAmount=0.0 OtherExpenses=0.0 "
         "NetAmount=107.26 IsCash=0 IsCashToParty=0 UserCode='4' IsInUse=1 ExhibitionCode=3 MemberCode='' "
         "RefferenceNo=NULL"},
        {"Code=1 Name=1 SlNo=1 ItemCode=7 BrandCode=3 CategoryCode=4 ModelNo='M-1' ItemSerialNo='S-1' Qty=2.0 "
         "FreeQty=1.0 TotalQty=3.0 Rate=50.5 Amount=101.0 DiscountPercent=10.0 DiscountAmount=10.1 "
         "NetTotal=90.9 VATPercent=18.0 VATAmount=16.36 NetAmountAfterVAT=107.26 CGSTPercent=0.0 "
         "CGSTAmount=0.0 SGSTPercent=0.0 SGSTAmount=0.0 IGSTPercent=0.0 IGSTAmount=0.0 CessPercent=0.0 "
         "CessAmount=0.0 IsInUse=1 ExhibitionCode=3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
