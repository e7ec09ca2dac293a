/*
 * Keeps dated sale schemes on the left and, for the chosen scheme and brand, an editable rate per
 * item on the right. Choosing a scheme fills its boxes and ends in showItems, which a brand change
 * also calls; that reads the rows by the hidden scheme code and the current brand. Two RecordMode
 * objects, schemeForm and form, hold the two editing states, and the lock step of each passes both
 * states to lockFor. A scheme save or cancel reloads the scheme list, which in turn reads the
 * scheme and its rates again.
 */
#include "stock/ui/saleschemewindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "stock/currentlookups.h"
#include "stock/ui/listlook.h"
#include "stock/ui/rategridpanel.h"
#include "stock/ui/sellingpricewindow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;

namespace {

// The order is shared: setGrid lists its headings and showItems its cells in this same sequence,
// and the constructor gives ColSP, ColCode and ColMRP to the rate panel. ColSP is 6, the seventh
// entry in both lists. A new column has to go into all three places.
enum ItemCol { ColSN, ColName, ColBarCode, ColCode, ColRate, ColMRP, ColSP };

}  // namespace

frmSaleScheme::frmSaleScheme(QWidget* parent) : BrandRateWindow(QStringLiteral("frmSaleScheme"), parent)
{
    // Comes first because the lock step given to makeRateButtons reads schemeForm, which is made
    // here.
    buildScheme();
    fraRemarkCategory = new BrandListFrame(1, 2, this);
    fraRemark = new RateGridPanel(QStringLiteral("PP"), ColSP, ColCode, ColMRP, this);
    // "PP": the item's cost price (NLC).
    fraRemark->secondBaseOf = [this](int row) {
        return row >= 1 && row <= m_items.size() ? Val(m_items[row - 1].nlc) : 0.0;
    };
    makeRateButtons([this](FormMode, bool editing) { lockFor(schemeForm->editing(), editing); });

    auto* schemeButtons = new QGridLayout;
    schemeButtons->addWidget(schemeForm->cmdAdd, 0, 0);
    schemeButtons->addWidget(schemeForm->cmdModify, 0, 1);
    schemeButtons->addWidget(schemeForm->cmdSave, 1, 0);
    schemeButtons->addWidget(schemeForm->cmdCancel, 1, 1);
    schemeButtons->addWidget(schemeForm->cmdClose, 2, 1);
    auto* schemeArea = new QVBoxLayout;
    schemeArea->addWidget(dtLstSaleScheme, 1);
    schemeArea->addWidget(fraSaleScheme);
    schemeArea->addLayout(schemeButtons);

    auto* rateButtons = new QGridLayout;
    rateButtons->addWidget(cmdSetSPOfAnItem, 0, 0, 1, 2);
    // Modify and Save share one cell, and so do Close and Cancel below; the layout counts on one
    // of each pair being visible at a time.
    rateButtons->addWidget(form->cmdModify, 1, 0);
    rateButtons->addWidget(form->cmdSave, 1, 0);
    rateButtons->addWidget(form->cmdClose, 1, 1);
    rateButtons->addWidget(form->cmdCancel, 1, 1);
    auto* brandArea = new QVBoxLayout;
    brandArea->addWidget(fraRemarkCategory, 1);
    brandArea->addLayout(rateButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(schemeArea);
    layout->addLayout(brandArea);
    layout->addWidget(fraRemark, 1);
    resize(twips(15000), twips(7000));

    // Clearing and refilling the list also moves the current row. m_filling mutes those moves, so
    // loadSchemeList can choose the scheme once, at its end.
    connect(dtLstSaleScheme, &QListWidget::currentRowChanged, this, [this] {
        if (m_filling || !dtLstSaleScheme->currentItem()) return;
        chooseScheme(dtLstSaleScheme->currentItem()->data(Qt::UserRole).toString());
    });
}

void frmSaleScheme::buildScheme()
{
    dtLstSaleScheme = named(new QListWidget(this), "dtLstSaleScheme");
    dtLstSaleScheme->setMinimumWidth(twips(2600));
    fraSaleScheme = named(new QGroupBox(this), "fraSaleScheme");
    // Holds the code of the scheme on screen. Blank means that no stored scheme is shown, or that
    // a new one is being added.
    txtFields[0] = new QLineEdit(fraSaleScheme);
    txtFields[0]->setVisible(false);
    txtFields[1] = named(new QLineEdit(fraSaleScheme), "txtFields(1)");
    txtFields[1]->setMaxLength(50);
    dtpDateFrom = named(new DateBox(fraSaleScheme), "dtpDateFrom");
    dtpDateTo = named(new DateBox(fraSaleScheme), "dtpDateTo");
    txtFields[1]->setMinimumWidth(twips(2400));
    for (DateBox* d : {dtpDateFrom, dtpDateTo}) d->setMinimumWidth(twips(1600));
    auto* fields = new QFormLayout(fraSaleScheme);
    fields->addRow(QStringLiteral("Scheme Name:"), txtFields[1]);
    fields->addRow(QStringLiteral("Date From:"), dtpDateFrom);
    fields->addRow(QStringLiteral("Date To:"), dtpDateTo);
    boxes::readableWhenLocked(fraSaleScheme);

    schemeForm = new RecordMode(this, this, RecordMode::Look{.icons = false, .withDelete = false});
    schemeForm->cmdModify->setObjectName(QStringLiteral("cmdModifySaleScheme"));
    schemeForm->cmdSave->setObjectName(QStringLiteral("cmdSaveSaleScheme"));
    schemeForm->cmdCancel->setObjectName(QStringLiteral("cmdCancelSaleScheme"));
    schemeForm->cmdClose->setObjectName(QStringLiteral("cmdCloseSaleScheme"));
    // `form` is null until makeRateButtons has run, so the rates count as not being edited before
    // then.
    schemeForm->setSteps({.add = [this] { cmdAdd_Click(); },
                          .modify = [this] { cmdModifySaleScheme_Click(); },
                          .save = [this] { cmdSaveSaleScheme_Click(); },
                          .cancel = [this] { cmdCancelSaleScheme_Click(); },
                          .close = [this] { reject(); },
                          .lock = [this](FormMode, bool editing) { lockFor(editing, form && form->editing()); }});
}

// Each side locks what the other may not touch while it edits.
void frmSaleScheme::lockFor(bool schemeEditing, bool ratesEditing)
{
    // The scheme list and the brand list are both locked while either side edits: a new choice in
    // one of them reads the items again and would overwrite rates typed in the grid.
    dtLstSaleScheme->setEnabled(!schemeEditing && !ratesEditing);
    fraSaleScheme->setEnabled(schemeEditing);
    for (QPushButton* b : {schemeForm->cmdAdd, schemeForm->cmdModify}) b->setEnabled(!ratesEditing);
    fraRemarkCategory->setEnabled(!ratesEditing && !schemeEditing);
    // `form` is made after the item frame, so testing it also ensures that fraRemark exists.
    if (form) {
        form->cmdModify->setEnabled(!schemeEditing);
        fraRemark->setEditing(ratesEditing);
    }
}

void frmSaleScheme::load()
{
    // Order matters. The columns are laid out before rows arrive, and the brands are read without
    // a brandChanged signal. The scheme list comes last because it ends in showItems, which needs
    // both a current brand and a scheme code.
    setWindowTitle(strFormCaption);
    setGrid();
    getData();
    schemeForm->setMode(FormMode::View, false);
    form->setMode(FormMode::View, false);
    loadSchemeList(QString());
    boxes::centreOnScreen(this);
}

void frmSaleScheme::loadSchemeList(const QString& select)
{
    m_filling = true;
    dtLstSaleScheme->clear();
    Fetched<QVector<stock::SaleScheme>> schemes = stock::saleSchemes(g_cnnMain);
    showFailure(schemes.failure);
    // Starts at the first scheme, which stays chosen when `select` is empty or no longer in the
    // list. With no schemes it is -1, and chooseScheme gets an empty code.
    int selected = schemes.value().isEmpty() ? -1 : 0;
    for (const stock::SaleScheme& s : schemes.value()) {
        auto* entry = new QListWidgetItem(s.name, dtLstSaleScheme);
        entry->setData(Qt::UserRole, s.code);
        // The item's constructor has already appended it to the list, so a match on the third
        // scheme gives 3 - 1 = 2.
        if (!select.isEmpty() && s.code == select) selected = dtLstSaleScheme->count() - 1;
    }
    dtLstSaleScheme->setCurrentRow(selected);
    m_filling = false;
    chooseScheme(selected < 0 ? QString() : dtLstSaleScheme->item(selected)->data(Qt::UserRole).toString());
}

void frmSaleScheme::chooseScheme(const QString& code)
{
    Fetched<std::optional<stock::SaleScheme>> scheme = stock::readSaleScheme(g_cnnMain, code);
    showFailure(scheme.failure);
    if (scheme.value()) {
        txtFields[0]->setText(scheme.value()->code);
        txtFields[1]->setText(scheme.value()->name);
        dtpDateFrom->setDate(scheme.value()->dateFrom);
        dtpDateTo->setDate(scheme.value()->dateTo);
    } else {
        txtFields[0]->clear();
        txtFields[1]->clear();
        dtpDateFrom->setDate(Clock::today());
        dtpDateTo->setDate(Clock::today());
    }
    showItems();
}

void frmSaleScheme::setGrid()
{
    // The fourth column has no heading and no width: it is the item Code, hidden from the user but
    // read by rates() for the save.
    layOutColumns(fraRemark->msgRemark,
                  {{QStringLiteral("SN"), 400}, {QStringLiteral("Item Name"), 3000}, {QStringLiteral("Bar Code"), 1500},
                   {QString(), 0}, {QStringLiteral("Rate"), 1000}, {QStringLiteral("MRP"), 1000},
                   {QStringLiteral("SP"), 800}},
                  true);
    fraRemark->msgRemark->setColAlignment(ColSN, Qt::AlignRight | Qt::AlignVCenter);
}

void frmSaleScheme::showItems()
{
    FlexGrid* grid = fraRemark->msgRemark;
    if (fraRemarkCategory->isEmpty()) {
        // The grid and m_items are emptied together, since the PP base finds an item by its grid
        // row.
        grid->clearRows();
        m_items.clear();
        return;
    }
    if (txtFields[0]->text().trimmed().isEmpty()) return;
    grid->clearRows();
    Fetched<QVector<stock::RateItem>> items =
        stock::schemeItems(g_cnnMain, g_strExhibitionCode, stock::currentPriceSettings(),
                           fraRemarkCategory->currentCode(), txtFields[0]->text());
    showFailure(items.failure);
    // Kept in the order in which the rows are added. The serial number is the row count before the
    // add, so with the heading in place the first item gets 1.
    m_items = items.value();
    for (const stock::RateItem& i : m_items)
        grid->addRow({QString::number(grid->rows()), i.name, i.barCode, i.code, i.rate, i.mrp, i.newRate});
}

void frmSaleScheme::cmdAdd_Click()
{
    if (form->editing()) return;
    txtFields[0]->clear();  // the Code is taken when the scheme is saved
    txtFields[1]->clear();
    dtpDateFrom->setDate(Clock::today());
    dtpDateTo->setDate(Clock::today());
    schemeForm->setMode(FormMode::Add, true);
    txtFields[1]->setFocus();
}

void frmSaleScheme::cmdModifySaleScheme_Click()
{
    if (form->editing() || txtFields[0]->text().trimmed().isEmpty()) return;
    schemeForm->setMode(FormMode::Edit, true);
    txtFields[1]->setFocus();
}

void frmSaleScheme::cmdSaveSaleScheme_Click()
{
    // Both dates must be accepted before date() is read below. If one is refused, nothing is saved
    // and the scheme stays in editing.
    if (!dtpDateFrom->commit() || !dtpDateTo->commit()) return;
    const stock::SaleScheme scheme{txtFields[0]->text(), txtFields[1]->text(), dtpDateFrom->date(), dtpDateTo->date()};
    const stock::SchemeSaved saved =
        stock::saveSaleScheme(g_cnnMain, scheme, schemeForm->mode() == FormMode::Add);
    if (saved.failure.failed()) {
        showFailure(saved.failure);
        return;
    }
    // After a failure the mode and the typed values stay. After a save the list is rebuilt with
    // saved.code, because a new scheme had no code in its box.
    schemeForm->setMode(FormMode::View, false);
    loadSchemeList(saved.code);
}

void frmSaleScheme::cmdCancelSaleScheme_Click()
{
    schemeForm->setMode(FormMode::View, false);
    // The list was locked during the edit, so its current entry is still the scheme chosen before
    // it. Reading that again also brings back the code that Add cleared. The code is copied out
    // before the reload deletes the entry.
    const QListWidgetItem* current = dtLstSaleScheme->currentItem();
    loadSchemeList(current ? current->data(Qt::UserRole).toString() : QString());
}

void frmSaleScheme::cmdModify_Click()
{
    // Rates belong to a stored scheme: none while a scheme is being added or changed.
    if (fraRemarkCategory->isEmpty() || schemeForm->editing()) return;
    form->setMode(FormMode::Edit, true);
    fraRemark->msgRemark->setFocus();
}

void frmSaleScheme::cmdSave_Click()
{
    fraRemark->saveRates(
        form,
        [this](const RateGridPanel::Rates& rates) {
            // The hidden code cannot move to another scheme meanwhile, as lockFor disables the
            // list while rates are edited.
            return stock::saveSchemeRates(g_cnnMain, txtFields[0]->text(), rates);
        },
        [this] { showItems(); });
}

void frmSaleScheme::cmdSetSPOfAnItem_Click()
{
    showSellingPriceOfAnItem(this);
    // The Rate column shows the price just set; typed scheme rates stay while editing.
    if (!form->editing()) showItems();
}

void frmSaleScheme::keyPressEvent(QKeyEvent* event)
{
    // The scheme's mode gets the key first; what it does not take goes on to the base window.
    if (schemeForm->escape(event)) return;
    RecordWindow::keyPressEvent(event);
}
