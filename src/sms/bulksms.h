#pragma once
// Bulk messages: the mobile numbers and texts of a workbook's first sheet, listed and
// then sent one message per row through sendSMS.
#include "core/failure.h"
#include "sms/smssender.h"

#include <QList>
#include <QString>
#include <functional>

namespace sms {

// One listed row: the mobile cell and the message cell as the sheet gives them.
struct BulkRow {
    QString mobile;
    QString message;
};

// The sheet column (1 = A) a column box names: its number when the box holds one above
// 0, else `fallback`.
int bulkColumn(const QString& box, int fallback);

// The rows of the workbook's first sheet from row 2 down to the row before the first
// whose mobile cell, trimmed, is empty; the file is only read. A workbook that cannot be
// read is a plain failure "Cannot read the file - " and the reason.
Fetched<QList<BulkRow>> loadBulkSheet(const QString& path, int mobileColumn, int messageColumn);

struct BulkCounts {
    int sent = 0;     // rows the gateway answered
    int notSent = 0;  // rows refused by sendSMS's checks or failed at the transport
};

// Rows handed to sendSMS so far, of the rows listed.
using BulkProgress = std::function<void(int done, int total)>;

// Sends every row whose mobile cell holds more than blanks, in list order.
BulkCounts sendBulk(const SmsGateway& gateway, const QList<BulkRow>& rows, const BulkProgress& progress = {});

// "SMS sent : <n>", a carriage return, "Not sent : <n>".
QString bulkCountsMessage(const BulkCounts& counts);

}  // namespace sms
