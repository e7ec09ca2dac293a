/*
 * Runs the item master window: choosing a row in the list loads that item into the record panel,
 * and the record buttons switch between viewing, adding and editing it. The steps handed to
 * RecordMode in buildButtons connect those buttons to the methods here, and the lock step decides
 * what can be used while editing. loadCurrentItem does nothing during editing, so Save and Cancel
 * go back to View before they reload a record. m_rememberedName carries the item name across an
 * edit, so that the list can return to it. A save or a deletion that succeeds is followed by a
 * requery of the list.
 */
#include "masters/ui/itemwindow.h"

#include "core/companyoptions.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/text.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/closeform.h"
#include "core/ui/datagrid.h"
#include "core/ui/saveoutcome.h"
#include "masters/itemdeletion.h"
#include "masters/itemstore.h"
#include "masters/ui/itemlistpanel.h"
#include "masters/ui/itemrecordpanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

using namespace items;

frmItem::frmItem(QWidget* parent) : ChildRecordWindow(parent)
{
    setObjectName(QStringLiteral("frmItem"));
    // The window frees itself when it closes, so it must be created with new, and no pointer to it
    // may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    fraName = new ItemListPanel(this);
    fraDetail = new ItemRecordPanel(this);
    fraName->setMinimumWidth(boxes::twips(4200));

    auto* sides = new QHBoxLayout;
    sides->addWidget(fraName);
    sides->addWidget(fraDetail, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    // Must come after both panels are created, because the lock step uses them, and before the
    // connections below, because loadCurrentItem reads form, which is created here.
    layout->addLayout(buildButtons());
    // A fixed-size window, like the other masters.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(fraName, &ItemListPanel::currentItemChanged, this, &frmItem::loadCurrentItem);
    connect(fraName, &ItemListPanel::listFailed, this, [](const QString& error) { msgBox(error); });
    setWindowTitle(QStringLiteral("Item") + modeSuffix(FormMode::View));
}

QLayout* frmItem::buildButtons()
{
    txtItemCodeForSearch = named(new QLineEdit(this), "txtItemCodeForSearch");
    txtItemCodeForSearch->setMaxLength(50);
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    connect(cmdSearch, &QPushButton::clicked, this, &frmItem::cmdSearch_Click);
    cmdDeleteSelectedItem = new QPushButton(QStringLiteral("Delete Selected Item"), this);
    cmdDeleteUnusedItem = new QPushButton(QStringLiteral("&Delete Unused All Item"), this);
    connect(cmdDeleteSelectedItem, &QPushButton::clicked, this, &frmItem::cmdDeleteSelectedItem_Click);
    connect(cmdDeleteUnusedItem, &QPushButton::clicked, this, &frmItem::cmdDeleteUnusedItem_Click);
    form = new RecordMode(this, this, RecordMode::Look{});
    form->setSteps({.add = [this] { cmdAdd_Click(); },
                    .modify = [this] { cmdModify_Click(); },
                    .save = [this] { cmdSave_Click(); },
                    .cancel = [this] { cmdCancel_Click(); },
                    .remove = [this] { cmdDelete_Click(); },
                    .close = [this] { cmdClose_Click(); },
                    // The window's Delete is a per-company option.
                    .deleteShown = [this] { return companyOption(CompanyOption::ItemWindowDelete, g_strCompanyCode); },
                    .lock =
                        [this](FormMode, bool editing) {
                            // The unused-item deletions only need the right, and are hidden
                            // while an item is being edited.
                            cmdDeleteSelectedItem->setVisible(m_blnDelete && !editing);
                            cmdDeleteUnusedItem->setVisible(m_blnDelete && !editing);
                            cmdSearch->setVisible(!editing);
                            txtItemCodeForSearch->setEnabled(!editing);
                            // With the list disabled, the chosen item cannot be changed by hand
                            // while its record is open for editing.
                            fraName->setEnabled(!editing);
                            fraDetail->setEditable(editing);
                        }});
    form->setStem(QStringLiteral("Item"));
    boxes::noAutoDefault({cmdSearch, cmdDeleteSelectedItem, cmdDeleteUnusedItem});
    // Enter works in the search box through this connection alone, since the line above keeps the
    // button from acting as an automatic default.
    connect(txtItemCodeForSearch, &QLineEdit::returnPressed, cmdSearch, &QPushButton::click);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Item Code:"), this));
    search->addWidget(txtItemCodeForSearch, 1);
    search->addWidget(cmdSearch);
    auto* deletions = new QHBoxLayout;
    deletions->addWidget(cmdDeleteSelectedItem);
    deletions->addWidget(cmdDeleteUnusedItem);
    auto* listTools = new QVBoxLayout;
    listTools->addLayout(search);
    listTools->addLayout(deletions);
    QHBoxLayout* record = form->row();
    auto* row = new QHBoxLayout;
    row->addLayout(listTools);
    row->addSpacing(boxes::twips(600));
    row->addLayout(record, 1);
    return row;
}

// Reads m_blnDelete, so the user's rights must be set before this runs. The mode is set before the
// list opens, because a row reported while editing would not be loaded.
void frmItem::load()
{
    // The window keeps its size when editing hides the list tools the user may use.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSearch, cmdDeleteSelectedItem, cmdDeleteUnusedItem}) {
        QSizePolicy p = w->sizePolicy();
        // Search keeps its room for every user. The two deletion buttons keep theirs only with the
        // delete right: without it they stay hidden in both modes, and reserved room would be a
        // lasting gap.
        p.setRetainSizeWhenHidden(m_blnDelete || w == cmdSearch);
        w->setSizePolicy(p);
    }
    form->setMode(FormMode::View, false);
    fraName->open();
    boxes::centreInParent(this);
}

