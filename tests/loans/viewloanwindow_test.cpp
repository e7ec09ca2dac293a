#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/gridprinter.h"
#include "core/ui/helplist.h"
#include "loans/ui/viewloanwindow.h"
#include "support/fixture.h"
#include "support/modal.h"
#include "support/params.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ViewLoanTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        g_strExhibitionCode = QStringLiteral("1");
        g_strCompanyName = QStringLiteral("KISAN SEVA SAHKARI SAMITI");
        insertRow("MLoanCategory", {{"Code", 1}, {"Name", "CROP"}});
        insertRow("MLoanCategory", {{"Code", 2}, {"Name", "TRACTOR"}});
        insertRow("MRepaymentMethod", {{"Code", 2}, {"Name", "Monthly"}});
        insertRow("MParty", {{"Code", 5}, {"Name", "SBI"}});
    }
    void TearDown() override
    {
        g_strExhibitionCode.clear();
        g_strCompanyName.clear();
        DbTest::TearDown();
    }
    void loan(qint64 code, int category)
    {
        insertRow("MLoanAccount", {{"Code", code},
                                   {"Name", QStringLiteral("L-%1").arg(code)},
                                   {"ContactPerson", QStringLiteral("BORROWER %1").arg(code)},
                                   {"Add1", "SECRET ADDRESS"},
                                   {"AmountSanctioned", 1000 * code},
                                   {"DateOfBound", "2024-05-01"},
                                   {"MethodOfRepayment", "2"},
                                   {"LoanCategoryCode", category}});
    }
    void given(qint64 name, qint64 loanCode, double amount, const char* date)
    {
        insertRow("LoanAmountGiven", {{"Code", name}, {"Name", name}, {"LoanCode", loanCode}, {"Amount", amount},
                                      {"Date", date}, {"IsInUse", true}, {"ExhibitionCode", 1},
                                      {"ToPartyCode", 5}});
    }
    // Opened as the menu opens it; the period set as the user sets it.
    std::unique_ptr<frmViewLoan> open(bool frmViewLoan::*flag)
    {
        auto w = std::make_unique<frmViewLoan>();
        w.get()->*flag = true;
        w->show();
        w->dtpDateFrom->setDate(QDate(2024, 4, 1));
        w->dtpDateTo->setDate(QDate(2024, 6, 30));
        return w;
    }
    static QStringList row(const FlexGrid* g, int r)
    {
        QStringList out;
        for (int c = 0; c < g->cols(); ++c) out << g->textMatrix(r, c);
        return out;
    }
};

struct ModeCase {
    const char* name;
    bool frmViewLoan::*flag;
    int columns;
    const char* title;  // with the filter empty
};

class ViewLoanModeTest : public ViewLoanTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ViewLoanModeTest, LaysOutTheTitleBlockAndCaptions)
{
    auto w = open(GetParam().flag);
    w->txtLoanPurpose->setText("   ");
    w->cmdShow->click();
    const FlexGrid* g = w->msgItem;
    EXPECT_EQ(g->cols(), GetParam().columns);
    EXPECT_EQ(g->fixedRows(), 5);
    EXPECT_EQ(g->fixedCols(), 1);
    EXPECT_EQ(g->textMatrix(0, 0), "");
    EXPECT_EQ(g->textMatrix(0, 1), "KISAN SEVA SAHKARI SAMITI");
    EXPECT_EQ(g->textMatrix(0, GetParam().columns - 1), "KISAN SEVA SAHKARI SAMITI");
    EXPECT_EQ(g->mergedSpan(0, 1), GetParam().columns - 1);
    EXPECT_EQ(g->textMatrix(1, 1), QLatin1String(GetParam().title));
    EXPECT_EQ(g->textMatrix(2, 1), "From 01/04/2024 To 30/06/2024");
    EXPECT_EQ(g->cellFont(0, 1).pointSizeF(), 25);
    EXPECT_EQ(g->cellFont(1, 1).pointSizeF(), 20);
    EXPECT_EQ(g->cellAlignment(2, 1), Qt::AlignCenter);
    EXPECT_EQ(g->textMatrix(4, 0), "SN");
    EXPECT_EQ(g->textMatrix(4, 12), "Purpose");
    // "Due Date" of the loan shows only among the instalments collected.
    EXPECT_EQ(g->colHidden(11), GetParam().flag != &frmViewLoan::m_blnRepaymentCollected);
    // Show twice: one list.
    w->cmdShow->click();
    EXPECT_EQ(g->rows(), 6);  // the headings and the totals row
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ViewLoanModeTest,
    ::testing::Values(ModeCase{"Bonds", &frmViewLoan::m_blnBondList, 13, "Loan Purpose : All"},
                      ModeCase{"AmountGiven", &frmViewLoan::m_blnLoanAmountGiven, 17,
                               "Loan Amount Given for Purpose : All"},
                      ModeCase{"ShareCapital", &frmViewLoan::m_blnShareCapitalTaken, 17, "Share Capital Received"},
                      ModeCase{"Insurance", &frmViewLoan::m_blnInsurance, 17, "Loan Expenses / Insurance"},
                      ModeCase{"Instalments", &frmViewLoan::m_blnRepaymentCollected, 25,
                               "Loan Repayment Collected for Loan Purpose : All"},
                      ModeCase{"Dues", &frmViewLoan::m_blnDueList, 25, "Due List for Loan Purpose : All"},
                      ModeCase{"Notices", &frmViewLoan::m_blnNoticeList, 19, "Notice List"},
                      ModeCase{"Orders", &frmViewLoan::m_blnOrderList, 19, "Order List"},
                      ModeCase{"Warrants", &frmViewLoan::m_blnWarrantList, 19, "Warrant List"}),
    caseName<ModeCase>);

