/*
 * Builds the window for one quotation and connects its boxes and two grids to the functions that
 * load, calculate and store it. Item lines live in m_lines, which msgItem mirrors, while header,
 * amounts and ticked terms live in the widgets themselves; quotationOnScreen gathers both kinds
 * for a save. The base window drives the work through overrides: walkTarget and codeOfNumber turn
 * a move or a typed number into a code, getDetail shows a code, and onAdd, onSave and onCancel
 * carry an entry through. A change to lines or amount boxes has to be followed by calcTotals,
 * because the derived amounts are plain text that does not follow by itself.
 */
#include "quotations/ui/showroomwindow.h"

#include "core/clock.h"
#include "core/globals.h"
#include "core/lookup.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datebox.h"
#include "core/ui/documentwalk.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "quotations/ui/quotationparts.h"
#include "quotations/ui/quotationprintwindow.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using boxes::twips;
using namespace quotations;

namespace {

// Spaces alone count as empty, so a code or name box holding "  " is treated like one never
// filled.
bool blank(const QString& s) { return s.trimmed().isEmpty(); }

// The exhibition code is read from the global at each call, not kept by the window: walking, the
// lookup of a typed number and saving each use the value current at that moment.
qint64 workingPeriod() { return qint64(Val(g_strExhibitionCode)); }

// The amount boxes: a key that is not part of a number is dropped.
constexpr int kNumberBoxes[] = {SConcessionPercentField, SConcessionAmountField, SRoundOffField, SVATPercentField,
                                SVATAmountField};

// The amount boxes and where each stands among the amounts.
constexpr std::pair<int, QString ShowroomAmountTexts::*> kAmountBoxes[] = {
    {STotalField, &ShowroomAmountTexts::total},
    {SConcessionPercentField, &ShowroomAmountTexts::concessionPercent},
    {SConcessionAmountField, &ShowroomAmountTexts::concessionAmount},
    {SVATPercentField, &ShowroomAmountTexts::vatPercent},
    {SVATAmountField, &ShowroomAmountTexts::vatAmount},
    {SRoundOffField, &ShowroomAmountTexts::roundOff},
    {SNetAmountField, &ShowroomAmountTexts::netAmount},
};

}  // namespace

