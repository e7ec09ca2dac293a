/*
 * Tests the choice of the working period: the frmExhibitionList window, chooseWorkingPeriod, which
 * runs it as a modal dialog, and frmExhibition, which its Add button opens. A choice made with OK
 * goes into the globals for code, dates and year, and leaving the window keeps them as they were.
 * A modal window blocks its caller until it closes, so tests hand onNextModal the actions to do
 * inside it before they make the call that opens it.
 */
#include "admin/periodchoice.h"
#include "admin/ui/exhibitionlistwindow.h"
#include "admin/ui/exhibitionwindow.h"
#include "admintest.h"

#include "core/ui/datebox.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Takes the rows in the order shown, so one comparison checks both content and order.
QStringList listed(const frmExhibitionList& w)
{
    QStringList out;
    for (int i = 0; i < w.dtLstContract->count(); ++i) out << w.dtLstContract->item(i)->text();
    return out;
}

class PeriodChoiceTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The codes go in out of order. Sorted downwards as text they would come as 9, 2, 10; by
        // number they come as 10, 9, 2, which lists 2024, 2023, 2022. Row numbers in the tests
        // below rely on this order.
        addPeriod(2, "2022", "2022-04-01", "2023-03-31");
        addPeriod(10, "2024", "2024-04-01", "2025-03-31");
        addPeriod(9, "2023", "2023-04-01", "2024-03-31");
    }
    // The period the program runs in before the choice.
    void runningIn(const QString& code, const QDate& from, const QDate& to, const QString& year)
    {
        // Gives the globals known values, so a test can tell which of them a choice replaced and
        // which it kept.
        g_strExhibitionCode = code;
        g_dtDateFrom = from;
        g_dtDateTo = to;
        g_strYear = year;
    }
    static QPoint rowCentre(const frmExhibitionList& w, int row)
    {
        // Relative to the viewport, which is therefore also the widget the mouse event must be
        // sent to.
        return w.dtLstContract->visualItemRect(w.dtLstContract->item(row)).center();
    }
};

TEST_F(PeriodChoiceTest, ListsPeriodsByNumericCodeNewestFirstWithNoneHighlighted)
{
    frmExhibitionList w;
    EXPECT_EQ(listed(w), (QStringList{"2024", "2023", "2022"}));
    EXPECT_TRUE(w.dtLstContract->selectedItems().isEmpty());
}

TEST_F(PeriodChoiceTest, OkWithoutAHighlightedRowDoesNothing)
{
    runningIn("9", QDate(2023, 4, 1), QDate(2024, 3, 31), "2023");
    frmExhibitionList w;
    w.show();
    w.cmdOk->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.chosen());
    EXPECT_EQ(g_strExhibitionCode, "9");
}

TEST_F(PeriodChoiceTest, DoubleClickAloneChangesNothing)
{
    runningIn("9", QDate(2023, 4, 1), QDate(2024, 3, 31), "2023");
    frmExhibitionList w;
    w.show();
    // Row 0 is 2024 with code 10, while the program runs in code 9. The double click highlights
    // the row but takes nothing over; that needs OK.
    QTest::mouseDClick(w.dtLstContract->viewport(), Qt::LeftButton, {}, rowCentre(w, 0));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(g_strExhibitionCode, "9");
    EXPECT_EQ(g_dtDateFrom, QDate(2023, 4, 1));
    ASSERT_EQ(w.dtLstContract->selectedItems().size(), 1);
    EXPECT_EQ(w.dtLstContract->selectedItems().first()->text(), "2024");
}

TEST_F(PeriodChoiceTest, OkAtStartUpTakesCodeDatesAndYearTogether)
{
    onNextModal<frmExhibitionList>([](frmExhibitionList* w) {
        // Selects the row without making it the current one, so OK has to go by the selection. Row
        // 2 is the period with code 2.
        w->dtLstContract->item(2)->setSelected(true);
        w->cmdOk->click();
    });
    EXPECT_TRUE(chooseWorkingPeriod(true));
    EXPECT_EQ(g_strExhibitionCode, "2");
    EXPECT_EQ(g_dtDateFrom, QDate(2022, 4, 1));
    EXPECT_EQ(g_dtDateTo, QDate(2023, 3, 31));
    EXPECT_EQ(g_strYear, "2022");
}

