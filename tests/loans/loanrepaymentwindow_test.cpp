/*
 * Drives the repayment window through its own boxes and buttons and checks what it shows, what it
 * stores and which messages it gives. SetUp fills the global codes that stand for the logged-in
 * session, and the helpers write loans and receipts straight into the tables. open() then shows
 * the window on whatever is stored at that moment, so the order of storing and opening matters in
 * each test. Message answers and handlers for modal lists have to be queued before the click or
 * key that brings them up. TearDown deletes the windows that a test leaves open.
 */
#include "accounts/ui/voucherfields.h"
#include "core/globals.h"
#include "core/ui/datagrid.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "support/modal.h"
#include "loans/loandues.h"
#include "loans/repaymentstore.h"
#include "loans/ui/loanaccountwindow.h"
#include "loans/ui/loandocentries.h"
#include "loans/ui/loanreceiptprintwindow.h"
#include "loans/ui/loanrepaymentwindow.h"
#include "loanstest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace loans;

namespace {

class RepaymentWindowTest : public LoansTest {
protected:
    void SetUp() override
    {
        LoansTest::SetUp();
        // These globals have to be set before a window is opened. User code 1 is also the user for
        // whom rights() writes its row.
        g_strExhibitionCode = "1";
        g_strUserCode = "1";
        g_strSessionCode = "1";
        g_strCompanyCode = "2";
        // Party 50 is the cash account: stored receipts name it in ToPartyCode, and the saving
        // test types it in as the party.
        insertRow("MParty", {{"Code", 50}, {"Name", "CASH"}, {"AccountTypeCode", 1}});
    }
    void TearDown() override
    {
        // Windows go first, while the globals and the base fixture still exist. A window left over
        // would also be found by the next test that searches the top-level widgets or counts the
        // receipt prints.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<LoanDocFrame*>(w) || qobject_cast<frmLoanAccount*>(w) || qobject_cast<frmRptLoanReceipt*>(w))
                delete w;
        g_strExhibitionCode.clear();
        g_strUserCode.clear();
        g_strSessionCode.clear();
        g_strCompanyCode.clear();
        LoansTest::TearDown();
    }
    // A saved account lent 120000 at 12 % on 10/01/2024, a year of monthly instalments.
    QString lentAccount()
    {
        loans::LoanAccount a = account("L-7");
        a.add1 = "GANDHI NAGAR";
        a.city = "JAIPUR";
        const QString code = add(a);
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}, {"CalDemandPrincipalAfterMonth", 0}});
        // The terms are written directly to the row that add() has stored, so they are in place
        // before any window or dues calculation reads the loan.
        sql("UPDATE MLoanAccount SET MethodOfRepayment = 2, RateOfInterest = 12, PeriodOfRepayment = 1, "
            "DueDate = '2024-01-31', LoanCategoryCode = 1 WHERE Code = ?",
            {code});
        insertRow("LoanAmountGiven", {{"Code", 1}, {"Name", 1}, {"LoanCode", code}, {"Amount", 120000},
                                      {"Date", "2024-01-10"}, {"IsInUse", true}, {"ExhibitionCode", 1}});
        // The principal starts with the full 120000 on the day of lending. Receipts in these tests
        // are numbered from 1, so the 0 ties this row to no receipt.
        insertRow("LoanPrincipalAmount", {{"LoanCode", code}, {"PrincipalAmount", 120000}, {"DateFrom", "2024-01-10"},
                                          {"LoanRepaymentName", 0}, {"ExhibitionCode", 1}});
        return code;
    }
    // A stored receipt of the loan with the dues given (penal, charges, overdue and
    // current interest, principal, overdue and current principal).
    void storedReceipt(qint64 code, qint64 name, const QString& loan, const QStringList& dues)
    {
        QVariantMap row{{"Code", code},         {"Name", name},   {"LoanCode", loan}, {"Amount", 500},
                        {"Date", "2024-03-01"}, {"IsInUse", true}, {"ExhibitionCode", 1}, {"ToPartyCode", 50}};
        // The order has to stay the same as that of the boxes in dueTexts(), because the tests
        // compare the two lists position by position.
        const char* columns[] = {"PenaltyDueTillDate", "RecoveryChargesDueTillDate", "InterestDueTillDate",
                                 "CurrentInterestDueTillDate", "PrincipalDueTillDate", "DemandPrincipalDueTillDate",
                                 "CurrentDemandPrincipalDueTillDate"};
        // A shorter list leaves the remaining columns out of the insert, and an empty one sets no
        // dues at all. The list must not hold more entries than there are columns.
        for (int i = 0; i < dues.size(); ++i) row.insert(columns[i], dues[i]);
        insertRow("LoanRepayment", row);
    }
    frmLoanRepayment* open()
    {
        auto* w = new frmLoanRepayment;
        setLoanDocMembers(w, kRepaymentEntry);
        // The rights are set before show(), in the same order as in the unseen test, where they
        // precede ensureLoaded(). If receipts are already stored, the window comes up with the
        // latest one in View.
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = true;
        w->show();
        return w;
    }
    static QStringList dueTexts(const frmLoanRepayment* w)
    {
        QStringList out;
        for (QLineEdit* b : {w->txtPenialInterest, w->txtRecoveryCharges, w->txtDemandInterest, w->txtCurrentInterest,
                             w->txtTotalPrincipal, w->txtDemandPrincipal, w->txtCurrentDemandPrincipal})
            out << b->text();
        return out;
    }
    static void leave(QLineEdit* box, const QString& text)
    {
        // The text is typed and ended with Return so that the box's key handling runs; setText()
        // would change the text without it.
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void rights(bool view, bool add)
    {
        // The row is for user 1, matching g_strUserCode. Modify and delete stay off, so only the
        // two rights passed in can make a difference.
        sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete) "
            "VALUES (1, 'mnuLoanRepayment', ?, ?, 0, 0)",
            {view, add});
    }
};

