// Where the program looks for a data file's logs: the path SQLite itself keeps them beside,
// every link followed as SQLite follows it. SQLite is asked, for each way a shop may reach
// its file through links, and its -wal is looked for there.
#include "core/datafile/openlogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

struct LinkCase {
    const char* name;
    const char* opened;                                   // the path the program is given
    std::vector<std::pair<const char*, const char*>> links;  // link, what it points at ("@" for the folder's own path)
    std::vector<const char*> folders;
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class LogsPathTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LogsPathTest, IsWhereSQLiteKeepsTheLogs)
{
    const LinkCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* f : c.folders) ASSERT_TRUE(QDir().mkpath(dir.filePath(f)));
    for (const auto& [link, target] : c.links) {
        const QString to = QString(target).replace("@", dir.path());
        ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(dir.filePath(link)).constData()), 0) << link;
    }
    const QString given = dir.filePath(c.opened);
    // Asked before SQLite makes the file: a link to no file yet is followed too.
    const QString logs = datafile::logsPathOf(given);

    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(given).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(logs.toStdString(), std::string(sqlite3_db_filename(h, "main")));
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    EXPECT_TRUE(QFile::exists(logs + "-wal")) << logs.toStdString();
    sqlite3_close(h);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LogsPathTest,
    ::testing::Values(
        LinkCase{"PlainFile", "data/Stock.db", {}, {"data"}},
        LinkCase{"FileLinkedByFullPath", "data/Stock.db", {{"data/Stock.db", "@/real/Stock.db"}}, {"data", "real"}},
        LinkCase{"FileLinkedRelatively", "data/Stock.db", {{"data/Stock.db", "../real/Stock.db"}}, {"data", "real"}},
        LinkCase{"LinkToALink", "data/Stock.db", {{"data/Stock.db", "hop"}, {"data/hop", "@/real/Stock.db"}}, {"data", "real"}},
        LinkCase{"FolderLinked", "data/Stock.db", {{"data", "shop/realdata"}}, {"shop/realdata"}},
        LinkCase{"UpFromALinkedFolder", "data/../Stock2.db", {{"data", "@/deep/realdata"}}, {"deep/realdata"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
