/*
 * Drives the loan account window as a user would, by clicks, key presses and focus changes, and
 * checks what its boxes, lists, grids and messages show and what reaches the tables. A test
 * normally stores its accounts first and then calls open(), which builds the window, gives it all
 * rights and shows it. Answers to questions are queued before the click that asks them, and a
 * handler for a modal list is set before the key that opens it. Beeps are counted through a hook,
 * and the Clock is moved by hand where a date or a pause matters.
 */
#include "core/beep.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "loans/ui/coborrowerpanel.h"
#include "loans/ui/loanaccountpanel.h"
#include "loans/ui/loanaccountwindow.h"
#include "loanstest.h"
#include "masters/ui/masterlist.h"
#include "support/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include "core/ui/datebox.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace loans;

namespace {

// Owns the window and the beep counter. The globals have to be set before a window is built, since
// it takes its session, company and Hindi font from them.
class LoanAccountWindowTest : public LoansTest {
protected:
    void SetUp() override
    {
        LoansTest::SetUp();
        // Session 1 and company 2 match the defaults of account(), so accounts added without a
        // company appear in the window's list.
        g_strSessionCode = "1";
        g_strCompanyCode = "2";
        g_strHindiFontName = "Noto Sans Devanagari";
        g_strHindiFontSize = 14;
        // setBeepHook returns the hook it replaces, which is kept for TearDown. The new one
        // captures this fixture and must not stay installed after the fixture is gone.
        m_beep = setBeepHook([this] { ++beeps; });
    }
    void TearDown() override
    {
        // The window goes first, while the database and the beep hook it may still use are in
        // place.
        window.reset();
        setBeepHook(m_beep);
        g_strHindiFontName.clear();
        g_strHindiFontSize = 0;
        LoansTest::TearDown();
    }
    // Replaces any earlier window. The three rights are set before show(), and the window is made
    // active because the focus changes and key presses of the tests depend on it.
    frmLoanAccount& open()
    {
        window = std::make_unique<frmLoanAccount>();
        window->m_blnAdd = window->m_blnModify = window->m_blnDelete = true;
        window->show();
        QApplication::setActiveWindow(window.get());
        return *window;
    }
    QString box(int i) const { return window->fraDetail->txtFields[i]->text(); }
    // Walks the list by moving its current row and leaves it on the last one. Call it after the
    // checks that depend on the account being shown.
    QStringList listNames() const
    {
        QStringList out;
        for (int r = 0; r < window->fraName->rows(); ++r) {
            window->fraName->setRow(r);
            out << window->fraName->currentName();
        }
        return out;
    }
    // Adds a co-borrower through the panel's fields.
    void typeCoBorrower(const QString& name, const QString& hindi)
    {
        CoBorrowerPanel* p = window->fraDetail->fraMulti;
        // Clearing first keeps texts of the previous pair, or a name the panel filled in itself,
        // out of the new one.
        p->clearMultiFields();
        p->txtMultiName->setText(name);
        p->txtMultiNameHindi->setText(hindi);
        p->txtMultiAdd1Hindi->setText("गांव");
        p->cmdAddToList->click();
    }

