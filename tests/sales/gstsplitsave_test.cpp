// A line keeps the GST split it was entered with when "Sale Outside State" or "Purchase
// from other State" is changed afterwards. The saves of the GST sale bill and the GST
// purchase refuse a line whose split does not match the tick (CGST or SGST across the
// state line, IGST within it), name the line and its item, and store nothing; a line
// that matches saves.
#include "core/saveresult.h"
#include "purchases/purchasecalc.h"
#include "purchases/purchasesave.h"
#include "sales/salecalc.h"
#include "sales/salesave.h"
#include "salestest.h"
#include "support/params.h"

using namespace sales;

namespace {

enum class Save { Sale, Purchase };

struct SplitSaveCase {
    const char* name;
    Save save;
    bool enteredAcross;  // the tick when the line was entered
    bool savedAcross;    // the tick when the bill is saved
    const char* refusal;  // "" when the bill saves
};

constexpr qint64 kPlain = 7;
constexpr qint64 kTv = 9;
constexpr qint64 kPeriod = 3;

class GstSplitSaveTest : public SaleTest, public ::testing::WithParamInterface<SplitSaveCase> {
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        makeItem(kPlain);
        makeItem(kTv, {{"Name", "LED TV 32"}, {"CGST", 9}, {"SGST", 9}, {"IGST", 18}});
    }

    SaveResult save(const SplitSaveCase& c)
    {
        if (c.save == Save::Sale) {
            SaleBill b;
            b.isCash = true;
            b.partyName = "RAVI";
            b.date = QDate(2024, 3, 5);
            b.isSaleOutsideState = c.savedAcross;
            SaleLine plain;
            plain.itemKey = kPlain;
            plain.qty = 1;
            plain.rate = 100;
            SaleLine tv = plain;
            tv.itemKey = kTv;
            tv.description = "LED TV 32";
            tv.rate = 10000;
            setTaxRates(tv, 9, 9, 18, 0, c.enteredAcross);
            b.lines = {plain, tv};
            SaleSaveContext ctx;
            ctx.period = kPeriod;
            ctx.userCode = "4";
            return saveSale(db, b, ctx);
        }
        using purchases::CellNumber;
        purchases::PurchaseBill b;
        b.header.isCash = true;
        b.header.partyName = "SUPPLIER";
        b.header.date = b.header.purchaseDate = QDate(2024, 3, 1);
        b.header.isFromOtherState = c.savedAcross;
        for (qint64 item : {kPlain, kTv}) {
            purchases::PurchaseLine l;
            l.itemCode = CellNumber::plain(double(item));
            l.qty = CellNumber::plain(1);
            l.cp = CellNumber::fixed(100);
            b.lines.append(l);
        }
        purchases::PurchaseLine& tv = b.lines[1];
        tv.description = "LED TV 32";
        tv.taxPercent = CellNumber::fixed(purchases::gstTaxPercent(9, 9, 18, 0, c.enteredAcross));
        tv.cgstPercent = CellNumber::percent(c.enteredAcross ? 0 : 9);
        tv.sgstPercent = CellNumber::percent(c.enteredAcross ? 0 : 9);
        tv.igstPercent = CellNumber::percent(c.enteredAcross ? 18 : 0);
        return purchases::savePurchase(db, b, {purchases::PurchaseKind::GST, false, QString::number(kPeriod), "4"});
    }

    QStringList everything()
    {
        return tableRows({"SalesMain", "SalesSub", "SalesSubPurchase", "PurchaseMain", "PurchaseSub", "MItemStock"});
    }
};

TEST_P(GstSplitSaveTest, ALineWhoseSplitDoesNotMatchTheTickIsRefused)
{
    const SplitSaveCase& c = GetParam();
    const QStringList before = everything();
    const SaveResult r = save(c);
    if (QString(c.refusal).isEmpty()) {
        EXPECT_TRUE(r.ok) << qPrintable(cannotSaveText(r.reasons) + r.failure.description);
        EXPECT_NE(everything(), before);
        return;
    }
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.reasons.size(), 1) << qPrintable(cannotSaveText(r.reasons) + r.failure.description);
    EXPECT_EQ(r.reasons.first().text, c.refusal);
    EXPECT_EQ(r.reasons.first().line, 1);  // the second line, where the window puts the cursor
    EXPECT_EQ(r.reasons.first().column,
              c.save == Save::Sale ? int(SaleCol::ItemCode) : purchases::col(purchases::PurchaseCol::Code));
    EXPECT_EQ(everything(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, GstSplitSaveTest,
    ::testing::Values(
        SplitSaveCase{"SaleTickedAfterTheLine", Save::Sale, false, true,
                      "CGST/SGST of line 2 cannot be charged on a sale outside the state: enter item LED TV 32 again"},
        SplitSaveCase{"SaleUntickedAfterTheLine", Save::Sale, true, false,
                      "IGST of line 2 cannot be charged on a sale within the state: enter item LED TV 32 again"},
        SplitSaveCase{"PurchaseTickedAfterTheLine", Save::Purchase, false, true,
                      "CGST/SGST of line 2 cannot be charged on a purchase from another state: enter item LED TV 32 "
                      "again"},
        SplitSaveCase{"PurchaseUntickedAfterTheLine", Save::Purchase, true, false,
                      "IGST of line 2 cannot be charged on a purchase within the state: enter item LED TV 32 again"},
        SplitSaveCase{"SaleAcrossTheStateLine", Save::Sale, true, true, ""},
        SplitSaveCase{"SaleWithinTheState", Save::Sale, false, false, ""},
        SplitSaveCase{"PurchaseAcrossTheStateLine", Save::Purchase, true, true, ""},
        SplitSaveCase{"PurchaseWithinTheState", Save::Purchase, false, false, ""}),
    caseName<SplitSaveCase>);

}  // namespace
