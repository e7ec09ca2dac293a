// A start as the user the counters run as, on a data file or a data folder it may not
// write: one of another user's (root's, copied in with sudo) names that owner, the user the
// program runs as and the command that gives it back; one of its own that is read-only
// says so. Root may write anything, so the start is a copy of the program run as nobody
// (tests/app/programcopy.h); ProgramCopy.RunsWhenAsked is in movedcopies_test.cpp.
#include "programcopy.h"
#include "programfolder.h"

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

class AnotherUsersFileTest : public FirmFolderBase, public ::testing::WithParamInterface<OwnerCase> {
protected:
    void SetUp() override
    {
        makeFirm(false);
        if (HasFatalFailure()) return;
        if (GetParam().roots && geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
        if (geteuid() == 0) giveToNobody(dir.path());
        if (const QString why = Copy::whyNobodyCannotEnter(dir.path()); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    }
    void TearDown() override
    {
        // The folder the test may empty again, as any other user too.
        changeMode(path("data"), 0755);
    }
};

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
                  "file %1 nor save into it. Nothing was saved.|Ask whoever looks after this computer to let its user "
                  "write there",
                  "belongs to"}),
    caseName<OwnerCase>);

}  // namespace
