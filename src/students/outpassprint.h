#pragma once
// The out-pass print (layout crptStudentOutPass): one in-use pass in two copies on one
// sheet, with the firm's heading, the pass, the student and the guardian's photograph.
// The photograph reaches the layout as the user's one row of report 1008 in crptFields.
#include "core/failure.h"
#include "reports/engine/report.h"

#include <QSqlDatabase>
#include <QString>

namespace students {

inline const QString kOutPassLayout = QStringLiteral("crptStudentOutPass");

// The firm's texts the print heads with.
struct OutPassFirm {
    QString companyName;
    QString address1, address2, address3;
    QString phone1, phone2;
};

// Who prints: the user whose report rows are replaced, the working year that names the
// student's class column, and whether the passes are the hostel's (the pass's party is
// a StudentSchool row) or not (an MParty row stands in the student's place).
struct OutPassPrinter {
    QString userCode;
    QString year;
    bool hostel = true;
};

// Fills the loaded layout with the in-use pass of that Code: the texts of both copies,
// the user's report-1008 rows replaced by one row carrying the photograph's bytes (none
// when the pass has no photograph), and those rows bound to the layout. Outside hostel
// mode the party's name, address and phone stand where the student's are, with no father
// or class. False, with
// nothing filled or written, when no in-use pass has that Code; a failed read or write in
// the database's words.
Fetched<bool> fillOutPassReport(const QSqlDatabase& db, const QString& code, const OutPassFirm& firm,
                                const OutPassPrinter& printer, reports::Report* report);

}  // namespace students
