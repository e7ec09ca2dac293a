// The purchase listings (by brand, category and supplier, and the summary) and the return
// reports: which documents a run takes, the rows it writes, and that each report number
// keeps its own rows.
#include "registers/reportbuilders.h"
#include "reportrows.h"
#include "support/fixture.h"
#include "support/params.h"

using namespace reportbuilders;

namespace {

// The period a run selects, as text. Headers get it as ExhibitionCode unless a case overrides it,
// and "2" stands for another period in the cases that must be left out.
const QString kPeriod = QStringLiteral("3");
const QDate kFrom(2019, 4, 1);
// Both end days belong to the range: a document dated 2019-06-30 18:30:00 is still expected in a
// run, one dated 2019-07-01 is not.
const QDate kTo(2019, 6, 30);

// Lays extra over a copy of row, so the caller's map stays as it was. A key in both takes extra's
// value and a new key is added: {Qty 1, TotalQty 1} with {Qty 10, FreeQty 2} gives Qty 10,
// TotalQty 1, FreeQty 2. Keys compare by case, so an override must spell the column exactly as the
// default does.
QVariantMap with(QVariantMap row, const QVariantMap& extra)
{
    for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
    return row;
}

class PurchaseReportTest : public ReportRowsTest {
protected:
    // Sets up one master row of each kind and two items. Codes 99 (brand, category), 404 (item)
    // and 7 (party) are deliberately absent here; the tests use them as codes without a master
    // row, so adding such rows would break them.
    void SetUp() override
    {
        ReportRowsTest::SetUp();
        insertRow("MBrand", {{"Code", 1}, {"Name", "Acme"}});
        insertRow("MCategory", {{"Code", 1}, {"Name", "Fans"}});
        insertRow("MMeasurement", {{"Code", 1}, {"Name", "Nos"}});
        insertRow("MItemMaster", {{"Code", 10}, {"Name", "Ceiling Fan"}, {"MeasurementCode", 1}});
        // The null measurement makes this the item without a unit, as opposed to code 404, which
        // is no item at all.
        insertRow("MItemMaster", {{"Code", 11}, {"Name", "Desk Lamp"}, {"MeasurementCode", QVariant()}});
        insertRow("MParty", {{"Code", 4}, {"Name", "Kumar Traders"}});
    }

    // A document header in the period and range; `extra` overrides any column.
    int document(const QString& table, QVariantMap extra = {})
    {
        // One counter serves all header tables, so codes run on across them: three sale returns
        // take 1 to 3 and the purchase returns after them 4 to 6. Name gets the same number, which
        // is what the listings show as the document number.
        const int code = ++m_code;
        insertRow(table, with({{"Code", code}, {"Name", code}, {"Date", "2019-04-05"}, {"IsInUse", 1},
                               {"ExhibitionCode", kPeriod}},
                              extra));
        return code;
    }
    int purchase(QVariantMap extra = {}) { return document("PurchaseMain", extra); }
    // Adds one line to the document with this code. SlNo is 1 unless overridden, so a test with
    // several lines on one document passes its own. No quantity is set here because the tables
    // count in different columns.
    void line(const QString& table, int code, QVariantMap extra = {})
    {
        insertRow(table, with({{"Code", code}, {"SlNo", 1}, {"BrandCode", 1}, {"CategoryCode", 1}, {"ItemCode", 10},
                               {"ModelNo", "CF-1"}, {"Rate", 12.5}, {"Amount", 12.5}, {"NetAmountAfterVAT", 12.5}},
                              extra));
    }
    void purchaseLine(int code, QVariantMap extra = {})
    {
        // Two layers of defaults: extra wins over the quantities here, and the result wins over
        // the defaults in line(). A case that changes Qty must also give TotalQty, since nothing
        // adds them up.
        line("PurchaseSub", code, with({{"Qty", 1}, {"TotalQty", 1}}, extra));
    }

