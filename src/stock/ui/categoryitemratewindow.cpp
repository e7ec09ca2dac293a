/*
 * Shows the selling prices of the brand chosen on the left and lets them be changed in the grid on
 * the right. load sets up the columns before any rows are shown, and showItems reads the current
 * brand's rows and keeps them in m_stored as well as in the grid. That copy is what
 * takeStoredChanges compares with a fresh read to find the prices that another window has stored.
 * Saving is run by the grid panel, which is given the store call and the refill.
 */
#include "stock/ui/categoryitemratewindow.h"

#include "core/globals.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "stock/salerates.h"
#include "stock/ui/listlook.h"
#include "stock/ui/rategridpanel.h"
#include "stock/ui/sellingpricewindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::twips;

namespace {

// The headings in setGrid and the cells in showItems follow this order, so a column moved here
// must be moved in both.
enum ItemCol { ColSN, ColName, ColCode, ColSP, ColMRP, ColNLC, ColVAT };

}  // namespace

frmCategoryItemRate::frmCategoryItemRate(QWidget* parent) : BrandRateWindow(QStringLiteral("frmCategoryItemRate"), parent)
{
    fraRemarkCategory = new BrandListFrame(2, 1, this);
    fraRemark = new RateGridPanel(QStringLiteral("NLC"), ColSP, ColCode, ColMRP, this);
    fraRemark->secondBaseCol = ColNLC;
    // The brand list is locked during an edit, so the typed prices cannot end up under another
    // brand.
    makeRateButtons([this](FormMode, bool editing) {
        fraRemarkCategory->setEnabled(!editing);
        fraRemark->setEditing(editing);
    });

    auto* left = new QVBoxLayout;
    left->addWidget(fraRemarkCategory, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSetSPOfAnItem);
    for (QPushButton* b : {form->cmdModify, form->cmdSave, form->cmdCancel, form->cmdClose}) buttons->addWidget(b);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(fraRemark, 1);
    resize(twips(12000), twips(7000));
}

void frmCategoryItemRate::load()
{
    setWindowTitle(strFormCaption);
    setGrid();
    getData();
    showItems();
    form->setMode(FormMode::View, false);
    boxes::centreOnScreen(this);
}

void frmCategoryItemRate::setGrid()
{
    layOutColumns(fraRemark->msgRemark,
                  {{QString(), 400}, {QStringLiteral("Item Name"), 3000}, {QString(), 0}, {QStringLiteral("SP"), 1000},
                   {QStringLiteral("MRP"), 1000}, {QStringLiteral("NLC"), 1000}, {QStringLiteral("VAT %"), 800}},
                  true);
    fraRemark->msgRemark->setColAlignment(ColSN, Qt::AlignRight | Qt::AlignVCenter);
}

void frmCategoryItemRate::showItems()
{
    FlexGrid* grid = fraRemark->msgRemark;
    grid->clearRows();
    if (fraRemarkCategory->isEmpty()) return;
    Fetched<QVector<stock::RateItem>> items =
        stock::brandSellingPrices(g_cnnMain, g_strExhibitionCode, fraRemarkCategory->currentCode());
    showFailure(items.failure);
    m_stored = items.value();
    // The heading row is already counted by rows(), so the first item gets number 1.
    for (const stock::RateItem& i : items.value())
        grid->addRow({QString::number(grid->rows()), i.name, i.code, i.newRate, i.mrp, i.nlc, i.vat});
}

// Prices stored meanwhile (by the single-item window) replace what the grid shows of
// them; the other cells keep what was typed.
void frmCategoryItemRate::takeStoredChanges()
{
    if (fraRemarkCategory->isEmpty()) return;
    Fetched<QVector<stock::RateItem>> now =
        stock::brandSellingPrices(g_cnnMain, g_strExhibitionCode, fraRemarkCategory->currentCode());
    showFailure(now.failure);
    // Rows are matched by position, so after a failed read or a changed row count the grid is
    // filled afresh and typed prices are dropped.
    if (!now.ok() || now.value().size() != m_stored.size()) return showItems();
    FlexGrid* grid = fraRemark->msgRemark;
    for (int i = 0; i < now.value().size(); ++i) {
        if (now.value()[i].code != m_stored[i].code) return showItems();
        // Only a price that differs from the last read is written over: with 100 in m_stored and
        // 120 typed, a fresh 110 replaces the 120, while a fresh 100 leaves it. Grid row 0 is the
        // heading, hence i + 1.
        if (now.value()[i].newRate != m_stored[i].newRate) grid->setTextMatrix(i + 1, ColSP, now.value()[i].newRate);
    }
    m_stored = now.value();
}

void frmCategoryItemRate::cmdModify_Click()
{
    if (fraRemarkCategory->isEmpty()) return;
    form->setMode(FormMode::Edit, true);
    fraRemark->msgRemark->setFocus();
}

void frmCategoryItemRate::cmdSave_Click()
{
    fraRemark->saveRates(
        form,
        [](const RateGridPanel::Rates& rates) {
            return stock::saveSellingPrices(g_cnnMain, g_strExhibitionCode, rates);
        },
        [this] { showItems(); });
}

void frmCategoryItemRate::cmdSetSPOfAnItem_Click()
{
    showSellingPriceOfAnItem(this);
    // The price just set there is shown, so a later Save does not write the old one back.
    takeStoredChanges();
}
