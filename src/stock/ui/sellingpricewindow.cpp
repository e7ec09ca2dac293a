/*
 * Shows one item's prices in a modal dialog and lets its selling price be changed. The item is
 * found by its typed or scanned code, or by name from a pick list; both ways end in fillItem,
 * which reads the item by the internal code kept in the hidden txtCode. That box links the steps:
 * when it is blank no item is shown and Modify does nothing, and Save stores the price under it.
 * While the price is edited the code and name boxes are locked, so the item cannot change under
 * the typed price.
 */
#include "stock/ui/sellingpricewindow.h"

#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/helplist.h"
#include "core/ui/inputfeel.h"
#include "core/ui/saveoutcome.h"
#include "stock/currentlookups.h"
#include "stock/itemsellingprice.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::twips;

frmSPOfAnItem::frmSPOfAnItem(QWidget* parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmSPOfAnItem"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    fraDetail = new QGroupBox(this);
    const auto box = [this](const char* name) { return boxes::named(new QLineEdit(fraDetail), name); };
    txtItemCode = box("txtItemCode");
    txtItemName = box("txtItemName");
    txtSP = box("txtSP");
    txtMRP = box("txtMRP");
    txtNLC = box("txtNLC");
    txtVAT = box("txtVAT");
    txtCode = box("txtCode");
    txtCode->setVisible(false);
    // The name is chosen from the pick list; a key typed here opens it.
    txtItemName->setReadOnly(true);
    txtItemName->setMinimumWidth(twips(4200));
    // Shown, never typed into: locked like the rest of a locked frame.
    for (QLineEdit* b : {txtMRP, txtNLC, txtVAT}) b->setEnabled(false);
    for (QLineEdit* b : {txtSP, txtMRP, txtNLC, txtVAT}) {
        b->setAlignment(Qt::AlignRight);
        b->setMaximumWidth(twips(1500));
    }
    txtItemCode->setMaximumWidth(twips(2400));
    attachKeyFilter(txtSP, KeyFilterKind::Number);
    selectWholeTextOnFocus(txtSP);
    selectWholeTextOnFocus(txtItemCode);
    // The filter sees a key before the box does, which lets the item code be looked up first and
    // the name box hand its key to the pick list.
    txtItemCode->installEventFilter(this);
    txtItemName->installEventFilter(this);

    auto* rows = new QFormLayout(fraDetail);
    rows->addRow(QStringLiteral("Item Code:"), txtItemCode);
    rows->addRow(QStringLiteral("Item Name"), txtItemName);
    rows->addRow(QStringLiteral("S P :"), txtSP);
    rows->addRow(QStringLiteral("MRP"), txtMRP);
    rows->addRow(QStringLiteral("NLC"), txtNLC);
    rows->addRow(QStringLiteral("VAT %"), txtVAT);

    form = new RecordMode(
        this, nullptr, RecordMode::Look{.icons = false, .withAdd = false, .withDelete = false, .minWidthTwips = 1095});
    // View opens the two search boxes and Edit opens the price alone, so at no time can both the
    // item and its price be changed.
    form->setSteps(RecordMode::dialogSteps(this, [this](FormMode, bool editing) {
        txtItemCode->setEnabled(!editing);
        txtItemName->setEnabled(!editing);
        txtSP->setEnabled(editing);
    }));
    form->setStem(m_strFormCaption);
    auto* buttons = new QVBoxLayout;
    form->addTo(buttons);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraDetail, 1);
    layout->addLayout(buttons);

    boxes::readableWhenLocked(fraDetail);
    // Comes after setSteps, so that the lock step above is in place when the first mode is set.
    form->setMode(FormMode::View, false);
}

void frmSPOfAnItem::load()
{
    setFixedSize(sizeHint());
    // A dialog with an owner centres itself over it.
    if (!parentWidget()) boxes::centreOnScreen(this);
    txtItemCode->setFocus();
}

