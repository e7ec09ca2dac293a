// A start as the user the counters run as, on a data file or a data folder it may not
// write: one of another user's (root's, copied in with sudo) names that owner, the user the
// program runs as and the command that gives it back; one of its own that is read-only
// says so. The command the words name, run as they say, lets the next start open the file,
// and the README's row for the message names it too. Root may write anything, so the start
// is a copy of the program run as nobody (tests/app/programcopy.h); ProgramCopy.RunsWhenAsked
// is in movedcopies_test.cpp.
#include "programcopy.h"
#include "programfolder.h"
#include "readme.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <grp.h>

namespace {

using namespace programcopy;

struct OwnerCase {
    const char* name;
    bool folder;   // the data folder is the one it may not write, else the data file
    bool roots;    // root's, else nobody's own
    mode_t mode;
    const char* says;   // %1 the data file, %2 the data folder, %3 the program folder; '|' a new line
    const char* never;
    friend void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }
};

// A firm's folder where a start runs as nobody: the case's own arrangement, then all of it
// given to nobody, so that the modes the test sets are what the start meets. Cases of root's
// files are skipped where the test does not run as root.
template <class Case>
class RefusedRightsTest : public FirmFolderBase, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        makeFirm(false);
        if (HasFatalFailure()) return;
        if (this->GetParam().roots && geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
        arrange();
        if (HasFatalFailure()) return;
        if (geteuid() == 0) giveToNobody(dir.path());
        if (const QString why = Copy::whyNobodyCannotEnter(dir.path()); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    }
    virtual void arrange() {}
    void TearDown() override
    {
        // The folders the test may empty again, as any other user too.
        for (const char* folder : {"data", "elsewhere"}) changeMode(path(folder), 0755);
    }
};

using AnotherUsersFileTest = RefusedRightsTest<OwnerCase>;

TEST_P(AnotherUsersFileTest, TheStartSaysWhoseItIsAndWhatToAskForAndWritesNothing)
{
    const OwnerCase& c = GetParam();
    const QString refused = c.folder ? path("data") : file;
    if (c.roots) changeOwner(refused, 0);
    changeMode(refused, c.mode);
    const QMap<QString, QByteArray> before = treeOf(path("data"));

    Copy start(dir.path(), Copy::User::Nobody);
    EXPECT_EQ(start.exitStatus(), 1) << start.errors().toStdString();
    ASSERT_EQ(start.messages.size(), 1) << start.messages.join(" / ").toStdString();
    const QString said = start.messages.first();
    const QString says =
        QString::fromUtf8(c.says).replace("%1", file).replace("%2", path("data")).replace("%3", dir.path());
    EXPECT_TRUE(said.contains(says)) << said.toStdString();
    EXPECT_FALSE(said.contains(QString::fromUtf8(c.never))) << said.toStdString();
    EXPECT_TRUE(treeOf(path("data")) == before) << "something in data/ changed";
}

INSTANTIATE_TEST_SUITE_P(
    Owners, AnotherUsersFileTest,
    ::testing::Values(
        OwnerCase{"RootsFile", false, true, 0644,
                  "The data file %1 cannot be written: it belongs to the user root, and this program runs as the user "
                  "nobody, who may not write it (a file copied in as another user, with sudo for one, stays that "
                  "user's). Nothing was saved.|Ask whoever set up this computer to give the file back to the user "
                  "nobody, who runs the counters. The command for it, run in the program folder %3, is: sudo chown "
                  "nobody: data/Stock.db. Then start the program again.",
                  "read-only"},
        OwnerCase{"OwnReadOnlyFile", false, false, 0444,
                  "The data file %1 cannot be written (it is read-only). Nothing was saved.", "belongs to"},
        OwnerCase{"RootsFolder", true, true, 0755,
                  "The folder %2, which holds the data file, cannot be written, so the program can neither open the "
                  "data file %1 nor save into it: it belongs to the user root, and this program runs as the user "
                  "nobody, who may not write in it",
                  "let its user write there"},
        OwnerCase{"RootsFolderCommand", true, true, 0755,
                  "Ask whoever set up this computer to give the folder back to the user nobody, who runs the counters. "
                  "The command for it, run in the program folder %3, is: sudo chown nobody: data. Then start the "
                  "program again.",
                  "read-only"},
        OwnerCase{"OwnReadOnlyFolder", true, false, 0555,
                  "The folder %2, which holds the data file, cannot be written: the program can neither open the data "
                  "file %1 nor save into it. Nothing was saved.|This program runs as the user nobody, who owns the "
                  "folder but may not write in it.",
                  "belongs to"}),
    caseName<OwnerCase>);