    RunResult run(int number, QDate from = kFrom, QDate to = kTo)
    {
        // The user is fixed to "1", so rows planted for user 2 must survive whatever is run
        // through here.
        return runReport(db, number, Selection{QStringLiteral("1"), kPeriod, DateRange{from, to}});
    }
    // Runs the report, expects it to succeed without a message, and gives its rows.
    QVector<Written> report(int number)
    {
        const RunResult r = run(number);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. After a failed run the rows are still returned, so callers check the
        // size before they index.
        EXPECT_TRUE(r.ok) << r.failure.description.toStdString();
        EXPECT_EQ(messages.count(), 0);
        return rows(number);
    }
    // Writes a row straight into the report table, past the builders. The marker in Group later
    // tells whether a run removed or kept that partition, which is the pair of report number and
    // user.
    void plant(int number, int user, const QString& marker)
    {
        insertRow("crptFields", {{"ReportType", number}, {"UserCode", user}, {"Group", marker}});
    }
    // Formats with three decimals so that a missing rounding shows: 250.004 rounded to cents reads
    // "250.000", left alone it would read "250.004".
    static QString cents(const QVariant& v) { return QString::number(v.toDouble(), 'f', 3); }

    int m_code = 0;
};

// ---- which documents a run takes

TEST_F(PurchaseReportTest, EveryReportTakesTheInUseDocumentsOfThePeriodWithinBothDays)
{
    const struct {
        const char* header;
        const char* lines;  // "" for a report of headers alone
        int report;
    } reports[] = {
        {"PurchaseMain", "PurchaseSub", kPurchaseBrand},
        {"PurchaseMain", "PurchaseSub", kPurchaseCategory},
        {"PurchaseMain", "", kPurchaseParty},
        {"PurchaseMain", "", kPurchaseSummary},
        {"SaleReturnMain", "SaleReturnSub", kSaleReturnDetail},
        {"SaleReturnMain", "", kSaleReturnSummary},
        {"PurchaseReturnMain", "PurchaseReturnSub", kPurchaseReturnDetail},
        {"PurchaseReturnMain", "", kPurchaseReturnSummary},
    };
    const struct {
        const char* name;
        QVariantMap header;
        bool listed;
    } documents[] = {
        {"on from", {{"Date", "2019-04-01"}}, true},
        {"on to, with a time", {{"Date", "2019-06-30 18:30:00"}}, true},
        {"other period", {{"ExhibitionCode", "2"}}, false},
        {"replaced", {{"IsInUse", 0}}, false},
        {"before", {{"Date", "2019-03-31"}}, false},
        {"after", {{"Date", "2019-07-01"}}, false},
    };
    for (const auto& r : reports) {
        // Detail reports have the line's SlNo in Col1, so their rows are told apart by the
        // document's Code. The other listings leave Code null and are told apart by Col1.
        const bool detail = findReport(r.report)->target == Target::Detail;
        const QString lines = QLatin1String(r.lines);
        QStringList expected;
        for (const auto& d : documents) {
            // The number and the reference agree, so Col1 names the document in every listing.
            const QString number = QString::number(m_code + 1);
            // Party 4 has a master row. The party listing leaves out purchases without a party
            // code, so without it that report would come out empty here.
            const int code = document(r.header, with(d.header, {{"RefferenceNo", number}, {"PartyCode", 4}}));
            // A purchase return line counts by PurchaseReturnQty and is skipped when nothing went
            // back, so the 1 has to go into that column for the line to be listed.
            if (!lines.isEmpty())
                line(lines, code, {{lines == "PurchaseReturnSub" ? "PurchaseReturnQty" : "TotalQty", 1}});
            if (d.listed) expected << number;
        }
        // Two markers under the same report number: the run must remove the one of user 1 and
        // leave the one of user 2.
        plant(r.report, 1, "earlier");
        plant(r.report, 2, "other user");
        QStringList written;
        for (const Written& row : report(r.report)) written << (detail ? row.code.toString() : row.cols[0]);
        EXPECT_EQ(written, expected) << r.report;
        // value(0) gives a default row when the list is empty, so a lost partition fails the
        // comparison instead of indexing out of range.
        EXPECT_EQ(rows(r.report, 2).value(0).group, "other user") << r.report;

        plant(r.report, 1, "earlier");
        const RunResult reversed = run(r.report, kTo, kFrom);
        EXPECT_TRUE(reversed.ok);
        EXPECT_EQ(rows(r.report).size(), 0) << r.report << ": From after To empties the partition";
        // Clears the headers so the next report starts with its own six. The lines stay behind,
        // but m_code goes on rising, so no later header takes a code they belong to: the first
        // report uses 1 to 6, the second 7 to 12.
        sql(QStringLiteral("DELETE FROM %1").arg(r.header));
    }
}

TEST_F(PurchaseReportTest, SubHeadingsAndWindows)
{
    const Selection s{QStringLiteral("1"), kPeriod, DateRange{kFrom, kTo}};
    const struct {
        int report;
        const char* subHeading;
        Target target;
    } cases[] = {
        {kPurchaseParty, "Purchase Report - Party (01/04/2019 - 30/06/2019)", Target::Listing},
        {kPurchaseBrand, "Purchase Report - Brand (01/04/2019 - 30/06/2019)", Target::Listing},
        {kPurchaseCategory, "Purchase Report - Category (01/04/2019 - 30/06/2019)", Target::Listing},
        {kPurchaseSummary, "Purchase Report - Summary (01/04/2019 - 30/06/2019)", Target::Listing},
        {kSaleReturnDetail, "Sale Return Report - Detail (01/04/2019 - 30/06/2019)", Target::Detail},
        {kSaleReturnSummary, "Sale Return Report - Summary (01/04/2019 - 30/06/2019)", Target::Listing},
        {kPurchaseReturnDetail, "Purchase Return Report - Detail (01/04/2019 - 30/06/2019)", Target::Detail},
        {kPurchaseReturnSummary, "Purchase Return Report - Summary (01/04/2019 - 30/06/2019)", Target::Listing},
    };
    for (const auto& c : cases) {
        const ReportDefinition* def = findReport(c.report);
        // Fatal, because the following lines dereference def.
        ASSERT_NE(def, nullptr) << c.report;
        EXPECT_EQ(subHeading(*def, s), c.subHeading);
        EXPECT_EQ(def->target, c.target) << c.report;
    }
}

// ---- purchase lines: 202, 203

struct LineCase {
    const char* name;
    // Columns laid over the default purchase line; an empty map tests the defaults themselves.
    QVariantMap line;
    int report;
    int column;  // 0 = Group, 11 = Col11, else ColN
    const char* expected;
};

class PurchaseLineRowTest : public PurchaseReportTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PurchaseLineRowTest, WritesTheColumn)
{
    const LineCase& c = GetParam();
    // One purchase with one line, so exactly one row is expected and w[0] is the row under test.
    // R-7 is the reference that the first-column case looks for.
    purchaseLine(purchase({{"RefferenceNo", "R-7"}}), c.line);
    const QVector<Written> w = report(c.report);
    ASSERT_EQ(w.size(), 1);
    // Col11 is compared as a number through cents(), the others as written text. ColN sits at
    // index N - 1 of cols, so column 5 reads cols[4].
    if (c.column == 0) EXPECT_EQ(w[0].group, c.expected);
    else if (c.column == 11) EXPECT_EQ(cents(w[0].col11), c.expected);
    else EXPECT_EQ(w[0].cols[c.column - 1], c.expected);
}

