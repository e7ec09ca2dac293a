/*
 * Builds the brand list and the item rate grid that the rate windows share, and the base class
 * that joins them. A brand change calls the window's showItems, while the rate buttons run its
 * modify, save and cancel steps. Typing and Update SP work on the grid's cells alone; nothing is
 * stored until saveRates commits the open cell, hands the Code and SP pairs to the window's store
 * function, goes back to View and has the rows shown again, in that order. The window's lock step
 * has to pass the editing state on through setEditing.
 */
#include "stock/ui/rategridpanel.h"

#include "core/keyfilters.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "stock/salerates.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using boxes::named;
using boxes::twips;

RateGridPanel::RateGridPanel(const QString& secondBase, int spColumn, int codeColumn, int mrpColumn, QWidget* parent)
    : QGroupBox(QStringLiteral("Item"), parent), spCol(spColumn), codeCol(codeColumn), mrpCol(mrpColumn)
{
    setObjectName(QStringLiteral("fraRemark"));
    txtSPChange = named(new QLineEdit(this), "txtSPChange");
    txtSPChangeByDiscount = named(new QLineEdit(this), "txtSPChangeByDiscount");
    for (QLineEdit* box : {txtSPChange, txtSPChangeByDiscount}) {
        attachKeyFilter(box, KeyFilterKind::Number);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(twips(700));
    }
    chkMRP = named(new QRadioButton(QStringLiteral("MRP"), this), "chkMRP");
    chkMRP->setChecked(true);
    chkNLC = named(new QRadioButton(secondBase, this), "chkNLC");
    cmdUpdate = named(new QPushButton(QStringLiteral("Update SP"), this), "cmdUpdate");
    msgRemark = named(new FlexGrid(this), "msgRemark");

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Update SP by "), this), 0, 0);
    layout->addWidget(txtSPChange, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("% of"), this), 0, 2);
    layout->addWidget(chkMRP, 0, 3);
    layout->addWidget(chkNLC, 0, 4);
    layout->addWidget(cmdUpdate, 0, 5, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Update SP by giving discount of"), this), 1, 0);
    layout->addWidget(txtSPChangeByDiscount, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("% on"), this), 1, 2);
    layout->setColumnStretch(6, 1);
    layout->addWidget(msgRemark, 2, 0, 1, 7);
    layout->setRowStretch(2, 1);

    connect(cmdUpdate, &QPushButton::clicked, this, &RateGridPanel::cmdUpdate_Click);
    connect(msgRemark, &FlexGrid::beforeEdit, this,
            [this](int, int col, bool& cancel) { cancel = !m_editing || col != spCol; });
    // Enter (13) is left as it is. In the SP column other keys go through checkForNumber; in
    // another column the key becomes 0.
    connect(msgRemark, &FlexGrid::keyPressEdit, this, [this](int, int col, int& key) {
        if (key == 13) return;
        key = col == spCol ? checkForNumber(key) : 0;
    });
}

void RateGridPanel::setEditing(bool editing)
{
    m_editing = editing;
    // A cell still open when editing ends is dropped, not written to the grid. saveRates commits
    // before it leaves editing, so the drop matters for a cancel.
    if (!editing && msgRemark->isEditing()) msgRemark->discardEdit();
    msgRemark->setEditable(editing);
}

void RateGridPanel::cmdUpdate_Click()
{
    if (!m_editing) return;
    // Both percentage boxes go in and the one result is written back to txtSPChange, so the box
    // shows the percentage that the loop applies to each row.
    txtSPChange->setText(stock::updatePercent(txtSPChange->text(), txtSPChangeByDiscount->text()));
    for (int row = msgRemark->fixedRows(); row < msgRemark->rows(); ++row) {
        // MRP is the base when checked; otherwise the second base column if one is set, else the
        // callback. With secondBaseCol at its default of -1 the base is secondBaseOf(row), and row
        // counts the headings too: under one heading row the first item is row 1. With neither
        // source the base stays 0.
        double base = 0;
        if (chkMRP->isChecked())
            base = Val(msgRemark->textMatrix(row, mrpCol));
        else if (secondBaseCol >= 0)
            base = Val(msgRemark->textMatrix(row, secondBaseCol));
        else if (secondBaseOf)
            base = secondBaseOf(row);
        msgRemark->setTextMatrix(row, spCol, stock::updatedRate(txtSPChange->text(), base));
    }
}

