/*
 * Runs the view-list and register commands and checks the window each one opens: caption, ticked
 * kind, dates, party label and, for two lists, the rows. Most tests go through openedWindow, which
 * closes earlier child windows, finds the entry in the command table, runs it and returns the
 * single window left, or null after a refusal. Rights, company code and hostel flag are set before
 * that call, because the windows take their presets while opening. The out-pass and wine tests
 * insert records afterwards and press Show to fill the grid.
 */
#include "registers/ui/viewreceiptpaymentwindow.h"
#include "registers/ui/viewregisterwindow.h"
#include "commandtest.h"
#include "core/clock.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "trades/ui/wineentrywindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

namespace {

class ViewListCommandTest : public MenuCommandTest {
protected:
    void SetUp() override
    {
        MenuCommandTest::SetUp();
        // A fixed year, so that a window preset to the working period can be told from one preset
        // to today.
        g_dtDateFrom = QDate(2024, 4, 1);
        g_dtDateTo = QDate(2025, 3, 31);
        main->show();
    }
    void TearDown() override
    {
        // The tests set these globals as they need them; clearing them here keeps a company or the
        // hostel flag from reaching the next test.
        g_strCompanyCode.clear();
        g_blnUseAsHostelSoftware = false;
        MenuCommandTest::TearDown();
    }
    // The index picks one of several commands that share a menu name, as the two GST registers do
    // with 0 and 1; the other callers leave it at -1.
    template <typename W>
    W* openedWindow(const QString& entry, int index = -1)
    {
        main->mdiArea()->closeAllSubWindows();
        const app::Command* row = app::commandTable().find(entry, index);
        EXPECT_NE(row, nullptr) << entry.toStdString();
        // ASSERT macros need a function that returns void, so the null row is reported by EXPECT
        // and then left by hand before it is dereferenced.
        if (!row) return nullptr;
        app::runCommand(*row, *main);
        const auto windows = main->mdiArea()->subWindowList();
        // The earlier windows were closed first, so a size of 1 means the window of this command.
        // A refusal, a second window or another type all come back as null.
        return windows.size() == 1 ? qobject_cast<W*>(windows.first()->widget()) : nullptr;
    }
};

TEST_F(ViewListCommandTest, EachListOpensPresetToItsKind)
{
    struct Case {
        const char* entry;
        const char* caption;
        // Object name of the check box that must be ticked, looked up with findChild.
        const char* flag;
        bool period;  // the working period for company 22
        // Whether the detail box, the Excel button and the brand field with its label are shown.
        bool extras;
    };
    const Case cases[] = {
        {"mnuViewSale", "View Sales", "chkSales", true, true},
        {"mnuViewPurchase", "View Purchase", "chkPurchase", true, false},
        {"mnuViewRecipts", "View Receipts", "chkReceipts", true, false},
        {"mnuViewPayments", "View Payments", "chkPayments", true, false},
        {"mnuViewSaleReturn", "View Sale Return", "chkSaleReturn", false, true},
        {"mnuViewPurchaseReturn", "View Purchase Return", "chkPurchaseReturn", true, true},
        {"mnuViewIncome", "View Income", "chkIncome", true, false},
        {"mnuViewExpense", "View Expense", "chkExpense", true, false},
        {"mnuViewWineEntry", "View Wine Entry", "chkWineEntry", false, false},
    };
    const QDate today = Clock::today();
    // Both companies go through all nine entries, 18 openings, so each preset is seen with and
    // without the working period.
    for (const char* company : {"22", "5"}) {
        g_strCompanyCode = QString::fromLatin1(company);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(company) + " " + c.entry);
            grant(c.entry, true, false, false);
            auto* w = openedWindow<frmViewReceiptPayment>(c.entry);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle(), c.caption);
            int ticked = 0;
            // Adds 1 for each ticked box. chkShowDetail is left out because it is an option of the
            // list and not a kind; a total of 1 together with the named flag proves that no second
            // kind is preset.
            for (QCheckBox* box : w->findChildren<QCheckBox*>())
                if (box->objectName() != "chkShowDetail") ticked += box->isChecked();
            EXPECT_EQ(ticked, 1);
            EXPECT_TRUE(w->findChild<QCheckBox*>(c.flag)->isChecked());
            // Both conditions are needed: View Sales under company 22 runs from 2024-04-01 to
            // 2025-03-31, while the same entry under company 5, or View Sale Return under either,
            // has today at both ends.
            const bool period = c.period && g_strCompanyCode == "22";
            EXPECT_EQ(w->dtpFrom->date(), period ? g_dtDateFrom : today);
            EXPECT_EQ(w->dtpTo->date(), period ? g_dtDateTo : today);
            for (QWidget* extra : std::initializer_list<QWidget*>{w->chkShowDetail, w->cmdExcel, w->lblBrand, w->txtBrand})
                EXPECT_EQ(extra->isVisible(), c.extras) << extra->objectName().toStdString();
            EXPECT_EQ(w->lblPartyName->text(), "Party Name ");
        }
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ViewListCommandTest, AListIsRefusedWithoutTheViewRight)
{
    // Add and modify are granted without view, so the refusal shows that the view flag alone
    // decides.
    grant("mnuViewSale", false, true, true);
    EXPECT_EQ(openedWindow<frmViewReceiptPayment>("mnuViewSale"), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(ViewListCommandTest, AHostelsReceiptsAndPaymentsNameTheStudent)
{
    g_blnUseAsHostelSoftware = true;
    // mnuViewSale serves as the contrast: the hostel flag is on for it too, yet its label stays
    // with the party.
    for (const char* entry : {"mnuViewRecipts", "mnuViewPayments", "mnuViewSale"}) {
        grant(entry, true, false, false);
        auto* w = openedWindow<frmViewReceiptPayment>(entry);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->lblPartyName->text(), QString(entry) == "mnuViewSale" ? "Party Name " : "Student Name");
    }
}

TEST_F(ViewListCommandTest, RegistersOpenUnderTheirOwnRightsNames)
{
    // Company 22 gives View Sales its working period in the table test, so the dates checked below
    // show that the registers do not follow that rule.
    g_strCompanyCode = "22";
    // Rights under the menu entry's own name do not open the register.
    grant("mnuGSTRegister", true, true, true);
    EXPECT_EQ(openedWindow<frmViewRegister>("mnuGSTRegister", 0), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});

    // Both commands share one menu name, yet each register has a rights name of its own, so two
    // rows are needed.
    grant("mnuViewGSTSaleRegister", true, false, false);
    grant("mnuViewGSTPurchaseRegister", true, false, false);
    auto* sales = openedWindow<frmViewRegister>("mnuGSTRegister", 0);
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->windowTitle(), "View Sales");
    EXPECT_TRUE(sales->chkSales->isChecked());
    EXPECT_FALSE(sales->chkPurchase->isChecked());
    EXPECT_EQ(sales->dtpFrom->date(), Clock::today());  // today, whatever the firm
    EXPECT_EQ(sales->dtpTo->date(), Clock::today());
    auto* purchases = openedWindow<frmViewRegister>("mnuGSTRegister", 1);
    ASSERT_NE(purchases, nullptr);
    EXPECT_EQ(purchases->windowTitle(), "View Purchase");
    EXPECT_TRUE(purchases->chkPurchase->isChecked());
}

