#include "diary/taskform.h"

#include "admin/studentstore.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/lookup.h"
#include "core/text.h"
#include "diary/taskstore.h"
#include "masters/clientstore.h"

namespace diary {

namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString amPm(const QTime& t) { return t.isValid() ? (t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")) : QString(); }

QString hourText(const QTime& t) { return t.isValid() ? twoDigits(t.hour()) : QString(); }
QString minuteText(const QTime& t) { return t.isValid() ? twoDigits(t.minute()) : QString(); }
QString secondText(const QTime& t) { return t.isValid() ? twoDigits(t.second()) : QString(); }

// A stored time of day from its hour and minute texts (the hour may carry a blank);
// invalid when the hour is blank.
QTime partsTime(const QString& hour, const QString& minute, const QString& second = QString())
{
    if (hour.trimmed().isEmpty()) return {};
    return QTime(hour.trimmed().toInt() % 24, minute.trimmed().toInt(), second.trimmed().toInt());
}

// The Name of a row whose numeric Code is `code`; "" for a code that is blank or no number.
Fetched<QString> nameByNumber(const QSqlDatabase& db, const QString& table, const QString& code)
{
    bool number = false;
    code.trimmed().toDouble(&number);
    if (!number) return QString();
    const Fetched<Value> v = searchInConnection(table, db, QStringLiteral("Code"), code, QStringLiteral("Name"), QString(), true);
    return {v.failure, v.value().toText()};
}

// The fields a stored row gives both the shown and the loaded task.
void fillShownFields(const QSqlDatabase& db, const TaskRow& row, const TaskContext& context, TaskEntry& e,
                     Failure* failure)
{
    e.code = row.code;
    e.name = row.name;
    e.partyCode = row.partyCode;
    e.taskCode = row.taskCode;
    e.remark = row.remark;
    e.sessionCode = row.sessionCode;
    e.companyCode = row.companyCode;
    e.party = takeValue(partyName(db, context.parties, row.partyCode), failure);
    e.task = takeValue(nameByNumber(db, QStringLiteral("MTask"), row.taskCode), failure);
    e.date = partsDate(row.dateDay, row.dateMonth, row.dateYear);
    e.closeDate = partsDate(row.closeDateDay, row.closeDateMonth, row.closeDateYear);
    e.closeRemark = row.remarkClosed;
    e.closed = row.isClosed;
    e.successful = row.isSuccessful;
}

// A remark's name by its code; the code stays even when no row names it.
QString remarkNameOf(const QSqlDatabase& db, const QString& table, const QString& code, Failure* failure)
{
    if (code.trimmed().isEmpty()) return QString();
    return takeValue(remarkName(db, table, code), failure);
}

}  // namespace

PartyTable partyTable(bool clientManagement, bool hostelSoftware)
{
    if (clientManagement) return PartyTable::Client;
    return hostelSoftware ? PartyTable::Student : PartyTable::Party;
}

TaskContext currentTaskContext()
{
    TaskContext c;
    c.sessionCode = g_strSessionCode;
    c.companyCode = g_strCompanyCode;
    c.userCode = g_strUserCode;
    c.userName = g_strUserName;
    c.today = g_dtToday;
    c.now = Clock::now();
    c.parties = partyTable(g_blnUseAsClientManagement, g_blnUseAsHostelSoftware);
    return c;
}

DateParts dateParts(const QDate& date)
{
    if (!date.isValid()) return {};
    return {twoDigits(date.day()), twoDigits(date.month()), QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))};
}

QDate partsDate(const QString& day, const QString& month, const QString& year)
{
    if (year.trimmed().isEmpty()) return {};
    return QDate(year.trimmed().toInt(), month.trimmed().toInt(), day.trimmed().toInt());
}

Fetched<TaskEntry> clearTaskDetail(const QSqlDatabase& db, const TaskContext& context, const TaskEntry& keep)
{
    Failure failure;
    TaskEntry e;
    e.code = takeValue(getNextCode(db), &failure);
    e.name = takeValue(getNextSlNo(db, context.sessionCode, context.companyCode), &failure);
    e.user = context.userName;
    e.userCode = context.userCode;
    e.sessionCode = context.sessionCode;
    e.companyCode = context.companyCode;
    const QTime now = QTime(context.now.time().hour(), context.now.time().minute(), context.now.time().second());
    e.date = context.now.date();
    e.time = now;
    // A new task is due for its follow-up today.
    e.nextDate = context.now.date();
    e.nextTime = now;
    e.timeStart = now;
    e.timeEnd = now;
    e.method = keep.method;
    e.methodCode = keep.methodCode;
    e.nextHour = keep.nextHour;
    return {failure, e};
}