TEST_F(PeriodChoiceTest, OkFromTheFileMenuKeepsTheYearChosenAtStartUp)
{
    runningIn("9", QDate(2023, 4, 1), QDate(2024, 3, 31), "2023");
    onNextModal<frmExhibitionList>([](frmExhibitionList* w) {
        w->dtLstContract->setCurrentRow(0);
        w->cmdOk->click();
    });
    EXPECT_TRUE(chooseWorkingPeriod(false));
    EXPECT_EQ(g_strExhibitionCode, "10");
    EXPECT_EQ(g_dtDateFrom, QDate(2024, 4, 1));
    EXPECT_EQ(g_dtDateTo, QDate(2025, 3, 31));
    // Row 0 is the period 2024 and its code and dates are taken over, but g_strYear keeps its 2023
    // because the call did not come from start-up.
    EXPECT_EQ(g_strYear, "2023");
}

enum class Leave { CloseButton, EscapeKey, CloseBox };

struct LeaveCase {
    const char* name;
    Leave leave;
    bool atStartUp;
};

class LeavingThePeriodChoice : public PeriodChoiceTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingThePeriodChoice, EndsTheProgramAtStartUpAndKeepsThePeriodFromTheMenu)
{
    const LeaveCase& c = GetParam();
    runningIn("9", QDate(2023, 4, 1), QDate(2024, 3, 31), "2023");
    bool endsProgram = false;
    onNextModal<frmExhibitionList>([&](frmExhibitionList* w) {
        // This row is the period with code 2, not the running code 9, so a way out that wrongly
        // took the highlighted row would show in the globals.
        w->dtLstContract->setCurrentRow(2);  // highlighted, then left without OK
        // endsProgram() is read while the window is finishing, since the window may no longer
        // exist once chooseWorkingPeriod has returned.
        QObject::connect(w, &QDialog::finished, w, [&endsProgram, w] { endsProgram = w->endsProgram(); });
        switch (c.leave) {
        case Leave::CloseButton: w->cmdCancel->click(); break;
        case Leave::EscapeKey: QTest::keyClick(w->dtLstContract, Qt::Key_Escape); break;
        case Leave::CloseBox: w->close(); break;
        }
    });
    EXPECT_FALSE(chooseWorkingPeriod(c.atStartUp));
    // All three ways out count alike: at start-up there is no period to go on with and the program
    // ends, while from the menu the running period stays.
    EXPECT_EQ(endsProgram, c.atStartUp);
    EXPECT_EQ(g_strExhibitionCode, "9");
    EXPECT_EQ(g_dtDateFrom, QDate(2023, 4, 1));
    EXPECT_EQ(g_dtDateTo, QDate(2024, 3, 31));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingThePeriodChoice,
                         ::testing::Values(LeaveCase{"CloseAtStartUp", Leave::CloseButton, true},
                                           LeaveCase{"EscapeAtStartUp", Leave::EscapeKey, true},
                                           LeaveCase{"CloseBoxAtStartUp", Leave::CloseBox, true},
                                           LeaveCase{"CloseFromMenu", Leave::CloseButton, false},
                                           LeaveCase{"EscapeFromMenu", Leave::EscapeKey, false},
                                           LeaveCase{"CloseBoxFromMenu", Leave::CloseBox, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodChoiceTest, FirstArrowKeyHighlightsTheNewestPeriod)
{
    frmExhibitionList w;
    w.show();
    // No row is current at first, so the first Down goes to row 0 and does not skip the newest
    // period.
    QTest::keyClick(w.dtLstContract, Qt::Key_Down);
    ASSERT_EQ(w.dtLstContract->selectedItems().size(), 1);
    EXPECT_EQ(w.dtLstContract->selectedItems().first()->text(), "2024");
}

struct CaptionCase {
    const char* name;
    bool stockOnly;
    bool quotation;
    bool fromMenu;
    const char* caption;
};

class PeriodChoiceCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(PeriodChoiceCaption, FollowsTheCompanyFlags)
{
    const CaptionCase& c = GetParam();
    EXPECT_EQ(periodChoiceCaption(c.stockOnly, c.quotation, c.fromMenu), c.caption);
}

// StockOnlyAtStartUp has both company flags set and shows that stockOnly wins. For a stock-only
// firm the caption depends on where the window was opened from, while the quotation firm gets the
// same one in both places.
INSTANTIATE_TEST_SUITE_P(
    Companies, PeriodChoiceCaption,
    ::testing::Values(CaptionCase{"PlainFirmAtStartUp", false, false, false, "Select Year"},
                      CaptionCase{"QuotationFirm", false, true, false, "Exhibition List"},
                      CaptionCase{"QuotationFirmFromMenu", false, true, true, "Exhibition List"},
                      CaptionCase{"StockOnlyAtStartUp", true, true, false, "Select Year"},
                      CaptionCase{"StockOnlyFromMenu", true, false, true, "Change Year"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodChoiceTest, PeriodNoLongerStoredGivesEmptyDates)
{
    // A code without a row is not a failure: the result is a value that keeps the code asked for,
    // with dates that callers must test with isValid() before use.
    const WorkingPeriod p = okValue(readWorkingPeriod(db, "77"));
    EXPECT_EQ(p.code, "77");
    EXPECT_FALSE(p.dateFrom.isValid());
    EXPECT_FALSE(p.dateTo.isValid());
}

// Adds no periods, so its tests start with an empty list. It does not derive from
// PeriodChoiceTest, whose SetUp stores three.
class FirstPeriodTest : public AdminTest {};

TEST_F(FirstPeriodTest, WithNoPeriodStoredTheWindowSaysSoAndAddOpensStraightInAdd)
{
    grant("mnuMasterExhibition", true, true, true);
    frmExhibitionList w;
    w.show();
    EXPECT_TRUE(w.lblFirstPeriod->isVisible());
    EXPECT_TRUE(w.lblFirstPeriod->text().contains("first period"));
    EXPECT_FALSE(w.dtLstContract->isVisible());
    EXPECT_FALSE(w.cmdOk->isEnabled());
    EXPECT_TRUE(w.cmdAdd->isDefault());
    // Filled inside the dialog and checked after it has closed, which is why the handler captures
    // by reference.
    QString caption, serial;
    onNextModal<frmExhibition>([&](frmExhibition* periods) {
        caption = periods->windowTitle();
        periods->txtFields[1]->clear();
        periods->txtFields[1]->setFocus();
        // The box keeps digits only: the letter, the dash and the dot are dropped and "12" is
        // left.
        QTest::keyClicks(periods->txtFields[1], "1a-2.");
        serial = periods->txtFields[1]->text();
        periods->dtpDateFrom->setDate(QDate(2024, 4, 1));
        periods->form->cmdSave->click();
        // The window must be closed here, or the key press that opened it would never return.
        periods->form->cmdClose->click();
    });
    QTest::keyClick(&w, Qt::Key_Return);  // Enter presses Add
    EXPECT_TRUE(caption.endsWith("-Add")) << caption.toStdString();
    EXPECT_EQ(serial, "12");
    EXPECT_EQ(listed(w), QStringList{"12"});
    EXPECT_FALSE(w.lblFirstPeriod->isVisible());
    EXPECT_TRUE(w.cmdOk->isEnabled());
    // The period just added stands highlighted: Enter takes it as the working period.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(w.chosen());
    // "12" is only the text shown in the list. The period's code is 1, and that is what the global
    // takes.
    EXPECT_EQ(g_strExhibitionCode, "1");
}

TEST_F(FirstPeriodTest, WithNoPeriodStoredAddIsOfferedUnderTheUsersRights)
{
    grant("mnuMasterExhibition", true, true, true);
    frmExhibitionList w;
    w.show();
    // Starts with the value that fails the test, so the test also fails if the window never opens.
    bool addOffered = false;
    onNextModal<frmExhibition>([&addOffered](frmExhibition* periods) {
        // The window is already in Add mode and being edited, without a click on its own Add
        // button.
        addOffered = periods->form->mode() == FormMode::Add && periods->form->editing();
        periods->dtpDateFrom->setDate(QDate(2024, 4, 1));
        periods->form->cmdSave->click();
        periods->form->cmdClose->click();
    });
    w.cmdAdd->click();
    EXPECT_TRUE(addOffered);
    // No serial was typed, so the one the window offered, 1, was saved.
    EXPECT_EQ(listed(w), QStringList{"1"});
}

TEST_F(FirstPeriodTest, WithoutTheRightNoPeriodCanBeAdded)
{
    // Nothing is granted here. The periods window still opens from Add, but its own Add button
    // must be hidden; addOffered starts as true so that a handler that never ran is noticed.
    frmExhibitionList w;
    bool addOffered = true;
    onNextModal<frmExhibition>([&addOffered](frmExhibition* periods) {
        addOffered = periods->form->cmdAdd->isVisible();
        periods->form->cmdClose->click();
    });
    w.cmdAdd->click();
    EXPECT_FALSE(addOffered);
}

TEST_F(PeriodChoiceTest, WithPeriodsStoredAddOnlyShowsThem)
{
    // The rights are the same as in the tests that add a first period. It is the stored periods
    // alone that take away Add and Modify here.
    grant("mnuMasterExhibition", true, true, true);
    frmExhibitionList w;
    bool addOffered = true;
    onNextModal<frmExhibition>([&addOffered](frmExhibition* periods) {
        addOffered = periods->form->cmdAdd->isVisible() || periods->form->cmdModify->isVisible();
        periods->form->cmdClose->click();
    });
    w.cmdAdd->click();
    EXPECT_FALSE(addOffered);
}

}  // namespace
