/*
 * Checks the places of a period, first in the store and then in the window that lists periods
 * beside their places. saveExhibitionPlace takes a flag telling a new place from a changed one: a
 * new place gets its code at saving, a changed one is found by the code it carries. The window
 * works on the selected period, so moving the row in msgList decides both which places are shown
 * and where a new one is stored.
 */
#include "admin/exhibitionplacestore.h"
#include "admin/ui/exhibitionplacewindow.h"
#include "admintest.h"
#include "core/clock.h"
#include "core/ui/flexgrid.h"

#include "core/ui/datebox.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds a place without a code, as a new one has before it is saved.
ExhibitionPlace place(const QString& period, const QString& name, const QDate& from, const QDate& to)
{
    return {QString(), period, name, from, to};
}

using PlaceStoreTest = AdminTest;

// Codes form one sequence for the whole table: the first place of period 2 gets code 2 because
// period 1 already used 1.
TEST_F(PlaceStoreTest, CodesCountOverEveryPeriod)
{
    addPeriod(1, "2023");
    addPeriod(2, "2024");
    const SaveResult a = saveExhibitionPlace(db, place("1", "Pune", QDate(2023, 5, 1), QDate(2023, 5, 9)), true);
    const SaveResult b = saveExhibitionPlace(db, place("2", "Nashik", QDate(2024, 5, 1), QDate(2024, 5, 9)), true);
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.code, "1");
    EXPECT_EQ(b.code, "2");
}

// The rows are inserted in another order than their dates, so neither code order nor insertion
// order gives the expected list. Row 3 has the earliest date of all but belongs to period 6.
TEST_F(PlaceStoreTest, PlacesAreListedByTheirFirstDay)
{
    addPlace(1, 5, "Goa", "2024-06-10", "2024-06-12");
    addPlace(2, 5, "Pune", "2024-05-01", "2024-05-04");
    addPlace(3, 6, "Other period", "2024-01-01", "2024-01-02");
    addPlace(4, 5, "Satara", "2024-05-20", "2024-05-22");
    QStringList names;
    for (const ExhibitionPlace& p : okValue(placesOfExhibition(db, "5"))) names << p.place;
    EXPECT_EQ(names, (QStringList{"Pune", "Satara", "Goa"}));
}

// Blanks alone count as no name, yet a real name is stored untrimmed.
TEST_F(PlaceStoreTest, BlankPlaceIsRefusedAndLeadingBlanksAreKept)
{
    const SaveResult blank = saveExhibitionPlace(db, place("1", "   ", QDate(2024, 5, 1), QDate(2024, 5, 1)), true);
    EXPECT_FALSE(blank.ok);
    EXPECT_EQ(cannotSaveText(blank.reasons), "Cannot save - \rPlace cannot be blank\r");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibitionSub").toInt(), 0);

    // A last day before the first day is kept as entered.
    ASSERT_TRUE(saveExhibitionPlace(db, place("1", "  Kolhapur", QDate(2024, 5, 9), QDate(2024, 5, 1)), true).ok);
    EXPECT_EQ(value("SELECT Place || '|' || ExhibitionDateFrom || '|' || ExhibitionDateTo FROM MExhibitionSub")
                  .toString(),
              "  Kolhapur|2024-05-09|2024-05-01");
}

TEST_F(PlaceStoreTest, ChangingAPlaceRewritesOnlyThatRow)
{
    addPlace(1, 5, "Pune", "2024-05-01", "2024-05-04");
    addPlace(2, 5, "Goa", "2024-06-10", "2024-06-12");
    ExhibitionPlace p = place("5", "Pune Camp", QDate(2024, 5, 2), QDate(2024, 5, 5));
    // The code selects the row to rewrite, and false marks the save as a change and not a new
    // place.
    p.code = "1";
    ASSERT_TRUE(saveExhibitionPlace(db, p, false).ok);
    // The inner query sorts by code, so the joined text lists row 1 before row 2.
    EXPECT_EQ(value("SELECT group_concat(Place, ',') FROM (SELECT Place FROM MExhibitionSub ORDER BY Code)").toString(),
              "Pune Camp,Goa");
}

