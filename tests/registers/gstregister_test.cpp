/*
 * Fills a test database with bills, bill lines, items and one party, builds the GST register from
 * them and compares the text cells of the result. The fixture's insert helpers supply an in-use
 * flag and a period where a test gives none, so a test spells out just what matters to it. Rows
 * have to be inserted before the register is built, because the returned grid is a snapshot. Fixed
 * columns are checked by position, while the tax columns, whose number depends on the rates found,
 * are looked up by tax name and rate caption.
 */
#include "registers/gstregister.h"
#include "savedsale.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

using registers::RegisterKind;

class GstRegisterTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Party 7 is the only one in the master; its GST number differs from the typed ones, so a
        // cell shows which source it came from.
        insertRow("MParty", {{"Code", 7}, {"Name", "X"}, {"GSTNo", "27AAAAA0000A1Z5"}, {"AccountTypeCode", 3}});
    }
    // Rates are QVariant so that a test can pass a null rate. The defaults are 0, not null, and a
    // rate of 0 gets a pair of its own: an item given just CGST and SGST still adds an IGST 0.00
    // and a Cess 0.00 pair.
    void item(int code, QVariant cgst, QVariant sgst = 0, QVariant igst = 0, QVariant cess = 0)
    {
        insertRow("MItemMaster", {{"Code", code}, {"Name", QString("Item %1").arg(code)}, {"CGST", cgst},
                                  {"SGST", sgst}, {"IGST", igst}, {"CessTax", cess}});
    }
    void bill(const QString& table, int code, const QString& date, QVariantMap more = {})
    {
        more.insert("Code", code);
        more.insert("Name", code);
        more.insert("Date", date);
        // Applied only when the test has not set the key, so a test can add a replaced bill or one
        // of another period. Code, Name and Date come from the arguments and overwrite whatever
        // the map holds.
        if (!more.contains("IsInUse")) more["IsInUse"] = 1;
        if (!more.contains("ExhibitionCode")) more["ExhibitionCode"] = 3;
        insertRow(table, more);
    }
    void line(const QString& table, int code, QVariantMap more)
    {
        more.insert("Code", code);
        if (!more.contains("IsInUse")) more["IsInUse"] = 1;
        if (!more.contains("ExhibitionCode")) more["ExhibitionCode"] = 3;
        insertRow(table, more);
    }
    registers::GstRegister reg(RegisterKind kind = RegisterKind::Sale, QString party = {})
    {
        auto g = registers::buildGstRegister(db, {kind, party, QDate(2024, 4, 1), QDate(2025, 3, 31)});
        // EXPECT, not ASSERT: a fatal assertion needs a function returning void. After a failure
        // the test therefore goes on with the register it got.
        EXPECT_FALSE(g.failure.failed()) << g.failure.description.toStdString();
        return g;
    }
    // The two cells of the pair captioned `label` at `rate` in a row.
    static QStringList pair(const registers::GstRegister& g, int row, const QString& label, const QString& rate)
    {
        // A pair is two neighbouring columns: the tax name stands over the left one and the rate
        // over the right one, as in "CGST", "" above "Taxable", "9.00". Hence the step of 2 and
        // the look at c + 1.
        for (int c = registers::kRegisterFixedColumns; c + 1 < g.captionRow.size(); c += 2)
            if (g.kindRow[c] == label && g.captionRow[c + 1] == rate) return {g.rows[row][c], g.rows[row][c + 1]};
        // One cell instead of two, so a missing pair fails the comparison with a readable text.
        return {"no pair"};
    }
};

TEST_F(GstRegisterTest, ABillRowCarriesItsAmountsAndTheRightGSTNumber)
{
    item(1, 9, 9);
    bill("SalesMain", 1, "2024-05-01",
         {{"PartyName", "Walk-in"}, {"GSTNo", "TYPED"}, {"TotalAmount", 100}, {"OtherExpenses", 0.4},
          {"ConcessionAmount", 5}, {"NetAmount", 95.4}});
    // "007" finds party 7, so codes are matched as numbers and not as text.
    bill("SalesMain", 2, "2024-05-02", {{"Partycode", "007"}, {"PartyName", "X"}, {"GSTNo", "TYPED"}, {"TotalAmount", 10}});
    bill("SalesMain", 3, "2024-05-03", {{"Partycode", "99"}, {"GSTNo", "TYPED"}, {"TotalAmount", 10}});
    const auto g = reg();
    ASSERT_EQ(g.rows.size(), 4);
    // The seventh cell is expenses less concession, 0.4 - 5 = -4.60, and 100 - 4.60 gives the
    // 95.40 after it. This bill has no party code, so its typed GST number stands.
    EXPECT_EQ(g.rows[0].mid(0, 10), (QStringList{"1", "01/05/2024", "Walk-in", "1", "TYPED", "100.00", "-4.60",
                                                 "95.40", "1", "Sale"}));
    EXPECT_EQ(g.rows[1][registers::RegGSTNo], "27AAAAA0000A1Z5");  // the master's, not the typed one
    EXPECT_EQ(g.rows[2][registers::RegGSTNo], "");                 // a party the master does not know
    // The closing row adds 100 + 10 + 10 = 120.00 and leaves the other fixed columns blank.
    EXPECT_EQ(g.rows[3].mid(0, 10),
              (QStringList{"", "", "Total", "", "", "120.00", "", "", "", ""}));
    // One party by its numeric code.
    EXPECT_EQ(reg(RegisterKind::Sale, "7").rows.size(), 2);
}

