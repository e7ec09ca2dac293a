/*
 * Runs the letter quotation window: viewing and walking stored letters, writing or changing one,
 * saving it and exporting it. The item lines live in m_lines, which msgItem mirrors; code changes
 * them through m_lines, and typed cells reach it through cellChanged. The header stays in its
 * boxes and the terms in their grid until readQuotation gathers all three for saveLetter. lock()
 * opens and closes the window's parts as the form's mode changes. Picks from the help lists pass
 * through the hidden boxes txtItemCode and txtItemName into the current line.
 */
#include "quotations/ui/quotationwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/sheets/xlsxwriter.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwalk.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/multipleselect.h"
#include "core/ui/opendocument.h"
#include "core/ui/saveoutcome.h"
#include "quotations/ui/quotationparts.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using namespace quotations;

namespace {

// "SlNo." is wider than its 500 twips in this program's font; 700 shows the heading whole.
const int kItemWidths[kLetterColumns] = {700, 2800, 2800, 2800, 1500, 1000, 1000, 1000, 0, 0, 0};

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

frmQuotation::frmQuotation(QWidget* parent)
    : WalkedWindow(QStringLiteral("frmQuotation"), parent, Arrows::WhileViewing, Boxes::MinMax)
{
    setWindowTitle(QStringLiteral("Quotation"));
    openExported = openDocument;
    buildDetail();
    buildGrids();

    // Letters are never deleted: Delete follows the right and does nothing.
    makeRecordButtons([] { return QStringLiteral("Quotation "); },
                      {.lock = [this](FormMode, bool editing) { lock(editing); }}, GoToOrder::BeforeWalking,
                      WalkLook::PicturesInRow, RecordMode::Look{.icons = false, .minWidthTwips = kQuotationButtonTwips});
    widenToRow(cmdGoTo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDetail);
    layout->addWidget(msgItem, 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(msgTermsAndConditions, 1);
    lower->addWidget(msgSelColToPrint);
    layout->addLayout(lower);
    layout->addLayout(buildButtons());
    boxes::readableWhenLocked(fraDetail);

    // The window takes Up and Down before its controls: in View they walk the letters.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    setForm(1, false);
    setItemGrid();
    // Comes last, because showing a letter fills the boxes and grids made above.
    walk(Walk::Last);
}

void frmQuotation::buildDetail()
{
    fraDetail = named(new QGroupBox(this), "fraDetail");
    // The box numbers follow the letter's fields: 0 the code, 1 the number, 2 the reference, 3 the
    // party, 4 to 7 the address and 8 the subject. getDetail fills the boxes in this same order.
    for (int i = 0; i < 9; ++i) {
        txtFields[i] = new QLineEdit(fraDetail);
        txtFields[i]->setObjectName(QStringLiteral("txtFields%1").arg(i));
        selectWholeTextOnFocus(txtFields[i]);
    }
    // Though hidden, this box is the window's only note of which letter is shown: shownCode()
    // reads it for the walk and readQuotation() for the save.
    txtFields[CodeField]->setVisible(false);
    txtFields[NumberField]->setEnabled(false);
    txtFields[SubjectField]->setMaxLength(200);
    dtpDate = named(new DateBox(fraDetail), "dtpDate");
    dtpDate->setFixedWidth(twips(1600));
    cmdAddItem = quotationButton(fraDetail, "cmdAddItem", QStringLiteral("Add &Item"));
    cmdRemoveItem = quotationButton(fraDetail, "cmdRemoveItem", QStringLiteral("&Remove Item"));
    // These two boxes take the help lists' answers and must be empty between picks, since pickItem
    // treats any text in txtItemCode as a choice made.
    txtItemCode = new QLineEdit(this);
    txtItemName = new QLineEdit(this);
    txtItemCode->setObjectName(QStringLiteral("txtItemCode"));
    txtItemName->setObjectName(QStringLiteral("txtItemName"));
    txtItemCode->setVisible(false);
    txtItemName->setVisible(false);

    auto* g = new QGridLayout(fraDetail);
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, fraDetail);
        l->setBuddy(buddy);
        return l;
    };
    g->addWidget(label(QStringLiteral("Q. No.:"), txtFields[NumberField]), 0, 0);
    g->addWidget(txtFields[NumberField], 0, 1);
    g->addWidget(label(QStringLiteral("Date:"), dtpDate), 0, 2);
    g->addWidget(dtpDate, 0, 3, Qt::AlignLeft);
    g->addWidget(label(QStringLiteral("Ref. No.:"), txtFields[RefNoField]), 1, 0);
    g->addWidget(txtFields[RefNoField], 1, 1, 1, 3);
    g->addWidget(label(QStringLiteral("Party Name:"), txtFields[PartyNameField]), 2, 0);
    g->addWidget(txtFields[PartyNameField], 2, 1, 1, 3);
    g->addWidget(label(QStringLiteral("Address:"), txtFields[FirstAddressField]), 0, 4);
    for (int i = 0; i < 4; ++i) g->addWidget(txtFields[FirstAddressField + i], i, 5);
    g->addWidget(label(QStringLiteral("Sub:"), txtFields[SubjectField]), 3, 0);
    g->addWidget(txtFields[SubjectField], 3, 1, 1, 3);
    auto* itemButtons = new QHBoxLayout;
    itemButtons->addWidget(cmdAddItem);
    itemButtons->addWidget(cmdRemoveItem);
    itemButtons->addStretch(1);
    g->addLayout(itemButtons, 4, 1, 1, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 1);

