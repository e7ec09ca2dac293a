// The member import window driven as a user would: its two buttons, the file it is
// given, the boxes it shows afterwards, and its buttons while a run goes.
#include "core/ui/openfilechooser.h"
#include "students/ui/importmemberswindow.h"
#include "support/fixture.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Replaces the program-wide file chooser with one that opens no dialog: it notes the filter it was
// given and returns `chosen`. The import tests set `chosen`, click Import and then look at the
// boxes and, where it matters, the Student table.
class ImportMembersWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_chooser = openFileChooser();
        openFileChooser() = [this](QWidget*, const QString& filter) {
            filters << filter;
            return chosen;
        };
    }
    void TearDown() override
    {
        // The replacement captured this fixture's `this`, so it must go before the fixture does; a
        // later call would reach a destroyed object.
        openFileChooser() = m_chooser;
        DbTest::TearDown();
    }
    static QString fixture(const QString& name)
    {
        // Test data is found from this source file's own path, in the data folder beside it.
        return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath("data/" + name);
    }
    int members() { return value("SELECT COUNT(*) FROM Student").toInt(); }

    // Built with the fixture, before SetUp swaps the chooser, so the window must ask for the
    // chooser on the click and not keep one from its construction.
    frmImportMembers window;
    QString chosen;
    QStringList filters;

private:
    OpenFileChooser m_chooser;
};

TEST_F(ImportMembersWindowTest, IsAWindowOfItsOwnWithImportAsDefaultAndCloseOnEscape)
{
    window.show();
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.windowTitle(), "Import Members");
    EXPECT_EQ(window.cmdTestFile->text(), "&Import");
    EXPECT_EQ(window.cmdClose->text(), "&Close");
    EXPECT_TRUE(window.cmdTestFile->isDefault());
    EXPECT_LT(window.cmdTestFile->x(), window.cmdClose->x());
    EXPECT_EQ(window.cmdTestFile->y(), window.cmdClose->y());
    EXPECT_FALSE(window.prgRows->isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ImportMembersWindowTest, ARunHoldsTheButtonsAndEndsWithTheCounts)
{
    chosen = fixture("members.xls");
    QList<bool> enabledDuringRun;
    QObject::connect(&window, &frmImportMembers::progressed, [&] {
        // Records true if either button could be clicked at that step. The list is later checked
        // for being non-empty, because a run without progress would otherwise pass unseen.
        enabledDuringRun << (window.cmdTestFile->isEnabled() || window.cmdClose->isEnabled());
    });
    window.show();
    QTest::mouseClick(window.cmdTestFile, Qt::LeftButton);
    EXPECT_EQ(filters, QStringList{"Excel Files (*.xls)"});
    EXPECT_EQ(messages.texts(), QStringList{"Members Imported\rAdded : 4\rAlready present : 0"});
    ASSERT_FALSE(enabledDuringRun.isEmpty());
    EXPECT_FALSE(enabledDuringRun.contains(true));
    EXPECT_TRUE(window.cmdTestFile->isEnabled());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ImportMembersWindowTest, AFailedRunShowsOnlyTheErrorBox)
{
    chosen = QDir(folder()).filePath("bad.xlsx");
    // The heading is row 1 and Asha's row 2 is good; "yes" in row 3 stops the run, and the good
    // row must not be kept either.
    ASSERT_TRUE(writeXlsx(chosen, {TestSheet{"S", {{T("Code"), T("Name"), T("LeaveRhs")},
                                                   {T("1"), T("Asha"), T("1")},
                                                   {T("2"), T("Binu"), T("yes")}}}}));
    QTest::mouseClick(window.cmdTestFile, Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(),
              "Error No.: 13\rError: Type mismatch: LeaveRhs \"yes\" (row 3). Nothing was imported.\rin module:ExtractFile");
    EXPECT_EQ(members(), 0);
}

TEST_F(ImportMembersWindowTest, AFileThatIsNoWorkbookGivesTheErrorBoxAndNoSuccess)
{
    // A file of the wrong kind, with a plain text name, in place of a workbook.
    chosen = fixture("README.md");
    QTest::mouseClick(window.cmdTestFile, Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().endsWith("in module:ExtractFile")) << qPrintable(messages.last());
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Critical);
    EXPECT_EQ(members(), 0);
}

TEST_F(ImportMembersWindowTest, ACancelledChoiceDoesNothing)
{
    // An empty path stands for a cancelled choice; the one recorded filter shows that the chooser
    // was asked.
    chosen = "";
    QTest::mouseClick(window.cmdTestFile, Qt::LeftButton);
    EXPECT_EQ(filters.size(), 1);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(members(), 0);
}

}  // namespace
