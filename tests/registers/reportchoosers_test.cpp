// The report choosers as the Report menu uses them: what each button answers, that a
// declined chooser runs no builder, the tick list's stored ticks and search, and that
// a failed run shows its error and opens no window.
#include "registers/ui/reportrun.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "reports/ui/reportchoosers.h"
#include "reports/ui/ticklistwindow.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the report chooser dialogs through their modal loops and judges each run by three things:
// the answer of runFromChooser, the rows left in crptFields and the titles gathered in opened. The
// fixture fixes the global date, user and period, and plants one row grouped "kept" under report
// 101, so a run that cleared the partition can be told from one that never started. runAfter
// registers the step before calling exec, because exec does not return until the chooser has
// ended. The tick list tests build on the same fixture with seven categories and a chooser already
// loaded from them.
class ReportChooserTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_today = g_dtToday;
        m_user = g_strUserCode;
        m_period = g_strExhibitionCode;
        g_dtToday = QDate(2019, 4, 1);
        g_strUserCode = QStringLiteral("1");
        g_strExhibitionCode = QStringLiteral("3");
        insertRow("crptFields", {{"ReportType", 101}, {"UserCode", 1}, {"Group", "kept"}});
    }

    void TearDown() override
    {
        g_dtToday = m_today;
        g_strUserCode = m_user;
        g_strExhibitionCode = m_period;
        // The device is put back to 1 instead of to a saved value, because a Printer click leaves
        // it at 2 for whatever test runs next.
        g_intPrintDevice = 1;
        DbTest::TearDown();
    }

    // Reads the groups back in the order written, for user 1, the same user that SetUp puts in
    // g_strUserCode. Group is an SQL keyword and has to be quoted.
    QStringList partition(int number)
    {
        QStringList groups;
        QSqlQuery q = sql("SELECT \"Group\" FROM crptFields WHERE ReportType = ? AND UserCode = 1 ORDER BY rowid", {number});
        while (q.next()) groups << q.value(0).toString();
        return groups;
    }

    // Shows the chooser modally, lets `step` end it, then runs report 101 from it.
    template <typename W>
    bool runAfter(W& chooser, std::function<void(W*)> step, int number = 101)
    {
        onNextModal<W>(step);
        chooser.exec();
        // The callback takes the place of the code that opens a report window. It notes the number
        // and subheading, such as "1 Current Stock - Category", so an empty list means that no
        // window would have opened.
        return reportbuilders::ui::runFromChooser(
            chooser, number, [this](const reportbuilders::RunResult& run, const reportbuilders::Selection&) {
                opened << QStringLiteral("%1 %2").arg(run.reportNo).arg(run.subHeading);
            });
    }

    // Adds up over all runs of one test, so a test that makes several reports has to clear it
    // between them.
    QStringList opened;

private:
    QDate m_today;
    QString m_user, m_period;
};

TEST_F(ReportChooserTest, DateChooserStartsOnTodayWithNoDefaultButton)
{
    frmRptDateFromTo chooser;
    EXPECT_EQ(chooser.dtpDateFrom->date(), g_dtToday);
    EXPECT_EQ(chooser.dtpDateTo->date(), g_dtToday);
    EXPECT_TRUE(chooser.makeReport());
    EXPECT_FALSE(chooser.chkMakeReport->isVisible());
    for (QPushButton* b : {chooser.cmdScreen, chooser.cmdPrinter, chooser.cmdClose}) {
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        // Qt turns autoDefault on for push buttons inside a dialog, and Enter can then press one
        // even where no default was set. Both flags must be off for Enter to press nothing.
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    }
    EXPECT_EQ(chooser.cmdScreen->text(), "&Screen");
    EXPECT_EQ(chooser.cmdPrinter->text(), "&Printer");
    EXPECT_EQ(chooser.cmdClose->text(), "&Close");
}

TEST_F(ReportChooserTest, ScreenAndPrinterMakeTheReportOfTheChosenRange)
{
    // Holds pointers to members instead of buttons, because each case builds its own chooser;
    // w->*c.button finds the button in that one.
    const struct {
        QPushButton* frmRptDateFromTo::*button;
        int device;
    } cases[] = {{&frmRptDateFromTo::cmdScreen, 1}, {&frmRptDateFromTo::cmdPrinter, 2}};
    for (const auto& c : cases) {
        opened.clear();
        frmRptDateFromTo chooser;
        const bool made = runAfter<frmRptDateFromTo>(chooser, [&c](frmRptDateFromTo* w) {
            w->dtpDateFrom->setDate(QDate(2019, 4, 1));
            w->dtpDateTo->setDate(QDate(2019, 6, 30));
            QTest::mouseClick(w->*c.button, Qt::LeftButton);
        });
        EXPECT_TRUE(made);
        EXPECT_EQ(g_intPrintDevice, c.device);
        EXPECT_EQ(opened, QStringList{"101 Sale Report - Slip No (01/04/2019 - 30/06/2019)"});
        EXPECT_TRUE(partition(101).isEmpty()) << "no bills: the partition is emptied";
        // The run has just deleted the planted row, so it is put back; without it the next case
        // would find an empty partition whether or not its run cleared anything.
        insertRow("crptFields", {{"ReportType", 101}, {"UserCode", 1}, {"Group", "kept"}});
    }
}

