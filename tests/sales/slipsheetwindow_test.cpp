// The slip entry sheet driven as a clerk drives it: the number filter of Qty and of the
// slip start, the locked cells, the item, brand and model lists opened by a key, the
// Delete key, Fill Slip No through its button and Remove Row with its question.
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "plainsaletest.h"
#include "sales/ui/slipsheetwindow.h"
#include "support/gridtyping.h"
#include "support/modal.h"
#include "support/params.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace sales;

namespace {

class SlipSheetWindowTest : public PlainSaleTest {
protected:
    void SetUp() override
    {
        PlainSaleTest::SetUp();
        insertRow("MBrand", {{"Code", 3}, {"Name", "ACME"}});
        insertRow("MBrand", {{"Code", 6}, {"Name", "BOLT"}});
        insertRow("MCategory", {{"Code", 4}, {"Name", "PANES"}});
        makeItem(20, {{"Name", "Glass"}, {"BrandCode", 3}, {"CategoryCode", 4}, {"ModelNo", "M-9"}, {"SP", 10},
                      {"VAT", 5}});
        makeItem(21, {{"Name", "Anchor"}, {"BrandCode", 6}, {"ModelNo", "A-1"}, {"SP", 4}});
        w = std::make_unique<frmSaleShortcutMethod>(settings());
        w->m_blnView = w->m_blnAdd = true;
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        PlainSaleTest::TearDown();
    }
    void goTo(int row, SlipCol col) { goToCell(w->msgItem, row, int(col)); }
    QLineEdit* openEditor() const { return openCellEditor(w->msgItem); }
    QString type(int row, SlipCol col, const QString& text) { return typeIntoCell(w->msgItem, row, int(col), text); }
    // A key typed into a list column picks the list's first row.
    void pickFirst(int row, SlipCol col, const char* key)
    {
        onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* list) { list->cmdOk_Click(); });
        goTo(row, col);
        QTest::keyClicks(w->msgItem, QString::fromLatin1(key));
    }
    QString cell(int row, SlipCol col) const { return w->msgItem->textMatrix(row, int(col)); }

    std::unique_ptr<frmSaleShortcutMethod> w;
};

TEST_F(SlipSheetWindowTest, AnItemPickedByAKeyFillsTheRowAndQtyMakesItsAmounts)
{
    pickFirst(1, SlipCol::Description, "a");
    EXPECT_EQ(cell(1, SlipCol::Description), "Anchor");  // first by name
    EXPECT_EQ(cell(1, SlipCol::Brand), "BOLT");
    EXPECT_EQ(openEditor(), nullptr);  // the key went to the list
    EXPECT_EQ(type(1, SlipCol::Qty, "3x"), "3");
    QStringList amounts;
    for (SlipCol c : {SlipCol::Qty, SlipCol::Rate, SlipCol::Amount, SlipCol::NetAmount, SlipCol::NetTotal})
        amounts << cell(1, c);
    EXPECT_EQ(amounts, QStringList({"3.00", "4.00", "12.00", "12.00", "12.00"}));
}

TEST_F(SlipSheetWindowTest, ABrandOnTheRowNarrowsTheItemAndModelLists)
{
    pickFirst(2, SlipCol::Brand, "a");
    ASSERT_EQ(cell(2, SlipCol::Brand), "ACME");
    pickFirst(2, SlipCol::Description, "g");
    EXPECT_EQ(cell(2, SlipCol::Description), "Glass");
    EXPECT_EQ(cell(2, SlipCol::Category), "PANES");
    EXPECT_EQ(cell(2, SlipCol::VATPercent), "5.00");
    pickFirst(3, SlipCol::ModelNo, "a");
    EXPECT_EQ(cell(3, SlipCol::ModelNo), "A-1");
    EXPECT_EQ(cell(3, SlipCol::Description), "Anchor");
}

struct SlipLockCase {
    const char* name;
    SlipCol col;
    bool opens;
};

class SlipSheetLock : public SlipSheetWindowTest, public ::testing::WithParamInterface<SlipLockCase> {};

