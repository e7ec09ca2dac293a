#pragma once
// Copies of the program as processes of their own, for tests of two counters on one data
// file (two connections in one process share its locks on a file, and cannot stand for
// two programs): the test program run again with the filter of ProgramCopy.RunsWhenAsked,
// which starts the real program in the folder it is given and takes its commands, one a
// line, on its standard input. Header-only: the app area's tests include it.
#include "admin/ui/loginwindow.h"
#include "app/backup.h"
#include "app/letgo.h"
#include "app/newdatafile.h"
#include "app/ui/mainwindow.h"
#include "app/ui/startup.h"
#include "core/clock.h"
#include "core/datafile/datafilewatch.h"
#include "core/datafile/heldjournal.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/datafile/ownjournals.h"
#include "core/paths.h"
#include "core/ui/saveoutcome.h"
#include "masters/itemstore.h"
#include "support/counterbill.h"
#include "support/datafilefaults.h"
#include "support/outcomewait.h"
#include "support/params.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QSettings>
#include <QSocketNotifier>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace programcopy {

inline const char kFolderVariable[] = "VESSARO_COPY_FOLDER";
inline const char kPrefix[] = "copy: ";

// ---- The copy of the program

// Lines of the standard input, read as they come; a message box waits for its answer.
class Input {
public:
    // The next whole line; empty at the end of the input.
    std::string line(bool wait)
    {
        for (;;) {
            if (const size_t end = m_buffer.find('\n'); end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            if (!wait && m_readOnce) return std::string();
            char chunk[512];
            const ssize_t n = ::read(0, chunk, sizeof chunk);
            if (n <= 0) return std::string();
            m_buffer.append(chunk, size_t(n));
            m_readOnce = true;
        }
    }
    // Called when the input has bytes: one read, then every whole line.
    template <class Each>
    void whenReadable(Each each)
    {
        m_readOnce = false;
        for (std::string l = line(false); !l.empty(); l = line(false)) each(l);
    }

private:
    std::string m_buffer;
    bool m_readOnce = false;
};

inline void say(const QString& line)
{
    std::printf("%s%s\n", kPrefix, qPrintable(QString(line).replace(u'\r', u'|')));
    std::fflush(stdout);
}

// One command: "item NAME", "bill", "heldbill" (a bill held in its commit, see there),
// "items", "busy" (a long task, until the next line), "midsave" (a large save held open
// before its commit, until the next line), "noted" (whether the journal at the path is taken
// for the held file's), "letgohook copying|copied" (see there), "exit" (File > Exit). Each
// ends with "done ...".
inline void runCommand(frmMdiMain& main, Input& input, const std::string& line)
{
    const QString command = QString::fromStdString(line).trimmed();
    const QString verb = command.section(u' ', 0, 0);
    const QString rest = command.section(u' ', 1);
    if (verb == "item") {
        items::ItemRecord item;
        item.name = rest;
        const SaveResult saved = items::saveItem(g_cnnMain, item, true, "1");
        if (!saved.ok) showWhyNotSaved(saved);
        say(saved.ok ? "done item " + saved.code : QStringLiteral("done item refused"));
    } else if (verb == "bill" || verb == "heldbill") {
        // A held bill (under the rollback journal) says "committing" once its commit has put
        // every page in the file, before its journal is deleted, and waits there for the next
        // line ("heldbill go": it goes on at once).
        if (verb == "heldbill")
            datafile::beforeNextJournalDeleted([&input, wait = rest != "go"]() {
                say("committing");
                if (wait) input.line(true);
            });
        const SaveResult saved = sales::saveSale(g_cnnMain, counterCashBill("RAVI", 7), counterSaleContext());
        datafile::beforeNextJournalDeleted({});
        if (!saved.ok) showWhyNotSaved(saved);
        say("done " + verb + (saved.ok ? " " + saved.number : QStringLiteral(" refused")));
    } else if (verb == "items") {
        QSqlQuery q(g_cnnMain);
        const bool read = q.exec("SELECT group_concat(Name) FROM (SELECT Name FROM MItemMaster ORDER BY Code)") && q.next();
        say(read ? "done items " + q.value(0).toString() : QStringLiteral("done items unreadable"));
    } else if (verb == "busy") {
        // A long task: the windows wait until the test says it has ended.
        say("busy");
        input.line(true);
        say("done busy");
    } else if (verb == "midsave") {
        // A save caught half-way, for a kill to land in: items MIDSAVE 1..2000 and a pass
        // over every item in one transaction, with the page cache cut so small that SQLite
        // writes pages out before the commit (the file's own pages too, their old bytes in
        // a hot -journal; or frames of the -wal with no commit). The commit waits for the
        // next line.
        QSqlQuery q(g_cnnMain);
        const QString cacheBefore = q.exec("PRAGMA cache_size") && q.next() ? q.value(0).toString() : "-2000";
        q.exec("PRAGMA cache_size=1");
        const bool begun = q.exec("BEGIN IMMEDIATE")
                           && q.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                     "INSERT INTO MItemMaster (Code, Name, ItemCode, Capacity) "
                                     "SELECT 1000 + i, 'MIDSAVE ' || i, 'MS' || i, hex(randomblob(500)) FROM n")
                           && q.exec("UPDATE MItemMaster SET ModelNo = 'MIDSAVE'");
        say(begun ? QStringLiteral("midsave") : "midsave refused " + q.lastError().text());
        input.line(true);
        const bool committed = begun && q.exec("COMMIT");
        if (begun && !committed) q.exec("ROLLBACK");
        q.exec("PRAGMA cache_size=" + cacheBefore);
        say(committed ? QStringLiteral("done midsave") : QStringLiteral("done midsave refused"));
    } else if (verb == "noted") {
        // Whether its watch has taken the journal now at the path for the held file's own.
        say(datafile::heldFilesJournalAt(datafile::heldLogsPath()).file.exists ? QStringLiteral("done noted yes")
                                                                               : QStringLiteral("done noted no"));
    } else if (verb == "letgohook") {
        // Its let-go stops before it copies the file held ("letgohook copying") or once the
        // copy is made, before the close ("letgohook copied"), says so, and goes on at the next line.
        const bool atCopied = rest == "copied";
        app::setLetGoHook([&input, atCopied](bool copied) {
            if (copied != atCopied) return;
            say(copied ? QStringLiteral("letgo copied") : QStringLiteral("letgo copying"));
            input.line(true);
        });
        say("done letgohook");
    } else if (verb == "exit") {
        main.close();
    } else {
        say("done unknown " + command);
    }
}

