/*
 * Opens the petrol pump summary and the nozzle reading window from their menu entries and checks
 * them against reading sheets that the tests insert. The fixture seeds one item, one nozzle and
 * one shift, and addSheet builds a sheet from a main row and one line that share a code. A sheet
 * that a window is to show on opening has to be inserted before the entry is run; one added later
 * is picked up through the summary's Show handler.
 */
#include "commandtest.h"
#include "core/clock.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "registers/ui/viewreceiptpaymentwindow.h"
#include "trades/ui/nozzlereadingwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class PetrolPumpCommandTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        main->show();
        insertRow("MItemMaster", {{"Code", 1}, {"Name", "PETROL"}, {"SP", 100}});
        insertRow("MNozzle", {{"Code", 1}, {"Name", "P1"}, {"ItemCode", 1}, {"SessionCode", "1"}, {"CompanyCode", "1"}});
        insertRow("MShift", {{"Code", 1}, {"Name", "MORNING"}});
    }
    // Null covers a refusal as well as a wrong window type or a child count other than one, so the
    // refusal test also checks the message and the empty MDI area.
    frmViewReceiptPayment* openSummary()
    {
        run("mnuViewPetrolPumpAnalysis");
        const auto windows = main->mdiArea()->subWindowList();
        return windows.size() == 1 ? qobject_cast<frmViewReceiptPayment*>(windows.first()->widget()) : nullptr;
    }
    void addSheet(int code, const QDate& day, double opening, double closing)
    {
        insertRow("NozzleReadingMain",
                  {{"Code", code}, {"Name", code}, {"ShiftCode", 1}, {"Date", day.toString(Qt::ISODate)}});
        insertRow("NozzleReadingSub", {{"Code", code}, {"SlNo", 1}, {"ItemCode", 1}, {"NozzleCode", 1}, {"Rate", 100},
                                       {"NozzleOpeningReading", opening}, {"NozzleClosingReading", closing}});
    }
};

TEST_F(PetrolPumpCommandTest, SummaryOpensOnOneDateFilledForToday)
{
    const QDate today = Clock::today();
    addSheet(1, today, 10, 30);
    grant("mnuViewPetrolPumpAnalysis", true, false, false);
    frmViewReceiptPayment* w = openSummary();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Petrol Pump Summary");
    EXPECT_TRUE(w->chkPetrolPumpAnalysis->isChecked());
    EXPECT_EQ(w->lblDateFrom->text(), "Date");
    EXPECT_EQ(w->dtpFrom->date(), today);
    // The list names its type because the members are of different widget classes, from which no
    // common element type could be deduced.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->dtpTo, w->lblDateTo, w->lblPartyName, w->txtPartyName,
                                                           w->cmdExcel})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(w->msgSaleSummary->isVisible());
    EXPECT_EQ(w->msgItem->textMatrix(0, 8), "Amt. To Coll.");
    EXPECT_EQ(w->msgItem->textMatrix(1, 1), "MORNING");
    // Row 1 carries the shift name and row 2 the reading: 30 closing less 10 opening is 20 units,
    // and 20 at rate 100 gives 2000.
    EXPECT_EQ(w->msgItem->textMatrix(2, 8), "2000");
    EXPECT_EQ(w->msgSaleSummary->textMatrix(0, 10), "Credit Amt");
    EXPECT_EQ(w->msgSaleSummary->textMatrix(1, 1), "PETROL");

    // Show after another date refills both grids for it.
    addSheet(2, today.addDays(-1), 0, 5);
    w->dtpFrom->setDate(today.addDays(-1));
    w->cmdShow_Click();
    // Yesterday's sheet went from 0 to 5, so 5 units at 100 give 500; today's 2000 must not linger
    // in the cell.
    EXPECT_EQ(w->msgItem->textMatrix(2, 8), "500");
    EXPECT_EQ(w->msgSaleSummary->textMatrix(1, 3), "0");
    EXPECT_EQ(w->msgSaleSummary->rows(), 8);
}

TEST_F(PetrolPumpCommandTest, SummaryWithoutTheViewRightIsRefused)
{
    EXPECT_EQ(openSummary(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(PetrolPumpCommandTest, NozzleReadingOpensAsAChildOnTheLastSheet)
{
    addSheet(4, Clock::today(), 1, 2);
    // Sheet 5 has the higher code but belongs to exhibition 9. The window must pass it over and
    // open on sheet 4, the last one of exhibition 1.
    insertRow("NozzleReadingMain", {{"Code", 5}, {"Name", 2}, {"ShiftCode", 1}, {"Date", "2026-01-01"},
                                    {"ExhibitionCode", 9}});
    // addSheet writes no exhibition, so sheet 4 is given its own afterwards.
    sql("UPDATE NozzleReadingMain SET ExhibitionCode = 1 WHERE Code = 4");
    g_strExhibitionCode = "1";
    grant("mnuTransactionNozzleReading", true, true, false);
    run("mnuTransactionNozzleReading");
    const auto windows = main->mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 1);
    auto* w = qobject_cast<frmNozzleReading*>(windows.first()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtFields[1]->text(), "4");
    EXPECT_TRUE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    // The fixture has no TearDown of its own, so the global is reset here to keep it from reaching
    // later tests.
    g_strExhibitionCode.clear();
}

}  // namespace
