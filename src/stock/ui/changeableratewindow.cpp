/*
 * Shows the dated rates of the chosen item, for the chosen party too in wine-shop mode, and lets
 * one rate at a time be added or changed. A move in either list goes through listRowChanged to
 * showRates, which refills msgRemark, and showCurrentRate copies its current row into the detail
 * boxes that a save reads. m_filling is true while code fills or clears the lists and the grid, so
 * their row signals do not start reads halfway. The mode held by form decides which frames can be
 * used and whether a save adds a rate or changes one.
 */
#include "stock/ui/changeableratewindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/rowset.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datagrid.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"
#include "stock/changeableratestore.h"
#include "stock/itemmasterreads.h"
#include "stock/partylookups.h"
#include "stock/ui/listlook.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;

namespace {

// Both lists have this column order, so currentItem and currentParty find the code in the same
// place.
enum ListColumn { ListSerial, ListName, ListCode };
// Matches the headings in setGrid and the cells added in showRates. RateId has no width but is
// read back to tell which rate is being changed.
enum RateColumn { RateSerial, RateDate, Rate1, Rate2, Rate3, RateId };

}  // namespace

frmChangeableRate::frmChangeableRate(QWidget* parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmChangeableRate"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_items = new RowSet(this);
    m_parties = new RowSet(this);

    fraRemarkCategory = new QGroupBox(QStringLiteral("Item"), this);
    msgList = named(new DataGrid(fraRemarkCategory), "msgList");
    (new QVBoxLayout(fraRemarkCategory))->addWidget(msgList);
    fraParty = new QGroupBox(QStringLiteral("Party"), this);
    msgParty = named(new DataGrid(fraParty), "msgParty");
    (new QVBoxLayout(fraParty))->addWidget(msgParty);
    fraRemarkCategory->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    fraParty->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The detail frame and the record buttons must exist before the layouts below take them in.
    buildDetail();
    msgRemark = named(new FlexGrid(this), "msgRemark");
    buildButtons();

    auto* middle = new QVBoxLayout;
    middle->addWidget(fraDetail);
    middle->addWidget(msgRemark, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {form->cmdAdd, form->cmdModify, form->cmdSave}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(form->cmdCancel);
    buttons->addWidget(form->cmdClose);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraRemarkCategory);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    layout->addWidget(fraParty);

    // The item's name becomes the title of the detail frame, not of the list's own frame, so the
    // rates are seen under the item they belong to.
    connect(msgList, &DataGrid::rowColChanged, this, [this] {
        if (!m_filling) listRowChanged(msgList, fraDetail);
    });
    connect(msgParty, &DataGrid::rowColChanged, this, [this] {
        if (!m_filling) listRowChanged(msgParty, fraParty);
    });
    connect(msgRemark, &FlexGrid::rowColChanged, this, [this] {
        if (!m_filling) showCurrentRate();
    });
    boxes::readableWhenLocked(fraDetail);
}

