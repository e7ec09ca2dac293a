/*
 * Shows, walks through, adds and saves member fee vouchers, one at a time. getDetail fills the
 * code, number, remark and date boxes from the store, and onSave builds the document from the same
 * four. The hidden code box records which voucher is on show, and walking starts from it.
 * layOutGrid resets the grid to its caption row, and the row helpers work below that row, relying
 * on a line's row index also being its number in column 0.
 */
#include "accounts/ui/memberfeewindow.h"

#include "accounts/memberfeestore.h"
#include "accounts/ui/voucherfields.h"  // voucherMode, voucherToday, walkButtons
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/smalldialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace accounts;

namespace {

// The captions and widths in layOutGrid are indexed up to this count, so both arrays must grow
// with it.
constexpr int kGridColumns = 7;
constexpr int kEntryRows = 50;
constexpr int kAddItemRows = 5;

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

frmVoucher::frmVoucher(QWidget* parent) : WalkedWindow(QStringLiteral("frmVoucher"), parent, Arrows::Walk)
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    for (int i : {CodeField, NameField, RemarkField}) {
        txtFields[i] = new QLineEdit(fraDetail);
        txtFields[i]->setObjectName(QStringLiteral("txtFields%1").arg(i));
    }
    txtFields[CodeField]->hide();
    // The number is never typed: it comes from a voucher read by getDetail or from the result of a
    // save.
    txtFields[NameField]->setEnabled(false);
    txtFields[RemarkField]->setMaxLength(kMemberFeeRemarkLength);
    dtpDate[DateField] = new DateBox(fraDetail);
    dtpDate[DateField]->setObjectName(QStringLiteral("dtpDate4"));
    dtpDate[DateField]->setDate(voucherToday());
    msgItem = new FlexGrid(fraDetail);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    cmdInsertBlankRow = button(QStringLiteral("Insert &Blank Row"), "cmdInsertBlankRow", fraDetail);
    cmdAddItem = button(QStringLiteral("Add &Item"), "cmdAddItem", fraDetail);
    cmdRemoveItem = button(QStringLiteral("&Remove Item"), "cmdRemoveItem", fraDetail);
    connect(cmdAddItem, &QPushButton::clicked, this, &frmVoucher::addItem);
    connect(cmdInsertBlankRow, &QPushButton::clicked, this, [this] {
        // Row 0 holds the captions; an insertion there would push them down into the lines.
        if (msgItem->row() >= 1) insertBlankRow(msgItem->row());
    });
    connect(cmdRemoveItem, &QPushButton::clicked, this, [this] {
        // Only a line row is removed: the caption row stays where it is.
        const int row = msgItem->row();
        if (row < 1 || row >= msgItem->rows()) return;
        if (msgBox(QStringLiteral("Remove this item"), MsgButtons::YesNo, MsgIcon::None, QString(), MsgAnswer::No)
            == MsgAnswer::Yes)
            removeGridRow(row);
    });

    auto* detail = new QGridLayout(fraDetail);
    detail->addWidget(new QLabel(QStringLiteral("Sl No.:"), fraDetail), 0, 0);
    detail->addWidget(txtFields[NameField], 0, 1);
    detail->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 2, Qt::AlignRight);
    detail->addWidget(dtpDate[DateField], 0, 3);
    detail->addWidget(msgItem, 1, 0, 1, 5);
    auto* rowButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdAddItem, cmdRemoveItem, cmdInsertBlankRow}) rowButtons->addWidget(b);
    rowButtons->addStretch();
    detail->addLayout(rowButtons, 2, 0, 1, 5);
    detail->addWidget(new QLabel(QStringLiteral("Remark :"), fraDetail), 3, 0);
    detail->addWidget(txtFields[RemarkField], 3, 1, 1, 4);
    detail->setColumnStretch(4, 1);
    detail->setRowStretch(1, 1);
    setTabOrder(dtpDate[DateField], txtFields[RemarkField]);

    makeRecordButtons([this] { return m_strFormCaption; },
                      {.remove = [] {},  // vouchers are never deleted here
                       .lock = [this](FormMode, bool editing) {
                           // Walking and editing exclude each other. The grid and its row buttons
                           // are children of fraDetail, so enabling or disabling the frame covers
                           // them too.
                           walking().setVisible(!editing);
                           fraDetail->setEnabled(editing);
                       }});

    QVBoxLayout* column = documentButtonColumn(form, cmdGoTo);
    column->addLayout(walkRow(walking()));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraDetail, 1);
    layout->addLayout(column);
    boxes::selectWholeTextOnFocus(this);
    boxes::readableWhenLocked(fraDetail);
    setGridLayout();
    setMinimumSize(boxes::twips(11475), boxes::twips(6000));
}

void frmVoucher::load()
{
    m_blnIsPayment = true;
    setForm(1, false);
    setGridLayout();
    walk(Walk::Last);
    boxes::centreInParent(this);
}

void frmVoucher::setGridLayout() { layOutGrid(false); }

