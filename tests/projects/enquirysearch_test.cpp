/*
 * Searches a small set of enquiries, first through searchEnquiries() and then through the search
 * window, and compares the enquiry numbers found. SetUp writes rows chosen so that a filter that
 * is too loose or too strict changes the list. numbers() turns a result into a comma-separated
 * string, which the table of cases compares directly. The window tests read the same columns from
 * the grid, where the first row is the heading.
 */
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "projects/enquirysearch.h"
#include "projects/projectstore.h"
#include "projects/ui/searchenquirywindow.h"
#include "support/fixture.h"
#include "support/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace projects;

namespace {

class EnquirySearchTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertRow("MNatureOfWork", {{"Code", 2}, {"Name", "RESIDENCE"}});
        insertRow("MNatureOfWork", {{"Code", 3}, {"Name", "SCHOOL"}});
        // Noise a wrong filter would let through: a retired version and other periods.
        enquiry(1, 2, "RAVI", "0744-2391234", "12 MG ROAD", 2, 1, false);
        // Codes and numbers mostly differ, so a search that lists or sorts by the wrong one shows
        // up. "a%b street" and "axb lane" differ only where a wildcard would match both, and
        // natures 0 and 9 have no row of their own.
        enquiry(2, 2, "RAVI KUMAR", "0744-2391234", "12 MG ROAD", 2, 1);
        enquiry(3, 10, "SITA", "98290 11111", "a%b street", 3, 2);
        enquiry(4, 9, "GOPAL", "2391", "axb lane", 0, 3);
        enquiry(5, 1, "O'NEIL", "555", "LAKE VIEW", 9, 1);
    }
    void TearDown() override
    {
        // The tests create their windows with new, without a parent, and never delete them, so
        // they are collected here.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmSearchEnquiry*>(w)) delete w;
        DbTest::TearDown();
    }
    // Project name and description are the same in every row, so conditions on those two cannot
    // tell the rows apart.
    void enquiry(qint64 code, qint64 number, const char* client, const char* phone, const char* address,
                 qint64 nature, qint64 period, bool inUse = true)
    {
        insertRow("MEnquiry", {{"Code", code}, {"Name", number}, {"PartyName", client}, {"TelephoneNo", phone},
                               {"PartyAddress", address}, {"NameOfProject", "PROJECT"}, {"Description", "desc"},
                               {"NatureOfWorkCode", nature}, {"IsInUse", inUse}, {"ExhibitionCode", period}});
    }
    // The "Enq. No" column of what the search finds.
    QString numbers(const EnquirySearch& s)
    {
        // Column 1 is the enquiry number. A failed search is reported here, so it cannot pass as
        // an empty result.
        const EnquirySearchResult r = searchEnquiries(db, s);
        EXPECT_FALSE(r.failure.failed()) << r.failure.description.toStdString();
        QStringList out;
        for (const QStringList& row : r.rows) out << row[1];
        return out.join(u',');
    }
    // Includes row 0, so expected lists start with the heading of the column.
    static QStringList gridColumn(FlexGrid* grid, int col)
    {
        QStringList out;
        for (int r = 0; r < grid->rows(); ++r) out << grid->textMatrix(r, col);
        return out;
    }
};

TEST_F(EnquirySearchTest, BlankBoxesListEveryInUseEnquiryOfEveryPeriodOnceByNumber)
{
    // The order is numeric; as text, 10 would come before 2. The retired row also has number 2, so
    // a search that let it through would list 2 twice.
    EXPECT_EQ(numbers({}), "1,2,9,10");
    const EnquirySearchResult r = searchEnquiries(db, {});
    // ASSERT stops the test here if rows are missing, because the lines below index into them.
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(r.rows[1], (QStringList{"2", "2", "RAVI KUMAR", "0744-2391234", "12 MG ROAD", "PROJECT", "RESIDENCE",
                                      "desc"}));
    // A nature of no row gives an empty cell.
    EXPECT_EQ(r.rows[0][6], "");
}

// Boxes that a case does not name stay blank and add no condition. An empty found means that no
// row may match.
struct SearchCase {
    const char* name;
    EnquirySearch search;
    const char* found;
};

