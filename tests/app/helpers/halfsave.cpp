// Another SQLite program that writes the data file and dies half-way through its save, as
// a counter on another computer that stops: plain SQLite, none of this program's file
// layer. It begins a save of items HALFSAVE 1..2000 and a change to every item, with a page
// cache so small that SQLite writes pages into the file before the commit (their old
// bytes in a hot -journal), prints "hot" once it has, and waits there for a kill.
//   halfsave <data file>
#include <cstdio>
#include <sqlite3.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: halfsave <data file>\n", stderr);
        return 2;
    }
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(argv[1], &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "open: %s\n", sqlite3_errmsg(h));
        return 1;
    }
    sqlite3_busy_timeout(h, 10000);
    const char* save = "PRAGMA cache_size=1; BEGIN IMMEDIATE; "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO MItemMaster (Code, Name, ItemCode, Capacity) "
                       "SELECT 1000 + i, 'HALFSAVE ' || i, 'HS' || i, hex(randomblob(500)) FROM n; "
                       "UPDATE MItemMaster SET ModelNo = 'HALFSAVE';";
    char* error = nullptr;
    if (sqlite3_exec(h, save, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "save: %s\n", error ? error : "?");
        return 1;
    }
    int spilled = 0, highest = 0;
    sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_SPILL, &spilled, &highest, 0);
    if (spilled == 0) {
        std::fputs("no page reached the file before the commit\n", stderr);
        return 1;
    }
    std::puts("hot");
    std::fflush(stdout);
    char line[16];
    [[maybe_unused]] const char* read = std::fgets(line, sizeof line, stdin);
    return 0;
}
