/*
 * Shows the different loan lists in one window. The window's flags are turned into a mode, and the
 * mode picks both a fixed layout (title, widths, extra columns) and the function that fetches the
 * rows. Show lays the grid out, fetches under a wait cursor and lets showList append the rows and
 * a totals row. Cells are written by position, so layout and fetched rows must agree on the column
 * order; columns 0 to 12 keep their place in each list, and one that is not wanted gets width 0
 * rather than being left out.
 */
#include "loans/ui/viewloanwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"

#include <QApplication>
#include <QLineEdit>

using namespace loans;

namespace {

// Limits the rows measured for column widths, so a very long list is not measured in full; a
// longer text further down does not widen its column.
constexpr int kRowsMeasured = 500;

// Documents stands for the notice, order and warrant lists, which share a layout and are told
// apart by the window's flags.
enum class Mode { Bonds, AmountGiven, ShareCapital, Instalments, Insurance, Dues, Documents };

struct Column {
    const char* caption;
    int width;  // twips; 0 hides the column, which keeps its cells
};

// What sets one list apart from another. Grid column 13 + i is tail[i], so a list with 4 tail
// columns has 17 in all.
struct ModeLayout {
    const char* title;  // row 1; the filtered modes add the category
    bool filtered;
    std::array<int, 13> loanWidths;  // columns 0 to 12
    std::vector<Column> tail;        // columns 13 on
};

// Matched by index with loanWidths: caption 4, "Cat.", takes its width from loanWidths[4]. Both
// must keep the same order and length.
const char* const kLoanCaptions[13] = {"SN",          "Loan No",   "Name", "F/H Name",         "Cat.",
                                       "Address",     "Amount",    "Dt. Of Bond", "Dt. Disb.", "ROI",
                                       "Repayment Method", "Due Date", "Purpose"};

// The shares of an instalment that the collected and the due lists both end with.
std::vector<Column> withShares(std::vector<Column> head)
{
    // Both callers pass 5 columns, so with these 7 the tail has 12 and the grid 25.
    for (const char* caption : {"Int.", "RC", "Pen.", "OD Pri.", "Curr. Pri.", "OD Int.", "Curr. Int"})
        head.push_back({caption, 1200});
    return head;
}

const ModeLayout& modeLayout(Mode m)
{
    // The layouts are static, built on the first call and kept, so the reference returned stays
    // valid.
    static const ModeLayout bonds{"Loan Purpose : ",
                                  true,
                                  {600, 1000, 2000, 2000, 1000, 0, 1200, 1000, 1000, 600, 1500, 0, 2200},
                                  {}};
    static const ModeLayout amountGiven{
        "Loan Amount Given for Purpose : ",
        true,
        {600, 1000, 1500, 1500, 1000, 1500, 1200, 1000, 1000, 0, 0, 0, 1200},
        {{"Chq No", 600}, {"Chq. Dt.", 1000}, {"Bank", 0}, {"Amt. Given", 1200}}};
    static const ModeLayout shareCapital{
        "Share Capital Received",
        false,
        {600, 1000, 2000, 2000, 1000, 2500, 1200, 0, 1000, 0, 0, 0, 1500},
        {{"Chq No", 0}, {"Chq. Dt.", 0}, {"Bank", 0}, {"Share Cap.", 1200}}};
    static const ModeLayout instalments{
        "Loan Repayment Collected for Loan Purpose : ",
        true,
        {600, 1000, 2500, 2500, 1000, 3000, 0, 0, 0, 0, 0, 1000, 1200},
        withShares({{"Chq No", 0}, {"Chq. Dt.", 0}, {"Bank", 0}, {"R. Amount", 1200}, {"Pri.", 1200}})};
    static const ModeLayout insurance{
        "Loan Expenses / Insurance",
        false,
        {600, 1000, 2000, 2000, 1000, 2500, 0, 0, 0, 0, 0, 0, 1200},
        {{"Chq No", 600}, {"Chq. Dt.", 1000}, {"Bank", 1000}, {"Amount", 1200}}};
    // The loan's own Due Date, column 11, is hidden here because the tail brings another at column
    // 15.
    static const ModeLayout dues{
        "Due List for Loan Purpose : ",
        true,
        {600, 1000, 2000, 2000, 1000, 2000, 0, 0, 0, 0, 1000, 0, 1200},
        withShares({{"Inst. Paid", 600}, {"Inst. Due", 600}, {"Due Date", 1000}, {"Amount", 1200}, {"Out. Bal.", 1200}})};
    // The title is empty because setLoanListLayout chooses it from the flags. The second SN, at
    // column 13, belongs to the document's own columns.
    static const ModeLayout documents{
        "",
        false,
        {600, 1000, 2000, 2000, 1000, 0, 1200, 1000, 1000, 600, 1500, 0, 2200},
        {{"SN", 500}, {"Date", 1000}, {"Pri.", 1200}, {"Int.", 1200}, {"Pen.", 1000}, {"RC", 1000}}};
    switch (m) {
    case Mode::Bonds: return bonds;
    case Mode::AmountGiven: return amountGiven;
    case Mode::ShareCapital: return shareCapital;
    case Mode::Instalments: return instalments;
    case Mode::Insurance: return insurance;
    case Mode::Dues: return dues;
    // Leaves the switch for the return below, so each path ends with a layout.
    case Mode::Documents: break;
    }
    return documents;
}

}  // namespace