void frmChangeableRate::buildDetail()
{
    fraDetail = named(new QGroupBox(this), "fraDetail");
    // Child widgets inherit this bold font, so the loop that takes it off again has to run last,
    // after the form layout has made its labels.
    QFont bold = fraDetail->font();
    bold.setBold(true);
    fraDetail->setFont(bold);
    txtSNo = new QLineEdit(fraDetail);
    txtSNo->setEnabled(false);  // shown, never typed into
    dtpDate = named(new DateBox(fraDetail), "dtpDate");
    dtpDate->setMaximumWidth(twips(1800));
    // Lets eventFilter see Tab before the date box does.
    dtpDate->installEventFilter(this);
    txtRate = new QLineEdit(fraDetail);
    txtRate2 = new QLineEdit(fraDetail);
    txtRate3 = new QLineEdit(fraDetail);
    txtRate->setObjectName(QStringLiteral("txtRate"));
    txtRate2->setObjectName(QStringLiteral("txtRate2"));
    txtRate3->setObjectName(QStringLiteral("txtRate3"));
    txtRate2->setToolTip(QStringLiteral("Rate2"));
    txtRate3->setToolTip(QStringLiteral("Rate3"));
    for (QLineEdit* box : {txtRate, txtRate2, txtRate3}) {
        attachKeyFilter(box, KeyFilterKind::Number);
        selectWholeTextOnFocus(box);
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(twips(1200));
    }
    // These two boxes are never shown. txtID carries the Id that a save uses, and a blank
    // txtItemCode tells cmdModify_Click that no rate is on show.
    txtID = new QLineEdit(fraDetail);
    txtItemCode = new QLineEdit(fraDetail);
    txtID->setVisible(false);
    txtItemCode->setVisible(false);
    txtSNo->setMaximumWidth(twips(1200));

    // This local layout hides the member of the same name, which buildButtons creates only later.
    auto* form = new QFormLayout(fraDetail);
    form->addRow(QStringLiteral("S. No.:"), txtSNo);
    form->addRow(QStringLiteral("Date:"), dtpDate);
    form->addRow(QStringLiteral("Rate:"), txtRate);
    auto* more = new QHBoxLayout;
    more->addWidget(txtRate2);
    more->addWidget(txtRate3);
    more->addStretch();
    form->addRow(QString(), more);
    // Only the frame's caption is bold.
    for (QWidget* w : fraDetail->findChildren<QWidget*>()) {
        QFont f = w->font();
        f.setBold(false);
        w->setFont(f);
    }
}

void frmChangeableRate::buildButtons()
{
    form = new RecordMode(this, this, RecordMode::Look{.icons = false, .withDelete = false, .minWidthTwips = 1095});
    // The lists are locked while the detail is open, so the item and party read at save time are
    // those the edit began with.
    form->setSteps(RecordMode::dialogSteps(this, [this](FormMode, bool editing) {
        fraRemarkCategory->setEnabled(!editing);
        fraParty->setEnabled(!editing);
        fraDetail->setEnabled(editing);
    }));
    // The caption is read when it is asked for, because the opener sets it only after the
    // constructor has run.
    form->setStem([this] { return strFormCaption; });
}

// The item and party lists take their columns when getData binds them to their rows.
void frmChangeableRate::setGrid()
{
    // Needs m_wineShop to be set already. Outside wine-shop mode the width is 0, which hides Rate2
    // and Rate3 while their cells stay in the grid.
    const int rateWidth = m_wineShop ? twips(800) + 16 : 0;
    msgRemark->setCols(6);
    msgRemark->setFixedRows(1);
    const QStringList headings = {QStringLiteral("SN"),    QStringLiteral("Date"),  QStringLiteral("Rate1"),
                                  QStringLiteral("Rate2"), QStringLiteral("Rate3"), QStringLiteral("ID")};
    for (int c = 0; c < headings.size(); ++c) msgRemark->setTextMatrix(0, c, headings[c]);
    msgRemark->setColWidth(RateSerial, twips(400) + 12);
    msgRemark->setColWidth(RateDate, twips(1100) + 16);
    msgRemark->setColWidth(Rate1, twips(800) + 16);
    msgRemark->setColWidth(Rate2, rateWidth);
    msgRemark->setColWidth(Rate3, rateWidth);
    msgRemark->setColWidth(RateId, 0);
    msgRemark->setColAlignment(RateSerial, Qt::AlignRight | Qt::AlignVCenter);
    for (int c : {int(RateDate), int(Rate1), int(Rate2), int(Rate3)})
        msgRemark->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // Hidden columns add 0 here, so the minimum width grows only with the columns in view.
    int width = 2 * msgRemark->frameWidth() + 24;
    for (int c = 0; c < msgRemark->cols(); ++c) width += msgRemark->colWidth(c);
    msgRemark->setMinimumWidth(width);
}