Fetched<TaskEntry> showTaskDetail(const QSqlDatabase& db, const QString& code, const TaskContext& context,
                                  const TaskEntry& entry)
{
    if (code.trimmed().isEmpty()) return clearTaskDetail(db, context, entry);
    const Fetched<std::optional<TaskRow>> row = readTask(db, code.trimmed(), context.sessionCode, context.companyCode);
    Failure failure = row.failure;
    if (!row.value()) return {failure, entry};
    TaskEntry e = entry;
    fillShownFields(db, *row.value(), context, e, &failure);
    return {failure, e};
}

Fetched<std::optional<TaskEntry>> getDetailForModification(const QSqlDatabase& db, const QString& code,
                                                           const TaskContext& context)
{
    const Fetched<std::optional<TaskRow>> read = readTask(db, code, context.sessionCode, context.companyCode);
    Failure failure = read.failure;
    if (!read.value()) return {failure, std::optional<TaskEntry>()};
    const TaskRow& row = *read.value();
    TaskEntry e;
    fillShownFields(db, row, context, e, &failure);
    e.address = takeValue(partyAddress(db, context.parties, row.partyCode), &failure);
    e.target = row.target;
    e.targetAchieved = row.targetAchieved;
    e.contactedPerson = row.contactedPerson;
    e.association = row.association;
    e.remarkCode = row.remarkCode;
    e.remarkText = remarkNameOf(db, QStringLiteral("MRemark"), row.remarkCode, &failure);
    e.remarkCategoryCode = row.remarkCategoryCode;
    e.remarkCategory = remarkNameOf(db, QStringLiteral("MRemarkCategory"), row.remarkCategoryCode, &failure);
    e.nextDate = partsDate(row.nextDateDay, row.nextDateMonth, row.nextDateYear);
    // What an Edit writes back is loaded too, so an unchanged save keeps the task as stored.
    e.time = partsTime(row.timeHH, row.timeMM);
    e.nextTime = partsTime(row.nextTimeHH, row.nextTimeMM);
    if (e.nextTime.isValid()) e.nextHour = QString::number(e.nextTime.hour() == 0 ? 24 : e.nextTime.hour());
    e.timeStart = partsTime(row.timeStartHH, row.timeStartMM, row.timeStartSS);
    e.timeEnd = partsTime(row.timeEndHH, row.timeEndMM, row.timeEndSS);
    e.methodCode = row.processCode;
    e.userCode = row.activityByCode;
    e.user = takeValue(nameByNumber(db, QStringLiteral("User"), row.activityByCode), &failure);
    return {failure, std::optional<TaskEntry>(e)};
}

bool getWhetherTarget() { return false; }

Fetched<Reasons> blnSave(const QSqlDatabase& db, const TaskEntry& entry, bool adding, const TaskContext& context)
{
    Reasons reasons;
    if (entry.code.isEmpty()) reasons.append(Reason{TaskCodeField, QStringLiteral("Code cannot be blank")});
    if (entry.name.isEmpty()) reasons.append(Reason{TaskNameField, QStringLiteral("Name cannot be blank")});
    if (entry.party.isEmpty()) reasons.append(Reason{TaskPartyField, QStringLiteral("Party cannot be blank")});
    if (entry.task.isEmpty()) reasons.append(Reason{TaskTaskField, QStringLiteral("Task cannot be blank")});
    const Fetched<bool> duplicate =
        chkDuplicateName(db, entry.name, entry.code, context.sessionCode, context.companyCode);
    if (!duplicate.ok()) return fetchFailed(duplicate.failure, reasons);
    if (duplicate.value()) reasons.append(Reason{TaskNameField, QStringLiteral("This Name already exists")});
    // The start-up date has no time of day, so any time on that date passes.
    if (adding && entry.nextDate.isValid() && entry.nextDate < context.today)
        reasons.append(Reason{TaskNextDateField, QStringLiteral("Next date cannot be before the current date")});
    return reasons;
}

void prepareForSave(TaskEntry& entry)
{
    if (entry.party.trimmed().isEmpty()) entry.partyCode.clear();
    if (entry.task.trimmed().isEmpty()) entry.taskCode.clear();
    if (entry.nextHour.isEmpty()) entry.nextHour = QStringLiteral("1");
    // The list's last hour, "24", is midnight.
    entry.nextTime = QTime(entry.nextHour.toInt() % 24, 0, 0);
}

namespace {

// A row's three stored columns of one date.
void putParts(const DateParts& parts, QString& day, QString& month, QString& year)
{
    day = parts.day;
    month = parts.month;
    year = parts.year;
}

}  // namespace

