// A second program on the same data file: saves new items one by one, each in its own
// transaction, as a copy of the program at another counter would. Used by the test of
// concurrent saves.
//   saveitems <data file> <count> <name prefix>
// Exits 0 when every save went through; otherwise prints each failure and exits 1.
#include "../../support/helperprogram.h"
#include "masters/itemstore.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    HelperProgram run(args, 4, "saveitems <data file> <count> <name prefix>", QStringLiteral("saveitems"));
    if (!run.started()) return run.exitCode();
    const int count = args[2].toInt();
    for (int i = 1; i <= count; ++i) {
        items::ItemRecord item;
        item.name = args[3] + QString::number(i);
        const SaveResult saved = items::saveItem(run.db, item, true, QStringLiteral("1"));
        if (!saved.ok) run.failed("save", i, saved.failure);
    }
    return run.exitCode();
}
