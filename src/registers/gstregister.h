#pragma once
// The GST sale and purchase register: one row per bill of a date range, with its
// amounts and, for every tax rate, the bill's taxable amount and tax at that rate (one
// column pair per rate: CGST rates, then SGST, IGST and cess). Read-only.
#include "core/failure.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace registers {

enum class RegisterKind { Sale, Purchase };
enum class TaxKind { CGST, SGST, IGST, Cess };

struct RatePair {
    TaxKind kind;
    double rate;  // per cent, rounded to three decimals (gstPercent)
};

// Columns of a register row before the rate pairs.
enum RegisterColumn {
    RegSN = 0,
    RegDate,
    RegParticulars,
    RegVchNo,
    RegGSTNo,
    RegValue,
    RegAddCost,
    RegGrossTotal,
    RegCode,
    RegType,
};
constexpr int kRegisterFixedColumns = 10;

struct RegisterFilter {
    RegisterKind kind = RegisterKind::Sale;
    QString partyCode;  // blank: every party; compared by its numeric value, never matching a member's bill
    QDate from;
    QDate to;  // both days included
};

struct GstRegister {
    QVector<RatePair> pairs;
    QStringList kindRow;        // the heading row of tax kinds ("CGST" over a pair's first column)
    QStringList captionRow;     // "SN" ... "Type", then "Taxable" and the rate of each pair
    QVector<QStringList> rows;  // bill rows, then the Total row when there is one
    bool hasTotal = false;
    Failure failure;
};

// "CGST", "SGST", "IGST" or "Cess".
QString taxKindLabel(TaxKind kind);

// The heading rows alone over the item master's rates, as the window shows before Show.
GstRegister registerLayout(const QSqlDatabase& db);

// The register of the bills in use dated within the days, of any working period. The
// rates are the item master's and those the chosen bills' lines carry, rounded to three
// decimals, each once, ascending within a kind; an empty rate is none. Each pair's
// sums are written in their shortest form ("123.5", "18", "0"). The Total row adds
// the Value column and is left out when that is not above zero.
GstRegister buildGstRegister(const QSqlDatabase& db, const RegisterFilter& filter);

}  // namespace registers