TEST_F(ViewListCommandTest, StudentOutPassListShowsItsHeadingsAndOpensNothing)
{
    g_blnUseAsHostelSoftware = true;
    g_strCompanyCode = "22";
    // The rights row differs from the menu entry in letter case only.
    grant("mnuViewStudentOutPass", true, false, false);
    auto* w = openedWindow<frmViewReceiptPayment>("mnuViewStudentOutpass");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "View Student Out Pass");
    EXPECT_TRUE(w->chkStudentOutpass->isChecked());
    EXPECT_EQ(w->dtpFrom->date(), Clock::today());
    EXPECT_EQ(w->lblPartyName->text(), "Student Name");
    // The grid has 11 columns but only the first nine headings are compared below.
    ASSERT_EQ(w->msgItem->cols(), 11);
    const QStringList headings{"SN", "Date", "OP N.", "Student", "Remark", "Class", "Guardian", "Relation", "Time"};
    for (int c = 0; c < headings.size(); ++c) EXPECT_EQ(w->msgItem->textMatrix(0, c), headings[c]);

    // Inserted after the window has opened, so the grid gets the row through the Show click below.
    insertRow("StudentSchool", {{"Code", "S1"}, {"Name", "ASHA"}, {"FName", "MOHAN"}, {"AdmNo", "A17"}});
    insertRow("StudentOutPass", {{"Code", 9}, {"Name", 1}, {"PartyCode", "S1"}, {"Guardian", "RAMESH"},
                                 {"RelationWithStudent", "UNCLE"}, {"OutGoingTime", "10:00 AM"}, {"IsInUse", 1},
                                 {"Date", Clock::today().toString(Qt::ISODate)}});
    w->cmdShow->click();
    // One heading row and one out-pass make 2.
    ASSERT_EQ(w->msgItem->rows(), 2);
    // The cell joins student name, father column and admission number: ASHA, MOHAN and A17 become
    // one text.
    EXPECT_EQ(w->msgItem->textMatrix(1, 3), "ASHA / MOHAN - A17");
    EXPECT_EQ(w->msgItem->textMatrix(1, 6), "RAMESH");
    EXPECT_EQ(w->msgItem->textMatrix(1, 7), "UNCLE");
    EXPECT_EQ(w->msgItem->textMatrix(1, 8), "10:00 AM");
    // The double-click handler takes no row, so the current row is set first.
    w->msgItem->setRow(1);
    w->msgItem_DblClick();
    // The one window is the list itself; a document opened by the double-click would make it 2.
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(messages.count(), 0);
}

}  // namespace

