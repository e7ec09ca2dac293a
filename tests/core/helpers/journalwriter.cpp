// Another SQLite program that writes the data file under the rollback journal and stops in
// the middle of its save, as a counter on another computer that hangs or dies there: plain
// SQLite, none of this program's file layer. It holds the file's write lock from its
// BEGIN IMMEDIATE until it ends.
// The file has a table t(x INTEGER PRIMARY KEY, y).
//   journalwriter <data file> made   one row written in a save: its journal is made, the
//                                    place of its magic still zeros (nothing synced yet,
//                                    nothing of the save in the file); says "made"
//   journalwriter <data file> hot    rows 1000..2999 and a change to every row, with a
//                                    page cache so small that pages reach the file before
//                                    the commit, their old bytes in a hot journal; says "hot"
// Then it waits for a line (it commits, says "committed" and ends) or a kill.
//   journalwriter <data file> empty  SQLite's steps by hand, one at a time: the file's write
//                                    lock taken (its reserved byte) and the journal made
//                                    empty, says "empty"; at a line the first bytes of its
//                                    header as SQLite writes them when it makes a journal
//                                    (the place of its magic zeros), says "header"; then
//                                    waits for a kill.
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

bool waitForALine()
{
    char line[16];
    return std::fgets(line, sizeof line, stdin) != nullptr;
}

void say(const char* what)
{
    std::puts(what);
    std::fflush(stdout);
}

int stepByStep(const char* file)
{
    const int fd = ::open(file, O_RDWR | O_CLOEXEC);
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0x40000001;  // SQLite's reserved byte
    fl.l_len = 1;
    if (fd < 0 || fcntl(fd, F_SETLK, &fl) != 0) {
        std::perror("lock");
        return 1;
    }
    const int journal = ::open((std::string(file) + "-journal").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (journal < 0) {
        std::perror("journal");
        return 1;
    }
    say("empty");
    if (!waitForALine()) return 1;
    // Zeros for the magic and the record count, then the nonce, the file's size in pages, the
    // sector size and the page size, each a big-endian word.
    const unsigned char header[28] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x5e, 0x1f, 0x00, 0x2a,
                                      0, 0, 0, 7, 0, 0, 0x02, 0x00, 0, 0, 0x10, 0x00};
    if (pwrite(journal, header, sizeof header, 0) != ssize_t(sizeof header)) {
        std::perror("header");
        return 1;
    }
    say("header");
    return waitForALine() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[2], "empty") == 0) return stepByStep(argv[1]);
    if (argc != 3 || (std::strcmp(argv[2], "made") != 0 && std::strcmp(argv[2], "hot") != 0)) {
        std::fputs("usage: journalwriter <data file> made|hot|empty\n", stderr);
        return 2;
    }
    const bool hot = std::strcmp(argv[2], "hot") == 0;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(argv[1], &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "open: %s\n", sqlite3_errmsg(h));
        return 1;
    }
    sqlite3_busy_timeout(h, 10000);
    const char* save = hot ? "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; BEGIN IMMEDIATE; "
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                             "INSERT INTO t (x, y) SELECT 999 + i, hex(randomblob(500)) FROM n; "
                             "UPDATE t SET y = 'HOT';"
                           : "PRAGMA journal_mode=DELETE; BEGIN IMMEDIATE; INSERT INTO t (y) VALUES ('MADE');";
    char* error = nullptr;
    if (sqlite3_exec(h, save, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "save: %s\n", error ? error : "?");
        return 1;
    }
    if (hot) {
        int spilled = 0, highest = 0;
        sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_SPILL, &spilled, &highest, 0);
        if (spilled == 0) {
            std::fputs("no page reached the file before the commit\n", stderr);
            return 1;
        }
    }
    say(hot ? "hot" : "made");
    if (!waitForALine()) return 1;
    if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "commit: %s\n", error ? error : "?");
        return 1;
    }
    say("committed");
    sqlite3_close(h);
    return 0;
}
