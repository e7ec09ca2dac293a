// The GST split of one line on each of the four documents that split it (the GST sale
// bill, the sale return, the GST purchase and the purchase return): each part at the
// item's own rate, kept to three decimals, and the tax the sum of the rounded parts, so
// that the parts always add up to the tax charged.
#include "core/money.h"
#include "core/text.h"
#include "purchases/purchasecalc.h"
#include "purchases/purchasecolumns.h"
#include "purchases/purchasereturncalc.h"
#include "purchases/purchasereturncolumns.h"
#include "sales/salecalc.h"
#include "sales/salecolumns.h"
#include "sales/salereturn.h"
#include "sales/salereturnlines.h"
#include "stock/prices.h"
#include "support/params.h"

#include <gtest/gtest.h>

using namespace sales;

namespace {

enum class Doc { SaleBill, SaleReturn, Purchase, PurchaseReturn };

struct SplitCase {
    const char* name;
    double qty, rate, discPercent;
    double cgst, sgst, igst, cess;  // the item's rates; IGST alone is a line across the state line
    // "CGST %" or "IGST %" as the grid shows it, then CGST, SGST, IGST, cess, TAX Amt, Net Tot. Amt
    std::array<const char*, 7> expected;
};

struct SplitRun {
    Doc doc;
    SplitCase line;
};

std::string docName(Doc d)
{
    switch (d) {
    case Doc::SaleBill: return "SaleBill";
    case Doc::SaleReturn: return "SaleReturn";
    case Doc::Purchase: return "Purchase";
    case Doc::PurchaseReturn: return "PurchaseReturn";
    }
    return {};
}

std::string runName(const ::testing::TestParamInfo<SplitRun>& info)
{
    return docName(info.param.doc) + "_" + info.param.line.name;
}

bool acrossStates(const SplitCase& c) { return c.igst > 0 && c.cgst == 0 && c.sgst == 0; }

template <class Line>
std::array<QString, 7> saleSideTexts(const Line& l, bool across)
{
    const auto shownRate = [&](auto col) { return saleCellText(l, col, 1); };
    return {across ? shownRate(SaleCol::IGSTPercent) : shownRate(SaleCol::CGSTPercent),
            money(l.cgstAmount), money(l.sgstAmount), money(l.igstAmount), money(l.cessAmount),
            money(l.taxAmount), money(l.netTotal)};
}

// The line as each document enters and works it out.
std::array<QString, 7> worked(Doc doc, const SplitCase& c)
{
    const bool across = acrossStates(c);
    switch (doc) {
    case Doc::SaleBill: {
        SaleLine l;
        l.itemKey = 1;
        l.qty = c.qty;
        l.rate = c.rate;
        l.discountPercent = c.discPercent;
        setTaxRates(l, c.cgst, c.sgst, c.igst, c.cess, across);
        calculateLineAmounts(l, false);
        return saleSideTexts(l, across);
    }
    case Doc::SaleReturn: {
        SaleReturnLine l;
        l.itemKey = 1;
        l.qty = c.qty;
        l.rate = c.rate;
        l.discountPercent = c.discPercent;
        setTaxRates(l, c.cgst, c.sgst, c.igst, c.cess, across);
        calculateLine(l);
        std::array<QString, 7> out = saleSideTexts(l, across);
        out[0] = saleReturnCellText(l, across ? SaleReturnCol::IGSTPercent : SaleReturnCol::CGSTPercent, 1);
        return out;
    }
    case Doc::Purchase: {
        using purchases::CellNumber;
        purchases::PurchaseLine l;
        l.itemCode = CellNumber::plain(1);
        l.qty = CellNumber::fixed(c.qty);
        l.cp = CellNumber::fixed(c.rate);
        l.discPercent = CellNumber::fixed(c.discPercent);
        // As the item's rates fill a line.
        l.taxPercent = CellNumber::fixed(purchases::gstTaxPercent(c.cgst, c.sgst, c.igst, c.cess, across));
        l.cgstPercent = CellNumber::percent(across ? 0 : c.cgst);
        l.sgstPercent = CellNumber::percent(across ? 0 : c.sgst);
        l.igstPercent = CellNumber::percent(across ? c.igst : 0);
        l.cessPercent = CellNumber::percent(c.cess);
        purchases::computeAmount(l);
        purchases::recomputeLine(l, purchases::PurchaseKind::GST, across);
        using C = purchases::PurchaseCol;
        return {purchases::cellText(l, across ? C::IGSTPercent : C::CGSTPercent), l.cgstAmount.text(),
                l.sgstAmount.text(), l.igstAmount.text(), l.cessAmount.text(), l.taxAmount.text(),
                l.netTotal.text()};
    }
    case Doc::PurchaseReturn: {
        using purchases::CellNumber;
        purchases::ReturnLine l;
        l.itemCode = CellNumber::plain(1);
        l.rate = CellNumber::plain(c.rate);
        l.retQty = CellNumber::fixed(c.qty);
        l.discPercent = CellNumber::fixed(c.discPercent);
        // As the purchase line stored them.
        l.taxPercent = CellNumber::plain(purchases::gstTaxPercent(c.cgst, c.sgst, c.igst, c.cess, across));
        l.cgstPercent = CellNumber::plain(across ? 0 : c.cgst);
        l.sgstPercent = CellNumber::plain(across ? 0 : c.sgst);
        l.igstPercent = CellNumber::plain(across ? c.igst : 0);
        l.cessPercent = CellNumber::plain(c.cess);
        purchases::computeReturnAmount(l);
        purchases::recomputeReturnLine(l);
        using C = purchases::ReturnCol;
        // The return shows a rate as stored ("9", "0.125"): its value is what is compared.
        const QString rate = purchases::returnCellText(l, across ? C::IGSTPercent : C::CGSTPercent);
        return {gstPercentText(Val(rate)), l.cgstAmount.text(),
                l.sgstAmount.text(), l.igstAmount.text(), l.cessAmount.text(), l.taxAmount.text(),
                l.netTotal.text()};
    }
    }
    return {};
}

class GstSplitTest : public ::testing::TestWithParam<SplitRun> {};

TEST_P(GstSplitTest, PartsAtTheItemsOwnRatesAddUpToTheTax)
{
    const SplitRun& r = GetParam();
    const std::array<QString, 7> got = worked(r.doc, r.line);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], r.line.expected[i]) << "figure " << i;
    // Whatever the rates, the parts make the tax.
    const double parts = Val(got[1]) + Val(got[2]) + Val(got[3]) + Val(got[4]);
    EXPECT_EQ(money(parts), got[5]);
}

