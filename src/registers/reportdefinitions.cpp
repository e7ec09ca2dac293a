// The table of report definitions: which documents each report number walks, how a walked
// row becomes a crptFields row, its title and its window.
#include "registers/reportdefinitionparts.h"

#include "core/money.h"
#include "core/text.h"
#include "masters/billparty.h"
#include "registers/documenttables.h"

namespace reportbuilders {

// The fields stand in the order of enum Bill, because mappers find a column by its position:
// r.h(BDate) is the third entry. A field added to one must be added at the same place in the
// other. The alias is "h" where bills are the headers and "l" where they are the lines under a
// user.
QStringList billColumns(const QString& table, const QString& alias)
{
    QStringList c;
    for (const char* f : {"Code", "Name", "Date", "RefferenceNo", "PartyCode", "PartyName", "TotalAmount",
                          "ConcessionAmount", "OtherExpenses", "NetAmount"})
        c << alias + u'.' + QLatin1String(f);
    // A member's bill has no party: its row names the member it was made out to.
    c[BPartyCode] = masters::partyCodeSql(table, alias, QStringLiteral("PartyCode"));
    return c;
}

// In the order of enum Line, which indexes r.l(). The alias is fixed, so these columns fit only a
// source that joins its line table as l.
QStringList lineColumns()
{
    QStringList c;
    for (const char* f : {"BrandCode", "CategoryCode", "ItemCode", "ModelNo", "Qty", "FreeQty", "TotalQty", "Rate",
                          "Amount", "DiscountAmount", "VATAmount", "NetAmountAfterVAT"})
        c << QStringLiteral("l.") + QLatin1String(f);
    return c;
}

void setLineAmounts(OutRow& o, const SourceRow& r)
{
    o[7] = money(r.l(LRate).toDouble());
    o[8] = money(r.l(LAmount).toDouble());
    o[9] = money(r.l(LDiscountAmount).toDouble());
    o[10] = money(r.l(LVATAmount).toDouble());
    // Col11 stays a number, while the four amounts before it become texts.
    o.col11 = roundHalfAway(r.l(LNetAmountAfterVAT).toDouble());
}

// The source and mapper come by value and are moved in, so callers can hand over temporaries. The
// builder and title are read as Latin-1.
ReportDefinition reportDefinition(int number, const char* builder, const char* title, Source source, RowMapper mapper)
{
    ReportDefinition s;
    s.number = number;
    s.builder = QLatin1String(builder);
    s.title = QLatin1String(title);
    s.source = std::move(source);
    s.mapper = std::move(mapper);
    return s;
}

// ---- sale lines: 101, 102, 103

RowMapper saleLineRow(LineGroup by)
{
    // The lambda copies `by`, so the mapper stays usable after this function has returned; the
    // lookups come afresh with each call.
    return [by](const SourceRow& r, Lookups& k) {
        const QString slip = r.h(BRefferenceNo).toString();
        const QString brand = k.brand(r.l(LBrandCode));
        const QString item = k.item(r.l(LItemCode));
        const QString category = k.category(r.l(LCategoryCode));
        OutRow o;
        o.subGroup = dateColumn(r.h(BDate));
        // The value that heads the group is left out of Col1..Col3, and the other three close up
        // in the order slip, brand, item, category. Grouped by brand, a row reads slip, item,
        // category; grouped by category, it reads slip, brand, item.
        switch (by) {
        case LineGroup::SlipNo: o.group = slip, o[1] = brand, o[2] = item, o[3] = category; break;
        case LineGroup::Brand: o.group = brand, o[1] = slip, o[2] = item, o[3] = category; break;
        case LineGroup::Category: o.group = category, o[1] = slip, o[2] = brand, o[3] = item; break;
        }
        o[4] = r.l(LModelNo).toString();
        o[5] = quantityText(r.l(LQty).toDouble(), r.l(LFreeQty).toDouble(), r.l(LTotalQty).toDouble());
        // lineColumns() reads no unit, so it is looked up through the item.
        o[6] = k.unitOfItem(r.l(LItemCode));
        setLineAmounts(o, r);
        return o;
    };
}

// A mapper paired with this source reads headers by Bill and lines by Line. Only the documents are
// given an order here; lineOrder is left as Source has it.
Source linesByReference(const QString& headerTable, const QString& lineTable)
{
    Source s;
    s.headerTable = headerTable;
    s.headerColumns = billColumns(headerTable, QStringLiteral("h"));
    s.headerOrder = QStringLiteral("h.RefferenceNo");
    s.lineTable = lineTable;
    s.lineColumns = lineColumns();
    s.lineLink = QStringLiteral("l.Code = h.Code");
    return s;
}

// ---- sale bills: 104, 110; user collection: 301, 302

QString billParty(const SourceRow& r, Lookups& k)
{
    // A bill of a party names the party master's row; a bill without one, its typed name.
    const double party = Val(r.h(BPartyCode).toString());
    // A NULL party code becomes an empty text and counts as 0, so the typed name is used. A code
    // of "12" asks the lookup for party 12.
    return party > 0 ? k.party(party) : r.h(BPartyName).toString();
}

// Reads header columns only, which lets it work with billsInOrder(), a source without lines. The
// net amount is rounded and stays a number in Col11.
OutRow saleSummaryRow(const SourceRow& r, Lookups& k)
{
    OutRow o;
    o.group = dateColumn(r.h(BDate));
    // Empty but not null, unlike a default QString().
    o.subGroup = QStringLiteral("");
    o[1] = r.h(BName).toString();
    o[2] = r.h(BRefferenceNo).toString();
    o[3] = billParty(r, k);
    o[4] = money(r.h(BTotalAmount).toDouble());
    o[5] = money(r.h(BConcessionAmount).toDouble());
    o[6] = money(r.h(BOtherExpenses).toDouble());
    o.col11 = roundHalfAway(r.h(BNetAmount).toDouble());
    return o;
}

// Sets no line table or line columns, so a mapper used with it must keep to r.h(), as
// saleSummaryRow() and dateWiseRow() do.
Source billsInOrder(const QString& headerTable, const QString& order)
{
    Source s;
    s.headerTable = headerTable;
    s.headerColumns = billColumns(headerTable, QStringLiteral("h"));
    s.headerOrder = order;
    return s;
}

namespace {

// The group is empty and the date is the subgroup, the reverse of saleSummaryRow(). The net amount
// goes to Col11 as stored, without rounding.
OutRow dateWiseRow(const SourceRow& r, Lookups&)
{
    OutRow o;
    o.group = QStringLiteral("");
    o.subGroup = dateColumn(r.h(BDate));
    o[1] = r.h(BRefferenceNo).toString();
    o[2] = r.h(BName).toString();
    o.col11 = r.h(BNetAmount).toDouble();
    return o;
}

// The user's name first, then the bill's columns.
enum UserColumn { UName };

// The user is the header here and the bill is the line, so the Bill positions are used with r.l()
// instead of r.h().
OutRow userCollectionRow(const SourceRow& r, Lookups&)
{
    OutRow o;
    o.group = r.h(UName).toString();
    o.subGroup = dateColumn(r.l(BDate));
    o[1] = r.l(BRefferenceNo).toString();
    o[2] = r.l(BName).toString();
    o.col11 = r.l(BNetAmount).toDouble();
    return o;
}

// Walks the users by name and joins to each the sale bills carrying that user's code.
Source userBills()
{
    Source s;
    s.headerTable = QStringLiteral("User");
    s.headerColumns = {QStringLiteral("h.Name")};
    s.headerOrder = QStringLiteral("h.Name");
    s.lineTable = registers::documentTables(registers::Document::Sale).header;
    s.lineColumns = billColumns(s.lineTable, QStringLiteral("l"));
    // The bill's user code is turned into a number to match h.Code. Val is not built into SQLite,
    // so the connection has to provide it.
    s.lineLink = QStringLiteral("Val(l.UserCode) = h.Code");
    // The date range must test the bills, and those are the lines of this source.
    s.datesOn = Source::DatesOn::Line;
    return s;
}

// ---- current stock: 1, 2

// The ticked master row, then the item's columns.
enum Ticked { TName };
// Must keep the order of lineColumns in tickedItems().
enum Item { ICode, IName, IModelNo, IBrandCode, ICategoryCode, IMeasurementCode };

// One definition must give the same value to tickedItems() and stockRow(). With categories as
// headers and the Brand mapper, the category would show both as group and in Col1, and the brand
// nowhere.
enum class StockBy { Category, Brand };

RowMapper stockRow(StockBy by)
{
    return [by](const SourceRow& r, Lookups& k) {
        OutRow o;
        o.group = r.h(TName).toString();
        o.subGroup = QStringLiteral("");
        // The group already names one master, so Col1 shows the other: the brand under a category,
        // the category under a brand.
        o[1] = by == StockBy::Category ? k.brand(r.l(IBrandCode)) : k.category(r.l(ICategoryCode));
        o[2] = r.l(IName).toString();
        o[3] = o.group;
        o[4] = r.l(IModelNo).toString();
        o[5] = k.qtyInHand(r.l(ICode));
        o[6] = k.measurement(r.l(IMeasurementCode));
        return o;
    };
}

// Headers are the ticked categories or brands by name, and lines are the items linked to them,
// also by name.
Source tickedItems(StockBy by)
{
    Source s;
    s.headerTable = by == StockBy::Category ? QStringLiteral("MCategory") : QStringLiteral("MBrand");
    s.headerColumns = {QStringLiteral("h.Name")};
    // A NULL Tag fails this comparison too, so such a row counts as not ticked.
    s.headerFilter = QStringLiteral("h.Tag <> 0");
    s.headerOrder = QStringLiteral("h.Name");
    s.lineTable = QStringLiteral("MItemMaster");
    s.lineColumns = {QStringLiteral("l.Code"),      QStringLiteral("l.Name"),         QStringLiteral("l.ModelNo"),
                     QStringLiteral("l.BrandCode"), QStringLiteral("l.CategoryCode"), QStringLiteral("l.MeasurementCode")};
    s.lineLink = by == StockBy::Category ? QStringLiteral("l.CategoryCode = h.Code") : QStringLiteral("l.BrandCode = h.Code");
    s.lineOrder = QStringLiteral("l.Name");
    // Items and their masters are not chosen by date, so the range is not applied.
    s.datesOn = Source::DatesOn::None;
    return s;
}

QVector<ReportDefinition> makeDefinitions()
{
    const auto def = reportDefinition;
    const registers::DocumentTables& sales = registers::documentTables(registers::Document::Sale);
    const QString kSales = sales.header;
    const QString kSalesSub = sales.lines;
    // Each entry pairs a source with a mapper that reads that source's columns, so change the two
    // together. Both user collection reports share source and mapper and differ here only in
    // number, builder and title.
    return {
        def(kCurrentStockCategory, "ReportCurrentStockCategory", "Current Stock - Category",
             tickedItems(StockBy::Category), stockRow(StockBy::Category)),
        def(kCurrentStockBrand, "ReportCurrentStockBrand", "Current Stock - Brand", tickedItems(StockBy::Brand),
             stockRow(StockBy::Brand)),
        def(kSaleSlipNo, "ReportSaleSlipNo", "Sale Report - Slip No", linesByReference(kSales, kSalesSub),
             saleLineRow(LineGroup::SlipNo)),
        def(kSaleBrand, "ReportSaleBrand", "Sale Report - Brand", linesByReference(kSales, kSalesSub),
             saleLineRow(LineGroup::Brand)),
        def(kSaleCategory, "ReportSaleCategory", "Sale Report - Category", linesByReference(kSales, kSalesSub),
             saleLineRow(LineGroup::Category)),
        def(kSaleSummary, "ReportSaleSummary", "Sales Report - Summary",
             billsInOrder(kSales, QStringLiteral("h.RefferenceNo")), saleSummaryRow),
        def(kSaleSummaryDateWise, "ReportSaleSummaryDateWise", "Sale Summary Date Wise",
             billsInOrder(kSales, QString()), dateWiseRow),
        def(kUserCollectionSummary, "ReportUserCollectionSummary", "User Collection - Summary", userBills(),
             userCollectionRow),
        def(kUserCollectionDetail, "ReportUserCollectionDetail", "User Collection - Detail", userBills(),
             userCollectionRow),
    };
}

// Joins this file's definitions with those of the other parts, its own first.
QVector<ReportDefinition> allDefinitions()
{
    QVector<ReportDefinition> all = makeDefinitions();
    all += purchaseReportDefinitions();
    all += detailReportDefinitions();
    all += incomeExpenseReportDefinitions();
    return all;
}

}  // namespace

const QVector<ReportDefinition>& reportDefinitions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ runs this initialisation once even when threads call together.
    static const QVector<ReportDefinition> definitions = allDefinitions();
    return definitions;
}

}  // namespace reportbuilders
