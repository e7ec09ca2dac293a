/*
 * Opens the organisation choice on the Company rows a test has stored and checks which code ends
 * up in g_strOrganisationCode. Leaving without a choice keeps that global empty, and cancelled()
 * then tells Cancel from the close box.
 */
#include "admin/ui/changeorganisationwindow.h"
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "support/fixture.h"

#include <QPushButton>
#include <QTest>

namespace {

class OrganisationWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strOrganisationCode.clear();
    }
};

TEST_F(OrganisationWindowTest, ListsInNumericOrderAndEnterOpensTheLowestCode)
{
    // The codes are text and would sort as 10, 2, 9. By number they are 2, 9, 10, so "Two" comes
    // first and "Ten" last.
    sql("INSERT INTO Company (Code, Name) VALUES ('10', 'Ten'), ('2', 'Two'), ('9', 'Nine')");
    frmChangeOrganisation w;
    w.show();
    ASSERT_EQ(w.msgCompany->rows(), 3);
    EXPECT_EQ(w.msgCompany->textMatrix(0, 0), "Two");
    EXPECT_EQ(w.msgCompany->textMatrix(2, 0), "Ten");
    EXPECT_TRUE(w.msgCompany->colHidden(1));
    EXPECT_EQ(w.focusWidget(), w.msgCompany);
    QTest::keyClick(w.msgCompany, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(g_strOrganisationCode, "2");
}

TEST_F(OrganisationWindowTest, DoubleClickOpensTheRowClicked)
{
    sql("INSERT INTO Company (Code, Name) VALUES ('0', 'Main'), ('3', 'Third')");
    frmChangeOrganisation w;
    w.show();
    // Rows count from 0, so row 1 is "Third" with code 3.
    emit w.msgCompany->cellDoubleClicked(1, 0);
    EXPECT_EQ(g_strOrganisationCode, "3");
    EXPECT_FALSE(w.cancelled());
}

TEST_F(OrganisationWindowTest, CancelEndsTheProgramButTheCloseBoxDoesNot)
{
    sql("INSERT INTO Company (Code, Name) VALUES ('0', 'Main'), ('3', 'Third')");
    {
        frmChangeOrganisation w;
        w.show();
        QTest::keyClick(w.msgCompany, Qt::Key_Escape);
        EXPECT_TRUE(w.cancelled());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    {
        frmChangeOrganisation w;
        w.show();
        w.close();
        // Both ways out give Rejected, so a caller has to ask cancelled() to know whether the
        // program should end.
        EXPECT_FALSE(w.cancelled());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(g_strOrganisationCode.isEmpty());
}

TEST_F(OrganisationWindowTest, EmptyListLeavesOnlyCancel)
{
    frmChangeOrganisation w;
    w.show();
    EXPECT_FALSE(w.cmdOpen->isEnabled());
    // Called directly because a click on a disabled button does nothing. The handler must cope
    // with an empty list by itself.
    w.cmdOpen_Click();
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
