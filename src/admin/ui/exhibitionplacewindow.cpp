/*
 * Keeps the places of each working period: a grid of periods drives a grid of places, and the
 * current place fills the detail boxes below. A row change in the first grid runs showPlaces, and
 * one in the second runs showCurrentPlace; m_filling mutes both while code itself changes a grid.
 * Editing locks the grids and opens the boxes, so the period and place being edited cannot change
 * midway. Save and Cancel both return to view mode and read the places again.
 */
#include "admin/ui/exhibitionplacewindow.h"

#include "admin/exhibitionstore.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;

namespace {

// Column numbers of the two grids. Their order must match the values passed to addRow in getData
// and showPlaces, and the column counts in setGrid.
enum ListColumn { ListSerial, ListName, ListCode };
enum PlaceColumn { PlaceSerial, PlaceName, PlaceFrom, PlaceTo, PlaceCode };

}  // namespace

frmExhibitionPlace::frmExhibitionPlace(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExhibitionPlace"));
    setModal(true);
    fraRemarkCategory = new QGroupBox(QStringLiteral("Exhibition"), this);
    msgList = named(new FlexGrid(fraRemarkCategory), "msgList");
    auto* left = new QVBoxLayout(fraRemarkCategory);
    left->addWidget(msgList);
    msgRemark = named(new FlexGrid(this), "msgRemark");
    buildDetail();

    form = new RecordMode(this, this, RecordMode::Look{.icons = false, .withDelete = false, .minWidthTwips = 1095});
    // Locking the periods while editing matters for saving: cmdSave_Click takes the period from
    // the row highlighted at that moment.
    form->setSteps(RecordMode::dialogSteps(this, [this](FormMode, bool editing) {
        fraRemarkCategory->setEnabled(!editing);
        msgRemark->setEnabled(!editing);
        fraRemark->setEnabled(editing);
        form->cmdSave->setDefault(editing);
    }));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    form->addTo(buttons);

    auto* right = new QVBoxLayout;
    right->addWidget(msgRemark, 1);
    right->addWidget(fraRemark);
    auto* top = new QHBoxLayout;
    top->addWidget(fraRemarkCategory);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // Filling or clearing a grid can move its current row, and without the flag that would start a
    // read for a half-built list.
    connect(msgList, &FlexGrid::rowColChanged, this, [this] {
        if (!m_filling) showPlaces();
    });
    connect(msgRemark, &FlexGrid::rowColChanged, this, [this] {
        if (!m_filling) showCurrentPlace();
    });
    boxes::readableWhenLocked(fraRemark);
    boxes::selectWholeTextOnFocus(this);
}

void frmExhibitionPlace::buildDetail()
{
    fraRemark = new QGroupBox(this);
    txtPlace = named(new QLineEdit(fraRemark), "txtPlace");
    txtPlace->setMaxLength(50);
    // Never shown: it carries the code of the place in the boxes. Empty means no stored place is
    // shown, which cmdModify_Click relies on.
    txtCode = new QLineEdit(fraRemark);
    txtCode->setVisible(false);
    dtpDateFrom = new DateBox(fraRemark);
    dtpDateTo = new DateBox(fraRemark);
    auto* rows = new QFormLayout(fraRemark);
    rows->addRow(QStringLiteral("Place"), txtPlace);
    auto* dates = new QHBoxLayout;
    dates->addWidget(dtpDateFrom);
    dates->addSpacing(12);
    dates->addWidget(new QLabel(QStringLiteral("End Date:"), fraRemark));
    dates->addWidget(dtpDateTo);
    dates->addStretch();
    rows->addRow(QStringLiteral("Start Date:"), dates);
}

