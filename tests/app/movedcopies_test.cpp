// Two copies of the program on one computer while the data file is moved or replaced
// under them, as an owner putting a backup back might do. Each copy is a process of its
// own (two connections in one process share its locks on a file, and cannot stand for two
// programs): this test program run again with the filter of ProgramCopy.RunsWhenAsked,
// which starts the real program in the folder it is given and takes its commands, one a
// line, on its standard input.
#include "admin/ui/loginwindow.h"
#include "app/backup.h"
#include "app/newdatafile.h"
#include "app/ui/mainwindow.h"
#include "app/ui/startup.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/ui/saveoutcome.h"
#include "masters/itemstore.h"
#include "support/counterbill.h"
#include "support/datafilefaults.h"

#include <QCoreApplication>
#include <QDir>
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
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const char kFolderVariable[] = "VESSARO_COPY_FOLDER";
const char kPrefix[] = "copy: ";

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

void say(const QString& line)
{
    std::printf("%s%s\n", kPrefix, qPrintable(QString(line).replace(u'\r', u'|')));
    std::fflush(stdout);
}

// One command: "item NAME", "bill", "items", "busy" (a long task, until the next line),
// "exit" (File > Exit). Each ends with "done ...".
void runCommand(frmMdiMain& main, Input& input, const std::string& line)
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
    } else if (verb == "bill") {
        const SaveResult saved = sales::saveSale(g_cnnMain, counterCashBill("RAVI", 7), counterSaleContext());
        if (!saved.ok) showWhyNotSaved(saved);
        say(saved.ok ? "done bill " + saved.number : QStringLiteral("done bill refused"));
    } else if (verb == "items") {
        QSqlQuery q(g_cnnMain);
        const bool read = q.exec("SELECT group_concat(Name) FROM (SELECT Name FROM MItemMaster ORDER BY Code)") && q.next();
        say(read ? "done items " + q.value(0).toString() : QStringLiteral("done items unreadable"));
    } else if (verb == "busy") {
        // A long task: the windows wait until the test says it has ended.
        say("busy");
        input.line(true);
        say("done busy");
    } else if (verb == "exit") {
        main.close();
    } else {
        say("done unknown " + command);
    }
}

// The copy itself: skipped unless the test below starts it.
TEST(ProgramCopy, RunsWhenAsked)
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs only as another copy of the program";
    setProgramFolder(folder);
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder + "/settings");
    Clock::useSystem();
    Input input;
    // A message box shows until the test answers it (any line): the program waits as for a clerk.
    setMessageSink([&input](const MessageRequest& r) {
        say("message " + r.text);
        input.line(true);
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

// A copy of the program started in `folder`; what it says is read a line at a time.
class Copy {
public:
    explicit Copy(const QString& folder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFolderVariable, folder);
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProgramCopy.RunsWhenAsked"});
    }
    ~Copy()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished();
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // The copy's next line that starts with `what` (after "copy: "), every message on the
    // way kept in messages and answered; "" when none comes in time.
    QString waitFor(const QString& what, int timeoutMs = 60000)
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
                    if (what != "message") send("ok");
                }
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
    // The exit status once the copy has ended, -1 when it does not end in time.
    int exitStatus()
    {
        const QString exit = waitFor("exit ");
        if (exit.isEmpty() || !m_process.waitForFinished(30000)) return -1;
        return m_process.exitCode();
    }
    qint64 pid() const { return m_process.processId(); }
    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

    QStringList messages;

private:
    QProcess m_process;
};