// The copy itself, run by the test ProgramCopy.RunsWhenAsked (movedcopies_test.cpp) when
// a test starts this program as a copy; it never returns there.
inline void runProgramCopyWhenAsked()
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty()) return;
    setProgramFolder(folder);
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder + "/settings");
    Clock::useSystem();
    Input input;
    // A message box shows until the test answers it: the program waits as for a clerk. "yes"
    // and "no" answer a question so; any other line gives the box's default answer.
    setMessageSink([&input](const MessageRequest& r) {
        say("message " + r.text);
        const std::string answer = input.line(true);
        if (r.buttons == MsgButtons::YesNo && (answer == "yes" || answer == "no"))
            return answer == "yes" ? MsgAnswer::Yes : MsgAnswer::No;
        return r.defaultAnswer;
    });

    app::StartupHooks hooks;
    hooks.askNewDataFile = [](QWidget*) { return std::optional<app::NewDataFile>(); };
    hooks.chooseOrganisation = [](QWidget*) { return app::OrganisationAnswer::Closed; };
    hooks.login = [](QWidget* parent) {
        frmLogin w(parent);
        w.show();
        QTest::keyClicks(w.txtUserName, "admin");
        QTest::keyClicks(w.txtPassword, "pa55");
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        return w.OK;
    };
    hooks.chooseWorkingPeriod = [](QWidget*, bool) {
        g_strExhibitionCode = "1";
        g_dtDateFrom = QDate(2023, 4, 1);
        g_dtDateTo = QDate(2024, 3, 31);
        return true;
    };

    int status = 0;
    {
        frmMdiMain main;
        const app::StartupResult started = app::runStartup(main, hooks);
        if (started == app::StartupResult::Running) {
            QSocketNotifier commands(0, QSocketNotifier::Read);
            QObject::connect(&commands, &QSocketNotifier::activated, &main, [&]() {
                input.whenReadable([&](const std::string& line) { runCommand(main, input, line); });
            });
            say("running");
            status = QCoreApplication::exec();
        } else {
            status = started == app::StartupResult::Failed ? 1 : 0;
        }
    }
    say(QStringLiteral("exit %1").arg(status));
    // The exit status is the program's, not the test runner's.
    std::_Exit(status);
}

