#pragma once
// The purchase tables' columns bound to the bill's structs (core/columnbinding.h): the
// purchase store reads a bill through the same tables its save writes it with, and the
// return store takes the GST split of its lines from the same table as a bill's lines.
#include "core/columnbinding.h"
#include "purchases/purchase.h"
#include "purchases/storedvalues.h"

namespace purchases {

// The kinds of a grid cell's number (CellNumber): read as storedCell gives it (empty
// for a NULL, else the value as stored).
namespace bindCell {

// A quantity, rate or amount: written as its value (a real).
template <auto M>
constexpr BoundColumn<bind::RowOf<M>> number(const char* name)
{
    return {name, [](bind::RowOf<M>& r, const QVariant& v) { r.*M = storedCell(v); },
            [](const bind::RowOf<M>& r) { return QVariant((r.*M).value); }};
}

// A key or serial (item, brand, category, S.No.): written as the whole number of its value.
template <auto M>
constexpr BoundColumn<bind::RowOf<M>> key(const char* name)
{
    return {name, [](bind::RowOf<M>& r, const QVariant& v) { r.*M = storedCell(v); },
            [](const bind::RowOf<M>& r) { return QVariant(qint64((r.*M).value)); }};
}

}  // namespace bindCell

// PurchaseMain. Code and Name are the version's and ExhibitionCode its working period,
// written by the save; IsFromOtherState is written by the save too, set only on a GST bill.
inline constexpr BoundColumn<PurchaseHeader> kPurchaseHeaderColumns[] = {
    bind::readOnly(bind::valueText<&PurchaseHeader::code>("Code")),
    bind::readOnly(bind::valueText<&PurchaseHeader::name>("Name")),
    bind::valueText<&PurchaseHeader::partyCode>("PartyCode"),
    bind::number<&PurchaseHeader::totalAmount>("TotalAmount"),
    bind::number<&PurchaseHeader::concessionPercent>("ConcessionPercent"),
    bind::number<&PurchaseHeader::concessionAmount>("ConcessionAmount"),
    bind::number<&PurchaseHeader::netAmount>("NetAmount"),
    bind::typedDate<&PurchaseHeader::date>("Date"),
    bind::valueText<&PurchaseHeader::partyName>("PartyName"),
    bind::valueText<&PurchaseHeader::address1>("Address1"),
    bind::valueText<&PurchaseHeader::address2>("Address2"),
    bind::valueText<&PurchaseHeader::address3>("Address3"),
    bind::valueText<&PurchaseHeader::refferenceNo>("RefferenceNo"),
    bind::flag<&PurchaseHeader::isCash>("IsCash"),
    bind::flag<&PurchaseHeader::isCashFromParty>("IsCashFromParty"),
    bind::readOnly(bind::flag<&PurchaseHeader::isFromOtherState>("IsFromOtherState")),
    bind::valueText<&PurchaseHeader::purchaseBillNo>("PurchaseBillNo"),
    bind::typedDate<&PurchaseHeader::purchaseDate>("PurchaseDate"),
    bind::number<&PurchaseHeader::otherExpenses>("OtherExpenses"),
    bind::readOnly(bind::valueText<&PurchaseHeader::exhibitionCode>("ExhibitionCode")),
};

// PurchaseSub, but for the GST split (kGstSplitColumns). The save numbers a new line's
// SlNo and writes BalanceQty as what is not sold of its total.
inline constexpr BoundColumn<PurchaseLine> kPurchaseLineColumns[] = {
    bindCell::number<&PurchaseLine::qty>("Qty"),
    bind::valueText<&PurchaseLine::modelNo>("ModelNo"),
    bind::valueText<&PurchaseLine::serialNo>("ItemSerialNo"),
    bindCell::number<&PurchaseLine::mrp>("MRP"),
    bindCell::number<&PurchaseLine::cp>("Rate"),
    bindCell::number<&PurchaseLine::sp>("SellingPrice"),
    bindCell::number<&PurchaseLine::amount>("Amount"),
    bindCell::number<&PurchaseLine::freeQty>("FreeQty"),
    bindCell::number<&PurchaseLine::totalQty>("TotalQty"),
    bindCell::number<&PurchaseLine::discPercent>("DiscountPercent"),
    bindCell::number<&PurchaseLine::discAmount>("DiscountAmount"),
    bindCell::number<&PurchaseLine::netAmount>("NetTotal"),
    bindCell::key<&PurchaseLine::brandCode>("BrandCode"),
    bindCell::key<&PurchaseLine::categoryCode>("CategoryCode"),
    bindCell::key<&PurchaseLine::itemCode>("ItemCode"),
    bindCell::number<&PurchaseLine::taxPercent>("VATPercent"),
    bindCell::number<&PurchaseLine::taxAmount>("VATAmount"),
    bindCell::number<&PurchaseLine::netTotal>("NetAmountAfterVAT"),
    bindCell::number<&PurchaseLine::soldQty>("SoldQty"),
    bind::readOnly(bindCell::number<&PurchaseLine::balanceQty>("BalanceQty")),
    bind::readOnly(bindCell::number<&PurchaseLine::slNo>("SlNo")),
};

// The GST split of a bill's or a return's line (PurchaseSub, PurchaseReturnSub): the
// store writes it only for a GST document, and stands in its own values otherwise.
template <class Line>
inline constexpr BoundColumn<Line> kGstSplitColumns[] = {
    bindCell::number<&Line::cgstPercent>("CGSTPercent"), bindCell::number<&Line::cgstAmount>("CGSTAmount"),
    bindCell::number<&Line::sgstPercent>("SGSTPercent"), bindCell::number<&Line::sgstAmount>("SGSTAmount"),
    bindCell::number<&Line::igstPercent>("IGSTPercent"), bindCell::number<&Line::igstAmount>("IGSTAmount"),
    bindCell::number<&Line::cessPercent>("CessPercent"), bindCell::number<&Line::cessAmount>("CessAmount"),
};

// The names a line shows beside its keys, read through kShownNamesJoin: brand and
// category by the keys the line was saved with, description and unit from the item as
// it is now.
template <class Line>
inline constexpr BoundColumn<Line> kShownNames[] = {
    bind::readOnly(bind::valueText<&Line::brand>("b.Name")),
    bind::readOnly(bind::valueText<&Line::category>("c.Name")),
    bind::readOnly(bind::valueText<&Line::description>("i.Name")),
    bind::readOnly(bind::valueText<&Line::unit>("m.Name")),
};
inline constexpr QLatin1String kShownNamesJoin(
    "LEFT JOIN MItemMaster i ON i.Code = s.ItemCode "
    "LEFT JOIN MBrand b ON b.Code = s.BrandCode "
    "LEFT JOIN MCategory c ON c.Code = s.CategoryCode "
    "LEFT JOIN MMeasurement m ON m.Code = i.MeasurementCode ");

// A line's SELECT list from its table `s`: the shown names, the bound `columns` and the
// GST split; readLine reads them back, from the list's first result column `first`.
template <class Line, class Columns>
QString lineSelectList(const Columns& columns)
{
    return selectList(kShownNames<Line>) + QLatin1String(", ") + selectList(columns, QLatin1String("s")) +
           QLatin1String(", ") + selectList(kGstSplitColumns<Line>, QLatin1String("s"));
}
template <class Line, class Columns>
void readLine(const Columns& columns, const QSqlQuery& q, Line& line, int first)
{
    readColumns(kShownNames<Line>, q, line, first);
    first += selectedCount(kShownNames<Line>);
    readColumns(columns, q, line, first);
    readColumns(kGstSplitColumns<Line>, q, line, first + selectedCount(columns));
}

}  // namespace purchases
