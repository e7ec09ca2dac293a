/*
 * Checks the search for loans by the names recorded on them, first through searchLoans() and then
 * through the window that shows its rows. Each test stores loan accounts and persons, searches by
 * name, father's or husband's name box and address, and compares the answer column by column. A
 * found name brings in its loan's line followed by the names on that loan, so the row counts tell
 * how many names were found.
 */
#include "core/ui/flexgrid.h"
#include "loans/loanlists.h"
#include "loans/ui/searchloanwindow.h"
#include "support/fixture.h"

#include <QLineEdit>
#include <QPushButton>

using namespace loans;

namespace {

class SearchLoanTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MRepaymentMethod", {{"Code", 1}, {"Name", "Yearly"}});
        insertRow("MLoanCategory", {{"Code", 3}, {"Name", "DAIRY"}});
    }
    void loan(qint64 code, bool cleared = false)
    {
        // LoanClearedDate is filled whether or not the loan is cleared, so the tests can show that
        // the close date appears for a cleared loan and stays blank for an open one.
        insertRow("MLoanAccount", {{"Code", code},
                                   {"Name", QStringLiteral("L-%1").arg(code)},
                                   {"ContactPerson", "HOLDER"},
                                   {"FHName", "HOLDER F"},
                                   {"Add1", "MAIN ROAD"},
                                   {"City", "AJMER"},
                                   {"AmountSanctioned", 2500},
                                   {"DateOfBound", "2024-02-01"},
                                   {"DateOfDisbursement", "2024-02-03"},
                                   {"RateOfInterest", 12.5},
                                   {"MethodOfRepayment", "1"},
                                   {"DueDate", "2025-02-01"},
                                   {"LoanCategoryCode", 3},
                                   {"IsLoanCleared", cleared},
                                   {"LoanClearedDate", "2024-12-31"}});
    }
    void person(qint64 loanCode, const QString& name, const QString& fh = QString(), const QString& add1 = QString())
    {
        insertRow("MLoanAccountMultipleName",
                  {{"LoanCode", loanCode}, {"Name", name}, {"FHName", fh}, {"Add1", add1}, {"Add2", "W2"}});
    }
    QStringList column(const QVector<QStringList>& rows, int c)
    {
        QStringList out;
        // value() answers an empty string for a column beyond the row's end, where indexing would
        // assert.
        for (const QStringList& r : rows) out << r.value(c);
        return out;
    }
};

TEST_F(SearchLoanTest, EachFoundNameGivesItsLoanLineThenAllItsNames)
{
    loan(1);
    person(1, "SITA DEVI");
    person(1, "RAM KUMAR", "GOPAL", "WARD 1");
    loan(2);
    person(2, "RAMESH");
    person(2, "KAMLA");
    const LoanSearchResult r = searchLoans(db, {"ram", "", ""});
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(column(r.rows, 0), QStringList({"1", "", "", "2", "", ""}));
    EXPECT_EQ(column(r.rows, 1), QStringList({"L-1", "", "", "L-2", "", ""}));
    // The names are sorted within their loan, not kept in the order of insertion, and KAMLA is
    // listed although only RAMESH matches "ram".
    EXPECT_EQ(column(r.rows, 2), QStringList({"HOLDER", "RAM KUMAR", "SITA DEVI", "HOLDER", "KAMLA", "RAMESH"}));
    // Empty address parts keep their separating spaces, hence the gaps around AJMER. The method
    // and category codes come out as the names stored in SetUp, and the last cell is blank because
    // the loan is open.
    EXPECT_EQ(r.rows[0], QStringList({"1", "L-1", "HOLDER", "HOLDER F", "MAIN ROAD   AJMER  ", "2500.00", "01/02/2024",
                                      "03/02/2024", "12.5", "Yearly", "01/02/2025", "DAIRY", ""}));
    EXPECT_EQ(r.rows[1].mid(2, 3), QStringList({"RAM KUMAR", "GOPAL", "WARD 1 W2 "}));
    EXPECT_EQ(r.rows[1].size(), kLoanSearchColumns);
}