    QWidget* order[] = {txtFields[RefNoField], txtFields[PartyNameField], txtFields[4], txtFields[5], txtFields[6],
                        txtFields[7], txtFields[SubjectField], dtpDate, cmdAddItem, cmdRemoveItem};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    connect(cmdAddItem, &QPushButton::clicked, this, &frmQuotation::cmdAddItem_Click);
    connect(cmdRemoveItem, &QPushButton::clicked, this, &frmQuotation::cmdRemoveItem_Click);
}

void frmQuotation::buildGrids()
{
    msgItem = named(new FlexGrid(this), "msgItem");
    msgItem->setMinimumHeight(twips(2600));
    msgTermsAndConditions = named(new FlexGrid(this), "msgTermsAndConditions");
    msgSelColToPrint = named(new FlexGrid(this), "msgSelColToPrint");
    // Each grid is wide enough for its columns; the lower two show the eight columns to
    // choose without scrolling.
    const int scroll = msgItem->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    msgItem->setMinimumWidth(twips(13400) + scroll);
    msgTermsAndConditions->setMinimumWidth(twips(9200) + scroll);
    msgSelColToPrint->setMinimumWidth(twips(4800) + scroll);
    msgSelColToPrint->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int lowerHeight = msgSelColToPrint->verticalHeader()->defaultSectionSize() * 8 + scroll;
    for (FlexGrid* g : {msgTermsAndConditions, msgSelColToPrint}) g->setMinimumHeight(lowerHeight);

    msgItem->mirror(&m_lines);
    // What is typed into a cell goes into its line; the grid's own showing of the lines
    // is silent, so only edits arrive here.
    connect(msgItem, &QTableWidget::cellChanged, this, [this](int tableRow, int col) {
        // The signal counts rows as the Qt table does; offset() turns that into the row number
        // that textMatrix and m_lines use.
        const int row = tableRow + msgItem->offset();
        const QString typed = msgItem->textMatrix(row, col);
        // Only a real difference is written, so leaving a cell as it was does not touch its line.
        if (typed != m_lines.text(row, LetterColumn(col))) m_lines.setCell(row, LetterColumn(col), typed);
    });
    connect(msgItem, &FlexGrid::keyDownGrid, this, [this](QKeyEvent* event, bool& handled) {
        int key = keyAsciiOf(event);
        // Tab and Esc belong to the window; arrows and other keys that type nothing move.
        if (key != 8 && key != 13 && key < 32) return;
        // In View a typed key neither edits nor searches the grid.
        if (!form->editing()) {
            handled = true;
            return;
        }
        // msgItem_KeyPress may change the key, so the one pressed is kept beside it. A key set to
        // 0 has been used up by a help list; Enter counts as used whatever becomes of it, because
        // it only moves the cursor.
        const int typed = key;
        msgItem_KeyPress(key);
        handled = key == 0 || typed == 13;
    });
    connect(msgItem, &FlexGrid::beforeEdit, this, [](int row, int col, bool& cancel) {
        // The heading, the serial and the columns from ColItemCode on take no typing. The codes
        // there are written by the picks and by addSubItem, beside the names they belong to.
        cancel = row < 1 || col == ColSlNo || col >= ColItemCode;
    });
    connect(msgTermsAndConditions, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { toggleTermTick(row + msgTermsAndConditions->offset()); });
    // These ticks only choose the columns of the export and are not saved, so they can be changed
    // in View, where the export button is shown.
    connect(msgSelColToPrint, &QTableWidget::cellClicked, this,
            [this](int row, int) { toggleColumnTick(row + msgSelColToPrint->offset()); });
}