TEST_F(RepaymentWindowTest, ShownReceiptKeepsItsStoredDuesAndNumbersItsRowsInOrder)
{
    const QString loan = add(account("L-1"));
    // Code 4 and Name 1 differ on purpose: the interest rows below carry LoanRepaymentName 1, so
    // they are found only if the window matches them by Name.
    storedReceipt(4, 1, loan, {"20", "3.5", "100", "", "5000", "0", ""});
    for (int slNo : {9, 2, 5})
        insertRow("LoanInterestAmount", {{"LoanCode", loan}, {"LoanRepaymentName", 1}, {"SlNo", slNo},
                                         {"Particular", QStringLiteral("row %1").arg(slNo)}, {"Interest", slNo},
                                         {"DateFrom", "2024-01-01"}, {"DateTo", "2024-01-31"}, {"InterestType", 1}});
    frmLoanRepayment* w = open();
    EXPECT_EQ(w->windowTitle(), "Loan Repayment  -View");
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "1");
    EXPECT_EQ(w->txtPartyName->text(), "L-1");
    EXPECT_EQ(w->txtCashBank->text(), "CASH");
    // Dues stored as empty texts are shown as 0. The total below is 20 + 3.5 + 100 + 0 = 123.5;
    // the principal of 5000 is not part of it.
    EXPECT_EQ(dueTexts(w), (QStringList{"20", "3.5", "100", "0", "5000", "0", "0"}));
    EXPECT_EQ(w->lblTotal->text(), "124");  // 123.5 rounds half away
    EXPECT_EQ(w->lblShareCapital->text(), "SC 0");
    // Three interest rows and the heading, which is row 0.
    ASSERT_EQ(w->msgInterest->rows(), 4);
    QStringList shown;
    // The serial number is counted anew from 1, while the particulars still show the stored SlNo
    // 2, 5 and 9. The 30 days from 1 to 31 January leave out one of the two end days.
    for (int r = 1; r < 4; ++r)
        shown << w->msgInterest->textMatrix(r, IgSN) + ":" + w->msgInterest->textMatrix(r, IgParticular) + ":" +
                     w->msgInterest->textMatrix(r, IgInterest) + ":" + w->msgInterest->textMatrix(r, IgDays);
    EXPECT_EQ(shown, (QStringList{"1:row 2:2.00:30", "2:row 5:5.00:30", "3:row 9:9.00:30"}));
}

TEST_F(RepaymentWindowTest, LeavingThePenaltyOrChargesRedoesTheTotalOtherBoxesWaitForIt)
{
    const QString loan = add(account("L-1"));
    storedReceipt(1, 1, loan, {"20", "3", "100", "", "5000", "", ""});
    frmLoanRepayment* w = open();
    ASSERT_EQ(w->lblTotal->text(), "123");
    EXPECT_TRUE(w->txtPenialInterest->isEnabled());  // a waiver may be typed in View too
    // The 50 is taken in, but the total stays at 20 + 3 + 100 = 123 until the penalty is left: 0 +
    // 3 + 100 + 50 = 153. With charges of 10.5 it is 160.5, shown as 161.
    leave(w->txtCurrentInterest, "50");
    EXPECT_EQ(w->lblTotal->text(), "123");
    leave(w->txtPenialInterest, "0");
    EXPECT_EQ(w->lblTotal->text(), "153");
    leave(w->txtRecoveryCharges, "10.5");
    EXPECT_EQ(w->lblTotal->text(), "161");
}

