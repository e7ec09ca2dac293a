/*
 * Shows the catalogue search window, where ticked brands and categories, a model text and price
 * settings select the items listed in the lower grid, and exports that list to a workbook or a
 * text document. Show empties the grid, gathers the controls into a CatalogueFilter and lists what
 * searchCatalogue returns. The rows are also kept in m_listed, and both exports write from there,
 * not from the grid. An export therefore gives the last search even if the filters have changed
 * since, and runs a search itself only when nothing is listed.
 */
#include "accounts/ui/cataloguewindow.h"

#include "accounts/catalogueexport.h"
#include "accounts/ui/cataloguedocument.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/sheets/xlsxwriter.h"
#include "core/text.h"
#include "core/tickstore.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/childwindow.h"
#include "core/ui/flexgrid.h"
#include "core/ui/opendocument.h"
#include "core/ui/saveoutcome.h"
#include "masters/ui/itemexclusionwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace accounts;

namespace {

// Widths in twips, in the column order of the item grid. The last column holds the item code and
// has no width, so it is there for reading but not seen.
const int kItemWidths[frmView::kItemCols] = {400, 3000, 3000, 2000, 3000, 900, 900, 900, 4700, 0};

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLineEdit* box(const QString& name, QWidget* parent)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    return b;
}

// Makes a list of tick, name and code without headings. The code column has zero width:
// tickedCodes still reads it, but the user sees only the tick and the name.
FlexGrid* tickGrid(const QString& name, QWidget* parent)
{
    auto* g = new FlexGrid(parent);
    g->setObjectName(name);
    g->setFixedRows(0);
    g->setCols(3);
    g->setColWidth(frmView::ColTick, boxes::twips(300));
    g->setColWidth(frmView::ColName, boxes::twips(4700));
    g->setColWidth(frmView::ColTickCode, 0);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
    // A click here only changes a tick, so no row is shown as selected.
    g->setSelectionMode(QAbstractItemView::NoSelection);
    // The names take the frame's width, so the list needs no sideways scrolling.
    g->horizontalHeader()->setSectionResizeMode(frmView::ColName, QHeaderView::Stretch);
    return g;
}

// Sets each row to the same state whatever it was before, unlike a click on a row, which reverses
// it.
void tickAll(FlexGrid* grid, bool tick)
{
    for (int r = 0; r < grid->rows(); ++r) grid->setCellChecked(r, frmView::ColTick, tick);
}

// The codes of the ticked rows, from the top.
QStringList tickedCodes(const FlexGrid* grid)
{
    QStringList codes;
    for (int r = 0; r < grid->rows(); ++r)
        if (grid->cellChecked(r, frmView::ColTick)) codes << grid->textMatrix(r, frmView::ColTickCode);
    return codes;
}

// Fills a tick list from a master table in name order, with all ticks off. On a failed read the
// message is shown and the grid is left as it was.
void fillTickList(FlexGrid* grid, const QString& table)
{
    const Fetched<QVector<TickRow>> read =
        readTickRows(g_cnnMain, table, QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("ORDER BY Name"), {});
    if (!read.ok()) {
        showFailure(inProcedure(read.failure, QStringLiteral("Form_Load")));
        return;
    }
    const QVector<TickRow>& rows = read.value();
    grid->setRows(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        grid->setTextMatrix(r, frmView::ColName, rows[r].description);
        grid->setTextMatrix(r, frmView::ColTickCode, rows[r].id);
        grid->setCellChecked(r, frmView::ColTick, false);
    }
}

}  // namespace

