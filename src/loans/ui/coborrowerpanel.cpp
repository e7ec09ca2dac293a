/*
 * Lets the user enter, correct and remove the co-borrowers of a loan. The list in m_pairs is what
 * counts: the buttons change it and drawGrid then copies it into the grid, so nothing is read back
 * from the cells. A double click takes a person back into the entry fields and leaves that row
 * pending, which swaps Add to List for Update List until the correction ends. m_editable holds
 * whether changes are allowed, for the methods that show buttons or react to the grid.
 */
#include "loans/ui/coborrowerpanel.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "loans/borrowerprint.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;
using boxes::twips;
using loans::CoBorrower;
using loans::CoBorrowerPairs;

namespace {

QLineEdit* box(QWidget* parent, const char* name, int maxLength = 50)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    b->setMaxLength(maxLength);
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in an entry
    // field could then press it.
    b->setAutoDefault(false);
    return b;
}

// In twips, one for each column in order; a column added to CoBorrowerPairs without a width here
// would get 0.
const int kWidths[CoBorrowerPairs::kColumns] = {400, 2000, 2000, 1500, 1500, 1500, 600, 800, 100};

}  // namespace

QFont hindiFont(const QFont& base)
{
    // Without the font the machine would substitute one that garbles the typed texts.
    if (!loans::hindiFontUsable(g_strHindiFontName)) return base;
    QFont f = base;
    f.setFamily(g_strHindiFontName.trimmed());
    // A size of 0 or less counts as not set, and the base font's size stays.
    if (g_strHindiFontSize > 0) f.setPointSize(g_strHindiFontSize);
    return f;
}

