#pragma once
// Bill rows: the lines of one stored sale bill turned into the texts and numbers the
// bill layouts print, kept as the user's rows of report 105 in crptFields.
#include "printing/printfailure.h"
#include "reports/crptfieldsstore.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace printing {

// A line of the bill as its row is made from it, with its item's name, unit and HSN code.
struct BillFieldLine {
    qint64 slNo = 0;
    QString modelNo, serialNo, description;
    double qty = 0, freeQty = 0, totalQty = 0;
    double rate = 0, amount = 0, discountAmount = 0, netTotal = 0;
    double vatPercent = 0, vatAmount = 0, netAmountAfterVAT = 0;
    QString takeWidth, takeHeight;  // as stored; empty or 0 for items not sold by area
    double cgstPercent = 0, sgstPercent = 0, igstPercent = 0, cessPercent = 0;
    double cgstAmount = 0, sgstAmount = 0, igstAmount = 0, cessAmount = 0;
    QString itemName, unitName, hsnCode;  // empty when the item or its unit is gone
};

// The settings the rows depend on (the program-wide ones by default).
struct BillFieldSettings {
    bool compositeScheme = false;
    QString saleBillPrintingType;
    bool flexPrinters = false;
    static BillFieldSettings fromGlobals();
};

inline const QString kSingleGstBottom = QStringLiteral("SingleGSTBottom");

// The row of one line (no SQL).
reports::CrptRow saleBillFieldRow(const BillFieldLine& line, const BillFieldSettings& settings);

// The in-use lines of the bill in line order (none when the code has no lines); a failed
// read is reported under `procedure`.
Fetched<QVector<BillFieldLine>> readBillFieldLines(const QSqlDatabase& db, const QString& billCode,
                                                   const QString& procedure);

// Replaces the user's report-105 rows by the rows of the bill's lines, all or nothing:
// on a failure the rows of the last bill printed stay and the failure says why.
Failure MakeSaleBillFields(const QSqlDatabase& db, const QString& billCode, const QString& userCode,
                           const BillFieldSettings& settings = BillFieldSettings::fromGlobals());

}  // namespace printing
