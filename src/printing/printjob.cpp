#include "printing/printjob.h"

#include "core/textlayout.h"

namespace printing {

void PrintJob::MakePageHeader(int report)
{
    for (QString& h : pageHeaders) h.clear();
    if (report == kReportTextBill) lineWidth = 40;
    else if (report == kReportReceiptBill) lineWidth = 34;
    ruleLine = strRepeatChar(QStringLiteral("-"), lineWidth);
}

void PrintJob::ReportHeader() { PrintLine(QString()); }

void PrintJob::PrintLine(const QString& text)
{
    lineCount += 1;
    if (lineCount >= pageLength) {
        EjectPage();
        if (printToPort) {
            ReportHeader();
            PrintPageHeader();
        }
    }
    // Lines of 46 characters or more are printed condensed; the text bills never are.
    if (lineWidth >= 46)
        writeLine(PrnCtrl(QStringLiteral("CO"), printToPort) + text + PrnCtrl(QStringLiteral("COF"), printToPort));
    else
        writeLine(text);
}

void PrintJob::PrintPageHeader()
{
    if (!pageHeaders[0].isEmpty()) PrintLine(PadString(pageHeaders[0], lineWidth));
    for (size_t i = 1; i < pageHeaders.size(); ++i)
        if (!pageHeaders[i].isEmpty()) PrintLine(pageHeaders[i]);
}

void PrintJob::EjectPage()
{
    // The file and the receipt printer take one continuous page.
    if (!printToPort) return;
    while (lineCount < pageLength) {
        lineCount += 1;
        writeLine(QString());
    }
    // No form feed: the form is moved on by empty lines alone.
    if (lineCount == pageLength) {
        int extra = 0;
        if (pageLength == 35) extra = 1;
        else if (pageLength > 50) extra = 17;
        for (int i = 0; i < extra; ++i) writeLine(QString());
    }
    lineCount = 0;
}

QByteArray printerBytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toLatin1();
        out += "\r\n";
    }
    return out;
}

}  // namespace printing
