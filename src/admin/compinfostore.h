#pragma once
// The firm's record: the first row of CompInfo. The company window edits thirteen of
// its columns; the others (Pin, the flags, the descriptions) are never touched here.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QSqlError>
#include <QSqlRecord>
#include <array>
#include <optional>

// The edited columns in the window's order (its boxes txtFields(0) to txtFields(12)).
enum CompanyField {
    CompanyCoCode,
    CompanyName,
    CompanyAddress1,
    CompanyAddress2,
    CompanyAddress3,
    CompanyPhone1,
    CompanyPhone2,
    CompanyFax,
    CompanyEMail,
    CompanyRstTin,
    CompanyTin,
    CompanyCstNo,
    CompanyBranchCode,
    CompanyFieldCount
};

QString companyFieldColumn(int field);
int companyFieldLimit(int field);  // characters the box takes

struct CompanyDetail {
    std::array<QString, CompanyFieldCount> fields;  // as typed; Null reads as ""
};

struct CompanyDetailRead {
    bool ok = false;     // false: the read failed, as `failure` says
    bool found = false;  // false: the table has no row, every field is blank
    CompanyDetail detail;
    Failure failure;     // shown as the database's words alone
};

CompanyDetailRead loadCompanyDetail(const QSqlDatabase& db);

// "Code cannot be blank", "Name cannot be blank" (a name of blanks is not blank).
Reasons validateCompanyDetail(const CompanyDetail& detail);

// Writes the thirteen columns, untrimmed, into the first row (a new row when the table
// has none) after validating; the other columns keep their values.
SaveResult saveCompanyDetail(const QSqlDatabase& db, const CompanyDetail& detail);

namespace admin {

// Every column of the first row (names looked up without regard to case); empty when
// the table has no row (a failed read carries the database's words).
Fetched<std::optional<QSqlRecord>> readCompInfo(const QSqlDatabase& db);

// The record of a new data file: the firm's name and company code, every flag off.
Failure insertCompInfo(const QSqlDatabase& db, const QString& companyCode, const QString& firmName);

}  // namespace admin
