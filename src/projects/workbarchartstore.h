#pragma once
// The one file with the SQL of a work bar chart's schedule (MWorkBarChartDetail) and of
// the chart list the schedule window shows. A chart's lines are filed under its number,
// so they stay with every version of its header.
#include "core/failure.h"
#include "core/saveresult.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace projects {

// One chart of a client, as the chart list shows it.
struct ListedChart {
    QString code;  // the version in use
    QString name;  // the chart number
    QDate date;
    QString nameOfProject;
};

// The client's in-use charts of the working period (the party code compared as text),
// by number compared as text from the highest: 9, 10, 1.
Fetched<QVector<ListedChart>> chartsOfClient(const QSqlDatabase& db, const QString& partyCode,
                                             const QString& period);

// A schedule line as the grid holds it; texts as typed.
struct ScheduleLine {
    QString slNo;
    QString scheduleDate;
    QString description;
    QString remark;
};

// The in-use lines of the chart with that number (compared as a number), highest SlNo
// first; none for a blank number.
Fetched<QVector<ScheduleLine>> scheduleLines(const QSqlDatabase& db, const QString& chartNumber);

// The lines a chart's grid shows for its stored lines: an empty line numbered n + 1 on
// top for the next step, then the n stored lines numbered n down to 1 by position.
QVector<ScheduleLine> scheduleGrid(const QVector<ScheduleLine>& stored);

// The schedule's one check: a client chosen ("Customer Name cannot be blank", field 2).
Reasons validateSchedule(const QString& partyCode);

// Retires every line of the chart and writes `lines` in their order (SlNo their number,
// the texts as typed, empty ones too), in one transaction: a failure keeps the earlier
// lines in use.
SaveResult saveSchedule(const QSqlDatabase& db, const QString& chartNumber, const QString& partyCode,
                        const QVector<ScheduleLine>& lines, const QString& userCode);

}  // namespace projects
