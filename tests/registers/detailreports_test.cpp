// The sale and purchase detail reports and the VAT-era sale reports: the rows each writes,
// in which order, and that the detail window shows exactly the documents its builder chose.
#include "registers/reportbuilders.h"
#include "core/globals.h"
#include "core/text.h"
#include "registers/salesdetail.h"
#include "reports/engine/reporttable.h"
#include "support/fixture.h"
#include "support/params.h"

#include <QSet>

using namespace reportbuilders;

namespace {

// The period that document() stores and run() asks for; a document given another ExhibitionCode
// falls outside the run.
const QString kPeriod = QStringLiteral("3");
// Both ends of the range count, and the last one up to the end of its day: a sale at 18:30 on 30
// April is still inside.
const QDate kFrom(2019, 4, 1);
const QDate kTo(2019, 4, 30);

// Each test stores documents and lines, runs a report for user 1 and compares the rows it leaves
// in crptFields. The helpers supply complete default rows that a test overrides column by column,
// so the columns a test names are the ones it is about. Values are compared as text, so their
// format counts as well as their amount.
class DetailReportTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MBrand", {{"Code", 1}, {"Name", "Acme"}});
        insertRow("MCategory", {{"Code", 1}, {"Name", "Fans"}});
        insertRow("MMeasurement", {{"Code", 1}, {"Name", "Nos"}});
        // The two basic items differ in their VAT mark: 10 is taxed at 5, 11 is VAT-free with a
        // rate of 0.
        item(10, "Ceiling Fan", 0, 5);
        item(11, "Rice", 1, 0);
    }

    // Mark and rate are QVariant so that a test can store an empty text or a null as well as a
    // number.
    void item(int code, const QString& name, const QVariant& vatFree, const QVariant& vat)
    {
        insertRow("MItemMaster", {{"Code", code}, {"Name", name}, {"BrandCode", 1}, {"CategoryCode", 1},
                                  {"MeasurementCode", 1}, {"ModelNo", "M-1"}, {"IsVATFree", vatFree}, {"VAT", vat}});
    }

    // A document version (sale or purchase) dated in the range unless told otherwise.
    int document(const QString& table, QVariantMap extra = {})
    {
        // The counter moves on even when extra brings a Code of its own. The result is read back
        // from the finished row, so a sale given Code 7 returns 7 and its lines can be attached to
        // it.
        const int code = ++m_code;
        QVariantMap row{{"Code", code},      {"Name", code},           {"Date", isoDate(kFrom)},
                        {"IsInUse", 1},      {"ExhibitionCode", kPeriod}};
        for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
        insertRow(table, row);
        return row.value("Code").toInt();
    }
    int sale(QVariantMap extra = {}) { return document("SalesMain", extra); }
    void line(const QString& table, int code, QVariantMap extra = {})
    {
        // The defaults agree with one another: 2 at 50 give 100, and VAT of 5 makes 105. SlNo is 1
        // unless told otherwise, so a test that adds a second line to a document gives it its own
        // number.
        QVariantMap row{{"Code", code},       {"SlNo", 1},         {"BrandCode", 1},      {"CategoryCode", 1},
                        {"ItemCode", 10},     {"ModelNo", "M-1"},  {"Qty", 2},            {"FreeQty", 0},
                        {"TotalQty", 2},      {"Rate", 50},        {"Amount", 100},       {"DiscountAmount", 0},
                        {"NetTotal", 100},    {"VATAmount", 5},    {"NetAmountAfterVAT", 105}};
        for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
        insertRow(table, row);
    }
    void saleLine(int code, QVariantMap extra = {}) { line("SalesSub", code, extra); }

    RunResult run(int number)
    {
        const RunResult r = runReport(db, number, Selection{QStringLiteral("1"), kPeriod, DateRange{kFrom, kTo}});
        // EXPECT and not ASSERT, because googletest allows ASSERT only in functions returning
        // void. A failed run is reported here and the test goes on.
        EXPECT_TRUE(r.ok) << number << ": " << r.failure.description.toStdString();
        return r;
    }

    // The named columns of the user's rows of a report, as text, in the order written.
    QVector<QStringList> rows(int number, const QStringList& columns)
    {
        QVector<QStringList> out;
        // Each pair of report and user is a partition of crptFields, so rows of other reports and
        // users stay out. rowid stands for the order of insertion.
        QSqlQuery q = sql("SELECT * FROM crptFields WHERE ReportType = ? AND UserCode = 1 ORDER BY rowid", {number});
        while (q.next()) {
            QStringList r;
            // A null and an empty text both read back as "", and a number stored without
            // formatting appears as it is, 2.5 as "2.5".
            for (const QString& c : columns) r << q.value(c).toString();
            out << r;
        }
        return out;
    }
    QStringList column(int number, const QString& name)
    {
        QStringList out;
        for (const QStringList& r : rows(number, {name})) out << r[0];
        return out;
    }

    // googletest builds a new fixture object for each test, so the first document of a test gets
    // code 1 and the next one 2. The expected rows rely on that.
    int m_code = 0;
};

