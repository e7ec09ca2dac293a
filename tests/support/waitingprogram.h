#pragma once
// Another copy of the program whose save (or, under the rollback journal, read) waits its
// turn on a data file and is frozen or killed there, as a counter's computer that hangs
// or is switched off mid-wait; and a count of the hold-backs this program makes for it.
// The tests of the turns and their benchmark start it from the tests' helper programs
// saveitems and readitems.
#include "core/busyturns.h"
#include "core/db.h"
#include "support/outcomewait.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

// The program holding a lock on a byte of a turn file (db::turnFile), this one included,
// or 0. Asked as for a lock of an open file description: asked for the classic locks
// that the turns take, the kernel passes over this program's own.
inline pid_t lockHolder(int turns, off_t byte)
{
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    if (turns < 0 || fcntl(turns, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) return 0;
    return fl.l_pid;
}

// This program's hold-backs for a waiter (its lock on kYielding) while the count runs,
// looked for every millisecond. One for a frozen waiter lasts a quarter second; a machine
// too busy to look in time can only make the count too low, never too high.
class HoldBackCount {
public:
    explicit HoldBackCount(const QString& dataFile) : m_turns(db::turnFile(dataFile)), m_looker([this] { look(); }) {}
    ~HoldBackCount() { stop(); }
    HoldBackCount(const HoldBackCount&) = delete;
    HoldBackCount& operator=(const HoldBackCount&) = delete;

    // Ends the count and gives it.
    int stop()
    {
        m_stop = true;
        if (m_looker.joinable()) m_looker.join();
        return m_count;
    }

private:
    void look()
    {
        const pid_t self = ::getpid();
        for (bool held = false; !m_stop; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            const bool now = lockHolder(m_turns, db::turnfile::kYielding) == self;
            if (now && !held) ++m_count;
            held = now;
        }
    }

    int m_turns;
    std::atomic<bool> m_stop{false};
    int m_count = 0;  // the looker's alone until it has ended
    std::thread m_looker;  // last: it starts once the members above are set
};

class WaitingProgram {
public:
    explicit WaitingProgram(const QString& helpers) : m_helpers(helpers) {}
    ~WaitingProgram()
    {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();  // a frozen program dies of it too
        process.waitForFinished();
    }
    WaitingProgram(const WaitingProgram&) = delete;
    WaitingProgram& operator=(const WaitingProgram&) = delete;

    // Its save of one item ("WAITING 1"), or given `reads` its read of the items, waits
    // for the write lock held here meanwhile; once it has marked itself as waiting,
    // `signal` befalls it. "" when so, else what went wrong.
    QString start(const QString& dataFile, bool reads, int signal)
    {
        if (reads) {
            // It opens the file first: a read finds the file busy only once it is open.
            process.start(m_helpers + QStringLiteral("/readitems"), {dataFile});
            if (!process.waitForReadyRead(kOutcomeWaitMs) || process.readLine().trimmed() != "open")
                return QStringLiteral("readitems did not open the file: ") + errors();
        }
        const QString holder = QStringLiteral("waiting program's holder");
        QSqlDatabase held;
        if (const Failure opened = db::openDataFile(dataFile, holder, &held)) return opened.description;
        const QString failed = whileHeld(held, dataFile, reads, signal);
        db::exec(held, QStringLiteral("ROLLBACK"));
        held = QSqlDatabase();
        db::closeConnection(holder);
        return failed;
    }

    QString errors() { return QString::fromLocal8Bit(process.readAllStandardError()); }

    QProcess process;

private:
    QString whileHeld(const QSqlDatabase& held, const QString& dataFile, bool reads, int signal)
    {
        // Under the rollback journal only a write lock taken to the end keeps a read out.
        if (!db::exec(held, reads ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE")))
            return QStringLiteral("the write lock was not taken");
        if (reads) {
            process.write("read\n");
            if (!process.waitForBytesWritten(kOutcomeWaitMs)) return QStringLiteral("readitems was not told to read");
        } else {
            process.start(m_helpers + QStringLiteral("/saveitems"), {dataFile, QStringLiteral("1"), QStringLiteral("WAITING ")});
            if (!process.waitForStarted()) return process.errorString();
        }
        const pid_t pid = pid_t(process.processId());
        const int turns = db::turnFile(dataFile);
        const QDeadlineTimer deadline(kOutcomeWaitMs);
        while (lockHolder(turns, db::turnfile::kWaiting) != pid) {
            if (deadline.hasExpired()) return QStringLiteral("it did not mark itself as waiting: ") + errors();
            QThread::msleep(5);
        }
        if (::kill(pid, signal) != 0) return QStringLiteral("the signal was not sent");
        if (signal == SIGKILL ? !process.waitForFinished(kOutcomeWaitMs) : !stopped(pid))
            return QStringLiteral("it did not stop");
        return QString();
    }

    static bool stopped(pid_t pid)
    {
        const QDeadlineTimer deadline(kOutcomeWaitMs);
        do {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            // The state follows the program's name in parentheses.
            if (stat.open(QIODevice::ReadOnly) && QString::fromLatin1(stat.readAll()).section(')', -1).trimmed().startsWith('T'))
                return true;
            QThread::msleep(5);
        } while (!deadline.hasExpired());
        return false;
    }

    QString m_helpers;
};