void frmChangeableRate::getData()
{
    m_filling = true;
    // A list that cannot be read is reported and still bound below, so the window opens without
    // its rows.
    if (!stock::openItemList(*m_items, g_cnnMain, strTableCategoryName)) msgBox(m_items->lastError().text());
    if (!stock::openPartyList(*m_parties, g_cnnMain)) msgBox(m_parties->lastError().text());
    msgList->setDataSource(m_items);
    msgParty->setDataSource(m_parties);
    // The widths can be set only now, since the columns come with the data source.
    setupNameList(msgList, twips(2800));
    setupNameList(msgParty, twips(3800));
    m_filling = false;
}

void frmChangeableRate::load()
{
    // Must come first: setGrid and the reads started by listRowChanged depend on the mode.
    m_wineShop = g_blnUseAsWineShop;
    txtRate2->setVisible(m_wineShop);
    txtRate3->setVisible(m_wineShop);
    setWindowTitle(strFormCaption);
    setGrid();
    getData();
    // Both lists get their first row with the signals held back, since in wine-shop mode the rates
    // can be read only when an item and a party are both chosen. The two calls after it then set
    // the titles and show the rates.
    m_filling = true;
    if (msgList->rows() > 0) msgList->setRow(0);
    if (msgParty->rows() > 0) msgParty->setRow(0);
    m_filling = false;
    listRowChanged(msgList, fraDetail);
    listRowChanged(msgParty, fraParty);
    form->setMode(FormMode::View, false);
    adjustSize();
    // The size is fixed only after the wine-shop boxes are shown or hidden and the grid has its
    // minimum width.
    setFixedSize(size());
    boxes::centreOnScreen(this);
}

QString frmChangeableRate::currentItem() const
{
    // Without a current row the code is empty, which the callers take as nothing chosen.
    return msgList->row() >= 0 ? msgList->textMatrix(msgList->row(), ListCode) : QString();
}

QString frmChangeableRate::currentParty() const
{
    return msgParty->row() >= 0 ? msgParty->textMatrix(msgParty->row(), ListCode) : QString();
}

void frmChangeableRate::listRowChanged(DataGrid* list, QGroupBox* frame)
{
    if (list->rows() == 0) {
        frame->setTitle(QString());
        // Outside wine-shop mode the rates are every party's, so they stay without parties.
        if (list == msgList || m_wineShop) clearDetail();
        return;
    }
    frame->setTitle(list->row() >= 0 ? list->textMatrix(list->row(), ListName) : QString());
    msgRowColChange(*list);  // the list keeps its current row in view
    showRates();
}

void frmChangeableRate::clearDetail()
{
    // Clearing the grid may move its current row, and the guard keeps that from filling the boxes
    // again.
    m_filling = true;
    msgRemark->clearRows();
    m_filling = false;
    for (QLineEdit* box : {txtItemCode, txtRate, txtRate2, txtRate3, txtSNo, txtID}) box->clear();
    dtpDate->setDate(Clock::today());
}

void frmChangeableRate::showRates()
{
    const QString item = currentItem();
    // Outside wine-shop mode a rate is every party's, so no party need be chosen.
    if (item.trimmed().isEmpty() || (m_wineShop && currentParty().trimmed().isEmpty())) return;
    const Fetched<QVector<stock::ListedRate>> listed =
        stock::listChangeableRates(g_cnnMain, item, m_wineShop, currentParty());
    showFailure(listed.failure);
    const QVector<stock::ListedRate>& rates = listed.value();
    if (rates.isEmpty()) {
        clearDetail();
        return;
    }
    m_filling = true;
    msgRemark->clearRows();
    int serial = 0;
    for (const stock::ListedRate& r : rates)
        msgRemark->addRow({QString::number(++serial), r.dateText, r.rate1, r.rate2, r.rate3, r.id});
    // Row 0 is the heading, so this picks the first rate. The signal is held back and
    // showCurrentRate is called once, after the grid is complete.
    msgRemark->setRow(1);
    m_filling = false;
    showCurrentRate();
}