// Resets the grid to the caption row alone. With captionsFixed the captions become a fixed
// heading, as Add needs; without it they are an ordinary row 0.
void frmVoucher::layOutGrid(bool captionsFixed)
{
    // The fixed row is released first so that the row count can fall to 0, which discards the old
    // cells; only then is the grid built up again.
    msgItem->setFixedRows(0);
    msgItem->setRows(0);
    msgItem->setFixedRows(captionsFixed ? 1 : 0);
    msgItem->setRows(1);
    msgItem->setCols(kGridColumns);
    const QString captions[] = {QStringLiteral("S.N."), QStringLiteral("S.N."), QStringLiteral("Code"),
                                QStringLiteral("Account"), QStringLiteral("Dr."), QStringLiteral("Cr."),
                                QStringLiteral("Narration")};
    // In twips. The second S.N. column and the Code column have width 0: out of sight, but still
    // counted in the column numbers.
    const int widths[] = {400, 0, 0, 2000, 1000, 1000, 4000};
    msgItem->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    msgItem->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < kGridColumns; ++c) {
        msgItem->setTextMatrix(0, c, captions[c]);
        msgItem->setColWidth(c, boxes::twips(widths[c]));
    }
    // The current row is left on the captions, where the insert and remove buttons do nothing
    // until a line is chosen.
    msgItem->setRow(0);
    msgItem->setCol(1);
}

// The row count before growing is both the index and the number of the new row, because the
// captions take row 0: with 51 rows present, the new one has index 51 and shows 51. The caption
// row must therefore exist already.
void frmVoucher::appendNumberedRow()
{
    const int row = msgItem->rows();
    msgItem->setRows(row + 1);
    msgItem->setTextMatrix(row, 0, QString::number(row));
}

void frmVoucher::addItem()
{
    for (int i = 0; i < kAddItemRows; ++i) appendNumberedRow();
}

void frmVoucher::removeGridRow(int row)
{
    const int last = msgItem->rows() - 1;
    for (int r = row; r < last; ++r)
        for (int c = 1; c < kGridColumns; ++c) msgItem->setTextMatrix(r, c, msgItem->textMatrix(r + 1, c));
    msgItem->setRows(last);
}

void frmVoucher::insertBlankRow(int row)
{
    appendNumberedRow();
    for (int r = msgItem->rows() - 1; r > row; --r)
        for (int c = 1; c < kGridColumns; ++c) msgItem->setTextMatrix(r, c, msgItem->textMatrix(r - 1, c));
    for (int c = 1; c < kGridColumns; ++c) msgItem->setTextMatrix(row, c, QString());
}

void frmVoucher::getDetail(const QString& strRegistrationCode)
{
    ensureLoaded();
    setGridLayout();
    // A blank code is looked up as 0, so it takes the same path as any other code.
    const QString code = strRegistrationCode.trimmed().isEmpty() ? QStringLiteral("0") : strRegistrationCode;
    const Fetched<std::optional<MemberFeeVoucher>> read = loadMemberFee(g_cnnMain, code);
    // After a failed read the boxes keep what they showed before.
    if (!read.ok()) {
        showFailure(read.failure);
        return;
    }
    // No voucher found is not a failure: the boxes are emptied, the hidden code among them, and
    // the date is set to today.
    const std::optional<MemberFeeVoucher>& doc = read.value();
    txtFields[CodeField]->setText(doc ? doc->code : QString());
    txtFields[NameField]->setText(doc ? doc->name : QString());
    txtFields[RemarkField]->setText(doc ? doc->remark : QString());
    dtpDate[DateField]->setDate(doc && doc->date.isValid() ? doc->date : voucherToday());
}

QString frmVoucher::shownCode() const { return txtFields[CodeField]->text(); }

// The move starts from the hidden code, not from the number on show.
Fetched<QString> frmVoucher::walkTarget(Walk move)
{
    return walkMemberFees(g_cnnMain, g_strExhibitionCode, move, shownCode());
}

Fetched<QString> frmVoucher::codeOfNumber(const QString& typed)
{
    return memberFeeCodeByNumber(g_cnnMain, g_strExhibitionCode, typed);
}

void frmVoucher::onAdd()
{
    // Must come before the boxes are cleared, since shownCode reads one of them.
    rememberShown();
    for (int i : {CodeField, NameField, RemarkField}) txtFields[i]->clear();
    dtpDate[DateField]->setDate(voucherToday());
    // The entry layout: the captions fixed above 50 numbered rows.
    layOutGrid(true);
    for (int i = 0; i < kEntryRows; ++i) appendNumberedRow();
    // layOutGrid left the current row on the captions; from row 1 the row buttons work at once.
    msgItem->setRow(1);
    // Begins the edit before the focus is set, because the date box cannot take it while fraDetail
    // is disabled.
    beginAdd();
    dtpDate[DateField]->setFocus();
}

void frmVoucher::onSave()
{
    MemberFeeVoucher doc;
    // A new voucher goes to the store without a code; the code and number it receives come back in
    // the result.
    if (form->mode() != FormMode::Add) doc.code = txtFields[CodeField]->text();
    doc.name = txtFields[NameField]->text();
    doc.date = dtpDate[DateField]->date();
    doc.remark = txtFields[RemarkField]->text();
    const SaveResult saved = saveMemberFee(g_cnnMain, doc, g_strExhibitionCode, g_strUserCode);
    // When the save is refused the entries stay in the boxes and the edit goes on.
    if (showWhyNotSaved(saved)) return;
    // The voucher is not read again after this save, so its code and number are put in here.
    // Without them a new voucher would show no number, and shownCode would be empty for the next
    // walk.
    txtFields[CodeField]->setText(saved.code);
    txtFields[NameField]->setText(saved.number);
    viewSaved(saved.code, Reread::No);
}
