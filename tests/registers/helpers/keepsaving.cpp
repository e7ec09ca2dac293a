// Another copy of the program at another counter saving cash bills one after another,
// each in its own transaction, until it reads a line on its input. Used by the test of a
// register read beside such saves.
//   keepsaving <data file>
// Prints "saving" once its first bill is saved and, at the end, "saved <count>". Exits 0
// when every save went through; otherwise prints each failure and exits 1.
#include "../../support/counterbill.h"
#include "../../support/helperprogram.h"
#include "masters/itemstore.h"

#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace {

bool toldToStop()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    HelperProgram run(args, 2, "keepsaving <data file>", QStringLiteral("keepsaving"));
    if (!run.started()) return run.exitCode();
    items::ItemRecord item;
    // A run of its own: a benchmark starts it again on the same file.
    item.name = QStringLiteral("COUNTER TWO RICE %1").arg(QCoreApplication::applicationPid());
    const SaveResult savedItem = items::saveItem(run.db, item, true, QStringLiteral("5"));
    if (!savedItem.ok) {
        run.failed("item", 1, savedItem.failure);
        if (!savedItem.reasons.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(cannotSaveText(savedItem.reasons)));
        return run.exitCode();
    }
    const sales::SaleSaveContext ctx = counterSaleContext();
    int saved = 0;
    for (int i = 1; !toldToStop(); ++i) {
        const sales::SaleBill bill =
            counterCashBill(QStringLiteral("COUNTER TWO %1").arg(i), savedItem.code.toLongLong());
        const SaveResult savedBill = sales::saveSale(run.db, bill, ctx);
        if (!savedBill.ok) {
            run.failed("bill", i, savedBill.failure);
            continue;
        }
        if (++saved == 1) {
            std::printf("saving\n");
            std::fflush(stdout);
        }
    }
    std::printf("saved %d\n", saved);
    std::fflush(stdout);
    return run.exitCode();
}
