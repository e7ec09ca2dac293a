// The quotation search: what the boxes find (every period, in-use versions only, by
// number then client, texts matched literally, the date span with both ends), and the
// window: ticks by click, the print of the ticked rows in the grid's order, and the
// double-click that opens a quotation for reading.
#include "core/ui/flexgrid.h"
#include "quotations/quotationsearch.h"
#include "quotations/ui/quotationprintwindow.h"
#include "quotations/ui/searchquotationwindow.h"
#include "quotations/ui/showroomwindow.h"
#include "reports/crptfieldsstore.h"
#include "reports/ui/reportviewer.h"
#include "core/ui/datebox.h"
#include "quotationtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

using namespace quotations;

namespace {

// The fixture stores four quotations in use, over two working periods, and two records that no
// search may return. Codes and numbers differ on purpose of the order checks: number 2 belongs to
// both code 3 and code 4.
class QuotationSearchTest : public QuotationTest {
protected:
    void SetUp() override
    {
        QuotationTest::SetUp();
        // Noise a wrong filter lets through: a retired version, a letter quotation.
        quotation(1, 5, "RAVI", "2024-04-01", 1, false);
        quotation(2, 5, "RAVI", "2024-04-02", 1);
        quotation(3, 2, "SITA", "2024-04-05", 2, true, {{"PartyAdd3", "a%b street"}, {"Phone", "0744"}});
        quotation(4, 2, "ANIL", "2024-04-10", 1, true, {{"PartyAdd4", "axb lane"}, {"Mobile", "98290"}});
        quotation(5, 9, "O'NEIL", "2024-04-11", 1, true, {{"WhosBathroom", "Guest"}, {"Range", "Royal 50%"}});
        // The letter's row sets neither IsInUse nor a working period, and it shares the name RAVI
        // with code 2, so a search by that name would show it if it were let through.
        addLetter(6, 1, "RAVI");
    }
    void TearDown() override
    {
        // The windows are created without a parent, so they are deleted here, before the base
        // class tears down what they may still use. topLevelWidgets returns a list of its own, so
        // deleting while looping over it does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmSearchQuotation*>(w) || qobject_cast<frmQuotationDunmora*>(w) ||
                qobject_cast<DocumentViewerWindow*>(w))
                delete w;
        QuotationTest::TearDown();
    }
    void quotation(int code, int number, const QString& party, const QString& date, int period, bool inUse = true,
                   const QVariantMap& more = {})
    {
        QVariantMap f{{"Code", code},   {"Name", number},         {"PartyName", party},
                      {"Date", date},   {"IsInUse", inUse ? 1 : 0}, {"ExhibitionCode", period},
                      {"NetAmount", 100}};
        for (auto it = more.begin(); it != more.end(); ++it) f[it.key()] = it.value();
        insertRow("QMain", f);
        // The line takes the same in-use mark as its header, so a retired version is retired in
        // both tables.
        insertRow("QSub", {{"Code", code}, {"SlNo", 1}, {"ItemCode", 1}, {"Qty", 1}, {"TotalQty", 1},
                           {"IsInUse", inUse ? 1 : 0}});
    }
    // The Codes the search finds, in order.
    QString codes(const QuotationSearch& s)
    {
        const Fetched<QVector<QStringList>> r = searchQuotations(db, s);
        EXPECT_TRUE(r.ok()) << r.failure.description.toStdString();
        QStringList out;
        // Returns the codes as one text such as "4,3,2,5", so a single comparison checks both what
        // was found and its order. An empty text means nothing was found.
        for (const QStringList& row : r.value()) out << row[kQuotationSearchCodeColumn];
        return out.join(u',');
    }
    // Takes a pointer to a member, so one parameterised test can fill any of the text boxes while
    // the others stay blank.
    static QuotationSearch by(QString QuotationSearch::*field, const QString& text)
    {
        QuotationSearch s;
        s.*field = text;
        return s;
    }
};

TEST_F(QuotationSearchTest, BlankBoxesListEveryQuotationInUseByNumberThenClient)
{
    // Number 2 comes first with ANIL (code 4) before SITA (code 3), then number 5 (code 2) and
    // number 9 (code 5). Code 3 is of another period and is listed all the same.
    EXPECT_EQ(codes({}), "4,3,2,5");
    const Fetched<QVector<QStringList>> r = searchQuotations(db, {});
    ASSERT_EQ(r.value().size(), 4);
    // The address is its lines joined by spaces. Just the fourth is filled here, so the three
    // empty ones before it leave three leading spaces.
    EXPECT_EQ(r.value()[0], (QStringList{"1", "", "2", "10/04/2024", "ANIL", "", "98290", "   axb lane", "", "4"}));
}

struct SearchCase {
    const char* name;
    QString QuotationSearch::*field;
    QString text;
    // The expected codes in the form that codes() returns; an empty text means the search must
    // find nothing.
    const char* codes;
};
class QuotationSearchCaseTest : public QuotationSearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(QuotationSearchCaseTest, FindsTheTextLiterallyAnywhereInItsColumns)
{
    EXPECT_EQ(codes(by(GetParam().field, GetParam().text)), QString::fromLatin1(GetParam().codes));
}

