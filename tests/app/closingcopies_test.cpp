// Two counters closed at one moment at the end of the day, both on one data file: each
// close copies the file into Backup/ at the same second, under the same name. Each copy
// is a process of its own (tests/app/programcopy.h).
#include "programcopy.h"

namespace {

using namespace programcopy;

// Longer than any close takes, however loaded the machine: the test waits for what a copy
// says, never for a time; the suite's own limit ends a copy that never answers.
constexpr int kAsLongAsItTakes = 240000;

class ClosingCopiesTest : public FirmFolder {
protected:
    void SetUp() override
    {
        FirmFolder::SetUp();
        // A shop's years of rows: each close's check and copy then take long enough for
        // the two closes to meet in Backup/, as they do at a real counter.
        changeOn(file, "WITH RECURSIVE n(i) AS (SELECT 1001 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                     "INSERT INTO MLoanCategory (Code, Name) SELECT i, 'CATEGORY ' || i FROM n");
        // The test reads Backup/ as the copies' program folder has it.
        setProgramFolder(dir.path());
    }
    void TearDown() override { setProgramFolder(QString()); }
    // The status on the copy's "exit" line, -1 for none.
    static int statusAtExit(Copy& copy)
    {
        const QString said = copy.waitFor("exit ", kAsLongAsItTakes);
        return said.isEmpty() ? -1 : said.section(u' ', 1).toInt();
    }
    static QString saveItem(Copy& copy, const QString& name)
    {
        copy.send("item " + name);
        return copy.waitFor("done item", kAsLongAsItTakes).section(u' ', 2);
    }
    QStringList halfCopies() const
    {
        return QDir(path("Backup")).entryList({"*.part*"}, QDir::Files | QDir::Hidden);
    }
};

TEST_P(ClosingCopiesTest, TwoCopiesOnOneWholeFileClosedAtOneMomentEachKeepAWholeCopy)
{
    QElapsedTimer sinceLastClose;
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        const QString ours = QStringLiteral("A ROUND %1").arg(round), theirs = QStringLiteral("B ROUND %1").arg(round);
        Copy a(dir.path()), b(dir.path());
        ASSERT_FALSE(a.waitFor("running", kAsLongAsItTakes).isEmpty()) << a.errors().toStdString();
        ASSERT_FALSE(b.waitFor("running", kAsLongAsItTakes).isEmpty()) << b.errors().toStdString();
        EXPECT_NE(saveItem(a, ours), "refused");
        EXPECT_NE(saveItem(b, theirs), "refused");
        // A round's copies must not share the second, and so the name, of the round before.
        if (sinceLastClose.isValid() && sinceLastClose.elapsed() < 1100)
            QThread::msleep(1100 - sinceLastClose.elapsed());

        a.send("exit");
        b.send("exit");
        // A copy's line goes out while the event loop runs: both at once, not the second
        // only once the first copy has been waited for.
        QCoreApplication::processEvents();
        EXPECT_EQ(statusAtExit(a), 0) << a.errors().toStdString();
        EXPECT_EQ(statusAtExit(b), 0) << b.errors().toStdString();
        sinceLastClose.start();

        // The second close either replaced the first one's copy with its own, both whole,
        // or was asked whether to (the default, No, kept the first).
        for (const QString& said : a.messages + b.messages) EXPECT_EQ(said, "File already exists, Replace");
        const QString newest = datafile::newestWholeBackup(file);
        ASSERT_NE(newest, backup);
        EXPECT_EQ(pragmaOn(newest, "integrity_check"), "ok") << newest.toStdString();
        const QStringList kept = items(newest).split(u',');
        EXPECT_TRUE(kept.contains(ours) && kept.contains(theirs)) << kept.join(", ").toStdString();
        EXPECT_EQ(halfCopies(), QStringList());
    }
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Journals, ClosingCopiesTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Rollback" : "Wal"); });

}  // namespace