// Each way out must leave the report flag off, and the surviving "kept" row shows that the builder
// was not even started, which an empty opened alone would not prove.
TEST_F(ReportChooserTest, CloseEscAndTheTitleBarMakeNoReport)
{
    const std::function<void(frmRptDateFromTo*)> ways[] = {
        [](frmRptDateFromTo* w) { QTest::mouseClick(w->cmdClose, Qt::LeftButton); },
        [](frmRptDateFromTo* w) { QTest::keyClick(w->dtpDateFrom, Qt::Key_Escape); },
        [](frmRptDateFromTo* w) { w->close(); },
    };
    for (const auto& way : ways) {
        frmRptDateFromTo chooser;
        // The template argument can be left out here because way is already a std::function; a
        // bare lambda would not let the compiler deduce W.
        EXPECT_FALSE(runAfter(chooser, way));
        EXPECT_FALSE(chooser.makeReport());
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(partition(101), QStringList{"kept"});
    }
}

TEST_F(ReportChooserTest, AFailedRunShowsItsErrorAndOpensNothing)
{
    // SQLite fires this trigger once per deleted row, so it depends on the planted "kept" row:
    // with an empty partition the delete would succeed and the run would not fail.
    sql("CREATE TRIGGER refuse BEFORE DELETE ON crptFields BEGIN SELECT RAISE(ABORT, 'read only'); END");
    frmRptDateFromTo chooser;
    EXPECT_FALSE(runAfter<frmRptDateFromTo>(chooser, [](frmRptDateFromTo* w) {
        QTest::mouseClick(w->cmdScreen, Qt::LeftButton);
    }));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.count(), 1);
    // The message has to carry both the database's own text and the name of the builder that
    // failed.
    EXPECT_TRUE(messages.last().contains("read only")) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains("ReportSaleSlipNo")) << messages.last().toStdString();
    EXPECT_EQ(partition(101), QStringList{"kept"});
}

TEST_F(ReportChooserTest, PrintChooserTakesEnterOnScreen)
{
    frmRptPrintReport chooser;
    EXPECT_TRUE(chooser.cmdScreen->isDefault());
    // The key goes to the dialog itself, not to a button, so it is the dialog that passes Enter on
    // to its default button.
    onNextModal<frmRptPrintReport>([](frmRptPrintReport* w) { QTest::keyClick(w, Qt::Key_Return); });
    chooser.exec();
    EXPECT_TRUE(chooser.makeReport());
}

TEST_F(ReportChooserTest, SerialNumberBoxesTakeOnlyNumberKeys)
{
    frmRptSlNoFromTo chooser;
    EXPECT_EQ(chooser.txtSlNoFrom->text(), "1");
    EXPECT_EQ(chooser.txtSlNoTo->text(), "1");
    // Typing adds to what is there, so the starting "1" has to go first. Of the six keys typed the
    // two letters are dropped, while the minus sign and the point are kept.
    chooser.txtSlNoFrom->clear();
    QTest::keyClicks(chooser.txtSlNoFrom, "a-1.5b");
    EXPECT_EQ(chooser.txtSlNoFrom->text(), "-1.5");
}

// ---- the tick list

class TickListTest : public ReportChooserTest {
protected:
    void SetUp() override
    {
        ReportChooserTest::SetUp();
        // The leading blanks sort "  Abc" first, so the list order equals the insert order and
        // grid row r holds code r + 1.
        const QStringList names{"  Abc", "Bulbs", "Cables", "Dimmers", "Earthing", "Fans", "Geysers"};
        for (int i = 0; i < names.size(); ++i) insertRow("MCategory", {{"Code", i + 1}, {"Name", names[i]}, {"Tag", 0}});
        // ShowForm loads the list from the table named here, so the name must be set first.
        chooser.strListTableName = QStringLiteral("MCategory");
        chooser.ShowForm();
    }
    // The ticks as stored in the table, by code; marked gives the ticks as the grid shows them, by
    // row. Tests compare both, since a click has to change the two together.
    QList<int> tagged()
    {
        QList<int> codes;
        QSqlQuery q = sql("SELECT Code FROM MCategory WHERE Tag <> 0 ORDER BY Code");
        while (q.next()) codes << q.value(0).toInt();
        return codes;
    }
    QList<int> marked()
    {
        QList<int> rows;
        for (int r = 0; r < chooser.msgSelection->rows(); ++r)
            if (chooser.msgSelection->cellChecked(r, 0)) rows << r;
        return rows;
    }
    frmRptList chooser;
};