RateGridPanel::Rates RateGridPanel::rates() const
{
    // Takes each item row, changed or not. The SP goes out as text, so a blank cell reaches the
    // store as an empty string.
    QVector<QPair<QString, QString>> out;
    for (int row = msgRemark->fixedRows(); row < msgRemark->rows(); ++row)
        out.push_back({msgRemark->textMatrix(row, codeCol), msgRemark->textMatrix(row, spCol)});
    return out;
}

#include "core/globals.h"
#include "core/ui/saveoutcome.h"

#include <QHeaderView>
#include <QVBoxLayout>

BrandListFrame::BrandListFrame(int codeCol, int nameCol, QWidget* parent)
    : QGroupBox(QStringLiteral("Brand"), parent), m_codeCol(codeCol), m_nameCol(nameCol)
{
    setObjectName(QStringLiteral("fraRemarkCategory"));
    msgList = named(new FlexGrid(this), "msgList");
    msgList->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgList->horizontalHeader()->setVisible(false);
    msgList->setCols(3);
    msgList->setColWidth(0, twips(400));
    msgList->setColWidth(m_nameCol, twips(2800));
    // Zero width hides the code but leaves it in the cell, where currentCode reads it.
    msgList->setColWidth(m_codeCol, 0);
    msgList->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    msgList->setMinimumWidth(twips(3200) + 4 * msgList->frameWidth() + 20);
    (new QVBoxLayout(this))->addWidget(msgList);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    connect(msgList, &FlexGrid::rowColChanged, this, [this] {
        if (!m_loading) emit brandChanged();
    });
}

bool BrandListFrame::load()
{
    // Filling the list and choosing its first row can raise rowColChanged; the flag holds
    // brandChanged back meanwhile. The caller therefore has to show the items itself after a load.
    m_loading = true;
    msgList->setRows(0);
    Fetched<QVector<stock::NamedCode>> brands = stock::brandList(g_cnnMain);
    showFailure(brands.failure);
    for (const stock::NamedCode& b : brands.value()) {
        QStringList row(3);
        // The count is taken before the row is added, so the first brand gets 0 + 1 = 1.
        row[0] = QString::number(msgList->rows() + 1);
        row[m_codeCol] = b.code;
        row[m_nameCol] = b.name;
        msgList->addRow(row);
    }
    if (msgList->rows() > 0) msgList->setRow(0);
    m_loading = false;
    return brands.ok();
}

bool BrandListFrame::isEmpty() const { return msgList->rows() == 0; }

QString BrandListFrame::currentCode() const
{
    const int row = msgList->row();
    return row < 0 ? QString() : msgList->textMatrix(row, m_codeCol);
}

void RateGridPanel::saveRates(RecordMode* form, const std::function<Failure(const Rates&)>& store,
                              const std::function<void()>& reshow)
{
    // Must come before rates(), which reads the cells: text still in the open editor would be
    // missing from the save.
    msgRemark->commitEdit();
    const Failure failure = store(rates());
    if (failure.failed()) {
        showFailure(failure);
        return;
    }
    form->setMode(FormMode::View, false);
    reshow();
}

BrandRateWindow::BrandRateWindow(const QString& objectName, QWidget* parent) : RecordWindow(parent)
{
    setObjectName(objectName);
    setModal(true);
}

void BrandRateWindow::makeRateButtons(std::function<void(FormMode mode, bool editing)> lock)
{
    cmdSetSPOfAnItem = named(new QPushButton(QStringLiteral("Set SP of &Item"), this), "cmdSetSPOfAnItem");
    form = new RecordMode(this, this, RecordMode::Look{.icons = false, .withAdd = false, .withDelete = false});
    form->setSteps({.modify = [this] { cmdModify_Click(); },
                    .save = [this] { cmdSave_Click(); },
                    .cancel = [this] { cmdCancel_Click(); },
                    .close = [this] { reject(); },
                    .lock = std::move(lock)});
    // The brand frame must exist by now: a connect from a null pointer makes no connection, and
    // choosing a brand would not show its items.
    connect(fraRemarkCategory, &BrandListFrame::brandChanged, this, &BrandRateWindow::showItems);
    connect(cmdSetSPOfAnItem, &QPushButton::clicked, this, &BrandRateWindow::cmdSetSPOfAnItem_Click);
}

void BrandRateWindow::showEvent(QShowEvent* event)
{
    Form_Load();
    RecordWindow::showEvent(event);
}

void BrandRateWindow::Form_Load() { m_loadOnce.ensure(); }

void BrandRateWindow::getData() { fraRemarkCategory->load(); }

void BrandRateWindow::cmdCancel_Click()
{
    // Typed and computed rates live in the grid alone, so reading the items again is what undoes
    // them.
    form->setMode(FormMode::View, false);
    showItems();
}
