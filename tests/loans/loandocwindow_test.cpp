#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/datagrid.h"
#include "core/ui/helplist.h"
#include "core/ui/smalldialogs.h"
#include "loans/loandocument.h"
#include "core/ui/flexgrid.h"
#include "loans/loanaccount.h"
#include "loans/ui/loanaccountpanel.h"
#include "loans/ui/loanaccountwindow.h"
#include "loans/ui/loandocentries.h"
#include "loans/ui/loanmemberfeewindow.h"
#include "loans/ui/loanratewindow.h"
#include "loans/ui/loanvoucherwindow.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace loans;

namespace {

class LoanDocWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = QStringLiteral("1");
        g_strUserCode = QStringLiteral("1");
        insertRow("MLoanAccount", {{"Code", 1},
                                   {"Name", "L-1"},
                                   {"ContactPerson", "RAM LAL"},
                                   {"FHName", "SHYAM LAL"},
                                   {"Add1", "12 MAIN ROAD"},
                                   {"Add3", "WARD 4"},
                                   {"City", "KOTA"},
                                   {"RateOfInterest", 12}});
        insertRow("MLoanAccount", {{"Code", 2}, {"Name", "L-2"}, {"ContactPerson", "GOPAL"}, {"IsLoanCleared", 1}});
        insertRow("MParty", {{"Code", 50}, {"Name", "CASH"}, {"AccountTypeCode", 1}});
        insertRow("MParty", {{"Code", 51}, {"Name", "CUSTOMER"}, {"AccountTypeCode", 3}});
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<LoanDocFrame*>(w)) delete w;
        g_strExhibitionCode.clear();
        g_strUserCode.clear();
        DbTest::TearDown();
    }
    frmLoanReceiptPayment* openVoucher(bool rights = true)
    {
        auto* w = new frmLoanReceiptPayment;
        setLoanDocMembers(w, kDisbursementEntry);
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = rights;
        w->show();
        return w;
    }
    void voucherRow(qint64 code, qint64 name, qint64 loan = 1, qint64 period = 1, bool inUse = true)
    {
        insertRow("LoanAmountGiven", {{"Code", code},
                                      {"Name", name},
                                      {"LoanCode", loan},
                                      {"Amount", 100 * code},
                                      {"Date", "2024-05-02"},
                                      {"ToPartyCode", 50},
                                      {"IsInUse", inUse},
                                      {"ExhibitionCode", period}});
    }
    // Picks the first row the pick list opened by a key in `box` offers.
    static void pickFirst(QLineEdit* box, Qt::Key key)
    {
        onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdOk->click(); });
        QTest::keyClick(box, key);
    }
    static QString pickListNames(QLineEdit* box)
    {
        QStringList names;
        onNextModal<frmHelpMasterListNew>([&names](frmHelpMasterListNew* l) {
            for (int r = 0; r < l->msgName->rows(); ++r) names << l->msgName->textMatrix(r, 0);
            l->cmdCancel->click();
        });
        QTest::keyClick(box, Qt::Key_Space);
        return names.join(QLatin1Char(','));
    }
};

TEST_F(LoanDocWindowTest, AddShowsTheCaptionAndAfterItTheArrowsNeverPageAgain)
{
    voucherRow(1, 1);
    voucherRow(2, 2);
    frmLoanReceiptPayment* w = openVoucher();
    EXPECT_EQ(w->windowTitle(), "Loan Disbursement  -View");
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "2");
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "1");
    w->form->cmdAdd->click();
    EXPECT_EQ(w->windowTitle(), "Loan Disbursement  -Add");
    EXPECT_EQ(w->txtFields[DocField::Amount]->text(), "0.00");
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "");
    w->form->cmdCancel->click();
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "1");
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "1");
    w->cmdNext->click();
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "2");
}

TEST_F(LoanDocWindowTest, SaveWithNothingChosenNamesEveryReasonAndFocusesTheLoan)
{
    frmLoanReceiptPayment* w = openVoucher();
    QApplication::setActiveWindow(w);
    w->form->cmdAdd->click();
    w->txtFields[DocField::Amount]->setText("0.00");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rCustomer Name cannot be blank\rCash/Bank cannot be "
                                            "blank\rAmount cannot be Zero\r"});
    EXPECT_TRUE(w->txtPartyName->hasFocus() || !QApplication::focusWidget());
    EXPECT_EQ(w->windowTitle(), "Loan Disbursement  -Add");
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanAmountGiven").toInt(), 0);
}