TEST_F(GstRegisterTest, RatePairsSumTheBillsLines)
{
    item(1, 9, 9, 0, 12);
    item(2, 9.0004, 9);  // the same 9.00 caption: one pair
    item(3, QVariant(), 2.5);  // an empty rate is none
    bill("SalesMain", 1, "2024-05-01", {{"TotalAmount", 200}});
    // The two taxes of this line, 9 + 9 = 18, are the base of its cess: 12 percent of 18 is 2.16.
    line("SalesSub", 1, {{"NetTotal", 100}, {"CGSTPercent", 9}, {"CGSTAmount", 9}, {"SGSTPercent", 9},
                         {"SGSTAmount", 9}, {"CessPercent", 12}, {"CessAmount", 2.16}});
    line("SalesSub", 1, {{"NetTotal", 23.5}, {"CGSTPercent", 9}, {"CGSTAmount", 9}, {"SGSTPercent", 9},
                         {"SGSTAmount", 2.115}, {"IGSTPercent", 0}});
    // Out of use: had it counted, the CGST 9.00 pair would read 1123.5 and 108.
    line("SalesSub", 1, {{"NetTotal", 1000}, {"CGSTPercent", 9}, {"CGSTAmount", 90}, {"IsInUse", 0}});
    // A rate only this bill's line carries still gets its pair; another period's line counts.
    line("SalesSub", 1, {{"NetTotal", 50}, {"CGSTPercent", 14}, {"CGSTAmount", 7}, {"ExhibitionCode", 1}});
    const auto g = reg();
    QStringList cgst;
    for (const auto& p : g.pairs)
        if (p.kind == registers::TaxKind::CGST) cgst << QString::number(p.rate);
    EXPECT_EQ(cgst, (QStringList{"9", "14"}));  // ascending
    // 100 + 23.5 and 9 + 9, from the two in-use lines at this rate.
    EXPECT_EQ(pair(g, 0, "CGST", "9.00"), (QStringList{"123.5", "18"}));
    EXPECT_EQ(pair(g, 0, "CGST", "14.00"), (QStringList{"50", "7"}));
    // 9 + 2.115 = 11.115, shown rounded to two decimals.
    EXPECT_EQ(pair(g, 0, "SGST", "9.00"), (QStringList{"123.5", "11.12"}));
    // No line uses 2.5; the pair exists because an item carries the rate.
    EXPECT_EQ(pair(g, 0, "SGST", "2.50"), (QStringList{"0", "0"}));
    // All three in-use lines fall here, 100 + 23.5 + 50, including the two inserted without an
    // IGST rate.
    EXPECT_EQ(pair(g, 0, "IGST", "0.00"), (QStringList{"173.5", "0"}));
    // Cess: taxable is the CGST, SGST and IGST amounts of the lines at that rate.
    EXPECT_EQ(pair(g, 0, "Cess", "12.00"), (QStringList{"18", "2.16"}));
    EXPECT_EQ(g.kindRow.mid(10, 2), (QStringList{"CGST", ""}));
    EXPECT_EQ(g.captionRow.mid(8, 4), (QStringList{"Code", "Type", "Taxable", "9.00"}));
}

