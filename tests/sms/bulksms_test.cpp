// Bulk messages without the window: the rows a workbook lists, and a run's counts.
#include "sms/bulksms.h"
#include "support/loopbackgateway.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sms;

namespace {

QString fixture(const QString& name) { return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath("data/" + name); }

QStringList listed(const QList<BulkRow>& rows)
{
    QStringList out;
    for (const BulkRow& r : rows) out << r.mobile + "|" + r.message;
    return out;
}

struct LoadCase {
    const char* name;
    QString mobileBox, messageBox;
    QStringList rows;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class BulkLoading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(BulkLoading, ListsTheFirstSheetFromRowTwoToTheFirstEmptyMobile)
{
    const LoadCase& c = GetParam();
    const Fetched<QList<BulkRow>> loaded =
        loadBulkSheet(fixture("bulk.xls"), bulkColumn(c.mobileBox, 1), bulkColumn(c.messageBox, 2));
    ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.failure.description);
    EXPECT_EQ(listed(loaded.value()), c.rows);
}

const QStringList kColumnsAB = {"9876543210|Hi A", "9876543211|Hi B", "12345|"};

INSTANTIATE_TEST_SUITE_P(
    Cases, BulkLoading,
    ::testing::Values(LoadCase{"BothBoxesEmptyReadColumnsAAndB", "", "", kColumnsAB},
                      LoadCase{"ABoxHoldingZeroCountsAsEmpty", "0", "00", kColumnsAB},
                      LoadCase{"CustomColumnsThreeAndFive", "3", "5",
                               {"9800000001|Alt one", "9800000002|Alt two", "9800000003|Alt three"}},
                      LoadCase{"AnEmptyMobileInRowTwoListsNothing", "4", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BulkSmsTest, LoadingLeavesTheWorkbookAsItWas)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("bulk.xls");
    ASSERT_TRUE(QFile::copy(fixture("bulk.xls"), copy));
    const auto digest = [&] {
        QFile f(copy);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    const QDateTime modified = QFileInfo(copy).lastModified();
    ASSERT_TRUE(loadBulkSheet(copy, 1, 2).ok());
    EXPECT_EQ(digest(), before);
    EXPECT_EQ(QFileInfo(copy).lastModified(), modified);
}

TEST(BulkSmsTest, AFileThatIsNoWorkbookIsAPlainFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.xls");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just some text");
    f.close();
    const Fetched<QList<BulkRow>> loaded = loadBulkSheet(path, 1, 2);
    ASSERT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.failure.description.startsWith("Cannot read the file - ")) << qPrintable(loaded.failure.description);
    EXPECT_TRUE(loaded.failure.procedure.isEmpty());
    EXPECT_FALSE(loadBulkSheet(dir.filePath("missing.xls"), 1, 2).ok());
}

SmsGateway templateGateway(const QString& address)
{
    SmsGateway g;
    g.sendUrl = address + "/send?to=$mobileno$&text=$msg$&key=$password$";
    g.password = "Pa55-word!";
    g.timeoutMs = 5000;
    return g;
}

const QList<BulkRow> kFourRows = {
    {"9876543210", "Hi A"}, {"9876543211", "Hi B"}, {"12345", "x"}, {"9876543212", ""}};

TEST(BulkSmsTest, SendsTheValidRowsInListOrderAndCountsTheOthers)
{
    LoopbackGateway server;
    QList<int> progress;
    const BulkCounts counts =
        sendBulk(templateGateway(server.address()), kFourRows, [&](int done, int total) { progress << done << total; });
    EXPECT_EQ(server.requests, QStringList({"GET /send?to=9876543210&text=Hi%20A&key=Pa55-word%21 HTTP/1.1",
                                            "GET /send?to=9876543211&text=Hi%20B&key=Pa55-word%21 HTTP/1.1"}));
    EXPECT_EQ(bulkCountsMessage(counts), "SMS sent : 2\rNot sent : 2");
    EXPECT_EQ(progress.mid(progress.size() - 2), QList<int>({4, 4}));
}

TEST(BulkSmsTest, ARowOfBlanksIsPassedOverUncounted)
{
    LoopbackGateway server;
    const BulkCounts counts = sendBulk(templateGateway(server.address()), {{"   ", "Hi"}, {"9876543210", "Hi"}});
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(bulkCountsMessage(counts), "SMS sent : 1\rNot sent : 0");
}

// Every log line written while the run goes, through Qt's message handler.
QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& text) { g_log << text; }

TEST(BulkSmsTest, AStoppedGatewayCountsEveryRowAsNotSentAndNothingShowsThePassword)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();

    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    const BulkCounts counts = sendBulk(templateGateway(address), kFourRows);
    QStringList answers;
    for (const BulkRow& r : kFourRows) answers << sendSMS(templateGateway(address), r.mobile, r.message);
    qInstallMessageHandler(previous);

    EXPECT_EQ(bulkCountsMessage(counts), "SMS sent : 0\rNot sent : 4");
    for (const QString& text : g_log + answers) {
        EXPECT_FALSE(text.contains("Pa55")) << qPrintable(text);
        EXPECT_FALSE(text.contains("word%21")) << qPrintable(text);
    }
}

TEST(BulkSmsTest, TheTypedOutcomeTellsRefusedFromFailed)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const SmsGateway g = templateGateway(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    EXPECT_EQ(sendSMSTyped(g, "12345", "x").outcome, SmsOutcome::Refused);
    EXPECT_EQ(sendSMSTyped(g, "9876543210", "").outcome, SmsOutcome::Refused);
    const SmsSent failed = sendSMSTyped(g, "9876543210", "x");
    EXPECT_EQ(failed.outcome, SmsOutcome::Failed);
    EXPECT_TRUE(failed.answer.startsWith("Problem on sending sms : "));
    LoopbackGateway server("500 Internal Server Error", "quota exceeded");
    const SmsSent answered = sendSMSTyped(templateGateway(server.address()), "9876543210", "x");
    EXPECT_EQ(answered.outcome, SmsOutcome::Sent);
    EXPECT_EQ(answered.answer, "quota exceeded");
}

}  // namespace