CoBorrowerPanel::CoBorrowerPanel(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraMulti"));
    txtMultiName = box(this, "txtMultiName");
    txtMultiFHName = box(this, "txtMultiFHName");
    txtMultiAdd1 = box(this, "txtMultiAdd1");
    txtMultiAdd2 = box(this, "txtMultiAdd2");
    txtMultiAdd3 = box(this, "txtMultiAdd3");
    cboMultiSex = named(new QComboBox(this), "cboMultiSex");
    cboMultiSex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    txtMultiCaste = box(this, "txtMultiCaste");
    txtMultiCasteCode = box(this, "txtMultiCasteCode");
    // Hidden, but filled by the caste list and read by fields(): the name box alone would not
    // carry the code.
    txtMultiCasteCode->hide();
    txtMultiCaste->installEventFilter(this);
    txtMultiNameHindi = box(this, "txtMultiNameHindi");
    txtMultiFHNameHindi = box(this, "txtMultiFHNameHindi");
    txtMultiAdd1Hindi = box(this, "txtMultiAdd1Hindi");
    txtMultiAdd2Hindi = box(this, "txtMultiAdd2Hindi");
    txtMultiAdd3Hindi = box(this, "txtMultiAdd3Hindi");
    for (QLineEdit* b : {txtMultiNameHindi, txtMultiFHNameHindi, txtMultiAdd1Hindi, txtMultiAdd2Hindi, txtMultiAdd3Hindi})
        b->setFont(hindiFont(b->font()));

    cmdBringName = button(this, "cmdBringName", QStringLiteral("..."));
    cmdBringName->setToolTip(QStringLiteral("The holder's own name and address"));
    cmdBringName->setMaximumWidth(twips(450));

    auto* fields = new QGridLayout;
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    fields->addWidget(label(QStringLiteral("Name :")), 0, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(txtMultiName, 1);
    nameRow->addWidget(cmdBringName);
    fields->addLayout(nameRow, 0, 1);
    fields->addWidget(label(QStringLiteral("F/H Name :")), 1, 0);
    fields->addWidget(txtMultiFHName, 1, 1);
    fields->addWidget(label(QStringLiteral("Address")), 2, 0);
    fields->addWidget(txtMultiAdd1, 2, 1);
    fields->addWidget(label(QStringLiteral("Tehsil :")), 3, 0);
    fields->addWidget(txtMultiAdd2, 3, 1);
    fields->addWidget(label(QStringLiteral("Dist. :")), 4, 0);
    fields->addWidget(txtMultiAdd3, 4, 1);
    fields->addWidget(label(QStringLiteral("Sex :")), 5, 0);
    fields->addWidget(cboMultiSex, 5, 1, Qt::AlignLeft);
    fields->addWidget(label(QStringLiteral("Caste :")), 6, 0);
    fields->addWidget(txtMultiCaste, 6, 1);
    fields->addWidget(label(QStringLiteral("In Hindi :")), 0, 2);
    // In the order of rows 0 to 4 on the left, so each Hindi box stands beside its English one.
    QLineEdit* hindi[] = {txtMultiNameHindi, txtMultiFHNameHindi, txtMultiAdd1Hindi, txtMultiAdd2Hindi,
                          txtMultiAdd3Hindi};
    for (int i = 0; i < 5; ++i) fields->addWidget(hindi[i], i, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    cmdAddToList = button(this, "cmdAddToList", QStringLiteral("&Add to List"));
    cmdUpdateList = button(this, "cmdUpdateList", QStringLiteral("&Update List"));
    cmdRemoveRow = button(this, "cmdRemoveRow", QStringLiteral("&Remove Row"));
    cmdMultiClearFields = button(this, "cmdMultiClearFields", QStringLiteral("Clear &Fields"));
    cmdMultiClose = button(this, "cmdMultiClose", QStringLiteral("&Close"));
    cmdUpdateList->hide();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAddToList, cmdUpdateList, cmdRemoveRow, cmdMultiClearFields, cmdMultiClose})
        buttons->addWidget(b);
    buttons->addStretch(1);

    msgMulti = named(new FlexGrid(this), "msgMulti");
    msgMulti->setFixedRows(1);
    msgMulti->setCols(CoBorrowerPairs::kColumns);
    for (int c = 0; c < CoBorrowerPairs::kColumns; ++c) {
        msgMulti->setTextMatrix(0, c, CoBorrowerPairs::headings().at(c));
        msgMulti->setColWidth(c, twips(kWidths[c]));
    }
    msgMulti->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    // The caste code travels with the pair; the caste's name is what the user reads.
    msgMulti->setColHidden(8, true);
    msgMulti->setAlternatingRowColors(false);
    msgMulti->setSelectionBehavior(QAbstractItemView::SelectItems);
    msgMulti->setMinimumHeight(twips(1500));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(msgMulti, 1);

    connect(cmdAddToList, &QPushButton::clicked, this, &CoBorrowerPanel::cmdAddToList_Click);
    connect(cmdUpdateList, &QPushButton::clicked, this, &CoBorrowerPanel::cmdUpdateList_Click);
    connect(cmdRemoveRow, &QPushButton::clicked, this, &CoBorrowerPanel::cmdRemoveRow_Click);
    connect(cmdMultiClearFields, &QPushButton::clicked, this, &CoBorrowerPanel::cmdMultiClearFields_Click);
    connect(cmdBringName, &QPushButton::clicked, this, &CoBorrowerPanel::cmdBringName_Click);
    // The callback is looked up at the click, so the owner may set it after construction; while it
    // is unset Close does nothing.
    connect(cmdMultiClose, &QPushButton::clicked, this, [this] {
        if (closed) closed();
    });
    connect(msgMulti, &QTableWidget::cellDoubleClicked, this, [this] { msgMulti_DblClick(); });
    drawGrid();
}

void CoBorrowerPanel::reset(const QVector<CoBorrower>& rows)
{
    // Replaces the whole list, so entries not yet saved are gone; the texts in the entry fields
    // stay.
    m_pairs.reset(rows);
    cmdUpdateList->hide();
    cmdAddToList->setVisible(m_editable);
    drawGrid();
}

void CoBorrowerPanel::open()
{
    show();
    cmdAddToList->setVisible(m_editable);
    cmdUpdateList->hide();
}

