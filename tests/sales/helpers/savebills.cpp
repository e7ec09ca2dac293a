// Another copy of the program at another counter: saves new items and a cash bill of
// each, one save after another, each in its own transaction. Used by the test of
// concurrent bills.
//   savebills <data file> <count> <name prefix>
// Exits 0 when every save went through; otherwise prints each failure and exits 1.
#include "core/db.h"
#include "core/failure.h"
#include "core/messages.h"
#include "masters/itemstore.h"
#include "sales/salesave.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: savebills <data file> <count> <name prefix>\n");
        return 2;
    }
    int failures = 0;
    setMessageSink([&failures](const MessageRequest& r) {
        ++failures;
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
        return r.defaultAnswer;
    });
    QSqlDatabase db;
    if (const Failure opened = db::openDataFile(args[1], QStringLiteral("savebills"), &db)) {
        std::fprintf(stderr, "open: %s\n", qPrintable(opened.description));
        return 1;
    }
    sales::SaleSaveContext ctx;
    ctx.period = 3;
    ctx.userCode = QStringLiteral("5");
    const int count = args[2].toInt();
    for (int i = 1; i <= count; ++i) {
        items::ItemRecord item;
        item.name = args[3] + QString::number(i);
        const SaveResult savedItem = items::saveItem(db, item, true, QStringLiteral("5"));
        if (!savedItem.ok) {
            ++failures;
            std::fprintf(stderr, "item %d: %s\n", i, qPrintable(failureText(savedItem.failure)));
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
        const SaveResult savedBill = sales::saveSale(db, bill, ctx);
        if (!savedBill.ok) {
            ++failures;
            std::fprintf(stderr, "bill %d: %s\n", i, qPrintable(failureText(savedBill.failure)));
        }
    }
    return failures == 0 ? 0 : 1;
}
