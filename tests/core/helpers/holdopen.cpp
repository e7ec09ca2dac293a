// Another copy of the program that has the data file open and keeps it so: it opens the
// file, saves a period (Code 2, "HELD"), says "open" on its output and waits until a
// line comes on its input. Used by the tests of a data file in a shared folder.
//   holdopen <data file>
#include "../../support/helperprogram.h"

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    HelperProgram run(app.arguments(), 2, "holdopen <data file>", QStringLiteral("holdopen"));
    if (!run.started()) return run.exitCode();
    if (!db::exec(run.db, QStringLiteral("INSERT INTO MExhibition (Code, Name) VALUES (2, 'HELD')"))) return 1;
    std::puts("open");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) return 1;
    return run.exitCode();
}
