/*
 * Builds the search form in code, runs the search on g_cnnMain and keeps the results in the grid
 * alone: ticks and Codes are read back from its cells when printing or opening. The search button
 * resets the grid before filling it, and that order matters because results go in below the rows
 * already there. Grid row 0 is the heading, so the handlers work on rows from 1 up. Printing
 * passes the ticked Codes to printQuotations, while opening loads a single Code into a new
 * showroom window.
 */
#include "quotations/ui/searchquotationwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "quotations/quotationsearch.h"
#include "quotations/ui/quotationprintwindow.h"
#include "quotations/ui/showroomwindow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

using namespace quotations;

namespace {

// Captions and widths in twips.
const QVector<QPair<QString, int>> kHeadings = {
    {"SN", 600},          {"Print", 800},       {"Q. No", 800},    {"Q. Date", 1000}, {"Client Name", 2500},
    {"Tel. No.", 1500},   {"Mobile No.", 1500}, {"Address", 4500}, {"Range", 1500},   {"", 0}};

}  // namespace

// Each control gets this window as its parent, so Qt deletes it along with the window. setGrid and
// chkUseQuotationDate_Click run near the end because they use the grid, the date boxes and their
// labels, which must exist by then.
frmSearchQuotation::frmSearchQuotation(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSearchQuotation"));
    setWindowTitle(QStringLiteral("Search Quotation"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const auto box = [this](const char* name) {
        QLineEdit* b = boxes::named(new QLineEdit(this), name);
        b->setMinimumWidth(boxes::twips(3000));
        return b;
    };
    txtName = box("txtName");
    txtWhosBathroom = box("txtWhosBathroom");
    txtAddress = box("txtAddress");
    txtTelephoneNo = box("txtTelephoneNo");
    txtMobile = box("txtMobile");
    txtRange = box("txtRange");
    chkUseQuotationDate = named(new QCheckBox(QStringLiteral("Use Quotation Date"), this), "chkUseQuotationDate");
    dtpFrom = named(new DateBox(this), "dtpFrom");
    dtpTo = named(new DateBox(this), "dtpTo");
    // Both ends start at today, so ticking the date box without changing them searches from today
    // to today.
    dtpFrom->setDate(Clock::today());
    dtpTo->setDate(Clock::today());
    lblDateFrom = named(new QLabel(QStringLiteral("Date From"), this), "lblDateFrom");
    lblDateTo = named(new QLabel(QStringLiteral("Date To"), this), "lblDateTo");
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    cmdShow = button("cmdShow", QStringLiteral("&Search"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));
    Command1 = button("Command1", QStringLiteral("&Print"));
    boxes::noAutoDefault({cmdShow, cmdClose, Command1});
    msgItem = named(new FlexGrid(this), "msgItem");
    msgItem->setWordWrap(false);

    // The grid is reset first, so a search that then fails or is given up leaves the headings and
    // no results of an earlier search.
    connect(cmdShow, &QPushButton::clicked, this, [this] {
        setGrid();
        searchQuotation();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
    connect(Command1, &QPushButton::clicked, this, &frmSearchQuotation::Command1_Click);
    // Qt emits clicked for the user's clicks but not for setChecked, so code that ticks the box
    // itself must call the handler as well.
    connect(chkUseQuotationDate, &QCheckBox::clicked, this, &frmSearchQuotation::chkUseQuotationDate_Click);
    // "&Print" is the window's cancel button: Esc prints.
    boxes::escapePresses(this, Command1);
    // The table's signals count rows without the heading, while the handlers count it. With an
    // offset of 1, table row 0 is handled as grid row 1.
    connect(msgItem, &QTableWidget::cellClicked, this, [this](int row, int) { msgItem_Click(row + msgItem->offset()); });
    connect(msgItem, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { msgItem_DblClick(row + msgItem->offset()); });

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Name of Client:"), txtName);
    left->addRow(QStringLiteral("Who's Bathroom :"), txtWhosBathroom);
    left->addRow(QStringLiteral("Address :"), txtAddress);
    auto* middle = new QFormLayout;
    middle->addRow(QStringLiteral("Telephone No.:"), txtTelephoneNo);
    middle->addRow(QStringLiteral("Mobile :"), txtMobile);
    middle->addRow(QStringLiteral("Range :"), txtRange);
    auto* dates = new QFormLayout;
    dates->addRow(chkUseQuotationDate);
    dates->addRow(lblDateFrom, dtpFrom);
    dates->addRow(lblDateTo, dtpTo);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdShow, cmdClose, Command1}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(middle);
    top->addLayout(dates);
    top->addLayout(buttons);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgItem, 1);
    setGrid();
    chkUseQuotationDate_Click();
    resize(boxes::twips(14355), boxes::twips(8880));
}

void frmSearchQuotation::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_loadOnce.ensure();
}

void frmSearchQuotation::setGrid()
{
    // searchQuotation fixes one column after filling the grid; this takes that back before the
    // columns are laid out again.
    msgItem->setFixedCols(0);
    layOutColumns(msgItem, kHeadings);
    // The Code stays in its hidden column because msgItem_DblClick and tickedCodes read it from
    // there.
    msgItem->setColumnHidden(kQuotationSearchCodeColumn, true);
}

void frmSearchQuotation::chkUseQuotationDate_Click()
{
    const bool on = chkUseQuotationDate->isChecked();
    // The list type is spelled out because date boxes and labels are different pointer types,
    // which a plain braced list cannot combine.
    for (QWidget* w : std::initializer_list<QWidget*>{dtpFrom, dtpTo, lblDateFrom, lblDateTo}) w->setVisible(on);
}

void frmSearchQuotation::searchQuotation()
{
    // A box holding only spaces is left as it is, so those spaces reach the search; " Park "
    // becomes "Park".
    for (QLineEdit* b : {txtName, txtAddress, txtTelephoneNo, txtWhosBathroom, txtMobile, txtRange})
        if (!b->text().trimmed().isEmpty()) b->setText(b->text().trimmed());
    // The fields are filled by position, and the order differs from the form's: address and
    // telephone come before the bathroom text. All six are strings, so a swapped pair would still
    // compile.
    QuotationSearch search{txtName->text(),         txtAddress->text(), txtTelephoneNo->text(),
                           txtWhosBathroom->text(), txtMobile->text(),  txtRange->text(),
                           std::nullopt};
    if (chkUseQuotationDate->isChecked()) {
        // A date that does not commit ends the search before the database is asked. The second box
        // is not committed when the first one fails.
        if (!dtpFrom->commit() || !dtpTo->commit()) return;
        search.dates = std::make_pair(dtpFrom->date(), dtpTo->date());
    }
    const Fetched<QVector<QStringList>> found = searchQuotations(g_cnnMain, search);
    if (!found.ok()) {
        showFailure(inProcedure(found.failure, QStringLiteral("searchQuotation")));
        return;
    }
    msgItem->setTextRows(msgItem->rows(), found.value());
    msgItem->setFixedCols(1);
    msgItem->setRow(0);
    msgItem->setCol(0);
}

void frmSearchQuotation::msgItem_Click(int row)
{
    // Fewer than two rows means only the heading is there, and row 0 is the heading itself, which
    // carries no tick.
    if (msgItem->rows() < 2 || row < 1) return;
    msgItem->setCellChecked(row, kQuotationSearchTickColumn, !msgItem->cellChecked(row, kQuotationSearchTickColumn));
}

void frmSearchQuotation::msgItem_DblClick(int row)
{
    if (msgItem->rows() < 2 || row < 1) return;
    const QString code = msgItem->textMatrix(row, kQuotationSearchCodeColumn).trimmed();
    if (code.isEmpty()) return;
    // Opened from the search, the quotation is for reading: no rights are set.
    auto* w = new frmQuotationDunmora;
    // The quotation is loaded before the window is shown, so it is already filled when it appears.
    w->getDetail(code);
    showChildWindow(w, this);
}

QVector<qint64> frmSearchQuotation::tickedCodes() const
{
    QVector<qint64> codes;
    // Starts at 1 to pass over the heading. With rows 2 and 5 ticked, the result holds the Code of
    // row 2 and then that of row 5.
    for (int r = 1; r < msgItem->rows(); ++r)
        if (msgItem->cellChecked(r, kQuotationSearchTickColumn))
            codes << msgItem->textMatrix(r, kQuotationSearchCodeColumn).trimmed().toLongLong();
    return codes;
}

void frmSearchQuotation::Command1_Click()
{
    // Stops only when the grid has no result rows. With rows but no ticks, printQuotations gets an
    // empty list.
    if (msgItem->rows() < 2) return;
    printQuotations(tickedCodes(), this);
}
