/*
 * Checks the two day summaries of the pump, one built from reading sheets and one from bills, as
 * rows of text cells. Each test stores sheets or bills for kDay, along with some that must not
 * count, and compares the rows that readings() or sales() fetches. The joined() helpers turn each
 * row into one string, so an expected grid reads line by line and an empty string stands for a
 * blank separator row.
 */
#include "trades/pumpsummary.h"
#include "pumptest.h"

using namespace trades;

namespace {

class PumpSummary : public PumpTest {
protected:
    void SetUp() override
    {
        PumpTest::SetUp();
        addItem(1, "PETROL", 100);
        addItem(2, "DIESEL", 90.5);
        addNozzle(1, "P1", 1);
        addNozzle(2, "D1", 2);
        addNozzle(3, "P2", 1);
        addShift(1, "MORNING");
        addShift(2, "NIGHT");
        addUser(5, "RAMU");
    }
    SummaryRows readings()
    {
        const Fetched<SummaryRows> rows = fillNozzleReadingSummary(db, {kDay, "1", {}});
        EXPECT_TRUE(rows.ok()) << rows.failure.description.toStdString();
        return rows.value();
    }
    SummaryRows sales()
    {
        const Fetched<SummaryRows> rows = fillFuelSaleSummary(db, {kDay, "1", {}});
        EXPECT_TRUE(rows.ok()) << rows.failure.description.toStdString();
        return rows.value();
    }
    // The cells of a row that matter, joined; trailing empty cells dropped.
    static QString joined(const QStringList& row)
    {
        // Only empty cells at the end are dropped. Those in the middle stay as bars in a row, so a
        // value in the wrong column still breaks the comparison.
        QStringList cells = row;
        while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
        return cells.join('|');
    }
    static QStringList joined(const SummaryRows& rows)
    {
        QStringList out;
        for (const QStringList& r : rows) out << joined(r);
        return out;
    }
};

TEST_F(PumpSummary, DayWithoutSheetsShowsTheTotalsAndEveryFuelAtZero)
{
    EXPECT_EQ(joined(readings()), (QStringList{"", "|Total Amount|||||||0", "1||PETROL|100.00||||0|0||1",
                                               "2||DIESEL|90.50||||0|0||2", "", "|Total Amount|||||||0"}));
}

TEST_F(PumpSummary, ReadingsGridListsEachSheetThenTheDayTotalThenEachFuel)
{
    addSheet(1, 2, 2, kDay);
    addReading(1, 1, 1, 1, 101, 500, 520, 5);
    addSheet(2, 1, 1, kDay);
    addReading(2, 2, 2, 2, 90, 1000, 1010.5);
    addReading(2, 1, 1, 1, 101, 480, 500, 5);
    addSheet(3, 3, 1, kDay);                    // a sheet without lines
    addSheet(4, 1, 1, kDay.addDays(-1));        // another day
    addReading(4, 1, 1, 1, 101, 0, 1000);
    addSheet(5, 9, 1, kDay, 2);                 // another period's sheet, same day
    addReading(5, 1, 3, 1, 101, 10, 15);
    EXPECT_EQ(joined(readings()),
              (QStringList{"|MORNING", "1|P1|PETROL|101|RAMU|480|500|20|2020|5|1|1", "2|D1|DIESEL|90||1000|1010.5|10.5|945|0|2|2",
                           "|NIGHT", "1|P1|PETROL|101|RAMU|500|520|20|2020|5|1|1", "|MORNING", "|MORNING",
                           "1|P2|PETROL|101||10|15|5|505|0|1|3", "", "|Total Amount|||||||5490",
                           "1||PETROL|100.00||||45|4500||1", "2||DIESEL|90.50||||10.5|950.25||2", "",
                           "|Total Amount|||||||5450.25"}));
}

// Petrol sums to 10 + 5 + 2 + 1234.5 + 7 = 1258.5 litres. The bill with both flags counts under
// cash (10 + 2 + 7 = 19) and under bank (5 + 2 = 7), so the payment columns together exceed the
// total by its 2 litres. The credit litres have no nozzle and are missing from the nozzle rows,
// whose total is 2762.
TEST_F(PumpSummary, FuelGridSplitsBilledLitresByPaymentAndNozzle)
{
    const QString day = kDay.toString(Qt::ISODate);
    addBill(1, 1, day, true, false, {{1, 1, 10}, {2, 2, 4}});      // cash
    addBill(2, 2, day + "T18:30:00", false, true, {{1, 3, 5}});    // bank transfer, with a time of day
    addBill(3, 3, day, true, true, {{1, 1, 2}});                   // both flags: cash and bank, not credit
    addBill(4, 4, day, false, false, {{1, QVariant(), 1234.5}});   // credit, no nozzle
    addBill(5, 5, day, false, false, {{1, 1, 99}}, false);         // the retired version of bill 5
    addBill(6, 5, day, true, false, {{1, 1, 7}});                  // its version in use
    addBill(7, 6, kDay.addDays(1).toString(Qt::ISODate), true, false, {{1, 1, 50}});  // another day
    // Three litres of petrol returned on the same day do not lower the 1258.5 billed.
    insertRow("SaleReturnMain", {{"Code", 1}, {"Name", 1}, {"Date", day}, {"IsInUse", 1}});
    insertRow("SaleReturnSub", {{"Code", 1}, {"Name", 1}, {"ItemCode", 1}, {"Qty", 3}, {"IsInUse", 1}});
    EXPECT_EQ(joined(sales()),
              (QStringList{"1|PETROL|100.00|1258.5|125850|19|1900|7|700|1234.5|123450|1",
                           "2|DIESEL|90.50|4|362|4|362|0|0|0|0|2", "", "|Total Amount|||126212||2262||700||123450", "",
                           "1|D1 ( DIESEL )|90.50|4|362|||||||2", "2|P1 ( PETROL )|100.00|19|1900|||||||1",
                           "3|P2 ( PETROL )|100.00|5|500|||||||1", "", "|Total Amount|||2762"}));
}

TEST_F(PumpSummary, NozzleWithoutAnItemHasNoFuelRowAndShowsZero)
{
    addNozzle(4, "SPARE", QVariant());
    const SummaryRows rows = sales();
    EXPECT_EQ(joined(rows.mid(0, 2)), (QStringList{"1|PETROL|100.00|0|0|0|0|0|0|0|0|1",
                                                   "2|DIESEL|90.50|0|0|0|0|0|0|0|0|2"}));
    // Index 8 follows from the layout: two fuels, a blank, the total, a blank, then D1, P1, P2 and
    // SPARE by name.
    EXPECT_EQ(joined(rows.at(8)), "4|SPARE (  )|0.00|0|0");
}

}  // namespace
