#pragma once
// What the task window does with its fields, without the widgets: a new task's
// defaults, a stored task shown or loaded for correction, the checks before a save, the
// preparation of the fields and the values a save stores; and the parties' names and
// address lines by the party table in use.
#include "core/failure.h"
#include "core/saveresult.h"
#include "diary/task.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

struct Student;
namespace masters {
struct ClientRecord;
}

namespace diary {

// The program-wide values of the moment (the globals and the program clock).
TaskContext currentTaskContext();

// A new task: fresh Code and job number, the logged-in user as the assignee, today's
// date and the clock's time everywhere, no close date, nothing else. `keep` supplies the
// fields a new task leaves as they were (method and the hour list). A numbering failure
// is handed back with the task, its field left empty.
Fetched<TaskEntry> clearTaskDetail(const QSqlDatabase& db, const TaskContext& context, const TaskEntry& keep);

// The stored task with that Code shown over `entry` (job number, date, party, task,
// note, close fields); a blank code gives a new task, an unknown one leaves `entry`. A
// look-up's failure is handed back with what could be read.
Fetched<TaskEntry> showTaskDetail(const QSqlDatabase& db, const QString& code, const TaskContext& context,
                                  const TaskEntry& entry);

// The stored task with that Code loaded for correction, with every field its Edit save
// writes back, so an unchanged save stores the task as it was; nothing when the session
// and company hold no such task.
Fetched<std::optional<TaskEntry>> getDetailForModification(const QSqlDatabase& db, const QString& code,
                                                           const TaskContext& context);

// Whether the target fields may be edited: never.
bool getWhetherTarget();

// The checks of a save, all made, in order, each with the field to focus.
Fetched<Reasons> blnSave(const QSqlDatabase& db, const TaskEntry& entry, bool adding, const TaskContext& context);

// The preparation every save makes first (it stays in the window when the checks
// refuse): codes of blank names emptied; the first hour chosen when none is, and the
// next time set from the hour ("24" stands for midnight).
void prepareForSave(TaskEntry& entry);

// The TaskMain values of a prepared task (Add or Edit as the save writes them).
TaskRow taskRow(const TaskEntry& entry, bool adding, const TaskContext& context);

// ---- parties ----

// A party's name as the task shows it: a client's Name; a student as " AdmNo - Name /
// FName"; an MParty Name. "" when there is none.
Fetched<QString> partyName(const QSqlDatabase& db, PartyTable table, const QString& code);

// A text of the client or the student `code` of `table`, as `ofClient` or `ofStudent`
// makes it from the record read (none when no row has the code); a failed read is
// handed back. Nothing for MParty, whose text each caller finds its own way.
std::optional<Fetched<QString>> clientOrStudentText(
    const QSqlDatabase& db, PartyTable table, const QString& code,
    const std::function<QString(const std::optional<masters::ClientRecord>&)>& ofClient,
    const std::function<QString(const std::optional<Student>&)>& ofStudent);
// A student as the task lists show it: " AdmNo - Name / FName".
QString studentText(const Student& s);

// A party's address line (joinedAddress): a client's father's name, Add1, Add2, Add3,
// City, State, Phone and Mobile; a student's father's name, Add1, Add2, Add3 and Phone;
// "" for MParty.
Fetched<QString> partyAddress(const QSqlDatabase& db, PartyTable table, const QString& code);

// The party pick list: table, shown fields (null parts as empty text) and condition.
struct PartyPick {
    QString table;
    QString fields;
    QString condition;
};
PartyPick partyPick(PartyTable table);

// ---- encodings ----

// "DD", "MM", "YYYY" of a date; three empty texts for none.
struct DateParts {
    QString day, month, year;
};
DateParts dateParts(const QDate& date);
// The date of stored parts; invalid when the year is blank.
QDate partsDate(const QString& day, const QString& month, const QString& year);

}  // namespace diary
