#include "core/documentkinds.h"
#include "core/ui/documentwindows.h"
#include "core/ui/flexgrid.h"
#include "masters/ui/clientwindows.h"
#include "masters/ui/searchclientwindow.h"
#include "partiestest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

enum { SN = 0, ClientName = 1, Mobile = 5, Code = 16, Confirmed = 17 };

class SearchClientTest : public PartiesTest {
protected:
    void SetUp() override
    {
        PartiesTest::SetUp();
        addClient(1, "1", "RAVI", "9000", {{"FathersName", "MOHAN"}});
        addClient(2, "2", "ASHA", "800", {{"FathersName", "BALDEV"}, {"StudentConfirmed", 1}});
        addClient(3, "3", "MEERA", "70000", {{"FathersName", "ARJUN"}});
        window.show();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmClient*>(w)) delete w;
        PartiesTest::TearDown();
    }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 2; r < window.msgItem->rows(); ++r) out << window.msgItem->textMatrix(r, col);
        return out;
    }
    frmClient* openedClient() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<frmClient*>(w); c && c->isVisible()) return c;
        return nullptr;
    }

    frmSearchClient window;
};

TEST_F(SearchClientTest, BeforeASearchTheGridShowsOnlyItsHeadings)
{
    EXPECT_EQ(window.msgItem->rows(), 1);
    EXPECT_EQ(window.msgItem->cols(), 18);
    EXPECT_EQ(window.msgItem->textMatrix(0, Mobile), "Mobile No.");
    EXPECT_TRUE(window.msgItem->colHidden(Code));
    EXPECT_FALSE(window.cmdPrint->isEnabled());
}

TEST_F(SearchClientTest, AllClientsComeNumberedUnderAnEmptySortingRow)
{
    window.cmdShow->click();
    EXPECT_EQ(window.msgItem->textMatrix(1, ClientName), "");
    EXPECT_EQ(column(ClientName), (QStringList{"ASHA", "MEERA", "RAVI"}));
    EXPECT_EQ(column(SN), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(Confirmed), (QStringList{"Confirmed", "", ""}));
}

TEST_F(SearchClientTest, TheBoxesAreTrimmedAndTheCriteriaCombine)
{
    window.txtName->setText("  a  ");
    window.chkStudentConfirmed->setChecked(true);
    window.cmdShow->click();
    EXPECT_EQ(window.txtName->text(), "a");
    EXPECT_EQ(column(ClientName), QStringList{"ASHA"});
}

TEST_F(SearchClientTest, ASearchThatFindsNothingLeavesTheHeadingsAndTheEmptyRow)
{
    window.txtMobile->setText("123456");
    window.cmdShow->click();
    EXPECT_EQ(window.msgItem->rows(), 2);
    window.msgItem->setRow(1);
    EXPECT_EQ(window.selectedClientCode(), "");
}

TEST_F(SearchClientTest, AClickUnderMobileNoSortsByNumberAndTheSerialsGoAlong)
{
    window.cmdShow->click();
    window.msgItem_Click(1, Mobile);
    EXPECT_EQ(column(Mobile), (QStringList{"800", "9000", "70000"}));
    EXPECT_EQ(column(ClientName), (QStringList{"ASHA", "RAVI", "MEERA"}));
    EXPECT_EQ(column(SN), (QStringList{"1", "3", "2"}));
    window.msgItem_Click(3, ClientName);  // a click on a client only selects
    EXPECT_EQ(column(ClientName), (QStringList{"ASHA", "RAVI", "MEERA"}));
}

TEST_F(SearchClientTest, ConfirmStudentNeedsAClientRowAndTheModifyRight)
{
    grant("mnuMasterClient", true, false, false);
    window.cmdShow->click();
    window.cmdConfirmStudent->click();  // no client chosen yet
    EXPECT_EQ(messages.count(), 0);
    window.msgItem->setRow(3);
    window.cmdConfirmStudent->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), "To use this option contact Administrator");
    EXPECT_EQ(messages.requests().last().title, "Test Traders");
    EXPECT_EQ(openedClient(), nullptr);
}

TEST_F(SearchClientTest, ConfirmStudentOpensTheClientAloneForEditing)
{
    grant("mnuMasterClient", true, false, true);
    window.cmdShow->click();
    window.msgItem->setRow(3);  // MEERA
    window.cmdConfirmStudent->click();
    frmClient* client = openedClient();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->form->mode(), FormMode::Edit);
    EXPECT_EQ(client->txtFields(1)->text(), "MEERA");
    EXPECT_TRUE(client->m_blnDirectlyOpened);
}

TEST_F(SearchClientTest, AnEmptiedCategoryDropsItsCondition)
{
    addCategory("ClientCategory", 3, "SCIENCE");
    QApplication::setActiveWindow(&window);
    window.txtCategoryCode->setText("3");
    window.txtCategory->setText("SCIENCE");
    window.txtCategory->setFocus();
    window.txtCategory->selectAll();
    QTest::keyClick(window.txtCategory, Qt::Key_Delete);
    window.txtName->setFocus();
    EXPECT_EQ(window.txtCategoryCode->text(), "");
    window.cmdShow->click();
    EXPECT_EQ(column(ClientName).size(), 3);
}

TEST_F(SearchClientTest, PrintStudentOpensTheAdmissionFormOfTheChosenClient)
{
    QStringList opened;
    registerDocumentWindow(documentkind::kAdmissionForm,
                           [&opened](QWidget*, const QString& code) { opened << code; });
    frmSearchClient printing;
    printing.show();
    ASSERT_TRUE(printing.cmdPrint->isEnabled());
    printing.cmdShow->click();
    printing.cmdPrint->click();  // no client chosen yet
    EXPECT_TRUE(opened.isEmpty());
    printing.msgItem->setRow(3);  // MEERA
    printing.cmdPrint->click();
    registerDocumentWindow(documentkind::kAdmissionForm, {});
    EXPECT_EQ(opened, QStringList{"3"});
}

TEST_F(SearchClientTest, DoubleClickOpensTheChosenClientsFollowups)
{
    QStringList opened;
    registerDocumentWindow(documentkind::kClientFollowup, [&opened](QWidget*, const QString& code) { opened << code; });
    frmSearchClient search;
    search.show();
    search.cmdShow->click();
    search.msgItem->setRow(3);  // MEERA
    emit search.msgItem->cellDoubleClicked(3 - search.msgItem->fixedRows(), 1);
    registerDocumentWindow(documentkind::kClientFollowup, {});
    EXPECT_EQ(opened, QStringList{"3"});
}

}  // namespace
