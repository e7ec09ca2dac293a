#pragma once
// A data file with items and purchase batches for the plain sale bill tests, and a bill
// on it.
#include "sales/plainsalesave.h"
#include "salestest.h"

#include <QSqlQuery>

class PlainSaleTest : public SaleTest {
protected:
    static constexpr qint64 kPeriod = 3;
    static constexpr qint64 kEarlier = 2;

    void SetUp() override
    {
        SaleTest::SetUp();
        for (qint64 item : {7, 8, 9}) makeItem(item, {{"SP", 20}});
    }

    sales::PlainSaleSettings settings(const QString& company = QStringLiteral("5")) const
    {
        sales::PlainSaleSettings s;
        s.db = db;
        s.period = QString::number(kPeriod);
        s.companyCode = company;
        s.userCode = QStringLiteral("4");
        return s;
    }

    // A purchase line (a batch) in use: Qty = TotalQty = BalanceQty = qty, selling price sp.
    void addBatch(qint64 name, qint64 slNo, qint64 item, double qty, double sp = 0, qint64 period = kPeriod)
    {
        insertRow("PurchaseSub", {{"Code", name * 100 + slNo + period * 10000}, {"Name", name}, {"SlNo", slNo},
                                  {"ItemCode", item}, {"Qty", qty}, {"TotalQty", qty}, {"SoldQty", 0},
                                  {"BalanceQty", qty}, {"SellingPrice", sp}, {"IsInUse", 1},
                                  {"ExhibitionCode", period}});
    }

    static sales::SaleLine line(qint64 item, double qty, double rate = 100)
    {
        sales::SaleLine l;
        l.itemKey = item;
        l.itemCode = QStringLiteral("IC%1").arg(item);
        l.description = QStringLiteral("ITEM %1").arg(item);
        l.qty = qty;
        l.rate = rate;
        return l;
    }

    // A bill in Add holding `lines` (then five blank rows), computed.
    static void enter(sales::PlainSaleBill& bill, const QVector<sales::SaleLine>& lines)
    {
        bill.lines().setLines(lines);
        bill.lines().appendBlankRows(5);
        for (int r = 1; r <= lines.size(); ++r) bill.calculateLine(r);
        bill.calculateTotal();
    }

    // Saves the bill and, when saved, shows the new version in View as the window does.
    SaveResult saveAndShow(sales::PlainSaleBill& bill, const std::optional<accounts::Voucher>& receipt = std::nullopt)
    {
        const SaveResult r = sales::save(db, bill, receipt);
        if (r.ok) {
            bill.setEditing(false);
            EXPECT_FALSE(bill.getDetail(r.code).failed());
        }
        return r;
    }

    // "Qty @ Rate" of each line with an item, in grid order.
    static QStringList priced(const sales::PlainSaleBill& bill)
    {
        QStringList out;
        for (int r = 1; r <= bill.lines().lineCount(); ++r)
            if (bill.lines().line(r).itemKey != 0)
                out << bill.cellText(r, sales::SaleCol::Qty) + " @ " + bill.cellText(r, sales::SaleCol::Rate);
        return out;
    }
};
