// A shared-folder data file (the rollback journal) where another counter saves bill
// after bill: the GST register over a year of lines takes its turn between the saves,
// so it takes little longer than alone, and every save of the other counter lands.
#include "core/db.h"
#include "registers/gstregister.h"
#include "support/sharedfolder.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {

constexpr int kBills = 40'000;
constexpr int kLinesPerBill = 5;

class RegisterBesideSavesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const Failure reopened = useJournal(db, Journal::Rollback);
        ASSERT_FALSE(reopened.failed()) << reopened.description.toStdString();
        ASSERT_EQ(value("PRAGMA journal_mode").toString(), "delete");
        addYearOfBills();
    }
    void TearDown() override
    {
        if (m_saver.state() != QProcess::NotRunning) {
            m_saver.kill();
            m_saver.waitForFinished();
        }
        DbTest::TearDown();
    }

    // Bills over the year, each with lines at one of five rates of every kind.
    void addYearOfBills()
    {
        db::Transaction tx(db);
        ASSERT_TRUE(tx.isActive());
        sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO SalesMain (Code, Name, PartyName, Date, IsInUse, ExhibitionCode, TotalAmount, "
                           "NetAmount) SELECT i + 1, i + 1, 'PARTY ' || (i % 50), "
                           "date('2024-04-01', '+' || (i * 365 / %2) || ' days'), 1, 3, 500, 500 FROM n")
                .arg(kBills - 1)
                .arg(kBills));
        sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO SalesSub (Code, SlNo, ItemCode, IsInUse, ExhibitionCode, NetTotal, "
                           "CGSTPercent, CGSTAmount, SGSTPercent, SGSTAmount, IGSTPercent, IGSTAmount, CessPercent, "
                           "CessAmount) SELECT i / %2 + 1, i % %2 + 1, i % 97 + 1, 1, 3, 100, (i % 5) * 2.5, 2.5, "
                           "(i % 5) * 2.5, 2.5, 0, 0, i % 5, 0.4 FROM n")
                .arg(kBills * kLinesPerBill - 1)
                .arg(kLinesPerBill));
        ASSERT_TRUE(tx.commit());
    }

    // Milliseconds the year's register takes; the test fails when it fails or misses a bill.
    qint64 msForRegister()
    {
        QElapsedTimer timer;
        timer.start();
        const registers::GstRegister g =
            registers::buildGstRegister(db, {registers::RegisterKind::Sale, QString(), QDate(2024, 4, 1), QDate(2025, 3, 31)});
        const qint64 ms = timer.elapsed();
        EXPECT_FALSE(g.failure.failed()) << g.failure.description.toStdString();
        EXPECT_GE(g.rows.size(), kBills + 1);
        return ms;
    }

    QProcess m_saver;
};

TEST_F(RegisterBesideSavesTest, RegisterTakesAtMostTwiceItsTimeAlonePlusASecondAndEverySaveLands)
{
    msForRegister();
    const qint64 alone = msForRegister();

    m_saver.start(QStringLiteral(VESSARO_TEST_HELPERS "/keepsaving"), {dataFile()});
    ASSERT_TRUE(m_saver.waitForStarted()) << m_saver.errorString().toStdString();
    ASSERT_TRUE(m_saver.waitForReadyRead(30000)) << m_saver.readAllStandardError().toStdString();
    ASSERT_EQ(m_saver.readLine().trimmed(), "saving");
    const qint64 before = value("SELECT COUNT(*) FROM SalesMain").toLongLong();

    const qint64 beside = msForRegister();
    const qint64 during = value("SELECT COUNT(*) FROM SalesMain").toLongLong() - before;

    m_saver.write("stop\n");
    m_saver.closeWriteChannel();
    ASSERT_TRUE(m_saver.waitForFinished(60000));
    EXPECT_EQ(m_saver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_saver.exitCode(), 0) << m_saver.readAllStandardError().toStdString();
    const QByteArray said = m_saver.readAllStandardOutput().trimmed();
    ASSERT_TRUE(said.startsWith("saved ")) << said.toStdString();
    const qint64 saved = said.mid(6).toLongLong();

    EXPECT_LE(beside, 2 * alone + 1000) << "alone " << alone << " ms";
    // The other counter went on saving while the register was read.
    EXPECT_GT(during, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SalesMain WHERE PartyName LIKE 'COUNTER TWO %'").toLongLong(), saved);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SalesSub WHERE Code > ?", {kBills}).toLongLong(), saved);
    std::fprintf(stderr, "alone %lld ms, beside %lld ms, %lld saves meanwhile\n", alone, beside, during);
}

}  // namespace
