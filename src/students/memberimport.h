#pragma once
// The member import: members read from the first sheet of a workbook are added to the
// member table Student. A run is one transaction: every new member is written, or, when
// a row fails, none is and the result says why. A member whose Code is there already is
// not added again.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace students {

// Rows handled so far and rows in the sheet (what the file says of itself until its end
// is reached).
using MemberProgress = std::function<void(int done, int total)>;

struct MemberImportResult {
    bool ok = false;         // false: nothing was written; failure says why
    int added = 0;           // members written
    int alreadyPresent = 0;  // rows whose Code Student held already
    int admissionDatesEmptied = 0;  // members written with their admission date left empty
    int rowsRead = 0;        // members' rows read from the sheet, also by a run that failed
    Failure failure;         // under the procedure "ExtractFile"
};

// Reads the first sheet: the first row names the columns (matched without regard to
// case, columns from the first unnamed one or one named "F" and a number on not read),
// every later row with a name or a code is one member. A sheet whose read columns hold
// no Code is refused before anything is written. A member's AdmDate, AdmMonth and AdmYear
// that form no real date are written empty, and counted.
MemberImportResult ExtractFile(const QSqlDatabase& db, const QString& path, const MemberProgress& progress = {});

// "Members Imported", then the two counts and, when there are any, the members whose
// admission date was left empty; lines parted by a carriage return.
QString membersImportedMessage(const MemberImportResult& result);

}  // namespace students