// The two reports share most columns but swap the grouping: 202 groups by brand and has the item
// in Col2, 203 groups by category and has the brand there. A code without a master row still
// yields a row, with the name left empty. Quantities with free goods read "10+2", without them
// just "12".
INSTANTIATE_TEST_SUITE_P(
    Rules, PurchaseLineRowTest,
    ::testing::Values(
        LineCase{"NetAmountRoundsUpToAWholeRupee", {{"NetAmountAfterVAT", 99.999}}, kPurchaseBrand, 11, "100.000"},
        LineCase{"NoDiscountIsWrittenAsZero", {{"DiscountAmount", 0}}, kPurchaseCategory, 9, "0.00"},
        LineCase{"VATAmountHasTwoDecimals", {{"VATAmount", 1.5}}, kPurchaseBrand, 10, "1.50"},
        LineCase{"UnknownBrandFilesUnderAnEmptyGroup", {{"BrandCode", 99}}, kPurchaseBrand, 0, ""},
        LineCase{"UnknownCategoryFilesUnderAnEmptyGroup", {{"CategoryCode", 99}}, kPurchaseCategory, 0, ""},
        LineCase{"BrandGroups202", {}, kPurchaseBrand, 0, "Acme"},
        LineCase{"CategoryGroups203", {}, kPurchaseCategory, 0, "Fans"},
        LineCase{"ReferenceIsFirstColumn", {}, kPurchaseCategory, 1, "R-7"},
        LineCase{"ItemSecondIn202", {}, kPurchaseBrand, 2, "Ceiling Fan"},
        LineCase{"BrandSecondIn203", {}, kPurchaseCategory, 2, "Acme"},
        LineCase{"BoughtWithFreeShowsBoth", {{"Qty", 10}, {"FreeQty", 2}, {"TotalQty", 12}}, kPurchaseBrand, 5, "10+2"},
        LineCase{"BoughtWithoutFreeShowsTotal", {{"Qty", 12}, {"TotalQty", 12}}, kPurchaseBrand, 5, "12"},
        LineCase{"UnitIsTheItemsMeasurement", {}, kPurchaseBrand, 6, "Nos"},
        LineCase{"MissingItemEmptiesUnit", {{"ItemCode", 404}}, kPurchaseCategory, 6, ""}),
    caseName<LineCase>);