QLayout* frmQuotation::buildButtons()
{
    cmdExportToWord = quotationButton(this, "cmdExportToWord", QStringLiteral("Export To &Word"));
    setTabOrder(cmdGoTo, cmdExportToWord);
    connect(cmdExportToWord, &QPushButton::clicked, this, &frmQuotation::cmdExportToWord_Click);
    return documentButtonRow(walking(), form, {cmdGoTo, cmdExportToWord});
}

void frmQuotation::lock(bool editing)
{
    walking().setVisible(!editing);
    cmdExportToWord->setVisible(!editing);
    // Disabling the frame also disables what it holds: the boxes, the date and the two item
    // buttons. The item grid stands outside the frame, so it and its lines are switched
    // separately.
    fraDetail->setEnabled(editing);
    m_lines.setEditing(editing);
    msgItem->setEditable(editing);
}

void frmQuotation::load()
{
    // The rights were set after the window was made: the buttons follow them now.
    form->setMode(form->mode(), form->editing());
    // A fixed dialog frame without minimise or maximise, sized to what it holds.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The cast gives null when the window does not sit in an MDI frame, and then it is only
        // centred. The size is adjusted after the flags, since they change the frame around the
        // window.
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        frame->adjustSize();
    }
    boxes::centreInParent(this);
}

// Puts all three grids back to their starting state. getDetail and onAdd call it before they fill
// anything, so neither lines, terms nor column ticks carry over from the letter shown before.
void frmQuotation::setItemGrid()
{
    layOutTermsGrid(msgTermsAndConditions, 8000);

    msgItem->setFixedCols(0);
    msgItem->setFixedRows(1);
    m_lines.clear();
    for (int c = 0; c < kLetterColumns; ++c) msgItem->setColWidth(c, kItemWidths[c] ? twips(kItemWidths[c]) : 0);

    msgSelColToPrint->setFixedRows(0);
    msgSelColToPrint->setFixedCols(0);
    msgSelColToPrint->setCols(2);
    msgSelColToPrint->setRows(0);
    msgSelColToPrint->setColWidth(0, twips(300));
    msgSelColToPrint->setColWidth(1, twips(4500));
    msgSelColToPrint->horizontalHeader()->setVisible(false);
    for (int c = 0; c < kLetterColumns; ++c) {
        const QString caption = m_lines.grid().caption(LetterColumn(c));
        // letterOnScreen uses a row's number in this grid as the column's number. That holds only
        // while the columns without a caption come after all those with one: a blank caption in
        // the middle would shift every later row to the wrong column.
        if (blank(caption)) continue;
        const int row = msgSelColToPrint->addRow({QString(), caption});
        msgSelColToPrint->setCellChecked(row, 0, true);
    }
}

void frmQuotation::emptyHeader()
{
    for (QLineEdit* box : txtFields) box->clear();
    dtpDate->setDate(Clock::today());
}

void frmQuotation::getDetail(const QString& code)
{
    // Emptied before the letter is read, so when there is none to show the grids are already blank
    // and only the header is left to clear.
    setItemGrid();
    const std::optional<ShownLetter> shown = shownValue(loadLetter(g_cnnMain, code));
    if (!shown) {
        emptyHeader();
        return;
    }
    const LetterHeader& h = shown->header;
    const QString* texts[] = {&h.code, &h.number, &h.refNo, &h.partyName, &h.address[0],
                              &h.address[1], &h.address[2], &h.address[3], &h.subject};
    // `texts` must stay in the order of the box numbers, with one entry for each of the nine
    // boxes.
    for (int i = 0; i < 9; ++i) txtFields[i]->setText(*texts[i]);
    dtpDate->setDate(h.date);
    m_lines.setLines(shown->lines);
    msgItem->setFixedCols(1);
    showTerms(msgTermsAndConditions, shown->terms);
}

int frmQuotation::appendItemRow()
{
    m_lines.appendBlankRows(1);
    // Lines count from 1 under the heading, so the new line's row equals the line count after the
    // append: with 5 lines there before, the answer is 6.
    return m_lines.lineCount();
}

void frmQuotation::removeItemRow(int row) { m_lines.removeGridRow(row); }