    std::unique_ptr<frmLoanAccount> window;
    int beeps = 0;

private:
    // The hook that was installed before this test, put back by TearDown.
    BeepHook m_beep;
};

TEST_F(LoanAccountWindowTest, TheListHoldsThisCompanysLoansByNumberAsTextAndNextStopsAtTheLast)
{
    add(account("2"));
    add(account("10"));
    add(account("1"));
    add(account("5", "3"));  // another company
    open();
    EXPECT_EQ(window->windowTitle(), "Loan Account  -View");
    EXPECT_EQ(window->lblStatus->text(), "Record: 1");
    EXPECT_EQ(box(NameField), "1");
    // The list holds three loans, but the total takes in every company, so the loan of company 3
    // makes it 4.
    EXPECT_EQ(window->lblPartyCount->text(), "Total Loan : 4");

    window->cmdNext->click();
    // Numbers are sorted as text, so "10" comes between "1" and "2".
    EXPECT_EQ(box(NameField), "10");
    window->cmdNext->click();
    EXPECT_EQ(box(NameField), "2");
    EXPECT_EQ(window->lblStatus->text(), "Record: 3");
    EXPECT_EQ(beeps, 0);
    // At the last record Next beeps and changes neither the account nor the position.
    window->cmdNext->click();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(box(NameField), "2");
    EXPECT_EQ(window->lblStatus->text(), "Record: 3");
    window->cmdFirst->click();
    // Previous on the first record is the same case at the other end: one more beep, and account 1
    // stays.
    window->cmdPrevious->click();
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(box(NameField), "1");
    EXPECT_EQ(listNames(), QStringList({"1", "10", "2"}));
}

TEST_F(LoanAccountWindowTest, AddStartsFromTheDefaultsAndSaveShowsTheGivenCode)
{
    // Company 17 is one whose default address has the tehsil, which is why SANGANER is expected in
    // Add3Field. It has to be set before open().
    g_strCompanyCode = "17";
    sql("INSERT INTO MSettings (Name, StringValue) VALUES ('LoanDefaultTehsil', 'SANGANER'), "
        "('LoanDefaultDistrict', 'JAIPUR')");
    // A fixed clock makes the date of a new account predictable: dtpDate[33] has to show 3 June
    // 2024.
    Clock::useManual(QDateTime(QDate(2024, 6, 3), QTime(10, 0)));
    add(account("1", "17"));
    open();
    // A leftover text in a box that company 17 has no default for. Add has to empty it, not merely
    // write the defaults over the other boxes.
    window->fraDetail->txtFields[Add2Field]->setText("OLD SAMITI");
    window->form->cmdAdd->click();
    EXPECT_EQ(window->windowTitle(), "Loan Account  -Add");
    EXPECT_EQ(box(CodeField), "");
    EXPECT_EQ(box(Add2Field), "");
    EXPECT_EQ(box(Add3Field), "SANGANER");
    EXPECT_EQ(box(CityField), "JAIPUR");
    EXPECT_EQ(box(LandMortgagedField), "KHS.NO. ");
    EXPECT_EQ(box(CompanyCodeField), "17");
    EXPECT_EQ(window->fraDetail->dtpDate[33]->date(), QDate(2024, 6, 3));
    EXPECT_EQ(window->fraDetail->cboSex->currentText(), "Male");
    EXPECT_EQ(window->lblStatus->text(), "Add record");

    // Typed key by key, because the filter works on key presses; setText() would put the
    // apostrophe in.
    QTest::keyClicks(window->fraDetail->txtFields[NameField], "O'7");
    EXPECT_EQ(box(NameField), "O7");  // the apostrophe is dropped
    // The x is dropped and the digits around it stay: "1000x0" becomes 10000.
    QTest::keyClicks(window->fraDetail->txtFields[AmountSanctionedField], "1000x0");
    EXPECT_EQ(box(AmountSanctionedField), "10000");
    // The instalment is worked out when the period loses the focus, so the focus has to enter that
    // box and then leave it. The period then reads 1, and 10000 over 1 period gives 10000.
    window->fraDetail->txtFields[PeriodField]->setFocus();
    window->fraDetail->txtFields[RemarkField]->setFocus();  // leaving the period works the instalment out
    EXPECT_EQ(box(PeriodField), "1");
    EXPECT_EQ(box(InstalmentField), "10000");
    window->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    EXPECT_EQ(window->windowTitle(), "Loan Account  -View");
    // CodeField was empty in Add mode. The account stored before has code 1, so the save gives 2
    // and the window shows it.
    EXPECT_EQ(box(CodeField), "2");
    EXPECT_EQ(box(NameField), "O7");
    EXPECT_EQ(window->fraName->currentName(), "O7");
    EXPECT_EQ(value("SELECT AmountOfInstalment FROM MLoanAccount WHERE Code = 2").toDouble(), 10000);
}

TEST_F(LoanAccountWindowTest, CoBorrowersAddedInThePanelAreSavedAndShownWithHindiRows)
{
    open();
    window->form->cmdAdd->click();
    window->fraDetail->txtFields[NameField]->setText("21");
    window->fraDetail->txtFields[ContactPersonField]->setText("RAM LAL");
    window->fraDetail->cmdMulti->click();
    EXPECT_TRUE(window->fraDetail->fraMulti->isVisible());
    // The panel opens with the contact person already in the name box, ready to be added as the
    // first co-borrower.
    EXPECT_EQ(window->fraDetail->fraMulti->txtMultiName->text(), "RAM LAL");
    typeCoBorrower("SITA", "सीता");
    typeCoBorrower("GITA", "गीता");
    typeCoBorrower("RADHA", "राधा");
    FlexGrid* grid = window->fraDetail->fraMulti->msgMulti;
    // One heading row and two rows for each of the three pairs, the ordinary texts above the Hindi
    // ones: 1 + 2 * 3 = 7.
    EXPECT_EQ(grid->rows(), 7);

    // The second pair goes; the third moves up and is numbered 2.
    grid->setRow(4);
    // The answer is queued first, since the click asks the question and goes on with the answer at
    // once.
    messages.answer(MsgAnswer::Yes);
    window->fraDetail->fraMulti->cmdRemoveRow->click();
    EXPECT_EQ(messages.last(), "Remove this Row");
    EXPECT_EQ(grid->rows(), 5);
    EXPECT_EQ(grid->textMatrix(3, 0), "2");
    EXPECT_EQ(grid->textMatrix(3, 1), "RADHA");
    typeCoBorrower("GITA", "गीता");

    window->form->cmdSave->click();
    // The one message is the question about the removed row; the save itself adds none.
    EXPECT_EQ(messages.count(), 1) << messages.last().toStdString();
    EXPECT_FALSE(window->fraDetail->fraMulti->isVisible());
    // GITA was added again after the removal and so comes last, as number 3. The numbers follow
    // the order in the grid, without a gap.
    EXPECT_EQ(value("SELECT group_concat(SlNo || Name || HindiName, ',') FROM MLoanAccountMultipleName").toString(),
              "1SITAसीता,2RADHAराधा,3GITAगीता");

    grid = window->fraDetail->fraMulti->msgMulti;
    ASSERT_EQ(grid->rows(), 7);
    EXPECT_EQ(grid->textMatrix(4, 1), "राधा");
    EXPECT_EQ(grid->textMatrix(4, 3), "गांव");
    // Rows 2, 4 and 6 are the Hindi rows. Columns 1 and 5 carry the Hindi font and its size there,
    // while column 6 keeps the ordinary font even in these rows.
    for (int r : {2, 4, 6}) {
        EXPECT_EQ(grid->cellFont(r, 1).family(), "Noto Sans Devanagari") << r;
        EXPECT_EQ(grid->cellFont(r, 5).pointSize(), 14) << r;
        EXPECT_NE(grid->cellFont(r, 6).family(), "Noto Sans Devanagari") << r;
    }
    EXPECT_NE(grid->cellFont(1, 1).family(), "Noto Sans Devanagari");
}

TEST_F(LoanAccountWindowTest, AClearedLoanShowsSinceWhenAndIsNotModified)
{
    const QString code = add(account("1"));
    sql("UPDATE MLoanAccount SET IsLoanCleared = 1, LoanClearedDate = '2024-01-05'");
    sql("INSERT INTO MParty (Code, Name) VALUES (4, 'Cash')");
    voucher("LoanAmountGiven", 1, code.toLongLong(), 7, 500, "2024-04-02", "512", 4);
    open();
    EXPECT_TRUE(window->fraDetail->lblAccountClosed->isVisible());
    EXPECT_EQ(window->fraDetail->lblAccountClosed->text(), "Loan Cleared on 05/01/2024");
    EXPECT_EQ(window->fraDetail->msgLoanGiven->textMatrix(1, 3), "7 - 512 Cash");
    EXPECT_EQ(window->fraDetail->msgLoanGiven->textMatrix(1, 2), "500");
    // Modify is refused before the mode changes, so the title still says View.
    window->form->cmdModify->click();
    EXPECT_EQ(messages.last(), "Loan Cleared. Cannot be modified.");
    EXPECT_EQ(window->windowTitle(), "Loan Account  -View");
}

TEST_F(LoanAccountWindowTest, ARefusedSaveKeepsTheModeAndPutsTheFocusOnTheNumber)
{
    add(account("7"));
    open();
    window->form->cmdAdd->click();
    window->fraDetail->txtFields[NameField]->setText("7");
    // The focus is moved away from the number first; otherwise finding it there after the refused
    // save would prove nothing.
    window->fraDetail->txtFields[RemarkField]->setFocus();
    window->form->cmdSave->click();
    EXPECT_EQ(messages.last(), "Cannot save - \rThis Name already exists\r");
    EXPECT_EQ(window->windowTitle(), "Loan Account  -Add");
    EXPECT_EQ(QApplication::focusWidget(), window->fraDetail->txtFields[NameField]);
    // Cancel drops the typed account and shows the stored one again.
    window->form->cmdCancel->click();
    EXPECT_EQ(window->windowTitle(), "Loan Account  -View");
    EXPECT_EQ(box(NameField), "7");
}

TEST_F(LoanAccountWindowTest, DeleteAsksAndRemovesTheShownAccount)
{
    add(account("1"), {person("SITA")});
    add(account("2"));
    open();
    messages.answer(MsgAnswer::No);
    window->form->cmdDelete->click();
    EXPECT_EQ(messages.last(), "Are you sure, Delete");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanAccount").toInt(), 2);
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    EXPECT_EQ(value("SELECT group_concat(Name) FROM MLoanAccount").toString(), "2");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MLoanAccountMultipleName").toInt(), 0);
    // After the delete the window moves on to the account that is left, now record 1.
    EXPECT_EQ(box(NameField), "2");
    EXPECT_EQ(window->lblStatus->text(), "Record: 1");
    // Deleting the last account has to leave an empty window, with no attempt to show a neighbour.
    messages.answer(MsgAnswer::Yes);
    window->form->cmdDelete->click();
    EXPECT_EQ(box(NameField), "");  // nothing left to show
    EXPECT_EQ(window->lblPartyCount->text(), "Total Loan : 0");
}

TEST_F(LoanAccountWindowTest, TheLoanBooksButtonsWaitForTheirWindows)
{
    open();
    for (QPushButton* b : {window->cmdLoanRepayment, window->cmdRepaymentSchedule, window->cmdLoanStatement})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QPushButton* b :
         {window->cmdGetShareCapital, window->cmdDisbursement, window->cmdInsurance, window->cmdChangeInterestRate})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

}  // namespace