TEST_F(PurchaseReportTest, EachLineOfAPurchaseRepeatsItsDateAndReference)
{
    const int p = purchase({{"RefferenceNo", "R-2"}, {"Date", "2019-05-03"}});
    for (int sl = 1; sl <= 3; ++sl) purchaseLine(p, {{"SlNo", sl}, {"ModelNo", QStringLiteral("M%1").arg(sl)}});
    purchase({{"RefferenceNo", "R-9"}});  // no lines: no row
    const QVector<Written> w = report(kPurchaseBrand);
    ASSERT_EQ(w.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w[i].subGroup, "03/05/2019");
        EXPECT_EQ(w[i].cols[0], "R-2");
        // Col4 is the model, which rises with SlNo, so this also proves that the lines come out in
        // SlNo order.
        EXPECT_EQ(w[i].cols[3], QStringLiteral("M%1").arg(i + 1));
    }
    // Col7 to Col10. The default line sets neither discount nor VAT, and both are still written as
    // "0.00".
    EXPECT_EQ(w[0].cols.mid(6, 4), QStringList({"12.50", "12.50", "0.00", "0.00"}));
    EXPECT_TRUE(w[0].code.isNull()) << "only the detail reports carry the document's Code";
}

// ---- purchases by supplier and the summary: 201, 204

TEST_F(PurchaseReportTest, ThePartyListingTakesPurchasesOfAPartyAndTheSummaryAll)
{
    // A code of 0, empty, "abc" or null counts as no party: the purchase is missing from 201, and
    // 204 shows the typed name. Code 7 is a party without a master row: it is listed under an
    // empty group, and the typed name is not used in its place. The text "4" finds party 4 just as
    // the number would.
    const struct {
        QVariant code;
        bool inPartyListing;
        const char* group201;  // the party
        const char* col4of204;
    } cases[] = {
        {0, false, "", "Typed Name"},       {"", false, "", "Typed Name"},     {"abc", false, "", "Typed Name"},
        {QVariant(), false, "", "Typed Name"}, {7, true, "", ""},          {"4", true, "Kumar Traders", "Kumar Traders"},
    };
    for (const auto& c : cases) purchase({{"PartyCode", c.code}, {"PartyName", "Typed Name"}});

    const QVector<Written> party = report(kPurchaseParty);
    const QVector<Written> summary = report(kPurchaseSummary);
    ASSERT_EQ(summary.size(), int(std::size(cases)));
    // Walks the party rows separately from the cases, as only the last two cases are listed:
    // party[0] must be number 5 and party[1] number 6.
    int listed = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString number = QString::number(i + 1);
        EXPECT_EQ(summary[int(i)].cols[0], number);
        EXPECT_EQ(summary[int(i)].cols[3], cases[i].col4of204) << "party code " << cases[i].code.toString().toStdString();
        if (!cases[i].inPartyListing) continue;
        ASSERT_LT(listed, party.size());
        EXPECT_EQ(party[listed].cols[0], number);
        EXPECT_EQ(party[listed].group, cases[i].group201);
        ++listed;
    }
    // Catches surplus rows, such as a purchase without a party that slipped into the listing.
    EXPECT_EQ(party.size(), listed);
}

