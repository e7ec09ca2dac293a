#pragma once
// Helpers of the diary tests: the firm's values, stored task types, parties and tasks,
// and whole rows of TaskMain and TaskSub to compare.
#include "admin/admintest.h"
#include "core/clock.h"
#include "diary/taskform.h"
#include "diary/taskstore.h"

#include <QSqlRecord>
#include <QVariantMap>

class DiaryTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        g_strSessionCode = "1";
        g_strUserName = "ADMIN";
        g_blnUseAsClientManagement = false;
        g_blnUseAsHostelSoftware = false;
        sql("INSERT INTO MTask (Code, Name, SessionCode, CompanyCode) VALUES (1, 'CALL', '1', '1')");
        sql("INSERT INTO MParty (Code, Name, AccountTypeCode) VALUES (7, 'RAVI', 3)");
    }
    void TearDown() override
    {
        g_blnUseAsClientManagement = false;
        g_blnUseAsHostelSoftware = false;
        g_strUserName.clear();
        AdminTest::TearDown();
    }

    diary::TaskContext context() const { return diary::currentTaskContext(); }

    // A new task as the window prepares it, with a party and the task type CALL.
    diary::TaskEntry newTask()
    {
        diary::TaskEntry e = okValue(diary::clearTaskDetail(db, context(), {}));
        e.party = "RAVI";
        e.partyCode = "7";
        e.task = "CALL";
        e.taskCode = "1";
        return e;
    }

    SaveResult add(const diary::TaskEntry& e) { return diary::saveTask(db, e, true, context()); }

    diary::TaskEntry added()
    {
        const SaveResult saved = add(newTask());
        EXPECT_TRUE(saved.ok) << failureText(saved.failure).toStdString();
        return *okValue(diary::getDetailForModification(db, saved.code, context()));
    }

    // Every column of one row, by name.
    QVariantMap row(const QString& select, const QVariantList& binds = {})
    {
        QSqlQuery q = sql(select, binds);
        QVariantMap out;
        if (!q.next()) return out;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) out.insert(r.fieldName(i), q.value(i));
        return out;
    }
    QVariantMap mainRow(const QString& code) { return row("SELECT * FROM TaskMain WHERE Code = ?", {code}); }
    QVariantMap subRow(const QString& code, int slNo)
    {
        return row("SELECT * FROM TaskSub WHERE TaskMainCode = ? AND SlNo = ?", {code, slNo});
    }
    QString text(const QVariantMap& r, const char* column) { return r.value(QLatin1String(column)).toString(); }
};
