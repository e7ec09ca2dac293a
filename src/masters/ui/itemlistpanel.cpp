#include "masters/ui/itemlistpanel.h"

#include "core/datasources.h"
#include "core/globals.h"
#include "core/typeahead.h"
#include "core/ui/datagrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"
#include "masters/brandcategorylists.h"
#include "masters/itemstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace items;

namespace {

void fill(QComboBox* list, const QVector<CodeName>& rows)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (const CodeName& r : rows) list->addItem(r.name, r.code);
    list->setCurrentIndex(-1);
}

QString chosenCode(const QComboBox* list)
{
    return list->currentIndex() < 0 ? QString() : list->currentData().toString().trimmed();
}

}  // namespace

ItemListPanel::ItemListPanel(QWidget* parent) : QGroupBox(parent)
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
    for (QComboBox* list : {dbcboBrand, dbcboCategory}) {
        list->setMaxVisibleItems(20);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(12);
        list->setPlaceholderText(QStringLiteral("(all)"));
    }
    auto* filter = new QGridLayout(fraCourse);
    filter->setContentsMargins(0, 0, 0, 0);
    filter->addWidget(chkSelectBrand, 0, 0);
    filter->addWidget(dbcboBrand, 0, 1);
    filter->addWidget(chkSelectCategory, 1, 0);
    filter->addWidget(dbcboCategory, 1, 1);
    filter->setColumnStretch(1, 1);

    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    msgName = new DataGrid(this);
    msgName->setObjectName(QStringLiteral("msgName"));
    Timer = new ResetTimer(this, 2000);
    Timer->onTick = [this] { strFind.clear(); };

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(txtFind, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(fraCourse);
    column->addLayout(search);
    column->addWidget(msgName, 1);

    txtFind->installEventFilter(this);
    msgName->installEventFilter(this);
    connect(msgName, &DataGrid::rowColChanged, this, [this] {
        msgRowColChange(*msgName);
        emit currentItemChanged();
    });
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
        const QSignalBlocker a(chkSelectBrand), b(chkSelectCategory);
        chkSelectBrand->setChecked(true);
        chkSelectCategory->setChecked(true);
    }
    fillBrands(true);
    fillCategories(true, true);
    applyFilter();
}

void ItemListPanel::fillBrands(bool all)
{
    fill(dbcboBrand, all ? brandsByName(g_cnnMain) : QVector<CodeName>{});
}

void ItemListPanel::fillCategories(bool ticked, bool opening)
{
    // At opening the categories come by name; ticked again later they come as stored.
    if (!ticked)
        fill(dbcboCategory, {});
    else
        fill(dbcboCategory, opening ? categoriesByName(g_cnnMain) : categoriesInStoredOrder(g_cnnMain));
}

void ItemListPanel::applyFilter()
{
    delete m_source;
    m_source = new clsMasterMsg(this);
    if (!openItemList(*m_source, g_cnnMain, chosenCode(dbcboBrand), chosenCode(dbcboCategory)))
        emit listFailed(m_source->lastError().text());
    bind();
}

void ItemListPanel::requery()
{
    if (!m_source) return;
    if (!m_source->Requery()) emit listFailed(m_source->lastError().text());
    bind();
}

void ItemListPanel::bind()
{
    msgName->setDataSource(m_source);
    msgName->setColWidth(1, 0);  // only the names show
    msgName->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    if (rows() > 0)
        msgName->setRow(0);  // announces the row
    else
        emit currentItemChanged();
}

void ItemListPanel::findName(const QString& text) { searchDescription(text, *msgName, 0); }

int ItemListPanel::rows() const { return msgName->rows(); }

QString ItemListPanel::currentCode() const
{
    return msgName->row() < 0 ? QString() : msgName->textMatrix(msgName->row(), 1);
}

QString ItemListPanel::currentName() const
{
    return msgName->row() < 0 ? QString() : msgName->textMatrix(msgName->row(), 0);
}

QString ItemListPanel::chosenBrandCode() const { return chkSelectBrand->isChecked() ? chosenCode(dbcboBrand) : QString(); }

QString ItemListPanel::chosenBrandName() const
{
    return chkSelectBrand->isChecked() && dbcboBrand->currentIndex() >= 0 ? dbcboBrand->currentText() : QString();
}

QString ItemListPanel::chosenCategoryCode() const
{
    return chkSelectCategory->isChecked() ? chosenCode(dbcboCategory) : QString();
}

QString ItemListPanel::chosenCategoryName() const
{
    return chkSelectCategory->isChecked() && dbcboCategory->currentIndex() >= 0 ? dbcboCategory->currentText()
                                                                                 : QString();
}

bool ItemListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == msgName && event->type() == QEvent::FocusIn && isEnabled()) {
        txtFind->setFocus();
        return false;
    }
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        bool consumed = false;
        onFindKey(static_cast<QKeyEvent*>(event), &consumed);
        return consumed;
    }
    return QGroupBox::eventFilter(watched, event);
}

void ItemListPanel::onFindKey(QKeyEvent* event, bool* consumed)
{
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        GoUpOrDownInMsg(*msgName, event->key() == Qt::Key_Down ? keys::kDown : keys::kUp);
        *consumed = true;
        return;
    }
    int keyAscii = keyAsciiOf(event);
    // Escape and Tab belong to the window; keys that type nothing belong to the box.
    if (keyAscii == 0 || keyAscii == keys::kEscape || keyAscii == 9) return;
    strFind = findInMaster(keyAscii, strFind, txtFind, Timer, *msgName, 0);
    *consumed = keyAscii == 0;
}