// Reads the list's current item afresh from the database into the record panel. The check on
// editing protects typed values from being overwritten when the list reports a row. A failed read
// is reported, and an item that is not found is not an error: in both cases the panel is left as
// it is.
void frmItem::loadCurrentItem()
{
    if (form->editing() || fraName->rows() == 0) return;
    const Fetched<std::optional<ItemRecord>> loaded = loadItem(g_cnnMain, fraName->currentCode());
    if (!loaded.ok()) {
        showError(db::kErrGeneral, loaded.failure.description, QStringLiteral("setValues"));
        return;
    }
    const std::optional<ItemRecord>& item = loaded.value();
    if (item) fraDetail->showItem(*item);
}

// Loads the record directly after the search instead of relying on the list to signal a change of
// row. Call it in View mode only, as loadCurrentItem returns at once while editing.
void frmItem::findAndLoad(const QString& name)
{
    fraName->findName(name);
    loadCurrentItem();
}

void frmItem::cmdAdd_Click()
{
    if (!m_blnAdd) return;
    // Clearing comes first because it empties every field; the code, brand and category filled in
    // below would otherwise be lost.
    fraDetail->clearItem();
    const Fetched<QString> next = getNextCode(g_cnnMain);
    showFailure(next.failure);
    fraDetail->txtFields.at(ItemBox::Code)->setText(next.value());
    // A filtered list suggests its brand and category for the new item.
    if (fraName->chkSelectBrand->isChecked()) fraDetail->setBrand(fraName->chosenBrandCode(), fraName->chosenBrandName());
    if (fraName->chkSelectCategory->isChecked())
        fraDetail->setCategory(fraName->chosenCategoryCode(), fraName->chosenCategoryName());
    // Kept so that Cancel can return to the item that was current before Add.
    m_rememberedName = fraName->currentName();
    form->setMode(FormMode::Add, true);
    fraDetail->txtFields.at(ItemBox::Name)->setFocus();
}

void frmItem::cmdModify_Click()
{
    if (!m_blnModify || fraName->rows() == 0) return;
    m_rememberedName = fraName->currentName();
    form->setMode(FormMode::Edit, true);
    fraDetail->txtFields.at(ItemBox::Name)->setFocus();
}

namespace {

// The second and third lines of text spell out what each answer does, because the buttons
// themselves say only Yes, No and Cancel.
QString igstQuestionText(double sum)
{
    return QStringLiteral("CGST/SGST are set but IGST (%) is empty: a sale to another state would carry no tax.\r"
                          "Set IGST (%) to %1 (CGST + SGST) and save?\r\r"
                          "Yes: set it and save    No: save without IGST    Cancel: go back to IGST (%)")
        .arg(numberText(sum));
}

}  // namespace

// Returns true when the save may go on. The record is passed by reference because it was read from
// the boxes earlier: Yes has to change both the record, which is what gets saved, and the box,
// which is what the user sees. With CGST 9, SGST 9 and no IGST, the sum offered is 18.
bool frmItem::settleIgst(ItemRecord& record)
{
    if (!lacksIgst(record.cgst, record.sgst, record.igst)) return true;
    const double sum = gstPercent(record.cgst + record.sgst);
    switch (msgBox(igstQuestionText(sum), MsgButtons::YesNoCancel, MsgIcon::Question, QString(), MsgAnswer::Yes)) {
    case MsgAnswer::Yes:
        record.igst = sum;
        fraDetail->txtFields.at(ItemBox::IGST)->setText(numberText(sum));
        return true;
    case MsgAnswer::No:
        return true;
    // Cancel, and any other result that is neither Yes nor No, stops the save with the cursor in
    // the IGST box.
    default:
        fraDetail->txtFields.at(ItemBox::IGST)->setFocus();
        return false;
    }
}

