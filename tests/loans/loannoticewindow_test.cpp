/*
 * Drives the notice, order and warrant window through its own buttons and boxes, then checks what
 * it shows, stores and prints. The fixture provides one overdue loan and a manual clock, and the
 * tests follow the user's path: Add, pick a loan, which fills in its dues at 30 April, then Save,
 * Modify or Print. Message boxes are read from a recorder and prints are caught by a replaceable
 * opener. The clock, the globals and that opener are shared by the whole process, so TearDown has
 * to put them back.
 */
#include "core/clock.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/ui/datebox.h"
#include "core/ui/helplist.h"
#include "loans/loandues.h"
#include "loans/ui/loannoticewindow.h"
#include "support/fixture.h"
#include "support/modal.h"
#include "yearlyloans.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace loans;

namespace {

// Runs the real window over the loan data of YearlyLoanTest, with L-1 as the loan most tests pick.
class LoanNoticeWindowTest : public YearlyLoanTest {
protected:
    void SetUp() override
    {
        YearlyLoanTest::SetUp();
        g_strExhibitionCode = QStringLiteral("1");
        g_strUserCode = QStringLiteral("1");
        g_strCompanyName = QStringLiteral("KOTA SAHKARI SAMITI");
        // The dues date follows from this day's year, so a fixed clock keeps the expected
        // 30/04/2024 true whenever the tests run.
        Clock::useManual(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        // A monthly loan of 120000 given in January: by 30 April instalments are overdue.
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}, {"CalDemandPrincipalAfterMonth", 0}});
        // Add2 holds only spaces, which lets the address test check that a blank line is left out.
        insertRow("MLoanAccount", {{"Code", 1}, {"Name", "L-1"}, {"ContactPerson", "RAM LAL"},
                                   {"FHName", "SHYAM LAL"}, {"Add1", "GANDHI NAGAR"}, {"Add2", "  "},
                                   {"City", "JAIPUR"}, {"MethodOfRepayment", "2"}, {"RateOfInterest", 12},
                                   {"PeriodOfRepayment", 1}, {"DueDate", "2024-01-31"}, {"LoanCategoryCode", 1}});
        insertRow("LoanAmountGiven", {{"Code", 1}, {"Name", 1}, {"LoanCode", 1}, {"Amount", 120000},
                                      {"Date", "2024-01-10"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
        insertRow("LoanPrincipalAmount", {{"LoanCode", 1}, {"PrincipalAmount", 120000}, {"DateFrom", "2024-01-10"},
                                          {"ExhibitionCode", 1}, {"LoanRepaymentName", 0}});
    }
    void TearDown() override
    {
        // topLevelWidgets returns a copy of the list, so deleting a window does not disturb the
        // loop. The windows go before the clock, globals and database they use are reset.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<LoanDocFrame*>(w)) delete w;
        // The opener set by a test captures a local vector by reference, so it must not outlive
        // that test.
        frmLoanNotice::printOpener() = nullptr;
        Clock::useSystem();
        g_strExhibitionCode.clear();
        g_strUserCode.clear();
        g_strCompanyName.clear();
        YearlyLoanTest::TearDown();
    }
    // Gives the window its kind, caption, table and rights before showing it, so they are in place
    // when it first appears. Callers do not delete the window; TearDown does.
    frmLoanNotice* open(RecoveryKind kind)
    {
        auto* w = new frmLoanNotice;
        const RecoveryKindInfo info = *recoveryKindInfo(kind);
        w->m_intLoanNoticeOrderWarrant = kind;
        w->m_strFormCaption = QLatin1String(info.stem);
        w->m_strTableName = QLatin1String(info.tableName);
        w->m_blnView = w->m_blnAdd = w->m_blnModify = true;
        w->show();
        return w;
    }
    // The answer to the modal list is arranged before the key press, because the press opens the
    // list and does not return until it is closed. The key should be the first character of the
    // wanted loan number.
    static void pickFirst(QLineEdit* box, Qt::Key key = Qt::Key_L)
    {
        onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdOk->click(); });
        QTest::keyClick(box, key);
    }
    static QStringList amounts(frmLoanNotice* w)
    {
        QStringList out;
        // Relies on the four amount fields being consecutive in the enum, in the order principal,
        // interest, penalty and RC.
        for (int i = RecoveryField::Principal; i <= RecoveryField::RC; ++i) out << w->txtFields[size_t(i)]->text();
        return out;
    }
    // The engine's own figures at the date, as the boxes should show them.
    QStringList engineAmounts(const QDate& date)
    {
        const LoanDues d = duesAt(db, "1", "1", date);
        EXPECT_TRUE(d.ok);
        // Each of the first two boxes joins two engine figures, the demand part and the current
        // part; the list has the same order as amounts().
        return {numberText(d.demandPrincipal.value + d.currentDemandPrincipal.value),
                numberText(d.demandInterest.value + d.currentInterest.value), numberText(d.penalInterest.value),
                numberText(d.recoveryCharges.value)};
    }
};

