#pragma once
// A purchase return as its windows hold it: the header, its lines, and the line grid's
// columns by the numbers the GST return window uses. Each line sends goods back to one
// purchase line (batch): purchase number, line serial and item, of the working period
// that purchase belongs to.
#include "purchases/purchase.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace purchases {

enum class ReturnCol : int {
    SN = 0,
    Brand = 1,
    Category = 2,
    ItemCodeText = 3,  // "Item Code": the item's own code (MItemMaster.ItemCode)
    Description = 4,
    PurchaseQty = 5,
    QtyInHand = 6,
    RetQty = 7,
    Unit = 8,
    ModelNo = 9,
    SerialNo = 10,
    Rate = 11,
    SP = 12,
    Amount = 13,
    FreeQty = 14,
    TotalQty = 15,
    DiscPercent = 16,
    DiscAmount = 17,
    NetAmount = 18,
    BrandCode = 19,
    CategoryCode = 20,
    ItemCode = 21,  // MItemMaster.Code: a row is a line when it is above 0
    TaxPercent = 22,
    TaxAmount = 23,
    NetTotal = 24,
    SoldQty = 25,
    BalanceQty = 26,
    SlNo = 27,
    CGSTPercent = 28,
    CGSTAmount = 29,
    SGSTPercent = 30,
    SGSTAmount = 31,
    IGSTPercent = 32,
    IGSTAmount = 33,
    CessPercent = 34,
    CessAmount = 35,
    PurchaseMainName = 36,
    PurchaseMainCode = 37,
};
inline constexpr int kReturnColumns = 38;
inline int col(ReturnCol c) { return static_cast<int>(c); }

// One row of the line grid.
struct ReturnLine {
    QString brand, category, itemCodeText, description, unit, modelNo, serialNo;
    CellNumber purchaseQty, qtyInHand, retQty, rate, sp, amount, freeQty, totalQty;
    CellNumber discPercent, discAmount, netAmount;
    CellNumber brandCode, categoryCode, itemCode;
    CellNumber taxPercent, taxAmount, netTotal;
    CellNumber soldQty, balanceQty, slNo;
    CellNumber cgstPercent, cgstAmount, sgstPercent, sgstAmount;
    CellNumber igstPercent, igstAmount, cessPercent, cessAmount;
    CellNumber purchaseMainName, purchaseMainCode;
    // The working period of the purchase the line was taken from: purchase numbers
    // restart in every period, so the number alone does not name the batch.
    QString batchPeriod;

    bool isReturnLine() const { return itemCode.value > 0; }
    // Whether the row names a purchase line to draw on.
    bool hasBatch() const { return purchaseMainName.value > 0 && !batchPeriod.isEmpty(); }
    bool sameBatch(const ReturnLine& o) const
    {
        return hasBatch() && o.hasBatch() && batchPeriod == o.batchPeriod &&
               purchaseMainName.value == o.purchaseMainName.value && slNo.value == o.slNo.value &&
               itemCode.value == o.itemCode.value;
    }
    bool operator==(const ReturnLine&) const = default;
};

// The header boxes (txtFields) by the window's numbers; 12 and 14 are the date pickers.
enum ReturnBox {
    RetBoxCode = 0,  // hidden row key
    RetBoxName = 1,  // "Pur. Ret. No."
    RetBoxPartyCode = 2,  // hidden
    RetBoxTotalAmount = 3,
    RetBoxConcessionPercent = 4,
    RetBoxConcessionAmount = 5,
    RetBoxNetAmount = 6,
    RetBoxPurchaseNo = 7,  // "Purchase No. :"
    RetBoxPartyName = 8,
    RetBoxAddress1 = 9,
    RetBoxAddress2 = 10,
    RetBoxAddress3 = 11,
    RetBoxDate = 12,
    RetBoxPurchaseBillNo = 13,
    RetBoxPurchaseDate = 14,
    RetBoxOtherExpenses = 15,
};

struct ReturnHeader {
    QString code, name;
    QDate date;
    QString partyCode, partyName, address1, address2, address3;
    bool isCash = false;
    bool isCashFromParty = false;
    QString purchaseMainName;  // the purchase returned against ("" when none)
    QString purchaseBillNo;
    QDate purchaseDate;
    double totalAmount = 0, concessionPercent = 0, concessionAmount = 0, otherExpenses = 0, netAmount = 0;
};

struct PurchaseReturn {
    ReturnHeader header;
    QVector<ReturnLine> lines;
};

}  // namespace purchases