// The order of building matters. The detail group comes before the amounts, whose last loop visits
// the boxes of both groups, and the lock callback handed to makeRecordButtons uses print and save
// buttons that exist only after buildButtons. The first setForm therefore stands near the end,
// when each widget that lock touches has been made.
frmQuotationDunmora::frmQuotationDunmora(QWidget* parent)
    : WalkedWindow(QStringLiteral("frmQuotationDunmora"), parent, Arrows::WhileViewing, Boxes::MinMax)
{
    setWindowTitle(QStringLiteral("Quotation"));
    QWidget* detail = buildDetail();
    QWidget* amounts = buildAmounts();
    buildGrids();
    chkSameClientNewQuotation = new QCheckBox(QStringLiteral("Same Client New Quotation"), this);
    chkSameClientNewQuotation->setObjectName(QStringLiteral("chkSameClientNewQuotation"));
    txtCode = new QLineEdit(this);
    txtName = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtName->setObjectName(QStringLiteral("txtName"));
    // These two are in no layout, so if visible they would lie over the window's corner. Hidden
    // and disabled, they hold text without taking focus or typing.
    for (QLineEdit* carrier : {txtCode, txtName}) {
        carrier->setVisible(false);
        carrier->setEnabled(false);
    }

    // Quotations are never deleted here: Delete follows the right and does nothing.
    makeRecordButtons([] { return QStringLiteral("Quotation "); },
                      {.lock = [this](FormMode, bool editing) { lock(editing); }}, GoToOrder::BeforeWalking,
                      WalkLook::PicturesInRow, RecordMode::Look{.icons = false, .minWidthTwips = kQuotationButtonTwips});
    // The Go to button comes from makeRecordButtons, so neither this call nor buildButtons, which
    // puts it in the entry order, can move above that one.
    widenToRow(cmdGoTo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(detail);
    layout->addWidget(msgItem, 1);
    auto* lower = new QHBoxLayout;
    auto* termsColumn = new QVBoxLayout;
    termsColumn->addWidget(msgTermsAndConditions, 1);
    termsColumn->addWidget(chkSameClientNewQuotation);
    lower->addLayout(termsColumn, 1);
    lower->addWidget(amounts);
    layout->addLayout(lower);
    layout->addLayout(buildButtons());
    boxes::readableWhenLocked(fraDetail);
    boxes::readableWhenLocked(fraDetailAmount);

    // findChildren sees the widgets that exist now, at any depth. A child made later gets no
    // filter from this loop, so its keys and focus changes would not reach eventFilter; add new
    // boxes above this line.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // The opening: View, the grids laid out, the highest number of the period; the
    // opener's rights decide on Add once the window shows.
    setForm(1, false);
    setItemGrid();
    walk(Walk::Last);
}

frmQuotationDunmora::~frmQuotationDunmora()
{
    // A cell editor still open commits while the widgets close, after the lines have
    // gone: no edit may reach them then.
    disconnect(msgItem, nullptr, this, nullptr);
}

QWidget* frmQuotationDunmora::buildDetail()
{
    // The frame is the parent of the header boxes and item buttons, so disabling it in lock
    // disables them all at once.
    fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    // 9, 10 and 11 are the three address boxes, reached further down as SFirstAddressField + i.
    // Slots of txtFields without a box stay null, which is why loops over the whole array test
    // each pointer first.
    const int detailBoxes[] = {SCodeField, SNumberField, SWhosBathroomField, SMobileField, SPartyNameField, 9, 10, 11,
                               SRangeField, SPhoneField, SExecutiveCodeField, SEMailField};
    for (int i : detailBoxes) {
        txtFields[size_t(i)] = new QLineEdit(fraDetail);
        txtFields[size_t(i)]->setObjectName(QStringLiteral("txtFields%1").arg(i));
    }
    // Code and number identify the quotation and are not open to typing: getDetail fills them and
    // onAdd empties them. The code box is hidden but still matters, since shownCode and printShown
    // take the code from its text.
    txtFields[SCodeField]->setReadOnly(true);
    txtFields[SCodeField]->setFixedWidth(twips(800));
    txtFields[SCodeField]->setVisible(false);
    txtFields[SNumberField]->setReadOnly(true);
    // The code of the executive is kept here out of sight, while txtExecutive shows the name that
    // belongs to it. Saving reads this box, so the two must change together.
    txtFields[SExecutiveCodeField]->setVisible(false);
    txtFields[SExecutiveCodeField]->setEnabled(false);
    txtExecutive = new QLineEdit(fraDetail);
    txtExecutive->setObjectName(QStringLiteral("txtExecutive"));
    dtpDate = new DateBox(fraDetail);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setFixedWidth(twips(1600));
    cmdAddItem = quotationButton(fraDetail, "cmdAddItem", QStringLiteral("Add &Item"));
    cmdRemoveItem = quotationButton(fraDetail, "cmdRemoveItem", QStringLiteral("&Remove Item"));
    Command1 = quotationButton(fraDetail, "Command1", QStringLiteral("Insert &Blank Row"));

    auto* g = new QGridLayout(fraDetail);
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, fraDetail);
        l->setBuddy(buddy);
        return l;
    };
    const auto box = [this](int i) { return txtFields[size_t(i)]; };
    g->addWidget(label(QStringLiteral("Quotation. No."), box(SNumberField)), 0, 0);
    auto* number = new QHBoxLayout;
    number->addWidget(box(SNumberField));
    number->addWidget(box(SCodeField));
    g->addLayout(number, 0, 1);
    g->addWidget(label(QStringLiteral("Date:"), dtpDate), 0, 2);
    g->addWidget(dtpDate, 0, 3, Qt::AlignLeft);
    g->addWidget(label(QStringLiteral("Party Name"), box(SPartyNameField)), 1, 0);
    g->addWidget(box(SPartyNameField), 1, 1, 1, 3);
    g->addWidget(label(QStringLiteral("Address"), box(SFirstAddressField)), 2, 0);
    for (int i = 0; i < 3; ++i) g->addWidget(box(SFirstAddressField + i), 2 + i, 1, 1, 3);
    g->addWidget(label(QStringLiteral("Mobile No."), box(SMobileField)), 0, 4);
    g->addWidget(box(SMobileField), 0, 5);
    g->addWidget(label(QStringLiteral("Phone"), box(SPhoneField)), 1, 4);
    g->addWidget(box(SPhoneField), 1, 5);
    g->addWidget(label(QStringLiteral("EMail"), box(SEMailField)), 2, 4);
    g->addWidget(box(SEMailField), 2, 5);
    g->addWidget(label(QStringLiteral("Who's Bathroom"), box(SWhosBathroomField)), 3, 4);
    g->addWidget(box(SWhosBathroomField), 3, 5);
    g->addWidget(label(QStringLiteral("Range"), box(SRangeField)), 4, 4);
    g->addWidget(box(SRangeField), 4, 5);
    g->addWidget(label(QStringLiteral("Executive"), txtExecutive), 5, 4);
    g->addWidget(txtExecutive, 5, 5);
    g->addWidget(box(SExecutiveCodeField), 5, 6);
    auto* itemButtons = new QHBoxLayout;
    itemButtons->addWidget(cmdAddItem);
    itemButtons->addWidget(cmdRemoveItem);
    itemButtons->addWidget(Command1);
    itemButtons->addStretch(1);
    g->addLayout(itemButtons, 5, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 1);

    // The entry order differs from the placing on the grid: Mobile No. stands in the top row but
    // is reached after the address lines. setTabOrder links two widgets at a time, so the pairs
    // have to be chained from first to last; a new box needs its place in this list.
    QWidget* order[] = {box(SNumberField),      dtpDate,          box(SPartyNameField), box(9),
                        box(10),                box(11),          box(SMobileField),    box(SPhoneField),
                        box(SEMailField),       box(SWhosBathroomField), box(SRangeField), txtExecutive,
                        cmdAddItem,             cmdRemoveItem,    Command1};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    connect(cmdAddItem, &QPushButton::clicked, this, &frmQuotationDunmora::cmdAddItem_Click);
    connect(cmdRemoveItem, &QPushButton::clicked, this, &frmQuotationDunmora::cmdRemoveItem_Click);
    connect(Command1, &QPushButton::clicked, this, &frmQuotationDunmora::Command1_Click);
    // With members in use, txtFields_Validate takes the text of this box as a key into Student,
    // and typing is then filtered to numbers. Otherwise the box takes free text.
    if (g_blnUseMembersInSale) attachKeyFilter(txtFields[SMobileField], KeyFilterKind::Number);
    return fraDetail;
}