TEST_F(RepaymentWindowTest, DrivenUnseenItWorksTheDuesOutAndSaves)
{
    const QString loan = lentAccount();
    auto* w = new frmLoanRepayment;
    setLoanDocMembers(w, kRepaymentEntry);
    w->m_blnView = w->m_blnAdd = w->m_blnModify = true;  // as the menu's opener sets them
    // The window is never shown in this test, so its loading has to be asked for explicitly before
    // the buttons are used.
    w->ensureLoaded();
    w->form->cmdAdd->click();
    // Date and loan are entered before Refresh, because the dues are worked out for that loan on
    // that date.
    w->dtpDate[DocField::Date]->setDate(QDate(2024, 2, 5));
    w->txtFields[DocField::LoanCode]->setText(loan);
    w->cmdRefresh->click();
    EXPECT_FALSE(w->isVisible());
    // The expected dues come from duesAt() with the same loan and date. The test thus proves that
    // the window agrees with that function, not that the figures themselves are right.
    const LoanDues expected = duesAt(db, "1", loan, QDate(2024, 2, 5));
    ASSERT_TRUE(expected.ok);
    EXPECT_EQ(dueTexts(w), (QStringList{expected.penalInterest.text(), expected.recoveryCharges.text(),
                                        expected.demandInterest.text(), expected.currentInterest.text(),
                                        expected.totalPrincipal.text(), expected.demandPrincipal.text(),
                                        expected.currentDemandPrincipal.text()}));
    EXPECT_EQ(w->lblTotal->text(), expected.total);
    EXPECT_EQ(w->txtAddress->toPlainText(), "RAM LAL\nGANDHI NAGAR\nJAIPUR");
    EXPECT_EQ(w->msgInterest->rows(), expected.rows.size() + 1);

    w->txtFields[DocField::Amount]->setText("300");
    w->txtFields[DocField::Party]->setText("50");
    w->form->cmdSave->click();
    // A save that succeeds gives no message, so any text here is a refusal or an error and is
    // printed with the failure.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "1");
    // Each row of the dues is stored under the number that the new receipt has just been given.
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanInterestAmount WHERE LoanRepaymentName = 1").toInt(),
              expected.rows.size());
    EXPECT_EQ(value("SELECT PenaltyDueTillDate FROM LoanRepayment").toString(), expected.penalInterest.text());
    delete w;
}

TEST_F(RepaymentWindowTest, AccountButtonNeedsTheAddRightAndStartsAReceiptWithTheDues)
{
    const QString loan = lentAccount();
    auto* account = new frmLoanAccount;
    account->show();
    ASSERT_TRUE(account->cmdLoanRepayment->isEnabled());
    // View alone is not enough: the button stays enabled, and the refusal comes as a message when
    // it is clicked.
    rights(true, false);
    account->cmdLoanRepayment->click();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    messages.clear();
    // The account window stays open here, so the right has to be read again at the click and not
    // remembered from the first one.
    sql("UPDATE UserRights SET AllowAdd = 1");
    account->cmdLoanRepayment->click();
    frmLoanRepayment* opened = nullptr;
    // The click hands back no pointer, so the new window is looked up among the top-level widgets.
    // It is not deleted here; TearDown does that.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<frmLoanRepayment*>(w)) opened = r;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), "Loan Repayment  -Add");
    EXPECT_EQ(opened->txtFields[DocField::LoanCode]->text(), loan);
    EXPECT_EQ(opened->txtPartyName->text(), "L-7");
    EXPECT_EQ(opened->dtpDate[DocField::Date]->date(), voucherToday());
    // The dues are worked out for the day on which the test runs and so change from run to run.
    // Only their presence can be checked.
    EXPECT_FALSE(opened->txtTotalPrincipal->text().isEmpty());
    EXPECT_FALSE(opened->lblTotal->text().isEmpty());
    account->form->cmdAdd->click();
    EXPECT_FALSE(account->cmdLoanRepayment->isEnabled());
    delete account;
}