void frmChangeableRate::showCurrentRate()
{
    const int row = msgRemark->row();
    // Passes over the heading and a grid without rates: with one fixed row and four rows in all,
    // only rows 1 to 3 are shown.
    if (row < msgRemark->fixedRows() || row >= msgRemark->rows()) return;
    // A new row keeps the Id it will be saved under; the chosen row only lends its
    // date and rates.
    if (form->mode() != FormMode::Add) {
        txtSNo->setText(msgRemark->textMatrix(row, RateSerial));
        txtID->setText(msgRemark->textMatrix(row, RateId));
        txtItemCode->setText(currentItem());
    }
    txtRate->setText(msgRemark->textMatrix(row, Rate1));
    txtRate2->setText(msgRemark->textMatrix(row, Rate2));
    txtRate3->setText(msgRemark->textMatrix(row, Rate3));
    const QDate date = parseDate(msgRemark->textMatrix(row, RateDate));
    // A date text that cannot be parsed shows as today.
    dtpDate->setDate(date.isValid() ? date : Clock::today());
}

bool frmChangeableRate::eventFilter(QObject* watched, QEvent* event)
{
    // Tab leaves the date for the rate, as in every other box.
    if (watched == dtpDate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // Shift+Tab arrives as Key_Backtab and moves backwards. Returning true keeps the key
            // from the date box, which would otherwise handle it as well.
            focusNextPrevChild(key == Qt::Key_Tab);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmChangeableRate::cmdAdd_Click()
{
    // A rate needs an item, and in wine-shop mode a party too, so nothing starts until they are
    // chosen.
    if (!m_blnAdd || form->editing() || currentItem().isEmpty() || (m_wineShop && currentParty().isEmpty())) return;
    for (QLineEdit* box : {txtSNo, txtItemCode, txtRate, txtRate2, txtRate3, txtID}) box->clear();
    dtpDate->setDate(Clock::today());
    // The new Id is fetched before the edit starts and stays in the hidden box until the save.
    txtID->setText(shownValue(stock::nextChangeableRateId(g_cnnMain)));
    form->setMode(FormMode::Add, true);
    dtpDate->setFocus();
}

void frmChangeableRate::cmdModify_Click()
{
    // clearDetail blanks txtItemCode when the item has no rates, so there is then nothing to
    // modify.
    if (!m_blnModify || form->editing() || msgList->rows() == 0 || txtItemCode->text().trimmed().isEmpty()) return;
    form->setMode(FormMode::Edit, true);
    dtpDate->setFocus();
}

void frmChangeableRate::cmdSave_Click()
{
    if (!form->editing()) return;
    stock::ChangeableRate rate;
    rate.id = txtID->text();
    rate.itemCode = currentItem();
    rate.partyCode = currentParty();
    rate.date = dtpDate->date();
    rate.rate = txtRate->text();
    rate.rate2 = txtRate2->text();
    rate.rate3 = txtRate3->text();
    const SaveResult saved =
        stock::saveChangeableRate(g_cnnMain, rate, form->mode() == FormMode::Add, m_wineShop, g_strExhibitionCode);
    // Puts the cursor in the rate box when one of the reasons concerns the rate; other reasons
    // leave the focus alone.
    const auto focusRate = [this](const Reasons& reasons) {
        for (const Reason& r : reasons)
            if (r.field == stock::RateField) {
                txtRate->setFocus();
                return;
            }
    };
    // After a refused save the window stays in its edit mode with the typed values, so they can be
    // corrected and saved again.
    if (showWhyNotSaved(saved, focusRate)) return;
    // The mode changes before the rates are read again, because in Add mode showCurrentRate would
    // leave the serial number, Id and item code as they were.
    form->setMode(FormMode::View, false);
    showRates();
}

void frmChangeableRate::cmdCancel_Click()
{
    // View mode comes first here too, so that the stored row replaces everything typed, the Id of
    // an abandoned new rate included.
    form->setMode(FormMode::View, false);
    showRates();
}