// Nothing leaves edit mode until the save has succeeded: a Cancel in settleIgst or a refused save
// returns early with the typed values still in the boxes.
void frmItem::cmdSave_Click()
{
    const bool adding = form->mode() == FormMode::Add;
    ItemRecord record = fraDetail->record();
    if (!settleIgst(record)) return;
    const SaveResult saved = saveItem(g_cnnMain, record, adding, g_strUserCode);
    // Turns the field number of the first reason into its input box, so that the cursor lands
    // where the correction is needed.
    const auto focusFirst = [this](const Reasons& reasons) {
        fraDetail->focusWidgetFor(ItemField(reasons.first().field))->setFocus();
    };
    if (showWhyNotSaved(saved, focusFirst)) return;
    // The name is taken from the box after saving, so a renamed or new item is looked up under its
    // new name.
    m_rememberedName = fraDetail->txtFields.at(ItemBox::Name)->text();
    fraDetail->txtFields.at(ItemBox::Code)->setText(saved.code);
    fraDetail->txtFields.at(ItemBox::UserCode)->setText(g_strUserCode);
    // View has to come before the last three calls: loadCurrentItem skips loading while editing,
    // and a disabled list cannot give its find box the focus. The requery precedes the search so
    // that a new or renamed item is there to be found.
    form->setMode(FormMode::View, false);
    fraName->requery();
    findAndLoad(m_rememberedName);
    fraName->txtFind->setFocus();
}

// Throws the typed values away by loading the remembered item from the database again. View is set
// first for the same reasons as in cmdSave_Click.
void frmItem::cmdCancel_Click()
{
    form->setMode(FormMode::View, false);
    findAndLoad(m_rememberedName);
    fraName->txtFind->setFocus();
}

void frmItem::cmdDelete_Click()
{
    // A hidden Delete button also blocks this step when it is reached in some other way than by a
    // click.
    if (!form->cmdDelete->isVisible() || fraName->rows() == 0) return;
    const QString name = fraDetail->txtFields.at(ItemBox::Name)->text();
    if (!askYesNo(QStringLiteral("Delete  :  ") + name + QStringLiteral("\rDo you want to delete data? "), QString(),
                  MsgAnswer::No))
        return;
    deleteShownItem();
}

// Asks nothing itself; both callers get the user's consent first. The code comes from the record
// panel's box, not from the list.
void frmItem::deleteShownItem()
{
    const DeleteResult r = deleteIfNotUsed(g_cnnMain, fraDetail->txtFields.at(ItemBox::Code)->text());
    if (!r.ok) {
        showFailure(r.failure);
        return;
    }
    // An item that is still in use is not a failure: r.ok is true, keptItems is filled, and the
    // list is requeried all the same.
    if (!r.keptItems.isEmpty()) msgBox(keptItemsText(r.keptItems));
    fraName->requery();
}

void frmItem::cmdClose_Click()
{
    // Inside an MDI area the frame to close is the surrounding QMdiSubWindow; without one, the
    // window is its own frame.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    closeFormShrinking(0, frame);
}

void frmItem::cmdSearch_Click()
{
    const QString typed = txtItemCodeForSearch->text();
    // Trimming is only for the test, so a box holding just spaces counts as empty; the search
    // below gets the text as typed.
    if (typed.trimmed().isEmpty()) {
        msgBox(QStringLiteral("Kindly enter Item Code"));
        return;
    }
    // The list is searched by name while the user types an item code, so the code is turned into
    // the item's key first and the key into its name.
    const QString key = shownValue(itemKeyByItemCode(g_cnnMain, typed));
    const QString name = itemName(g_cnnMain, key);
    fraName->txtFind->setText(name);
    fraName->findItem(name, key);
    loadCurrentItem();
}

void frmItem::cmdDeleteSelectedItem_Click()
{
    const QString name = fraName->currentName().trimmed();
    // The name goes on a line of its own, and that line is left out when the list has no current
    // name.
    const QString text = QStringLiteral("Delete selected item") + (name.isEmpty() ? QString() : u'\r' + name);
    if (!askYesNo(text, QString(), MsgAnswer::No)) return;
    deleteShownItem();
}

void frmItem::cmdDeleteUnusedItem_Click()
{
    // Counting first lets the question state how many items are at stake, and ends the step
    // without a question when there are none.
    const Fetched<int> counted = countUnusedItems(g_cnnMain);
    if (!counted.ok()) {
        showFailure(counted.failure);
        return;
    }
    const int unused = counted.value();
    if (unused == 0) {
        msgBox(QStringLiteral("No unused item to delete."));
        return;
    }
    // Every unused item on a new shop is every item: the count is said and a stray Enter
    // answers No.
    if (!askYesNo(QStringLiteral("Delete All Unused Item\r%1 item(s) not used anywhere will be deleted.").arg(unused),
                  QString(), MsgAnswer::No))
        return;
    const DeleteResult r = deleteUnusedItems(g_cnnMain);
    if (!r.ok) {
        showFailure(r.failure);
        return;
    }
    // The list drops the deleted items at once, so none of them can be opened again.
    fraName->requery();
    // These figures come from the deletion itself, not from the earlier count, which may have gone
    // out of date while the question was open.
    msgBox(QStringLiteral("Task completed successfully.\r%1 item(s) deleted; %2 item(s) in use were kept.")
               .arg(r.deleted)
               .arg(r.kept));
}