TEST_F(SearchLoanTest, BoxesCombineAndAddressLooksAtTheFirstLineOnly)
{
    loan(1);
    person(1, "RAM", "HARI", "GANDHI NAGAR");
    person(1, "RAM", "MOHAN", "STATION ROAD");
    insertRow("MLoanAccountMultipleName", {{"LoanCode", 1}, {"Name", "RAM"}, {"Add2", "GANDHI NAGAR"}});
    const LoanSearchResult both = searchLoans(db, {"RAM", "", "gandhi"});
    // Had the second address line been searched too, two names would be found and the loan listed
    // twice, giving 8 rows.
    EXPECT_EQ(both.rows.size(), 4);  // one loan line and its three names
    EXPECT_EQ(searchLoans(db, {"", "mohan", ""}).rows.size(), 4);
    // Three names are found and each gives its loan's 4 rows again, so a loan is repeated and not
    // merged: 3 x 4 = 12.
    EXPECT_EQ(searchLoans(db, {"", "", ""}).rows.size(), 12);  // every name of every loan
}

TEST_F(SearchLoanTest, QuotesAndWildcardsMatchOnlyThemselves)
{
    loan(1);
    person(1, "O'NEIL");
    loan(2);
    person(2, "ONEIL");
    loan(3);
    person(3, "100% TRUST");
    loan(4);
    person(4, "1000 TRUST");
    EXPECT_EQ(column(searchLoans(db, {"O'Neil", "", ""}).rows, 1), QStringList({"L-1", ""}));
    EXPECT_EQ(column(searchLoans(db, {"%", "", ""}).rows, 1), QStringList({"L-3", ""}));
    // As a wildcard, "0_" would match both "100% TRUST" and "1000 TRUST"; taken literally it
    // matches neither.
    EXPECT_EQ(column(searchLoans(db, {"0_", "", ""}).rows, 1), QStringList());
}

TEST_F(SearchLoanTest, ClearedLoanShowsItsCloseDateAndAGoneLoanOnlyItsNames)
{
    loan(1, true);
    person(1, "ASHA");
    person(9, "ASHOK");  // its loan account is gone
    const LoanSearchResult r = searchLoans(db, {"ash", "", ""});
    EXPECT_EQ(column(r.rows, 2), QStringList({"HOLDER", "ASHA", "ASHOK"}));
    EXPECT_EQ(r.rows[0][12], "31/12/2024");
    // Loan 9 gives no loan line, so ASHOK's row follows ASHA's directly.
    EXPECT_EQ(column(r.rows, 0), QStringList({"1", "", ""}));
}

TEST_F(SearchLoanTest, WindowTrimsTheBoxesAndListsUnderTheHeadings)
{
    loan(1);
    person(1, "RAM KUMAR");
    frmSearchLoan w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Search");
    w.txtName->setText("  ram  ");
    w.txtAddress->setText("   ");
    w.cmdShow->click();
    // The trimmed text is written back into the box. The address of blanks alone counts as empty,
    // otherwise nothing would be found.
    EXPECT_EQ(w.txtName->text(), "ram");
    EXPECT_EQ(w.msgItem->cols(), 13);
    EXPECT_EQ(w.msgItem->textMatrix(0, 9), "Repy. Met.");
    EXPECT_EQ(w.msgItem->textMatrix(0, 12), "Close Dt.");
    // One heading row, the loan line and its one name.
    ASSERT_EQ(w.msgItem->rows(), 3);
    EXPECT_EQ(w.msgItem->textMatrix(1, 0), "1");
    EXPECT_EQ(w.msgItem->textMatrix(2, 2), "RAM KUMAR");
    w.txtName->setText("nobody");
    w.cmdShow->click();
    // A search that finds nothing removes the earlier rows and leaves the headings.
    EXPECT_EQ(w.msgItem->rows(), 1);
}

}  // namespace