// The one command the words name for a file or folder the program may not use, run as
// they say (in the program folder, as the program's own user, or as root where it begins
// with sudo): the next start opens the data file. The README's row for the message names
// the same command.
struct CommandCase {
    const char* name;
    const char* refused;  // the path of the program folder the modes are set on
    bool roots;           // root's, else nobody's own
    mode_t mode;
    const char* command;  // what the words name; <user> the user the program runs as
    bool link = false;    // data/Stock.db a link to elsewhere/Stock.db
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class RightsCommandTest : public RefusedRightsTest<CommandCase> {
protected:
    void arrange() override
    {
        if (!GetParam().link) return;
        ASSERT_TRUE(QFile::rename(file, path("elsewhere/Stock.db")));
        ASSERT_TRUE(QFile::link(path("elsewhere/Stock.db"), file));
    }
};

// The command in the words, and the folder they say to run it in.
QString commandIn(const QString& words, QString* folder)
{
    static const QRegularExpression named(QStringLiteral(
        R"(The command (?:for it|that lets that user do so), run (?:as that user )?in the program folder (.+?), is: )"
        R"((.+?)\. Then start)"));
    const QRegularExpressionMatch m = named.match(words);
    *folder = m.captured(1);
    return m.captured(2);
}

TEST_P(RightsCommandTest, RunAsTheWordsSayItLetsTheNextStartOpenTheFile)
{
    const CommandCase& c = GetParam();
    const QString refused = path(c.refused);
    if (c.roots) changeOwner(refused, 0);
    changeMode(refused, c.mode);

    QString said;
    {
        Copy start(dir.path(), Copy::User::Nobody);
        EXPECT_EQ(start.exitStatus(), 1) << start.errors().toStdString();
        ASSERT_EQ(start.messages.size(), 1) << start.messages.join(" / ").toStdString();
        said = start.messages.first().replace(u'|', u'\r');
    }
    QString folder;
    const QString command = commandIn(said, &folder);
    const QString user = geteuid() == 0 ? QStringLiteral("nobody") : datafile::userName();
    ASSERT_EQ(command, QString::fromUtf8(c.command).replace("<user>", user)) << said.toStdString();
    EXPECT_EQ(folder, dir.path());
    if (!c.link) {
        const std::optional<readme::Row> row = readme::rowFor(said);
        ASSERT_TRUE(row.has_value()) << said.toStdString();
        EXPECT_TRUE(readme::commandsIn(row->toDo).contains(QString(command).replace(user + ':', "<user>:")))
            << "the README's row \"" << row->begins.toStdString() << "\" does not name " << command.toStdString();
    }

    // A command of the program's own user is run as that user; sudo stands for root.
    const bool asRoot = command.startsWith("sudo ");
    QString run = command;
    if (asRoot && QStandardPaths::findExecutable("sudo").isEmpty()) run.remove("sudo ");
    int status = -1;
    std::function<void()> asNobody;
    if (!asRoot && geteuid() == 0)
        asNobody = [] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(Copy::kNobody) != 0 || ::setuid(Copy::kNobody) != 0) ::_exit(127);
        };
    const QString printed = readme::runInShell({run}, folder, &status, asNobody);
    ASSERT_EQ(status, 0) << run.toStdString() << ": " << printed.toStdString();

    Copy again(dir.path(), Copy::User::Nobody);
    EXPECT_EQ(again.started(), "running") << again.messages.join(" / ").toStdString() << again.errors().toStdString();
    again.send("exit");
    EXPECT_EQ(again.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rights, RightsCommandTest,
    ::testing::Values(
        CommandCase{"OwnReadOnlyFile", "data/Stock.db", false, 0444, "chmod u+rw data/Stock.db"},
        CommandCase{"OwnUnreadableFile", "data/Stock.db", false, 0000, "chmod u+rw data/Stock.db"},
        CommandCase{"OwnReadOnlyFolder", "data", false, 0555, "chmod u+rwx data"},
        CommandCase{"RootsFile", "data/Stock.db", true, 0644, "sudo chown <user>: data/Stock.db"},
        CommandCase{"RootsReadOnlyFile", "data/Stock.db", true, 0444,
                    "sudo chown <user>: data/Stock.db && sudo chmod u+rw data/Stock.db"},
        CommandCase{"RootsUnreadableFile", "data/Stock.db", true, 0600, "sudo chown <user>: data/Stock.db"},
        CommandCase{"RootsFolder", "data", true, 0755, "sudo chown <user>: data"},
        CommandCase{"RootsReadOnlyFolder", "data", true, 0555, "sudo chown <user>: data && sudo chmod u+rwx data"},
        // SQLite makes the logs beside the file a link leads to: that folder is the one named.
        CommandCase{"ReadOnlyFolderOfTheFileALinkLeadsTo", "elsewhere", false, 0555, "chmod u+rwx elsewhere", true}),
    caseName<CommandCase>);

}  // namespace
