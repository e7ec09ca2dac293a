// The quantity check of the three bill saves (GST sale, plain sale, purchase): a line
// whose quantity is below 0, not a finite number or beyond the bound stores nothing,
// and the reason names its line; stock and batches agree after every case.
#include "core/quantitycheck.h"
#include "core/text.h"
#include "plainsaletest.h"
#include "purchases/purchasesave.h"
#include "sales/salesave.h"
#include "support/params.h"

#include <limits>
#include <memory>

using namespace sales;

namespace {

enum class Bill { GSTSale, PlainSale, Purchase };

struct QuantityCase {
    const char* name;
    Bill bill;
    double qty;          // the second line's quantity
    const char* reason;  // "" when the bill is saved
};

void PrintTo(const QuantityCase& c, std::ostream* os) { *os << c.name; }

constexpr qint64 kItem = 7;

class BillQuantityTest : public PlainSaleTest {
protected:
    void SetUp() override
    {
        PlainSaleTest::SetUp();
        // Ten units bought through the purchase save: one batch of 10, stock 10.
        const SaveResult bought = purchase(10);
        ASSERT_TRUE(bought.ok) << qPrintable(bought.failure.description);
    }

    SaveResult purchase(double secondQty, bool withSecondLine = false)
    {
        purchases::PurchaseBill b;
        b.header.isCash = true;
        b.header.partyName = QStringLiteral("SUPPLIER");
        b.header.date = QDate(2024, 3, 1);
        b.header.purchaseDate = QDate(2024, 3, 1);
        b.lines = {purchaseLine(withSecondLine ? 1 : secondQty)};
        if (withSecondLine) b.lines.push_back(purchaseLine(secondQty));
        return purchases::savePurchase(db, b, {purchases::PurchaseKind::GST, false, QString::number(kPeriod), "4"});
    }
    static purchases::PurchaseLine purchaseLine(double qty)
    {
        purchases::PurchaseLine l;
        l.itemCode = purchases::CellNumber::plain(double(kItem));
        l.qty = {qty, purchases::CellNumber::Shown::Typed, numberText(qty)};
        l.cp = purchases::CellNumber::fixed(10);
        return l;
    }

    SaveResult save(Bill bill, double secondQty)
    {
        const QVector<SaleLine> lines{line(kItem, 1), line(kItem, secondQty)};
        switch (bill) {
        case Bill::GSTSale: {
            SaleBill b;
            b.isCash = true;
            b.partyName = QStringLiteral("RAVI");
            b.date = QDate(2024, 3, 5);
            b.lines = lines;
            SaleSaveContext ctx;
            ctx.period = kPeriod;
            ctx.userCode = QStringLiteral("4");
            return saveSale(db, b, ctx);
        }
        case Bill::PlainSale: {
            plain = std::make_unique<PlainSaleBill>(settings());
            plain->startNew(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
            plain->header.isCash = true;
            plain->header.partyName = "RAVI";
            enter(*plain, lines);
            return sales::save(db, *plain);
        }
        case Bill::Purchase: return purchase(secondQty, true);
        }
        return {};
    }

    // Every row of every table a sale or a purchase writes.
    QStringList everything()
    {
        return tableRows({"SalesMain", "SalesSub", "SalesSubPurchase", "PurchaseMain", "PurchaseSub", "MItemStock"});
    }
    QString stock()
    {
        return numberText(value("SELECT QtyInHand FROM MItemStock WHERE ItemCode = ? AND ExhibitionCode = ?",
                                {kItem, kPeriod})
                              .toDouble());
    }
    QString batches()
    {
        return numberText(value("SELECT SUM(BalanceQty) FROM PurchaseSub WHERE ItemCode = ? AND ExhibitionCode = ? "
                                "AND IsInUse <> 0",
                                {kItem, kPeriod})
                              .toDouble());
    }

    std::unique_ptr<PlainSaleBill> plain;
};

class LineQuantityTest : public BillQuantityTest, public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(LineQuantityTest, ARefusedQuantityStoresNothingAndNamesItsLine)
{
    const QuantityCase& c = GetParam();
    const QStringList before = everything();
    const SaveResult r = save(c.bill, c.qty);
    const QString reason = QString::fromUtf8(c.reason);
    if (reason.isEmpty()) {
        EXPECT_TRUE(r.ok) << qPrintable(cannotSaveText(r.reasons) + r.failure.description);
    } else {
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(r.reasons.size(), 1) << qPrintable(cannotSaveText(r.reasons));
        EXPECT_EQ(r.reasons.first().text, reason);
        EXPECT_EQ(r.reasons.first().line, 1);
        EXPECT_EQ(r.reasons.first().column, 5);  // "Qty" in the sale and the purchase grid alike
        EXPECT_EQ(everything(), before);
    }
    EXPECT_EQ(stock(), batches());
}

const double kNaNText = QStringLiteral("NaN").toDouble();  // what "NaN" reads as a number
const double kOverflowText = Val(QStringLiteral("1e999"));  // typed digits beyond any double

INSTANTIATE_TEST_SUITE_P(
    Quantities, LineQuantityTest,
    ::testing::Values(
        QuantityCase{"NegativeSale", Bill::GSTSale, -5, "Qty of line 2 cannot be negative"},
        QuantityCase{"NegativePlainSale", Bill::PlainSale, -5, "Qty of line 2 cannot be negative"},
        QuantityCase{"NegativePurchase", Bill::Purchase, -5, "Qty of line 2 cannot be negative"},
        QuantityCase{"HugeSale", Bill::GSTSale, 1e15, "Qty of line 2 cannot be more than 1000000000"},
        QuantityCase{"HugePlainSale", Bill::PlainSale, 1e15, "Qty of line 2 cannot be more than 1000000000"},
        QuantityCase{"HugePurchase", Bill::Purchase, 1e15, "Qty of line 2 cannot be more than 1000000000"},
        QuantityCase{"NaNTextSale", Bill::GSTSale, kNaNText, "Qty of line 2 is not a number"},
        QuantityCase{"NaNTextPurchase", Bill::Purchase, kNaNText, "Qty of line 2 is not a number"},
        QuantityCase{"OverflowingTextPlainSale", Bill::PlainSale, kOverflowText, "Qty of line 2 is not a number"},
        QuantityCase{"PurchaseOfTheBoundItself", Bill::Purchase, kMaxLineQuantity, ""},
        QuantityCase{"SaleWithinTheBatch", Bill::GSTSale, 4, ""}),
    caseName<QuantityCase>);

// Selling more than the batches hold is no quantity fault: the bill saves, the batch is
// emptied and stock goes below 0 by what no batch covered.
TEST_F(BillQuantityTest, SellingMoreThanTheBatchesHoldStillSaves)
{
    const SaveResult r = save(Bill::GSTSale, 14);
    ASSERT_TRUE(r.ok) << qPrintable(cannotSaveText(r.reasons) + r.failure.description);
    EXPECT_EQ(stock(), "-5");
    EXPECT_EQ(batches(), "0");
}

}  // namespace
