/*
 * Checks the company record first through loadCompanyDetail and saveCompanyDetail, then through
 * the window that uses them. CompInfo is treated as a table with one meaningful row: a save
 * rewrites the first row and leaves columns unknown to the window alone. Window tests set the
 * rights before show() and then click the real buttons, with message boxes collected in messages.
 */
#include "admin/compinfostore.h"
#include "admin/ui/companydetailwindow.h"
#include "admintest.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CompanyDetailTest : public AdminTest {
protected:
    // Fills the columns that the window does not show with values other than their blanks, so a
    // save that resets them is noticed.
    void storeCompany()
    {
        sql("INSERT INTO CompInfo (Co_Code, CName, Address1, Pin, ForStockOnly, ForQuotation, UseMembersInSale, "
            "BranchNameInHindi, CompanyDescription, CompanyDescription2) "
            "VALUES ('5', 'Sharma Traders', 'MG Road', '411001', 1, 1, 1, 'x', 'Wholesale', 'Since 1990')");
    }
    // Joins the hidden columns into one text for a single comparison. In SQL a NULL in any of them
    // makes the whole text NULL, so a lost value shows up as an empty string.
    QString untouchedColumns()
    {
        return value("SELECT Pin || '|' || ForStockOnly || ForQuotation || UseMembersInSale || '|' || "
                     "BranchNameInHindi || '|' || CompanyDescription || '|' || CompanyDescription2 FROM CompInfo")
            .toString();
    }
};

// The save must update the existing row, not delete and insert it, or the hidden columns would be
// lost. Blanks around an address are kept as typed.
TEST_F(CompanyDetailTest, SaveKeepsTheColumnsTheWindowDoesNotShow)
{
    storeCompany();
    CompanyDetail d = loadCompanyDetail(db).detail;
    d.fields[CompanyName] = "Sharma & Sons";
    d.fields[CompanyAddress2] = "  Near the market  ";
    ASSERT_TRUE(saveCompanyDetail(db, d).ok);
    EXPECT_EQ(untouchedColumns(), "411001|111|x|Wholesale|Since 1990");
    EXPECT_EQ(value("SELECT CName FROM CompInfo").toString(), "Sharma & Sons");
    EXPECT_EQ(value("SELECT Address2 FROM CompInfo").toString(), "  Near the market  ");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompInfo").toInt(), 1);
}

// The edit must land in the row that was read. Fax of the second row stays NULL, which shows that
// the update is limited to one row.
TEST_F(CompanyDetailTest, OnlyTheFirstRowIsReadAndWritten)
{
    storeCompany();
    sql("INSERT INTO CompInfo (Co_Code, CName) VALUES ('6', 'Second row')");
    CompanyDetail d = loadCompanyDetail(db).detail;
    EXPECT_EQ(d.fields[CompanyName], "Sharma Traders");
    d.fields[CompanyFax] = "020-555";
    ASSERT_TRUE(saveCompanyDetail(db, d).ok);
    EXPECT_EQ(value("SELECT Fax FROM CompInfo WHERE Co_Code = '5'").toString(), "020-555");
    EXPECT_TRUE(value("SELECT Fax FROM CompInfo WHERE Co_Code = '6'").isNull());
}

// An empty table is a successful read with nothing found, not an error. The detail then has no
// code, and since the window cannot supply one the save is refused and adds no row.
TEST_F(CompanyDetailTest, EmptyTableShowsBlanksAndSaveIsRefusedForTheCode)
{
    const CompanyDetailRead read = loadCompanyDetail(db);
    EXPECT_TRUE(read.ok);
    EXPECT_FALSE(read.found);
    CompanyDetail d = read.detail;
    d.fields[CompanyName] = "New firm";
    const SaveResult r = saveCompanyDetail(db, d);
    EXPECT_EQ(cannotSaveText(r.reasons), "Cannot save - \rCode cannot be blank\r");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompInfo").toInt(), 0);
}

// The table is dropped before the window exists, so its very first read fails. One message must
// appear, naming the table, and the window still opens with blank fields.
TEST_F(CompanyDetailTest, WindowWhoseReadFailsSaysSoOnceAndShowsBlanks)
{
    sql("DROP TABLE CompInfo");
    frmCompanyDetail w;
    w.m_blnView = true;
    w.show();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().contains("CompInfo")) << messages.last().toStdString();
    EXPECT_FALSE(messages.last().contains("in module:"));
    EXPECT_TRUE(w.txtFields[CompanyName]->text().isEmpty());
}

// m_blnModify is not set here, so Modify is hidden and the fields stay disabled, although the
// record itself is shown.
TEST_F(CompanyDetailTest, WindowWithoutModifyRightOffersOnlyClose)
{
    storeCompany();
    frmCompanyDetail w;
    w.m_blnView = true;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Company Detail -View");
    EXPECT_EQ(w.txtFields[CompanyName]->text(), "Sharma Traders");
    EXPECT_FALSE(w.form->cmdModify->isVisible());
    EXPECT_TRUE(w.form->cmdClose->isVisible());
    EXPECT_FALSE(w.fraDetail->isEnabled());
}

// Follows one full edit from Modify to Save and back to view mode, which the caption reflects.
TEST_F(CompanyDetailTest, WindowSavesTheEditAndLeavesTheRunningProgramAlone)
{
    storeCompany();
    g_strCompanyName = "Sharma Traders";
    frmCompanyDetail w;
    w.m_blnView = w.m_blnModify = true;
    w.show();
    w.form->cmdModify->click();
    EXPECT_EQ(w.windowTitle(), "Company Detail -Edit");
    EXPECT_TRUE(w.fraDetail->isEnabled());
    w.txtFields[CompanyName]->setText("Sharma Brothers");
    w.form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(w.windowTitle(), "Company Detail -View");
    EXPECT_EQ(value("SELECT CName FROM CompInfo").toString(), "Sharma Brothers");
    // The stored name changes, but the global that the running program uses keeps the old one.
    EXPECT_EQ(g_strCompanyName, "Sharma Traders");
}

// A refused save keeps the window in edit mode so that the entry can be corrected. Escape then
// drops the edit and puts the stored name back in the box.
TEST_F(CompanyDetailTest, BlankNameIsRefusedAndEscapeCancelsTheEdit)
{
    storeCompany();
    frmCompanyDetail w;
    w.m_blnView = w.m_blnModify = true;
    w.show();
    w.form->cmdModify->click();
    w.txtFields[CompanyName]->clear();
    w.form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rName cannot be blank\r"});
    EXPECT_TRUE(w.form->editing());
    QTest::keyClick(w.txtFields[CompanyName], Qt::Key_Escape);
    EXPECT_FALSE(w.form->editing());
    EXPECT_EQ(w.txtFields[CompanyName]->text(), "Sharma Traders");
}

}  // namespace
