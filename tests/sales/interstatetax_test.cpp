// Bills and returns made out to or from another state carry IGST alone: the four GST
// saves refuse a line of an item taxed within the state (CGST or SGST set) whose IGST is
// empty, name the line and the item and say where IGST is set, and store nothing; an
// item with all three rates bills as before.
#include "purchases/purchasereturnstore.h"
#include "purchases/purchasesave.h"
#include "sales/salecalc.h"
#include "sales/salesave.h"
#include "salereturntest.h"
#include "support/params.h"

using namespace sales;
namespace pr = purchasereturns;

namespace {

// Each value picks a branch of save() below, so a new value needs its own branch there. The
// unnamed namespace keeps this enum apart from enums of the same name in other test files.
enum class Save { Sale, SaleReturn, Purchase, PurchaseReturn };

// One row of the table. interState drives both the documents stored by SetUp and the new document
// built by save(), so a return always agrees with the bill or purchase it is made against.
struct InterStateCase {
    const char* name;
    Save save;
    bool interState;
    QVariant cgst, sgst, igst;  // the item's rates; a null QVariant leaves the column NULL
    bool refused;
    // A saved sale: the television's "IGST/CGST/SGST/total" amounts, as before the check.
    const char* tvAmounts = "";
};

// GoogleTest calls this to show the parameter, so a failure names the case instead of dumping the
// struct's bytes.
void PrintTo(const InterStateCase& c, std::ostream* os) { *os << c.name; }

constexpr qint64 kTv = 9;

// The base fixture is already a GoogleTest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class InterStateTaxTest : public SaleReturnTest, public ::testing::WithParamInterface<InterStateCase> {
protected:
    void SetUp() override
    {
        SaleReturnTest::SetUp();
        const InterStateCase& c = GetParam();
        makeItem(kTv, {{"Name", "LED TV 32"}, {"CGST", c.cgst}, {"SGST", c.sgst}, {"IGST", c.igst}});
        // Bill 1 sold an item 7 and a television; purchase 4 bought ten; both across the state line
        // when the case is.
        addSale(1, {{1, 7, 1}, {2, kTv, 1}}, {}, kPeriod, {{"IsSaleOutsideState", c.interState}});
        // The purchase return below finds this purchase by Name 4, not by Code 40; the two differ,
        // so they cannot stand in for each other.
        insertRow("PurchaseMain", {{"Code", 40}, {"Name", 4}, {"PartyName", "SUPPLIER"}, {"IsCash", 1},
                                   {"IsFromOtherState", c.interState}, {"IsInUse", 1}, {"ExhibitionCode", kPeriod}});
        addBatch(4, 1, kTv, 10, 0);
        insertRow("MItemStock", {{"ItemCode", kTv}, {"ExhibitionCode", kPeriod}, {"QtyInHand", 10}});
    }
    // A null QVariant reads as 0, so an empty rate and a zero rate look the same on the sale line;
    // only the item's row keeps them apart.
    static double rate(const QVariant& v) { return v.toDouble(); }

    SaveResult save(const InterStateCase& c)
    {
        const QString period = QString::number(kPeriod);
        switch (c.save) {
        case Save::Sale: {
            SaleBill b;
            b.isCash = true;
            b.partyName = "RAVI";
            b.date = QDate(2024, 3, 5);
            b.isSaleOutsideState = c.interState;
            SaleLine l = saleLine(kTv, 10000);
            setTaxRates(l, rate(c.cgst), rate(c.sgst), rate(c.igst), 0, c.interState);
            b.lines = {saleLine(7, 100), l};
            SaleSaveContext ctx;
            ctx.period = kPeriod;
            ctx.userCode = "4";
            return saveSale(db, b, ctx);
        }
        // No state flag is passed here; the case's interState reaches this save only through bill
        // 1, as SetUp stored it.
        case Save::SaleReturn: return saveSaleReturn(db, returnOf("1", {line(7, 1), line(kTv, 1)}), ctx());
        case Save::Purchase: {
            purchases::PurchaseBill b;
            b.header.isCash = true;
            b.header.partyName = "SUPPLIER";
            b.header.date = b.header.purchaseDate = QDate(2024, 3, 1);
            b.header.isFromOtherState = c.interState;
            // These lines carry no tax percentages, unlike the sale line above, so a refusal has
            // to come from the rates in the item's own row.
            for (qint64 item : {qint64(7), kTv}) {
                purchases::PurchaseLine l;
                l.itemCode = purchases::CellNumber::plain(double(item));
                l.qty = purchases::CellNumber::plain(1);
                l.cp = purchases::CellNumber::fixed(100);
                b.lines.append(l);
            }
            return purchases::savePurchase(db, b, {purchases::PurchaseKind::GST, false, period, "4"});
        }
        case Save::PurchaseReturn: {
            purchases::ReturnLine l;
            l.itemCode = purchases::CellNumber::plain(double(kTv));
            l.slNo = purchases::CellNumber::plain(1);
            l.purchaseMainName = purchases::CellNumber::plain(4);
            l.batchPeriod = period;
            l.rate = purchases::CellNumber::plain(100);
            l.retQty = purchases::CellNumber::fixed(1);
            purchases::PurchaseReturn r;
            r.header.isCash = true;
            r.header.partyName = "SUPPLIER";
            r.header.purchaseMainName = "4";
            r.header.date = QDate(2024, 3, 5);
            // The blank first row puts the television at index 1, so the same line expectations
            // serve all four saves. The blank row must add no reason of its own.
            r.lines = {purchases::ReturnLine{}, l};
            return pr::savePurchaseReturn(db, r, {pr::ReturnKind::GST, false, period, "4"});
        }
        }
        // Reached only by a value without a branch above, since every branch returns.
        return {};
    }
    // One of `item` at `rate`.
    static SaleLine saleLine(qint64 item, double rate)
    {
        SaleLine l;
        l.itemKey = item;
        l.qty = 1;
        l.rate = rate;
        return l;
    }
    // Covers the stock and batch rows as well as the documents, so a save that stopped halfway
    // would show up as a difference.
    QStringList everything()
    {
        return tableRows({"SalesMain", "SalesSub", "SalesSubPurchase", "SaleReturnMain", "SaleReturnSub",
                          "PurchaseMain", "PurchaseSub", "PurchaseReturnMain", "PurchaseReturnSub", "MItemStock"});
    }
};

