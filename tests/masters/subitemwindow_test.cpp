#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "itemstest.h"
#include "masters/ui/subitemwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SubItemWindowTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        makeBrand(1, "ACME");
        makeCategory(1, "BOWLS");
        makeItem(10, "SET");
        makeItem(11, "BOWL", {{"BrandCode", 1}, {"CategoryCode", 1}, {"ModelNo", "B1"}});
        makeItem(12, "CUP", {{"BrandCode", 1}, {"CategoryCode", 1}});
        makeItem(13, "LID");
        window = std::make_unique<frmSubItem>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->m_blnModify = window->m_blnDelete = true;
        window->show();
    }
    // Chooses SET as the main item through its pick list.
    void chooseSet()
    {
        onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) {
            QTest::keyClicks(l->txtFind, "ET");
            l->cmdOk->click();
        });
        QTest::keyClick(window->txtItem, Qt::Key_S);
    }
    QString cell(int row, int col) const { return window->msgItem->textMatrix(row, col); }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < window->msgItem->rows(); ++r) out << cell(r, col);
        return out;
    }
    void store(int slNo, int item) { insertRow("MSubItem", {{"MainItemCode", 10}, {"SlNo", slNo}, {"ItemCode", item}}); }

    std::unique_ptr<frmSubItem> window;
};

TEST_F(SubItemWindowTest, ChoosingTheMainItemShowsItsLinesRenumbered)
{
    store(1, 11);
    store(4, 12);
    chooseSet();
    EXPECT_EQ(window->txtItem->text(), "SET");
    EXPECT_EQ(window->windowTitle(), "Sub Item -View");
    EXPECT_EQ(column(frmSubItem::SlNoCol), (QStringList{"1", "2"}));
    EXPECT_EQ(column(frmSubItem::ItemCol), (QStringList{"BOWL", "CUP"}));
    EXPECT_EQ(cell(1, frmSubItem::ModelCol), "B1");
}

TEST_F(SubItemWindowTest, ModifyWithoutAMainItemDoesNothing)
{
    window->form->cmdModify->click();
    EXPECT_FALSE(window->form->editing());
}

TEST_F(SubItemWindowTest, RemovingLineTwoOfFiveLeavesFourNumberedOneToFour)
{
    for (int i = 1; i <= 5; ++i) store(i, i % 2 ? 11 : 12);
    chooseSet();
    window->form->cmdModify->click();
    window->msgItem->setRow(2);
    messages.answer(MsgAnswer::Yes);
    window->cmdRemoveItem->click();
    EXPECT_EQ(messages.requests().first().defaultAnswer, MsgAnswer::No);
    EXPECT_EQ(window->msgItem->rows(), 1 + 14);  // five stored and ten added, one removed
    EXPECT_EQ(column(frmSubItem::SlNoCol).mid(0, 4), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(frmSubItem::ItemCol).mid(0, 4), (QStringList{"BOWL", "BOWL", "CUP", "BOWL"}));
}

TEST_F(SubItemWindowTest, SavedLinesWithAGapAreStoredUnderTheirNumbersAndShownRenumbered)
{
    chooseSet();
    window->form->cmdModify->click();
    EXPECT_EQ(column(frmSubItem::SlNoCol).size(), 10);
    for (int row : {1, 3, 4}) {
        window->msgItem->setRow(row);
        window->msgItem->setCol(frmSubItem::ItemCol);
        onNextModal<frmHelpMasterListNew>([row](frmHelpMasterListNew* l) {
            QTest::keyClicks(l->txtFind, row == 1 ? "OWL" : row == 3 ? "UP" : "ID");
            l->cmdOk->click();
        });
        QTest::keyClick(window->msgItem, row == 1 ? Qt::Key_B : row == 3 ? Qt::Key_C : Qt::Key_L);
    }
    window->form->cmdSave->click();
    EXPECT_FALSE(window->form->editing());
    EXPECT_EQ(value("SELECT group_concat(SlNo || ':' || ItemCode) FROM (SELECT * FROM MSubItem ORDER BY SlNo)").toString(),
              "1:11,3:12,4:13");
    EXPECT_EQ(column(frmSubItem::SlNoCol), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(frmSubItem::ItemCol), (QStringList{"BOWL", "CUP", "LID"}));
}

TEST_F(SubItemWindowTest, APickMovesTheCursorOnAndACancelledPickLeavesTheLine)
{
    store(1, 11);
    chooseSet();
    window->form->cmdModify->click();
    window->msgItem->setRow(1);
    window->msgItem->setCol(frmSubItem::ItemCol);
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { QTest::keyClick(l->txtFind, Qt::Key_Escape); });
    QTest::keyClick(window->msgItem, Qt::Key_X);
    EXPECT_EQ(cell(1, frmSubItem::ItemCol), "BOWL");
    EXPECT_EQ(cell(1, frmSubItem::ItemCodeCol), "11");
    EXPECT_EQ(window->msgItem->col(), frmSubItem::ModelCol);
    // Enter in the Model column goes to the Category of the next line.
    QTest::keyClick(window->msgItem, Qt::Key_Return);
    EXPECT_EQ(window->msgItem->row(), 2);
    EXPECT_EQ(window->msgItem->col(), frmSubItem::CategoryCol);
}

TEST_F(SubItemWindowTest, CancelShowsTheStoredLinesAgain)
{
    store(1, 11);
    chooseSet();
    window->form->cmdModify->click();
    window->msgItem->setRow(1);
    messages.answer(MsgAnswer::Yes);
    window->cmdRemoveItem->click();
    window->form->cmdCancel->click();
    EXPECT_EQ(column(frmSubItem::ItemCol), QStringList{"BOWL"});
    EXPECT_EQ(value("SELECT COUNT(*) FROM MSubItem").toInt(), 1);
}

}  // namespace
