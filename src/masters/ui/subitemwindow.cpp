#include "masters/ui/subitemwindow.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/typeahead.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "masters/subitemstore.h"
#include "masters/ui/fieldfeel.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using boxes::named;

using namespace items;

namespace {

constexpr int kLinesPerAdd = 10;

// "CategoryCode = ? AND BrandCode = ?" for the codes that are not blank, with their values.
QString itemCondition(const QString& categoryCode, const QString& brandCode, QVariantList* binds)
{
    QStringList parts;
    if (!categoryCode.trimmed().isEmpty()) {
        parts << QStringLiteral("CategoryCode = ?");
        *binds << categoryCode.trimmed().toLongLong();
    }
    if (!brandCode.trimmed().isEmpty()) {
        parts << QStringLiteral("BrandCode = ?");
        *binds << brandCode.trimmed().toLongLong();
    }
    return parts.join(QStringLiteral(" AND "));
}

}  // namespace

frmSubItem::frmSubItem(QWidget* parent) : ChildRecordWindow(parent)
{
    setObjectName(QStringLiteral("frmSubItem"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtCategory = new QLineEdit(this);
    txtBrand = new QLineEdit(this);
    txtItem = new QLineEdit(this);
    txtCategory->setObjectName(QStringLiteral("txtCategory"));
    txtBrand->setObjectName(QStringLiteral("txtBrand"));
    txtItem->setObjectName(QStringLiteral("txtItem"));
    txtItem->setReadOnly(true);
    for (QLineEdit* box : {txtCategory, txtBrand, txtItem}) box->setPlaceholderText(QStringLiteral("type to choose"));
    for (auto& box : txtFields) box = new QLineEdit(this);
    txtItemCode = new QLineEdit(this);
    txtItemName = new QLineEdit(this);
    for (QLineEdit* hidden : {txtFields[0], txtFields[1], txtFields[2], txtItemCode, txtItemName}) hidden->setVisible(false);

    // Enter and Tab move on; every other key opens the box's pick list.
    attachPicker(txtCategory, [this](int& key) { pickMain(QStringLiteral("MCategory"), txtFields[0], txtCategory, key); });
    attachPicker(txtBrand, [this](int& key) { pickMain(QStringLiteral("MBrand"), txtFields[1], txtBrand, key); });
    attachPicker(txtItem, [this](int& key) { pickMain(QStringLiteral("MItemMaster"), txtFields[2], txtItem, key); });
    txtItem->installEventFilter(this);

    msgItem = named(new FlexGrid(this), "msgItem");
    msgItem->setSelectionBehavior(QAbstractItemView::SelectItems);
    msgItem->installEventFilter(this);
    buildButtons();

    auto* fraDetail = new QWidget(this);
    fraDetail->setObjectName(QStringLiteral("fraDetail"));
    auto* main = new QGridLayout(fraDetail);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(new QLabel(QStringLiteral("Category:"), this), 0, 0);
    main->addWidget(txtCategory, 0, 1);
    main->addWidget(new QLabel(QStringLiteral("Brand:"), this), 0, 2);
    main->addWidget(txtBrand, 0, 3);
    main->addWidget(new QLabel(QStringLiteral("Item:"), this), 1, 0);
    main->addWidget(txtItem, 1, 1, 1, 3);
    main->setColumnStretch(1, 1);
    main->setColumnStretch(3, 1);
    QHBoxLayout* bottom = form->row();
    bottom->insertWidget(0, cmdAddItem);
    bottom->insertWidget(1, cmdRemoveItem);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDetail);
    layout->addWidget(msgItem, 1);
    layout->addLayout(bottom);
    setItemGrid();
    resize(boxes::twips(13200), boxes::twips(7200));

}

void frmSubItem::buildButtons()
{
    const auto button = [this](const QString& text, QStyle::StandardPixmap icon, void (frmSubItem::*slot)()) {
        auto* b = new QPushButton(style()->standardIcon(icon), text, this);
        b->setMinimumWidth(boxes::twips(1095));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    cmdAddItem = button(QStringLiteral("Add &Item"), QStyle::SP_FileDialogNewFolder, &frmSubItem::cmdAddItem_Click);
    cmdRemoveItem = button(QStringLiteral("&Remove Item"), QStyle::SP_DialogDiscardButton, &frmSubItem::cmdRemoveItem_Click);
    // Sub-items are never added on their own: the Add of the master row stays hidden.
    form = new RecordMode(this, this, RecordMode::Look{.withAdd = false});
    form->setSteps(RecordMode::childWindowSteps(this, [this](FormMode, bool editing) {
        cmdAddItem->setVisible(editing);
        cmdRemoveItem->setVisible(editing);
        // The main item cannot change while its lines are edited.
        for (QLineEdit* box : {txtCategory, txtBrand, txtItem}) box->setEnabled(!editing);
    }));
    form->setStem(QStringLiteral("Sub Item"));
    boxes::noAutoDefault({cmdAddItem, cmdRemoveItem});
}

void frmSubItem::setItemGrid()
{
    msgItem->setFixedRows(1);
    msgItem->setCols(8);
    msgItem->clearRows();
    const QStringList headings = {QStringLiteral("SlNo."), QStringLiteral("Brand"), QStringLiteral("Category"),
                                  QStringLiteral("Item"), QStringLiteral("Model"), QString(), QString(), QString()};
    const QList<int> widths = {500, 2500, 3500, 3500, 2500, 0, 0, 0};
    for (int c = 0; c < headings.size(); ++c) {
        msgItem->setTextMatrix(0, c, headings[c]);
        msgItem->setColWidth(c, widths[c] ? boxes::twips(widths[c]) : 0);
    }
    msgItem->horizontalHeader()->setSectionResizeMode(ItemCol, QHeaderView::Stretch);
}

void frmSubItem::appendLine(const QStringList& texts) { msgItem->addRow(texts); }

void frmSubItem::showSubItems(const QString& mainItemCode)
{
    setItemGrid();
    if (mainItemCode.trimmed().isEmpty()) {
        for (QLineEdit* box : {txtFields[0], txtFields[1], txtFields[2], txtItem, txtBrand, txtCategory}) box->clear();
        return;
    }
    const Fetched<QVector<SubItemLine>> loaded = loadSubItems(g_cnnMain, mainItemCode);
    if (!loaded.ok()) msgBox(loaded.failure.description);
    const QVector<SubItemLine>& lines = loaded.value();
    for (const SubItemLine& l : lines)
        appendLine({l.slNo, l.brandName, l.categoryName, l.itemName, l.modelNo, l.categoryCode, l.brandCode, l.itemCode});
    if (msgItem->rows() > 1) msgItem->setRow(1);
}

void frmSubItem::removeGridRow(int row)
{
    if (row < msgItem->fixedRows() || row >= msgItem->rows()) return;
    for (int r = row; r < msgItem->rows() - 1; ++r)
        for (int c = BrandCol; c < msgItem->cols(); ++c) msgItem->setTextMatrix(r, c, msgItem->textMatrix(r + 1, c));
    msgItem->setRows(msgItem->rows() - 1);
}

void frmSubItem::pickMain(const QString& table, QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii)
{
    QVariantList binds;
    QString condition;
    QString master = table;
    bool hide = false;
    if (table == QLatin1String("MItemMaster")) {
        condition = itemCondition(txtFields[0]->text(), txtFields[1]->text(), &binds);
        // The item window takes no part in pick lists.
        hide = true;
    }
    const QString before = codeBox->text();
    showHelpList(keyAscii, table, codeBox, nameBox, master, condition, QString(), QString(), 0, QString(), hide, hide, 0,
                 binds);
    if (codeBox == txtFields[2] && codeBox->text() != before) showSubItems(codeBox->text());
}

void frmSubItem::pickIntoLine(int& keyAscii)
{
    const int row = msgItem->row();
    const int col = msgItem->col();
    QString table;
    int codeCol = 0;
    QVariantList binds;
    QString condition;
    bool hide = false;
    switch (col) {
    case CategoryCol: table = QStringLiteral("MCategory"); codeCol = CategoryCodeCol; break;
    case BrandCol: table = QStringLiteral("MBrand"); codeCol = BrandCodeCol; break;
    case ItemCol:
        table = QStringLiteral("MItemMaster");
        codeCol = ItemCodeCol;
        condition = itemCondition(msgItem->textMatrix(row, CategoryCodeCol), msgItem->textMatrix(row, BrandCodeCol), &binds);
        hide = true;
        break;
    default: return;
    }
    txtItemCode->clear();
    txtItemName->clear();
    showHelpList(keyAscii, table, txtItemCode, txtItemName, table, condition, QString(), QString(), 0, QString(), hide,
                 hide, 0, binds);
    // A cancelled pick leaves the line as it was.
    if (!txtItemCode->text().trimmed().isEmpty()) {
        msgItem->setTextMatrix(row, col, txtItemName->text());
        msgItem->setTextMatrix(row, codeCol, txtItemCode->text());
    }
    txtItemCode->clear();
    txtItemName->clear();
    moveCursor();
}

void frmSubItem::moveCursor()
{
    const int row = msgItem->row();
    const int col = msgItem->col();
    if (col == ModelCol) {
        msgItem->setCol(CategoryCol);
        if (row + 1 < msgItem->rows()) msgItem->setRow(row + 1);
    } else if (col < ModelCol) {
        msgItem->setCol(col + 1);
    }
}

bool frmSubItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtItem && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control loads the chosen item's lines; a pick
        // list or a message taking the focus for a moment does not.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!form->editing() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            showSubItems(txtFields[2]->text());
        return false;
    }
    if (watched == msgItem && event->type() == QEvent::KeyPress && form->editing()) {
        int keyAscii = keyAsciiOf(static_cast<QKeyEvent*>(event));
        if (keyAscii == keys::kEnter) {
            moveCursor();
            return true;
        }
        const int col = msgItem->col();
        const bool pickColumn = col == BrandCol || col == CategoryCol || col == ItemCol;
        if (keyAscii != 0 && keyAscii != 9 && keyAscii != keys::kEscape && pickColumn
            && msgItem->row() >= msgItem->fixedRows()) {
            pickIntoLine(keyAscii);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSubItem::cmdAddItem_Click()
{
    for (int i = 0; i < kLinesPerAdd; ++i) appendLine({QString::number(msgItem->rows())});
}

void frmSubItem::cmdRemoveItem_Click()
{
    if (msgBox(QStringLiteral("Remove this item"), MsgButtons::YesNo, MsgIcon::Question, QString(), MsgAnswer::No)
        != MsgAnswer::Yes)
        return;
    removeGridRow(msgItem->row());
}

void frmSubItem::cmdModify_Click()
{
    if (txtFields[2]->text().trimmed().isEmpty()) return;
    form->setMode(FormMode::Edit, true);
    cmdAddItem_Click();
    if (msgItem->rows() > 1) {
        msgItem->setRow(1);
        msgItem->setCol(BrandCol);
    }
    msgItem->setFocus();
}

void frmSubItem::cmdSave_Click()
{
    QVector<SubItemLine> lines;
    for (int r = msgItem->fixedRows(); r < msgItem->rows(); ++r) {
        SubItemLine l;
        l.slNo = msgItem->textMatrix(r, SlNoCol);
        l.itemCode = msgItem->textMatrix(r, ItemCodeCol);
        lines.append(l);
    }
    const SaveResult saved = saveSubItems(g_cnnMain, txtFields[2]->text(), lines);
    if (showWhyNotSaved(saved)) return;
    form->setMode(FormMode::View, false);
    // Shown as stored: the empty lines go and the rest are numbered 1 to n.
    showSubItems(txtFields[2]->text());
}

void frmSubItem::cmdCancel_Click()
{
    form->setMode(FormMode::View, false);
    showSubItems(txtFields[2]->text());
}

void frmSubItem::cmdDelete_Click()
{
    if (txtFields[2]->text().trimmed().isEmpty()) return;
    if (!askDelete(txtItem->text()))
        return;
    const SaveResult removed = saveSubItems(g_cnnMain, txtFields[2]->text(), {});
    if (!removed.ok) showFailure(removed.failure);
    showSubItems(txtFields[2]->text());
}