// ---- The tests that start copies

inline const char kItems[] = "SELECT group_concat(Name) FROM (SELECT Name FROM MItemMaster ORDER BY Code)";
inline const char kBills[] = "SELECT group_concat(Name) FROM (SELECT Name FROM SalesMain ORDER BY Code)";

// What another SQLite program (a database browser, `sqlite3`) reads from a file, through
// one connection: each statement's first value, in turn, or "locked" where SQLite refuses
// it as locked (the statements after it are not run).
inline QStringList asAnotherProgram(const QString& f, const QStringList& statements)
{
    sqlite3* h = nullptr;
    QStringList read;
    if (sqlite3_open_v2(QFile::encodeName(f).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        for (const QString& statement : statements) {
            sqlite3_stmt* st = nullptr;
            int rc = sqlite3_prepare_v2(h, statement.toUtf8().constData(), -1, &st, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(st);
            const bool locked = (rc & 0xff) == SQLITE_BUSY;
            if (rc == SQLITE_ROW) read << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            else read << (locked ? QStringLiteral("locked") : QString::fromUtf8(sqlite3_errmsg(h)));
            sqlite3_finalize(st);
            if (locked) break;
        }
    } else {
        read << QString::fromUtf8(sqlite3_errmsg(h));
    }
    sqlite3_close(h);
    return read;
}

// Another writer of `file` (tests/app/helpers/halfsave.cpp, plain SQLite: a counter on
// another computer), its save cut short by a kill once its pages reached the file: the
// journal it leaves beside the file, hot. Items HALFSAVE 1..2000 (codes from 1001) and the
// change to every item (ModelNo HALFSAVE) are half in the file, and the journal takes them out.
inline QByteArray killAWriterHalfWay(const QString& file)
{
    QProcess writer;
    writer.start(QStringLiteral(VESSARO_TEST_HELPERS "/halfsave"), {file});
    const bool hot = writer.waitForReadyRead(kOutcomeWaitMs) && writer.readLine().trimmed() == "hot";
    writer.kill();
    writer.waitForFinished(-1);
    EXPECT_TRUE(hot) << writer.readAllStandardError().toStdString();
    return fileBytes(file + "-journal");
}

// The question a start asks where the file at the data file's path took the place of one a
// copy of the program let go of.
inline bool tookThePlace(const QString& said)
{
    return said.contains(" took the place of the one the program was working on.");
}

// A copy of the program started in `folder`; what it says is read a line at a time.
class Copy {
public:
    // The user the copy runs as: the test's own, or "nobody" where the test runs as root
    // (root opens any file for writing, so modes and owners would not bite).
    enum class User { Test, Nobody };
    static constexpr uid_t kNobody = 65534;
    static bool runsAsNobody(User user) { return user == User::Nobody && geteuid() == 0; }

    explicit Copy(const QString& folder, User user = User::Test)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFolderVariable, folder);
        const QString program = QCoreApplication::applicationFilePath();
        const QStringList arguments = {"--gtest_filter=ProgramCopy.RunsWhenAsked"};
        if (runsAsNobody(user)) {
            // The test's home, temporary folder and XDG folders are root's, where nobody may
            // not write (the test main makes its private home in the temporary folder): the
            // copy's own are in its folder.
            const QString own = folder + "/.nobody";
            for (const char* sub : {"", "/tmp", "/runtime"}) {
                const QByteArray made = QFile::encodeName(own + sub);
                ::mkdir(made.constData(), 0700);
                if (::chown(made.constData(), kNobody, kNobody) != 0)
                    ADD_FAILURE() << made.constData() << ": " << std::strerror(errno);
            }
            env.insert("HOME", folder);
            env.insert("TMPDIR", own + "/tmp");
            env.insert("XDG_RUNTIME_DIR", own + "/runtime");
            env.insert("XDG_CONFIG_HOME", own + "/.config");
            env.insert("XDG_DATA_HOME", own + "/.local/share");
            env.insert("XDG_CACHE_HOME", own + "/.cache");
            // The test program is run through a descriptor opened while still root: nobody
            // may not reach it by its path (a checkout in a folder only root may enter). The
            // copy works in its own folder, which it may enter.
            m_program = ::open(QFile::encodeName(program).constData(), O_PATH | O_CLOEXEC);
            for (const QString& a : QStringList{program} + arguments) m_strings.push_back(a.toStdString());
            m_arguments = m_strings.size();
            for (const QString& e : env.toStringList()) m_strings.push_back(e.toStdString());
            for (size_t i = 0; i < m_strings.size(); ++i) {
                if (i == m_arguments) m_pointers.push_back(nullptr);
                m_pointers.push_back(m_strings[i].data());
            }
            m_pointers.push_back(nullptr);
            m_process.setWorkingDirectory(folder);
            // Between fork and exec: only calls a signal handler may make; none of root's
            // groups stays with the copy.
            m_process.setChildProcessModifier([this]() {
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(127);
                char** argv = m_pointers.data();
                ::fexecve(m_program, argv, argv + m_arguments + 1);
                ::_exit(127);
            });
        }
        m_process.setProcessEnvironment(env);
        m_process.start(program, arguments);
    }
    ~Copy()
    {
        if (m_program >= 0) ::close(m_program);
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished();
    }
    // Why a copy cannot run as nobody in `folder` ("" where it can), as whyNobodyCannotEnter.
    static QString whyNobodyCannotEnter(const QString& folder) { return ::whyNobodyCannotEnter(folder); }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // The copy's next line that starts with `what` (after "copy: "), every message on the
    // way kept in messages and answered; "" when none comes in time.
    QString waitFor(const QString& what, int timeoutMs = 60000) { return waitForOneOf({what}, timeoutMs); }
    // "running" once the copy runs, or its "exit N" where its start ended instead.
    QString started(int timeoutMs = 60000) { return waitForOneOf({"running", "exit "}, timeoutMs); }
    // The same for the first line that starts with any of `whats`.
    QString waitForOneOf(const QStringList& whats, int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
                if (!line.startsWith(kPrefix)) continue;
                const QString said = line.mid(int(std::strlen(kPrefix)));
                if (said.startsWith("message ")) {
                    messages << said.mid(8);
                    if (!whats.contains("message")) send(tookThePlace(said) ? m_question : QStringLiteral("ok"));
                }
                if (said.startsWith("exit ")) m_exitSaid = said;
                for (const QString& what : whats)
                    if (said.startsWith(what)) return said;
            }
            const qint64 left = timeoutMs - timer.elapsed();
            if (left <= 0 || (!m_process.waitForReadyRead(int(left)) && m_process.state() == QProcess::NotRunning
                              && !m_process.canReadLine()))
                return QString();
        }
    }
    // Runs a command and gives what its "done" line says after the command's name.
    QString run(const QString& command)
    {
        send(command);
        const QString done = waitFor("done " + command.section(u' ', 0, 0));
        return done.section(u' ', 2);
    }
    void send(const QString& line) { m_process.write((line + u'\n').toUtf8()); }
    // How the copy answers the start's question of a file that took the place of one let go
    // of (tookThePlace): "yes" goes on with the file now there; else the default, No, closes.
    void answerTheQuestion(const QString& answer) { m_question = answer; }
    // The exit status once the copy has ended, -1 when it does not end in time.
    int exitStatus()
    {
        const QString exit = m_exitSaid.isEmpty() ? waitFor("exit ") : m_exitSaid;
        if (exit.isEmpty() || !m_process.waitForFinished(30000)) return -1;
        return m_process.exitCode();
    }
    qint64 pid() const { return m_process.processId(); }
    // Stops the copy as SIGSTOP does (a debugger, a suspended session): none of its threads
    // runs, nor looks, until it is resumed.
    void stop() { EXPECT_EQ(::kill(pid_t(pid()), SIGSTOP), 0) << std::strerror(errno); }
    void resume() { EXPECT_EQ(::kill(pid_t(pid()), SIGCONT), 0) << std::strerror(errno); }
    // Ends the copy at once, as a kill or a computer that stops does: nothing of it runs on.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

    QStringList messages;