// Ticks are stored as they are clicked and not when a report is made, so leaving through Close
// keeps all seven.
TEST_F(TickListTest, AllThenCloseTicksEveryRowAndMakesNoReport)
{
    const bool made = runAfter<frmRptList>(chooser, [](frmRptList* w) {
        QTest::mouseClick(w->cmdSelectionAll, Qt::LeftButton);
        QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    }, 1);
    EXPECT_FALSE(made);
    EXPECT_EQ(tagged(), QList<int>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(marked().size(), 7);
    EXPECT_TRUE(opened.isEmpty());

    QTest::mouseClick(chooser.cmdSelectionNone, Qt::LeftButton);
    EXPECT_TRUE(tagged().isEmpty());
}

TEST_F(TickListTest, SelectStoresTheBlockFromTheCurrentRowUpward)
{
    // Rows are by name: "  Abc" first; row 6 up to row 3.
    chooser.msgSelection->setRow(6);
    // The block covers rows 3 to 6 with the current row at its lower end, so Select must work
    // upward from row 6. Those rows hold codes 4 to 7.
    chooser.msgSelection->setRangeSelected(QTableWidgetSelectionRange(3, 0, 6, 2), true);
    QTest::mouseClick(chooser.cmdSelectionSelect, Qt::LeftButton);
    EXPECT_EQ(marked(), QList<int>({3, 4, 5, 6}));
    EXPECT_EQ(tagged(), QList<int>({4, 5, 6, 7}));

    chooser.msgSelection->clearSelection();
    chooser.msgSelection->setRow(4);
    // A double click turns the tick of its row over: row 4 was ticked by the block above, so code
    // 5 drops out and its neighbours stay.
    emit chooser.msgSelection->cellDoubleClicked(4, 1);
    EXPECT_EQ(marked(), QList<int>({3, 5, 6}));
    EXPECT_EQ(tagged(), QList<int>({4, 6, 7}));

    frmRptList again;
    again.strListTableName = QStringLiteral("MCategory");
    again.ShowForm();
    EXPECT_TRUE(again.msgSelection->cellChecked(5, 0)) << "a new chooser shows the stored ticks";
    EXPECT_FALSE(again.msgSelection->cellChecked(4, 0));
}

TEST_F(TickListTest, SearchTypesCapitalsAndFindsTheNameWithoutItsBlanks)
{
    // Starts away from row 0, so that landing there proves the search moved the row.
    chooser.msgSelection->setRow(3);
    QTest::keyClicks(chooser.txtSelection, "ab");
    EXPECT_EQ(chooser.txtSelection->text(), "AB");
    EXPECT_EQ(chooser.msgSelection->row(), 0);
    chooser.msgSelection->setRow(3);
    // None of the seven names contains an X, so this search cannot match.
    QTest::keyClicks(chooser.txtSelection, "X");
    EXPECT_EQ(chooser.msgSelection->row(), 3) << "no match leaves the current row";
}

TEST_F(TickListTest, ScreenRunsTheStockReportOfTheTickedRows)
{
    insertRow("MItemMaster", {{"Code", 1}, {"Name", "Tube"}, {"CategoryCode", 2}});
    const bool made = runAfter<frmRptList>(chooser, [](frmRptList* w) {
        // Row 1 is "Bulbs" with code 2, the category of the item just inserted, so the report has
        // one group to write.
        w->msgSelection->setRow(1);
        emit w->msgSelection->cellDoubleClicked(1, 1);
        QTest::mouseClick(w->cmdScreen, Qt::LeftButton);
    }, 1);
    EXPECT_TRUE(made);
    EXPECT_EQ(opened, QStringList{"1 Current Stock - Category"});
    EXPECT_EQ(partition(1), QStringList{"Bulbs"});
}

TEST_F(TickListTest, ATableOutsideTheListIsRefused)
{
    frmRptList other;
    other.strListTableName = QStringLiteral("User");
    other.ShowForm();
    // A refused name loads no rows, and the message names the method that refused it.
    EXPECT_EQ(other.msgSelection->rows(), 0);
    EXPECT_TRUE(messages.last().contains("ShowForm"));
}

TEST_F(TickListTest, DateListStartsOnToday)
{
    frmRptDateList list;
    list.strListTableName = QStringLiteral("MBrand");
    list.ShowForm();
    EXPECT_EQ(list.dtpDateFrom->date(), g_dtToday);
    EXPECT_EQ(list.dtpDateTo->date(), g_dtToday);
}

}  // namespace
