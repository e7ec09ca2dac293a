#pragma once
// The receipt prints: the two-copy layout crptReceipt and the single layout
// crptReceiptSingle, filled with the values of one stored receipt and the firm's
// heading. Every value reaches the layout as the text of one of its text objects.
#include "core/failure.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>

namespace accounts {

enum class ReceiptLayout { TwoCopies, Single };

// The layout the receipt type setting chooses: exactly "Single" (letter case included)
// is the single layout; anything else the two-copy layout.
ReceiptLayout receiptLayoutFor(const QString& receiptType);
// "crptReceipt" or "crptReceiptSingle".
QString receiptLayoutName(ReceiptLayout layout);

// The firm's heading as the program-wide values hold it.
struct FirmHeading {
    QString companyName;
    QString address1, address2, address3;
    QString phone1, phone2;
    QString description2;
};

// Address 1, then " , " and address 2 and address 3 when each holds more than blanks.
QString companyAddressLine(const FirmHeading& firm);
// "Phone No.: " and phone 1, then " , " and phone 2 when it holds more than blanks.
QString companyPhoneLine(const FirmHeading& firm);
// The amount in words on a receipt: the words and " Only".
QString amountInWordsOnReceipt(double amount);

struct ReceiptPrintContext {
    QString exhibitionCode;  // only receipts of this working period are printed
    FirmHeading firm;
    bool hostel = false;     // the single layout names a student and the father
};

enum class ReceiptFilled {
    Filled,
    NotFound,  // no in-use receipt of the period has that Code
};

// Fills the report (its layout already loaded) with the receipt whose Code is given; the
// failure when the receipt or its party cannot be read.
Fetched<ReceiptFilled> fillReceipt(const QSqlDatabase& db, const QString& receiptCode, ReceiptLayout layout,
                                   const ReceiptPrintContext& ctx, reports::Report* report);

}  // namespace accounts
