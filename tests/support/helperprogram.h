#pragma once
// The start of a helper program the tests run as another copy of the program: its
// arguments checked, every message box counted as a failure and printed, the data file
// opened. Helpers link their area's logic only, so this header needs nothing else.
#include "core/db.h"
#include "core/failure.h"
#include "core/messages.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

class HelperProgram {
public:
    // `usage` is printed when the arguments are not `count` (the program's name included).
    HelperProgram(const QStringList& args, int count, const char* usage, const QString& connection)
        : m_connection(connection)
    {
        if (args.size() != count) {
            std::fprintf(stderr, "usage: %s\n", usage);
            m_exit = 2;
            return;
        }
        setMessageSink([this](const MessageRequest& r) {
            ++failures;
            std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
            return r.defaultAnswer;
        });
        if (const Failure opened = db::openDataFile(args[1], connection, &db)) {
            std::fprintf(stderr, "open: %s\n", qPrintable(opened.description));
            m_exit = 1;
        }
    }

    // Closed as the program closes its file: the statements kept on the connection are
    // finalized first. Left to Qt's own clean-up at the application's end, the close
    // finds them still open and the connection is never freed.
    ~HelperProgram()
    {
        db = QSqlDatabase();
        if (QSqlDatabase::contains(m_connection)) db::closeConnection(m_connection);
    }
    HelperProgram(const HelperProgram&) = delete;
    HelperProgram& operator=(const HelperProgram&) = delete;

    // False (with exitCode() to return) when the program cannot start.
    bool started() const { return m_exit == 0; }
    int exitCode() const { return m_exit != 0 ? m_exit : (failures == 0 ? 0 : 1); }

    // Counts and prints one failed save.
    void failed(const char* what, int i, const Failure& failure)
    {
        ++failures;
        std::fprintf(stderr, "%s %d: %s\n", what, i, qPrintable(failureText(failure)));
    }

    QSqlDatabase db;
    int failures = 0;

private:
    QString m_connection;
    int m_exit = 0;
};
