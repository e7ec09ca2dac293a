/*
 * Drives the period window as a user would, with clicks, keys and the modal Go To dialog, and
 * compares what it shows with what is stored. A test seeds periods, opens the window with or
 * without rights, and acts on its form buttons or its navigation. Messages are collected and not
 * displayed, so a test can also check that nothing was said. Dates get special care because Save
 * must read what stands in the boxes, even if a box has not yet taken in its text.
 */
#include "admin/ui/exhibitionwindow.h"
#include "admintest.h"
#include "core/ui/smalldialogs.h"

#include "core/ui/datebox.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class ExhibitionWindowTest : public AdminTest {
protected:
    // Sets the three rights together before show(); with false the window still opens and shows
    // data, but offers no changes.
    frmExhibition& open(bool rights)
    {
        window = std::make_unique<frmExhibition>();
        window->m_blnView = window->m_blnAdd = window->m_blnModify = rights;
        window->show();
        return *window;
    }
    QString shownName() const { return window->txtFields[1]->text(); }
    // Go To with `typed` in the dialog, confirmed.
    void goTo(const QString& typed)
    {
        // The handler is registered before the click because the dialog is modal: click() does not
        // return until the dialog has been closed.
        onNextModal<frmGoto>([typed](frmGoto* go) {
            go->txtGoto->setText(typed);
            go->cmdOk->click();
        });
        window->cmdGoto->click();
    }
    // Add after one stored period, dates put in the boxes as typed text only (never read
    // by the boxes, as when they never lost the focus), then Save.
    void addWithTypedDates(const QString& from, const QString& to)
    {
        // The stored period has code 1 and name 7, so the added one becomes code 2.
        addPeriod(1, "7");
        open(true);
        window->form->cmdAdd->click();
        // setText changes just the visible text, whereas setDate would hand the box a finished
        // date and bypass the reading under test.
        window->dtpDateFrom->setText(from);
        window->dtpDateTo->setText(to);
        window->form->cmdSave->click();
    }

    std::unique_ptr<frmExhibition> window;
};

// The stem Year already ends in a blank and the mode text adds another before its dash.
TEST_F(ExhibitionWindowTest, CaptionHasTwoBlanksBeforeTheDash)
{
    open(false);
    EXPECT_EQ(window->windowTitle(), "Year  -View");
}

// Without rights the window opens on the last period and hides Add, Modify and Delete. Close
// stays, and the detail fields are disabled.
TEST_F(ExhibitionWindowTest, OpenedWithoutRightsShowsTheLastPeriodReadOnly)
{
    addPeriod(1, "2023", "2023-04-01", "2024-03-31");
    addPeriod(2, "2024", "2024-04-01", "2025-03-31");
    open(false);
    EXPECT_EQ(shownName(), "2024");
    EXPECT_EQ(window->dtpDateFrom->date(), QDate(2024, 4, 1));
    EXPECT_FALSE(window->form->cmdAdd->isVisible());
    EXPECT_FALSE(window->form->cmdModify->isVisible());
    EXPECT_FALSE(window->form->cmdDelete->isVisible());
    EXPECT_TRUE(window->form->cmdClose->isVisible());
    EXPECT_FALSE(window->fraDetail->isEnabled());
}

TEST_F(ExhibitionWindowTest, EmptyTableShowsBlankFieldsAndTheStartUpDate)
{
    // Set before the window opens, and different from the fixture's date, so the boxes can only
    // have got it from g_dtToday.
    g_dtToday = QDate(2024, 7, 15);
    open(true);
    EXPECT_EQ(shownName(), "");
    EXPECT_EQ(window->dtpDateFrom->date(), QDate(2024, 7, 15));
    EXPECT_EQ(window->dtpDateTo->date(), QDate(2024, 7, 15));
}

// An unknown number brings up a message and leaves the shown period in place.
TEST_F(ExhibitionWindowTest, GoToAnUnknownNumberSaysItDoesNotExist)
{
    addPeriod(1, "2023");
    open(false);
    onNextModal<frmGoto>([](frmGoto* go) {
        QTest::keyClicks(go->txtGoto, "99");
        go->cmdOk->click();
    });
    window->cmdGoto->click();
    EXPECT_EQ(messages.texts(), QStringList{"This no. does not exist"});
    EXPECT_EQ(shownName(), "2023");
}

// Blanks in the dialog count as no entry, so this does not end in the message for an unknown
// number.
TEST_F(ExhibitionWindowTest, GoToWithTheNumberLeftBlankSaysNothingAndKeepsThePeriod)
{
    addPeriod(1, "2023");
    addPeriod(2, "2024");
    open(false);
    goTo("   ");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(shownName(), "2024");
}

TEST_F(ExhibitionWindowTest, GoToAKnownNumberShowsThatPeriodAndCancelDoesNothing)
{
    addPeriod(1, "2023");
    addPeriod(2, "2024");
    open(false);
    onNextModal<frmGoto>([](frmGoto* go) {
        go->txtGoto->setText("2023");
        go->cmdOk->click();
    });
    window->cmdGoto->click();
    EXPECT_EQ(shownName(), "2023");

    // A valid number is typed but the dialog is cancelled, so the period found before must stay.
    onNextModal<frmGoto>([](frmGoto* go) {
        go->txtGoto->setText("2024");
        go->cmdCancel->click();
    });
    window->cmdGoto->click();
    EXPECT_EQ(shownName(), "2023");
    EXPECT_EQ(messages.count(), 0);
}

