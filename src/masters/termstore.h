#pragma once
// Terms and conditions (table MTermCondition): the lines that quotations offer for
// ticking and print in the order of SlNo. The window's fields are bound to its rows.
#include "admin/saveresult.h"

#include <QSqlDatabase>

class RowSet;

namespace masters {

// Field numbers of the terms window, as reasons name them.
enum TermField { TermCodeField = 0, TermNameField = 1, TermSlNoField = 4 };

struct TermProposal {
    qint64 code = 1;  // largest Code of the whole table plus 1
    qint64 slNo = 1;  // largest SlNo of the whole table plus 1
};
TermProposal proposeTerm(const QSqlDatabase& db);

// "Code cannot be blank", "Name cannot be blank", "This Name already exists" and
// "SlNo must be a number" for the pending row of `rows`.
Reasons checkTerm(const QSqlDatabase& db, const RowSet& rows, bool adding, QString* error = nullptr);

// Checks and writes the pending row in one transaction; a new term takes its Code there.
SaveResult savePendingTerm(const QSqlDatabase& db, RowSet& rows, bool adding);

}  // namespace masters