namespace {

TEST_F(ViewListCommandTest, WineEntryListOpensTheEntryForViewingInTheCurrentPeriod)
{
    // The current period of this test is the exhibition code, not the pair of dates set by the
    // fixture.
    g_strExhibitionCode = "1";
    grant("mnuViewWineEntry", true, false, false);
    auto* w = openedWindow<frmViewReceiptPayment>("mnuViewWineEntry");
    ASSERT_NE(w, nullptr);
    insertRow("MParty", {{"Code", 4}, {"Name", "Outlet"}, {"AccountTypeCode", 3}});
    const QString today = Clock::today().toString(Qt::ISODate);
    // Entry 7 belongs to exhibition 2 and entry 1 to the current exhibition 1. The list must show
    // both, with number 1 first although it is inserted second.
    insertRow("WineMain", {{"Code", 1}, {"Name", 7}, {"Partycode", "4"}, {"Date", today}, {"ExhibitionCode", 2}});
    insertRow("WineMain", {{"Code", 2}, {"Name", 1}, {"Partycode", "4"}, {"Date", today}, {"ExhibitionCode", 1}});
    w->cmdShow->click();
    // One heading row and two entries make 3.
    ASSERT_EQ(w->msgItem->rows(), 3);  // no Total row
    EXPECT_EQ(w->msgItem->textMatrix(1, 2), "Wine Entry - 1 : Outlet");
    EXPECT_EQ(w->msgItem->textMatrix(2, 2), "Wine Entry - 7 : Outlet");
    EXPECT_EQ(w->msgItem->textMatrix(2, 3), "");
    // Row 2 is entry 7 of the other exhibition, so the double-click shows that such an entry can
    // still be opened for viewing.
    w->msgItem->setRow(2);
    w->msgItem_DblClick();
    const auto windows = main->mdiArea()->subWindowList();
    frmWineEntry* entry = nullptr;
    // The list stays open beside the entry, so the entry window is picked out by its type.
    for (QMdiSubWindow* s : windows)
        if (auto* e = qobject_cast<frmWineEntry*>(s->widget())) entry = e;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtFields[1]->text(), "7");
    for (QPushButton* b : {entry->form->cmdAdd, entry->form->cmdModify, entry->form->cmdDelete,
                           entry->cmdModifyCategory})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    entry->cmdLast->click();  // walking keeps to the current period
    // Index 0 shows the Code and index 1 the Name. Last leaves the entry with code 1 and lands on
    // code 2, the only one in exhibition 1.
    EXPECT_EQ(entry->txtFields[0]->text(), "2");
    // This fixture's TearDown does not touch the exhibition code, so it is cleared here.
    g_strExhibitionCode.clear();
}

}  // namespace
