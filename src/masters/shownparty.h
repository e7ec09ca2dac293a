#pragma once
// A party or a student as a document window shows it once picked: the name and the
// address box. The receipts and payments, the income and expense vouchers and the
// students' out-passes show them alike.
#include "core/failure.h"

#include <QSqlDatabase>
#include <QString>

namespace masters {

struct ShownParty {
    QString name;
    QString address;
};

// A party picked from the party master: its address lines, city and state on one line
// (joinedAddress); empty texts for an unknown code.
Fetched<ShownParty> pickedParty(const QSqlDatabase& db, const QString& partyCode);

// A student picked in hostel mode: the address box holds the father's name, the three
// address lines and the phone on one line (joinedAddress); the name is the student's
// name and admission number ("Name - AdmNo").
Fetched<ShownParty> pickedStudent(const QSqlDatabase& db, const QString& studentCode);

}  // namespace masters