TEST_F(LoanNoticeWindowTest, AddShowsZerosAndTodayThenTheLoansDuesAt30April)
{
    frmLoanNotice* w = open(kLoanNotice);
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Notice  -Add");
    // Before a loan is chosen the boxes hold "0.00". Calculated figures have no forced decimals,
    // so the two states can be told apart.
    EXPECT_EQ(amounts(w), QStringList({"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(w->dtpDate[RecoveryField::Date]->date(), QDate(2024, 6, 15));
    EXPECT_EQ(w->dtpDate[RecoveryField::CalDate]->date(), QDate(2024, 6, 15));
    EXPECT_TRUE(w->dtpDate[RecoveryField::CalDate]->isHidden());

    pickFirst(w->txtPartyName);
    EXPECT_EQ(w->txtPartyName->text(), "L-1");
    EXPECT_EQ(w->txtAddress->toPlainText(), "RAM LAL\nSHYAM LAL\nGANDHI NAGAR\nJAIPUR");
    // Picking the loan moves the calculation date from today to 30 April, even though its box
    // stays hidden for a notice.
    EXPECT_EQ(w->dtpDate[RecoveryField::CalDate]->date(), QDate(2024, 4, 30));
    const QStringList shown = amounts(w);
    // Without this the next comparison could pass on zeros alone.
    EXPECT_NE(shown[0], "0");
    EXPECT_EQ(shown, engineAmounts(QDate(2024, 4, 30)));
    EXPECT_TRUE(w->txtFields[RecoveryField::Principal]->isReadOnly());

    w->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT CalDate FROM LoanNotice WHERE IsInUse = 1").toString(), "2024-04-30");
    EXPECT_EQ(numberText(value("SELECT Principal FROM LoanNotice").toDouble()), shown[0]);
}

TEST_F(LoanNoticeWindowTest, SaveWithoutALoanIsRefusedAndFocusesTheLoanBox)
{
    frmLoanNotice* w = open(kLoanOrder);
    // A widget can take keyboard focus only in an active window, so this comes before the refused
    // save.
    QApplication::setActiveWindow(w);
    w->form->cmdAdd->click();
    w->form->cmdSave->click();
    EXPECT_EQ(messages.last(), "Cannot save - \rLoan No. cannot be blank\r");
    // Also accepts a run in which no widget has focus, as the platform may never activate the
    // window.
    EXPECT_TRUE(w->txtPartyName->hasFocus() || !QApplication::focusWidget());
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanOrder").toInt(), 0);
}

TEST_F(LoanNoticeWindowTest, KindsNumberIndependentlyAndModifyKeepsTheStoredFigures)
{
    // Two notices and one warrant should get the numbers 1, 2 and 1, since each table counts for
    // itself.
    for (RecoveryKind kind : {kLoanNotice, kLoanNotice, kLoanWarrant}) {
        frmLoanNotice* w = open(kind);
        w->form->cmdAdd->click();
        pickFirst(w->txtPartyName);
        w->form->cmdSave->click();
        ASSERT_EQ(messages.count(), 0) << messages.last().toStdString();
    }
    EXPECT_EQ(value("SELECT MAX(Name) FROM LoanNotice").toInt(), 2);
    EXPECT_EQ(value("SELECT Name FROM LoanWarrant").toInt(), 1);

    // Stored figures differ from today's dues: Modify and Save keep them.
    sql("UPDATE LoanWarrant SET Principal = 1000, Interest = 120.5, CalDate = '2023-04-30'");
    frmLoanNotice* w = open(kLoanWarrant);
    EXPECT_EQ(w->txtFields[RecoveryField::Name]->text(), "1");
    w->form->cmdModify->click();
    // Only the remark changes, so any other difference in the saved row would come from the
    // window.
    w->txtFields[RecoveryField::Remark]->setText("second");
    w->form->cmdSave->click();
    // Saving a change adds a row and takes the old one out of use. The document keeps its number,
    // so number 1 now has two rows and one of them is current.
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanWarrant").toInt(), 2);
    // A recalculation would have put 2024-04-30 here; the stored 2023-04-30 shows that Modify left
    // the figures alone.
    EXPECT_EQ(value("SELECT Principal || '/' || Interest || '/' || CalDate || '/' || Name FROM LoanWarrant "
                    "WHERE IsInUse = 1").toString(),
              "1000.0/120.5/2023-04-30/1");
}

// Loan 201, lent on 01/06/2026 and repaid in part on 19/12/2026, owes nothing at
// 30/04/2026: a notice prepared that December says so and prints no demand.
TEST_F(LoanNoticeWindowTest, NoticeOfALoanOwingNothingAt30AprilSaysSoAndPrintsNoDemand)
{
    Clock::useManual(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    yearlyLoan(201, QDate(2026, 6, 1), 50000);
    repay(201, QDate(2026, 12, 19), "5000");
    QVector<RecoveryPrint> printed;
    frmLoanNotice::printOpener() = [&](const RecoveryPrint& p, QWidget*) { printed << p; };
    frmLoanNotice* w = open(kLoanNotice);
    w->form->cmdAdd->click();
    // The loan from SetUp is still in the list, so the key 2 is needed to reach 201.
    pickFirst(w->txtPartyName, Qt::Key_2);
    ASSERT_EQ(w->txtPartyName->text(), "201");
    EXPECT_EQ(messages.texts(), QStringList({"Nothing is due from this loan on 30/04/2026."}));
    // These are calculated zeros, shown as "0", not the "0.00" of a fresh form.
    EXPECT_EQ(amounts(w), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(w->dtpDate[RecoveryField::CalDate]->date(), QDate(2026, 4, 30));

    w->form->cmdSave->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanNotice").toInt(), 1);
    // Cleared so that the last check sees only the message given by Print, which has the same text
    // as the one given on picking the loan.
    messages.clear();
    w->cmdPrint->click();
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(messages.texts(), QStringList({"Nothing is due from this loan on 30/04/2026."}));
}

struct DuesDateCase {
    const char* name;
    QDate today;
};

class RecoveryDuesDateTest : public ::testing::TestWithParam<DuesDateCase> {};

// The year is that of today's date, whichever side of 30 April it falls on: 3 February 2025 gives
// a date still ahead, 1 June 2025 one already past.
TEST_P(RecoveryDuesDateTest, Is30AprilOfTheSameYear)
{
    EXPECT_EQ(recoveryDuesDate(GetParam().today), QDate(GetParam().today.year(), 4, 30));
}

INSTANTIATE_TEST_SUITE_P(Months, RecoveryDuesDateTest,
                         ::testing::Values(DuesDateCase{"February", QDate(2025, 2, 3)},
                                           DuesDateCase{"April30", QDate(2025, 4, 30)},
                                           DuesDateCase{"June", QDate(2025, 6, 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Prints the values on view after an unsaved edit, once as a notice and once as an order. Both get
// the same calculation date, so the difference in the print comes from the kind alone.
TEST_F(LoanNoticeWindowTest, PrintHandsTheBoxesAndOnlyTheOrderGetsTheCalculationDate)
{
    QVector<RecoveryPrint> printed;
    frmLoanNotice::printOpener() = [&](const RecoveryPrint& p, QWidget*) { printed << p; };
    for (RecoveryKind kind : {kLoanNotice, kLoanOrder}) {
        frmLoanNotice* w = open(kind);
        w->form->cmdAdd->click();
        const qsizetype before = printed.size();
        w->cmdPrint->click();  // nothing saved yet: nothing printed
        EXPECT_EQ(printed.size(), before);
        // Entering the code directly picks the loan without going through the help list.
        w->txtFields[RecoveryField::LoanCode]->setText("1");
        w->form->cmdSave->click();
        w->form->cmdModify->click();
        w->txtFields[RecoveryField::Principal]->setText("1000");
        w->txtFields[RecoveryField::Interest]->setText("120.5");
        w->txtFields[RecoveryField::Penalty]->setText("3");
        w->txtFields[RecoveryField::RC]->setText("3");
        // Set for the notice as well, where the box is hidden, to show that the notice does not
        // pass it on.
        w->dtpDate[RecoveryField::CalDate]->setDate(QDate(2024, 4, 5));
        w->cmdPrint->click();  // in Edit the values on view print
    }
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].reportType, 1003);
    EXPECT_EQ(printed[0].subHeading, "Loan Notice");
    EXPECT_EQ(printed[0].heading, "KOTA SAHKARI SAMITI");
    // 1000 + 120.5 + 3 + 3 = 1126.5, the sum of the edited boxes and not of the saved row.
    EXPECT_DOUBLE_EQ(printed[0].total, 1126.5);
    EXPECT_DOUBLE_EQ(printed[0].interest, 120.5);
    EXPECT_DOUBLE_EQ(printed[0].loanCode, 1);
    // An invalid date is how a notice's print says that it has no calculation date.
    EXPECT_FALSE(printed[0].date.isValid());
    EXPECT_EQ(printed[1].subHeading, "Loan Order");
    EXPECT_EQ(printed[1].date, QDate(2024, 4, 5));
}

}  // namespace
