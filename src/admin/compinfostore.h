#pragma once
// Table CompInfo: the firm's record. The program uses its first row only.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <optional>

namespace admin {

// Every column of the first row (names looked up without regard to case); empty when
// the table has no row; `error` is set when the read failed.
std::optional<QSqlRecord> readCompInfo(const QSqlDatabase& db, QSqlError* error);

// The record of a new data file: the firm's name and company code, every flag off.
bool insertCompInfo(const QSqlDatabase& db, const QString& companyCode, const QString& firmName, QSqlError* error);

}  // namespace admin
