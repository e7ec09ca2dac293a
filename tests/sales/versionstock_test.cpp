// Where a modification takes back the stock of the version it replaces: each of the four
// stock documents saved, then modified in the current working period, its first version
// saved either in that period or in an earlier one. The stock rows of both periods must
// come out as listed, and as the recalculation of each period would set them.
#include "purchases/purchasereturnstore.h"
#include "purchases/purchasesave.h"
#include "purchases/purchasestore.h"
#include "sales/salereturnstore.h"
#include "sales/salesave.h"
#include "salereturntest.h"
#include "stock/stockposting.h"

namespace {

namespace pr = purchasereturns;
using purchases::CellNumber;

constexpr qint64 kPeriod = 3;
constexpr qint64 kEarlier = 2;

enum class Document { SaleBill, SaleReturn, Purchase, PurchaseReturn };

struct VersionCase {
    const char* name;
    Document document;
    qint64 savedIn;     // the working period of the first version; the modification is in 3
    const char* stock;  // "item period quantity" of every stock row after the modification
};

class VersionStock : public SaleReturnTest, public ::testing::WithParamInterface<VersionCase> {
protected:
    static QString periodText(qint64 period) { return QString::number(period); }

    // The purchase of buy(); then item 7 raised to 6 and item 8 dropped.
    void purchaseThenModify(qint64 savedIn)
    {
        const SaveResult added = buy(savedIn);
        ASSERT_TRUE(added.ok) << qPrintable(added.failure.description + cannotSaveText(added.reasons));
        auto shown = okValue(purchases::loadPurchase(db, added.code));
        ASSERT_TRUE(shown);
        shown->lines[0].qty = CellNumber::fromText("6");
        shown->lines.removeAt(1);
        const SaveResult modified =
            purchases::savePurchase(db, *shown, {purchases::PurchaseKind::GST, true, periodText(kPeriod), "4"});
        ASSERT_TRUE(modified.ok) << qPrintable(modified.failure.description + cannotSaveText(modified.reasons));
    }

    // The purchase of buy() in the first version's period; 2 of item 7 returned there,
    // then the return modified to 1 of item 7 and 1 of item 8.
    void purchaseReturnThenModify(qint64 savedIn)
    {
        const SaveResult bought = buy(savedIn);
        ASSERT_TRUE(bought.ok) << qPrintable(bought.failure.description + cannotSaveText(bought.reasons));
        auto ret = okValue(pr::readPurchaseForReturn(db, periodText(savedIn), bought.number));
        ASSERT_TRUE(ret);
        ret->header.date = QDate(2024, 3, 5);
        ret->lines[0].retQty = CellNumber::fixed(2);
        const SaveResult returned =
            pr::savePurchaseReturn(db, *ret, {pr::ReturnKind::GST, false, periodText(savedIn), "4", false});
        ASSERT_TRUE(returned.ok) << qPrintable(returned.failure.description + cannotSaveText(returned.reasons));
        auto stored = okValue(pr::loadPurchaseReturn(db, returned.code));
        ASSERT_TRUE(stored);
        stored->lines[0].retQty = CellNumber::fixed(1);
        stored->lines[1].retQty = CellNumber::fixed(1);
        const SaveResult modified =
            pr::savePurchaseReturn(db, *stored, {pr::ReturnKind::GST, true, periodText(kPeriod), "4", false});
        ASSERT_TRUE(modified.ok) << qPrintable(modified.failure.description + cannotSaveText(modified.reasons));
    }

    // Item 7 sold 4 and item 8 sold 2; then item 7 lowered to 3 and item 8 dropped.
    void saleThenModify(qint64 savedIn)
    {
        const SaveResult added = sell({saleLine(7, 4), saleLine(8, 2)}, savedIn);
        ASSERT_TRUE(added.ok) << qPrintable(added.failure.description + cannotSaveText(added.reasons));
        const SaveResult modified = sell({saleLine(7, 3)}, kPeriod, added.code.toLongLong());
        ASSERT_TRUE(modified.ok) << qPrintable(modified.failure.description + cannotSaveText(modified.reasons));
    }

