// A shared-folder data file (the rollback journal) where another counter saves bill
// after bill: the GST register over a year of lines takes its turns between the saves,
// so it reads every bill while the other counter goes on saving, and every save of the
// other counter lands. (bench_sharedregister measures its time beside the saves.)
#include "core/db.h"
#include "registers/gstregister.h"
#include "support/outcomewait.h"
#include "support/sharedfolder.h"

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

    // The year's register; the test fails when it fails or misses a bill.
    void expectWholeRegister()
    {
        const registers::GstRegister g =
            registers::buildGstRegister(db, {registers::RegisterKind::Sale, QString(), QDate(2024, 4, 1), QDate(2025, 3, 31)});
        EXPECT_FALSE(g.failure.failed()) << g.failure.description.toStdString();
        EXPECT_GE(g.rows.size(), kBills + 1);
    }

    QProcess m_saver;
};

TEST_F(RegisterBesideSavesTest, RegisterTakesItsTurnsBetweenTheOtherCountersSavesAndEverySaveLands)
{
    m_saver.start(QStringLiteral(VESSARO_TEST_HELPERS "/keepsaving"), {dataFile()});
    ASSERT_TRUE(m_saver.waitForStarted()) << m_saver.errorString().toStdString();
    ASSERT_TRUE(m_saver.waitForReadyRead(kOutcomeWaitMs)) << m_saver.readAllStandardError().toStdString();
    ASSERT_EQ(m_saver.readLine().trimmed(), "saving");
    const qint64 before = value("SELECT COUNT(*) FROM SalesMain").toLongLong();

    expectWholeRegister();
    const qint64 during = value("SELECT COUNT(*) FROM SalesMain").toLongLong() - before;

    m_saver.write("stop\n");
    m_saver.closeWriteChannel();
    ASSERT_TRUE(m_saver.waitForFinished(kOutcomeWaitMs));
    EXPECT_EQ(m_saver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_saver.exitCode(), 0) << m_saver.readAllStandardError().toStdString();
    const QByteArray said = m_saver.readAllStandardOutput().trimmed();
    ASSERT_TRUE(said.startsWith("saved ")) << said.toStdString();
    const qint64 saved = said.mid(6).toLongLong();

    // The other counter went on saving while the register was read.
    EXPECT_GT(during, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SalesMain WHERE PartyName LIKE 'COUNTER TWO %'").toLongLong(), saved);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SalesSub WHERE Code > ?", {kBills}).toLongLong(), saved);
}

}  // namespace
