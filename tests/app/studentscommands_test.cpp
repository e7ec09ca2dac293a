// File > Import Members: the member import window, or in hostel mode the copy of the
// school's students and classes.
#include "commandtest.h"
#include "core/globals.h"
#include "students/ui/importmemberswindow.h"
#include "students/ui/studentoutpasswindow.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QSqlQuery>

namespace {

// Each test starts with one leftover student and one leftover class in the copy tables, so that a
// run which replaces the rows can be told from a run which leaves them alone.
class StudentsCommandTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        insertRow("StudentSchool", {{"Code", "OLD"}, {"Name", "Left last year"}});
        insertRow("ClassSchool", {{"Code", "9"}, {"Name", "Old class"}});
    }
    void TearDown() override
    {
        // The import windows stand outside the main window's MDI area, so they are deleted by hand
        // before the base class tears down. The list is built once before the loop, so deleting
        // its windows does not disturb the iteration.
        for (QWidget* w : importWindows()) delete w;
        g_blnUseAsHostelSoftware = false;
        g_strOrganisationCode.clear();
        MenuCommandTest::TearDown();
    }
    static QList<frmImportMembers*> importWindows()
    {
        QList<frmImportMembers*> found;
        // Qt also lists hidden top-level windows, so only the visible ones count as open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmImportMembers*>(w); f && f->isVisible()) found << f;
        return found;
    }
    // Writes a small school database into the test's data folder. A failed ASSERT leaves only this
    // function, and the calling test goes on.
    void makeSchool(const QString& name)
    {
        {
            QSqlDatabase s = QSqlDatabase::addDatabase("QSQLITE", "school_maker");
            s.setDatabaseName(QDir(folder()).filePath("data/" + name));
            ASSERT_TRUE(s.open());
            QSqlQuery q(s);
            for (const char* statement : {"CREATE TABLE Student (Code TEXT, Name TEXT, FName TEXT)",
                                          "INSERT INTO Student VALUES ('1', 'Asha', NULL)",
                                          "CREATE TABLE Class (Code TEXT, Name TEXT)",
                                          "INSERT INTO Class VALUES ('3', 'Tenth')"})
                ASSERT_TRUE(q.exec(QLatin1String(statement)));
            s.close();
        }
        // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when its name is removed;
        // the inner block above ends both first.
        QSqlDatabase::removeDatabase("school_maker");
    }
    QStringList both() { return tableRows({"StudentSchool", "ClassSchool"}); }
};

TEST_F(StudentsCommandTest, OutsideHostelModeEveryUserGetsANewImportWindowOfItsOwn)
{
    // A readable school file is present on purpose: the unchanged tables then show that no copy
    // was made, not that there was nothing to copy.
    makeSchool("School.db");
    const QStringList before = both();
    main->show();
    main->menuEntry("mnuFileImportStudent")->trigger();
    main->menuEntry("mnuFileImportStudent")->trigger();
    EXPECT_EQ(importWindows().size(), 2);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(both(), before);
}

TEST_F(StudentsCommandTest, InHostelModeTheSchoolOfTheOrganisationIsCopied)
{
    g_blnUseAsHostelSoftware = true;
    g_strOrganisationCode = "02";
    // The organisation code is part of the file name: 02 leads to School02.db, while an empty code
    // leads to the School.db named in the missing-school test.
    makeSchool("School02.db");
    run("mnuFileImportStudent");
    EXPECT_EQ(messages.texts(), QStringList{"Data Successfully updated"});
    EXPECT_TRUE(importWindows().isEmpty());
    // In SQLite a NULL operand makes the whole || result NULL, and GROUP_CONCAT skips NULLs.
    // Getting 1Asha therefore shows that the NULL FName of the source arrived as empty text, and
    // that the OLD row is gone.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Code || Name || FName, ',') FROM StudentSchool").toString(), "1Asha");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Code || Name, ',') FROM ClassSchool").toString(), "3Tenth");
}

TEST_F(StudentsCommandTest, InHostelModeAMissingSchoolIsReportedAndNothingChanges)
{
    // No school file is made here and the organisation code is left empty, so the copy has no
    // source to open.
    g_blnUseAsHostelSoftware = true;
    const QStringList before = both();
    run("mnuFileImportStudent");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains("School.db")) << qPrintable(messages.last());
    EXPECT_EQ(messages.requests().first().icon, MsgIcon::Critical);
    EXPECT_EQ(both(), before);
}

TEST_F(StudentsCommandTest, OutPassWindowTakesItsMembersRightsAndTheHostelLabel)
{
    main->show();
    // Every flag but view is on: the other rights do not open the window by themselves.
    grant("mnuTransactionStudentOutPass", false, true, true, true);
    run("mnuTransactionStudentOutPass");
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());

    g_blnUseAsHostelSoftware = true;
    // Removes the refused row first, so that the next grant is the only one for this entry.
    sql("DELETE FROM UserRights");
    grant("mnuTransactionStudentOutPass", true, true, false, false);
    run("mnuTransactionStudentOutPass");
    run("mnuTransactionStudentOutPass");
    const QList<QMdiSubWindow*> children = main->mdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 2);
    auto* w = qobject_cast<frmStudentOutPass*>(children.first()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_strTableName, "StudentOutPass");
    EXPECT_FALSE(w->m_blnIsPayment);
    EXPECT_EQ(w->windowTitle(), "Student Out Pass  -View");
    EXPECT_EQ(w->lblPartyName->text(), "Student Name");
    EXPECT_TRUE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_TRUE(w->cmdPrint->isVisible());
}

}  // namespace