    // A bill of 6 of item 7 and 3 of item 8 sold in the first version's period; 2 of item
    // 7 returned there, then the return modified to 1 of item 8.
    void saleReturnThenModify(qint64 savedIn)
    {
        const SaveResult sold = sell({saleLine(7, 6), saleLine(8, 3)}, savedIn);
        ASSERT_TRUE(sold.ok) << qPrintable(sold.failure.description + cannotSaveText(sold.reasons));
        const SaveResult added = sales::saveSaleReturn(db, returnOf(sold.number, {line(7, 2)}), ctx(false, savedIn));
        ASSERT_TRUE(added.ok) << qPrintable(added.failure.description + cannotSaveText(added.reasons));
        sales::SaleReturn r = returnOf(sold.number, {line(8, 1)});
        r.code = added.code.toLongLong();
        const SaveResult modified = sales::saveSaleReturn(db, r, ctx(true, kPeriod));
        ASSERT_TRUE(modified.ok) << qPrintable(modified.failure.description + cannotSaveText(modified.reasons));
    }

    // A cash sale of the lines in the period; with `code`, the modification of that bill.
    SaveResult sell(const QVector<sales::SaleLine>& lines, qint64 period, qint64 code = 0)
    {
        sales::SaleBill b;
        b.isCash = true;
        b.partyName = "RAVI";
        b.code = code;
        b.lines = lines;
        sales::SaleSaveContext c;
        c.editing = code != 0;
        c.period = period;
        c.userCode = "4";
        return sales::saveSale(db, b, c);
    }

    // A cash purchase of 5 of item 7 and 2 of item 8 in the period.
    SaveResult buy(qint64 period)
    {
        purchases::PurchaseBill b;
        b.header.partyName = "SUPPLIER";
        b.header.isCash = true;
        b.lines = {purchaseLine(7, 5), purchaseLine(8, 2)};
        return purchases::savePurchase(db, b, {purchases::PurchaseKind::GST, false, periodText(period), "4"});
    }
    static purchases::PurchaseLine purchaseLine(qint64 item, double qty)
    {
        purchases::PurchaseLine l;
        l.itemCode = CellNumber::plain(double(item));
        l.qty = CellNumber::plain(qty);
        l.cp = CellNumber::fixed(10);
        return l;
    }
    static sales::SaleLine saleLine(qint64 item, double qty)
    {
        sales::SaleLine l;
        l.itemKey = item;
        l.qty = qty;
        l.rate = 10;
        return l;
    }
    QStringList stockRows() { return rows("SELECT ItemCode, ExhibitionCode, QtyInHand FROM MItemStock ORDER BY 2, 1"); }
};

TEST_P(VersionStock, TheReplacedVersionsStockGoesBackToThePeriodItsLinesWerePostedIn)
{
    const VersionCase& c = GetParam();
    switch (c.document) {
    case Document::SaleBill: saleThenModify(c.savedIn); break;
    case Document::SaleReturn: saleReturnThenModify(c.savedIn); break;
    case Document::Purchase: purchaseThenModify(c.savedIn); break;
    case Document::PurchaseReturn: purchaseReturnThenModify(c.savedIn); break;
    }
    if (HasFatalFailure()) return;
    const QStringList after = stockRows();
    EXPECT_EQ(after, QString::fromLatin1(c.stock).split('\n'));
    // The documents in use alone give the same stock.
    for (qint64 period : {kEarlier, kPeriod})
        ASSERT_FALSE(stock::recalculateStock(db, periodText(period)).failed());
    EXPECT_EQ(stockRows(), after);
}

const VersionCase kCases[] = {
    {"SaleBill", Document::SaleBill, kPeriod, "7 3 -3\n8 3 0"},
    {"SaleBillOfAnEarlierPeriod", Document::SaleBill, kEarlier, "7 2 0\n8 2 0\n7 3 -3"},
    {"SaleReturn", Document::SaleReturn, kPeriod, "7 3 -6\n8 3 -2"},
    {"SaleReturnOfAnEarlierPeriod", Document::SaleReturn, kEarlier, "7 2 -6\n8 2 -3\n8 3 1"},
    {"Purchase", Document::Purchase, kPeriod, "7 3 6\n8 3 0"},
    {"PurchaseOfAnEarlierPeriod", Document::Purchase, kEarlier, "7 2 0\n8 2 0\n7 3 6"},
    {"PurchaseReturn", Document::PurchaseReturn, kPeriod, "7 3 4\n8 3 1"},
    {"PurchaseReturnOfAnEarlierPeriod", Document::PurchaseReturn, kEarlier, "7 2 5\n8 2 2\n7 3 -1\n8 3 -1"},
};
INSTANTIATE_TEST_SUITE_P(Documents, VersionStock, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
