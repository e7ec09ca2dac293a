#pragma once
// A data file with items and document lines for the stock module's tests.
#include "support/fixture.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

// The working period the tests post in; kOtherPeriod is an earlier one.
inline const QString kPeriod = QStringLiteral("3");
inline const QString kOtherPeriod = QStringLiteral("2");

class StockTest : public DbTest {
protected:
    // An item with Code `code`; `fields` overrides columns (SP, MRP, CGST, IsService ...).
    void makeItem(qint64 code, const QVariantMap& fields = {});

    // A line of a line table (PurchaseSub, SalesSub, PurchaseReturnSub, SaleReturnSub)
    // with TotalQty `qty`; `fields` overrides columns (IsInUse, ExhibitionCode ...).
    void addLine(const QString& table, qint64 item, double qty, const QVariantMap& fields = {});

    // A purchase line (a batch) of purchase `name`, line `slNo`, in use, of kPeriod,
    // with Qty = TotalQty = BalanceQty = qty unless `fields` says otherwise.
    void addBatch(qint64 name, qint64 slNo, qint64 item, double qty, const QVariantMap& fields = {});

    // A stock row of the period.
    void addStockRow(qint64 item, const QVariantMap& fields, const QString& period = kPeriod);

    // A dated rate of an item (of kOtherPeriod: rates are read across periods); `rates`
    // gives Rate or Rate1..Rate3 and may override any column.
    void addRate(qint64 id, qint64 item, const QDate& date, const QVariantMap& rates, const QVariant& party = {});


    // QtyInHand of the item's stock row of the period; invalid when there is no row.
    QVariant stockQty(qint64 item, const QString& period = kPeriod);
};
