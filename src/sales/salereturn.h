#pragma once
// One sale return (a credit note against a sold bill) as its window holds it: the
// header boxes, by the numbers of the window's txtFields, and the returned lines. The
// line columns keep the grid's column numbers (SaleReturnCol). The arithmetic of a
// return line is the GST sale line's; what differs is the cap by the quantity the sold
// bill still allows.
#include "sales/salebill.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace sales {

// The header boxes (txtFields). There is no box 12: the date is dtpDate(12).
enum class SaleReturnField {
    Code = 0,       // hidden: the shown version's key
    ReturnNo = 1,   // "Sale Ret. No.", never typed
    PartyCode = 2,  // hidden
    TotalAmount = 3,
    ConcessionPercent = 4,
    ConcessionAmount = 5,
    NetAmount = 6,
    SoldBill = 7,  // "Sale Inv. No.:", "Memb. Id" in member mode
    PartyName = 8,
    Address1 = 9,
    Address2 = 10,
    Address3 = 11,
    Date = 12,  // dtpDate(12)
    OtherExpenses = 13,
};

// The line grid's 31 columns, by the grid's column numbers.
enum class SaleReturnCol {
    SN = 0,
    ItemCode = 1,
    Brand = 2,
    Category = 3,
    Description = 4,
    SaleQty = 5,
    ReturnQty = 6,
    Unit = 7,
    ModelNo = 8,
    SerialNo = 9,
    Rate = 10,
    Amount = 11,
    FreeQty = 12,
    TotalQty = 13,
    DiscountPercent = 14,
    DiscountAmount = 15,
    NetAmount = 16,
    BrandKey = 17,
    CategoryKey = 18,
    ItemKey = 19,
    TaxPercent = 20,
    TaxAmount = 21,
    NetTotal = 22,
    CGSTPercent = 23,
    CGSTAmount = 24,
    SGSTPercent = 25,
    SGSTAmount = 26,
    IGSTPercent = 27,
    IGSTAmount = 28,
    CessPercent = 29,
    CessAmount = 30,
};
inline constexpr int kSaleReturnColumnCount = 31;

// A returned line: the sale line's cells ("Sale Ret. Qty" is `qty`) with what the sold
// line still allows to be returned. A typed row may have no Sale Qty at all (an empty
// cell), and an empty Sale Qty caps the returned quantity at nothing.
struct SaleReturnLine : SaleLine {
    std::optional<double> saleQty;  // "Sale Qty"
    bool fromBill = false;  // loaded from the sold bill or a stored return: Sale Qty is fixed
    bool asStored = false;  // numbers shown as plain text ("12.5") until the line is recomputed

    bool isBlank() const { return *this == SaleReturnLine{}; }
    bool operator==(const SaleReturnLine&) const = default;
};

// The header; the amounts are numbers, written out by the window.
struct SaleReturn {
    qint64 code = 0;  // 0: not stored yet
    qint64 name = 0;  // the return number; 0 until the first save
    QString partyCode;
    QString partyName;
    QString address1, address2, address3;
    QDate date;
    QString saleMainName;  // the sold bill's number as typed
    double totalAmount = 0;
    std::optional<double> concessionPercent;  // none: the box is blank (stored as 0)
    double concessionAmount = 0;
    double otherExpenses = 0;
    double netAmount = 0;
    bool isCash = true;
    bool isCashToParty = true;
    QString memberCode;  // the sold bill's member, the tag of lblMemberID
    QVector<SaleReturnLine> lines;
};

// Amount, T. Qty, Disc. Amt, Net Amt., the GST split and Net Tot. Amt of one row, from
// its returned and free quantities, rate, discount and tax rates (calculateLine).
void calculateLine(SaleReturnLine& line);

// The returned quantity kept within what the sold line allows: above Sale Qty it takes
// Sale Qty, and a negative quantity is refused (0).
void capReturnQty(SaleReturnLine& line);

// The sum of Net Tot. Amt of the rows that carry an item; a row without one is not saved.
double getGridTotal(const QVector<SaleReturnLine>& lines);

// The header amounts from the lines (calculateTotal): total, concession (from the
// percent when above 0, else as typed), other expenses and the net amount
// total + other expenses - concession, each rounded to the paisa. The percent stays.
void calculateTotal(SaleReturn& r);

// The returned quantity of an item still allowed by each of its sold lines: `sold` the
// item's lines in SlNo order, `returned` what in-use returns took back of the item. The
// returned quantity is handed to the lines in order, each up to what it sold; the last
// line takes what is left over, so the quantities always add up to sold - returned.
QVector<double> handOutReturned(const QVector<double>& sold, double returned);

}  // namespace sales