private:
    QProcess m_process;
    QString m_exitSaid;  // the copy's "exit N" line, once read
    QString m_question = QStringLiteral("ok");
    // For a copy run as nobody: the test program by a descriptor, and its arguments and
    // environment made ready before the fork.
    int m_program = -1;
    std::vector<std::string> m_strings;
    size_t m_arguments = 0;
    std::vector<char*> m_pointers;
};

// A start on `folder` that runs, does each of `commands` in turn and ends with File > Exit
// (exit status 0): what it answered to each, and what it said on the way. `question`: its
// answer to the start's question of a file that took the place of one let go of.
struct StartRun {
    QStringList answers;
    QStringList messages;
};
inline StartRun runAStart(const QString& folder, const QStringList& commands, const QString& question = "ok",
                          Copy::User user = Copy::User::Test)
{
    Copy copy(folder, user);
    copy.answerTheQuestion(question);
    StartRun run;
    if (copy.waitFor("running").isEmpty()) {
        ADD_FAILURE() << "the start did not run: " << copy.errors().toStdString() << copy.messages.join(" / ").toStdString();
        run.messages = copy.messages;
        return run;
    }
    for (const QString& command : commands) run.answers << copy.run(command);
    copy.send("exit");
    EXPECT_EQ(copy.exitStatus(), 0);
    run.messages = copy.messages;
    return run;
}