// The data makes a wildcard visible. Read as patterns, "a%b" would also find "axb lane" of code 4,
// "a_b" would find that same address, and "l%0" would match "Royal 50%". The name cases also show
// that letter case is ignored, as "avi" finds RAVI.
INSTANTIATE_TEST_SUITE_P(
    Boxes, QuotationSearchCaseTest,
    ::testing::Values(SearchCase{"NameTrimmed", &QuotationSearch::name, "  avi ", "2"},
                      SearchCase{"QuoteCharacter", &QuotationSearch::name, "o'n", "5"},
                      SearchCase{"PercentIsLiteral", &QuotationSearch::address, "a%b", "3"},
                      SearchCase{"UnderscoreIsLiteral", &QuotationSearch::address, "a_b", ""},
                      SearchCase{"AddressFourthLine", &QuotationSearch::address, "lane", "4"},
                      SearchCase{"Telephone", &QuotationSearch::telephoneNo, "074", "3"},
                      SearchCase{"Mobile", &QuotationSearch::mobile, "829", "4"},
                      SearchCase{"WhosBathroom", &QuotationSearch::whosBathroom, "guest", "5"},
                      SearchCase{"RangePercent", &QuotationSearch::range, "50%", "5"},
                      SearchCase{"RangePercentNotWildcard", &QuotationSearch::range, "l%0", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuotationSearchTest, DateSpanIncludesBothEnds)
{
    QuotationSearch s;
    // Codes 2 and 4 are dated exactly on the two ends and must be found; code 5, one day after the
    // end, must not.
    s.dates = std::make_pair(QDate(2024, 4, 2), QDate(2024, 4, 10));
    EXPECT_EQ(codes(s), "4,3,2");
}

class SearchWindowTest : public QuotationSearchTest {
protected:
    frmSearchQuotation* open()
    {
        // The window has no owner here; TearDown finds it among the top-level widgets and deletes
        // it.
        auto* w = new frmSearchQuotation;
        w->show();
        return w;
    }
    static QStringList column(FlexGrid* grid, int col)
    {
        QStringList out;
        // Starts at row 1 because row 0 is the heading.
        for (int r = 1; r < grid->rows(); ++r) out << grid->textMatrix(r, col);
        return out;
    }
};

TEST_F(SearchWindowTest, SearchTrimsTheBoxesAndTheDateSpanShowsOnlyWhenTicked)
{
    frmSearchQuotation* w = open();
    EXPECT_FALSE(w->dtpFrom->isVisible());
    w->txtName->setText("  RAVI  ");
    w->cmdShow->click();
    // The trimmed text is written back into the box, so the user sees what was searched for.
    EXPECT_EQ(w->txtName->text(), "RAVI");
    EXPECT_EQ(column(w->msgItem, kQuotationSearchCodeColumn), QStringList{"2"});
    w->txtName->clear();
    w->chkUseQuotationDate->click();
    EXPECT_TRUE(w->dtpFrom->isVisible());
    // Both ends on the same day must still find that day's quotation, code 3.
    w->dtpFrom->setDate(QDate(2024, 4, 5));
    w->dtpTo->setDate(QDate(2024, 4, 5));
    w->cmdShow->click();
    EXPECT_EQ(column(w->msgItem, kQuotationSearchCodeColumn), QStringList{"3"});
}

TEST_F(SearchWindowTest, PrintTakesTheTickedRowsInTheGridsOrder)
{
    frmSearchQuotation* w = open();
    w->cmdShow->click();
    // The heading and four quotations. By the search order, row 1 is code 4, row 2 code 3, row 3
    // code 2 and row 4 code 5; the clicks below rely on this.
    ASSERT_EQ(w->msgItem->rows(), 5);
    // Ticked bottom up; printed top down. A second click unticks.
    w->msgItem_Click(4);
    w->msgItem_Click(1);
    w->msgItem_Click(2);
    w->msgItem_Click(2);
    EXPECT_EQ(w->tickedCodes(), (QVector<qint64>{4, 5}));
    w->Command1->click();
    QStringList groups;
    // Group carries the quotation's number, so codes 4 and 5 show as "2" and "9". The name is
    // quoted because GROUP is an SQL keyword.
    QSqlQuery q = sql("SELECT DISTINCT \"Group\" FROM crptFields WHERE ReportType = 180 AND UserCode = 1 ORDER BY rowid");
    while (q.next()) groups << q.value(0).toString();
    EXPECT_EQ(groups, (QStringList{"2", "9"}));
}

TEST_F(SearchWindowTest, NothingTickedPrintsAnEmptyReportAndAnEmptyResultPrintsNothing)
{
    // An old report row serves as a probe: it stays if the print did not run and is gone if it ran
    // with nothing to write.
    insertRow("crptFields", {{"ReportType", 180}, {"UserCode", 1}, {"Col1", "old"}});
    frmSearchQuotation* w = open();
    w->Command1->click();  // no rows: nothing happens
    EXPECT_EQ(value("SELECT count(*) FROM crptFields WHERE ReportType = 180").toInt(), 1);
    w->cmdShow->click();
    // The grid now has rows but no ticks, so the print runs with an empty list, clears the old row
    // and still opens the viewer.
    w->Command1->click();
    EXPECT_EQ(value("SELECT count(*) FROM crptFields WHERE ReportType = 180").toInt(), 0);
    bool viewer = false;
    for (QWidget* t : QApplication::topLevelWidgets()) viewer |= qobject_cast<frmRptQuotationMulti*>(t) != nullptr;
    EXPECT_TRUE(viewer);
}

TEST_F(SearchWindowTest, DoubleClickOpensTheQuotationInViewWithoutRights)
{
    frmSearchQuotation* w = open();
    w->cmdShow->click();
    w->msgItem_DblClick(3);  // code 2, of another working period than none
    frmQuotationDunmora* shown = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* q = qobject_cast<frmQuotationDunmora*>(t)) shown = q;
    // Stops before the pointer is used if no window was opened.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->txtFields[SPartyNameField]->text(), "RAVI");
    EXPECT_EQ(shown->mode(), FormMode::View);
    EXPECT_FALSE(shown->form->cmdAdd->isVisible());
    EXPECT_FALSE(shown->form->cmdModify->isVisible());
    EXPECT_FALSE(shown->form->cmdDelete->isVisible());
}

}  // namespace
