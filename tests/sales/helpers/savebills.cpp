// Another copy of the program at another counter: saves new items and a cash bill of
// each, one save after another, each in its own transaction. Used by the test of
// concurrent bills.
//   savebills <data file> <count> <name prefix>
// Exits 0 when every save went through; otherwise prints each failure and exits 1.
#include "../../support/helperprogram.h"
#include "masters/itemstore.h"
#include "sales/salesave.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    HelperProgram run(args, 4, "savebills <data file> <count> <name prefix>", QStringLiteral("savebills"));
    if (!run.started()) return run.exitCode();
    sales::SaleSaveContext ctx;
    ctx.period = 3;
    ctx.userCode = QStringLiteral("5");
    const int count = args[2].toInt();
    for (int i = 1; i <= count; ++i) {
        items::ItemRecord item;
        item.name = args[3] + QString::number(i);
        const SaveResult savedItem = items::saveItem(run.db, item, true, QStringLiteral("5"));
        if (!savedItem.ok) {
            run.failed("item", i, savedItem.failure);
            continue;
        }
        sales::SaleBill bill;
        bill.isCash = true;
        bill.partyName = args[3] + QString::number(i);
        bill.date = QDate(2024, 4, 2);
        sales::SaleLine line;
        line.itemKey = savedItem.code.toLongLong();
        line.qty = 1;
        line.rate = 100;
        bill.lines = {line};
        sales::recomputeForSave(bill, false, sales::RoundOff::Off);
        const SaveResult savedBill = sales::saveSale(run.db, bill, ctx);
        if (!savedBill.ok) run.failed("bill", i, savedBill.failure);
    }
    return run.exitCode();
}
