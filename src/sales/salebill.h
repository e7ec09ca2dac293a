#pragma once
// One GST sale bill as the bill window holds it: the header (named by the numbers of the
// window's txtFields boxes), the check boxes, the member tag, and the typed item lines.
// The line columns keep the grid's column numbers (SaleCol); the column table in
// salecolumns.h ties each to its member, caption and width.
#include <QDate>
#include <QString>
#include <QVector>

namespace sales {

// The header boxes (txtFields), by the numbers every part of the bill window uses.
// There is no box 12: the bill date is the date picker dtpDate(12).
enum class SaleField {
    Code = 0,  // hidden: the shown version's key
    BillNo = 1,
    PartyCode = 2,  // hidden
    TotalAmount = 3,
    ConcessionPercent = 4,
    ConcessionAmount = 5,
    NetAmount = 6,
    Reference = 7,  // "Slip No.:", or the member's admission number in member mode
    PartyName = 8,
    Address1 = 9,
    Address2 = 10,
    Address3 = 11,
    Date = 12,  // dtpDate(12)
    RoundOff = 13,
    Mobile = 14,
    GSTNo = 15,
};

// The item grid's columns, by the grid's column numbers.
enum class SaleCol {
    SN = 0,
    ItemCode = 1,
    Brand = 2,  // "Nozzle" in petrol-pump mode
    Category = 3,
    Description = 4,
    Qty = 5,
    Unit = 6,
    ModelNo = 7,
    SerialNo = 8,
    Rate = 9,
    Amount = 10,
    FreeQty = 11,
    TotalQty = 12,
    DiscountPercent = 13,
    DiscountAmount = 14,
    NetAmount = 15,
    BrandKey = 16,
    CategoryKey = 17,
    ItemKey = 18,
    TaxPercent = 19,
    TaxAmount = 20,
    NetTotal = 21,
    TakenDescription = 22,
    TakenWidth = 23,
    TakenHeight = 24,
    CGSTPercent = 25,
    CGSTAmount = 26,
    SGSTPercent = 27,
    SGSTAmount = 28,
    IGSTPercent = 29,
    IGSTAmount = 30,
    CessPercent = 31,
    CessAmount = 32,
};
inline constexpr int kSaleColumnCount = 33;

// One row of the item grid. A row whose itemKey is 0 and which holds nothing else is a
// blank row; the save passes blank and item-less rows over.
struct SaleLine {
    QString itemCode;  // the code as typed or scanned (MItemMaster.ItemCode)
    QString brand;     // brand name, or the nozzle's name in petrol-pump mode
    QString category;
    QString description;  // the item's name, extended by the taken description and size
    QString unit;
    QString modelNo;
    QString serialNo;
    double qty = 0;
    double rate = 0;
    double amount = 0;
    double freeQty = 0;
    double totalQty = 0;
    double discountPercent = 0;
    double discountAmount = 0;
    double netAmount = 0;  // "Net Amt.": the taxable value
    qint64 brandKey = 0;
    qint64 categoryKey = 0;
    qint64 itemKey = 0;
    double taxPercent = 0;
    double taxAmount = 0;
    double netTotal = 0;  // "Net Tot. Amt": the line total with tax
    QString takenDescription;
    QString takenWidth;
    QString takenHeight;
    double cgstPercent = 0;
    double cgstAmount = 0;
    double sgstPercent = 0;
    double sgstAmount = 0;
    double igstPercent = 0;
    double igstAmount = 0;
    double cessPercent = 0;
    double cessAmount = 0;

    bool isBlank() const { return *this == SaleLine{}; }
    bool operator==(const SaleLine&) const = default;
};

// The bill's header as stored in SalesMain.
struct SaleBill {
    qint64 code = 0;  // 0: not stored yet
    qint64 name = 0;  // the bill number; 0 until the first save
    QString partyCode;
    double totalAmount = 0;
    double concessionPercent = 0;
    double concessionAmount = 0;
    double netAmount = 0;
    QDate date;
    QString partyName;
    QString address1;
    QString address2;
    QString address3;
    QString mobileNo;
    QString gstNo;
    QString refferenceNo;
    bool isCash = false;
    bool isCashToParty = false;
    QString userCode;
    qint64 exhibitionCode = 0;
    double otherExpenses = 0;  // the round-off
    QString memberCode;        // the tag of lblMemberID
    bool isBankTransaction = false;
    bool isSaleToMember = false;
    bool isSaleOutsideState = false;
    QVector<SaleLine> lines;
};

// The "Item Description" of a loaded line: the item's name, then " : " and the taken
// description when there is one, then " ( width * height )" when a width was taken.
QString describeLine(const QString& itemName, const QString& takenDescription, const QString& takenWidth,
                     const QString& takenHeight);

}  // namespace sales
