/*
 * Drives frmNozzleReading through its buttons, boxes and grid, and checks what the user sees
 * against what reaches the tables. The fixture seeds two fuels, two nozzles, a shift and two
 * operators; open() then shows the window with or without the rights to add and modify. Shift and
 * operator are chosen from modal lists, so their answer has to be prepared before the key that
 * opens the list. The window is destroyed before the base fixture is torn down.
 */
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "support/gridtyping.h"
#include "support/helppick.h"
#include "trades/nozzlereading.h"
#include "trades/readinglines.h"
#include "trades/ui/nozzlereadingwindow.h"
#include "pumptest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace trades;

namespace {

class ReadingWindow : public PumpTest {
protected:
    void SetUp() override
    {
        PumpTest::SetUp();
        addItem(1, "PETROL", 104.5);
        addItem(2, "DIESEL", 92.25);
        addNozzle(1, "P1", 1);
        addNozzle(2, "D1", 2);
        addShift(1, "MORNING");
        addUser(5, "RAMU");
        addUser(6, "SOMU");
    }
    void TearDown() override
    {
        w.reset();
        PumpTest::TearDown();
    }
    // Rights are set before show(). Making the window active matters because
    // QApplication::focusWidget() reports the focus of the active window, and two tests compare it
    // with the shift box.
    void open(bool rights = true)
    {
        w = std::make_unique<frmNozzleReading>();
        w->m_blnView = true;
        w->m_blnAdd = w->m_blnModify = rights;
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    // Rows count from the header at 0, so the first nozzle is row 1.
    QString cell(int row, ReadingCol c) const { return w->msgItem->textMatrix(row, int(c)); }
    QStringList column(ReadingCol c) const
    {
        QStringList out;
        for (int r = 1; r < w->msgItem->rows(); ++r) out << cell(r, c);
        return out;
    }
    // txtFields[8] shows the shift's name. The first letter of the search is the key that opens
    // the list.
    void chooseShift(const QString& search)
    {
        answerNextHelpList(search);
        QTest::keyClick(w->txtFields[8], search.at(0).toLatin1());
    }
    // A key on a line's Operator cell opens the operator list; an empty search leaves it
    // without a choice.
    void pickOperator(int row, const QString& search)
    {
        answerNextHelpList(search);
        goToCell(w->msgItem, row, int(ReadingCol::Operator));
        // Even a pick that is to end without a choice needs some key to open the list, so "x"
        // stands in when the search is empty.
        QTest::keyClicks(w->msgItem, search.isEmpty() ? QStringLiteral("x") : search.left(1));
        // Lets pending events run, so the caller reads the cell after the pick has been dealt
        // with.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<frmNozzleReading> w;
};

// P1 has code 1 and D1 code 2, so D1 coming first shows the sort by name.
TEST_F(ReadingWindow, AddListsEveryNozzleByNameWithTodaysRate)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Nozzle Reading  -View");
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Nozzle Reading  -Add");
    EXPECT_EQ(column(ReadingCol::SN), (QStringList{"1", "2"}));
    EXPECT_EQ(column(ReadingCol::Nozzle), (QStringList{"D1", "P1"}));
    EXPECT_EQ(column(ReadingCol::Item), (QStringList{"DIESEL", "PETROL"}));
    EXPECT_EQ(column(ReadingCol::Rate), (QStringList{"92.25", "104.50"}));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFields[8]);
}

TEST_F(ReadingWindow, ReadingCellsKeepTheirLeadingNumber)
{
    open();
    w->form->cmdAdd->click();
    typeIntoCell(w->msgItem, 1, int(ReadingCol::Opening), "12a.5");  // the letter is not typed
    EXPECT_EQ(cell(1, ReadingCol::Opening), "12.5");
    typeIntoCell(w->msgItem, 2, int(ReadingCol::Closing), "12a");
    EXPECT_EQ(cell(2, ReadingCol::Closing), "12");
    // Text that reaches the cell otherwise (pasted) is cut back to its number.
    w->lines()->commitEdit(0, ReadingCol::Closing, QStringLiteral("7.5x9"));
    EXPECT_EQ(cell(1, ReadingCol::Closing), "7.5");
    // An emptied cell reads 0.
    goToCell(w->msgItem, 2, int(ReadingCol::Closing));
    QTest::keyClick(w->msgItem, Qt::Key_Backspace);
    if (QLineEdit* editor = openCellEditor(w->msgItem)) {
        editor->clear();
        QTest::keyClick(editor, Qt::Key_Return);
    } else {
        w->lines()->commitEdit(1, ReadingCol::Closing, QString());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(2, ReadingCol::Closing), "0");
}

TEST_F(ReadingWindow, SaveWithoutAShiftIsRefusedWithTheFocusOnTheShift)
{
    open();
    w->form->cmdAdd->click();
    // Add has already put the focus on the shift box. Moving it to the grid first means that only
    // the refused save can have brought it back.
    w->msgItem->setFocus();
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rShift cannot be blank\r"});
    EXPECT_EQ(QApplication::focusWidget(), w->txtFields[8]);
    EXPECT_EQ(w->form->mode(), FormMode::Add);
    EXPECT_EQ(value("SELECT COUNT(*) FROM NozzleReadingMain").toInt(), 0);
}

TEST_F(ReadingWindow, SavedSheetIsShownAgainWithItsOperators)
{
    open();
    w->form->cmdAdd->click();
    chooseShift("MOR");
    EXPECT_EQ(w->txtFields[8]->text(), "MORNING");
    // The pick fills two boxes: the name in the one it was opened from and the shift's code in
    // txtFields[2].
    EXPECT_EQ(w->txtFields[2]->text(), "1");
    pickOperator(1, "RAM");
    EXPECT_EQ(cell(1, ReadingCol::Operator), "RAMU");
    EXPECT_EQ(cell(1, ReadingCol::UserCode), "5");
    // A pick left without a choice keeps that line's operator, not the one picked last.
    pickOperator(2, "SOM");
    pickOperator(1, "");
    EXPECT_EQ(cell(1, ReadingCol::Operator), "RAMU");
    EXPECT_EQ(cell(2, ReadingCol::Operator), "SOMU");
    typeIntoCell(w->msgItem, 1, int(ReadingCol::Closing), "40");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(w->form->mode(), FormMode::View);
    EXPECT_EQ(w->txtFields[1]->text(), "1");
    EXPECT_EQ(column(ReadingCol::Operator), (QStringList{"RAMU", "SOMU"}));
    EXPECT_EQ(column(ReadingCol::Closing), (QStringList{"40", "0"}));
    EXPECT_EQ(value("SELECT GROUP_CONCAT(UserCode) FROM NozzleReadingSub").toString(), "5,6");
}

TEST_F(ReadingWindow, OpensOnTheLastSheetAndCancelReturnsToIt)
{
    addSheet(1, 1, 1, kDay);
    addReading(1, 1, 2, 2, 90, 10, 20, 5);
    addSheet(2, 2, 1, kDay);
    addReading(2, 1, 1, 1, 100, 30, 35, 6);
    open();
    EXPECT_EQ(w->txtFields[1]->text(), "2");
    // A stored sheet shows only its own lines: one row here, although two nozzles exist.
    EXPECT_EQ(column(ReadingCol::Nozzle), QStringList{"P1"});
    w->cmdPrevious->click();
    EXPECT_EQ(w->txtFields[1]->text(), "1");
    EXPECT_EQ(column(ReadingCol::Operator), QStringList{"RAMU"});
    w->form->cmdAdd->click();
    // The header plus one row for each of the two nozzles makes 3.
    EXPECT_EQ(w->msgItem->rows(), 3);
    w->form->cmdCancel->click();
    // Cancel goes back to sheet 1, which was showing when Add was pressed, and not to the last
    // sheet.
    EXPECT_EQ(w->txtFields[1]->text(), "1");
    onNextModal<frmGoto>([](frmGoto* go) {
        QTest::keyClicks(go->txtGoto, "7");
        go->cmdOk->click();
    });
    w->cmdGoTo->click();
    EXPECT_EQ(w->txtFields[1]->text(), "");
    // Number 7 is not stored, so the number box empties and the grid lists the nozzles as for a
    // new sheet.
    EXPECT_EQ(column(ReadingCol::Nozzle), (QStringList{"D1", "P1"}));
}

// The buttons are hidden from a view-only user; their handlers, reached all the same,
// leave the shown sheet as it is and write nothing.
TEST_F(ReadingWindow, AViewOnlyUserPressingAddModifyAndSaveStaysOnTheShownSheet)
{
    addSheet(1, 1, 1, kDay);
    addReading(1, 1, 2, 2, 90, 10, 20, 5);
    open(false);
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    // QPushButton::click() works on a hidden button as long as it is enabled, so each handler can
    // be reached here. The state is checked after every press, and the button's object name tells
    // which one failed.
    for (QPushButton* press : {w->form->cmdAdd, w->form->cmdModify, w->form->cmdSave}) {
        press->click();
        EXPECT_EQ(w->windowTitle(), "Nozzle Reading  -View") << press->objectName().toStdString();
        EXPECT_FALSE(w->form->cmdSave->isVisible());
        EXPECT_EQ(w->txtFields[1]->text(), "1");
        EXPECT_EQ(column(ReadingCol::Nozzle), QStringList{"D1"});
    }
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM NozzleReadingMain").toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM NozzleReadingSub").toInt(), 1);
}

}  // namespace
