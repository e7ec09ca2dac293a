#include "core/ui/helplist.h"

#include "core/datasources.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/helpquery.h"
#include "core/messages.h"
#include "core/typeahead.h"
#include "core/ui/datagrid.h"
#include "core/ui/helpmaster.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmHelpMasterListNew::frmHelpMasterListNew(QWidget* parent, bool wide)
    : QDialog(parent), m_wide(wide), m_timer(new ResetTimer(this))
{
    // A pick list keeps its search text until it closes: the timer has no tick.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    txtCode = new QLineEdit(this);
    txtName = new QLineEdit(this);
    txtCode->hide();
    txtName->hide();

    fraName = new QFrame(this);
    fraName->setFrameShape(QFrame::StyledPanel);
    txtFind = new QLineEdit(fraName);
    txtFind->setMaxLength(35);
    msgName = new DataGrid(fraName);
    msgName->setFocusPolicy(Qt::NoFocus);  // entering the grid leaves the focus in the search box
    auto* frameLayout = new QVBoxLayout(fraName);
    frameLayout->addWidget(txtFind);
    frameLayout->addWidget(msgName, 1);

    cmdNew = new QPushButton(tr("&Add"), this);
    cmdModify = new QPushButton(tr("&Modify"), this);
    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdModify, cmdOk, cmdCancel}) {
        b->setMinimumSize(twipsToPixels(975), twipsToPixels(500));
        b->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraName, 1);
    layout->addLayout(buttons);

    resize(twipsToPixels(wide ? 9480 : 4500), twipsToPixels(7020));
    if (wide) move(twipsToPixels(4680), twipsToPixels(3345));

    txtFind->installEventFilter(this);
    msgName->viewport()->installEventFilter(this);
    connect(cmdNew, &QPushButton::clicked, this, &frmHelpMasterListNew::cmdNew_Click);
    connect(cmdModify, &QPushButton::clicked, this, &frmHelpMasterListNew::cmdModify_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmHelpMasterListNew::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHelpMasterListNew::cmdCancel_Click);
    connect(msgName, &DataGrid::rowColChanged, this, &frmHelpMasterListNew::takeChosenRow);
    connect(msgName, &QAbstractItemView::doubleClicked, this, &frmHelpMasterListNew::cmdOk_Click);
    setMaster(QString(), true, true);
    txtFind->setFocus();
}

frmHelpMasterListNew::~frmHelpMasterListNew() = default;

bool frmHelpMasterListNew::loadList(const QVariantList& binds)
{
    delete m_source;
    m_source = new clsHelpMasterListMsg(this, binds);
    msgName->setDataSource(m_source, QStringLiteral("Primary"));
    fitFirstColumn();
    if (!m_source->isOpen()) return false;
    msgName->setRow(0);
    takeChosenRow();
    return true;
}

QString frmHelpMasterListNew::lastError() const
{
    return m_source ? m_source->lastError().text() : QString();
}

void frmHelpMasterListNew::setMaster(const QString& masterTable, bool hideAdd, bool hideModify)
{
    m_master = masterTable;
    const HelpMasterEntry* entry = masterTable.isEmpty() ? nullptr : helpMaster(masterTable);
    const Rights rights = entry ? helpMasterRights(*entry) : Rights{};
    m_canAdd = entry && !hideAdd && rights.add;
    m_canModify = entry && !hideModify && rights.modify;
    cmdNew->setVisible(m_canAdd);
    cmdModify->setVisible(m_canModify);
}

void frmHelpMasterListNew::setFirstColumnsWidth(int width)
{
    m_firstColumnsWidth = width;
    fitFirstColumn();
}

void frmHelpMasterListNew::fitFirstColumn()
{
    if (!msgName->model()) return;
    if (m_firstColumnsWidth > 0) {
        msgName->setColWidth(0, m_firstColumnsWidth);
        if (msgName->cols() > 1) msgName->setColWidth(1, m_firstColumnsWidth);
        return;
    }
    // The first column fills the grid; the code column lies beyond the visible width.
    msgName->setColWidth(0, std::max(40, msgName->viewport()->width() - twipsToPixels(50)));
}

void frmHelpMasterListNew::takeChosenRow()
{
    const int r = msgName->row();
    if (msgName->rows() == 0 || r < 0) return;
    txtCode->setText(msgName->textMatrix(r, msgName->cols() - 1));
    txtName->setText(msgName->textMatrix(r, 0));
    msgRowColChange(*msgName);
}

void frmHelpMasterListNew::txtFind_KeyPress(int& keyAscii)
{
    if (keyAscii == keys::kEnter) {
        keyAscii = 0;
        cmdOk_Click();
        return;
    }
    if (keyAscii == keys::kEscape) {
        keyAscii = 0;
        cmdCancel_Click();
        return;
    }
    strFind = findInMaster(keyAscii, strFind, txtFind, m_timer, *msgName, 0);
    // A search that matches nothing leaves no row chosen, so Enter takes nothing.
    const int r = msgName->row();
    if (!strFind.isEmpty() && (r < 0 || !msgName->textMatrix(r, 0).startsWith(strFind, Qt::CaseInsensitive))) {
        chooseNothing();
        return;
    }
    takeChosenRow();
}