// The firm's data file with item 7 and a whole backup of it, and the journal of the row.
class MovedCopiesTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(path("data")) && QDir().mkpath(path("Backup")) && QDir().mkpath(path("elsewhere")));
        const Failure made = app::createDataFile(file, {"Green Leaf Traders", "admin", "pa55", "pa55"});
        ASSERT_FALSE(made.failed()) << made.description.toStdString();
        change(file, "INSERT INTO MItemMaster (Code, Name, ItemCode) VALUES (7, 'ITEM 7', 'IC7')");
        change(file, "INSERT INTO MExhibition (Code, Name, DateFrom, DateTo) VALUES (1, '2023-24', '2023-04-01', '2024-03-31')");
        if (GetParam()) change(file, "PRAGMA application_id=1448298564");
        ASSERT_FALSE(app::copyDataFile(file, backup).failed());
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    static void change(const QString& f, const QString& statement)
    {
        {
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "change");
            c.setDatabaseName(f);
            ASSERT_TRUE(c.open());
            QSqlQuery q(c);
            ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase("change");
    }
    // The owner puts the whole backup back while a copy runs, as the README's steps do:
    // the data file moved away, then a copy of the backup moved into its place.
    void putBackupBack()
    {
        ASSERT_EQ(::rename(QFile::encodeName(file).constData(), QFile::encodeName(path("elsewhere/Stock.db")).constData()), 0);
        ASSERT_TRUE(QFile::copy(backup, path("data/Stock.db.new")));
        ASSERT_EQ(::rename(QFile::encodeName(path("data/Stock.db.new")).constData(), QFile::encodeName(file).constData()), 0);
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

TEST_P(MovedCopiesTest, TwoCopiesOnOneWholeFileKeepAndSeeEachOthersSaves)
{
    Copy a(dir.path()), b(dir.path());
    ASSERT_FALSE(a.waitFor("running").isEmpty()) << a.errors().toStdString();
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString();
    EXPECT_EQ(a.run("item ABRAND"), "8");
    EXPECT_EQ(b.run("item BBRAND"), "9");
    EXPECT_FALSE(a.run("bill").isEmpty());
    EXPECT_FALSE(b.run("bill").isEmpty());
    // Longer than a look takes: neither copy takes the other for a file moved in.
    QThread::msleep(1500);
    EXPECT_EQ(a.run("items"), "ITEM 7,ABRAND,BBRAND");
    EXPECT_EQ(b.run("items"), "ITEM 7,ABRAND,BBRAND");
    a.send("exit");
    EXPECT_EQ(a.exitStatus(), 0);
    QThread::msleep(1100);  // the backups' names differ by their second
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    EXPECT_TRUE(a.messages.isEmpty() && b.messages.isEmpty()) << (a.messages + b.messages).join(" / ").toStdString();
    EXPECT_EQ(items(file), "ITEM 7,ABRAND,BBRAND");
    EXPECT_EQ(valueOn(file, "SELECT group_concat(Name) FROM (SELECT Name FROM SalesMain ORDER BY Name)"), "1,2");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

TEST_P(MovedCopiesTest, ACopyLeftWaitingLetsGoAtOnceAndTheFileInItsPlaceKeepsOnlyItsOwnRows)
{
    Copy a(dir.path());
    ASSERT_FALSE(a.waitFor("running").isEmpty()) << a.errors().toStdString();
    EXPECT_EQ(a.run("item ABRAND"), "8");

    putBackupBack();
    QElapsedTimer since;
    since.start();
    // The copy only waits for the clerk: it says so by itself, and waits on its box.
    const QString said = a.waitFor("message", 10000);
    ASSERT_FALSE(said.isEmpty()) << a.errors().toStdString();
    // One look a second: about a second after the move; the bound leaves room for a loaded machine.
    EXPECT_LT(since.elapsed(), 5000);
    expectLetGoWords(said);

    // It has let go: nothing of its log is at the path, and what else opens the file
    // there finds that file's own rows, whole.
    EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(file + "-shm"));
    EXPECT_EQ(items(file), "ITEM 7");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
    EXPECT_EQ(items(path("elsewhere/Stock.db")), "ITEM 7,ABRAND");

    // A second copy starts on it while the first still shows its box, and keeps its saves.
    Copy b(dir.path());
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString();
    EXPECT_EQ(b.run("item BBRAND"), "8");
    EXPECT_EQ(b.run("items"), "ITEM 7,BBRAND");
    EXPECT_EQ(b.run("bill"), "1");

    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0) << a.errors().toStdString();
    EXPECT_EQ(a.messages.size(), 1) << a.messages.join(" / ").toStdString();
    EXPECT_EQ(b.run("items"), "ITEM 7,BBRAND");
    QThread::msleep(1100);  // the backups' names differ by their second
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    EXPECT_TRUE(b.messages.isEmpty()) << b.messages.join(" / ").toStdString();
    EXPECT_EQ(items(file), "ITEM 7,BBRAND");
    EXPECT_EQ(valueOn(file, "SELECT COUNT(*) FROM SalesMain"), "1");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

TEST_P(MovedCopiesTest, AStartBesideACopyStillHoldingAMovedFileIsRefusedUntilItLetsGo)
{
    Copy a(dir.path());
    ASSERT_FALSE(a.waitFor("running").isEmpty()) << a.errors().toStdString();
    EXPECT_EQ(a.run("item ABRAND"), "8");
    // A long task: the copy cannot look, nor let go, until it ends.
    a.send("busy");
    ASSERT_FALSE(a.waitFor("busy").isEmpty());
    putBackupBack();
    const auto logs = [this]() {
        QStringList sizes;
        for (const char* end : {"-wal", "-shm"})
            sizes << QString::number(QFileInfo(file + end).exists() ? QFileInfo(file + end).size() : -1);
        return sizes + QStringList{QString::fromLatin1(fileBytes(file + "-wal").toHex().left(64))};
    };
    const QStringList logsBefore = logs();
    const QByteArray inPlace = fileBytes(file);

    {
        Copy refused(dir.path());
        EXPECT_EQ(refused.exitStatus(), 1) << refused.errors().toStdString();
        ASSERT_EQ(refused.messages.size(), 1) << refused.messages.join(" / ").toStdString();
        const QString words = refused.messages.first();
        EXPECT_TRUE(words.startsWith("Another copy of the program on this computer still works on the data file " + file
                                     + " as it was before it was moved or replaced"))
            << words.toStdString();
        EXPECT_TRUE(words.contains("|Close every copy of the program on this computer")) << words.toStdString();
        EXPECT_TRUE(words.contains(QStringLiteral("process %1 holds").arg(a.pid()))) << words.toStdString();
    }
    EXPECT_EQ(logs(), logsBefore);
    EXPECT_TRUE(fileBytes(file) == inPlace) << "the file in place changed";

    // Once the long task ends the first copy lets go; a copy started then keeps its saves.
    a.send("ended");
    ASSERT_FALSE(a.waitFor("message", 20000).isEmpty()) << a.errors().toStdString();
    expectLetGoWords(a.messages.last());
    Copy b(dir.path());
    ASSERT_FALSE(b.waitFor("running").isEmpty()) << b.errors().toStdString();
    EXPECT_EQ(b.run("item BBRAND"), "8");
    a.send("ok");
    EXPECT_EQ(a.exitStatus(), 0);
    QThread::msleep(1100);
    b.send("exit");
    EXPECT_EQ(b.exitStatus(), 0);
    EXPECT_EQ(items(file), "ITEM 7,BBRAND");
    EXPECT_EQ(pragmaOn(file, "integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Journals, MovedCopiesTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Rollback" : "Wal"); });

}  // namespace