namespace {

TEST_F(LoanAccountWindowTest, InViewTheCoBorrowersCanBeLookedAtButNotChanged)
{
    add(account("1"), {person("SITA", "सीता")});
    open();
    window->fraDetail->cmdMulti->click();
    CoBorrowerPanel* p = window->fraDetail->fraMulti;
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->msgMulti->textMatrix(2, 1), "सीता");
    EXPECT_FALSE(p->txtMultiName->isEnabled());
    EXPECT_FALSE(p->cmdAddToList->isVisible());
    EXPECT_FALSE(p->cmdRemoveRow->isVisible());
    p->msgMulti->setRow(1);
    // The handler is called directly, as a double click on row 1 would. In View it must not take
    // the pair into the boxes, and pendingRow() stays -1, which stands for no pair being changed.
    p->msgMulti_DblClick();
    EXPECT_EQ(p->txtMultiName->text(), "");
    EXPECT_EQ(p->pairs().pendingRow(), -1);

    window->form->cmdModify->click();
    EXPECT_TRUE(p->txtMultiName->isEnabled());
    EXPECT_TRUE(p->cmdRemoveRow->isVisible());
    p->msgMulti_DblClick();
    EXPECT_EQ(p->txtMultiName->text(), "SITA");
    // While a pair is being changed, Update takes the place of Add, so the same texts are not
    // added as a second pair.
    EXPECT_TRUE(p->cmdUpdateList->isVisible());
    EXPECT_FALSE(p->cmdAddToList->isVisible());
}

}  // namespace