// Gives `folder` and all it holds to nobody, for copies that run as nobody.
inline void giveToNobody(const QString& folder)
{
    EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), Copy::kNobody, Copy::kNobody), 0);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) EXPECT_EQ(::lchown(QFile::encodeName(it.next()).constData(), Copy::kNobody, Copy::kNobody), 0);
}

// A program folder with the firm's data file (item 7, period 1) and a whole backup of it,
// in the rollback journal (a file marked as shared) or WAL.
class FirmFolderBase : public ::testing::Test {
protected:
    void makeFirm(bool rollback)
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(path("data")) && QDir().mkpath(path("Backup")) && QDir().mkpath(path("elsewhere")));
        const Failure made = app::createDataFile(file, {"Green Leaf Traders", "admin", "pa55", "pa55"});
        ASSERT_FALSE(made.failed()) << made.description.toStdString();
        changeOn(file, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')");
        changeOn(file, "INSERT INTO MExhibition (Code, Name, DateFrom, DateTo) VALUES (1, '2023-24', '2023-04-01', '2024-03-31')");
        if (rollback) changeOn(file, "PRAGMA application_id=1448298564");
        ASSERT_FALSE(app::copyDataFile(file, backup).failed());
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    // The owner puts the whole backup back while a copy runs: the copy of the backup made
    // beside the data file, then the two swapped in one step (so that no moment finds no
    // file at the path, however slow the disk), and the data file moved out of data/.
    // `prepare`, given, makes the copy of the backup what the file put back is to be (another
    // user's, read-only) before it takes the data file's place: no look finds it otherwise.
    void putBackupBack(Copy::User user = Copy::User::Test, const std::function<void(const QString&)>& prepare = {})
    {
        putBackupBackAt(file, user, prepare);
    }
    // The same at `at`: the file a link at the data file's path leads to.
    void putBackupBackAt(const QString& at, Copy::User user = Copy::User::Test,
                         const std::function<void(const QString&)>& prepare = {})
    {
        const QString made = at + ".new";
        ASSERT_TRUE(QFile::copy(backup, made));
        // A file the copy may write, as its own user's.
        if (Copy::runsAsNobody(user))
            ASSERT_EQ(::chown(QFile::encodeName(made).constData(), Copy::kNobody, Copy::kNobody), 0);
        if (prepare) prepare(made);
        ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(made).constData(), AT_FDCWD, QFile::encodeName(at).constData(),
                              RENAME_EXCHANGE),
                  0)
            << std::strerror(errno);
        ASSERT_EQ(::rename(QFile::encodeName(made).constData(), QFile::encodeName(path("elsewhere/Stock.db")).constData()),
                  0);
    }
    // The copy saves item ABRAND (code 8) and bill 1 once it runs; given `busy` it then goes
    // into a long task, its windows held until the test sends a line.
    static void saveThenMaybeBusy(Copy& copy, bool busy)
    {
        ASSERT_FALSE(copy.waitFor("running").isEmpty()) << copy.errors().toStdString();
        EXPECT_EQ(copy.run("item ABRAND"), "8");
        EXPECT_EQ(copy.run("bill"), "1");
        if (!busy) return;
        copy.send("busy");
        ASSERT_FALSE(copy.waitFor("busy").isEmpty());
    }
    // Until the copy's watch has seen the move and guards the file now at the path (so it
    // has noted, too, that the log at the path is the moved file's); false when it does not.
    bool waitForGuardBy(const Copy& copy) const
    {
        QElapsedTimer waited;
        waited.start();
        while (datafile::guardingProcess(file) != copy.pid() && waited.elapsed() < kOutcomeWaitMs) QThread::msleep(20);
        return datafile::guardingProcess(file) == copy.pid();
    }
    // Until the copy's note in the turn file says what `noted` asks of it (what its watch
    // marked once it saw the move); false when it does not.
    bool waitForNoteBy(const Copy& copy, const std::function<bool(const datafile::HeldNote&)>& noted) const
    {
        QElapsedTimer waited;
        waited.start();
        const auto found = [&]() {
            for (const datafile::HeldNote& n : datafile::heldNotes(file))
                if (n.process == copy.pid() && noted(n)) return true;
            return false;
        };
        while (!found() && waited.elapsed() < kOutcomeWaitMs) QThread::msleep(20);
        return found();
    }
    QString items(const QString& f) const
    {
        return valueOn(f, "SELECT group_concat(Name) FROM (SELECT Name FROM MItemMaster ORDER BY Code)");
    }
    static void expectLetGoWords(const QString& said)
    {
        EXPECT_TRUE(said.contains(" was moved or replaced (by another program, a sync or a copy) while this program was "
                                  "running. This program has let go of the file it had open: nothing is saved from now "
                                  "on"))
            << said.toStdString();
    }

    QTemporaryDir dir;
    const QString file = dir.filePath("data/Stock.db");
    const QString backup = dir.filePath("Backup/k_20230813100000.db");
};

// The same, the parameter is the journal: true for the rollback journal, false for WAL.
class FirmFolder : public FirmFolderBase, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { makeFirm(GetParam()); }
};

// The same for a table of cases, each with its `name` and its journal (`rollback`).
template <class Case>
class FirmFolderCases : public FirmFolderBase, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { makeFirm(this->GetParam().rollback); }
};

}  // namespace programcopy
