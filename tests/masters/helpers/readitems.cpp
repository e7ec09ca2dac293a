// A second program on the same data file that reads: opens it, prints "open", and at a
// line on its input counts the items once, prints "read <count>", then stays open until
// the next line. Used by the test of a program frozen or killed while its read waits
// its turn.
//   readitems <data file>
// Exits 0 when the read went through.
#include "../../support/helperprogram.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    HelperProgram run(args, 2, "readitems <data file>", QStringLiteral("readitems"));
    if (!run.started()) return run.exitCode();
    std::printf("open\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    bool ok = false;
    const QVariant count = db::scalar(run.db, QStringLiteral("SELECT COUNT(*) FROM MItemMaster"), {}, &ok);
    if (!ok) {
        std::fprintf(stderr, "read failed\n");
        return 1;
    }
    std::printf("read %lld\n", count.toLongLong());
    std::fflush(stdout);
    std::getline(std::cin, line);
    return 0;
}
