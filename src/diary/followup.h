#pragma once
// A follow-up of a task as the follow-up window holds it, its checks, and what the
// window shows of a party, its tasks and a task's history.
#include "core/failure.h"
#include "core/saveresult.h"
#include "diary/task.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace diary {

struct FollowupEntry {
    QString partyCode, partyName;                   // txtStudentCode, txtStudentName
    QString taskMainCode, taskMainName, taskCode;  // the chosen task
    QDateTime date;                                 // never empty
    QDateTime nextDate;                             // invalid: no next date
    QString description;
    QString contactedPerson, association;
    QString staffCode;
    bool closeTask = false;
    bool successful = false;
};

// The fields a refused follow-up puts the focus on.
enum FollowupField { FollowupNameField, FollowupDescriptionField, FollowupTaskField };

// The checks of a follow-up, all made, in order; blanks alone count as empty.
Reasons chkToSave(const FollowupEntry& entry, bool partyHasTasks);
// The reasons one to a line, as the window shows them.
QString followupReasonsText(const Reasons& reasons);

// A party as the follow-up window shows it.
struct FollowupParty {
    bool found = false;
    QString address;  // on one line (joinedAddress)
    QString mobile;
    QString category;  // a client's category or a student's class
};
// `classColumn` is the student's class column of the working period ("ClassID" and the year).
Fetched<FollowupParty> followupParty(const QSqlDatabase& db, PartyTable table, const QString& code,
                                     const QString& classColumn);

// One task of a party, as the task grid lists it.
struct PartyTask {
    QString date;  // "DD/MM/YYYY" as stored
    QString taskName;
    QString taskCode, code, name;
    bool closed = false;
};

// One row of a task's history.
struct FollowupRow {
    QString date, description, nextDate, contactedPerson, association, staff;
};

}  // namespace diary
