#pragma once
// A task of the diary as the task window holds it (TaskEntry: the window's controls read
// into one struct) and as TaskMain stores it (TaskRow: every column as its stored text).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace diary {

// Where the parties of tasks live: one rule for every window of the diary.
enum class PartyTable { Client, Student, Party };

// Client in client management, else the school's students in hostel mode, else MParty.
PartyTable partyTable(bool clientManagement, bool hostelSoftware);

// What a task is saved and numbered under: the program-wide values of the moment.
struct TaskContext {
    QString sessionCode;
    QString companyCode;
    QString userCode;   // the logged-in user
    QString userName;   // the login name, shown as the default assignee
    QDate today;        // the start-up date (no time of day)
    QDateTime now;      // the program clock
    PartyTable parties = PartyTable::Party;
};

// The fields of the task window; an invalid date stands for a picker holding no date.
struct TaskEntry {
    QString code;  // txtCode: the row key (a new task takes a fresh one when saved)
    QString name;  // txtName: the job number
    QString party, partyCode, address;
    QString task, taskCode;
    QDate date;  // never empty
    QTime time;
    QTime timeStart, timeEnd;
    QDate nextDate;
    QString nextHour;  // the hour list's text, "1" to "24"; "" while nothing is chosen
    QTime nextTime;
    QDate closeDate;
    bool closed = false;
    bool successful = false;
    QString remark, closeRemark;
    QString target, targetAchieved;
    QString user, userCode;  // "Assigned To:" and its User code
    QString method, methodCode;
    QString remarkCategory, remarkCategoryCode;
    QString remarkText, remarkCode;
    QString contactedPerson, association;
    QString sessionCode, companyCode;
};

// The fields a refused save puts the focus on.
enum TaskField { TaskCodeField, TaskNameField, TaskPartyField, TaskTaskField, TaskNextDateField };

// One TaskMain row, column by column, as stored.
struct TaskRow {
    QString code, name, partyCode, taskCode;
    QString dateDay, dateMonth, dateYear;
    QString remark, remarkClosed;
    bool isClosed = false;
    bool isSuccessful = false;
    QString closeDateDay, closeDateMonth, closeDateYear;
    QString nextDateDay, nextDateMonth, nextDateYear;
    QString timeHH, timeMM, timeAMPM;
    QString nextTimeHH, nextTimeMM, nextTimeAMPM;
    QString timeStartHH, timeStartMM, timeStartAMPM, timeStartSS;
    QString timeEndHH, timeEndMM, timeEndAMPM, timeEndSS;
    QString target, targetAchieved;
    QString userCode, activityByCode, processCode;
    QString remarkCategoryCode, remarkCode;
    QString contactedPerson, association;
    QString sessionCode, companyCode;
};

}  // namespace diary