TEST_F(LoanDocWindowTest, PickingTheLoanThenTheAccountDropsTheFHLineAndSaves)
{
    frmLoanReceiptPayment* w = openVoucher();
    w->form->cmdAdd->click();
    pickFirst(w->txtPartyName, Qt::Key_L);
    EXPECT_EQ(w->txtPartyName->text(), "L-1");
    EXPECT_EQ(w->txtAddress->toPlainText(), "RAM LAL\nSHYAM LAL\n12 MAIN ROAD\nWARD 4\nKOTA");
    EXPECT_EQ(pickListNames(w->txtCashBank), "CASH");
    pickFirst(w->txtCashBank, Qt::Key_C);
    EXPECT_EQ(w->txtCashBank->text(), "CASH");
    EXPECT_EQ(w->txtAddress->toPlainText(), "RAM LAL\n12 MAIN ROAD\nWARD 4\nKOTA");
    w->txtFields[DocField::Amount]->setText("2500");
    w->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(w->windowTitle(), "Loan Disbursement  -View");
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "1");
    EXPECT_EQ(value("SELECT Amount FROM LoanAmountGiven WHERE IsInUse <> 0").toDouble(), 2500.0);
}

TEST_F(LoanDocWindowTest, ModifyOfAClearedLoansVoucherIsRefused)
{
    voucherRow(1, 1, 2);
    frmLoanReceiptPayment* w = openVoucher();
    w->form->cmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{"Loan Cleared. Cannot be modified."});
    EXPECT_EQ(w->windowTitle(), "Loan Disbursement  -View");
}

TEST_F(LoanDocWindowTest, GoToAnotherPeriodsNumberOrAReplacedVersionChangesNothing)
{
    voucherRow(1, 1, 1, 2);
    voucherRow(2, 2, 1, 1, false);
    voucherRow(3, 3);
    frmLoanReceiptPayment* w = openVoucher();
    for (const char* typed : {"1", "2", ""}) {
        onNextModal<frmGoto>([typed](frmGoto* d) {
            d->txtGoto->setText(QString::fromLatin1(typed));
            d->cmdOk->click();
        });
        w->cmdGoTo->click();
        EXPECT_EQ(w->txtFields[DocField::Code]->text(), "3") << typed;
    }
}

TEST_F(LoanDocWindowTest, GetDetailOfABlankCodeChangesNothingAndOfAnUnknownOneEmpties)
{
    voucherRow(1, 1);
    frmLoanReceiptPayment* w = openVoucher();
    w->getDetail("  ");
    EXPECT_EQ(w->txtPartyName->text(), "L-1");
    w->getDetail("99");
    EXPECT_EQ(w->txtPartyName->text(), "");
    EXPECT_EQ(w->txtFields[DocField::Amount]->text(), "");
    EXPECT_EQ(w->txtCashBank->text(), "");
    // Modify with nothing shown does nothing.
    w->form->cmdModify->click();
    EXPECT_EQ(w->windowTitle(), "Loan Disbursement  -View");
}

TEST_F(LoanDocWindowTest, AVoucherWindowOffersNoDeleteEvenWithTheRightWhileTheRateWindowDoes)
{
    voucherRow(1, 1);
    for (const LoanDocEntry* entry : {&kDisbursementEntry, &kShareCapitalEntry, &kInsuranceEntry}) {
        auto* w = new frmLoanReceiptPayment;
        setLoanDocMembers(w, *entry);
        w->m_blnView = w->m_blnAdd = w->m_blnModify = w->m_blnDelete = true;
        w->show();
        EXPECT_TRUE(w->form->cmdAdd->isVisible()) << entry->menuName;
        EXPECT_FALSE(w->form->cmdDelete->isVisible()) << entry->menuName;
        w->form->cmdAdd->click();
        w->form->cmdCancel->click();
        EXPECT_FALSE(w->form->cmdDelete->isVisible()) << entry->menuName;
        delete w;
    }
    // Reached some other way than its button, Delete still removes nothing and asks nothing.
    frmLoanReceiptPayment* w = openVoucher();
    w->form->cmdDelete->click();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM LoanAmountGiven WHERE IsInUse").toInt(), 1);
    EXPECT_EQ(w->txtFields[DocField::Code]->text(), "1");

    auto* rate = new frmLoanChangeInterestRate;
    setLoanDocMembers(rate, kChangeRateEntry);
    rate->m_blnView = rate->m_blnAdd = rate->m_blnModify = rate->m_blnDelete = true;
    rate->show();
    EXPECT_TRUE(rate->form->cmdDelete->isVisible());
}

TEST_F(LoanDocWindowTest, ViewRightAloneOffersNoAddOrModify)
{
    frmLoanReceiptPayment* w = openVoucher(false);
    w->m_blnView = true;
    EXPECT_FALSE(w->form->cmdAdd->isVisible());
    EXPECT_FALSE(w->form->cmdModify->isVisible());
    EXPECT_FALSE(w->form->cmdDelete->isVisible());
    EXPECT_TRUE(w->cmdGoTo->isVisible());
}