// Names 7 and 8 lead to the proposal 9, and the stored row gets code 3. Navigation is locked
// during the add, so the entry cannot be replaced by another period.
TEST_F(ExhibitionWindowTest, AddProposesTheNextNameAndSaveStoresThePeriod)
{
    addPeriod(1, "7");
    addPeriod(2, "8");
    open(true);
    window->form->cmdAdd->click();
    EXPECT_EQ(window->windowTitle(), "Year  -Add");
    EXPECT_EQ(shownName(), "9");
    EXPECT_TRUE(window->fraDetail->isEnabled());
    EXPECT_FALSE(window->picNavigation->isEnabled());
    window->dtpDateFrom->setDate(QDate(2024, 4, 1));
    window->dtpDateTo->setDate(QDate(2025, 3, 31));
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(window->windowTitle(), "Year  -View");
    EXPECT_EQ(value("SELECT Name || ' ' || DateFrom || ' ' || DateTo FROM MExhibition WHERE Code = 3").toString(),
              "9 2024-04-01 2025-03-31");
}

// Save reads dates its boxes never read, so what is stored is what is shown.
TEST_F(ExhibitionWindowTest, SaveStoresTheDatesAsTypedEvenWhenTheirBoxesNeverLostTheFocus)
{
    // The second date has no separators: 31032027 is read as 31/03/2027, shown that way in the box
    // and stored as 2027-03-31.
    addWithTypedDates("01/04/2026", "31032027");
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(window->dtpDateFrom->text(), "01/04/2026");
    EXPECT_EQ(window->dtpDateTo->text(), "31/03/2027");
    EXPECT_EQ(value("SELECT DateFrom || ' ' || DateTo FROM MExhibition WHERE Code = 2").toString(),
              "2026-04-01 2027-03-31");
}

// February has no 31st, so the save stops with a message naming the typed text. The window stays
// in add mode, and the one row counted is the seeded period.
TEST_F(ExhibitionWindowTest, AnImpossibleDateTypedIsRefusedAtSaveAndNothingIsStored)
{
    addWithTypedDates("31/02/2026", "31/03/2027");
    EXPECT_EQ(messages.texts(), QStringList{"31/02/2026 is not a date.\rType the day, month and year as dd/mm/yyyy."});
    EXPECT_EQ(window->form->mode(), FormMode::Add);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibition").toInt(), 1);
}

TEST_F(ExhibitionWindowTest, RefusedSaveStaysInAddModeWithTheNameBoxFocused)
{
    addPeriod(1, "AB");
    open(true);
    // Qt reports a focus widget only for the active window, so the check below depends on this
    // call.
    QApplication::setActiveWindow(window.get());
    window->form->cmdAdd->click();
    window->txtFields[1]->setText("ab");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rThis Name already exists\r"});
    EXPECT_EQ(window->form->mode(), FormMode::Add);
    EXPECT_EQ(QApplication::focusWidget(), window->txtFields[1]);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MExhibition").toInt(), 1);
}

// During an add Escape cancels the entry and does not close the window; the period shown before
// comes back.
TEST_F(ExhibitionWindowTest, EscapeCancelsAnAddAndShowsThePeriodShownBefore)
{
    addPeriod(1, "2023");
    open(true);
    window->form->cmdAdd->click();
    QTest::keyClick(window->txtFields[1], Qt::Key_Escape);
    EXPECT_EQ(window->form->mode(), FormMode::View);
    EXPECT_EQ(shownName(), "2023");
    EXPECT_TRUE(window->isVisible());
}

// With no stored period to return to, cancelling must clear the boxes, or the proposed code and
// name would look like a real record.
TEST_F(ExhibitionWindowTest, CancelledFirstAddLeavesNoProposalOnScreen)
{
    open(true);
    window->form->cmdAdd->click();
    window->form->cmdCancel->click();
    EXPECT_EQ(shownName(), "");
    EXPECT_EQ(window->txtFields[0]->text(), "");
}

TEST_F(ExhibitionWindowTest, ArrowKeysMoveThroughPeriodsUntilTheFirstAdd)
{
    addPeriod(1, "2022");
    addPeriod(2, "2023");
    addPeriod(3, "2024");
    open(true);
    // Up goes to the previous period and Down to the next; with Ctrl held the key does nothing.
    QTest::keyClick(window.get(), Qt::Key_Up);
    EXPECT_EQ(shownName(), "2023");
    QTest::keyClick(window.get(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(shownName(), "2023");
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(shownName(), "2024");
    window->cmdFirst->click();
    EXPECT_EQ(shownName(), "2022");
    // Already at the first period, so Previous finds nothing and the display stays.
    window->cmdPrevious->click();
    EXPECT_EQ(shownName(), "2022");

    window->form->cmdAdd->click();
    window->form->cmdCancel->click();
    // Once Add has been used the arrow keys no longer move, even after Cancel, while the Next
    // button still does.
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(shownName(), "2022");
    window->cmdNext->click();
    EXPECT_EQ(shownName(), "2023");
}

// showBill ties the window to one period. It offers Modify although the window was opened without
// rights, and turns off Add, the buttons checked here and the arrow keys.
TEST_F(ExhibitionWindowTest, ShowBillAllowsOnlyViewingAndChangingThatPeriod)
{
    addPeriod(1, "2023");
    addPeriod(2, "2024");
    open(false);
    window->showBill("1");
    EXPECT_EQ(shownName(), "2023");
    EXPECT_TRUE(window->form->cmdModify->isVisible());
    EXPECT_FALSE(window->form->cmdAdd->isVisible());
    EXPECT_FALSE(window->cmdNext->isEnabled());
    EXPECT_FALSE(window->cmdGoto->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(shownName(), "2023");
}

}  // namespace
