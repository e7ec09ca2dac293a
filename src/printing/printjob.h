#pragma once
// The text print engine's state for one print: page length, line width, the line count
// of the page, the rule, the continuation-page headers and the two flags. A bill is
// composed whole into the job's lines; the job writes nothing to any device itself.
//
// Paging on the printer port: a page holds at most pageLength - 1 bill lines; the line
// that reaches the page length is preceded by the page's end (empty lines, one more for
// 35-line pages) and the next page's header (one empty line). Into the receipt file the
// receipt is one continuous page.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace printing {

// The engine's report numbers.
constexpr int kReportTextBill = 107;     // forty columns, to the text printer port
constexpr int kReportReceiptBill = 111;  // thirty-four columns, into SaleBill.txt

// Output devices.
constexpr int kDeviceScreen = 1;   // the receipt file, then printed through the text viewer
constexpr int kDevicePrinter = 2;  // the text printer port

class PrintJob {
public:
    int printDevice = 0;
    int pageLength = 0;
    int lineWidth = 0;
    double lineCount = 0;
    QString ruleLine;
    std::array<QString, 7> pageHeaders;
    bool printToPort = false;
    bool reportHasData = false;

    // Sets the line width and the rule for the report, empties the page headers.
    void MakePageHeader(int report);
    // The report header of a continuation page: one empty line.
    void ReportHeader();
    // One line of the report; pages are ended and begun here.
    void PrintLine(const QString& text);
    // The page headers of a continuation page.
    void PrintPageHeader();
    // Ends the page on the port (fills it with empty lines); does nothing into the file.
    void EjectPage();

    // A line straight to the output, not counted on the page.
    void writeLine(const QString& text) { m_lines << text; }

    const QStringList& lines() const { return m_lines; }
    void clearLines() { m_lines.clear(); }

private:
    QStringList m_lines;
};

// The lines as the printer takes them: Latin-1 bytes, each line ended by CR LF.
QByteArray printerBytes(const QStringList& lines);

}  // namespace printing
