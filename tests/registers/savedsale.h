#pragma once
// A GST sale bill of one line, worked out and saved as the bill window saves it, in
// working period 3: the registers' tests read what a real save stored.
#include "sales/salecalc.h"
#include "sales/salesave.h"

#include <gtest/gtest.h>

// The bill's header as given, one line of `qty` of the item at `rate` and the GST rates
// within the state; a failed save fails the test.
inline void saveOneLineSale(const QSqlDatabase& db, sales::SaleBill bill, qint64 itemKey, double qty, double rate,
                            double cgst, double sgst, double igst)
{
    sales::SaleLine line;
    line.itemKey = itemKey;
    line.qty = qty;
    line.rate = rate;
    sales::setTaxRates(line, cgst, sgst, igst, 0, false);
    bill.lines = {line};
    sales::recomputeForSave(bill, false, sales::RoundOff::Off);
    sales::SaleSaveContext ctx;
    ctx.period = 3;
    ctx.userCode = QStringLiteral("4");
    const SaveResult saved = sales::saveSale(db, bill, ctx);
    ASSERT_TRUE(saved.ok) << qPrintable(cannotSaveText(saved.reasons) + saved.failure.description);
}