void CoBorrowerPanel::drawGrid(int currentRow, int currentCol)
{
    // rowCount() counts the heading row too, so list rows and grid rows have the same numbers and
    // a grid row can go straight to pairOf, remove or takeBack.
    msgMulti->setRows(m_pairs.rowCount());
    const QFont hindi = hindiFont(msgMulti->font());
    for (int r = 1; r < m_pairs.rowCount(); ++r)
        for (int c = 0; c < CoBorrowerPairs::kColumns; ++c) {
            msgMulti->setTextMatrix(r, c, m_pairs.cell(r, c));
            msgMulti->setCellFont(r, c, CoBorrowerPairs::isHindiCell(r, c) ? hindi : msgMulti->font());
        }
    // Row 0 is the heading; the default of -1 leaves the current cell alone.
    if (currentRow > 0) {
        msgMulti->setRow(currentRow);
        msgMulti->setCol(currentCol);
    }
}

CoBorrower CoBorrowerPanel::fields() const
{
    // Takes the texts as typed, untrimmed. Whether the person is acceptable is left to add and
    // update in the pair list, which can both refuse.
    CoBorrower p;
    p.name = txtMultiName->text();
    p.fhName = txtMultiFHName->text();
    p.add1 = txtMultiAdd1->text();
    p.add2 = txtMultiAdd2->text();
    p.add3 = txtMultiAdd3->text();
    p.sex = cboMultiSex->currentText();
    p.casteName = txtMultiCaste->text();
    p.casteCode = txtMultiCasteCode->text();
    p.hindiName = txtMultiNameHindi->text();
    p.hindiFHName = txtMultiFHNameHindi->text();
    p.hindiAdd1 = txtMultiAdd1Hindi->text();
    p.hindiAdd2 = txtMultiAdd2Hindi->text();
    p.hindiAdd3 = txtMultiAdd3Hindi->text();
    return p;
}

void CoBorrowerPanel::showPerson(const CoBorrower& p)
{
    // fill sets the part that the holder's details share; the caste and the Hindi texts are added
    // here because only a person from the list has them.
    fill(p);
    txtMultiCaste->setText(p.casteName);
    txtMultiCasteCode->setText(p.casteCode);
    txtMultiNameHindi->setText(p.hindiName);
    txtMultiFHNameHindi->setText(p.hindiFHName);
    txtMultiAdd1Hindi->setText(p.hindiAdd1);
    txtMultiAdd2Hindi->setText(p.hindiAdd2);
    txtMultiAdd3Hindi->setText(p.hindiAdd3);
}

void CoBorrowerPanel::fill(const CoBorrower& p)
{
    txtMultiName->setText(p.name);
    txtMultiFHName->setText(p.fhName);
    txtMultiAdd1->setText(p.add1);
    txtMultiAdd2->setText(p.add2);
    txtMultiAdd3->setText(p.add3);
    // A null sex means the caller gives none, and the box keeps its choice. The box is not
    // editable, so a text that is not in its list changes nothing either.
    if (!p.sex.isNull()) cboMultiSex->setCurrentText(p.sex);
}

void CoBorrowerPanel::clearMultiFields()
{
    // The hidden caste code goes with the rest; left behind, it would be stored with the next
    // person under a blank caste name.
    for (QLineEdit* b : {txtMultiName, txtMultiFHName, txtMultiAdd1, txtMultiAdd2, txtMultiAdd3, txtMultiCaste,
                         txtMultiCasteCode, txtMultiNameHindi, txtMultiFHNameHindi, txtMultiAdd1Hindi,
                         txtMultiAdd2Hindi, txtMultiAdd3Hindi})
        b->clear();
    cboMultiSex->setCurrentText(QStringLiteral("Male"));
}

