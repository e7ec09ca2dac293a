// Purchases by supplier, brand and category, and the returns: rows of the report-definition table.
#include "registers/reportdefinitionparts.h"

#include "core/money.h"
#include "core/text.h"
#include "registers/documenttables.h"

namespace reportbuilders {

namespace {

const QString kPurchases = registers::documentTables(registers::Document::Purchase).header;

// ---- purchases by supplier and the purchase summary: 201, 204

// A purchase's columns past a bill's: the supplier's bill.
enum PurchaseColumn { PPurchaseBillNo = BNetAmount + 1, PPurchaseDate };

Source purchases(const QString& order)
{
    Source s = billsInOrder(kPurchases, order);
    s.headerColumns << QStringLiteral("h.PurchaseBillNo") << QStringLiteral("h.PurchaseDate");
    return s;
}

Source purchasesOfAParty()
{
    // A purchase without a party (a blank, zero or wordy code) is not listed by supplier.
    Source s = purchases(QStringLiteral("h.RefferenceNo"));
    s.headerFilter = QStringLiteral("Val(h.PartyCode) > 0");
    return s;
}

// The three amounts of a bill from a column on; the net amount, rounded to cents, in Col11.
void billAmounts(const SourceRow& r, int firstCol, OutRow& o)
{
    o[firstCol] = money(r.h(BTotalAmount).toDouble());
    o[firstCol + 1] = money(r.h(BConcessionAmount).toDouble());
    o[firstCol + 2] = money(r.h(BOtherExpenses).toDouble());
    o.col11 = roundHalfAway(r.h(BNetAmount).toDouble());
}

OutRow purchasePartyRow(const SourceRow& r, Lookups& k)
{
    OutRow o;
    o.group = k.party(r.h(BPartyCode));
    o.subGroup = dateColumn(r.h(PPurchaseDate));
    o[1] = r.h(BName).toString();
    o[2] = dateColumn(r.h(BDate));
    o[3] = r.h(PPurchaseBillNo).toString();
    billAmounts(r, 4, o);
    return o;
}

OutRow purchaseSummaryRow(const SourceRow& r, Lookups& k)
{
    OutRow o;
    o.group = dateColumn(r.h(BDate));
    o.subGroup = QStringLiteral("");
    o[1] = r.h(BName).toString();
    o[2] = r.h(PPurchaseBillNo).toString();
    o[3] = o.group;
    o[4] = billParty(r, k);
    billAmounts(r, 5, o);
    return o;
}

// ---- return details: 261, 281

// A return line's columns past a sale line's; a purchase return reads its returned
// quantity where a sale line has Qty.
enum ReturnLineColumn { RSlNo = LNetAmountAfterVAT + 1, RCode };

enum class ReturnOf { Sale, Purchase };

Source returnLines(ReturnOf of)
{
    const bool purchase = of == ReturnOf::Purchase;
    Source s;
    const registers::DocumentTables& returns =
        registers::documentTables(purchase ? registers::Document::PurchaseReturn : registers::Document::SaleReturn);
    s.headerTable = returns.header;
    s.headerColumns = billColumns(s.headerTable, QStringLiteral("h"));
    if (purchase) s.headerColumns << QStringLiteral("h.PurchaseBillNo") << QStringLiteral("h.PurchaseDate");
    s.headerOrder = QStringLiteral("h.Name");
    s.lineTable = returns.lines;
    s.lineColumns = lineColumns();
    if (purchase) s.lineColumns[LQty] = QStringLiteral("l.PurchaseReturnQty");
    s.lineColumns << QStringLiteral("l.SlNo") << QStringLiteral("l.Code");
    s.lineLink = QStringLiteral("l.Code = h.Code");
    // A purchase return line that gives back nothing, bought or free, is no line of the report.
    if (purchase) s.lineFilter = QStringLiteral("l.PurchaseReturnQty + Val(l.FreeQty) > 0");
    s.lineOrder = QStringLiteral("Val(l.SlNo)");
    return s;
}

RowMapper returnLineRow(ReturnOf of)
{
    return [of](const SourceRow& r, Lookups& k) {
        OutRow o;
        if (of == ReturnOf::Purchase)
            o.group = QStringLiteral("Pur. No. ") + r.h(PPurchaseBillNo).toString() + QStringLiteral("  Dated: ") +
                      dateColumn(r.h(PPurchaseDate));
        else
            o.group = QStringLiteral("");
        o.subGroup = QStringLiteral("");
        o[1] = numberText(r.l(RSlNo).toDouble());
        o[2] = k.brand(r.l(LBrandCode));
        o[3] = k.item(r.l(LItemCode));
        o[4] = r.l(LModelNo).toString();
        o[5] = k.category(r.l(LCategoryCode));
        const QString qty =
            of == ReturnOf::Purchase
                ? numberText(r.l(LQty).toDouble() + r.l(LFreeQty).toDouble())
                : quantityText(r.l(LQty).toDouble(), r.l(LFreeQty).toDouble(), r.l(LTotalQty).toDouble());
        // The blank stays when the item has no unit.
        o[6] = qty + u' ' + k.unitOfItem(r.l(LItemCode));
        setLineAmounts(o, r);
        o.extra = {r.l(RCode)};
        return o;
    };
}

ReportDefinition returnDetail(int number, const char* builder, const char* title, ReturnOf of)
{
    ReportDefinition d = reportDefinition(number, builder, title, returnLines(of), returnLineRow(of));
    d.target = Target::Detail;
    d.extraColumns = {QStringLiteral("Code")};
    return d;
}

}  // namespace

QVector<ReportDefinition> purchaseReportDefinitions()
{
    const auto def = reportDefinition;
    const QString purchaseLines = registers::documentTables(registers::Document::Purchase).lines;
    return {
        def(kPurchaseParty, "ReportPurchaseParty", "Purchase Report - Party", purchasesOfAParty(), purchasePartyRow),
        def(kPurchaseBrand, "ReportPurchaseBrand", "Purchase Report - Brand",
            linesByReference(kPurchases, purchaseLines), saleLineRow(LineGroup::Brand)),
        def(kPurchaseCategory, "ReportPurchaseCategory", "Purchase Report - Category",
            linesByReference(kPurchases, purchaseLines), saleLineRow(LineGroup::Category)),
        def(kPurchaseSummary, "ReportPurchaseSummary", "Purchase Report - Summary", purchases(QStringLiteral("h.Name")),
            purchaseSummaryRow),
        returnDetail(kSaleReturnDetail, "ReportSaleReturnDetail", "Sale Return Report - Detail", ReturnOf::Sale),
        def(kSaleReturnSummary, "ReportSaleReturnSummary", "Sale Return Report - Summary",
            billsInOrder(registers::documentTables(registers::Document::SaleReturn).header, QStringLiteral("h.Name")), saleSummaryRow),
        returnDetail(kPurchaseReturnDetail, "ReportPurchaseReturnDetail", "Purchase Return Report - Detail",
                     ReturnOf::Purchase),
        def(kPurchaseReturnSummary, "ReportPurchaseReturnSummary", "Purchase Return Report - Summary",
            billsInOrder(registers::documentTables(registers::Document::PurchaseReturn).header, QStringLiteral("h.Name")), saleSummaryRow),
    };
}

}  // namespace reportbuilders