frmViewLoan::frmViewLoan(QWidget* parent) : LoanReportFrame({.widthTwips = 14730, .printBeforeClose = false}, parent)
{
    setObjectName(QStringLiteral("frmViewLoan"));
    setWindowTitle(QStringLiteral("Loan"));
}

void frmViewLoan::formLoad()
{
    setLoanListLayout();
    dtpDateFrom->setDate(Clock::today());
    dtpDateTo->setDate(Clock::today());
}

namespace {

Mode modeOf(const frmViewLoan& w)
{
    // The first flag set wins, in this order. With none of these six set, the window is a document
    // list.
    if (w.m_blnBondList) return Mode::Bonds;
    if (w.m_blnLoanAmountGiven) return Mode::AmountGiven;
    if (w.m_blnShareCapitalTaken) return Mode::ShareCapital;
    if (w.m_blnRepaymentCollected) return Mode::Instalments;
    if (w.m_blnInsurance) return Mode::Insurance;
    if (w.m_blnDueList) return Mode::Dues;
    return Mode::Documents;
}

}  // namespace

void frmViewLoan::setLoanListLayout()
{
    const Mode mode = modeOf(*this);
    const ModeLayout& layout = modeLayout(mode);
    QString title = QLatin1String(layout.title);
    // A notice flag goes before an order flag, and with neither the list is of warrants.
    // cmdShow_Click tests them in the same order, so the title names the table that is read.
    if (mode == Mode::Documents)
        title = m_blnNoticeList  ? QStringLiteral("Notice List")
                : m_blnOrderList ? QStringLiteral("Order List")
                                 : QStringLiteral("Warrant List");
    // A blank purpose reads as "All", as in "Due List for Loan Purpose : All". Unfiltered lists
    // keep their title unchanged, even with a purpose in the box.
    if (layout.filtered) {
        const QString category = txtLoanPurpose->text();
        title += category.trimmed().isEmpty() ? QStringLiteral("All") : category;
    }
    // Gives 13 columns for bonds, which have no tail, and 19 for the document lists with their 6.
    const int columns = 13 + int(layout.tail.size());
    GridTitles t;
    t.titles = QStringList{g_strCompanyName, title,
                           QStringLiteral("From ") + dateText(dtpDateFrom->date()) + QStringLiteral(" To ") +
                               dateText(dtpDateTo->date())};
    // Headings and widths are added in pairs so that they stay in step. Column 15 is past the loan
    // columns and reads tail[2].
    for (int c = 0; c < columns; ++c) {
        const bool loanColumn = c < 13;
        t.headings << QLatin1String(loanColumn ? kLoanCaptions[c] : layout.tail[size_t(c - 13)].caption);
        t.widths << (loanColumn ? layout.loanWidths[size_t(c)] : layout.tail[size_t(c - 13)].width);
    }
    layTitledGrid(t);
}

void frmViewLoan::cmdShow_Click()
{
    // Clears the rows of an earlier Show and renews the titles from the boxes; without it showList
    // would append below the old totals.
    setLoanListLayout();
    const LoanListInput in{g_strExhibitionCode, dtpDateFrom->date(), dtpDateTo->date(), txtLoanPurposeCode->text()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoanList list;
    // The mode is worked out again from the same flags the layout has just used, so the rows fit
    // the columns laid out for them.
    switch (modeOf(*this)) {
    case Mode::Bonds: list = fillBondList(g_cnnMain, in); break;
    case Mode::AmountGiven: list = fillLoanAmountGivenList(g_cnnMain, in); break;
    case Mode::ShareCapital: list = fillShareCapitalList(g_cnnMain, in); break;
    case Mode::Instalments: list = fillRepaymentCollectedList(g_cnnMain, in); break;
    case Mode::Insurance: list = fillInsuranceList(g_cnnMain, in); break;
    case Mode::Dues: list = fillDueList(g_cnnMain, in); break;
    case Mode::Documents:
        list = fillNoticeOrderWarrantList(g_cnnMain, in,
                                          m_blnNoticeList  ? LoanDocTable::Notice
                                          : m_blnOrderList ? LoanDocTable::Order
                                                           : LoanDocTable::Warrant);
        break;
    }
    showList(list);
    QApplication::restoreOverrideCursor();
    // Shown after the cursor is restored, with the rows that were fetched already on the grid.
    if (list.failure) showFailure(list.failure);
}

void frmViewLoan::showList(const LoanList& list)
{
    const int first = msgItem->rows();
    // One row more than the list, for the totals; it is added for an empty or failed list too.
    // With 5 fixed rows and 10 loans, the loans take rows 5 to 14 and the totals row 15.
    msgItem->setRows(first + int(list.rows.size()) + 1);
    for (int i = 0; i < list.rows.size(); ++i)
        for (int c = 0; c < list.rows[i].size() && c < msgItem->cols(); ++c)
            msgItem->setTextMatrix(first + i, c, list.rows[i][c]);
    const int totals = msgItem->rows() - 1;
    // Only the columns named as totals are written, and value(c) gives an empty text where the
    // totals list is shorter.
    for (int c : list.totalColumns) {
        msgItem->setTextMatrix(totals, c, list.totals.value(c));
        msgItem->setCellFontBold(totals, c, true);
    }
    // Shown columns grow to show the list's texts whole (the first rows tell).
    msgItem->widenToTexts(first, kRowsMeasured);
    // The totals row is measured separately because it can lie past the measured rows: with 600
    // loans from row 5, measuring ends at row 504 and the totals stand in row 605. A sum can also
    // be wider than the amounts above it.
    msgItem->widenToTexts(totals, 1);
    restGrid();
}