QWidget* frmQuotationDunmora::buildAmounts()
{
    fraDetailAmount = new QGroupBox(this);
    fraDetailAmount->setObjectName(QStringLiteral("fraDetailAmount"));
    // The order here is the order on screen, top to bottom, since r goes up by one with each pair.
    // The captions are read as Latin-1.
    const std::pair<int, const char*> rows[] = {
        {STotalField, "Total Amount:"},      {SConcessionPercentField, "Concession %"},
        {SConcessionAmountField, "Concession Amount:"}, {SVATPercentField, "VAT %"},
        {SVATAmountField, "VAT Amount"},     {SRoundOffField, "Round Off:"},
        {SNetAmountField, "Net Amount:"}};
    auto* g = new QGridLayout(fraDetailAmount);
    int r = 0;
    for (const auto& [i, caption] : rows) {
        auto* b = new QLineEdit(fraDetailAmount);
        b->setObjectName(QStringLiteral("txtFields%1").arg(i));
        b->setAlignment(Qt::AlignRight);
        b->setFixedWidth(twips(1500));
        txtFields[size_t(i)] = b;
        auto* l = new QLabel(QString::fromLatin1(caption), fraDetailAmount);
        l->setBuddy(b);
        g->addWidget(l, r, 0);
        g->addWidget(b, r++, 1);
    }
    // Only the totals write these two.
    txtFields[STotalField]->setReadOnly(true);
    // Read-only stops the user, not the code: calcTotals still writes both boxes through setText.
    txtFields[SNetAmountField]->setReadOnly(true);
    for (int i : kNumberBoxes) attachKeyFilter(txtFields[size_t(i)], KeyFilterKind::Number);
    // By now txtFields holds the header boxes too, because buildDetail ran first, so this covers
    // both groups and skips the slots without a box.
    for (QLineEdit* b : txtFields)
        if (b) selectWholeTextOnFocus(b);
    return fraDetailAmount;
}

