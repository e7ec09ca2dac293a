#include "trades/ui/nozzlereadingwindow.h"

#include "core/ui/documentwalk.h"
#include "core/documentstore.h"
#include "core/globals.h"
#include "core/keyfilters.h"
#include "core/lookup.h"
#include "core/text.h"
#include "core/typeahead.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "stock/currentlookups.h"
#include "trades/nozzlereadingstore.h"
#include "trades/readinglines.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace trades;

// The arrow keys stay with the grid's nozzle lines.
frmNozzleReading::frmNozzleReading(QWidget* parent)
    : WalkedWindow(QStringLiteral("frmNozzleReading"), parent, Arrows::Ignored)
{
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    const auto box = [this](int index, bool shown) {
        auto* b = new QLineEdit(fraDetail);
        b->setObjectName(QStringLiteral("txtFields%1").arg(index));
        b->setVisible(shown);
        txtFields[index] = b;
        return b;
    };
    box(0, false);
    box(1, true)->setReadOnly(true);  // the number is given at the first save
    box(2, false);
    box(8, true)->setPlaceholderText(tr("Type to choose"));
    dtpDate = new DateBox(fraDetail);
    dtpDate->setObjectName(QStringLiteral("dtpDate12"));
    auto* fields = new QFormLayout(fraDetail);
    fields->addRow(QStringLiteral("S. No."), txtFields[ReadingNumberField]);
    fields->addRow(QStringLiteral("Date:"), dtpDate);
    fields->addRow(QStringLiteral("Shift"), txtFields[ReadingShiftField]);
    txtCode = new QLineEdit(this);
    txtName = new QLineEdit(this);
    for (QLineEdit* b : {txtCode, txtName}) b->hide();

    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    msgItem->setFixedRows(1);
    m_lines = new ReadingLineModel(this);
    msgItem->mirror(m_lines);
    const QVector<int> widths = readingWidths();
    int gridWidth = 0;
    for (int c = 0; c < kReadingColumns; ++c) {
        msgItem->setColWidth(c, boxes::twips(widths[c]));
        gridWidth += boxes::twips(widths[c]);
    }
    // Every column shows whole, with room for the scroll bar.
    msgItem->setMinimumWidth(gridWidth + msgItem->verticalScrollBar()->sizeHint().width() + 2 * msgItem->frameWidth() + 4);
    msgItem->setColAlignment(int(ReadingCol::SN), Qt::AlignRight | Qt::AlignVCenter);
    msgItem->setMinimumHeight(boxes::twips(3000));
    // The nozzle, fuel and operator names show whole, within reason, whatever the lines.
    const auto showNamesWhole = [this] {
        for (ReadingCol c : {ReadingCol::Nozzle, ReadingCol::Item, ReadingCol::Operator})
            msgItem->widenToNames(int(c), 1, msgItem->rows() - 1, boxes::twips(kNameColumnMaxTwips));
    };
    connect(m_lines, &QAbstractItemModel::modelReset, this, showNamesWhole);
    connect(m_lines, &QAbstractItemModel::dataChanged, this, showNamesWhole);
    connect(msgItem, &FlexGrid::keyPressEdit, this, [](int, int col, int& key) {
        if (col == int(ReadingCol::Opening) || col == int(ReadingCol::Closing)) key = checkForNumber(key);
    });
    connect(msgItem, &FlexGrid::afterEdit, this, [this](int row, int col) {
        m_lines->commitEdit(row - 1, static_cast<ReadingCol>(col), msgItem->textMatrix(row, col));
    });
    connect(msgItem, &FlexGrid::keyDownGrid, this, &frmNozzleReading::gridKey);

    makeRecordButtons(QStringLiteral("Nozzle Reading "),
                      {// Sheets are never deleted: the button is offered with the right and does nothing.
                       .remove = [] {},
                       .lock = [this](FormMode, bool editing) {
                           walking().setVisible(!editing);
                           fraDetail->setEnabled(editing);
                           msgItem->setEnabled(editing);
                           msgItem->setEditable(editing);
                       }});

    QHBoxLayout* bottom = walkRow(walking());
    bottom->addStretch();
    auto* body = new QVBoxLayout;
    body->addWidget(fraDetail);
    body->addLayout(bottom);
    body->addWidget(msgItem, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(documentButtonColumn(form, cmdGoTo));

    txtFields[ReadingShiftField]->installEventFilter(this);
    boxes::selectWholeTextOnFocus(this);
    boxes::readableWhenLocked(fraDetail);
    resize(boxes::twips(10800), boxes::twips(6600));
}

void frmNozzleReading::load()
{
    form->setMode(FormMode::View, false);
    dtpDate->setDate(voucherToday());
    fillNozzleGrid();
    walk(Walk::Last);
    boxes::centreInParent(this);
}

void frmNozzleReading::fillNozzleGrid()
{
    const Fetched<QVector<ReadingLine>> read =
        nozzleLines(g_cnnMain, g_strExhibitionCode, stock::currentPriceSettings(), dtpDate->date());
    showFailure(inProcedure(read.failure, QStringLiteral("fillNozzleGrid")));
    m_lines->setLines(rowsOf(read.value(), newSheetRow));
}

void frmNozzleReading::emptyHeader()
{
    for (int i : {0, 1, 2, 8}) txtFields[i]->clear();
    dtpDate->setDate(voucherToday());
}

void frmNozzleReading::getDetail(const QString& strRegistrationCode)
{
    ensureLoaded();
    fillNozzleGrid();
    const Fetched<std::optional<ReadingSheet>> read = loadReadingSheet(g_cnnMain, strRegistrationCode);
    if (!read.ok()) {
        showFailure(inProcedure(read.failure, QStringLiteral("getDetail")));
        return;
    }
    if (!read.value()) {
        emptyHeader();
        return;
    }
    const ReadingSheet& sheet = *read.value();
    txtFields[ReadingCodeField]->setText(sheet.code);
    txtFields[ReadingNumberField]->setText(sheet.name);
    txtFields[ReadingShiftCodeField]->setText(sheet.shiftCode);
    txtFields[ReadingShiftField]->setText(sheet.shiftName);
    dtpDate->setDate(sheet.date);
    // A saved sheet shows exactly its stored lines.
    m_lines->setLines(rowsOf(sheet.lines, storedRow));
}

QString frmNozzleReading::shownCode() const { return txtFields[ReadingCodeField]->text(); }

Fetched<QString> frmNozzleReading::walkTarget(Walk move)
{
    return walkPeriodBook(g_cnnMain, kReadingMain, g_strExhibitionCode, move, txtFields[ReadingNumberField]->text());
}

Fetched<QString> frmNozzleReading::codeOfNumber(const QString& typed)
{
    return periodBookEntryOfNumber(g_cnnMain, kReadingMain, g_strExhibitionCode, typed);
}

void frmNozzleReading::onAdd()
{
    rememberShown();
    emptyHeader();
    beginAdd();
    fillNozzleGrid();
    txtFields[ReadingShiftField]->setFocus();
}

void frmNozzleReading::onSave()
{
    msgItem->commitEdit();
    if (!dtpDate->commit()) return;
    ReadingSheet sheet;
    if (form->mode() == FormMode::Edit) {
        sheet.code = txtFields[ReadingCodeField]->text();
        sheet.name = txtFields[ReadingNumberField]->text();
    }
    sheet.shiftCode = txtFields[ReadingShiftCodeField]->text();
    sheet.date = dtpDate->date();
    const SaveResult saved =
        saveShownReadingSheet(g_cnnMain, sheet, m_lines->lines(), {g_strExhibitionCode, g_strUserCode});
    if (showWhyNotSaved(saved, [this](const Reasons& reasons) {
            if (reasons.isEmpty() || !focusReasonCell(msgItem, reasons.first())) txtFields[ReadingShiftField]->setFocus();
        }))
        return;
    viewSaved(saved.code, Reread::Yes);
}

void frmNozzleReading::pickShift(int& keyAscii)
{
    showHelpList(keyAscii, QStringLiteral("MShift"), txtFields[ReadingShiftCodeField], txtFields[ReadingShiftField], QStringLiteral("MShift"), QString(),
                 QStringLiteral("Name"), QStringLiteral("Name, Code"));
    if (txtFields[ReadingShiftCodeField]->text().trimmed().isEmpty())
        txtFields[ReadingShiftField]->clear();
    else
        txtFields[ReadingShiftField]->setText(shownValue(searchInConnection(QStringLiteral("MShift"), g_cnnMain,
                                                            QStringLiteral("Code"), txtFields[ReadingShiftCodeField]->text(),
                                                            QStringLiteral("Name"), QString(), true))
                                  .toText());
}

void frmNozzleReading::pickOperator(int row, int& keyAscii)
{
    const int line = row - 1;
    if (line < 0 || line >= m_lines->rowCount()) return;
    // The list starts from this line's operator, so leaving it without a choice keeps him.
    const ReadingRow& current = m_lines->lines().at(line);
    txtCode->setText(current.userCode);
    txtName->setText(current.operatorName);
    showHelpList(keyAscii, QStringLiteral("User"), txtCode, txtName, QStringLiteral("User"), QString(),
                 QStringLiteral("Name"), QStringLiteral("Name, Code"));
    if (txtName->text().trimmed().isEmpty()) {
        m_lines->setOperator(line, QString(), QString());
        return;
    }
    const QString name = shownValue(searchInConnection(QStringLiteral("User"), g_cnnMain, QStringLiteral("Code"),
                                                       txtCode->text(), QStringLiteral("Name"), QString(), true))
                             .toText();
    m_lines->setOperator(line, txtCode->text(), name);
}

void frmNozzleReading::gridKey(QKeyEvent* event, bool& handled)
{
    const int row = msgItem->row();
    if (!form->editing() || msgItem->col() != int(ReadingCol::Operator)) return;
    int ascii = keyAsciiOf(event);
    if (ascii == 0 || ascii == 9 || ascii == 13 || ascii == keys::kEscape) return;
    handled = true;
    if (row < 1) return;  // the heading row takes no key
    pickOperator(row, ascii);
}

bool frmNozzleReading::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFields[ReadingShiftField] && pickOnKey(event, [this](int& key) { pickShift(key); })) return true;
    return QWidget::eventFilter(watched, event);
}