// Two periods, of which just the older one has a place, so the window opens on a period with an
// empty place list.
class PlaceWindowTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        addPeriod(1, "2023");
        addPeriod(2, "2024");
        addPlace(1, 1, "Pune", "2023-05-01", "2023-05-04");
    }
    // Caption and rights are set before show(), so the window already has them when it first
    // appears.
    void open()
    {
        window = std::make_unique<frmExhibitionPlace>();
        window->strFormCaption = "Exhibition - Place ";
        window->m_blnView = window->m_blnAdd = window->m_blnModify = true;
        window->show();
    }
    // Starts below the fixed heading rows; column 1 holds the place name.
    QStringList placesShown() const
    {
        QStringList out;
        for (int r = window->msgRemark->fixedRows(); r < window->msgRemark->rows(); ++r)
            out << window->msgRemark->textMatrix(r, 1);
        return out;
    }
    std::unique_ptr<frmExhibitionPlace> window;
};

// Periods are listed newest first, so row 0 is 2024. It has no places, and the date boxes fall
// back to today.
TEST_F(PlaceWindowTest, NewestPeriodWithoutPlacesShowsBlankDetailWithTodaysDate)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Exhibition - Place ");
    EXPECT_EQ(window->msgList->textMatrix(0, 1), "2024");
    EXPECT_TRUE(placesShown().isEmpty());
    EXPECT_EQ(window->txtPlace->text(), "");
    EXPECT_EQ(window->dtpDateFrom->date(), Clock::today());
    EXPECT_EQ(window->dtpDateTo->date(), Clock::today());
}

// Adds a place to the older period and reloads the list by moving to another period and back.
TEST_F(PlaceWindowTest, SavedPlaceAppearsByFirstDayWhenThePeriodIsShownAgain)
{
    open();
    window->msgList->setRow(1);  // period 2023
    EXPECT_EQ(placesShown(), QStringList{"Pune"});
    window->form->cmdAdd->click();
    // The period list is locked while adding, so the new place cannot end up under another period.
    EXPECT_FALSE(window->fraRemarkCategory->isEnabled());
    QTest::keyClicks(window->txtPlace, "Satara");
    // 20 April comes before Pune's 1 May, so Satara must be first in the reloaded list.
    window->dtpDateFrom->setDate(QDate(2023, 4, 20));
    window->dtpDateTo->setDate(QDate(2023, 4, 22));
    QTest::keyClick(window->txtPlace, Qt::Key_Return);  // Enter saves while editing
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(window->form->mode(), FormMode::View);

    window->msgList->setRow(0);
    EXPECT_TRUE(placesShown().isEmpty());
    window->msgList->setRow(1);
    EXPECT_EQ(placesShown(), (QStringList{"Satara", "Pune"}));
    EXPECT_EQ(window->txtPlace->text(), "Satara");
    // The place is stored under code 1, the period selected when Add was clicked.
    EXPECT_EQ(value("SELECT ExhibitionCode FROM MExhibitionSub WHERE Place = 'Satara'").toInt(), 1);
}

TEST_F(PlaceWindowTest, BlankPlaceIsRefusedAndTheWindowStaysInAddMode)
{
    open();
    window->form->cmdAdd->click();
    window->txtPlace->setText("  ");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rPlace cannot be blank\r"});
    EXPECT_EQ(window->form->mode(), FormMode::Add);
}

// Add needs a period to attach the place to, and Modify needs a place to change. Without one the
// click leaves the window in view mode.
TEST_F(PlaceWindowTest, AddDoesNothingWithoutAPeriodAndModifyWithoutAPlace)
{
    open();
    window->form->cmdModify->click();  // newest period has no place
    EXPECT_EQ(window->form->mode(), FormMode::View);
    sql("DELETE FROM MExhibition");
    // Reads the data again so that the window knows the periods are gone.
    window->getData();
    window->form->cmdAdd->click();
    EXPECT_EQ(window->form->mode(), FormMode::View);
}

}  // namespace
