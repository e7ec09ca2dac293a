#pragma once
// MNozzle: the nozzles of a petrol pump, each with the fuel item it dispenses. The
// checks, the numbering and the save of a nozzle, and the nozzle list the readings and
// the day summary start from.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace masters {

inline const QString kNozzleTable = QStringLiteral("MNozzle");

struct Nozzle {
    QString code;
    QString name;
    QString itemCode;  // "" for a nozzle without a fuel
    QString sessionCode;
    QString companyCode;
};

// The code a new nozzle gets: the largest over the whole table, every company's rows
// included, plus 1. The save takes it again inside its transaction.
Fetched<QString> nextNozzleCode(const QSqlDatabase& db);

// Fields a refusal points at (the window's txtFields numbers).
enum NozzleField { NozzleCodeField = 0, NozzleNameField = 1, NozzleItemField = 4 };

// Why the nozzle may not be saved: "Code cannot be blank" (a change without a code),
// "Name cannot be blank", "This Name already exists" (another nozzle of the same session
// and company holds the name, letter case ignored).
Fetched<Reasons> nozzleReasons(const QSqlDatabase& db, const Nozzle& nozzle, bool adding);

// Writes a new or a changed nozzle as one transaction once the checks pass; a new nozzle
// takes its code inside it. A change writes only what differs from `asRead`, and only
// while the stored nozzle still holds what was read there. An empty item is stored as
// no item (NULL).
SaveResult saveNozzle(const QSqlDatabase& db, const Nozzle& nozzle, const Nozzle& asRead, bool adding);

// A nozzle as the readings and the day summary list it.
struct NozzleRow {
    qint64 code = 0;
    QString name;
    QString itemCode;  // "" without a fuel
    QString itemName;  // "" when the item is not found
};

// Every nozzle (all companies, as the readings list them) ordered by name.
Fetched<QVector<NozzleRow>> nozzlesByName(const QSqlDatabase& db);

}  // namespace masters