// ---- sale and purchase detail

TEST_F(DetailReportTest, PurchaseRowsAreGroupedByTheSuppliersBillAndSaleRowsAreNot)
{
    // The group text is made from the supplier's bill number and date. The document itself is
    // dated 1 April, so 05/04/2019 cannot come from its Date column.
    line("PurchaseSub", document("PurchaseMain", {{"PurchaseBillNo", "A12"}, {"PurchaseDate", "2019-04-05"}}));
    saleLine(sale());
    run(kPurchaseDetail);
    run(kSaleDetail);
    EXPECT_EQ(column(kPurchaseDetail, "Group"), QStringList{"Pur. No. A12  Dated: 05/04/2019"});
    EXPECT_EQ(column(kSaleDetail, "Group"), QStringList{""});
    EXPECT_EQ(column(kSaleDetail, "SubGroup"), QStringList{""});
}

TEST_F(DetailReportTest, RowsFollowTheDocumentCodeThenTheNumericLineNumber)
{
    // The document with code 7 has the lower number and the earlier date, so sorting by either of
    // those would put it first; by code it comes after 3.
    const int later = sale({{"Code", 7}, {"Name", 1}});
    const int first = sale({{"Code", 3}, {"Name", 2}, {"Date", isoDate(kTo)}});
    saleLine(later, {{"SlNo", 1}});
    // Stored as 10, 9, 2 and expected as 2, 9, 10. The order of insertion would fail here, and so
    // would sorting as text, which gives 10, 2, 9.
    saleLine(first, {{"SlNo", 10}});
    saleLine(first, {{"SlNo", 9}});
    saleLine(first, {{"SlNo", 2}});
    run(kSaleDetail);
    EXPECT_EQ(rows(kSaleDetail, {"Code", "Col1"}),
              QVector<QStringList>({{"3", "2"}, {"3", "9"}, {"3", "10"}, {"7", "1"}}));
}