TEST_F(ViewLoanTest, LoadShowsTodayAndTheLayout)
{
    frmViewLoan w;
    w.m_blnBondList = true;
    w.show();
    EXPECT_EQ(w.dtpDateFrom->date(), Clock::today());
    EXPECT_EQ(w.dtpDateTo->date(), Clock::today());
    EXPECT_EQ(w.msgItem->rows(), 5);
    EXPECT_EQ(w.msgItem->cols(), 13);
}

TEST_F(ViewLoanTest, ThePickedCategoryNamesTheTitleAndNarrowsTheList)
{
    loan(1, 1);
    loan(2, 2);
    given(1, 1, 100, "2024-04-01");
    given(2, 2, 200, "2024-04-02");
    given(3, 1, 300, "2024-06-30");
    auto w = open(&frmViewLoan::m_blnLoanAmountGiven);
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdOk->click(); });
    QTest::keyClick(w->txtLoanPurpose, Qt::Key_C);
    ASSERT_EQ(w->txtLoanPurposeCode->text(), "1");
    EXPECT_EQ(w->txtLoanPurpose->text(), "CROP");
    w->cmdShow->click();
    const FlexGrid* g = w->msgItem;
    EXPECT_EQ(g->textMatrix(1, 1), "Loan Amount Given for Purpose : CROP");
    ASSERT_EQ(g->rows(), 8);
    EXPECT_EQ(row(g, 5).mid(0, 2), QStringList({"1", "L-1"}));
    EXPECT_EQ(row(g, 6)[16], "300.00");
    EXPECT_EQ(row(g, 7)[16], "400.00");
    EXPECT_TRUE(g->cellFont(7, 16).bold());
    EXPECT_FALSE(g->cellFont(6, 16).bold());

    // Emptying the name and leaving the box clears the code: every category again.
    w->txtLoanPurpose->clear();
    w->txtLoanPurpose_Validate();
    EXPECT_EQ(w->txtLoanPurposeCode->text(), "");
    w->cmdShow->click();
    EXPECT_EQ(g->rows(), 9);
    EXPECT_EQ(g->textMatrix(1, 1), "Loan Amount Given for Purpose : All");
}

TEST_F(ViewLoanTest, LeavingThePickListWithoutAChoiceKeepsTheCategory)
{
    auto w = open(&frmViewLoan::m_blnDueList);
    w->txtLoanPurpose->setText("TRACTOR");
    w->txtLoanPurposeCode->setText("2");
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdCancel->click(); });
    QTest::keyClick(w->txtLoanPurpose, Qt::Key_X);
    EXPECT_EQ(w->txtLoanPurposeCode->text(), "2");
    EXPECT_EQ(w->txtLoanPurpose->text(), "TRACTOR");
    w->cmdShow->click();
    EXPECT_EQ(w->msgItem->textMatrix(1, 5), "Due List for Loan Purpose : TRACTOR");
}

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ViewLoanTest, PrintHoldsTitlesHeadingsAndTotalsInLandscapeWithoutHiddenColumns)
{
    loan(3, 1);
    auto w = open(&frmViewLoan::m_blnBondList);
    w->cmdShow->click();
    ASSERT_EQ(w->msgItem->rows(), 7);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bonds.pdf");
    ASSERT_FALSE(gridprint::printGridToPdf(*w->msgItem, pdf, frmViewLoan::printOptions()));
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(run("pdfinfo", {pdf}));
    ASSERT_TRUE(size.hasMatch());
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("KISAN SEVA SAHKARI SAMITI")) << text.toStdString();
    EXPECT_TRUE(text.contains("Loan Purpose : All"));
    EXPECT_TRUE(text.contains("Repayment Method"));
    EXPECT_TRUE(text.contains("BORROWER 3"));
    EXPECT_EQ(text.count("3000.00"), 2);  // the row and the total
    EXPECT_FALSE(text.contains("SECRET ADDRESS"));  // the zero-width address column
}

}  // namespace