QString frmQuotation::shownCode() const { return txtFields[CodeField]->text(); }

Fetched<QString> frmQuotation::walkTarget(Walk move) { return walkLetter(g_cnnMain, move, shownCode()); }

Fetched<QString> frmQuotation::codeOfNumber(const QString& typed) { return findLetterByNumber(g_cnnMain, typed); }

void frmQuotation::onAdd()
{
    // Must come first, while the boxes still hold the letter shown.
    rememberShown();
    // The box shows a proposal; the save takes the numbers again.
    const Fetched<qint64> code = getNextCode(g_cnnMain);
    const Fetched<qint64> number = getNextName(g_cnnMain);
    // Both numbers are fetched before anything on the screen changes, so a failure leaves the
    // shown letter as it was.
    if (!code.ok() || !number.ok()) {
        showFailure(code.ok() ? number.failure : code.failure);
        return;
    }
    // Clears the code and number boxes too, so the proposals can only be written after it.
    emptyHeader();
    txtFields[CodeField]->setText(QString::number(code.value()));
    txtFields[NumberField]->setText(QString::number(number.value()));
    beginAdd();
    setItemGrid();
    // A new letter starts with five blank lines; cursorStep adds more when the cursor leaves the
    // last one.
    m_lines.appendBlankRows(5);
    msgItem->setFixedCols(1);
    showTerms(msgTermsAndConditions, shownValue(quotations::listTerms(g_cnnMain)));
    txtFields[RefNoField]->setFocus();
}

LetterQuotation frmQuotation::readQuotation() const
{
    LetterQuotation q;
    LetterHeader& h = q.header;
    h.code = txtFields[CodeField]->text();
    h.number = txtFields[NumberField]->text();
    h.refNo = txtFields[RefNoField]->text();
    h.partyName = txtFields[PartyNameField]->text();
    for (int i = 0; i < 4; ++i) h.address[i] = txtFields[FirstAddressField + i]->text();
    h.subject = txtFields[SubjectField]->text();
    h.date = dtpDate->date();
    q.lines = m_lines.savedLines();
    // Only the serial, code and tick are handed on; the name in the grid is for show.
    for (const ShownTerm& t : shownTerms(msgTermsAndConditions)) q.terms.append({t.serial, t.code, t.ticked});
    return q;
}

void frmQuotation::onSave()
{
    // Text still open in a cell's editor has not reached m_lines yet, and without this step the
    // save would miss it.
    msgItem->commitEdit();
    // A date that cannot be taken over ends the save before anything is read or written.
    if (!dtpDate->commit()) return;
    const bool adding = form->mode() == FormMode::Add;
    const SaveResult saved = saveLetter(g_cnnMain, readQuotation(), adding);
    // When the missing Party Name is among the reasons, the cursor goes to its box. The return
    // inside the loop leaves only this callback; the save itself is given up by the test on
    // notSaved.
    const bool notSaved = showWhyNotSaved(saved, [this](const Reasons& reasons) {
        for (const Reason& r : reasons)
            if (r.field == PartyNameField) {
                txtFields[PartyNameField]->setFocus();
                return;
            }
    });
    if (notSaved) return;
    // The code and number come from the save and may differ from those onAdd proposed. The boxes
    // must take them, or the next walk or save would start from the wrong letter.
    txtFields[CodeField]->setText(saved.code);
    txtFields[NumberField]->setText(saved.number);
    viewSaved(saved.code, Reread::No);
}

void frmQuotation::cmdAddItem_Click() { appendItemRow(); }

void frmQuotation::cmdRemoveItem_Click()
{
    // The row is read before the question and used after it, so the line removed is the one the
    // cursor was on when the button was pressed. Row 0 is the heading and cannot be removed.
    const int row = msgItem->row();
    if (m_lines.lineCount() < 1 || row < 1) return;
    if (msgBox(QStringLiteral("Remove this item"), MsgButtons::YesNo, MsgIcon::None, QString(), MsgAnswer::No) !=
        MsgAnswer::Yes)
        return;
    removeItemRow(row);
}

