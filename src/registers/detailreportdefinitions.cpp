// Sale and purchase detail, and the VAT-era reports: rows of the report-definition table.
#include "registers/reportdefinitionparts.h"

#include "core/text.h"
#include "registers/documenttables.h"

#include <iterator>

namespace reportbuilders {

namespace {

// The line's columns past those every line report reads, in this order after them.
enum DetailLine { DSlNo = LNetAmountAfterVAT + 1, DCode, DNetTotal, DGst };
const char* const kGstColumns[] = {"CGSTPercent", "CGSTAmount", "SGSTPercent", "SGSTAmount",
                                   "IGSTPercent", "IGSTAmount", "CessPercent", "CessAmount"};
constexpr int kGstCount = int(std::size(kGstColumns));

QStringList detailLineColumns()
{
    QStringList c = lineColumns();
    c << QStringLiteral("l.SlNo") << QStringLiteral("l.Code") << QStringLiteral("l.NetTotal");
    for (const char* g : kGstColumns) c << QStringLiteral("l.") + QLatin1String(g);
    return c;
}

// A number stored in a line, as plain text; text that is not a number stays as it is.
QString plainNumber(const QVariant& v)
{
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::QString) return v.toString();
    return numberText(v.toDouble());
}

// The columns every detail and VAT-era row shares: the line's number, names, quantity
// with its unit, and amounts.
OutRow lineRow(const SourceRow& r, Lookups& k)
{
    OutRow o;
    o.group = QStringLiteral("");
    o.subGroup = QStringLiteral("");
    o[1] = plainNumber(r.l(DSlNo));
    o[2] = k.brand(r.l(LBrandCode));
    o[3] = k.item(r.l(LItemCode));
    o[4] = r.l(LModelNo).toString();
    o[5] = k.category(r.l(LCategoryCode));
    o[6] = quantityText(r.l(LQty).toDouble(), r.l(LFreeQty).toDouble(), r.l(LTotalQty).toDouble()) + u' ' +
           k.unitOfItem(r.l(LItemCode));
    setLineAmounts(o, r);
    return o;
}

// ---- sale and purchase detail: 106, 205

enum PurchaseHeader { PBillNo, PBillDate };

QStringList detailExtraColumns()
{
    QStringList c{QStringLiteral("Code")};
    for (const char* g : kGstColumns) c << QLatin1String(g);
    c << QStringLiteral("TotalTaxAmount") << QStringLiteral("TaxableAmount");
    return c;
}

// Every tax figure is the line's own, copied as stored.
OutRow detailRow(const SourceRow& r, Lookups& k)
{
    OutRow o = lineRow(r, k);
    o.extra << r.l(DCode);
    for (int g = 0; g < kGstCount; ++g) o.extra << r.l(DGst + g);
    o.extra << r.l(LVATAmount) << r.l(DNetTotal);
    return o;
}

OutRow purchaseDetailRow(const SourceRow& r, Lookups& k)
{
    OutRow o = detailRow(r, k);
    o.group = QStringLiteral("Pur. No. ") + r.h(PBillNo).toString() + QStringLiteral("  Dated: ") +
              dateColumn(r.h(PBillDate));
    return o;
}

Source documentLines(registers::Document document)
{
    Source s;
    const registers::DocumentTables& t = registers::documentTables(document);
    s.headerTable = t.header;
    s.headerOrder = QStringLiteral("h.Code");
    s.lineTable = t.lines;
    s.lineColumns = detailLineColumns();
    s.lineLink = QStringLiteral("l.Code = h.Code");
    s.lineOrder = QStringLiteral("Val(l.SlNo)");
    return s;
}

Source purchaseLines()
{
    Source s = documentLines(registers::Document::Purchase);
    s.headerColumns = {QStringLiteral("h.PurchaseBillNo"), QStringLiteral("h.PurchaseDate")};
    return s;
}

ReportDefinition detailReport(int number, const char* builder, const char* title, Source source, RowMapper mapper)
{
    ReportDefinition d = reportDefinition(number, builder, title, std::move(source), std::move(mapper));
    d.target = Target::Detail;
    d.extraColumns = detailExtraColumns();
    return d;
}

// ---- the VAT-era reports: 108, 109, 112

// The item master's mark and rate as they stand when the report runs; an item that is
// gone, or a blank mark, is not VAT-free and has the rate 0.
const QString kItemIsVatFree =
    QStringLiteral("COALESCE((SELECT CAST(i.IsVATFree AS REAL) FROM MItemMaster i WHERE i.Code = l.ItemCode LIMIT 1), "
                   "0) <> 0");
// 5 gives "5", 12.50 gives "12.5", no rate "0".
QString rateText(const QVariant& vat)
{
    if (vat.typeId() == QMetaType::QString) return numberText(Val(vat.toString()));
    return numberText(vat.toDouble());
}

enum class VatLines { Free, NotFree, All };

Source saleLinesByVat(VatLines which)
{
    Source s = documentLines(registers::Document::Sale);
    if (which == VatLines::Free) s.lineFilter = kItemIsVatFree;
    if (which == VatLines::NotFree) s.lineFilter = QStringLiteral("NOT (") + kItemIsVatFree + u')';
    return s;
}

OutRow vatLineRow(const SourceRow& r, Lookups& k)
{
    OutRow o = lineRow(r, k);
    o.extra << r.l(DCode);
    return o;
}

OutRow vatSummaryRow(const SourceRow& r, Lookups& k)
{
    OutRow o = vatLineRow(r, k);
    // The rate through the look-ups, which hold the items read once, rather than a
    // look-up per line inside the walk.
    o.subGroup = rateText(k.itemVat(r.l(LItemCode)));
    o.extra << o.subGroup;
    return o;
}

ReportDefinition vatReport(int number, const char* builder, const char* title, VatLines which)
{
    ReportDefinition d = reportDefinition(number, builder, title, saleLinesByVat(which),
                                          which == VatLines::All ? RowMapper(vatSummaryRow) : RowMapper(vatLineRow));
    d.extraColumns = {QStringLiteral("Code")};
    if (which == VatLines::All) d.extraColumns << QStringLiteral("Col21");
    return d;
}

}  // namespace

QVector<ReportDefinition> detailReportDefinitions()
{
    return {
        detailReport(kSaleDetail, "ReportSaleDetail", "Sale Report - Detail", documentLines(registers::Document::Sale),
                     detailRow),
        detailReport(kPurchaseDetail, "ReportPurchaseDetail", "Purchase Report - Detail", purchaseLines(),
                     purchaseDetailRow),
        vatReport(kSaleVATFree, "ReportSaleVATFree", "Sales Report - VAT Free", VatLines::Free),
        vatReport(kSaleCompositionScheme, "ReportSaleCompositionScheme", "Sales Report - Under Composit Scheme",
                  VatLines::NotFree),
        vatReport(kSaleVATSummary, "ReportSaleVATSummary", "Sales Report - VAT Summary", VatLines::All),
    };
}

}  // namespace reportbuilders
