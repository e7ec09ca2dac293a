#pragma once
// Terms and conditions (table MTermCondition): the lines that quotations offer for
// ticking and print in the order of SlNo.
#include "core/saveresult.h"

#include <QSqlDatabase>
#include <QString>

namespace masters {

// Field numbers of the terms window, as reasons name them.
enum TermField { TermCodeField = 0, TermNameField = 1, TermSlNoField = 4 };

struct TermProposal {
    qint64 code = 1;  // largest Code of the whole table plus 1
    qint64 slNo = 1;  // largest SlNo of the whole table plus 1
};
Fetched<TermProposal> proposeTerm(const QSqlDatabase& db);

// One term as the window shows it.
struct Term {
    QString code;
    QString name;
    QString sessionCode;
    QString companyCode;
    QString slNo;  // as typed; the checks want a number
    bool bold = false;
    bool tag = false;
};

// "Code cannot be blank", "Name cannot be blank", "This Name already exists" and
// "SlNo must be a number".
Fetched<Reasons> checkTerm(const QSqlDatabase& db, const Term& term, bool adding);

// Checks and writes the term in one transaction; a new term takes its Code there. A
// change writes only what differs from `asRead`, and only while the stored term still
// holds what was read there.
SaveResult saveTerm(const QSqlDatabase& db, const Term& term, const Term& asRead, bool adding);

}  // namespace masters