bool frmSPOfAnItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtItemCode && event->type() == QEvent::KeyPress) {
        // Each key looks up the code as it stood before the key, so Enter after a
        // typed or scanned code finds it; the key is then typed as usual.
        const int key = keyAsciiOf(static_cast<QKeyEvent*>(event));
        // Keys without a character (0), Tab (9) and Escape (27) look nothing up. Typing A, 1 and
        // Enter looks up an empty text, then "A", then "A1". Tab needs no lookup here because the
        // loss of focus below makes one.
        if (key != 0 && key != 9 && key != 27) lookUpItemCode(txtItemCode->text(), false);
    } else if (watched == txtItemCode && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving for another box or button; not a box or list opening over the window.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !form->editing())
            lookUpItemCode(txtItemCode->text(), true);
    } else if (watched == txtItemName && event->type() == QEvent::KeyPress) {
        const int key = keyAsciiOf(static_cast<QKeyEvent*>(event));
        if (key != 0 && key != 9 && key != 27) {
            // The key goes to the pick list as its starting key and stops here, so the box does
            // not handle it as well.
            chooseByName(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSPOfAnItem::lookUpItemCode(const QString& text, bool leaving)
{
    // An empty box does not query the database; it goes on with a default ItemPrice.
    const stock::ItemPrice item = text.isEmpty()
                                      ? stock::ItemPrice{}
                                      : stock::itemPriceByItemCode(g_cnnMain, g_strExhibitionCode,
                                                                   stock::currentPriceSettings(), text);
    showFailure(item.failure);
    if (!item.found) {
        // While typing, the code box keeps its text even if nothing matches, since a code is often
        // still incomplete. On leaving the box the unmatched text is cleared too.
        clearItem();
        if (leaving) txtItemCode->clear();
        return;
    }
    txtCode->setText(item.code);
    fillItem(item.code, false);
}

void frmSPOfAnItem::chooseByName(int keyAscii)
{
    showHelpList(keyAscii, QStringLiteral("MItemMaster"), txtCode, txtItemName, QString(), QString(),
                 QStringLiteral("Name"));
    // txtCode is handed to the list together with the name box. If it is blank afterwards, there
    // is no item to show and the remaining boxes are emptied to match.
    if (txtCode->text().trimmed().isEmpty()) {
        txtItemCode->clear();
        clearItem();
        txtItemName->clear();
        return;
    }
    fillItem(txtCode->text(), true);
}

void frmSPOfAnItem::fillItem(const QString& code, bool nameFromList)
{
    // Reads the item again by its internal code, so both ways of choosing fill the boxes from the
    // same query.
    const stock::ItemPrice item =
        stock::itemPriceByCode(g_cnnMain, g_strExhibitionCode, stock::currentPriceSettings(), code);
    showFailure(item.failure);
    if (!item.found) {
        clearItem();
        return;
    }
    // The code box is rewritten only when it differs, so a key being typed over a
    // selection still replaces it.
    if (txtItemCode->text() != item.itemCode) txtItemCode->setText(item.itemCode);
    // After a pick the name box was already filled by the list; after a code lookup it has to be
    // set here.
    if (!nameFromList) txtItemName->setText(item.name);
    txtMRP->setText(item.mrp);
    txtNLC->setText(item.nlc);
    txtVAT->setText(item.vat);
    txtSP->setText(item.sellingPrice);
}

void frmSPOfAnItem::clearItem()
{
    // Leaves txtItemCode out on purpose: lookUpItemCode calls this between keystrokes, and
    // clearing it would wipe a half-typed code. Emptying txtCode is what keeps Modify from
    // starting without an item.
    for (QLineEdit* b : {txtCode, txtItemName, txtMRP, txtNLC, txtVAT, txtSP}) b->clear();
}

bool frmSPOfAnItem::canSave()
{
    // The typed price is checked together with the NLC on screen. The reasons are shown in one
    // message, and the focus goes back to the price.
    const Reasons reasons = stock::sellingPriceReasons(txtSP->text(), txtNLC->text());
    if (reasons.isEmpty()) return true;
    msgBox(cannotSaveText(reasons));
    txtSP->setFocus();
    return false;
}

void frmSPOfAnItem::cmdModify_Click()
{
    // An item must be shown: a code typed but not found has no item to price.
    if (form->editing() || txtItemCode->text().trimmed().isEmpty() || txtCode->text().trimmed().isEmpty()) return;
    form->setMode(FormMode::Edit, true);
    txtSP->setFocus();
}

void frmSPOfAnItem::cmdSave_Click()
{
    if (!form->editing() || !canSave()) return;
    // A failure returns with the mode still Edit and the typed price in its box, so the save can
    // be tried again.
    const Failure failure = stock::saveItemSellingPrice(g_cnnMain, g_strExhibitionCode, txtCode->text(), txtSP->text());
    if (failure.failed()) {
        showFailure(failure);
        return;
    }
    form->setMode(FormMode::View, false);
}

void frmSPOfAnItem::cmdCancel_Click() { form->setMode(FormMode::View, false); }

void showSellingPriceOfAnItem(QWidget* parent)
{
    // exec() returns when the dialog is closed, so a caller can read the changed price straight
    // after this call. The window is destroyed on return.
    frmSPOfAnItem window(parent);
    window.exec();
}