// Lines of one bill at rates that round to one caption add into one pair, whatever other
// rates tell their groups apart; a blank rate is none; each bill keeps its own sums.
TEST_F(GstRegisterTest, LinesAtOneCaptionAddUpPerBill)
{
    item(1, 9, 9);
    bill("SalesMain", 1, "2024-05-01", {{"TotalAmount", 10}});
    bill("SalesMain", 2, "2024-05-01", {{"TotalAmount", 10}});
    bill("SalesMain", 3, "2024-05-02", {{"TotalAmount", 10}});
    line("SalesSub", 1, {{"NetTotal", 10}, {"CGSTPercent", 9}, {"CGSTAmount", 0.9}, {"SGSTPercent", 9},
                         {"SGSTAmount", 0.9}});
    // Shares the CGST caption with the line before it but not the SGST rate. The CGST pair has to
    // merge both lines (10 + 20 = 30, 0.9 + 1.8 = 2.7) while SGST keeps them apart.
    line("SalesSub", 1, {{"NetTotal", 20}, {"CGSTPercent", 9.0004}, {"CGSTAmount", 1.8}, {"SGSTPercent", 2.5},
                         {"SGSTAmount", 0.5}});
    // The blank SGST rate belongs to no pair, so its amount of 7 appears nowhere in the row.
    line("SalesSub", 2, {{"NetTotal", 5}, {"CGSTPercent", 9}, {"CGSTAmount", 0.45}, {"SGSTPercent", ""},
                         {"SGSTAmount", 7}});
    const auto g = reg();
    ASSERT_EQ(g.rows.size(), 4);
    struct Case {
        int row;
        const char* label;
        const char* rate;
        QStringList cells;
    };
    const Case cases[] = {
        {0, "CGST", "9.00", {"30", "2.7"}},  {0, "SGST", "9.00", {"10", "0.9"}}, {0, "SGST", "2.50", {"20", "0.5"}},
        {1, "CGST", "9.00", {"5", "0.45"}},  {1, "SGST", "9.00", {"0", "0"}},    {1, "SGST", "2.50", {"0", "0"}},
        {2, "CGST", "9.00", {"0", "0"}},     {2, "SGST", "2.50", {"0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("row %1 %2 %3").arg(c.row).arg(c.label, c.rate).toStdString());
        EXPECT_EQ(pair(g, c.row, c.label, c.rate), c.cells);
    }
    EXPECT_EQ(g.captionRow.size(), registers::kRegisterFixedColumns + 2 * 5);  // CGST 9, SGST 2.5 and 9, IGST 0, Cess 0
}

// A quarter-percent item (rough diamonds: CGST 0.125, SGST 0.125) keeps its rates from the
// bill it is sold on to the register's headings and sums.
TEST_F(GstRegisterTest, ASavedBillOfAnEighthPercentItemHeadsAndSumsItsOwnRate)
{
    item(1, 0.125, 0.125, 0.25);
    sales::SaleBill b;
    b.isCash = true;
    b.partyName = "JEWELLER";
    b.date = QDate(2024, 6, 10);
    saveOneLineSale(db, b, 1, 1, 490000, 0.125, 0.125, 0.25);
    // A fatal assertion inside the helper ends just the helper, so the test has to stop itself
    // when no bill was saved.
    if (HasFatalFailure()) return;
    // %g prints the stored rate unrounded, which shows that saving kept 0.125. The tax follows
    // from it: 490000 * 0.125 / 100 = 612.50.
    EXPECT_EQ(value("SELECT printf('%g/%.2f/%.2f/%.2f', CGSTPercent, CGSTAmount, SGSTAmount, VATAmount) "
                    "FROM SalesSub")
                  .toString(),
              "0.125/612.50/612.50/1225.00");
    const auto g = reg();
    ASSERT_EQ(g.rows.size(), 2);
    EXPECT_EQ(pair(g, 0, "CGST", "0.125"), (QStringList{"490000", "612.5"}));
    EXPECT_EQ(pair(g, 0, "SGST", "0.125"), (QStringList{"490000", "612.5"}));
    EXPECT_TRUE(g.captionRow.contains("0.125"));
    // A caption cut to two decimals would read 0.13, a rate the item does not have.
    EXPECT_FALSE(g.captionRow.contains("0.13"));
    // 490000 + 612.50 + 612.50.
    EXPECT_EQ(g.rows[0][registers::RegValue], "491225.00");
}

TEST_F(GstRegisterTest, PurchasesCarryNoGSTNumberOfTheirOwn)
{
    bill("PurchaseMain", 4, "2024-05-01", {{"TotalAmount", 0}, {"PartyName", "P"}});
    bill("PurchaseMain", 5, "2024-05-01", {{"TotalAmount", 0}, {"Partycode", "7"}});
    const auto g = reg(RegisterKind::Purchase);
    ASSERT_EQ(g.rows.size(), 2);  // all amounts 0: listed, no Total row
    // The Total row depends on the amounts, not on the number of rows: two bills of 0 are listed
    // without one.
    EXPECT_FALSE(g.hasTotal);
    EXPECT_EQ(g.rows[0][registers::RegGSTNo], "");
    EXPECT_EQ(g.rows[0][registers::RegType], "Purchase");
    EXPECT_EQ(g.rows[1][registers::RegGSTNo], "27AAAAA0000A1Z5");
    // An item master without items: ten columns only.
    EXPECT_EQ(g.captionRow.size(), registers::kRegisterFixedColumns);
}

}  // namespace
