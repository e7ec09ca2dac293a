#pragma once
// What a helper program at another counter saves, bill after bill: a cash bill of one
// unit of the item at 100, worked out as the window would, under the context's period and
// user. Header-only: only helpers that link the sales area include it.
#include "sales/salesave.h"

#include <QDate>

inline sales::SaleSaveContext counterSaleContext()
{
    sales::SaleSaveContext ctx;
    ctx.period = 3;
    ctx.userCode = QStringLiteral("5");
    return ctx;
}

inline sales::SaleBill counterCashBill(const QString& party, qint64 itemKey)
{
    sales::SaleBill bill;
    bill.isCash = true;
    bill.partyName = party;
    bill.date = QDate(2024, 4, 2);
    sales::SaleLine line;
    line.itemKey = itemKey;
    line.qty = 1;
    line.rate = 100;
    bill.lines = {line};
    sales::recomputeForSave(bill, false, sales::RoundOff::Off);
    return bill;
}
