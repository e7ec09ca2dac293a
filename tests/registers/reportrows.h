#pragma once
// What a report run wrote, as the report builders' tests read it back: one user's rows of
// one report number, in the order written.
#include "support/fixture.h"

struct Written {
    QString group, subGroup;
    QStringList cols;  // Col1..Col10
    QVariant col11;
    QVariant code;
};

// A data-file test that reads report partitions.
class ReportRowsTest : public DbTest {
protected:
    QVector<Written> rows(int number, int user = 1)
    {
        QVector<Written> out;
        QSqlQuery q = sql("SELECT * FROM crptFields WHERE ReportType = ? AND UserCode = ? ORDER BY rowid", {number, user});
        while (q.next()) {
            Written w{q.value("Group").toString(), q.value("SubGroup").toString(), {}, q.value("Col11"), q.value("Code")};
            for (int c = 1; c <= 10; ++c) w.cols << q.value(QStringLiteral("Col%1").arg(c)).toString();
            out << w;
        }
        return out;
    }
};
