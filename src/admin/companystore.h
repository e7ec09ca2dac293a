#pragma once
// Table Company: the organisations of one installation, each with its own data file.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVector>

namespace admin {

struct Organisation {
    QString name;
    QString code;  // as stored
};

// Every row in the numeric order of the codes; `error` is set when the read failed.
QVector<Organisation> listOrganisations(const QSqlDatabase& db, QSqlError* error);

}  // namespace admin