TEST_F(RepaymentWindowTest, DeleteAsksRemovesTheLatestAndShowsThePreviousOneRefusesAnEarlierOne)
{
    const QString loan = add(account("L-1"));
    storedReceipt(1, 1, loan, {"", "", "", "", "100", "", ""});
    storedReceipt(2, 2, loan, {"", "", "", "", "100", "", ""});
    // Set so that the deletion can be seen to clear it again. A cleared loan does not stop its
    // latest receipt from being deleted, although it does stop a change.
    sql("UPDATE MLoanAccount SET IsLoanCleared = 1");
    frmLoanRepayment* w = open();
    ASSERT_EQ(w->txtFields[DocField::Name]->text(), "2");
    // The answer is queued before the click, because the question is asked while the click is
    // still being handled. After No both receipts remain.
    messages.answer(MsgAnswer::No);
    w->form->cmdDelete->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanRepayment").toInt(), 2);
    messages.clear();
    messages.answer(MsgAnswer::Yes);
    w->form->cmdDelete->click();
    EXPECT_EQ(messages.texts(), (QStringList{"Are you sure, Delete", "Record deleted"}));
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanRepayment").toInt(), 1);
    EXPECT_EQ(value("SELECT IsLoanCleared FROM MLoanAccount").toInt(), 0);

    // Stored behind the window's back while it shows receipt 1, which is thereby no longer the
    // latest. The refused deletion leaves receipts 1 and 3, hence the count of 2.
    storedReceipt(3, 3, loan, {"", "", "", "", "100", "", ""});
    messages.clear();
    messages.answer(MsgAnswer::Yes);
    w->form->cmdDelete->click();
    EXPECT_EQ(messages.last(), "Cannot delete - \rA later receipt of this loan exists\r");
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanRepayment").toInt(), 2);
}

// Counts hidden windows as well as visible ones. The count starts at 0 in each test because
// TearDown deletes the print windows.
static int receiptPrints()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmRptLoanReceipt*>(w)) ++n;
    return n;
}

TEST_F(RepaymentWindowTest, NextWithNothingShownOpensTheFirstReceiptAndPrintNeedsASavedOne)
{
    const QString loan = add(account("L-1"));
    // Opened before any receipt is stored, so the window starts with nothing shown and Next has no
    // current receipt to move on from.
    frmLoanRepayment* w = open();
    storedReceipt(1, 1, loan, {});
    storedReceipt(2, 2, loan, {});
    ASSERT_TRUE(w->txtFields[DocField::Name]->text().isEmpty());
    EXPECT_EQ(w->lblShareCapital->text(), "Share Capital:");
    EXPECT_FALSE(w->lblTotal->isVisible());
    w->cmdNext->click();
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "1");
    w->form->cmdAdd->click();
    // During Add there is no saved receipt to print, so the click opens nothing. Cancel gives up
    // the new entry, and the same button then works.
    w->cmdPrint->click();
    EXPECT_EQ(receiptPrints(), 0);
    w->form->cmdCancel->click();
    w->cmdPrint->click();
    EXPECT_EQ(receiptPrints(), 1);
}

TEST_F(RepaymentWindowTest, ChosenCategoryKeepsFilteringTheLoansAfterAdd)
{
    insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}});
    insertRow("MLoanCategory", {{"Code", 2}, {"Name", "DAIRY"}});
    for (const char* name : {"L-1", "L-2", "L-3"}) add(account(name));
    // L-2 becomes the only DAIRY loan; L-1 and L-3 belong to CROP and must not be offered later.
    sql("UPDATE MLoanAccount SET LoanCategoryCode = CASE Name WHEN 'L-2' THEN 2 ELSE 1 END");
    frmLoanRepayment* w = open();
    // The handler is registered before the key is pressed: the list is modal, so keyClick() does
    // not return until the handler has closed it.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) {
        l->msgName->setRow(1);  // DAIRY
        l->cmdOk->click();
    });
    QTest::keyClick(w->txtLoanCategory, Qt::Key_D);
    ASSERT_EQ(w->txtLoanCategory->text(), "DAIRY");
    w->form->cmdAdd->click();
    QStringList offered;
    onNextModal<frmHelpMasterListNew>([&offered](frmHelpMasterListNew* l) {
        // This grid has no heading row, so the entries start at row 0 and DAIRY above is row 1.
        // The handler runs inside keyClick(), which is why offered is already filled when it is
        // compared.
        for (int r = 0; r < l->msgName->rows(); ++r) offered << l->msgName->textMatrix(r, 0);
        l->cmdCancel->click();
    });
    QTest::keyClick(w->txtPartyName, Qt::Key_L);
    EXPECT_EQ(offered, QStringList{"L-2"});
    EXPECT_EQ(w->txtLoanCategory->text(), "DAIRY");
}

TEST_F(RepaymentWindowTest, ReceiptOfAClearedLoanIsNotModified)
{
    const QString loan = add(account("L-1"));
    storedReceipt(1, 1, loan, {});
    sql("UPDATE MLoanAccount SET IsLoanCleared = 1");
    frmLoanRepayment* w = open();
    // open() grants the right to modify, so the refusal can only come from the cleared loan. The
    // window stays in View.
    w->form->cmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{"Loan Cleared. Cannot be modified."});
    EXPECT_EQ(w->windowTitle(), "Loan Repayment  -View");
}

}  // namespace