namespace {

TEST_F(LoanAccountWindowTest, TypingInTheFindBoxShowsTheFirstNumberStartingSoAndAPauseStartsAfresh)
{
    for (const char* n : {"1", "12", "2", "25"}) add(account(n));
    open();
    QTest::keyClicks(window->fraName->txtFind, "12");
    EXPECT_EQ(box(NameField), "12");
    // Two seconds without a key end the search text. Without the pause the next key would continue
    // "12" to "122", which no account starts with.
    Clock::advance(2000);
    QTest::keyClicks(window->fraName->txtFind, "2");
    EXPECT_EQ(box(NameField), "2");
    // In text order the list is 1, 12, 2, 25, so Down goes from 2 to 25. The next Down is at the
    // end and beeps.
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Down);
    EXPECT_EQ(box(NameField), "25");
    QTest::keyClick(window->fraName->txtFind, Qt::Key_Down);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(window->lblStatus->text(), "Record: 4");
}

TEST_F(LoanAccountWindowTest, TheCategoryFilterListsOnlyItsAccountsAndEmptyingItListsAllAgain)
{
    LoanAccount tractor = account("1");
    tractor.loanCategoryCode = "3";
    add(tractor);
    add(account("2"));
    open();
    window->txtLoanCategoryCode->setText("3");
    window->txtLoanCategory->setText("TRACTOR");
    // The handler is called directly because setText() sends no key press. The list is narrowed by
    // the code box, which is filled beforehand.
    window->txtLoanCategory_KeyPress(0);
    EXPECT_EQ(listNames(), QStringList({"1"}));
    window->txtLoanCategory->clear();
    // With the name empty the handler clears the code as well; a code left behind would keep the
    // list narrowed.
    window->txtLoanCategory_KeyPress(0);
    EXPECT_EQ(window->txtLoanCategoryCode->text(), "");
    EXPECT_EQ(listNames(), QStringList({"1", "2"}));
}

}  // namespace