TaskRow taskRow(const TaskEntry& e, bool adding, const TaskContext& context)
{
    TaskRow r;
    r.code = e.code;
    r.name = e.name;
    r.partyCode = e.partyCode;
    r.taskCode = e.taskCode;
    const DateParts date = dateParts(e.date);
    putParts(date, r.dateDay, r.dateMonth, r.dateYear);
    r.remark = e.remark;
    r.isClosed = e.closed;
    r.isSuccessful = e.successful;
    // A task closed as it is added is closed on its own date.
    const DateParts close = adding ? (e.closed ? date : DateParts{}) : dateParts(e.closeDate);
    r.remarkClosed = adding ? QString() : e.closeRemark;
    putParts(close, r.closeDateDay, r.closeDateMonth, r.closeDateYear);
    putParts(dateParts(e.nextDate), r.nextDateDay, r.nextDateMonth, r.nextDateYear);
    if (e.nextDate.isValid()) {
        r.nextTimeHH = hourText(e.nextTime);
        r.nextTimeMM = minuteText(e.nextTime);
        r.nextTimeAMPM = amPm(e.nextTime);
    }
    // The task's own hour is stored with one trailing blank, as its readers show it.
    r.timeHH = e.time.isValid() ? hourText(e.time) + u' ' : QString();
    r.timeMM = minuteText(e.time);
    r.timeAMPM = amPm(e.time);
    r.timeStartHH = hourText(e.timeStart);
    r.timeStartMM = minuteText(e.timeStart);
    r.timeStartAMPM = amPm(e.timeStart);
    r.timeStartSS = secondText(e.timeStart);
    r.timeEndHH = hourText(e.timeEnd);
    r.timeEndMM = minuteText(e.timeEnd);
    r.timeEndAMPM = amPm(e.timeEnd);
    r.timeEndSS = secondText(e.timeEnd);
    r.target = e.target;
    r.targetAchieved = e.targetAchieved;
    r.userCode = context.userCode;
    r.activityByCode = e.userCode;
    r.processCode = e.methodCode;
    r.remarkCategoryCode = e.remarkCategoryCode;
    r.remarkCode = e.remarkCode;
    r.contactedPerson = e.contactedPerson;
    r.association = e.association;
    r.sessionCode = context.sessionCode;
    r.companyCode = context.companyCode;
    return r;
}

std::optional<Fetched<QString>> clientOrStudentText(
    const QSqlDatabase& db, PartyTable table, const QString& code,
    const std::function<QString(const std::optional<masters::ClientRecord>&)>& ofClient,
    const std::function<QString(const std::optional<Student>&)>& ofStudent)
{
    const auto shown = [](const auto& read, const auto& text) -> Fetched<QString> {
        if (!read.ok()) return fetchFailed(inProcedure(read.failure, QStringLiteral("searchInConnection")), QString());
        return text(read.value());
    };
    switch (table) {
    case PartyTable::Client: return shown(masters::readClient(db, code), ofClient);
    case PartyTable::Student: return shown(readStudent(db, code), ofStudent);
    case PartyTable::Party: break;
    }
    return std::nullopt;
}

QString studentText(const Student& s)
{
    return u' ' + s.admNo + QStringLiteral(" - ") + s.name + QStringLiteral(" / ") + s.fName;
}

Fetched<QString> partyName(const QSqlDatabase& db, PartyTable table, const QString& code)
{
    if (code.trimmed().isEmpty()) return QString();
    std::optional<Fetched<QString>> text = clientOrStudentText(
        db, table, code, [](const std::optional<masters::ClientRecord>& c) { return c ? c->name : QString(); },
        [](const std::optional<Student>& s) { return s ? studentText(*s) : QString(); });
    if (text) return *text;
    return nameByNumber(db, QStringLiteral("MParty"), code);
}

Fetched<QString> partyAddress(const QSqlDatabase& db, PartyTable table, const QString& code)
{
    std::optional<Fetched<QString>> text = clientOrStudentText(
        db, table, code,
        [](const std::optional<masters::ClientRecord>& read) {
            const masters::ClientRecord c = read.value_or(masters::ClientRecord{});
            return joinedAddress({c.fathersName, c.add1, c.add2, c.add3, c.city, c.state, c.phone, c.mobile});
        },
        [](const std::optional<Student>& read) {
            const Student s = read.value_or(Student{});
            return joinedAddress({s.fName, s.add1, s.add2, s.add3, s.phone});
        });
    return text ? *text : Fetched<QString>(QString());
}

PartyPick partyPick(PartyTable table)
{
    switch (table) {
    case PartyTable::Client:
        return {QStringLiteral("Client"),
                QStringLiteral("IFNULL(Name, '') || ' / ' || IFNULL(FathersName, '') AS Name, Code"), QString()};
    case PartyTable::Student:
        return {QStringLiteral("StudentSchool"), studentPickFields(), QString()};
    case PartyTable::Party:
        break;
    }
    return {QStringLiteral("MParty"), QString(), QStringLiteral("AccountTypeCode = 3")};
}

}  // namespace diary
