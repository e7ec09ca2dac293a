#pragma once
// Shared test fixtures: a fresh program folder and data file per test, a message sink
// that records texts and answers from a script, and a manual clock.
#include "core/db.h"
#include "core/messages.h"
#include "support/qtprint.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

// Records every message box and answers from a script (then with the box's default).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answer(MsgAnswer a) { m_script.push_back(a); }
    const QList<MessageRequest>& requests() const { return m_requests; }
    QStringList texts() const;
    QString last() const { return m_requests.isEmpty() ? QString() : m_requests.last().text; }
    int count() const { return int(m_requests.size()); }
    void clear() { m_requests.clear(); }

private:
    MessageSink m_previous;
    QList<MessageRequest> m_requests;
    std::deque<MsgAnswer> m_script;
};

// A look-up's value in a test: a failed look-up is a failure of the test, never its
// default taken for the answer.
template <typename T>
T okValue(const Fetched<T>& fetched)
{
    EXPECT_TRUE(fetched.ok()) << fetched.failure.description.toStdString();
    return fetched.value();
}
template <typename T>
T okValue(Fetched<T>&& fetched)
{
    EXPECT_TRUE(fetched.ok()) << fetched.failure.description.toStdString();
    return std::move(fetched).take(nullptr);
}

// A fresh program folder with data/Stock.db holding every declared table. g_cnnMain
// points at it; the clock is manual; message boxes are recorded.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL with bound values and fails the test on an error.
    QSqlQuery sql(const QString& statement, const QVariantList& binds = {});
    QVariant value(const QString& statement, const QVariantList& binds = {});
    // Inserts one row of a table from column values.
    void insertRow(const QString& table, const QVariantMap& fields);
    // Every row of the tables, each "table|cell|cell...", in table then rowid order: what a
    // refused save must leave as it was.
    QStringList tableRows(const QStringList& tables);
    QString dataFile() const;
    QString folder() const { return m_dir.path(); }

    QSqlDatabase db;
    MessageRecorder messages;

private:
    QTemporaryDir m_dir;
    QString m_connection;
};
