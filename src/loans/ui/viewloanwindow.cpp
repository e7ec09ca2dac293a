#include "loans/ui/viewloanwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace loans;

namespace {

constexpr int kRowsMeasured = 500;

enum class Mode { Bonds, AmountGiven, ShareCapital, Instalments, Insurance, Dues, Documents };

struct Column {
    const char* caption;
    int width;  // twips; 0 hides the column, which keeps its cells
};

struct ModeLayout {
    const char* title;  // row 1; the filtered modes add the category
    bool filtered;
    std::array<int, 13> loanWidths;  // columns 0 to 12
    std::vector<Column> tail;        // columns 13 on
};

const char* const kLoanCaptions[13] = {"SN",          "Loan No",   "Name", "F/H Name",         "Cat.",
                                       "Address",     "Amount",    "Dt. Of Bond", "Dt. Disb.", "ROI",
                                       "Repayment Method", "Due Date", "Purpose"};

const ModeLayout& modeLayout(Mode m)
{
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
    static const ModeLayout instalments{"Loan Repayment Collected for Loan Purpose : ",
                                        true,
                                        {600, 1000, 2500, 2500, 1000, 3000, 0, 0, 0, 0, 0, 1000, 1200},
                                        {{"Chq No", 0},
                                         {"Chq. Dt.", 0},
                                         {"Bank", 0},
                                         {"R. Amount", 1200},
                                         {"Pri.", 1200},
                                         {"Int.", 1200},
                                         {"RC", 1200},
                                         {"Pen.", 1200},
                                         {"OD Pri.", 1200},
                                         {"Curr. Pri.", 1200},
                                         {"OD Int.", 1200},
                                         {"Curr. Int", 1200}}};
    static const ModeLayout insurance{
        "Loan Expenses / Insurance",
        false,
        {600, 1000, 2000, 2000, 1000, 2500, 0, 0, 0, 0, 0, 0, 1200},
        {{"Chq No", 600}, {"Chq. Dt.", 1000}, {"Bank", 1000}, {"Amount", 1200}}};
    static const ModeLayout dues{"Due List for Loan Purpose : ",
                                 true,
                                 {600, 1000, 2000, 2000, 1000, 2000, 0, 0, 0, 0, 1000, 0, 1200},
                                 {{"Inst. Paid", 600},
                                  {"Inst. Due", 600},
                                  {"Due Date", 1000},
                                  {"Amount", 1200},
                                  {"Out. Bal.", 1200},
                                  {"Int.", 1200},
                                  {"RC", 1200},
                                  {"Pen.", 1200},
                                  {"OD Pri.", 1200},
                                  {"Curr. Pri.", 1200},
                                  {"OD Int.", 1200},
                                  {"Curr. Int", 1200}}};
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
    case Mode::Documents: break;
    }
    return documents;
}

}  // namespace

frmViewLoan::frmViewLoan(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmViewLoan"));
    setWindowTitle(QStringLiteral("Loan"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    dtpDateFrom = static_cast<DateBox*>(named(new DateBox(this), "dtpDateFrom"));
    dtpDateTo = static_cast<DateBox*>(named(new DateBox(this), "dtpDateTo"));
    cmdShow = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("&Show"), this), "cmdShow"));
    cmdClose = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose"));
    cmdPrint = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint"));
    lblLoanPurpose = static_cast<QLabel*>(named(new QLabel(QStringLiteral("Loan Purpose:"), this), "lblLoanPurpose"));
    txtLoanPurpose = static_cast<QLineEdit*>(named(new QLineEdit(this), "txtLoanPurpose"));
    txtLoanPurposeCode = static_cast<QLineEdit*>(named(new QLineEdit(this), "txtLoanPurposeCode"));
    msgItem = static_cast<FlexGrid*>(named(new FlexGrid(this), "msgItem"));
    cmdPrint->setVisible(false);
    lblLoanPurpose->setVisible(false);
    txtLoanPurpose->setVisible(false);
    txtLoanPurposeCode->setVisible(false);
    boxes::noAutoDefault({cmdShow, cmdClose, cmdPrint});

    // The list reads; the user may select ranges and resize, never edit or sort.
    msgItem->setSelectionBehavior(QAbstractItemView::SelectItems);
    msgItem->setSelectionMode(QAbstractItemView::ExtendedSelection);
    msgItem->setAlternatingRowColors(false);
    msgItem->setWordWrap(false);
    msgItem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    msgItem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, cmdClose, &QPushButton::click);
    txtLoanPurpose->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(named(new QLabel(QStringLiteral("Date From:"), this), "SkinLabel2"));
    top->addWidget(dtpDateFrom);
    top->addSpacing(boxes::twips(225));
    top->addWidget(named(new QLabel(QStringLiteral("Date To:"), this), "SkinLabel3"));
    top->addWidget(dtpDateTo);
    top->addStretch(1);
    top->addWidget(cmdShow);
    top->addWidget(cmdClose);
    top->addWidget(cmdPrint);
    auto* filter = new QHBoxLayout;
    filter->addWidget(lblLoanPurpose);
    filter->addWidget(txtLoanPurpose);
    filter->addStretch(1);
    dtpDateFrom->setMinimumWidth(boxes::twips(1455));
    dtpDateTo->setMinimumWidth(boxes::twips(1455));
    txtLoanPurpose->setMinimumWidth(boxes::twips(4215));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(filter);
    layout->addWidget(msgItem, 1);
    resize(boxes::twips(14730), boxes::twips(7335));
}