// The periods grid has no heading row, so its first period is row 0; the places grid has one, so
// its first place is row 1. The code columns get no width but stay readable.
void frmExhibitionPlace::setGrid()
{
    msgList->setFixedRows(0);
    msgList->setCols(3);
    msgList->setColWidth(ListSerial, twips(400) + 8);
    msgList->setColWidth(ListName, twips(2800));
    msgList->setColWidth(ListCode, 0);
    msgList->setColAlignment(ListSerial, Qt::AlignRight | Qt::AlignVCenter);
    msgList->setColAlignment(ListName, Qt::AlignLeft | Qt::AlignVCenter);
    msgList->setFixedWidth(twips(400) + twips(2800) + 2 * msgList->frameWidth() + 20);

    msgRemark->setCols(5);
    msgRemark->setFixedRows(1);
    const QStringList headings = {QString(), QStringLiteral("Place"), QStringLiteral("Date From"),
                                  QStringLiteral("Date To:"), QString()};
    for (int c = 0; c < headings.size(); ++c) msgRemark->setTextMatrix(0, c, headings[c]);
    msgRemark->setColWidth(PlaceSerial, twips(400) + 8);
    msgRemark->setColWidth(PlaceName, twips(3000));
    msgRemark->setColWidth(PlaceFrom, twips(1000) + 20);
    msgRemark->setColWidth(PlaceTo, twips(1000) + 20);
    msgRemark->setColWidth(PlaceCode, 0);
    msgRemark->setColAlignment(PlaceSerial, Qt::AlignRight | Qt::AlignVCenter);
    for (int c : {int(PlaceName), int(PlaceFrom), int(PlaceTo)})
        msgRemark->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    msgRemark->setMinimumWidth(twips(400) + twips(3000) + 2 * (twips(1000) + 20) + 2 * msgRemark->frameWidth() + 30);
}

// Leaves the places alone: row changes are muted here, so the caller must run showPlaces
// afterwards, as load does.
void frmExhibitionPlace::getData()
{
    const Fetched<QVector<ExhibitionListRow>> listed = listExhibitionsNewestFirst(g_cnnMain, strTableCategoryName);
    if (!listed.ok()) msgBox(listed.failure.description);
    const QVector<ExhibitionListRow>& rows = listed.value();
    m_filling = true;
    msgList->clearRows();
    int serial = 0;
    for (const ExhibitionListRow& r : rows) msgList->addRow({QString::number(++serial), r.name, r.code});
    m_filling = false;
}

void frmExhibitionPlace::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading waits for the show because the opener sets the caption and table names after
    // construction.
    m_loadOnce.ensure();
}

// The grids need their columns before rows go in. Row 0 is chosen with the handler muted, and
// showPlaces is then called once by hand, which also covers an empty list.
void frmExhibitionPlace::load()
{
    setWindowTitle(strFormCaption);
    setGrid();
    getData();
    if (msgList->rows() > 0) {
        m_filling = true;
        msgList->setRow(0);
        m_filling = false;
    }
    showPlaces();
    form->setMode(FormMode::View, false);
    adjustSize();
    boxes::centreOnScreen(this);
}

QString frmExhibitionPlace::highlightedPeriod() const
{
    // A current row of -1 is read as row 0, so when periods exist there is always one to work
    // with; the result is empty only without periods or with an empty code.
    return msgList->rows() > 0 ? msgList->textMatrix(std::max(0, msgList->row()), ListCode) : QString();
}

void frmExhibitionPlace::clearDetail()
{
    txtPlace->clear();
    txtCode->clear();
    dtpDateFrom->setDate(Clock::today());
    dtpDateTo->setDate(Clock::today());
}