void frmQuotationDunmora::buildGrids()
{
    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));
    msgItem->setMinimumHeight(twips(3000));
    msgItem->setMinimumWidth(twips(14000));
    msgTermsAndConditions = new FlexGrid(this);
    msgTermsAndConditions->setObjectName(QStringLiteral("msgTermsAndConditions"));
    msgTermsAndConditions->setMinimumWidth(twips(8200));
    msgTermsAndConditions->setMinimumHeight(twips(1800));

    // The grid shows the lines; the lines are never read back from it.
    msgItem->setFixedRows(1);
    // The grid is given the address of m_lines, a member of this window. Entry, Add Item, Remove
    // Item and blank rows all work on the model, and the grid shows the result.
    msgItem->mirror(&m_lines);
    connect(msgItem, &FlexGrid::beforeEdit, this, &frmQuotationDunmora::msgItem_BeforeEdit);
    connect(msgItem, &FlexGrid::keyPressEdit, this, &frmQuotationDunmora::msgItem_KeyPressEdit);
    connect(msgItem, &FlexGrid::keyDownGrid, this, &frmQuotationDunmora::msgItem_KeyDown);
    connect(msgItem, &FlexGrid::afterEdit, this, &frmQuotationDunmora::msgItem_AfterEdit);
    // Terms are ticked by a double-click only; no key reaches them.
    connect(msgTermsAndConditions, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { toggleTermTick(row + msgTermsAndConditions->offset()); });
    // Setting handled claims the key for this handler, which does nothing with it. Keys that give
    // no character (0), Tab (9) and Escape (27) are left alone, so the user can still move through
    // and out of the grid.
    connect(msgTermsAndConditions, &FlexGrid::keyDownGrid, this, [](QKeyEvent* event, bool& handled) {
        handled = keyAsciiOf(event) != 0 && keyAsciiOf(event) != 9 && keyAsciiOf(event) != 27;
    });
}

QLayout* frmQuotationDunmora::buildButtons()
{
    cmdPrint = quotationButton(this, "cmdPrint", QStringLiteral("&Print with Area"));
    cmdPrintSimple = quotationButton(this, "cmdPrintSimple", QStringLiteral("P&rint"));
    cmdSaveAndPrint = quotationButton(this, "cmdSaveAndPrint", QStringLiteral("Save && &Print"));
    // The flag means "without areas", hence false for the button that prints with them.
    connect(cmdPrint, &QPushButton::clicked, this, [this] { printShown(false); });
    connect(cmdPrintSimple, &QPushButton::clicked, this, [this] { printShown(true); });
    connect(cmdSaveAndPrint, &QPushButton::clicked, this, &frmQuotationDunmora::cmdSaveAndPrint_Click);
    // The print buttons follow Go to in the entry order, ahead of the walking buttons.
    setTabOrder(cmdGoTo, cmdPrint);
    setTabOrder(cmdPrint, cmdPrintSimple);
    setTabOrder(cmdPrintSimple, cmdSaveAndPrint);
    // The walking buttons and Go to must already exist here, so makeRecordButtons has to run
    // before this method.
    return documentButtonRow(walking(), form, {cmdSaveAndPrint, cmdPrint, cmdPrintSimple, cmdGoTo});
}