void frmViewLoan::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_loaded) return;
    formLoad();
    boxes::centreInParent(this);
}

void frmViewLoan::formLoad()
{
    m_loaded = true;
    setLoanListLayout();
    dtpDateFrom->setDate(Clock::today());
    dtpDateTo->setDate(Clock::today());
}

namespace {

Mode modeOf(const frmViewLoan& w)
{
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
    if (mode == Mode::Documents)
        title = m_blnNoticeList  ? QStringLiteral("Notice List")
                : m_blnOrderList ? QStringLiteral("Order List")
                                 : QStringLiteral("Warrant List");
    if (layout.filtered) {
        const QString category = txtLoanPurpose->text();
        title += category.trimmed().isEmpty() ? QStringLiteral("All") : category;
    }
    const int columns = 13 + int(layout.tail.size());
    const QStringList titles{g_strCompanyName, title,
                             QStringLiteral("From ") + dateText(dtpDateFrom->date()) + QStringLiteral(" To ") +
                                 dateText(dtpDateTo->date())};

    msgItem->setFixedCols(0);
    msgItem->setFixedRows(0);
    msgItem->setRows(5);
    msgItem->setCols(columns);
    msgItem->setFixedRows(5);
    msgItem->setFixedCols(1);
    msgItem->setMergeCells(FlexGrid::Merge::FixedOnly);
    for (int r = 0; r < 3; ++r) {
        msgItem->setMergeRow(r, true);
        for (int c = 1; c < columns; ++c) msgItem->setTextMatrix(r, c, titles[r]);
        msgItem->setCellAlignment(r, 1, Qt::AlignCenter);
        msgItem->setCellFontSize(r, 1, r == 0 ? 25 : 20);
        msgItem->setRowHeightOf(r, boxes::twips(550));
    }
    for (int r = 0; r < 4; ++r) msgItem->setTextMatrix(r, 0, QString());  // shaded, like every fixed cell
    for (int c = 1; c < columns; ++c) msgItem->setTextMatrix(3, c, QString());
    for (int c = 0; c < columns; ++c)
        msgItem->setTextMatrix(4, c, QLatin1String(c < 13 ? kLoanCaptions[c] : layout.tail[size_t(c - 13)].caption));
    for (int c = 0; c < columns; ++c)
        msgItem->setColWidth(c, boxes::twips(c < 13 ? layout.loanWidths[size_t(c)] : layout.tail[size_t(c - 13)].width));
    msgItem->widenToTexts(4, 1);  // no caption cut short
}

void frmViewLoan::cmdShow_Click()
{
    setLoanListLayout();
    const LoanListInput in{g_strExhibitionCode, dtpDateFrom->date(), dtpDateTo->date(), txtLoanPurposeCode->text()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoanList list;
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
    if (list.failure) showFailure(list.failure);
}

void frmViewLoan::showList(const LoanList& list)
{
    const int first = msgItem->rows();
    msgItem->setRows(first + int(list.rows.size()) + 1);
    for (int i = 0; i < list.rows.size(); ++i)
        for (int c = 0; c < list.rows[i].size() && c < msgItem->cols(); ++c)
            msgItem->setTextMatrix(first + i, c, list.rows[i][c]);
    const int totals = msgItem->rows() - 1;
    for (int c : list.totalColumns) {
        msgItem->setTextMatrix(totals, c, list.totals.value(c));
        msgItem->setCellFontBold(totals, c, true);
    }
    // Shown columns grow to show the list's texts whole (the first rows tell).
    msgItem->widenToTexts(first, kRowsMeasured);
    msgItem->widenToTexts(totals, 1);
    msgItem->setRow(0);
    msgItem->setCol(0);
    msgItem->clearSelection();
}

gridprint::Options frmViewLoan::printOptions()
{
    return {QString(), true, 500};
}

void frmViewLoan::cmdPrint_Click()
{
    if (const Failure f = gridprint::printGridOnDefaultPrinter(*msgItem, printOptions())) showFailure(f);
}

void frmViewLoan::txtLoanPurpose_KeyPress(int& keyAscii)
{
    showHelpList(keyAscii, QStringLiteral("MLoanCategory"), txtLoanPurposeCode, txtLoanPurpose);
    if (txtLoanPurposeCode->text().trimmed().isEmpty()) txtLoanPurpose->clear();
}

void frmViewLoan::txtLoanPurpose_Validate()
{
    if (txtLoanPurpose->text().trimmed().isEmpty()) txtLoanPurposeCode->clear();
}

bool frmViewLoan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtLoanPurpose) {
        if (event->type() == QEvent::KeyPress) {
            int ascii = keyAsciiOf(static_cast<QKeyEvent*>(event));
            if (ascii <= 0 || ascii == 9 || ascii == 27) return false;  // Tab moves on, Esc closes
            txtLoanPurpose_KeyPress(ascii);
            return true;
        }
        if (event->type() == QEvent::FocusOut) txtLoanPurpose_Validate();
    }
    return QWidget::eventFilter(watched, event);
}