// Builds the controls, connects them and loads the tick lists, so the window is usable once
// constructed. openExported starts as openDocument and is what exportTo hands on for opening the
// written file, so replacing it changes how exports are opened.
frmView::frmView(QWidget* parent) : QWidget(parent), openExported(&openDocument)
{
    setObjectName(QStringLiteral("frmView"));
    setWindowTitle(QStringLiteral("View"));
    fraBrand = new QGroupBox(QStringLiteral("Select Brand"), this);
    fraBrand->setObjectName(QStringLiteral("fraBrand"));
    fraCategory = new QGroupBox(QStringLiteral("Select Category"), this);
    fraCategory->setObjectName(QStringLiteral("fraCategory"));
    // The grids and their buttons have to exist before buildTickFrame lays them out below.
    msgBrand = tickGrid(QStringLiteral("msgBrand"), fraBrand);
    msgCategory = tickGrid(QStringLiteral("msgCategory"), fraCategory);
    cmdBrandSelectAll = button(QStringLiteral("Sel. All"), QStringLiteral("cmdBrandSelectAll"), fraBrand);
    cmdBrandSelectNone = button(QStringLiteral("Sel. None"), QStringLiteral("cmdBrandSelectNone"), fraBrand);
    cmdCategorySelectAll = button(QStringLiteral("Sel. All"), QStringLiteral("cmdCategorySelectAll"), fraCategory);
    cmdCategorySelectNone = button(QStringLiteral("Sel. None"), QStringLiteral("cmdCategorySelectNone"), fraCategory);

    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    cmdItemExcludeFromSearch =
        button(QStringLiteral("&Item Exclude From Search"), QStringLiteral("cmdItemExcludeFromSearch"), this);
    cmdShow = button(QStringLiteral("&Show"), QStringLiteral("cmdShow"), this);
    cmdExportToWord = button(QStringLiteral("Export To &Word"), QStringLiteral("cmdExportToWord"), this);
    cmdExportToExcel = button(QStringLiteral("Export To &Excel"), QStringLiteral("cmdExportToExcel"), this);
    cmdClose = button(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    boxes::noAutoDefault({cmdItemExcludeFromSearch, cmdShow, cmdExportToWord, cmdExportToExcel, cmdClose,
                          cmdBrandSelectAll, cmdBrandSelectNone, cmdCategorySelectAll, cmdCategorySelectNone});

    auto* top = new QHBoxLayout;
    // The two tick frames share the spare width equally, and the filter panel between them keeps
    // the width it needs.
    top->addWidget(buildTickFrame(fraBrand, msgBrand, cmdBrandSelectAll, cmdBrandSelectNone), 1);
    top->addWidget(buildFilters());
    top->addWidget(buildTickFrame(fraCategory, msgCategory, cmdCategorySelectAll, cmdCategorySelectNone), 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdItemExcludeFromSearch);
    bottom->addStretch(1);
    for (QPushButton* b : {cmdShow, cmdExportToWord, cmdExportToExcel, cmdClose}) bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgItem, 1);
    layout->addLayout(bottom);

    connect(cmdBrandSelectAll, &QPushButton::clicked, this, [this] { tickAll(msgBrand, true); });
    connect(cmdBrandSelectNone, &QPushButton::clicked, this, [this] { tickAll(msgBrand, false); });
    connect(cmdCategorySelectAll, &QPushButton::clicked, this, [this] { tickAll(msgCategory, true); });
    connect(cmdCategorySelectNone, &QPushButton::clicked, this, [this] { tickAll(msgCategory, false); });
    // The grid pointer is captured by value, because the loop variable is gone by the time a click
    // arrives.
    for (FlexGrid* g : {msgBrand, msgCategory})
        connect(g, &QTableWidget::cellClicked, this, [g](int row, int) {
            // A click on any cell of the row reverses its tick, so the name works as well as the
            // box.
            g->setCellChecked(row, ColTick, !g->cellChecked(row, ColTick));
        });
    connect(cmdShow, &QPushButton::clicked, this, &frmView::showSearch);
    connect(cmdExportToExcel, &QPushButton::clicked, this, &frmView::exportToExcelFile);
    connect(cmdExportToWord, &QPushButton::clicked, this, &frmView::exportToWordFile);
    connect(cmdItemExcludeFromSearch, &QPushButton::clicked, this,
            [this] { showChildWindow(frmItemExcludeInSearch::forExclusion(), this); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });

    loadTickLists();
    // Gives the item grid its headings and widths before the first search, so the window opens
    // with an empty table and not a bare area.
    setGrid();
    setMinimumSize(boxes::twips(15000), boxes::twips(8500));
}

// Stacks a tick grid over its two buttons, which the stretch pushes to the right. The layout is
// installed on the frame itself, and the same frame is returned for the caller to place.
QWidget* frmView::buildTickFrame(QGroupBox* frame, FlexGrid* grid, QPushButton* all, QPushButton* none)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(all);
    buttons->addWidget(none);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    grid->setMinimumHeight(boxes::twips(2400));
    return frame;
}