void CoBorrowerPanel::setEditable(bool editable)
{
    // Kept because reset, open and the double click ask for it later.
    m_editable = editable;
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtMultiName, txtMultiFHName, txtMultiAdd1, txtMultiAdd2, txtMultiAdd3, cboMultiSex, txtMultiCaste,
             txtMultiNameHindi, txtMultiFHNameHindi, txtMultiAdd1Hindi, txtMultiAdd2Hindi, txtMultiAdd3Hindi})
        w->setEnabled(editable);
    // Locked buttons would read as usable in the locked frame's colours: they go instead.
    const bool pending = m_pairs.pendingRow() > 0;
    // While editable exactly one of the two shows: Update List when a person taken back is
    // pending, Add to List otherwise.
    cmdAddToList->setVisible(editable && !pending);
    cmdUpdateList->setVisible(editable && pending);
    for (QPushButton* b : {cmdRemoveRow, cmdMultiClearFields, cmdBringName}) b->setVisible(editable);
}

void CoBorrowerPanel::cmdAddToList_Click()
{
    const int hindiRow = m_pairs.add(fields());
    // Refused: the fields keep their texts so the user can complete them.
    if (hindiRow < 0) return;
    // The current cell stays on the new Hindi row, so Remove Row right after takes it back.
    drawGrid(hindiRow, 5);
    clearMultiFields();
    txtMultiName->setFocus();
}

void CoBorrowerPanel::cmdUpdateList_Click()
{
    // Read before the update, because the redraw afterwards still needs the number.
    const int row = m_pairs.pendingRow();
    if (!m_pairs.update(fields())) return;
    // Puts the current cell on the pair's Hindi row, as an add does: a pending row of 3 gives row
    // 4.
    drawGrid(row + 1, 5);
    clearMultiFields();
    txtMultiName->setFocus();
    cmdUpdateList->hide();
    cmdAddToList->show();
}

void CoBorrowerPanel::cmdRemoveRow_Click()
{
    const int row = msgMulti->row();
    // A row of no pair gives a negative number and ends here, before the question is asked.
    if (m_pairs.pairOf(row) < 0) return;
    if (msgBox(QStringLiteral("Remove this Row"), MsgButtons::YesNo, MsgIcon::None, QString(), MsgAnswer::No)
        != MsgAnswer::Yes)
        return;
    m_pairs.remove(row);
    // A correction under way ended with the removal.
    cmdUpdateList->hide();
    cmdAddToList->show();
    // The entry fields are left alone, so a person who was being corrected can still be added
    // again from them.
    drawGrid();
}

void CoBorrowerPanel::cmdMultiClearFields_Click()
{
    // Empties the boxes only: a pending correction stays pending and Update List still goes to its
    // row.
    clearMultiFields();
    txtMultiName->setFocus();
}

void CoBorrowerPanel::cmdBringName_Click()
{
    // Caste and Hindi texts stay as they are, since fill does not touch them.
    if (holder) fill(holder());
}

void CoBorrowerPanel::msgMulti_DblClick()
{
    if (!m_editable) return;
    // Null when the row has nobody to take back. The grid is not redrawn, so the person's rows
    // stay in view until Update List replaces them.
    const CoBorrower* taken = m_pairs.takeBack(msgMulti->row());
    if (!taken) return;
    showPerson(*taken);
    cmdAddToList->hide();
    cmdUpdateList->show();
}

bool CoBorrowerPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMultiCaste && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int ascii = keyAsciiOf(key);
        // Tab, Enter and Escape, and keys without a character, go on to the box as usual; the
        // other keys open the caste list.
        if (ascii <= 0 || ascii == 9 || ascii == 13 || ascii == 27) return false;
        showHelpList(ascii, QStringLiteral("MCasteSubCaste"), txtMultiCasteCode, txtMultiCaste);
        // A name without a code cannot be stored as a caste, so leaving the list without a choice
        // empties the box.
        if (txtMultiCasteCode->text().trimmed().isEmpty()) txtMultiCaste->clear();
        // Swallows the key, or the box would type the character after the list had filled it.
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}
