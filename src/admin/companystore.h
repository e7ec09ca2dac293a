#pragma once
// Table Company: the organisations of one installation, each with its own data file.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace admin {

struct Organisation {
    QString name;
    QString code;  // as stored
};

// Every row in the numeric order of the codes (a failed read carries the database's words).
Fetched<QVector<Organisation>> listOrganisations(const QSqlDatabase& db);

}  // namespace admin