TEST_F(DetailReportTest, TaxColumnsAreTheLinesOwnAndAmountsAreTexts)
{
    // One document of each kind with the same line. The sale gets code 1 and the purchase code 2,
    // which is why the expected Code depends on the report.
    for (const char* table : {"SalesSub", "PurchaseSub"}) {
        const int code = document(QString(table) == "SalesSub" ? "SalesMain" : "PurchaseMain");
        line(table, code,
             {{"SlNo", 4},         {"Qty", 10},          {"FreeQty", 2},        {"TotalQty", 12},
              {"Rate", 12.5},      {"DiscountAmount", 3}, {"NetTotal", 97.25},  {"VATAmount", 1.5},
              {"NetAmountAfterVAT", 99.999},
              {"CGSTPercent", 2.5}, {"CGSTAmount", 0.75}, {"SGSTPercent", 2.5}, {"SGSTAmount", 0.75},
              {"IGSTPercent", 0},   {"IGSTAmount", 0},    {"CessPercent", 1},   {"CessAmount", 0.125}});
    }
    const QStringList columns = {"Col1",        "Col2",        "Col3",        "Col4",        "Col5",
                                 "Col6",        "Col7",        "Col8",        "Col9",        "Col10",
                                 "Col11",       "Code",        "CGSTPercent", "CGSTAmount",  "SGSTPercent",
                                 "SGSTAmount",  "IGSTPercent", "IGSTAmount",  "CessPercent", "CessAmount",
                                 "TaxableAmount", "TotalTaxAmount"};
    for (int report : {kSaleDetail, kPurchaseDetail}) {
        run(report);
        const QVector<QStringList> w = rows(report, columns);
        ASSERT_EQ(w.size(), 1) << report;
        // The quantity shows the billed and the free part with the unit, "10+2 Nos". Rate 12.5 is
        // written with two decimals as "12.50", while the final amount of 99.999 is rounded to a
        // whole "100".
        EXPECT_EQ(w[0].mid(0, 11), QStringList({"4", "Acme", "Ceiling Fan", "M-1", "Fans", "10+2 Nos", "12.50",
                                                "100.00", "3.00", "1.50", "100"}))
            << report;
        // The tax columns keep their stored form. The taxable amount is NetTotal, 97.25, and the
        // total tax is VATAmount, 1.5. The single taxes add up to 0.75 + 0.75 + 0.125 = 1.625, so
        // a total made by adding them would show up here.
        EXPECT_EQ(w[0].mid(11), QStringList({report == kSaleDetail ? "1" : "2", "2.5", "0.75", "2.5", "0.75", "0",
                                             "0", "1", "0.125", "97.25", "1.5"}))
            << report;
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DetailReportTest, MissingMastersLeaveTheirNamesEmptyWithoutAnErrorBox)
{
    const int code = sale();
    // Qty stays at 2 while TotalQty is 5, so the expected "5 " shows that without free goods the
    // text takes TotalQty. It ends in a blank because no unit follows.
    saleLine(code, {{"ItemCode", 404}, {"BrandCode", 99}, {"CategoryCode", QVariant()}, {"FreeQty", 0}, {"TotalQty", 5}});
    // Brand and category are found through the line's own codes: with no item at all the row still
    // shows Acme and Fans.
    saleLine(code, {{"SlNo", 2}, {"ItemCode", QVariant()}});
    run(kSaleDetail);
    EXPECT_EQ(rows(kSaleDetail, {"Col2", "Col3", "Col5", "Col6"}),
              QVector<QStringList>({{"", "", "", "5 "}, {"Acme", "", "Fans", "2 "}}));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DetailReportTest, ARunSelectsCurrentVersionsOfThePeriodAndReplacesOnlyItsPartition)
{
    // The one sale to be selected, with code 1; its time of day on the last date must not push it
    // out. The three after it each miss a single condition: the version in use, the period and the
    // date.
    saleLine(sale({{"Date", "2019-04-30 18:30:00"}}));
    saleLine(sale({{"IsInUse", 0}}));
    saleLine(sale({{"ExhibitionCode", "2"}}));
    saleLine(sale({{"Date", "2019-05-01"}}));
    // Three rows left from before: the one of this report and user has to go, those of another
    // user and of another report have to stay.
    insertRow("crptFields", {{"ReportType", kSaleDetail}, {"UserCode", 1}, {"Group", "old"}});
    insertRow("crptFields", {{"ReportType", kSaleDetail}, {"UserCode", 2}, {"Group", "other user"}});
    insertRow("crptFields", {{"ReportType", kPurchaseDetail}, {"UserCode", 1}, {"Group", "other report"}});
    const RunResult r = run(kSaleDetail);
    EXPECT_EQ(r.target, Target::Detail);
    EXPECT_EQ(r.subHeading, "Sale Report - Detail (01/04/2019 - 30/04/2019)");
    EXPECT_EQ(column(kSaleDetail, "Code"), QStringList{"1"});
    EXPECT_EQ(value("SELECT \"Group\" FROM crptFields WHERE ReportType = ? AND UserCode = 2", {kSaleDetail}).toString(),
              "other user");
    EXPECT_EQ(column(kPurchaseDetail, "Group"), QStringList{"other report"});
    // No purchase is stored, so this run writes no rows, yet it still clears its own partition:
    // the "other report" row is gone afterwards.
    EXPECT_EQ(run(kPurchaseDetail).subHeading, "Purchase Report - Detail (01/04/2019 - 30/04/2019)");
    EXPECT_TRUE(column(kPurchaseDetail, "Group").isEmpty());
}

TEST_F(DetailReportTest, TheDetailWindowShowsExactlyTheDocumentsTheBuilderChose)
{
    g_strUserCode = QStringLiteral("1");
    // header holds the columns that differ from the defaults, lines says whether a line is stored,
    // and chosen whether builder and window should both take the document. The garbled date has a
    // day within the range, so its unreadable time alone keeps it out.
    const struct {
        QVariantMap header;
        bool lines;
        bool chosen;
    } documents[] = {
        {{{"Name", 20}}, true, true},
        {{{"Name", 10}, {"Date", "2019-04-30 23:59:59"}}, true, true},
        {{{"Name", 30}}, false, true},  // no lines: a header without rows
        {{{"Name", 40}, {"Date", "2019-04-15 garbled"}}, true, false},
        {{{"Name", 50}, {"Date", "2019-05-01 00:00:00"}}, true, false},
        {{{"Name", 60}, {"IsInUse", 0}}, true, false},
        {{{"Name", 70}, {"ExhibitionCode", 4}}, true, false},
    };
    // The same seven documents are stored first as sales and then as purchases. The codes run on,
    // 1 to 7 and then 8 to 14, so the expected set is collected from the codes returned.
    for (const char* table : {"SalesMain", "PurchaseMain"}) {
        QSet<QString> chosen;
        for (const auto& d : documents) {
            const int code = document(table, d.header);
            if (d.lines) line(QString(table) == "SalesMain" ? "SalesSub" : "PurchaseSub", code);
            if (d.chosen) chosen << QString::number(code);
        }
        const int report = QString(table) == "SalesMain" ? kSaleDetail : kPurchaseDetail;
        const RunResult r = run(report);
        // The window makes its own selection and does not go by the rows of the run, as the
        // document without lines shows. It therefore has to be given the same dates and period.
        const registers::DetailSelection selection{kFrom, kTo, kPeriod};
        const registers::DetailReport made =
            registers::makeSalesDetailReport(db, r.reportNo, "Firm", r.subHeading, selection, g_strUserCode);
        ASSERT_TRUE(made.ok) << made.failure.description.toStdString();
        const reports::ReportTable* headers = made.report.mainTable();
        // Ends the test here on a null, since headers is dereferenced right below.
        ASSERT_NE(headers, nullptr);
        QSet<QString> shown;
        QStringList names;
        for (int i = 0; i < headers->rowCount(); ++i) {
            shown << headers->value(i, "Code").toString();
            names << headers->value(i, "Name").toString();
        }
        EXPECT_EQ(shown, chosen) << table;
        // Number 20 is stored before 10, so this order cannot come from the codes.
        EXPECT_EQ(names, QStringList({"10", "20", "30"})) << table << ": in the order of their numbers";
        for (const QString& code : column(report, "Code")) EXPECT_TRUE(shown.contains(code)) << code.toStdString();
        // Three documents are chosen but one of them has no lines, so the run writes two rows.
        EXPECT_EQ(column(report, "Code").size(), 2);
    }
}

// ---- the VAT-era sale reports

TEST_F(DetailReportTest, VatFreeAndCompositionSplitTheLinesAndTheSummaryHoldsEveryLine)
{
    item(12, "Salt", QVariant(""), 12.50);  // an empty mark is not VAT-free
    item(13, "Sugar", 1, QVariant());
    const int first = sale();
    const int second = sale({{"Date", isoDate(kTo)}});
    saleLine(first, {{"SlNo", 1}, {"ItemCode", 10}});   // 5%
    saleLine(first, {{"SlNo", 2}, {"ItemCode", 11}});   // VAT-free
    saleLine(first, {{"SlNo", 3}, {"ItemCode", 404}});  // gone from the item master
    saleLine(second, {{"SlNo", 1}, {"ItemCode", 12}});  // empty mark, 12.50%
    saleLine(second, {{"SlNo", 2}, {"ItemCode", 13}});  // VAT-free, no rate
    saleLine(second, {{"SlNo", 3}, {"ItemCode", QVariant()}});
    // All three reports read the same six lines and write to partitions of their own, so no run
    // disturbs another.
    for (int report : {kSaleVATFree, kSaleCompositionScheme, kSaleVATSummary}) run(report);

    const QStringList keys = {"Code", "Col1"};
    // The lines whose item is marked 1: Rice in document 1 and Sugar in document 2.
    EXPECT_EQ(rows(kSaleVATFree, keys), QVector<QStringList>({{"1", "2"}, {"2", "2"}}));
    // The other four lines land here, including those whose item is unknown or null. The two
    // reports together thus hold each line once: 2 + 4 = 6.
    EXPECT_EQ(rows(kSaleCompositionScheme, keys),
              QVector<QStringList>({{"1", "1"}, {"1", "3"}, {"2", "1"}, {"2", "3"}}));
    // The summary puts the item's rate in both SubGroup and Col21 as a plain number: 12.50 gives
    // "12.5", and a null rate or a missing item gives "0".
    EXPECT_EQ(rows(kSaleVATSummary, {"Code", "Col1", "SubGroup", "Col21", "Group"}),
              QVector<QStringList>({{"1", "1", "5", "5", ""},
                                    {"1", "2", "0", "0", ""},
                                    {"1", "3", "0", "0", ""},
                                    {"2", "1", "12.5", "12.5", ""},
                                    {"2", "2", "0", "0", ""},
                                    {"2", "3", "0", "0", ""}}));
    // The two reports that split the lines leave these three columns empty; the rate appears in
    // the summary alone.
    for (int report : {kSaleVATFree, kSaleCompositionScheme}) {
        for (const QStringList& r : rows(report, {"Group", "SubGroup", "Col21"}))
            EXPECT_EQ(r, QStringList({"", "", ""})) << report;
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DetailReportTest, VatEraRowsCarryTheLinesColumnsAndTheirTitles)
{
    // Item 11 sends this sale to the VAT-free report, and the unknown item sends the next one to
    // the composition report. The summary takes both and starts with this one, so the expected
    // rows end in the codes 1, 2 and 1.
    saleLine(sale(), {{"ItemCode", 11}, {"Qty", 10}, {"FreeQty", 2}, {"TotalQty", 12}, {"VATAmount", 1.5},
                      {"NetAmountAfterVAT", 99.999}});
    saleLine(sale(), {{"ItemCode", 404}});
    const struct {
        int report;
        const char* title;
        QStringList first;
    } cases[] = {
        {kSaleVATFree, "Sales Report - VAT Free (01/04/2019 - 30/04/2019)",
         {"1", "Acme", "Rice", "M-1", "Fans", "10+2 Nos", "50.00", "100.00", "0.00", "1.50", "100", "1"}},
        {kSaleCompositionScheme, "Sales Report - Under Composit Scheme (01/04/2019 - 30/04/2019)",
         {"1", "Acme", "", "M-1", "Fans", "2 ", "50.00", "100.00", "0.00", "5.00", "105", "2"}},
        {kSaleVATSummary, "Sales Report - VAT Summary (01/04/2019 - 30/04/2019)",
         {"1", "Acme", "Rice", "M-1", "Fans", "10+2 Nos", "50.00", "100.00", "0.00", "1.50", "100", "1"}},
    };
    const QStringList columns = {"Col1", "Col2", "Col3", "Col4", "Col5",  "Col6",
                                 "Col7", "Col8", "Col9", "Col10", "Col11", "Code"};
    for (const auto& c : cases) {
        const RunResult r = run(c.report);
        EXPECT_EQ(r.target, Target::Listing);
        EXPECT_EQ(r.subHeading, c.title);
        // value(0) gives an empty list when a report wrote nothing, so a missing row shows as a
        // failed comparison and not as an access out of range.
        EXPECT_EQ(rows(c.report, columns).value(0), c.first) << c.report;
    }
    // Both rates are 0, for different reasons: Rice is stored with a VAT of 0, and item 404 has no
    // master row to read one from.
    EXPECT_EQ(column(kSaleVATSummary, "SubGroup"), QStringList({"0", "0"}));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DetailReportTest, AChangedRateMovesEarlierLinesOnTheNextRun)
{
    saleLine(sale());
    run(kSaleVATSummary);
    EXPECT_EQ(column(kSaleVATSummary, "SubGroup"), QStringList{"5"});
    // Changes the item and leaves the line as it was. Mark and rate are read from MItemMaster on
    // each run, so the old line goes from 5 to 4 in the summary and now belongs to the VAT-free
    // report, not the composition one. The summary shows 4 although the item is marked VAT-free:
    // the mark does not turn the rate into 0.
    sql("UPDATE MItemMaster SET VAT = 4, IsVATFree = 1 WHERE Code = 10");
    run(kSaleVATSummary);
    run(kSaleVATFree);
    run(kSaleCompositionScheme);
    EXPECT_EQ(column(kSaleVATSummary, "SubGroup"), QStringList{"4"});
    EXPECT_EQ(column(kSaleVATFree, "Col3"), QStringList{"Ceiling Fan"});
    EXPECT_TRUE(column(kSaleCompositionScheme, "Col3").isEmpty());
}

}  // namespace
