// The text print engine: paging on the port, the receipt file, the outputs and the
// report numbers it answers to.
#include "printingtest.h"
#include "support/params.h"

#include "printing/textbills.h"

#include <QProcess>

using namespace printing;

namespace {

// The PATH the queue's command is looked for on, for the object's life: `folder` first,
// or `folder` alone.
class SearchPath {
public:
    enum Place { Before, Only };
    SearchPath(const QString& folder, Place place) : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", place == Only ? folder.toLocal8Bit() : folder.toLocal8Bit() + ":" + m_old);
    }
    ~SearchPath() { qputenv("PATH", m_old); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    QByteArray m_old;
};

QString billLine(int n) { return QStringLiteral("line %1").arg(n); }

// A bill procedure that finds its bill and prints `count` numbered lines.
BillProcedure fakeBill(int count)
{
    return [count](PrintJob& job) {
        job.reportHasData = true;
        for (int i = 1; i <= count; ++i) job.PrintLine(billLine(i));
        return Failure{};
    };
}

QStringList numbered(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i) out << billLine(i);
    return out;
}
QStringList empties(int n) { return QStringList(n, QString()); }

struct PagingCase {
    const char* name;
    int report;
    int lines;
    const char* company;
    QStringList expected;
};

void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class PagingTest : public PrintingTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(PagingTest, WritesTheBillWithItsPageEnds)
{
    const PagingCase& c = GetParam();
    PrintJob job;
    job.pageLength = 35;
    job.printDevice = c.report == kReportTextBill ? kDevicePrinter : kDeviceScreen;
    const TextPort port{TextPort::Kind::File, path("port.txt")};
    const PrintOutcome out = sendReportTo(job, job.printDevice, folder(), "SaleBill.txt", c.report,
                                          fakeBill(c.lines), port, c.company);
    ASSERT_EQ(out.status, PrintStatus::Printed);
    const QString written = c.report == kReportTextBill ? path("port.txt") : path("SaleBill.txt");
    EXPECT_EQ(fileLines(written), c.expected);
    EXPECT_EQ(out.file, c.report == kReportTextBill ? QString() : path("SaleBill.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    TextPrint, PagingTest,
    ::testing::Values(
        PagingCase{"TwentyLinesAreFilledToAFormOf36", kReportTextBill, 20, "5", numbered(1, 20) + empties(16)},
        PagingCase{"CompanyOneEndsTwentyLinesWithEightEmptyLines", kReportTextBill, 20, "1",
                   numbered(1, 20) + empties(8)},
        PagingCase{"FortyLinesBreakAfterLine34AndFillTheSecondForm", kReportTextBill, 40, "5",
                   numbered(1, 34) + empties(2) + numbered(35, 40) + empties(30)},
        PagingCase{"CompanyOneBreaksLongBillsAlikeAndEndsWithEightEmptyLines", kReportTextBill, 40, "1",
                   numbered(1, 34) + empties(2) + numbered(35, 40) + empties(8)},
        PagingCase{"ReceiptFileHoldsExactlyTheBillHoweverLong", kReportReceiptBill, 80, "5", numbered(1, 80)},
        PagingCase{"ReceiptFileOfCompanyOneEndsWithEightEmptyLines", kReportReceiptBill, 20, "1",
                   numbered(1, 20) + empties(8)}),
    caseName<PagingCase>);

TEST_F(PrintingTest, TheRuleIsAsWideAsTheReportsLine)
{
    PrintJob job;
    job.MakePageHeader(kReportTextBill);
    EXPECT_EQ(job.ruleLine, QString(40, '-'));
    job.MakePageHeader(kReportReceiptBill);
    EXPECT_EQ(job.ruleLine, QString(34, '-'));
}

TEST_F(PrintingTest, APortFileReceivesLatin1LinesEndedByCarriageReturnAndLineFeed)
{
    PrintJob job;
    job.pageLength = 35;
    const BillProcedure bill = [](PrintJob& j) {
        j.reportHasData = true;
        j.PrintLine(QString::fromUtf8("Caf\u00e9 Road"));
        j.PrintLine(QString());
        j.PrintLine("Total  1.00");
        return Failure{};
    };
    sendReportTo(job, kDevicePrinter, folder(), "SaleBill.txt", kReportTextBill, bill,
                 {TextPort::Kind::File, path("port.txt")}, "1");
    QFile f(path("port.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray expected("Caf\xe9 Road\r\n\r\nTotal  1.00\r\n");
    for (int i = 0; i < 8; ++i) expected += "\r\n";
    EXPECT_EQ(f.readAll(), expected);
}

TEST_F(PrintingTest, AFailingBillProcedurePrintsNothingAndReturnsItsFailure)
{
    QFile old(path("SaleBill.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last bill\r\n");
    old.close();
    const BillProcedure failing = [](PrintJob& j) {
        j.reportHasData = true;
        j.PrintLine("half a bill");
        return Failure{-2147467259, "disk I/O error", kReportSaleBillUSB};
    };
    for (int device : {kDevicePrinter, kDeviceScreen}) {
        PrintJob job;
        job.pageLength = 35;
        const PrintOutcome out = sendReportTo(job, device, folder(), "SaleBill.txt", kReportReceiptBill, failing,
                                              {TextPort::Kind::File, path("port.txt")}, "5");
        EXPECT_EQ(out.status, PrintStatus::Failed);
        EXPECT_EQ(out.failure.procedure, kReportSaleBillUSB);
        EXPECT_EQ(out.failure.description, "disk I/O error");
    }
    EXPECT_FALSE(QFile::exists(path("port.txt")));
    EXPECT_EQ(fileLines(path("SaleBill.txt")), QStringList());
}

TEST_F(PrintingTest, AnUnopenableDeviceIsReportedUnderSendReportTo)
{
    PrintJob job;
    job.pageLength = 35;
    const PrintOutcome out = sendReportTo(job, kDevicePrinter, folder(), "SaleBill.txt", kReportTextBill, fakeBill(3),
                                          {TextPort::Kind::Device, path("no/such/lp0")}, "5");
    EXPECT_EQ(out.status, PrintStatus::Failed);
    EXPECT_EQ(out.failure.procedure, "sendReportTo");
    EXPECT_EQ(out.failure.number, kErrPortAccess);
}

struct PortCase {
    const char* name;
    const char* setting;
    bool valid;
    TextPort::Kind kind;
    const char* target;
};

void PrintTo(const PortCase& c, std::ostream* os) { *os << c.name; }

class PortSettingTest : public PrintingTest, public ::testing::WithParamInterface<PortCase> {};

TEST_P(PortSettingTest, ReadsTheMachinesPortSetting)
{
    const PortCase& c = GetParam();
    setTextPrinterPort(c.setting);
    const Fetched<TextPort> port = textPrinterPort();
    EXPECT_EQ(port.ok(), c.valid) << port.failure.description.toStdString();
    if (!c.valid) return;
    EXPECT_EQ(port.value().kind, c.kind);
    EXPECT_EQ(port.value().target, c.target);
}

INSTANTIATE_TEST_SUITE_P(
    TextPrint, PortSettingTest,
    ::testing::Values(PortCase{"UnsetIsTheDefaultQueue", "", true, TextPort::Kind::DefaultQueue, ""},
                      PortCase{"Device", "device:/dev/usb/lp0", true, TextPort::Kind::Device, "/dev/usb/lp0"},
                      PortCase{"Queue", "queue:Counter Epson", true, TextPort::Kind::Queue, "Counter Epson"},
                      PortCase{"File", "file:/srv/bills/out.txt", true, TextPort::Kind::File, "/srv/bills/out.txt"},
                      PortCase{"UnknownKindIsRefused", "LPT1", false, TextPort::Kind::DefaultQueue, ""},
                      PortCase{"KindWithoutTargetIsRefused", "queue:", false, TextPort::Kind::DefaultQueue, ""}),
    caseName<PortCase>);

TEST_F(PrintingTest, AQueueIsFedRawThroughLpWithItsNameAsOneArgument)
{
    EXPECT_EQ(lpArguments({TextPort::Kind::DefaultQueue, {}}), QStringList({"-o", "raw"}));
    EXPECT_EQ(lpArguments({TextPort::Kind::Queue, "Counter; rm -rf /"}),
              QStringList({"-d", "Counter; rm -rf /", "-o", "raw"}));

    // A stand-in lp on the PATH records its arguments and the bytes it is given.
    QDir(folder()).mkpath("bin");
    QFile script(path("bin/lp"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\ncat > '%2'\n")
                     .arg(path("lp-args.txt"), path("lp-data.txt"))
                     .toLocal8Bit());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const Failure f = [&] {
        const SearchPath first(path("bin"), SearchPath::Before);
        return sendToPort({TextPort::Kind::Queue, "Counter Epson"}, "A\r\nB\r\n", "sendReportTo");
    }();
    EXPECT_FALSE(f) << f.description.toStdString();
    QFile args(path("lp-args.txt")), data(path("lp-data.txt"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), "-d\nCounter Epson\n-o\nraw\n");
    EXPECT_EQ(data.readAll(), "A\r\nB\r\n");
}

// A machine without the print system's client: a bill to a queue is not printed, and the
// message says what to install instead of an error number.
TEST_F(PrintingTest, AQueueWithoutTheLpCommandIsAPlainMessage)
{
    QDir(folder()).mkpath("emptybin");
    const SearchPath only(path("emptybin"), SearchPath::Only);
    for (const TextPort& port : {TextPort{TextPort::Kind::DefaultQueue, {}}, TextPort{TextPort::Kind::Queue, "Counter"}}) {
        PrintJob job;
        job.pageLength = 35;
        const PrintOutcome out =
            sendReportTo(job, kDevicePrinter, folder(), "SaleBill.txt", kReportTextBill, fakeBill(3), port, "5");
        EXPECT_EQ(out.status, PrintStatus::Failed);
        EXPECT_EQ(out.failure.number, 0);
        EXPECT_EQ(out.failure.procedure, QString());
        EXPECT_EQ(out.failure.description, missingQueueCommandText());
    }
    EXPECT_TRUE(missingQueueCommandText().contains("\"lp\""));
    EXPECT_TRUE(missingQueueCommandText().contains("cups-client"));
}

TEST_F(PrintingTest, AReportNumberOtherThan107Or111DoesNothingSilently)
{
    bill({});
    item(1, "A100", "Rice", 60);
    line(1, 17, {.netAmountAfterVAT = 50});
    const PrintOutcome out = print(108, 1);
    EXPECT_EQ(out.status, PrintStatus::Ignored);
    EXPECT_FALSE(QFile::exists(path("SaleBill.txt")));
    EXPECT_FALSE(QFile::exists(path("port.txt")));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(receiptsPrinted, 0);
}

}  // namespace