class EnquirySearchCaseTest : public EnquirySearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(EnquirySearchCaseTest, ListsWhatMeetsEveryCondition)
{
    EXPECT_EQ(numbers(GetParam().search), GetParam().found);
}

// "2391" is inside 0744-2391234 and equal to 2391, which gives 2 and 9; adding nature 2 leaves
// only 2, since enquiry 9 has nature 0. "  ravi  " finds RAVI KUMAR, so the name is trimmed and
// compared without regard to case. "a_b" finds nothing, although as a wildcard it would match both
// "a%b street" and "axb lane".
INSTANTIATE_TEST_SUITE_P(
    Conditions, EnquirySearchCaseTest,
    ::testing::Values(SearchCase{"PercentMatchesOnlyItself", {.address = "a%b"}, "10"},
                      SearchCase{"UnderscoreMatchesOnlyItself", {.address = "a_b"}, ""},
                      SearchCase{"PhoneStart", {.telephoneNo = "0744"}, "2"},
                      SearchCase{"PhoneMiddleAnywhere", {.telephoneNo = "2391"}, "2,9"},
                      SearchCase{"PhoneEnd", {.telephoneNo = "1111"}, "10"},
                      SearchCase{"TrimmedName", {.name = "  ravi  "}, "2"},
                      SearchCase{"QuoteIsAnOrdinaryCharacter", {.name = "O'N"}, "1"},
                      SearchCase{"BlanksAddNothing", {.name = "   ", .description = " "}, "1,2,9,10"},
                      SearchCase{"NatureCode", {.natureOfWorkCode = "3"}, "10"},
                      SearchCase{"TwoBoxesBothHold", {.telephoneNo = "2391", .natureOfWorkCode = "2"}, "2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnquirySearchTest, WindowTrimsUsedBoxesKeepsBlankOnesAndNumbersFromOneEachTime)
{
    auto* w = new frmSearchEnquiry;
    w->show();
    EXPECT_EQ(w->windowTitle(), "Search");
    EXPECT_EQ(w->msgItem->rows(), 1);
    EXPECT_EQ(w->msgItem->textMatrix(0, 1), "Enq. No");
    w->txtName->setText("   ");
    w->txtTelephoneNo->setText(" 2391 ");
    // Two clicks in a row show that a search replaces the rows: the serial numbers must read 1, 2
    // again and not run on to 3, 4.
    w->cmdShow->click();
    w->cmdShow->click();
    // Show writes the trimmed text back into a box that has some, but leaves a box of blanks as it
    // was.
    EXPECT_EQ(w->txtName->text(), "   ");
    EXPECT_EQ(w->txtTelephoneNo->text(), "2391");
    EXPECT_EQ(gridColumn(w->msgItem, 0), (QStringList{"SN", "1", "2"}));
    EXPECT_EQ(gridColumn(w->msgItem, 1), (QStringList{"Enq. No", "2", "9"}));
    // Nothing found: the header row alone.
    w->txtTelephoneNo->setText("none");
    w->cmdShow->click();
    EXPECT_EQ(w->msgItem->rows(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(EnquirySearchTest, ChosenNatureLimitsTheNextSearchAndAClosedListKeepsIt)
{
    auto* w = new frmSearchEnquiry;
    w->show();
    // The handler must be set before the key is sent: the key opens a modal list, and keyClick()
    // does not return until that list is closed.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdOk->click(); });
    QTest::keyClick(w->txtNatureOfWork, Qt::Key_S);
    EXPECT_EQ(w->txtNatureOfWork->text(), "SCHOOL");
    // R would lead to RESIDENCE, so a cancelled list that still applied its selection would change
    // the box.
    onNextModal<frmHelpMasterListNew>([](frmHelpMasterListNew* l) { l->cmdCancel->click(); });
    QTest::keyClick(w->txtNatureOfWork, Qt::Key_R);
    EXPECT_EQ(w->txtNatureOfWork->text(), "SCHOOL");
    w->cmdShow->click();
    // Enquiry 10 is the only one of nature 3, so the search used the choice that outlived the
    // cancelled list.
    EXPECT_EQ(gridColumn(w->msgItem, 1), (QStringList{"Enq. No", "10"}));
    EXPECT_EQ(w->msgItem->textMatrix(1, 6), "SCHOOL");
}

}  // namespace