// Creates the filter controls as well as laying them out. filter() reads these members, so this
// has to run before any search can.
QWidget* frmView::buildFilters()
{
    auto* panel = new QWidget(this);
    txtModelNo = box(QStringLiteral("txtModelNo"), panel);
    chkPrice = new QCheckBox(panel);
    chkPrice->setObjectName(QStringLiteral("chkPrice"));
    optMRP = new QRadioButton(QStringLiteral("MRP"), panel);
    optNLC = new QRadioButton(QStringLiteral("NLC"), panel);
    optMOP = new QRadioButton(QStringLiteral("MOP"), panel);
    optOfferPrice = new QRadioButton(QStringLiteral("Offer Price"), panel);
    auto* options = new QButtonGroup(panel);
    const QList<QRadioButton*> opts{optMRP, optNLC, optMOP, optOfferPrice};
    const QStringList names{"optMRP", "optNLC", "optMOP", "optOfferPrice"};
    for (int i = 0; i < opts.size(); ++i) {
        opts[i]->setObjectName(names[i]);
        // The ids 0 to 3 follow the order of opts. filter() asks the buttons themselves, so the
        // ids carry no meaning there.
        options->addButton(opts[i], i);
    }
    // One price is chosen from the start, and since the group is exclusive a click can only move
    // the choice, not clear it.
    optMRP->setChecked(true);
    txtPriceFrom = box(QStringLiteral("txtPriceFrom"), panel);
    txtPriceTo = box(QStringLiteral("txtPriceTo"), panel);
    txtMOP = box(QStringLiteral("txtMOP"), panel);
    txtOfferPrice = box(QStringLiteral("txtOfferPrice"), panel);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Model :"), panel), 0, 0);
    grid->addWidget(txtModelNo, 0, 1, 1, 3);
    auto* price = new QHBoxLayout;
    price->addWidget(chkPrice);
    for (QRadioButton* o : opts) price->addWidget(o);
    price->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("On Price:"), panel), 1, 0);
    grid->addLayout(price, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Price Range From (Rs.)"), panel), 2, 0);
    grid->addWidget(txtPriceFrom, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("To:"), panel), 2, 2, Qt::AlignRight);
    grid->addWidget(txtPriceTo, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("MOP (%):"), panel), 3, 0);
    grid->addWidget(txtMOP, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Offer Price(%):"), panel), 4, 0);
    grid->addWidget(txtOfferPrice, 4, 1);
    // Row 5 is empty and takes the spare height, which keeps the boxes together at the top of the
    // panel.
    grid->setRowStretch(5, 1);
    for (QLineEdit* b : {txtPriceFrom, txtPriceTo, txtMOP, txtOfferPrice}) b->setMaximumWidth(boxes::twips(1300));
    return panel;
}

// Runs at each show of the window, not just the first, so what is to happen once depends on
// m_loadOnce.
void frmView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_loadOnce.ensure();
}

// Escape goes through the Close button, so both ways of leaving run the same code. The key is used
// up here and other keys take their usual course.
void frmView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Reloading clears the user's ticks, because fillTickList sets each row to unticked.
void frmView::loadTickLists()
{
    fillTickList(msgBrand, QStringLiteral("MBrand"));
    fillTickList(msgCategory, QStringLiteral("MCategory"));
}

// Puts the item grid back to its heading row alone. The kept rows are cleared with it, so m_listed
// and the grid agree and an export after this starts a new search.
void frmView::setGrid()
{
    m_listed.clear();
    msgItem->setFixedRows(1);
    msgItem->clearRows();
    msgItem->setCols(kItemCols);
    // No column is fixed while the grid is empty; fillSearchData fixes the first one once there
    // are rows.
    msgItem->setFixedCols(0);
    // In the same order as kItemWidths and the texts in fillSearchData. The code column has an
    // empty heading, as it is not seen.
    const QString headings[kItemCols] = {QStringLiteral("SN"),
                                         QStringLiteral("Brand"),
                                         QStringLiteral("Item Name"),
                                         QStringLiteral("Model No"),
                                         QStringLiteral("Specification/Capacity"),
                                         QStringLiteral("MRP"),
                                         QStringLiteral("MOP"),
                                         QStringLiteral("Offer Price"),
                                         QStringLiteral("Image Path"),
                                         QString()};
    for (int c = 0; c < kItemCols; ++c) {
        msgItem->setTextMatrix(0, c, headings[c]);
        msgItem->setColWidth(c, boxes::twips(kItemWidths[c]));
    }
    msgItem->widenToTexts(0, 1);
    // Prices are set to the right so that their digits line up, while model numbers stay on the
    // left even when they consist of digits.
    for (int c : {ColMRP, ColMOP, ColOfferPrice}) msgItem->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    msgItem->setColAlignment(ColModelNo, Qt::AlignLeft | Qt::AlignVCenter);
}