namespace {

TEST_F(LoanAccountWindowTest, PickingTheRepaymentMethodSetsTheFirstDueDate)
{
    sql("INSERT INTO MRepaymentMethod (Code, Name) VALUES (1, 'Yearly'), (2, 'Monthly')");
    open();
    window->form->cmdAdd->click();
    window->fraDetail->dtpDate[33]->setDate(QDate(2024, 1, 25));
    // The list is modal, so the key press below does not return until it is closed. The handler
    // has to be set first, or nothing would close it.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) {
        // The text is found inside a name and whatever its case: "ONTH" matches Monthly and not
        // Yearly.
        QTest::keyClicks(l->txtFind, "ONTH");
        l->cmdOk->click();
    });
    QTest::keyClick(window->fraDetail->txtMethodOfRepayment, Qt::Key_M);
    EXPECT_EQ(window->fraDetail->txtMethodOfRepayment->text(), "Monthly");
    EXPECT_EQ(window->fraDetail->txtFields[MethodCodeField]->text(), "2");
    // Both due dates in this test fall on the last day of a month: 25 January gives 29 February,
    // and 3 March gives 31 March of the same year.
    EXPECT_EQ(window->fraDetail->dtpDate[34]->date(), QDate(2024, 2, 29));

    // Cancelling the list keeps the method and works the date out again.
    window->fraDetail->dtpDate[33]->setDate(QDate(2024, 3, 3));
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdCancel->click(); });
    QTest::keyClick(window->fraDetail->txtMethodOfRepayment, Qt::Key_Y);
    EXPECT_EQ(window->fraDetail->txtMethodOfRepayment->text(), "Monthly");
    EXPECT_EQ(window->fraDetail->dtpDate[34]->date(), QDate(2024, 3, 31));
}

// Texts typed for a Hindi font show in it only where the machine has it; a font it lacks
// would be substituted by one that garbles them, so the ordinary font stays.
TEST(HindiFontTest, IsTheSettingsFontOnlyWhereTheMachineHasIt)
{
    const QFont base(QStringLiteral("Liberation Sans"), 10);
    g_strHindiFontSize = 14;
    // Neither an empty setting nor a font the machine lacks may alter the base font. The whole
    // QFont is compared, so the size of 14 must not be applied either.
    for (const char* missing : {"", "Kruti Dev 010"}) {
        g_strHindiFontName = QLatin1String(missing);
        EXPECT_EQ(hindiFont(base), base) << missing;
    }
    g_strHindiFontName = QStringLiteral("Noto Sans Devanagari");
    EXPECT_EQ(hindiFont(base).family(), "Noto Sans Devanagari");
    EXPECT_EQ(hindiFont(base).pointSize(), 14);
    // These globals are shared by the whole test program, so they are emptied again for the tests
    // that follow.
    g_strHindiFontName.clear();
    g_strHindiFontSize = 0;
}

}  // namespace