void frmQuotation::msgItem_KeyPress(int& keyAscii)
{
    if (!form->editing()) return;
    const int row = msgItem->row();
    const int col = msgItem->col();
    // In the category, brand and item columns any key but Enter goes to a help list, which starts
    // from that key. In the other columns the key is left unchanged and types into the cell. Enter
    // opens no list and just steps on.
    if (row >= 1 && keyAscii != 13) {
        if (col == ColCategory) pickMaster(keyAscii, QStringLiteral("MCategory"), QStringLiteral("MCategory"), ColCategory, ColCategoryCode);
        else if (col == ColBrand) pickMaster(keyAscii, QStringLiteral("MBrand"), QStringLiteral("MBrand"), ColBrand, ColBrandCode);
        else if (col == ColItem) pickItem(keyAscii);
    }
    if (keyAscii == 13) cursorStep();
}

void frmQuotation::pickMaster(int& keyAscii, const QString& table, const QString& master, int nameCol, int codeCol)
{
    showHelpList(keyAscii, table, txtItemCode, txtItemName, master, QString(), QString(), QString(), 0, QString(),
                 false, false);
    const int row = msgItem->row();
    // Name and code are written together so that they keep matching, as pickItem narrows its list
    // by these codes. Unlike there, an empty answer is not tested for: empty boxes empty both
    // cells.
    m_lines.setCell(row, LetterColumn(nameCol), txtItemName->text());
    m_lines.setCell(row, LetterColumn(codeCol), txtItemCode->text());
    txtItemCode->clear();
    txtItemName->clear();
    cursorStep();
}

void frmQuotation::fillLine(int row, const ItemForLine& item)
{
    // A cell that already holds text keeps it.
    const ShownLine line = m_lines.line(row);
    // Quantity and total are judged separately: a line with 5 typed as its quantity and no total
    // keeps the 5 and takes only the item's total.
    if (blank(line.qty) && !blank(item.qtyText)) m_lines.setCell(row, ColQty, item.qtyText);
    if (blank(line.total) && !blank(item.totalText)) m_lines.setCell(row, ColAmount, item.totalText);
}

void frmQuotation::pickItem(int& keyAscii)
{
    const int row = msgItem->row();
    // The list is narrowed by the category and brand codes already in the line. The condition and
    // its values travel apart, the values as binds.
    const PickCondition where = itemPickCondition(m_lines.line(row).categoryCode, m_lines.line(row).brandCode);
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtItemCode, txtItemName, QStringLiteral("MItemMaster"),
                 where.condition, QString(), QString(), 0, QString(), false, false, 0, where.binds);
    const QString code = txtItemCode->text();
    // Without a code nothing was chosen, and the line keeps the item it had.
    if (!blank(code)) {
        const std::optional<ItemForLine> item = shownValue(itemForLine(g_cnnMain, code));
        m_lines.setCell(row, ColItem, txtItemName->text());
        m_lines.setCell(row, ColItemCode, code);
        const bool hasSubItems = getWhetherSubItemExist(code);
        // The main item's line is complete before its sub items are offered, because addSubItem
        // looks for an empty line and must not find this one. The code stored above also keeps the
        // main item from being added a second time.
        if (item) fillLine(row, *item);
        if (hasSubItems) chooseSubItems(code);
    }
    txtItemCode->clear();
    txtItemName->clear();
    cursorStep();
}

void frmQuotation::chooseSubItems(const QString& mainItemCode)
{
    frmMultipleSelect choice(this);
    choice.fillSelection(mainItemCode);
    choice.exec();
    // The dialog's answer is read from this check box, not from what exec() returns; unchecked
    // means that no sub item is added.
    if (!choice.chkOKCancel->isChecked()) return;
    for (const QString& code : choice.tickedCodes()) addSubItem(code);
}

void frmQuotation::cursorStep()
{
    const int col = msgItem->col();
    if (col == ColAmount) {
        msgItem->setCol(ColBrand);
        if (msgItem->row() == m_lines.lineCount()) {
            const int row = appendItemRow();
            msgItem->setRow(row);
        } else {
            msgItem->setRow(msgItem->row() + 1);
        }
        msgItem->setCol(ColBrand);
    } else if (col < kLetterColumns - 1) {
        msgItem->setCol(col + 1);
    }
}

bool frmQuotation::getWhetherSubItemExist(const QString& itemCode)
{
    // The namespace must be spelled out, because the bare name would find this method instead of
    // the free function.
    return shownValue(quotations::getWhetherSubItemExist(g_cnnMain, itemCode));
}

bool frmQuotation::blnSubItemNotFound(const QString& itemCode) const
{
    // The heading row's empty cell matches an empty code.
    return !itemCode.isEmpty() && !m_lines.holdsItem(itemCode);
}