// Takes a snapshot of the controls without changing or checking anything. The price range and both
// percentages are filled in whether or not chkPrice is ticked; onPrice passes that choice on to
// the search.
CatalogueFilter frmView::filter() const
{
    CatalogueFilter f;
    f.brandCodes = tickedCodes(msgBrand);
    f.categoryCodes = tickedCodes(msgCategory);
    f.modelText = txtModelNo->text();
    f.onPrice = chkPrice->isChecked();
    // MRP is the fallback, so the chain needs no test of optMRP.
    f.price = optNLC->isChecked()           ? CataloguePrice::NLC
              : optMOP->isChecked()         ? CataloguePrice::MOP
              : optOfferPrice->isChecked()  ? CataloguePrice::OfferPrice
                                            : CataloguePrice::MRP;
    f.priceFrom = Val(txtPriceFrom->text());
    f.priceTo = Val(txtPriceTo->text());
    f.mopPercent = Val(txtMOP->text());
    f.offerPercent = Val(txtOfferPrice->text());
    return f;
}

// Runs the search and lists the result. setGrid has to come first, since the headings and column
// count are not set here.
void frmView::fillSearchData()
{
    const CatalogueResult found = searchCatalogue(g_cnnMain, filter());
    // A search can report failures and still bring rows, so the messages are shown and the listing
    // goes on with what was found.
    for (const Failure& f : found.failures) showFailure(f);
    m_listed = found.rows;
    // Painting is held back while the cells are filled, so a long list is drawn once and not cell
    // by cell.
    msgItem->setUpdatesEnabled(false);
    // One row more than the items, for the headings: three items make four rows, and item 0 stands
    // in row 1.
    msgItem->setRows(1 + int(m_listed.size()));
    for (int i = 0; i < m_listed.size(); ++i) {
        const CatalogueRow& r = m_listed.at(i);
        // One text per column, in column order. The separators are changed to the platform's form
        // for display only; m_listed keeps the path as found, and the exports use that one.
        const QString texts[kItemCols] = {QString::number(r.sn), r.brand, r.name, r.modelNo, r.specification,
                                          r.mrp, r.mop, r.offerPrice, QDir::toNativeSeparators(r.imagePath), r.code};
        for (int c = 0; c < kItemCols; ++c) msgItem->setTextMatrix(i + 1, c, texts[c]);
    }
    msgItem->setUpdatesEnabled(true);
    // Keeps the serial number in place when the grid is scrolled sideways.
    if (!m_listed.isEmpty()) msgItem->setFixedCols(1);
}

// The grid is reset before the search, so a search that finds nothing leaves an empty table and
// not the previous result.
void frmView::showSearch()
{
    setGrid();
    fillSearchData();
}

// Lets an export be asked for without pressing Show first. A search that finds nothing is not an
// error: the export goes on with an empty list.
void frmView::showWhenEmpty()
{
    if (m_listed.isEmpty()) showSearch();
}

// Holds what both exports share: making sure of a list, choosing the file name, and turning the
// writer's result into a Failure. The writer returns false and fills the error text when the file
// could not be written.
void frmView::exportTo(const QString& stem, const QString& suffix, const QString& procedure,
                       const std::function<bool(const QString&, QString*, QStringList*)>& write)
{
    showWhenEmpty();
    // The window title names the file and the stem serves only when the title is empty. The
    // constructor sets the title to "View", so the stem comes into play only if that is cleared
    // later.
    saveExport(windowTitle().isEmpty() ? stem : windowTitle(), suffix, procedure,
               [&](const QString& file) {
                   QString error;
                   QStringList refused;
                   if (!write(file, &error, &refused)) return sheets::fileFailure(error);
                   for (int i = 0; i < refused.size(); ++i) msgBox(QStringLiteral("File not saved"));
                   // An empty Failure stands for success.
                   return Failure{};
               },
               openExported);
}

// Supplies the workbook writer. That one returns a Failure, so the lambda splits it into the text
// and the yes or no that exportTo expects: an empty Failure tests as false and becomes true here.
void frmView::exportToExcelFile()
{
    exportTo(QStringLiteral("Catalogue"), QStringLiteral("xlsx"), QStringLiteral("exportToExcelFile"),
             [this](const QString& file, QString* error, QStringList* refused) {
                 const Failure written = writeCatalogueWorkbook(file, m_listed, refused);
                 *error = written.description;
                 return !written;
             });
}

// Supplies the document writer, which already answers in the form exportTo expects. The file is an
// ODF text, hence the odt suffix.
void frmView::exportToWordFile()
{
    exportTo(QStringLiteral("Catalogue"), QStringLiteral("odt"), QStringLiteral("cmdExportToWord_Click"),
             [this](const QString& file, QString* error, QStringList* refused) {
                 return writeCatalogueDocument(file, m_listed, error, refused);
             });
}
