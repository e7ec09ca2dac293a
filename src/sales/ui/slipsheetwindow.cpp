#include "sales/ui/slipsheetwindow.h"

#include "core/keyfilters.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/navigation.h"
#include "core/ui/rights.h"
#include "core/ui/saveoutcome.h"
#include "masters/documentitem.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace sales;

namespace {

QLineEdit* makeBox(QWidget* parent, const char* name)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

frmSaleShortcutMethod::frmSaleShortcutMethod(QWidget* parent)
    : frmSaleShortcutMethod(PlainSaleSettings::fromGlobals(), parent)
{
}

frmSaleShortcutMethod::frmSaleShortcutMethod(PlainSaleSettings settings, QWidget* parent)
    : QWidget(parent), m_sheet(std::move(settings))
{
    setObjectName(QStringLiteral("frmSaleShortcutMethod"));
    setWindowTitle(QStringLiteral("Sales - Shortcut Method"));
    dtpDate = new QDateTimeEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtPartyName = makeBox(this, "txtFields8");
    txtAddress = makeBox(this, "txtFields9");
    txtSlipNoStart = makeBox(this, "txtSlipNoStart");
    txtCode = makeBox(this, "txtCode");
    txtName = makeBox(this, "txtName");
    txtCode->hide();
    txtName->hide();
    cmdFillSlipNo = boxes::windowButton(this, "cmdFillSlipNo", QStringLiteral("&Fill Slip No"));
    Command1 = boxes::windowButton(this, "Command1", QStringLiteral("Insert &Blank Row"));
    cmdRemoveItem = boxes::windowButton(this, "cmdRemoveItem", QStringLiteral("&Remove Row"));
    cmdAddItem = boxes::windowButton(this, "cmdAddItem", QStringLiteral("Add &Item Row"));
    cmdSave = boxes::windowButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = boxes::windowButton(this, "cmdClose", QStringLiteral("&Close"));
    msgItem = new FlexGrid(this);
    msgItem->setObjectName(QStringLiteral("msgItem"));

    dtpDate->setCalendarPopup(true);
    auto* fraDetail = new QGroupBox(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    auto* header = new QGridLayout(fraDetail);
    header->setContentsMargins(6, 4, 6, 4);
    header->setVerticalSpacing(3);
    header->addWidget(new QLabel(QStringLiteral("Date:"), fraDetail), 0, 0);
    header->addWidget(dtpDate, 0, 1, Qt::AlignLeft);
    header->addWidget(new QLabel(QStringLiteral("Party Name"), fraDetail), 1, 0);
    header->addWidget(txtPartyName, 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Address"), fraDetail), 2, 0);
    header->addWidget(txtAddress, 2, 1);
    // The slip numbering on the right: the start, then the button that uses it.
    auto* numbering = new QHBoxLayout;
    numbering->setSpacing(6);
    numbering->addWidget(new QLabel(QStringLiteral("Slip No. Start:"), fraDetail));
    txtSlipNoStart->setMaximumWidth(twipsToPixels(1200));
    numbering->addWidget(txtSlipNoStart);
    numbering->addWidget(cmdFillSlipNo);
    numbering->addStretch(1);
    header->addLayout(numbering, 0, 2);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->setSpacing(6);
    for (QPushButton* b : {Command1, cmdRemoveItem, cmdAddItem}) rowButtons->addWidget(b);
    rowButtons->addStretch(1);
    header->addLayout(rowButtons, 2, 2);
    header->setColumnStretch(1, 3);
    header->setColumnStretch(2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(fraDetail);
    layout->addWidget(msgItem, 1);
    layout->addLayout(buttons);

    connect(cmdFillSlipNo, &QPushButton::clicked, this, [this] {
        pullHeader();
        m_sheet.fillSlipNo();
        showSheet();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        m_sheet.insertBlankRow(msgItem->row());
        showSheet();
    });
    connect(cmdAddItem, &QPushButton::clicked, this, [this] {
        m_sheet.addItemRows();
        showSheet();
    });
    connect(cmdRemoveItem, &QPushButton::clicked, this, [this] { cmdRemoveItem_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { boxes::closeChildWindow(this); });
    boxes::numberOnly(txtSlipNoStart);
    connect(txtSlipNoStart, &QLineEdit::textEdited, this, [this] { pullHeader(); });
    boxes::selectWholeTextOnFocus(this);

    // The grid shows the sheet's rows; the rows are never read back from it.
    msgItem->setFixedRows(1);
    msgItem->setEditable(true);
    msgItem->mirror(&m_sheet.model());
    for (int c = 0; c < kSlipColumnCount; ++c)
        msgItem->setColWidth(c, twipsToPixels(slipColumn(SlipCol(c)).widthTwips));
    for (SlipCol c : {SlipCol::SN, SlipCol::SlipNo, SlipCol::Qty, SlipCol::Rate, SlipCol::Amount, SlipCol::NetAmount,
                      SlipCol::VATPercent, SlipCol::VATAmount, SlipCol::NetTotal})
        msgItem->setColAlignment(int(c), Qt::AlignRight | Qt::AlignVCenter);
    connect(msgItem, &FlexGrid::beforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = row < 1 || col <= 0 || col >= kSlipColumnCount || !slipColumn(SlipCol(col)).editable();
    });
    connect(msgItem, &FlexGrid::keyPressEdit, this, &frmSaleShortcutMethod::msgItem_KeyPressEdit);
    connect(msgItem, &FlexGrid::afterEdit, this, &frmSaleShortcutMethod::msgItem_AfterEdit);
    connect(msgItem, &FlexGrid::keyDownGrid, this, [this](QKeyEvent* event, bool& handled) {
        if (event->key() != Qt::Key_Delete || !m_sheet.saveShown) return;
        m_sheet.deleteKey(msgItem->row(), SlipCol(msgItem->col()));
        showSheet();
        handled = true;
    });
    resize(twipsToPixels(10530), twipsToPixels(5565));
}

frmSaleShortcutMethod::~frmSaleShortcutMethod() { disconnect(msgItem, nullptr, this, nullptr); }

void frmSaleShortcutMethod::showEvent(QShowEvent* event)
{
    Form_Load();
    QWidget::showEvent(event);
}

void frmSaleShortcutMethod::load()
{
    showFailure(m_sheet.clearForm(QDateTime::currentDateTime()));
    m_sheet.saveShown = m_blnAdd;
    showSheet();
    boxes::centreInParent(this);
}

void frmSaleShortcutMethod::pullHeader()
{
    m_sheet.dtpDate = dtpDate->dateTime();
    m_sheet.partyName = txtPartyName->text();
    m_sheet.address1 = txtAddress->text();
    m_sheet.txtSlipNoStart = txtSlipNoStart->text();
}

void frmSaleShortcutMethod::showSheet()
{
    dtpDate->setDateTime(m_sheet.dtpDate);
    txtPartyName->setText(m_sheet.partyName);
    txtAddress->setText(m_sheet.address1);
    cmdSave->setVisible(m_sheet.saveShown);
}

void frmSaleShortcutMethod::cmdRemoveItem_Click()
{
    if (m_sheet.rowCount() < 1 || msgItem->row() < 1) return;
    if (!askYesNo(QStringLiteral("Remove this item"), QString(), MsgAnswer::No)) return;
    m_sheet.removeGridRow(msgItem->row());
    showSheet();
}

void frmSaleShortcutMethod::msgItem_KeyPressEdit(int row, int col, int& keyAscii)
{
    const auto c = SlipCol(col);
    if (c == SlipCol::Qty || c == SlipCol::Rate) {
        keyAscii = checkForNumber(keyAscii);
        return;
    }
    if (c != SlipCol::Description && c != SlipCol::ModelNo && c != SlipCol::Brand && c != SlipCol::Category) return;
    int key = keyAscii;
    keyAscii = 0;  // the key starts the list's search and does not reach the cell
    Failure failure;
    if (c == SlipCol::Brand || c == SlipCol::Category) {
        const bool brand = c == SlipCol::Brand;
        showHelpList(key, brand ? QStringLiteral("MBrand") : QStringLiteral("MCategory"), txtCode, txtName,
                     QString(), QString(), QStringLiteral("Name"));
        if (brand) m_sheet.pickBrand(row, txtCode->text(), txtName->text());
        else m_sheet.pickCategory(row, txtCode->text(), txtName->text());
    } else {
        const auto code = [this, row](SlipCol k) {
            const QString t = m_sheet.cell(row, k).trimmed();
            return t.isEmpty() ? QVariant() : QVariant(qint64(Val(t)));
        };
        const items::ItemListCondition where = items::itemListCondition(code(SlipCol::BrandKey), code(SlipCol::CategoryKey));
        const bool model = c == SlipCol::ModelNo;
        showHelpList(key, QStringLiteral("MItemMaster"), txtCode, txtName, QString(), where.where,
                     QStringLiteral("Name"), model ? QStringLiteral("ModelNo, Code") : QString(), 0, QString(), true,
                     true, 0, where.binds);
        failure = model ? m_sheet.pickModelNo(row, txtCode->text(), txtName->text())
                        : m_sheet.pickItem(row, txtCode->text(), txtName->text());
    }
    txtCode->clear();
    txtName->clear();
    showSheet();
    showFailure(failure);
}

void frmSaleShortcutMethod::msgItem_AfterEdit(int row, int col)
{
    if (row < 1 || row > m_sheet.rowCount()) return;
    m_sheet.setCell(row, SlipCol(col), msgItem->textMatrix(row, col));
    m_sheet.calculateRow(row, SlipCol(col));
    showSheet();
}

void frmSaleShortcutMethod::cmdSave_Click()
{
    if (!m_sheet.saveShown) return;
    // The sheet's slips become sale bills: only a user who may add sale bills makes them.
    if (!rightsOf(QStringLiteral("mnuTransactionSale")).add) {
        refuseForRights();
        return;
    }
    pullHeader();
    const SlipSaveRun run = m_sheet.save();
    cmdSave->hide();
    // A refused slip is named with its reasons; the others were saved.
    if (!run.refusals.isEmpty()) msgBox(run.refusals.join(QLatin1Char('\n')));
}
