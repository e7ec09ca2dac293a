/*
 * Turns one shared listing design into many numbered reports. A static table gives each report
 * number its page orientation, column layout, names to hide and show, rules and sort order.
 * Applying an entry widens the design for landscape, places the columns and then switches the
 * bands, with every change going through a Setter that remembers the first name the design lacks.
 * Only then are the rows read, because the sort order comes from the table entry and the list of
 * columns from the design. The outcome is a filled report that is ready to render.
 */
#include "reports/groupsubgrouplisting.h"

#include <algorithm>

namespace reports {

namespace {

constexpr int kSingleRule = 10;  // the design's thin rule above a total

// Column layouts. Left and Width of every shown column as printed; each column starts
// 100 twips after the end of the one before it, the first at 600.

const ListingLayout kCashBankBook{"setLayoutCashBankBook",
                                  {{1, "Date", 600, 1500},
                                   {2, "Description", 2200, 5000},
                                   {kAmountColumn, "Withdraw", 7300, 1500, true},
                                   {kSecondAmountColumn, "Deposit", 8900, 1500, true}}};

// The ledger's balance comes from the ledger itself, so its totals are placed but hidden.
const ListingLayout kLedger{"setLayoutLedger",
                            {{1, "Date", 600, 1500},
                             {2, "Description", 2200, 4000},
                             {kAmountColumn, "Withdraw", 6300, 1500, true},
                             {kSecondAmountColumn, "Deposit", 7900, 1500, true},
                             {10, "Balance", 9500, 1000}},
                            false};

// Only the listed columns are touched when the layout is applied. Column 3 is absent here, so its
// heading and field stay as the design has them.
const ListingLayout kCurrentStockCategory{"setLayoutCurrentStockCategory",
                                          {{1, "Brand", 600, 3000},
                                           {2, "Item Name", 3700, 4000},
                                           {4, "Model No", 7800, 1500},
                                           {5, "Qty", 9400, 500},
                                           {6, "Unit", 10000, 1000}}};

// Same positions as the category listing; only the first heading differs, so keep the two in step
// when moving a column.
const ListingLayout kCurrentStockBrand{"setLayoutCurrentStockBrand",
                                       {{1, "Category", 600, 3000},
                                        {2, "Item Name", 3700, 4000},
                                        {4, "Model No", 7800, 1500},
                                        {5, "Qty", 9400, 500},
                                        {6, "Unit", 10000, 1000}}};

const ListingLayout kSaleSlipNo{"setLayoutSaleSlipNo",
                                {{1, "Brand", 600, 2000},
                                 {2, "Item Name", 2700, 2600},
                                 {3, "Category", 5400, 1800},
                                 {4, "Model No", 7300, 1100},
                                 {5, "Qty", 8500, 500},
                                 {6, "Unit", 9100, 1000},
                                 {7, "Rate", 10200, 1000},
                                 {8, "Amount", 11300, 1000},
                                 {9, "Dis. Amt.", 12400, 900},
                                 {10, "VAT Amt.", 13400, 900},
                                 {kAmountColumn, "Net Amt.", 14400, 1200, true}}};

// The brand and category line listings of sales and purchases: one set of positions
// from column 5 on, headings that differ in the first and the tenth column.
ListingLayout lineListing(const char* name, QVector<ListingColumn> firstFour, const char* tenth)
{
    // The caller's four columns must end by 8600 to keep the 100 twips gap before column 5. Both
    // callers do: 7300 + 1300 and 7500 + 1100. The last column ends at 14400 + 1200 = 15600, which
    // is why these listings are paired with landscape pages.
    firstFour += {{5, "Qty", 8700, 500},
                  {6, "Unit", 9300, 900},
                  {7, "Rate", 10300, 900},
                  {8, "Amount", 11300, 1000},
                  {9, "Dis. Amt.", 12400, 900},
                  {10, tenth, 13400, 900},
                  {kAmountColumn, "Net Amt.", 14400, 1200, true}};
    return {name, firstFour};
}

ListingLayout lineListingByBrand(const char* name, const char* first, const char* tenth)
{
    return lineListing(
        name, {{1, first, 600, 1000}, {2, "Item Name", 1700, 3400}, {3, "Category", 5200, 2000}, {4, "Model No", 7300, 1300}},
        tenth);
}

// Differs from the brand variant in columns 2 and 3, which hold the brand and the item name here
// instead of the item name and the category. The widths are shared out differently, but the fourth
// column still ends at 8600.
ListingLayout lineListingByCategory(const char* name, const char* first, const char* tenth)
{
    return lineListing(
        name, {{1, first, 600, 1000}, {2, "Brand", 1700, 2000}, {3, "Item Name", 3800, 3600}, {4, "Model No", 7500, 1100}},
        tenth);
}

const ListingLayout kSaleBrand = lineListingByBrand("setLayoutSaleBrand", "Slip No", "VAT Amt");
const ListingLayout kSaleCategory = lineListingByCategory("setLayoutSaleCategory", "Slip No", "GST Amt");
const ListingLayout kPurchaseBrand = lineListingByBrand("setLayoutPurchaseBrand", "Ref. No", "VAT Amt");
const ListingLayout kPurchaseCategory = lineListingByCategory("setLayoutPurchaseCategory", "Ref. No", "VAT Amt");

// Shared by reports 104, 262 and 282, so a change here shows in all three.
const ListingLayout kBillSummary{"setLayoutBillSummary",
                                 {{1, "Inv. No", 600, 700},
                                  {2, "Slip No", 1400, 1000},
                                  {3, "Party Name", 2500, 3300},
                                  {4, "Amount", 5900, 1200},
                                  {5, "Dis. Amt", 7200, 1000},
                                  {6, "Oth. Exp", 8300, 1000},
                                  {kAmountColumn, "Net Amt.", 9400, 1200, true}}};

// Shared by reports 108, 109 and 112. The numbers choose the design's objects, not the place on
// the page: columns 3 and 6 are simply the first two printed.
const ListingLayout kSaleVAT{"setLayoutSaleVAT",
                             {{3, "Item", 600, 5300},
                              {6, "Qty.", 6000, 1000},
                              {kAmountColumn, "Net Amt.", 7100, 1200, true}}};

// Shared by reports 110 and 301, which also hide the detail section.
const ListingLayout kSummaryDateWise{"setLayoutSummaryDateWise",
                                     {{1, "Date", 600, 3000}, {2, "", 3700, 4000}, {kAmountColumn, "Amount", 7800, 2000}}};

const ListingLayout kUserCollectionDetail{
    "setLayoutUserCollectionDetail",
    {{1, "Slip No", 600, 3000}, {2, "Invoice No", 3700, 4000}, {kAmountColumn, "Amount", 7800, 2000}}};

const ListingLayout kPurchaseParty{"setLayoutPurchaseParty",
                                   {{1, "Pur. No", 600, 1500},
                                    {2, "P. Date", 2200, 1500},
                                    {3, "Inv. No.", 3800, 1500},
                                    {4, "Amount", 5400, 1200},
                                    {5, "Dis. Amt.", 6700, 1200},
                                    {6, "Oth. Exp", 8000, 1000},
                                    {kAmountColumn, "Net Amt.", 9100, 1200, true}}};

const ListingLayout kPurchaseSummary{"setLayoutPurchaseSummary",
                                     {{1, "Pur. No", 600, 800},
                                      {2, "Inv. No", 1500, 800},
                                      {3, "Inv. Dt.", 2400, 1100},
                                      {4, "Party Name", 3600, 2900},
                                      {5, "Amount", 6600, 1000},
                                      {6, "Dis. Amt.", 7700, 800},
                                      {7, "Oth. Exp.", 8600, 800},
                                      {kAmountColumn, "Net Amt.", 9500, 1200, true}}};

// Income and expense layouts differ only in one heading.
ListingLayout voucherSummary(const char* name, const char* first)
{
    return {name, {{1, first, 600, 2000}, {2, "Name", 2700, 4000}, {kAmountColumn, "Amount", 6800, 1200, true}}};
}
ListingLayout voucherDetail(const char* name, const char* first)
{
    return {name,
            {{1, first, 600, 2000}, {2, "Description", 2700, 6000}, {kAmountColumn, "Amount", 8800, 1200, true}}};
}
ListingLayout voucherHeadWise(const char* name, const char* second)
{
    return {name,
            {{1, "Date", 600, 1500},
             {2, second, 2200, 1500},
             {3, "Description", 3800, 5600},
             {kAmountColumn, "Amount", 9500, 1200, true}}};
}

const ListingLayout kIncomeSummary = voucherSummary("setLayoutIncomeSummary", "Income S. No");
const ListingLayout kExpenseSummary = voucherSummary("setLayoutExpenseSummary", "Expense S. No");
const ListingLayout kIncomeDetail = voucherDetail("setLayoutIncomeDetail", "Income");
const ListingLayout kExpenseDetail = voucherDetail("setLayoutExpenseDetail", "Expense");
const ListingLayout kIncomeHeadWise = voucherHeadWise("setLayoutIncomeHeadWise", "Income No");
const ListingLayout kExpenseHeadWise = voucherHeadWise("setLayoutExpenseHeadWise", "Expense No");

// Orders. Group and SubGroup hold dates ("DD/MM/YYYY") in many listings: those sort by
// their date, so that January comes before February.
using K = CrptSortKey::Kind;
// Group comes before SubGroup in the orders that use both, so the rows of one sub-group stay
// together inside their group.
const CrptSortKey kByGroup{"Group", K::DateOrText};
const CrptSortKey kBySubGroup{"SubGroup", K::DateOrText};
const CrptOrder kGroupOrder{kByGroup, kBySubGroup};
// Col1 is compared as a number so that 9 comes before 10; as text, 10 would come first.
const CrptOrder kGroupThenNumber{kByGroup, kBySubGroup, {"Col1", K::Number}};
// The VAT summary's sub-groups are rates: 4 before 12.5.
const CrptOrder kRateOrder{kByGroup, {"SubGroup", K::NumberOrText}, {"Col1", K::Number}};
const CrptOrder kGroupThenSecond{kByGroup, kBySubGroup, {"Col2", K::Number}};
// Leaves SubGroup out: within a group the rows follow the number in Col2 alone. The head-wise
// reports 403 and 406 use it, and both hide the sub-group header.
const CrptOrder kHeadOrder{kByGroup, {"Col2", K::Number}};

// Hides the footer of the outer group and the header of the inner one; the outer header and the
// inner footer keep the state the design gives them.
const QStringList kNoSubGroupHeaderOrGroupFooter{"GroupFooterSection1", "GroupHeaderSection2"};
const QStringList kGroupLevel{"GroupLevelField"};

const QVector<ListingDispatch>& dispatchTable()
{
    using O = Orientation;
    // Built on the first call, when it copies the orders and name lists above but keeps only the
    // addresses of the layouts. The first call must therefore come after this file's constants are
    // initialised, not from another file's static initialiser. Each entry reads: number, page,
    // layout, names hidden, names shown, rules, order. The number must be unique, since a lookup
    // stops at the first match, but the entries need not be sorted.
    static const QVector<ListingDispatch> table{
        {1, O::Portrait, &kCurrentStockCategory, {}, {}, {}, {}},
        {2, O::Portrait, &kCurrentStockBrand, {}, {}, {}, {}},
        {4, O::Portrait, &kCashBankBook,
         {"GroupHeaderSection1", "GroupHeaderSection2", "GroupFooterSection2"},
         {"GroupFooterSection1", "GroupLevelField", "SubGroupLevelField", "AmountTotalField2", "SecondAmountTotalField2"},
         {{"AmountTotalField2", kSingleRule, -1}, {"SecondAmountTotalField2", kSingleRule, -1}},
         {{"Col30", K::Text}}},
        {5, O::Portrait, &kLedger,
         {"GroupHeaderSection1", "GroupHeaderSection2", "GroupFooterSection2", "GroupFooterSection1",
          "GroupLevelField", "SubGroupLevelField", "AmountTotalField2", "SecondAmountTotalField2"},
         {},
         {{"AmountTotalField2", kSingleRule, -1}, {"SecondAmountTotalField2", kSingleRule, -1}},
         {{"Code", K::Number}}},
        {101, O::Landscape, &kSaleSlipNo, {}, kGroupLevel, {}, kGroupOrder},
        {102, O::Landscape, &kSaleBrand, {}, kGroupLevel, {}, kGroupOrder},
        {103, O::Landscape, &kSaleCategory, {}, kGroupLevel, {}, kGroupOrder},
        {104, O::Portrait, &kBillSummary, kNoSubGroupHeaderOrGroupFooter, kGroupLevel, {}, kGroupThenNumber},
        {108, O::Portrait, &kSaleVAT, kNoSubGroupHeaderOrGroupFooter, kGroupLevel, {}, kGroupThenNumber},
        {109, O::Portrait, &kSaleVAT, kNoSubGroupHeaderOrGroupFooter, kGroupLevel, {}, kGroupThenNumber},
        {110, O::Portrait, &kSummaryDateWise,
         {"DetailSection1", "GroupHeaderSection2"},
         {"GroupLevelField", "SubGroupLevelField"},
         {{"AmountTotalField1", 0, 0}, {"AmountTotalField2", kSingleRule, -1}},
         kGroupOrder},
        {112, O::Portrait, &kSaleVAT,
         {"GroupHeaderSection1", "GroupFooterSection1", "DetailSection1", "GroupHeaderSection2"},
         {"GroupFooterSection2", "GroupLevelField", "SubGroupLevelField"},
         {},
         kRateOrder},
        {201, O::Portrait, &kPurchaseParty, {}, kGroupLevel, {}, kGroupThenNumber},
        {202, O::Landscape, &kPurchaseBrand, {}, kGroupLevel, {}, kGroupOrder},
        {203, O::Landscape, &kPurchaseCategory, {}, kGroupLevel, {}, kGroupOrder},
        {204, O::Portrait, &kPurchaseSummary, {}, kGroupLevel, {}, kGroupThenNumber},
        {262, O::Portrait, &kBillSummary, kNoSubGroupHeaderOrGroupFooter, kGroupLevel, {}, kGroupThenNumber},
        {282, O::Portrait, &kBillSummary, kNoSubGroupHeaderOrGroupFooter, kGroupLevel, {}, kGroupThenNumber},
        {301, O::Portrait, &kSummaryDateWise,
         {"DetailSection1", "GroupHeaderSection2"},
         {"GroupLevelField", "SubGroupLevelField"},
         {{"AmountTotalField1", 0, 0}, {"AmountTotalField2", kSingleRule, -1}},
         kGroupOrder},
        {302, O::Portrait, &kUserCollectionDetail, {}, kGroupLevel, {}, kGroupThenSecond},
        {401, O::Portrait, &kIncomeSummary, kNoSubGroupHeaderOrGroupFooter, {}, {}, {}},
        {402, O::Portrait, &kIncomeDetail, {"SubGroupLevelField"}, kGroupLevel, {}, {}},
        {403, O::Portrait, &kIncomeHeadWise, kNoSubGroupHeaderOrGroupFooter, {}, {}, kHeadOrder},
        {404, O::Portrait, &kExpenseSummary, kNoSubGroupHeaderOrGroupFooter, {}, {}, {}},
        {405, O::Portrait, &kExpenseDetail, {"SubGroupLevelField"}, kGroupLevel, {}, {}},
        {406, O::Portrait, &kExpenseHeadWise, kNoSubGroupHeaderOrGroupFooter, {}, {}, kHeadOrder},
    };
    return table;
}

// The heading, field and total objects of a layout column.
struct ColumnObjects {
    // The total names are empty for ordinary columns, so loops over them simply do nothing.
    QString heading, field;
    QStringList totals;
};

// Maps a column number to object names in the design. Column 4 gives ColumnHeading4 and
// ColumnField4 without totals, while each of the two amount columns has names of its own and two
// totals. Renaming any of these objects in the design breaks the listings that use them.
ColumnObjects objectsOf(int column)
{
    if (column == kAmountColumn)
        return {QStringLiteral("AmountHeading"), QStringLiteral("AmountField"),
                {QStringLiteral("AmountTotalField1"), QStringLiteral("AmountTotalField2")}};
    if (column == kSecondAmountColumn)
        return {QStringLiteral("SecondAmountHeading"), QStringLiteral("SecondAmountField"),
                {QStringLiteral("SecondAmountTotalField1"), QStringLiteral("SecondAmountTotalField2")}};
    return {QStringLiteral("ColumnHeading%1").arg(column), QStringLiteral("ColumnField%1").arg(column), {}};
}

// Each setter reports a missing object; the first one stops the layout.
class Setter {
public:
    explicit Setter(Report* r) : m_report(r) {}
    bool ok() const { return m_missing.isEmpty(); }
    QString missing() const { return m_missing; }

