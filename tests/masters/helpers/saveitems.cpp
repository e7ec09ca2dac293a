// A second program on the same data file: saves new items one by one, each in its own
// transaction, as a copy of the program at another counter would. Used by the test of
// concurrent saves.
//   saveitems <data file> <count> <name prefix>
// Exits 0 when every save went through; otherwise prints each failure and exits 1.
#include "core/failure.h"
#include "core/db.h"
#include "core/messages.h"
#include "masters/itemstore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: saveitems <data file> <count> <name prefix>\n");
        return 2;
    }
    int failures = 0;
    setMessageSink([&failures](const MessageRequest& r) {
        ++failures;
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
        return r.defaultAnswer;
    });
    QSqlDatabase db;
    if (const Failure opened = db::openDataFile(args[1], QStringLiteral("saveitems"), &db)) {
        std::fprintf(stderr, "open: %s\n", qPrintable(opened.description));
        return 1;
    }
    const int count = args[2].toInt();
    for (int i = 1; i <= count; ++i) {
        items::ItemRecord item;
        item.name = args[3] + QString::number(i);
        const SaveResult saved = items::saveItem(db, item, true, QStringLiteral("1"));
        if (!saved.ok) {
            ++failures;
            std::fprintf(stderr, "save %d: %s\n", i, qPrintable(failureText(saved.failure)));
        }
    }
    return failures == 0 ? 0 : 1;
}