TEST_F(LoanDocWindowTest, LoanAccountButtonWithoutTheViewRightIsRefused)
{
    sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete) "
        "VALUES (1, 'mnuLoanInsurance', 1, 0, 0, 0)");
    auto* account = new frmLoanAccount;
    account->show();
    account->cmdDisbursement->click();
    EXPECT_EQ(messages.texts(), QStringList{"To use this option contact Administrator"});
    messages.clear();
    account->cmdInsurance->click();
    EXPECT_TRUE(messages.texts().isEmpty());
    frmLoanReceiptPayment* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmLoanReceiptPayment*>(w)) opened = v;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), "Loan Holder Insurance  -View");
    EXPECT_FALSE(opened->form->cmdAdd->isVisible());
    EXPECT_FALSE(opened->form->cmdModify->isVisible());
    delete account;
}

TEST_F(LoanDocWindowTest, ADisbursementFromTheAccountsButtonShowsInItsGridOnSaveAndOnClose)
{
    sql("UPDATE MLoanAccount SET SessionCode = '1', CompanyCode = '2'");
    g_strSessionCode = QStringLiteral("1");
    g_strCompanyCode = QStringLiteral("2");
    sql("INSERT INTO UserRights (UserCode, MMenuName, AllowView, AllowAdd, AllowModify, AllowDelete) "
        "VALUES (1, 'mnuLoanDisbursement', 1, 1, 1, 1)");
    auto* account = new frmLoanAccount;
    account->show();
    ASSERT_EQ(account->fraDetail->txtFields[CodeField]->text(), "1");
    FlexGrid* grid = account->fraDetail->msgLoanGiven;
    const int heading = grid->rows();

    account->cmdDisbursement->click();
    QPointer<frmLoanReceiptPayment> opened;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmLoanReceiptPayment*>(w)) opened = v;
    ASSERT_TRUE(opened);
    opened->form->cmdAdd->click();
    pickFirst(opened->txtPartyName, Qt::Key_L);
    pickFirst(opened->txtCashBank, Qt::Key_C);
    opened->txtFields[DocField::Amount]->setText("2500");
    opened->form->cmdSave->click();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    ASSERT_EQ(grid->rows(), heading + 1);
    EXPECT_EQ(grid->textMatrix(heading, 2), "2500");

    // Written while the window is open (another window, a delete there): shown once it closes.
    voucherRow(9, 2);
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(opened);
    EXPECT_EQ(grid->rows(), heading + 2);
    delete account;
    g_strSessionCode.clear();
    g_strCompanyCode.clear();
}

TEST_F(LoanDocWindowTest, RateWindowChecksAndShowsTheAddressWithoutTheFHLine)
{
    auto* w = new frmLoanChangeInterestRate;
    setLoanDocMembers(w, kChangeRateEntry);
    w->m_blnView = w->m_blnAdd = w->m_blnModify = true;
    w->show();
    EXPECT_EQ(w->windowTitle(), "Change Interest Rate -View");
    w->form->cmdAdd->click();
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(),
              QStringList{"Cannot save - \rCustomer Name cannot be blank\rRate Of Interest cannot be Zero\r"});
    messages.clear();
    pickFirst(w->txtPartyName, Qt::Key_L);
    EXPECT_EQ(w->txtAddress->toPlainText(), "RAM LAL\n12 MAIN ROAD\nWARD 4\nKOTA");
    w->txtFields[DocField::Rate]->setText("15");
    w->dtpDate[DocField::Date]->setDate(QDate(2024, 1, 16));
    w->form->cmdSave->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT RateOfInterest || ' ' || DateFrom FROM LoanInterestRate").toString(), "15.0 2024-01-16");
}

TEST_F(LoanDocWindowTest, MemberFeeNeedsTheMemberJoinsTheAddressPartsAndNeverOffersDelete)
{
    insertRow("MLoanMembers", {{"Code", 3}, {"Name", "SITA"}, {"ContactPerson", "SITA DEVI"}, {"Add1", "NEAR TEMPLE"}});
    auto* w = new frmLoanMemberFee;
    w->m_strFormCaption = QStringLiteral("Member Fee ");
    w->show();
    EXPECT_FALSE(w->form->cmdDelete->isVisible());
    w->form->cmdAdd->click();
    EXPECT_FALSE(w->form->cmdDelete->isVisible());
    w->form->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Cannot save - \rCustomer Name cannot be blank\r"});
    pickFirst(w->txtPartyName, Qt::Key_S);
    EXPECT_EQ(w->txtAddress->toPlainText(), "SITA DEVI, NEAR TEMPLE");
    EXPECT_EQ(pickListNames(w->txtAccount), "CASH");
    w->form->cmdSave->click();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(w->txtFields[DocField::Name]->text(), "1");
    EXPECT_FALSE(w->form->cmdDelete->isVisible());
}

}  // namespace
