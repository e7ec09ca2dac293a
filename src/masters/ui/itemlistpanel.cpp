/*
 * Narrows the item list by brand and category and passes on which item is current. Ticking a check
 * box fills its drop-down and unticking empties it; that, or a new choice in a drop-down, ends in
 * applyFilter, which turns the chosen codes into a condition and opens the inner MasterListPanel
 * with it. Row changes of that inner list come out as currentItemChanged, and read errors as
 * listFailed. The constructor reads no data, so open() has to be called before there is anything
 * to show.
 */
#include "masters/ui/itemlistpanel.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/saveoutcome.h"
#include "core/globals.h"
#include "core/ui/datagrid.h"
#include "masters/brandcategorylists.h"
#include "masters/itemstore.h"
#include "masters/ui/masterlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using boxes::named;

using namespace items;

namespace {

// Signals are held back because clearing and adding move the current index, and each move would
// run applyFilter. The box ends with nothing chosen, and the callers apply the filter themselves
// once.
void fill(QComboBox* box, const QVector<CodeName>& rows)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const CodeName& r : rows) box->addItem(r.name, r.code);
    box->setCurrentIndex(-1);
}

// An empty result means that nothing is chosen, which is the state fill leaves behind.
QString chosenCode(const QComboBox* box)
{
    return box->currentIndex() < 0 ? QString() : box->currentData().toString().trimmed();
}

}  // namespace

ItemListPanel::ItemListPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraName"));
    auto* fraCourse = new QWidget(this);
    fraCourse->setObjectName(QStringLiteral("fraCourse"));
    chkSelectBrand = new QCheckBox(QStringLiteral("Brand"), fraCourse);
    chkSelectCategory = new QCheckBox(QStringLiteral("Category"), fraCourse);
    dbcboBrand = new QComboBox(fraCourse);
    dbcboCategory = new QComboBox(fraCourse);
    chkSelectBrand->setObjectName(QStringLiteral("chkSelectBrand"));
    chkSelectCategory->setObjectName(QStringLiteral("chkSelectCategory"));
    dbcboBrand->setObjectName(QStringLiteral("dbcboBrand"));
    dbcboCategory->setObjectName(QStringLiteral("dbcboCategory"));
    for (QComboBox* box : {dbcboBrand, dbcboCategory}) {
        box->setMaxVisibleItems(20);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(12);
        box->setPlaceholderText(QStringLiteral("(all)"));
    }
    auto* filter = new QGridLayout(fraCourse);
    filter->setContentsMargins(0, 0, 0, 0);
    filter->addWidget(chkSelectBrand, 0, 0);
    filter->addWidget(dbcboBrand, 0, 1);
    filter->addWidget(chkSelectCategory, 1, 0);
    filter->addWidget(dbcboCategory, 1, 1);
    filter->setColumnStretch(1, 1);

    list = named(new MasterListPanel(this), "fraList");
    // These two point at widgets of the inner list and are not separate ones.
    txtFind = list->txtFind;
    msgName = list->msgName;
    txtFind->setPlaceholderText(QStringLiteral("Search"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(fraCourse);
    column->addWidget(list, 1);

    connect(list, &MasterListPanel::rowChanged, this, &ItemListPanel::currentItemChanged);
    // Unticking empties the drop-down, so its code is empty when the filter is built. applyFilter
    // is called here because fill keeps the drop-down silent.
    connect(chkSelectBrand, &QCheckBox::toggled, this, [this](bool ticked) {
        fillBrands(ticked);
        applyFilter();
    });
    connect(chkSelectCategory, &QCheckBox::toggled, this, [this](bool ticked) {
        fillCategories(ticked, false);
        applyFilter();
    });
    connect(dbcboBrand, &QComboBox::currentIndexChanged, this, &ItemListPanel::applyFilter);
    connect(dbcboCategory, &QComboBox::currentIndexChanged, this, &ItemListPanel::applyFilter);
}

void ItemListPanel::open()
{
    {
        // Without the blockers each tick would run its own handler, reading the list extra times
        // and loading the categories in stored order before the opening order is wanted.
        const QSignalBlocker a(chkSelectBrand), b(chkSelectCategory);
        chkSelectBrand->setChecked(true);
        chkSelectCategory->setChecked(true);
    }
    fillBrands(true);
    fillCategories(true, true);
    applyFilter();
}

void ItemListPanel::fillBrands(bool all) { fill(dbcboBrand, all ? shownValue(brandsByName(g_cnnMain)) : QVector<CodeName>{}); }

void ItemListPanel::fillCategories(bool ticked, bool opening)
{
    // At opening the categories come by name; ticked again later they come as stored.
    if (!ticked)
        fill(dbcboCategory, {});
    else
        fill(dbcboCategory, shownValue(opening ? categoriesByName(g_cnnMain) : categoriesInStoredOrder(g_cnnMain)));
}

void ItemListPanel::applyFilter()
{
    const ItemListFilter filter = itemListFilter(chosenCode(dbcboBrand), chosenCode(dbcboCategory));
    if (!list->open(g_cnnMain, QStringLiteral("MItemMaster"), filter.condition, filter.binds))
        emit listFailed(list->lastError());
    // An empty list has no row to move to, so the change is announced here and the window can
    // react to having no item.
    if (rows() == 0) emit currentItemChanged();
}

void ItemListPanel::requery()
{
    if (!list->requery()) emit listFailed(list->lastError());
    if (rows() == 0) emit currentItemChanged();
}

void ItemListPanel::findName(const QString& text) { list->selectName(text); }

// Goes to the first match by name, then walks on through equal names until the key fits. With the
// rows Fan/A1, Fan/A2 and Fan Belt/B1, a search for Fan and A2 stops at the second row. A key that
// is not found leaves the list on the first match.
void ItemListPanel::findItem(const QString& name, const QString& key)
{
    list->selectName(name);
    const int first = list->row();
    if (first < 0 || key.isEmpty()) return;
    // The list is in name order: the items of one name stand together.
    for (int r = first; msgName->gridEnsureRow(r) && msgName->textMatrix(r, 0).compare(name, Qt::CaseInsensitive) == 0;
         ++r) {
        if (msgName->textMatrix(r, 1) == key) {
            list->setRow(r);
            return;
        }
    }
}

int ItemListPanel::rows() const { return list->rows(); }

QString ItemListPanel::currentCode() const { return list->currentCode(); }

QString ItemListPanel::currentName() const { return list->currentName(); }

// The tick counts as well as the choice: a clear box gives an empty code whatever the drop-down
// holds.
QString ItemListPanel::chosenBrandCode() const { return chkSelectBrand->isChecked() ? chosenCode(dbcboBrand) : QString(); }

QString ItemListPanel::chosenBrandName() const
{
    // Tested through the code, so name and code are either both given or both empty.
    return chosenBrandCode().isEmpty() ? QString() : dbcboBrand->currentText();
}

QString ItemListPanel::chosenCategoryCode() const
{
    return chkSelectCategory->isChecked() ? chosenCode(dbcboCategory) : QString();
}

QString ItemListPanel::chosenCategoryName() const
{
    return chosenCategoryCode().isEmpty() ? QString() : dbcboCategory->currentText();
}