    // Only the first missing name is kept, as that is the one the failure message shows. Later
    // calls still run and change the objects they find; the failure is returned once all steps are
    // done.
    void check(bool done, const QString& object)
    {
        if (!done && m_missing.isEmpty()) m_missing = object;
    }
    void place(const QString& o, int left, int width)
    {
        // The width is not tried when the left position fails, and both failures would name the
        // same object.
        check(m_report->setLeft(o, left) && m_report->setWidth(o, width), o);
    }
    // The flag is turned round here because the report stores suppression, not visibility.
    void show(const QString& o, bool shown = true) { check(m_report->setSuppressed(o, !shown), o); }

    Report* report() const { return m_report; }

private:
    Report* m_report;
    QString m_missing;
};

// Stretches the design's headings and rules to the landscape edge. The headings get the edge as
// their width, whereas the rules keep their left end and only their right end moves.
void widenForLandscape(Setter& s)
{
    Report* r = s.report();
    for (const char* t : {"HeadingText", "SubHeadingText"}) s.check(r->setWidth(t, kLandscapeRightEdge), t);
    for (const char* l : {"RuleLine1", "RuleLine2", "RuleLine3"}) s.check(r->setRightEnd(l, kLandscapeRightEdge), l);
    const QString edge = QStringLiteral("RightEdgeField");
    // The field keeps its width and is moved so that its right side meets the edge: a field 200
    // wide starts 200 twips before it.
    s.check(r->setLeft(edge, kLandscapeRightEdge - r->width(edge)), edge);
}

// Places heading and field of each listed column at the same left and width so that they line up,
// and makes them visible whatever the design says. Right alignment is set only where a column asks
// for it; otherwise the design's alignment stays.
void applyLayout(Setter& s, const ListingLayout& layout)
{
    Report* r = s.report();
    for (const ListingColumn& c : layout.columns) {
        const ColumnObjects o = objectsOf(c.column);
        s.check(r->setText(o.heading, QString::fromUtf8(c.heading)), o.heading);
        for (const QString& name : {o.heading, o.field}) {
            s.place(name, c.left, c.width);
            s.show(name);
            if (c.alignRight) s.check(r->setAlign(name, Align::Right), name);
        }
        // Totals follow their column's position but keep the design's alignment. They are placed
        // even when the layout hides them, so an entry that shows them later finds them under the
        // right column.
        for (const QString& total : o.totals) {
            s.place(total, c.left, c.width);
            s.show(total, layout.totalsShown);
        }
    }
}

// Has to run after applyLayout, which sets the visibility of the amount totals and would undo what
// an entry says about them. Hiding comes before showing, so a name in both lists ends up visible.
void applyBands(Setter& s, const ListingDispatch& d)
{
    for (const QString& name : d.hidden) s.show(name, false);
    for (const QString& name : d.shown) s.show(name);
    for (const ListingRule& rule : d.rules) {
        const QString o = QString::fromLatin1(rule.object);
        // A negative width leaves that side as designed, while 0 removes the rule.
        // {"AmountTotalField1", 0, 0} clears both sides; {"AmountTotalField2", kSingleRule, -1}
        // puts a rule of 10 twips above and does not touch the one below.
        if (rule.above >= 0) s.check(s.report()->setBorderTop(o, rule.above), o);
        if (rule.below >= 0) s.check(s.report()->setBorderBottom(o, rule.below), o);
    }
}

// The columns the design prints or groups by: a long partition is read without the
// dozens of columns no listing shows.
QStringList columnsRead(const Layout& layout)
{
    // Group fields go in first, because a column can be needed for grouping without being printed.
    // Object fields are then added once each, letter case ignored. Suppressed objects and sections
    // count as well, so the result does not depend on what an entry hides. Only the layout's own
    // body is walked.
    QStringList out;
    for (const Group& g : layout.body.groups) out << g.field;
    for (const Section& s : layout.body.sections)
        for (const ReportObject& o : s.objects)
            if (!o.field.isEmpty() && !out.contains(o.field, Qt::CaseInsensitive)) out << o.field;
    return out;
}

}  // namespace

// The pointer leads into the static table and stays valid for the rest of the program; it is null
// for a number without an entry.
const ListingDispatch* listingDispatch(int reportNo)
{
    for (const ListingDispatch& d : dispatchTable())
        if (d.reportNo == reportNo) return &d;
    return nullptr;
}

QVector<int> listingReportNumbers()
{
    QVector<int> out;
    for (const ListingDispatch& d : dispatchTable()) out << d.reportNo;
    // Sorted here so that callers do not depend on the order of the table's entries.
    std::sort(out.begin(), out.end());
    return out;
}

Failure applyListingDispatch(Report* report, int reportNo)
{
    const ListingDispatch* d = listingDispatch(reportNo);
    // A number without an entry is not a failure: the design stays exactly as it was loaded.
    if (!d) return {};
    Setter s(report);
    // Page first, then columns, then bands. Widening touches headings, rules and the edge field,
    // not the columns, whose positions come from the layout alone.
    report->setOrientation(d->page);
    if (d->page == Orientation::Landscape) widenForLandscape(s);
    applyLayout(s, *d->layout);
    applyBands(s, *d);
    if (s.ok()) return {};
    // Names the object and the layout, so a mismatch between this table and the design can be
    // traced. The report has been partly changed by then and should be dropped, as
    // makeListingReport does.
    return plainFailure(
        QStringLiteral("The listing design has no object %1 (%2)").arg(s.missing(), QString::fromLatin1(d->layout->name)));
}

// Loads the design, applies the entry, reads the rows and sets the texts; the first of the load,
// apply and read steps to fail ends it with that reason.
Fetched<Report> makeListingReport(const QSqlDatabase& db, int reportNo, const QString& userCode, const QString& heading,
                                  const QString& subHeading)
{
    Report report;
    if (Failure f = report.load(QString::fromLatin1(kListingDesign))) return fetchFailed<Report>(f);
    if (Failure f = applyListingDispatch(&report, reportNo)) return fetchFailed<Report>(f);
    // Starts as a table with the full set of columns and no rows. For a number without an entry it
    // stays so, and the report is bound to an empty table rather than to none.
    ReportTable rows(crptFieldsColumns());
    if (const ListingDispatch* d = listingDispatch(reportNo)) {
        // Reads just the columns the design refers to, sorted by the entry's order. An object
        // added to the design with a new field is picked up here without a change to this code.
        Fetched<ReportTable> read = readCrptFields(db, reportNo, userCode, d->order, columnsRead(report.layout()));
        if (!read.ok()) return fetchFailed<Report>(read.failure);
        rows = std::move(read.value());
    }
    report.setData(std::move(rows));
    report.setText(QStringLiteral("HeadingText"), heading);
    report.setText(QStringLiteral("SubHeadingText"), subHeading);
    // The sub-heading also names the document; when it is empty, title() falls back to the
    // layout's name.
    report.setTitle(subHeading);
    return report;
}

}  // namespace reports