// Switches the whole window between viewing and entry. The grid and its model are told separately
// and must agree. The terms grid is not locked here, so toggleTermTick tests for editing itself.
// The same-client box also stays usable while viewing, because onAdd reads it at the moment a new
// quotation starts.
void frmQuotationDunmora::lock(bool editing)
{
    walking().setVisible(!editing);
    for (QPushButton* b : {cmdPrint, cmdPrintSimple}) b->setVisible(!editing);
    cmdSaveAndPrint->setVisible(editing);
    fraDetail->setEnabled(editing);
    fraDetailAmount->setEnabled(editing);
    msgItem->setEditable(editing);
    m_lines.setEditing(editing);
}

void frmQuotationDunmora::load()
{
    // The rights were set after the window was made: the buttons follow them now, and a
    // user who may add starts on a new quotation.
    form->setMode(form->mode(), form->editing());
    if (m_blnAdd) cmdAdd_Click();
    // The frame takes its new size before centring, which would otherwise work from the old one.
    // With a parent that is not an MDI frame the cast gives null and the resizing is skipped.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->adjustSize();
    boxes::centreInParent(this);
}

bool frmQuotationDunmora::eventFilter(QObject* watched, QEvent* event)
{
    // In View, Up and Down walk the quotations wherever the focus is.
    if (WalkedWindow::eventFilter(watched, event)) return true;
    // A character typed in the executive box never reaches the line edit: it opens the pick list,
    // and returning true ends the event. Keys without a character, Tab and Escape go on, so the
    // box can be left by keyboard.
    if (event->type() == QEvent::KeyPress) {
        if (watched == txtExecutive) {
            int keyAscii = keyAsciiOf(static_cast<QKeyEvent*>(event));
            if (keyAscii != 0 && keyAscii != 9 && keyAscii != 27) {
                txtExecutive_KeyPress(keyAscii);
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut && form->editing() &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        // Leaving a box, not the window: a list or dialog it opens takes the focus only for a while.
        if (watched == txtExecutive) {
            txtExecutive_Validate();
        } else {
            // Finds the number of the box being left. Slots without a box are null and match
            // nothing. The event is not consumed, so the line edit still handles its own loss of
            // focus.
            for (int i = 0; i < kShowroomFields; ++i)
                if (watched == txtFields[size_t(i)]) txtFields_Validate(i);
        }
    }
    // WalkedWindow has already had this event at the top, so the call goes past it to QWidget;
    // calling it again would make it handle one event twice.
    return QWidget::eventFilter(watched, event);
}

// ---- the frame -------------------------------------------------------------------

void frmQuotationDunmora::setItemGrid()
{
    layOutTermsGrid(msgTermsAndConditions, 6700);

    // The fixed column is dropped while the grid has no lines; getDetail and onAdd set it back to
    // 1 after they have put rows in.
    msgItem->setFixedCols(0);
    // The settings are taken from the globals afresh and before the widths, because
    // showroomColumnWidth works from m_lines.settings().
    m_lines.setSettings(GridSettings::fromGlobals());
    m_lines.clear();
    for (int c = 0; c < kShowroomColumns; ++c)
        msgItem->setColWidth(c, readableColumnWidth(msgItem, c, showroomColumnWidth(ShowroomCol(c), m_lines.settings())));
    // Row -1 is no row at all: the grid is left without a current cell, not with one pointing at a
    // line just cleared.
    msgItem->setCurrentCell(-1, 0);
}

// Despite its name this empties the amount boxes as well, since txtFields holds both groups. The
// date falls back to today.
void frmQuotationDunmora::clearHeader()
{
    for (QLineEdit* b : txtFields)
        if (b) b->clear();
    txtExecutive->clear();
    dtpDate->setDate(Clock::today());
}

void frmQuotationDunmora::getDetail(const QString& code)
{
    // The grids are emptied before the read, so with an unknown code or a failed read no lines of
    // the earlier quotation stay under a cleared header.
    setItemGrid();
    const Fetched<std::optional<ShowroomQuotation>> loaded = loadShowroom(g_cnnMain, code);
    showFailure(loaded.failure);
    if (!loaded.value()) {
        clearHeader();
        return;
    }
    const ShowroomQuotation& q = *loaded.value();
    for (int i = 0; i < kShowroomFields; ++i)
        if (txtFields[size_t(i)]) txtFields[size_t(i)]->setText(q.header.fields[size_t(i)]);
    // Has to follow the loop above, which writes header.fields into every box there is, the amount
    // boxes included; the other way round the loop would overwrite these amounts.
    showAmounts(shownShowroomAmounts(q.amounts));
    dtpDate->setDate(q.header.date);
    txtExecutive->setText(q.header.executiveName);
    // Stored lines are turned into shown rows one by one. addItemRows then adds the same rows as
    // the Add Item button, and the fixed column is set once rows exist.
    m_lines.setLines(rowsOf(q.lines, shownShowroomRow));
    m_lines.addItemRows();
    msgItem->setFixedCols(1);
    showTerms(msgTermsAndConditions, q.terms);
    // The amounts just shown serve as input here: total, concession amount, VAT amount, round-off
    // and net amount are written again from the lines, while the two percentages stay as loaded.
    calcTotals();
}

QString frmQuotationDunmora::shownCode() const { return txtFields[SCodeField]->text(); }

Fetched<QString> frmQuotationDunmora::walkTarget(Walk move)
{
    return walkShowroom(g_cnnMain, workingPeriod(), move, txtFields[SNumberField]->text(), shownCode());
}

Fetched<QString> frmQuotationDunmora::codeOfNumber(const QString& typed)
{
    return showroomOfNumber(g_cnnMain, workingPeriod(), typed);
}

void frmQuotationDunmora::onAdd()
{
    // Must come before the clearing: shownCode reads the code box, which is emptied two steps
    // further on, and the quotation to go back to would be lost.
    rememberShown();
    dtpDate->setDate(Clock::today());
    txtFields[SCodeField]->clear();
    txtFields[SNumberField]->clear();
    // With the box ticked, party, address, phones, e-mail, range and executive carry over to the
    // new quotation. Who's Bathroom and the round-off are cleared either way, and the item lines
    // always start afresh.
    if (!chkSameClientNewQuotation->isChecked()) {
        for (int i : {int(SPartyNameField), int(SMobileField), int(SPhoneField), int(SRangeField), 9, 10, 11, int(SExecutiveCodeField)})
            txtFields[size_t(i)]->clear();
        txtExecutive->clear();
        txtFields[SEMailField]->clear();
    }
    txtFields[SWhosBathroomField]->clear();
    txtFields[SRoundOffField]->clear();
    // VAT % and VAT Amount stay as the quotation shown before left them.
    for (int i : {STotalField, SConcessionAmountField, SConcessionPercentField, SNetAmountField})
        txtFields[size_t(i)]->setText(QStringLiteral("0.00"));
    beginAdd();
    setItemGrid();
    m_lines.appendBlankRows(50);
    msgItem->setFixedCols(1);
    // A new quotation takes its terms from the current list, whereas getDetail shows the terms
    // loaded with the quotation.
    showTerms(msgTermsAndConditions, shownValue(listShowroomTerms(g_cnnMain)));
    if (isVisible()) msgItem->setFocus();
}

void frmQuotationDunmora::onCancel()
{
    msgItem->discardEdit();
    WalkedWindow::onCancel();
}

// Each row of kAmountBoxes pairs a box with a member of the struct, and a.*text reaches that
// member. Reading here and writing in showAmounts use the same table, so they cannot disagree; a
// further amount box needs a row there.
ShowroomAmountTexts frmQuotationDunmora::amountBoxes() const
{
    ShowroomAmountTexts a;
    for (const auto& [i, text] : kAmountBoxes) a.*text = txtFields[size_t(i)]->text();
    return a;
}

void frmQuotationDunmora::showAmounts(const ShowroomAmountTexts& a)
{
    for (const auto& [i, text] : kAmountBoxes) txtFields[size_t(i)]->setText(a.*text);
}

// The quotations:: prefix is needed: inside the class the bare name finds this method first. The
// same holds for calcTotals and toggleTermTick.
double frmQuotationDunmora::getGridTotal() const { return quotations::getGridTotal(m_lines.lines()); }

// Reads seven amount boxes but writes back five: the concession and VAT percentages are input
// only, so what the user typed there stays as typed. Writing starts no further calculation,
// because recalculation hangs on a box losing focus, not on its text changing.
void frmQuotationDunmora::calcTotals()
{
    const ShowroomAmountTexts a = quotations::calcTotals(getGridTotal(), amountBoxes(), g_blnRoundOff);
    const std::pair<int, QString> boxes[] = {{STotalField, a.total},           {SConcessionAmountField, a.concessionAmount},
                                             {SVATAmountField, a.vatAmount},    {SRoundOffField, a.roundOff},
                                             {SNetAmountField, a.netAmount}};
    for (const auto& [i, text] : boxes) txtFields[size_t(i)]->setText(text);
}

ShownShowroom frmQuotationDunmora::quotationOnScreen() const
{
    ShownShowroom q;
    // The loop copies the amount boxes into header.fields too; q.amounts holds them a second time
    // under their own names. Lines come from the model, while the ticks are read back from the
    // terms grid, where they are kept.
    for (int i = 0; i < kShowroomFields; ++i)
        if (txtFields[size_t(i)]) q.header.fields[size_t(i)] = txtFields[size_t(i)]->text();
    q.header.date = dtpDate->date();
    q.amounts = amountBoxes();
    q.rows = m_lines.lines();
    for (const ShownTerm& t : shownTerms(msgTermsAndConditions)) q.terms.append({t.code, t.name, t.ticked});
    return q;
}

void frmQuotationDunmora::onSave()
{
    // A cell still being edited is committed first, so its value is in the lines before the totals
    // are worked out. If the date box does not accept its text, the save ends here and the window
    // stays in entry. The screen is read last, after calcTotals.
    msgItem->commitEdit();
    if (!dtpDate->commit()) return;
    calcTotals();
    const ShowroomSaveContext ctx{.period = workingPeriod(),
                                  .userCode = g_strUserCode,
                                  .adding = form->mode() == FormMode::Add};
    const SaveResult saved = saveShownShowroom(g_cnnMain, quotationOnScreen(), ctx);
    const bool notSaved = showWhyNotSaved(saved, [this](const Reasons& reasons) {
        // The first reason decides where the focus goes: to a grid cell if it names one, otherwise
        // to its header box. The range and null tests matter because a reason may carry a field
        // number that has no box.
        if (reasons.isEmpty() || focusReasonCell(msgItem, reasons.first())) return;
        const int field = reasons.first().field;
        if (field >= 0 && field < kShowroomFields && txtFields[size_t(field)]) txtFields[size_t(field)]->setFocus();
    });
    if (notSaved) return;
    // The code must come from the save result: onAdd emptied the code box, so after adding, the
    // window does not yet know which quotation it holds.
    viewSaved(saved.code, Reread::Yes);
}

void frmQuotationDunmora::printShown(bool withoutAreas)
{
    printQuotation(txtFields[SCodeField]->text(), withoutAreas, this);
}

void frmQuotationDunmora::cmdSaveAndPrint_Click()
{
    // A successful save ends in viewSaved with a re-read. printShown depends on that, as it takes
    // the code to print from the code box.
    cmdSave_Click();
    // A refused save keeps the window editing: nothing new to print.
    if (form->editing()) return;
    printShown(false);
}

void frmQuotationDunmora::cmdAddItem_Click() { m_lines.addItemRows(); }

void frmQuotationDunmora::cmdRemoveItem_Click()
{
    // Without lines there is nothing to remove. The totals are worked out afterwards because the
    // removed line may have carried an amount.
    if (m_lines.lineCount() < 1) return;
    m_lines.removeGridRow(msgItem->row());
    calcTotals();
}

void frmQuotationDunmora::Command1_Click()
{
    // Row 0 is the heading and a negative row means none is current, so a blank row goes in only
    // at a line of the grid.
    if (msgItem->row() > 0) m_lines.insertBlankRow(msgItem->row());
}

// ---- header boxes, terms and the executive ------------------------------------------

void frmQuotationDunmora::txtFields_Validate(int index)
{
    QLineEdit* name = txtFields[SPartyNameField];
    // A party name of spaces alone becomes truly empty.
    if (index == SPartyNameField && blank(name->text())) name->clear();
    if (index == SMobileField && g_blnUseMembersInSale) {
        // Looks up one field of the Student row whose keyField equals key. A match takes six
        // lookups: the typed text as AdmNo gives Code, and that Code gives Name, FName and the
        // three address fields. Name "A" and FName "B" show as "A / B". Without a match, name and
        // address stay as typed; with one, they are filled again each time the box is left.
        const auto student = [](const QString& key, const char* keyField, const char* field) {
            return shownValue(searchInConnection(QStringLiteral("Student"), g_cnnMain, QString::fromLatin1(keyField),
                                                 key, QString::fromLatin1(field)))
                .toText();
        };
        const QString member = student(txtFields[SMobileField]->text(), "AdmNo", "Code");
        if (!blank(member)) {
            name->setText(student(member, "Code", "Name") + QStringLiteral(" / ") + student(member, "Code", "FName"));
            for (int i = 0; i < 3; ++i)
                txtFields[size_t(SFirstAddressField + i)]->setText(
                    student(member, "Code", i == 0 ? "Add1" : i == 1 ? "Add2" : "Add3"));
        }
    }
    // Runs whichever box was left, so no list of the boxes that affect amounts has to be kept.
    calcTotals();
}

void frmQuotationDunmora::txtExecutive_KeyPress(int& keyAscii)
{
    QLineEdit* code = txtFields[SExecutiveCodeField];
    // The list offers users with a code above zero and is given both boxes to fill. The name is
    // then read again from the code held, so name and code match; if no code is held, both boxes
    // are emptied.
    showHelpList(keyAscii, QStringLiteral("User"), code, txtExecutive, QString(), QStringLiteral(" Code > 0 "),
                 QString(), QString(), 0, QString(), true, true);
    if (!blank(code->text())) {
        txtExecutive->setText(shownValue(executiveName(g_cnnMain, code->text())));
    } else {
        code->clear();
        txtExecutive->clear();
    }
}

void frmQuotationDunmora::txtExecutive_Validate()
{
    // The box shows the name of the executive held, or nothing: emptying it clears him.
    if (!blank(txtExecutive->text()))
        txtExecutive->setText(shownValue(executiveName(g_cnnMain, txtFields[SExecutiveCodeField]->text())));
    else
        txtFields[SExecutiveCodeField]->clear();
}

// The row counts in the grid's own numbering: the double-click handler has already added offset()
// to the table row. While viewing, a double-click changes nothing.
void frmQuotationDunmora::toggleTermTick(int row)
{
    if (form->editing()) quotations::toggleTermTick(msgTermsAndConditions, row);
}
