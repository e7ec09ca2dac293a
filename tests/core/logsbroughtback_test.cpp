// The held file's -wal and -shm, held out of the path in a folder of their own while another
// file was there, come back beside the held file once it is back: all of them or none, never
// in the place of another file, and the failure says which log could not and why.
#include "core/datafile/openlogs.h"
#include "support/datafilefaults.h"
#include "support/params.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class AtThePath {
    Nothing,
    AnotherWal,  // another program made its own log beside the file first
    AnotherShm,  // the same, its -shm alone: the -wal that came back first goes back out
    NoFolder,    // the data folder itself is gone
};

struct BackCase {
    const char* name;
    AtThePath at;
    const char* why;  // "" where they come back
    friend void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }
};

class LogsBroughtBackTest : public ::testing::TestWithParam<BackCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFileBytes(folder + "/Stock.db-wal", kWal);
        writeFileBytes(folder + "/Stock.db-shm", kShm);
        if (GetParam().at != AtThePath::NoFolder) ASSERT_TRUE(QDir().mkpath(dir.filePath("data")));
    }

    QTemporaryDir dir;
    const QString file = dir.filePath("data/Stock.db");
    const QString folder = dir.filePath("data-held/Stock.db-held-41");
    const QByteArray kWal = "the held file's own log" + QByteArray(4000, 'w');
    const QByteArray kShm = QByteArray(32768, 's');
    const QByteArray kOthers = "another program's own" + QByteArray(100, 'o');
};

TEST_P(LogsBroughtBackTest, AllComeBackOrNoneAndTheFailureSaysWhichAndWhy)
{
    const BackCase& c = GetParam();
    if (c.at == AtThePath::AnotherWal) writeFileBytes(file + "-wal", kOthers);
    if (c.at == AtThePath::AnotherShm) writeFileBytes(file + "-shm", kOthers);
    if (HasFatalFailure()) return;

    const Failure notBack = datafile::bringLogsBack(QFile::encodeName(file).toStdString(),
                                                    QFile::encodeName(folder).toStdString());

    EXPECT_EQ(notBack.description.toStdString(), c.why);
    EXPECT_EQ(notBack.failed(), *c.why != '\0');
    if (!notBack.failed()) {
        EXPECT_TRUE(fileBytes(file + "-wal") == kWal);
        EXPECT_TRUE(fileBytes(file + "-shm") == kShm);
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the emptied folder stays";
        return;
    }
    EXPECT_TRUE(fileBytes(folder + "/Stock.db-wal") == kWal) << "the -wal left its folder";
    EXPECT_TRUE(fileBytes(folder + "/Stock.db-shm") == kShm) << "the -shm left its folder";
    if (c.at == AtThePath::AnotherWal) EXPECT_TRUE(fileBytes(file + "-wal") == kOthers);
    if (c.at == AtThePath::AnotherShm) {
        EXPECT_TRUE(fileBytes(file + "-shm") == kOthers);
        EXPECT_FALSE(QFileInfo::exists(file + "-wal")) << "the -wal stays beside the file without its -shm";
    }
}

INSTANTIATE_TEST_SUITE_P(
    HeldOut, LogsBroughtBackTest,
    ::testing::Values(
        BackCase{"NothingAtThePath", AtThePath::Nothing, ""},
        BackCase{"AnotherWal", AtThePath::AnotherWal,
                 "another program made its own Stock.db-wal beside the file first (File exists)"},
        BackCase{"AnotherShm", AtThePath::AnotherShm,
                 "another program made its own Stock.db-shm beside the file first (File exists)"},
        BackCase{"NoFolder", AtThePath::NoFolder,
                 "Stock.db-wal could not be moved back beside the file (No such file or directory)"}),
    caseName<BackCase>);

}  // namespace