TEST_P(SlipSheetLock, TypingOpensACellOnlyWhereAllowed)
{
    goTo(1, GetParam().col);
    QTest::keyClicks(w->msgItem, "5");
    EXPECT_EQ(openEditor() != nullptr, GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Cells, SlipSheetLock,
                         ::testing::Values(SlipLockCase{"Rate", SlipCol::Rate, false},
                                           SlipLockCase{"Unit", SlipCol::Unit, false},
                                           SlipLockCase{"Amount", SlipCol::Amount, false},
                                           SlipLockCase{"VATPercent", SlipCol::VATPercent, false},
                                           SlipLockCase{"VATAmount", SlipCol::VATAmount, false},
                                           SlipLockCase{"SlipNo", SlipCol::SlipNo, true},
                                           SlipLockCase{"SerialNo", SlipCol::SerialNo, true}),
                         caseName<SlipLockCase>);

TEST_F(SlipSheetWindowTest, DeleteEmptiesTheCellAndItsCodeButWorksNothingOut)
{
    pickFirst(1, SlipCol::Description, "a");
    type(1, SlipCol::Qty, "2");
    goTo(1, SlipCol::Qty);
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, SlipCol::Qty), "");
    EXPECT_EQ(cell(1, SlipCol::Amount), "8.00");
    goTo(1, SlipCol::Brand);
    QTest::keyClick(w->msgItem, Qt::Key_Delete);
    EXPECT_EQ(cell(1, SlipCol::Brand), "");
    EXPECT_EQ(cell(1, SlipCol::BrandKey), "");
    EXPECT_EQ(cell(1, SlipCol::ItemKey), "21");
}

TEST_F(SlipSheetWindowTest, FillSlipNoNumbersFromTheTypedStart)
{
    w->txtSlipNoStart->setFocus();
    QTest::keyClicks(w->txtSlipNoStart, "2a.5");
    EXPECT_EQ(w->txtSlipNoStart->text(), "2.5");
    w->cmdFillSlipNo->click();
    EXPECT_EQ(cell(1, SlipCol::SlipNo), "2");
    EXPECT_EQ(cell(50, SlipCol::SlipNo), "51");
    EXPECT_EQ(cell(50, SlipCol::Qty), "1.00");
}

TEST_F(SlipSheetWindowTest, RemoveRowAsksAndNoKeepsTheRow)
{
    pickFirst(1, SlipCol::Description, "a");
    goTo(1, SlipCol::Qty);
    w->cmdRemoveItem->click();  // answered with the default, No
    EXPECT_EQ(messages.last(), "Remove this item");
    EXPECT_EQ(cell(1, SlipCol::Description), "Anchor");
    messages.answer(MsgAnswer::Yes);
    w->cmdRemoveItem->click();
    EXPECT_EQ(cell(1, SlipCol::Description), "");
    EXPECT_EQ(w->msgItem->rows(), 50);
    EXPECT_EQ(cell(49, SlipCol::SN), "49");
}

TEST_F(SlipSheetWindowTest, TheGridShowsWhatTheSheetHoldsWithoutTheWindowCopyingIt)
{
    ASSERT_EQ(w->msgItem->rows(), 51);
    SlipSheet& sheet = w->sheet();
    sheet.setCell(2, SlipCol::Qty, QStringLiteral("3"));
    sheet.setCell(2, SlipCol::Rate, QStringLiteral("12.5"));
    sheet.calculateRow(2, SlipCol::Qty);
    EXPECT_EQ(cell(2, SlipCol::Qty), "3.00");
    EXPECT_EQ(cell(2, SlipCol::Amount), "37.50");
    EXPECT_EQ(cell(1, SlipCol::Amount), "");
    sheet.insertBlankRow(2);
    ASSERT_EQ(w->msgItem->rows(), 52);
    EXPECT_EQ(cell(3, SlipCol::Amount), "37.50");
    EXPECT_EQ(cell(51, SlipCol::SN), "51");
}

}  // namespace