const SplitCase kLines[] = {
    // Rough diamonds at 0.25 %: 0.13 % a half would charge 637.00 each.
    {"HalvesOfAQuarterPercent", 1, 490000, 0, 0.125, 0.125, 0, 0,
     {"0.125", "612.50", "612.50", "0.00", "0.00", "1225.00", "491225.00"}},
    {"QuarterPercentAcrossTheStateLine", 1, 490000, 0, 0, 0, 0.25, 0,
     {"0.25", "0.00", "0.00", "1225.00", "0.00", "1225.00", "491225.00"}},
    // 1.5 % of 11.70 is 0.1755 a half, where 3 % of it would be 0.35.
    {"OnePointFiveEachOnOddPaise", 1, 11.70, 0, 1.5, 1.5, 0, 0,
     {"1.50", "0.18", "0.18", "0.00", "0.00", "0.36", "12.06"}},
    // 2.5 % of 1.70 is 0.0425 a half, where 5 % of it would be 0.09.
    {"TwoPointFiveEachOnOddPaise", 2, 0.85, 0, 2.5, 2.5, 0, 0,
     {"2.50", "0.04", "0.04", "0.00", "0.00", "0.08", "1.78"}},
    // 6 % of 0.60 is 0.036 a half, where 12 % of it would be 0.07.
    {"SixEachOnSixtyPaise", 2, 0.30, 0, 6, 6, 0, 0, {"6.00", "0.04", "0.04", "0.00", "0.00", "0.08", "0.68"}},
    {"FourteenEachWithCess", 1, 123.45, 0, 14, 14, 0, 12,
     {"14.00", "17.28", "17.28", "0.00", "4.15", "38.71", "162.16"}},
    {"TwentyEightAcrossTheStateLine", 1, 123.45, 0, 0, 0, 28, 0,
     {"28.00", "0.00", "0.00", "34.57", "0.00", "34.57", "158.02"}},
    // Two at 100, 10 % off, CGST 9, SGST 9 and cess 12: 36.29 = 16.20 + 16.20 + 3.89.
    {"WorkedLineWithDiscountAndCess", 2, 100, 10, 9, 9, 0, 12,
     {"9.00", "16.20", "16.20", "0.00", "3.89", "36.29", "216.29"}},
};

std::vector<SplitRun> everyRun()
{
    std::vector<SplitRun> runs;
    for (Doc d : {Doc::SaleBill, Doc::SaleReturn, Doc::Purchase, Doc::PurchaseReturn})
        for (const SplitCase& c : kLines) runs.push_back({d, c});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(FourDocuments, GstSplitTest, ::testing::ValuesIn(everyRun()), runName);

struct PercentCase {
    const char* name;
    double rate;
    const char* shown;
};

class GstPercentTextTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(GstPercentTextTest, ShowsTheThirdDecimalOnlyWhereTheRateHasOne)
{
    EXPECT_EQ(gstPercentText(GetParam().rate), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rates, GstPercentTextTest,
                         ::testing::Values(PercentCase{"Whole", 9, "9.00"}, PercentCase{"Half", 12.5, "12.50"},
                                           PercentCase{"Eighth", 0.125, "0.125"}, PercentCase{"Zero", 0, "0.00"},
                                           PercentCase{"FourthDecimalRoundsAway", 0.1255, "0.126"},
                                           PercentCase{"FourthDecimalBackToTwo", 9.0004, "9.00"}),
                         caseName<PercentCase>);

TEST(GstAmounts, ALineWithoutASplitIsTaxedAtItsWholeRate)
{
    // A VAT line carries its rate alone; no cess without GST to charge it on.
    const stock::GstAmounts vat = stock::gstAmounts(123.45, 5, 0, 0, 0, 12);
    EXPECT_EQ(money(vat.tax), "6.17");
    EXPECT_EQ(money(vat.cess), "0.00");
    // A TAX % of 0 charges nothing, whatever the split says.
    EXPECT_EQ(money(stock::gstAmounts(100, 0, 9, 9, 0, 12).tax), "0.00");
}

}  // namespace