void frmHelpMasterListNew::chooseNothing()
{
    msgName->setCurrentIndex(QModelIndex());
    msgName->clearSelection();
    txtCode->clear();
    txtName->clear();
}

bool frmHelpMasterListNew::handleSearchKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        GoUpOrDownInMsg(*msgName, event->key() == Qt::Key_Up ? keys::kUp : keys::kDown);
        takeChosenRow();
        return true;
    case Qt::Key_PageUp: pageUpInList(*msgName); return true;
    case Qt::Key_PageDown: pageDownInList(*msgName); return true;
    case Qt::Key_Home: homeInList(*msgName); return true;
    case Qt::Key_End: return true;
    default: break;
    }
    // An Alt+letter no button claims is dropped, not typed into the search.
    if (swallowsCommandKey(event)) return true;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    int key = keyAsciiOf(event);
    if (key == 0 || key == 9) return false;
    txtFind_KeyPress(key);
    return key == 0;
}

bool frmHelpMasterListNew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFind && event->type() == QEvent::KeyPress)
        return handleSearchKey(static_cast<QKeyEvent*>(event));
    if (watched == msgName->viewport() && event->type() == QEvent::Resize) fitFirstColumn();
    return QDialog::eventFilter(watched, event);
}

void frmHelpMasterListNew::cmdOk_Click()
{
    takeChosenRow();
    m_finished = true;
    accept();
}

void frmHelpMasterListNew::cmdCancel_Click()
{
    txtCode->clear();
    txtName->clear();
    m_finished = true;
    reject();
}

void frmHelpMasterListNew::cmdNew_Click()
{
    if (m_canAdd) runMaster(false);
}

void frmHelpMasterListNew::cmdModify_Click()
{
    if (m_canModify && msgName->rows() > 0) runMaster(true);
}

void frmHelpMasterListNew::runMaster(bool modify)
{
    const HelpMasterEntry* entry = helpMaster(m_master);
    if (!entry) return;
    std::unique_ptr<HelpMaster> master = entry->create(this);
    if (!master) return;
    const Rights rights = helpMasterRights(*entry);
    master->m_blnView = rights.view;
    master->m_blnModify = rights.modify;
    master->m_blnAdd = rights.add;
    master->m_blnDelete = rights.remove;

    g_blnAddThroughHelp = true;
    master->widget()->hide();
    master->m_blnAddThroughHelp = true;
    if (modify) {
        const int r = std::max(0, msgName->row());
        master->findForHelp(msgName->textMatrix(r, msgName->col()));
        master->cmdModify_Click();
    } else {
        master->cmdAdd_Click();
    }
    g_blnAddThroughHelp = false;
    master->showModal();
    master.reset();

    // The list shows the saved entry: read the rows again and find the saved name.
    m_source->Requery();
    msgName->setDataSource(m_source, QStringLiteral("Primary"));
    fitFirstColumn();
    msgName->setRow(0);
    txtFind->setFocus();
    txtFind->setText(g_strHelpSavedName);
    searchDescription(g_strHelpSavedName, *msgName, 0);
    takeChosenRow();
}

void showHelpList(int& keyAscii, const QString& table, QLineEdit* codeBox, QLineEdit* nameBox,
                  const QString& masterTable, const QString& condition, const QString& order,
                  const QString& fields, int columns, const QString& find, bool hideAdd, bool hideModify,
                  double colWidth, const QVariantList& binds)
{
    Q_UNUSED(columns);
    QWidget* owner = nameBox ? nameBox->window() : nullptr;
    std::unique_ptr<frmHelpMasterListNew> list(colWidth > 0 ? new frmHelpMasterListNewWide(owner)
                                                            : new frmHelpMasterListNew(owner));
    const QString oldCode = codeBox ? codeBox->text() : QString();
    const QString oldName = nameBox ? nameBox->text() : QString();
    const auto restore = [&]() {
        if (codeBox) codeBox->setText(oldCode);
        if (nameBox) nameBox->setText(oldName);
    };
    if (codeBox) codeBox->clear();
    if (nameBox) nameBox->clear();
    if (!find.trimmed().isEmpty()) g_strHelpFind = find;
    g_strHelpSql = helpListSql(table, condition, order, fields);

    if (!list->loadList(binds)) {
        const QSqlError e = list->source()->lastError();
        showError(db::errorNumber(e), e.text(), QStringLiteral("showHelpList"));
        restore();
        keyAscii = 0;
        return;
    }
    if (colWidth > 0) list->setFirstColumnsWidth(twipsToPixels(colWidth));
    // The search starts from the typed key alone: the box's text is what was chosen
    // before, not the start of what the user now looks for.
    if (nameBox) nameBox->setText(oldName);
    list->txtFind_KeyPress(keyAscii);
    keyAscii = 0;
    list->setMaster(masterTable, hideAdd, hideModify);
    if (!list->isFinished()) {
        if (colWidth <= 0 && owner) {
            const QRect g = owner->frameGeometry();
            list->move(g.center() - QPoint(list->width() / 2, list->height() / 2));
        }
        list->exec();
    }
    if (!list->txtCode->text().trimmed().isEmpty()) {
        if (codeBox) codeBox->setText(list->txtCode->text());
        if (nameBox) nameBox->setText(list->txtName->text());
    } else {
        restore();
    }
}
