#pragma once
// A purchase bill as the purchase windows hold it: the header, its lines, and the
// grid's columns by the numbers the windows use.
//
// A line keeps each number as a number together with how its cell shows it: a cell
// may be empty, show the value as stored ("250", "12.5"), show it with two decimals
// ("250.00"), or show a text as typed (a selling price is kept as typed until saved).
// Every computation reads the value; the grid shows the text.
#include <QDate>
#include <QString>
#include <QVector>

namespace purchases {

// Which of the two purchase windows: with GST (tax split into CGST, SGST, IGST and
// cess) or plain (one VAT rate per line).
enum class PurchaseKind { GST, Plain };

// The line grid's columns; the plain window has 0 to 26 only, with "VAT%" and
// "VAT Amt" in the places of "TAX %" and "TAX Amt".
enum class PurchaseCol : int {
    SN = 0,  // the row's position; stored as OrderBy
    Code = 1,
    Brand = 2,
    Category = 3,
    Description = 4,
    Qty = 5,
    Unit = 6,
    ModelNo = 7,
    SerialNo = 8,
    MRP = 9,
    CP = 10,
    SP = 11,
    Amount = 12,
    FreeQty = 13,
    TotalQty = 14,
    DiscPercent = 15,
    DiscAmount = 16,
    NetAmount = 17,
    BrandCode = 18,
    CategoryCode = 19,
    ItemCode = 20,
    TaxPercent = 21,
    TaxAmount = 22,
    NetTotal = 23,
    SoldQty = 24,
    BalanceQty = 25,
    SlNo = 26,
    CGSTPercent = 27,
    CGSTAmount = 28,
    SGSTPercent = 29,
    SGSTAmount = 30,
    IGSTPercent = 31,
    IGSTAmount = 32,
    CessPercent = 33,
    CessAmount = 34,
};
inline constexpr int kGstColumns = 35;
inline constexpr int kPlainColumns = 27;
inline int columnCount(PurchaseKind kind) { return kind == PurchaseKind::GST ? kGstColumns : kPlainColumns; }
inline int col(PurchaseCol c) { return static_cast<int>(c); }

// A number of a cell, with the way the cell shows it.
struct CellNumber {
    enum class Shown { Empty, Plain, Fixed, Typed, Percent };
    double value = 0;
    Shown shown = Shown::Empty;
    QString typed;  // Typed: the text as the user left it

    QString text() const;
    bool isEmpty() const { return shown == Shown::Empty; }
    static CellNumber plain(double v) { return {v, Shown::Plain, {}}; }
    static CellNumber fixed(double v);  // rounded to two decimals, shown "0.00"
    static CellNumber percent(double v);  // a GST rate: three decimals (gstPercent), "0.00" or "0.125"
    static CellNumber fromText(const QString& text);  // Typed (Empty for "")
    bool operator==(const CellNumber&) const = default;
};

// One row of the line grid. Names shown beside keys are looked up, never stored.
struct PurchaseLine {
    QString itemCodeText;  // "Code": the item's own code (MItemMaster.ItemCode)
    QString brand, category, description, unit;
    QString modelNo, serialNo;
    CellNumber qty, mrp, cp, sp, amount, freeQty, totalQty;
    CellNumber discPercent, discAmount, netAmount;
    CellNumber brandCode, categoryCode, itemCode;  // MBrand, MCategory, MItemMaster Code
    CellNumber taxPercent, taxAmount, netTotal;
    CellNumber soldQty, balanceQty, slNo;
    CellNumber cgstPercent, cgstAmount, sgstPercent, sgstAmount;
    CellNumber igstPercent, igstAmount, cessPercent, cessAmount;

    // A row is a bill line when its item key is above 0; only such rows are saved.
    bool isBillLine() const { return itemCode.value > 0; }
    bool operator==(const PurchaseLine&) const = default;
};

// The header of one stored version (PurchaseMain); the amounts are numbers, written out
// by the window.
struct PurchaseHeader {
    QString code;  // row key of the version
    QString name;  // purchase number
    QString partyCode;
    double totalAmount = 0, concessionPercent = 0, concessionAmount = 0, netAmount = 0, otherExpenses = 0;
    QDate date, purchaseDate;
    QString partyName, address1, address2, address3;
    QString refferenceNo, purchaseBillNo;
    bool isCash = false;
    bool isCashFromParty = false;
    bool isFromOtherState = false;
    QString exhibitionCode;  // the working period the bill belongs to
};

// The header boxes (txtFields), by the window's numbers; 12 and 14 are the date pickers.
enum PurchaseBox {
    BoxCode = 0,  // hidden row key
    BoxName = 1,  // "Inv. No."
    BoxPartyCode = 2,  // hidden
    BoxTotalAmount = 3,
    BoxConcessionPercent = 4,
    BoxConcessionAmount = 5,
    BoxNetAmount = 6,
    BoxRefferenceNo = 7,
    BoxPartyName = 8,
    BoxAddress1 = 9,
    BoxAddress2 = 10,
    BoxAddress3 = 11,
    BoxDate = 12,
    BoxPurchaseBillNo = 13,
    BoxPurchaseDate = 14,
    BoxOtherExpenses = 15,
};

struct PurchaseBill {
    PurchaseHeader header;
    QVector<PurchaseLine> lines;  // in OrderBy order
};

}  // namespace purchases