// Reads the places of the highlighted period afresh and goes back to the first one, so after a
// save or cancel the highlight does not stay on the place that was edited.
void frmExhibitionPlace::showPlaces()
{
    m_filling = true;
    msgRemark->clearRows();
    m_filling = false;
    const QString period = highlightedPeriod();
    if (period.isEmpty()) {
        clearDetail();
        return;
    }
    const Fetched<QVector<ExhibitionPlace>> listed = placesOfExhibition(g_cnnMain, period, strTableSubcategoryName);
    if (!listed.ok()) msgBox(listed.failure.description);
    const QVector<ExhibitionPlace>& places = listed.value();
    m_filling = true;
    int serial = 0;
    for (const ExhibitionPlace& p : places)
        msgRemark->addRow({QString::number(++serial), p.place, dateText(p.dateFrom), dateText(p.dateTo), p.code});
    // Row 0 holds the headings. The move is muted, so showCurrentPlace is called directly below,
    // and it also clears the boxes when there are no places.
    if (!places.isEmpty()) msgRemark->setRow(1);
    m_filling = false;
    showCurrentPlace();
}

void frmExhibitionPlace::showCurrentPlace()
{
    // Only the heading row is left, as with 1 row against 1 fixed row, so there is no place to
    // show.
    if (msgRemark->rows() <= msgRemark->fixedRows()) {
        clearDetail();
        return;
    }
    int row = msgRemark->row();
    // The current row may stand on the heading: row 0 is then moved to row 1. The flag keeps that
    // move from calling this method again from within itself.
    if (row < msgRemark->fixedRows()) {
        row = msgRemark->fixedRows();
        m_filling = true;
        msgRemark->setRow(row);
        m_filling = false;
    }
    txtCode->setText(msgRemark->textMatrix(row, PlaceCode));
    txtPlace->setText(msgRemark->textMatrix(row, PlaceName));
    // The dates come back from the grid's text, so parseDate must understand what dateText wrote
    // in showPlaces. Text that gives no valid date shows as today.
    const QDate from = parseDate(msgRemark->textMatrix(row, PlaceFrom));
    const QDate to = parseDate(msgRemark->textMatrix(row, PlaceTo));
    dtpDateFrom->setDate(from.isValid() ? from : Clock::today());
    dtpDateTo->setDate(to.isValid() ? to : Clock::today());
}

void frmExhibitionPlace::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter saves only while editing. In view mode the key is used up here, so it does not
            // reach QDialog, which would press the default button.
            if (form->editing()) form->cmdSave->click();
            return;
        default: QDialog::keyPressEvent(event);
    }
}

void frmExhibitionPlace::cmdAdd_Click()
{
    // A place belongs to a period, so without one there is nothing to add it to.
    if (!m_blnAdd || msgList->rows() == 0) return;
    txtPlace->clear();
    // A new place has no code yet; the code of the place shown before must not go along with the
    // save.
    txtCode->clear();
    dtpDateFrom->setDate(Clock::today());
    dtpDateTo->setDate(Clock::today());
    form->setMode(FormMode::Add, true);
    txtPlace->setFocus();
}

void frmExhibitionPlace::cmdModify_Click()
{
    if (!m_blnModify || txtCode->text().trimmed().isEmpty()) return;
    form->setMode(FormMode::Edit, true);
    txtPlace->setFocus();
}

void frmExhibitionPlace::cmdSave_Click()
{
    // The order of the values is that of the struct's members: code, period, place, first day,
    // last day.
    const ExhibitionPlace place{txtCode->text(), highlightedPeriod(), txtPlace->text(), dtpDateFrom->date(),
                                dtpDateTo->date()};
    const SaveResult saved =
        saveExhibitionPlace(g_cnnMain, place, form->mode() == FormMode::Add, strTableSubcategoryName);
    // A refused save leaves the mode and the boxes as they are, so the user can correct the entry
    // and save again.
    if (showWhyNotSaved(saved, [this](const Reasons&) { txtPlace->setFocus(); })) return;
    form->setMode(FormMode::View, false);
    showPlaces();
}

// Nothing was kept of the earlier values, and Add has emptied the boxes, so the places are read
// again to fill them.
void frmExhibitionPlace::cmdCancel_Click()
{
    form->setMode(FormMode::View, false);
    showPlaces();
}
