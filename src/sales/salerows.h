#pragma once
// The stored columns of a GST sale bill (SalesMain) and of its lines (SalesSub), bound to
// the bill's and the line's members, which the save writes and loading reads back. A sale
// return's lines (SaleReturnSub) hold the same item and GST columns, so the return store
// takes the first part of the line's table.
#include "core/columnbinding.h"
#include "sales/salebill.h"

#include <span>
#include <string_view>

namespace sales {

// What the save writes itself (the version's Code and number, the user, IsInUse, the
// working period and the member tag, which depends on the firm's member mode) is read
// only here.
inline constexpr BoundColumn<SaleBill> kSaleHeaderColumns[] = {
    bind::readOnly(bind::number<&SaleBill::code>("Code")),
    bind::readOnly(bind::number<&SaleBill::name>("Name")),
    bind::text<&SaleBill::partyCode>("PartyCode"),
    bind::number<&SaleBill::totalAmount>("TotalAmount"),
    bind::number<&SaleBill::concessionPercent>("ConcessionPercent"),
    bind::number<&SaleBill::concessionAmount>("ConcessionAmount"),
    bind::number<&SaleBill::netAmount>("NetAmount"),
    bind::date<&SaleBill::date>("Date"),
    bind::text<&SaleBill::partyName>("PartyName"),
    bind::text<&SaleBill::address1>("Address1"),
    bind::text<&SaleBill::address2>("Address2"),
    bind::text<&SaleBill::address3>("Address3"),
    bind::text<&SaleBill::mobileNo>("MobileNo"),
    bind::text<&SaleBill::gstNo>("GSTNo"),
    bind::text<&SaleBill::refferenceNo>("RefferenceNo"),
    bind::flag<&SaleBill::isCash>("IsCash"),
    bind::flag<&SaleBill::isCashToParty>("IsCashToParty"),
    bind::readOnly(bind::text<&SaleBill::userCode>("UserCode")),
    bind::readOnly(bind::number<&SaleBill::exhibitionCode>("ExhibitionCode")),
    bind::number<&SaleBill::otherExpenses>("OtherExpenses"),
    bind::readOnly(bind::text<&SaleBill::memberCode>("MemberCode")),
    bind::flag<&SaleBill::isBankTransaction>("IsBankTransaction"),
    bind::flag<&SaleBill::isSaleToMember>("IsSaleToMember"),
    bind::flag<&SaleBill::isSaleOutsideState>("IsSaleOutsideState"),
};

// A line's columns in three parts, in this order: the item's (every line table), the GST
// split (the GST windows'), what was taken with the item (the sale bill's alone). The
// line's Code, Name, SlNo, IsInUse and period are the store's.
inline constexpr BoundColumn<SaleLine> kSaleLineColumns[] = {
    bind::text<&SaleLine::modelNo>("ModelNo"),
    bind::number<&SaleLine::qty>("Qty"),
    bind::number<&SaleLine::freeQty>("FreeQty"),
    bind::number<&SaleLine::totalQty>("TotalQty"),
    bind::number<&SaleLine::rate>("Rate"),
    bind::number<&SaleLine::amount>("Amount"),
    bind::number<&SaleLine::discountPercent>("DiscountPercent"),
    bind::number<&SaleLine::discountAmount>("DiscountAmount"),
    bind::number<&SaleLine::netAmount>("NetTotal"),
    bind::number<&SaleLine::taxPercent>("VATPercent"),
    bind::number<&SaleLine::taxAmount>("VATAmount"),
    bind::number<&SaleLine::netTotal>("NetAmountAfterVAT"),
    bind::text<&SaleLine::serialNo>("ItemSerialNo"),
    bind::number<&SaleLine::brandKey>("BrandCode"),
    bind::number<&SaleLine::categoryKey>("CategoryCode"),
    bind::number<&SaleLine::itemKey>("ItemCode"),
    // the GST split
    bind::number<&SaleLine::cgstPercent>("CGSTPercent"),
    bind::number<&SaleLine::cgstAmount>("CGSTAmount"),
    bind::number<&SaleLine::sgstPercent>("SGSTPercent"),
    bind::number<&SaleLine::sgstAmount>("SGSTAmount"),
    bind::number<&SaleLine::igstPercent>("IGSTPercent"),
    bind::number<&SaleLine::igstAmount>("IGSTAmount"),
    bind::number<&SaleLine::cessPercent>("CessPercent"),
    bind::number<&SaleLine::cessAmount>("CessAmount"),
    // what was taken
    bind::text<&SaleLine::takenDescription>("TakeDescription"),
    bind::text<&SaleLine::takenWidth>("TakeWidth"),
    bind::text<&SaleLine::takenHeight>("TakeHeight"),
};

// Where the item's columns and the GST split end.
inline constexpr std::size_t kItemColumnsEnd = 16;
inline constexpr std::size_t kGstColumnsEnd = 24;
static_assert(std::string_view(kSaleLineColumns[kItemColumnsEnd - 1].name) == "ItemCode" &&
              std::string_view(kSaleLineColumns[kGstColumnsEnd - 1].name) == "CessAmount");

using SaleLineColumns = std::span<const BoundColumn<SaleLine>>;

// The item's columns with the GST split (`gst`) or without it: a sale return's line.
constexpr SaleLineColumns itemLineColumns(bool gst)
{
    return SaleLineColumns(kSaleLineColumns).first(gst ? kGstColumnsEnd : kItemColumnsEnd);
}

}  // namespace sales