TEST_P(InterStateTaxTest, LineOfAnItemWithoutIgstIsRefusedAcrossTheStateLine)
{
    const InterStateCase& c = GetParam();
    // Taken after SetUp, so the seeded bill and purchase are in both snapshots and only the save
    // under test can make them differ.
    const QStringList before = everything();
    const SaveResult r = save(c);
    if (!c.refused) {
        EXPECT_TRUE(r.ok) << qPrintable(cannotSaveText(r.reasons) + r.failure.description);
        // Bill 1 already holds a television line, so the query takes the newest row. At 10000, an
        // IGST of 28% gives 2800/0/0/12800; within the state, 14% each of CGST and SGST gives
        // 0/1400/1400/12800.
        if (c.save == Save::Sale)
            EXPECT_EQ(value("SELECT printf('%g/%g/%g/%g', IGSTAmount, CGSTAmount, SGSTAmount, NetAmountAfterVAT) "
                            "FROM SalesSub WHERE ItemCode = ? ORDER BY rowid DESC LIMIT 1",
                            {kTv})
                          .toString(),
                      c.tvAmounts);
        return;
    }
    EXPECT_FALSE(r.ok);
    // ASSERT rather than EXPECT, because first() below must not run on an empty list. Exactly one
    // reason also shows that item 7 was not refused.
    ASSERT_EQ(r.reasons.size(), 1) << qPrintable(cannotSaveText(r.reasons) + r.failure.description);
    EXPECT_EQ(r.reasons.first().text,
              "IGST of line 2 cannot be empty: item LED TV 32 has CGST/SGST but no IGST (%); set it in Master > Item");
    // The stored line counts from 0 while the message counts from 1.
    EXPECT_EQ(r.reasons.first().line, 1);
    EXPECT_EQ(everything(), before);
}

// A default QVariant is null and is stored as SQL NULL, unlike the 0 used in the "Zero" cases;
// both must be refused.
const QVariant kNull;

// SaleOnlySgst shows that one of the two rates is enough for a refusal, while SaleOfAnUntaxedItem,
// with no rate at all, saves with zero tax.
INSTANTIATE_TEST_SUITE_P(
    Saves, InterStateTaxTest,
    ::testing::Values(
        InterStateCase{"SaleIgstEmpty", Save::Sale, true, 14, 14, kNull, true},
        InterStateCase{"SaleIgstZero", Save::Sale, true, 14, 14, 0, true},
        InterStateCase{"SaleOnlySgst", Save::Sale, true, kNull, 9, kNull, true},
        InterStateCase{"SaleReturnIgstEmpty", Save::SaleReturn, true, 14, 14, kNull, true},
        InterStateCase{"PurchaseIgstEmpty", Save::Purchase, true, 14, 14, kNull, true},
        InterStateCase{"PurchaseReturnIgstZero", Save::PurchaseReturn, true, 14, 14, 0, true},
        InterStateCase{"SaleAllThreeSet", Save::Sale, true, 14, 14, 28, false, "2800/0/0/12800"},
        InterStateCase{"SaleReturnAllThreeSet", Save::SaleReturn, true, 14, 14, 28, false},
        InterStateCase{"PurchaseAllThreeSet", Save::Purchase, true, 14, 14, 28, false},
        InterStateCase{"PurchaseReturnAllThreeSet", Save::PurchaseReturn, true, 14, 14, 28, false},
        InterStateCase{"SaleWithinTheState", Save::Sale, false, 14, 14, kNull, false, "0/1400/1400/12800"},
        InterStateCase{"SaleReturnWithinTheState", Save::SaleReturn, false, 14, 14, kNull, false},
        InterStateCase{"PurchaseWithinTheState", Save::Purchase, false, 14, 14, kNull, false},
        InterStateCase{"PurchaseReturnWithinTheState", Save::PurchaseReturn, false, 14, 14, kNull, false},
        InterStateCase{"SaleOfAnUntaxedItem", Save::Sale, true, kNull, kNull, kNull, false, "0/0/0/10000"}),
    caseName<InterStateCase>);

}  // namespace