TEST_F(PurchaseReportTest, PartyListingSubGroupsByTheSuppliersBillDateAndTheSummaryGroupsByTheOwnDate)
{
    // The supplier's bill date lies before kFrom while the own date is inside the range. The
    // purchase is still listed, so the range is tested on Date and not on PurchaseDate.
    purchase({{"Date", "2019-04-10"}, {"PurchaseDate", "2019-03-28"}, {"PurchaseBillNo", "INV-5"}, {"PartyCode", 4},
              {"TotalAmount", 300}, {"ConcessionAmount", 0}, {"OtherExpenses", 12.5}, {"NetAmount", 250.004}});
    const QVector<Written> party = report(kPurchaseParty);
    ASSERT_EQ(party.size(), 1);
    EXPECT_EQ(party[0].group, "Kumar Traders");
    EXPECT_EQ(party[0].subGroup, "28/03/2019");
    EXPECT_EQ(party[0].cols.mid(0, 7), QStringList({"1", "10/04/2019", "INV-5", "300.00", "0.00", "12.50", ""}));
    EXPECT_EQ(cents(party[0].col11), "250.000");

    const QVector<Written> summary = report(kPurchaseSummary);
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(summary[0].group, "10/04/2019");
    EXPECT_EQ(summary[0].subGroup, "");
    // The summary has the supplier in Col4, where the party listing has it as the group, so the
    // amounts start one column later than there.
    EXPECT_EQ(summary[0].cols.mid(0, 8),
              QStringList({"1", "INV-5", "10/04/2019", "Kumar Traders", "300.00", "0.00", "12.50", ""}));
    EXPECT_EQ(cents(summary[0].col11), "250.000");
}

TEST_F(PurchaseReportTest, PartyListingWalksByReferenceAndSummaryByNumber)
{
    // Reference and number run in opposite directions, so the two orders can't be mistaken for
    // each other. Numbers 9 and 10 also prove that the summary sorts by value: as text "10" would
    // come first.
    purchase({{"Name", 10}, {"RefferenceNo", "A"}, {"PartyCode", 4}});
    purchase({{"Name", 9}, {"RefferenceNo", "B"}, {"PartyCode", 4}});
    QStringList party, summary;
    for (const Written& w : report(kPurchaseParty)) party << w.cols[0];
    for (const Written& w : report(kPurchaseSummary)) summary << w.cols[0];
    EXPECT_EQ(party, QStringList({"10", "9"}));
    EXPECT_EQ(summary, QStringList({"9", "10"}));
}

// ---- return details: 261, 281

TEST_F(PurchaseReportTest, SaleReturnDetailWritesEachLineWithQuantityAndUnit)
{
    const int r = document("SaleReturnMain");
    // SlNo 10 goes in before 9, and the report must give 9 first. That rules out both insertion
    // order and text order.
    line("SaleReturnSub", r, {{"SlNo", 10}, {"Qty", 4}, {"FreeQty", 0}, {"TotalQty", 4}, {"ItemCode", 11}});
    line("SaleReturnSub", r, {{"SlNo", 9}, {"Qty", 4}, {"FreeQty", 1}, {"TotalQty", 5}, {"VATAmount", 1.5},
                              {"NetAmountAfterVAT", 99.999}, {"DiscountAmount", 0}});
    const QVector<Written> w = report(kSaleReturnDetail);
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].group, "");
    EXPECT_EQ(w[0].subGroup, "");
    EXPECT_EQ(w[0].cols, QStringList({"9", "Acme", "Ceiling Fan", "CF-1", "Fans", "4+1 Nos", "12.50", "12.50", "0.00",
                                      "1.50"}));
    EXPECT_EQ(cents(w[0].col11), "100.000");
    EXPECT_EQ(w[0].code.toInt(), r);
    EXPECT_EQ(w[1].cols[0], "10");
    EXPECT_EQ(w[1].cols[5], "4 ") << "an item without a unit keeps the blank";
}

