// Another copy of the program at another counter: saves new items and a cash bill of
// each, one save after another, each in its own transaction. Used by the test of
// concurrent bills.
//   savebills <data file> <count> <name prefix>
// Exits 0 when every save went through; otherwise prints each failure and exits 1.
#include "../../support/counterbill.h"
#include "../../support/helperprogram.h"
#include "masters/itemstore.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    HelperProgram run(args, 4, "savebills <data file> <count> <name prefix>", QStringLiteral("savebills"));
    if (!run.started()) return run.exitCode();
    const sales::SaleSaveContext ctx = counterSaleContext();
    const int count = args[2].toInt();
    for (int i = 1; i <= count; ++i) {
        items::ItemRecord item;
        item.name = args[3] + QString::number(i);
        const SaveResult savedItem = items::saveItem(run.db, item, true, QStringLiteral("5"));
        if (!savedItem.ok) {
            run.failed("item", i, savedItem.failure);
            continue;
        }
        const sales::SaleBill bill = counterCashBill(args[3] + QString::number(i), savedItem.code.toLongLong());
        const SaveResult savedBill = sales::saveSale(run.db, bill, ctx);
        if (!savedBill.ok) run.failed("bill", i, savedBill.failure);
    }
    return run.exitCode();
}
