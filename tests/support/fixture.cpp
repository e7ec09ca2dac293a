/*
 * Gives each test its own world and takes it apart again. The recorder is a member of the fixture,
 * so it already receives message boxes when SetUp runs. SetUp sets the program folder, settings
 * and clock before it opens the data file, and TearDown drops the connection before the folder
 * goes. The row helpers all run through sql(), so a refused statement fails the test wherever it
 * came from.
 */
#include "support/fixture.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/paths.h"

#include <QDir>
#include <QSettings>
#include <QSqlRecord>

MessageRecorder::MessageRecorder()
{
    // The sink captures this recorder, so the destructor must put the previous one back; nested
    // recorders have to end in reverse order.
    m_previous = setMessageSink([this](const MessageRequest& r) {
        m_requests << r;
        if (!m_script.empty()) {
            const MsgAnswer a = m_script.front();
            m_script.pop_front();
            return a;
        }
        return r.defaultAnswer;
    });
}

MessageRecorder::~MessageRecorder() { setMessageSink(std::move(m_previous)); }

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const auto& r : m_requests) out << r.text;
    return out;
}

void DbTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    setProgramFolder(m_dir.path());
    // The installation's settings of this test only, never the user's or the machine's.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QDir(m_dir.path()).filePath(QStringLiteral("settings")));
    Clock::useManual();
    // Counts across all tests of the process, so no connection name is used twice.
    static int counter = 0;
    m_connection = QStringLiteral("test%1").arg(++counter);
    const Failure opened = db::openDataFile(dataFile(), m_connection, &db);
    ASSERT_FALSE(opened.failed()) << opened.description.toStdString();
    g_cnnMain = db;
}

void DbTest::TearDown()
{
    // Both handles share one connection and must be let go before it is closed by name.
    g_cnnMain = QSqlDatabase();
    db = QSqlDatabase();
    db::closeConnection(m_connection);
    Clock::useSystem();
    setProgramFolder(QString());
}

QString DbTest::dataFile() const { return QDir(m_dir.path()).filePath(QStringLiteral("data/Stock.db")); }

QSqlQuery DbTest::sql(const QString& statement, const QVariantList& binds)
{
    db::Result r = db::exec(db, statement, binds);
    EXPECT_TRUE(r.ok) << statement.toStdString() << ": " << r.error.text().toStdString();
    return std::move(r.query);
}

QVariant DbTest::value(const QString& statement, const QVariantList& binds)
{
    QSqlQuery q = sql(statement, binds);
    // No row and an SQL NULL both come back as a value whose isNull() is true.
    return q.next() ? q.value(0) : QVariant();
}

QStringList DbTest::tableRows(const QStringList& tables)
{
    QStringList out;
    for (const QString& table : tables) {
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        while (q.next()) {
            QStringList cells{table};
            // NULL and empty text both become an empty cell, so a change between them does not
            // show.
            for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
            out << cells.join(u'|');
        }
    }
    return out;
}

void DbTest::insertRow(const QString& table, const QVariantMap& fields)
{
    QStringList columns, marks;
    QVariantList binds;
    // The map runs in key order: Name=A, Code=1 gives columns Code,Name with binds 1,A.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        columns << db::quoteName(it.key());
        marks << QStringLiteral("?");
        binds << it.value();
    }
    sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(db::quoteName(table), columns.join(u','), marks.join(u',')),
        binds);
}