TEST_F(PurchaseReportTest, PurchaseReturnDetailCountsWhatWentBackAndSkipsLinesOfNothing)
{
    // These two values make up the group text of the report, with the date turned round: "Pur. No.
    // A12  Dated: 05/04/2019", with two blanks in the middle.
    const int r = document("PurchaseReturnMain", {{"PurchaseBillNo", "A12"}, {"PurchaseDate", "2019-04-05"}});
    // The quantity shown is returned plus free: 3 and 1 give "4 ", 0 and 2 give "2 Nos". The line
    // is dropped only when both are zero. Items 11 and 404 have no unit to show, which leaves the
    // blank at the end.
    const struct {
        double returned, free;
        int item;
        const char* qty;  // nullptr: no row
    } cases[] = {{0, 0, 10, nullptr}, {0, 2, 10, "2 Nos"}, {1.5, 0, 11, "1.5 "}, {3, 1, 404, "4 "}};
    int sl = 0;
    // PurchaseQty and TotalQty are set to 99 so that a report counting either of them would show
    // it at once.
    for (const auto& c : cases)
        line("PurchaseReturnSub", r, {{"SlNo", ++sl}, {"PurchaseReturnQty", c.returned}, {"FreeQty", c.free},
                                      {"PurchaseQty", 99}, {"TotalQty", 99},
                                      {"ItemCode", c.item}});
    const QVector<Written> w = report(kPurchaseReturnDetail);
    QStringList qty;
    for (const Written& row : w) {
        qty << row.cols[5];
        EXPECT_EQ(row.group, "Pur. No. A12  Dated: 05/04/2019");
        EXPECT_EQ(row.code.toInt(), r);
    }
    EXPECT_EQ(qty, QStringList({"2 Nos", "1.5 ", "4 "}));
    // The skipped line had SlNo 1, so the first row keeps its stored 2: rows are not renumbered.
    EXPECT_EQ(w.value(0).cols[0], "2");
}

// ---- return summaries: 262, 282

TEST_F(PurchaseReportTest, ReturnSummariesNameThePartyAndKeepEachOthersRows)
{
    for (const char* table : {"SaleReturnMain", "PurchaseReturnMain"}) {
        document(table, {{"Date", "2019-04-02"}, {"PartyCode", 7}, {"PartyName", "Typed"}, {"NetAmount", 250.004},
                         {"ConcessionAmount", 0}, {"TotalAmount", 260}, {"OtherExpenses", 1}});
        document(table, {{"Date", "2019-04-02"}, {"PartyCode", ""}, {"PartyName", "Typed"}, {"RefferenceNo", "S-1"}});
        document(table, {{"Date", "2019-04-02"}, {"PartyCode", "4"}, {"PartyName", "Typed"}});
    }
    // Planted before the sale return run and checked after it, and the same is done the other way
    // round below. Neither summary may touch the other's partition.
    plant(kPurchaseReturnSummary, 1, "purchase returns");
    const QVector<Written> sale = report(kSaleReturnSummary);
    ASSERT_EQ(sale.size(), 3);
    EXPECT_EQ(rows(kPurchaseReturnSummary).value(0).group, "purchase returns");
    plant(kSaleReturnSummary, 1, "sale returns");
    const QVector<Written> purchase = report(kPurchaseReturnSummary);
    ASSERT_EQ(purchase.size(), 3);
    const QVector<Written> saleKept = rows(kSaleReturnSummary);
    // Three rows from the sale return run and the one planted after it.
    ASSERT_EQ(saleKept.size(), 4);
    EXPECT_EQ(saleKept[3].group, "sale returns");

    EXPECT_EQ(sale[0].group, "02/04/2019");
    EXPECT_EQ(sale[0].subGroup, "");
    EXPECT_EQ(sale[0].cols.mid(0, 7), QStringList({"1", "", "", "260.00", "0.00", "1.00", ""}))
        << "party 7 without a master row shows no name, not the typed one";
    EXPECT_EQ(cents(sale[0].col11), "250.000");
    EXPECT_EQ(sale[1].cols.mid(0, 3), QStringList({"2", "S-1", "Typed"}));
    EXPECT_EQ(sale[2].cols[2], "Kumar Traders");
    // Numbers go on from 4 because the sale returns took 1 to 3 from the shared counter.
    EXPECT_EQ(purchase[0].cols.mid(0, 3), QStringList({"4", "", ""}));
    EXPECT_EQ(purchase[1].cols.mid(0, 3), QStringList({"5", "S-1", "Typed"}));
    EXPECT_EQ(purchase[2].cols[2], "Kumar Traders");
}

}  // namespace
