#pragma once
// A sale-return memo laid out on one of the four bill layouts: the layout's title becomes
// "Sale Return" and its number caption "Memo. No.", the header texts come from the memo,
// and its lines (with their stock rows) take the place of the bill rows. The memo tables
// are read only; a memo is found by its number alone.
#include "printing/billlayouts.h"

#include <QDate>

namespace printing {

struct Memo {
    QString name;
    QString date;     // "5/4/2011": the stored parts as they are
    bool hasBuyer = false;
    QString buyerName, buyerAddress;  // the address on one line
    double totalAmount = 0;
};

// "Sale Return" ... " Only": the texts of a memo on the layout, in one copy or, on the
// two-copy layout, in both.
void fillSaleReturnMemo(reports::Report& report, const Memo& memo, bool bothCopies);

// The memo `memoNo` on the layout, with its lines in line-number order and the stock
// rows bound as the table "MStock". NothingToPrint without a memo or without its total;
// a buyer look-up that fails is in `notices` and leaves the buyer's texts empty.
BillReport makeSaleReturnMemoReport(const QSqlDatabase& db, BillLayout layout, const QString& memoNo);

}  // namespace printing
