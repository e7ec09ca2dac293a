#include "sms/bulksms.h"

#include "core/sheets/workbook.h"

#include <QFileInfo>

namespace sms {

int bulkColumn(const QString& box, int fallback)
{
    bool number = false;
    const int column = box.trimmed().toInt(&number);
    return number && column > 0 ? column : fallback;
}

Fetched<QList<BulkRow>> loadBulkSheet(const QString& path, int mobileColumn, int messageColumn)
{
    using Rows = QList<BulkRow>;
    const auto unreadable = [](const QString& reason) {
        return fetchFailed<Rows>(plainFailure(QStringLiteral("Cannot read the file - ") + reason));
    };
    // The dialog offers workbooks; a text file chosen there is not read as a list.
    if (QFileInfo(path).isFile() && sheets::formatOf(path) == sheets::Format::Csv)
        return unreadable(QStringLiteral("it is not an Excel workbook"));
    sheets::OpenedWorkbook opened = sheets::openWorkbook(path);
    if (!opened.ok()) return unreadable(opened.failure.description);
    const std::unique_ptr<sheets::WorkbookReader> reader = std::move(opened.value());
    if (reader->sheetNames().isEmpty()) return unreadable(QStringLiteral("the workbook holds no sheet"));

    Rows rows;
    int expected = 2;  // the walk skips rows without a cell; such a row ends the list
    const bool read = reader->forEachRow(0, [&](int number, const sheets::Row& cells) {
        if (number == 1) return true;
        if (number != expected) return false;
        const QString mobile = sheets::cellAt(cells, mobileColumn - 1).toText();
        if (mobile.trimmed().isEmpty()) return false;
        rows.append({mobile, sheets::cellAt(cells, messageColumn - 1).toText()});
        ++expected;
        return true;
    });
    if (!read && !reader->error().isEmpty()) return unreadable(reader->error());
    return rows;
}

BulkCounts sendBulk(const SmsGateway& gateway, const QList<BulkRow>& rows, const BulkProgress& progress)
{
    BulkCounts counts;
    for (int i = 0; i < rows.size(); ++i) {
        if (progress) progress(i, int(rows.size()));
        const BulkRow& row = rows[i];
        if (row.mobile.trimmed().isEmpty()) continue;
        if (sendSMSTyped(gateway, row.mobile, row.message).outcome == SmsOutcome::Sent)
            ++counts.sent;
        else
            ++counts.notSent;
    }
    if (progress) progress(int(rows.size()), int(rows.size()));
    return counts;
}

QString bulkCountsMessage(const BulkCounts& counts)
{
    return QStringLiteral("SMS sent : %1\rNot sent : %2").arg(counts.sent).arg(counts.notSent);
}

}  // namespace sms