void frmQuotation::addSubItem(const QString& itemCode)
{
    if (!blnSubItemNotFound(itemCode)) return;
    // An answer below 1 means that no line is empty, and a new one is appended.
    int target = m_lines.firstEmptyRow();
    if (target < 1) target = appendItemRow();
    const std::optional<ItemForLine> item = shownValue(itemForLine(g_cnnMain, itemCode));
    if (item) {
        // The line is an empty one with no category or brand of its own, so unlike in pickItem
        // these come from the item, names and codes alike.
        m_lines.setCell(target, ColCategory, item->categoryName);
        m_lines.setCell(target, ColBrand, item->brandName);
        m_lines.setCell(target, ColItem, item->name);
        m_lines.setCell(target, ColModel, item->modelNo);
        fillLine(target, *item);
        m_lines.setCell(target, ColCategoryCode, item->categoryCode);
        m_lines.setCell(target, ColBrandCode, item->brandCode);
    }
    // Written even when the item could not be read, so the line counts as holding this code and
    // the same sub item is not added again.
    m_lines.setCell(target, ColItemCode, itemCode);
}

void frmQuotation::toggleTermTick(int row)
{
    // Qualified because inside the class the bare name means this one-argument method, which hides
    // the function that does the work.
    quotations::toggleTermTick(msgTermsAndConditions, row);
}

void frmQuotation::toggleColumnTick(int row)
{
    // This grid has no heading row, so row 0 is a real choice here, unlike in the terms grid.
    if (row < 0 || row >= msgSelColToPrint->rows()) return;
    msgSelColToPrint->setCellChecked(row, 0, !msgSelColToPrint->cellChecked(row, 0));
}

LetterDocument frmQuotation::letterOnScreen() const
{
    LetterDocument letter;
    letter.date = dateText(dtpDate->date());
    letter.refNo = txtFields[RefNoField]->text();
    letter.partyName = txtFields[PartyNameField]->text();
    for (int i = 0; i < 4; ++i) letter.address[i] = txtFields[FirstAddressField + i]->text();
    letter.subject = txtFields[SubjectField]->text();
    QList<int> columns;
    for (int r = 0; r < msgSelColToPrint->rows(); ++r)
        if (msgSelColToPrint->cellChecked(r, 0)) {
            // Captions and column numbers are gathered in step, so each cell falls under its own
            // heading: ticks on rows 0, 3 and 7 give three captions and, for each line, the cells
            // of columns 0, 3 and 7.
            columns << r;
            letter.captions << msgSelColToPrint->textMatrix(r, 1);
        }
    for (int r = 1; r <= m_lines.lineCount(); ++r) {
        QStringList cells;
        for (int c : columns) cells << m_lines.text(r, LetterColumn(c));
        letter.rows.append(cells);
    }
    // The terms grid does not hold whether a term is bold, so the list of terms is read again and
    // matched by code. A ticked term that is no longer in that list is printed plain.
    const QVector<TermRow> terms = shownValue(quotations::listTerms(g_cnnMain));
    for (const ShownTerm& shown : shownTerms(msgTermsAndConditions)) {
        if (!shown.ticked) continue;
        bool bold = false;
        for (const TermRow& t : terms)
            if (t.code == shown.code) bold = t.bold;
        letter.terms.append({shown.name, bold});
    }
    letter.firmName = g_strCompanyName;
    return letter;
}

void frmQuotation::cmdExportToWord_Click()
{
    // An empty number box counts as 0, so this catches a window that shows no letter.
    if (Val(txtFields[NumberField]->text()) == 0) {
        msgBox(QStringLiteral("Qutation does not exist"));
        return;
    }
    const LetterDocument letter = letterOnScreen();
    // Needed beyond the message: a table without columns cannot be made when the letter is
    // written.
    if (letter.captions.isEmpty()) {
        msgBox(QStringLiteral("Select at least one column to export"));
        return;
    }
    // Beside the spreadsheets, named after the quotation, where the user finds it again.
    saveExport(QStringLiteral("Quotation ") + txtFields[NumberField]->text().trimmed(), QStringLiteral("odt"),
               QStringLiteral("cmdExportToWord_Click"),
               [&letter](const QString& file) {
                   // The writer's reason is turned into a Failure for saveExport, where an empty
                   // Failure stands for success. The lambda only borrows `letter`, so it must run
                   // before this method returns.
                   QString error;
                   return writeLetterDocument(file, letter, &error) ? Failure{} : sheets::fileFailure(error);
               },
               openExported);
}
