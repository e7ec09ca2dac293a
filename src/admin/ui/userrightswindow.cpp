#include "admin/ui/userrightswindow.h"

#include "admin/userstore.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using boxes::named;

namespace {

bool isTickColumn(int col, bool withDelete)
{
    return col == frmUserRights::ColView || col == frmUserRights::ColAdd || col == frmUserRights::ColModify
           || (withDelete && col == frmUserRights::ColDelete);
}

void reportFailure(const QString& error) { msgBox(error, MsgButtons::Ok, MsgIcon::Critical); }

}  // namespace

frmUserRights::frmUserRights(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserRights"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildGrids();
    buildButtons();

    auto* users = new QVBoxLayout(fraUser);
    users->addWidget(msgList);
    auto* rights = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("User Rights"), this);
    heading->setObjectName(QStringLiteral("lblUserRights"));
    rights->addWidget(heading);
    rights->addWidget(msgRemark, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(fraUser);
    top->addLayout(rights, 1);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {cmdAll, cmdNone, cmdSelect, cmdUnselect}) bottom->addWidget(b);
    bottom->addStretch();
    for (QPushButton* b : {form->cmdModify, form->cmdSave, form->cmdClose, form->cmdCancel}) bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    resize(boxes::twips(11500), boxes::twips(7500));
}

void frmUserRights::buildGrids()
{
    fraUser = named(new QGroupBox(QStringLiteral("User"), this), "fraUser");
    msgList = named(new FlexGrid(fraUser), "msgList");
    msgList->setCols(3);
    msgList->setColWidth(0, boxes::twips(400));
    msgList->setColWidth(1, boxes::twips(2800));
    msgList->setColWidth(2, 0);
    msgList->setMinimumWidth(boxes::twips(3500));
    msgList->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    msgRemark = named(new FlexGrid(this), "msgRemark");
    msgRemark->setCols(ColumnCount);
    msgRemark->setFixedRows(1);
    const QStringList headings = {QStringLiteral("SN"), QStringLiteral("Option"), QStringLiteral("View"),
                                  QStringLiteral("Add"), QStringLiteral("Modify"), QStringLiteral("Delete"),
                                  QString(), QString()};
    const int widths[ColumnCount] = {400, 4000, 700, 700, 700, 0, 0, 0};
    for (int c = 0; c < ColumnCount; ++c) {
        msgRemark->setTextMatrix(0, c, headings[c]);
        msgRemark->setColWidth(c, boxes::twips(widths[c]));
    }
    msgRemark->setMinimumWidth(boxes::twips(7000));
    // The option takes what room there is; a tick column is never narrower than its
    // heading in whatever font the skin gives it.
    msgRemark->horizontalHeader()->setSectionResizeMode(ColOption, QHeaderView::Stretch);
    for (int c : {ColView, ColAdd, ColModify}) msgRemark->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Select and Unselect act on one cell, so the current cell is what stands out.
    msgRemark->setSelectionBehavior(QAbstractItemView::SelectItems);

    connect(msgList, &FlexGrid::rowColChanged, this, [this]() {
        if (m_loadOnce.started()) loadRights();
    });
    // A click ticks or empties the cell. A double-click is a click followed by a second
    // press that Qt delivers as a double-click, not as a click, so it toggles once: a
    // double-click gives one tick, never a tick emptied again.
    connect(msgRemark, &QTableWidget::cellClicked, this,
            [this](int row, int col) { toggleCell(row + msgRemark->fixedRows(), col); });
    msgRemark->installEventFilter(this);
}

void frmUserRights::buildButtons()
{
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdAll = button("cmdAll", QStringLiteral("All"));
    cmdNone = button("cmdNone", QStringLiteral("None"));
    cmdSelect = button("cmdSelect", QStringLiteral("Select"));
    cmdUnselect = button("cmdUnselect", QStringLiteral("Unselect"));
    form = new RecordMode(
        this, this, RecordMode::Look{.icons = false, .withAdd = false, .withDelete = false, .minWidthTwips = 1095});
    form->setSteps(RecordMode::dialogSteps(this, [this](FormMode, bool editing) {
        fraUser->setEnabled(!editing);
        form->cmdSave->setDefault(editing);
        for (QPushButton* b : {cmdAll, cmdNone, cmdSelect, cmdUnselect}) b->setVisible(editing);
    }));
    connect(cmdAll, &QPushButton::clicked, this, [this]() { tickAll(true); });
    connect(cmdNone, &QPushButton::clicked, this, [this]() { tickAll(false); });
    connect(cmdSelect, &QPushButton::clicked, this, [this]() { tickCurrent(true); });
    connect(cmdUnselect, &QPushButton::clicked, this, [this]() { tickCurrent(false); });
}

void frmUserRights::showEvent(QShowEvent* event)
{
    m_loadOnce.ensure();
    QDialog::showEvent(event);
    boxes::centreOnScreen(this);
}

void frmUserRights::load()
{
    setWindowTitle(strFormCaption);
    fillUsers();
    loadRights();
    form->setMode(FormMode::View, false);
}

void frmUserRights::fillUsers()
{
    const Fetched<QVector<admin::UserListRow>> listed = admin::listUsers(g_cnnMain, strTableCategoryName);
    if (!listed.ok()) reportFailure(listed.failure.description);
    const QVector<admin::UserListRow>& users = listed.value();
    const QSignalBlocker quiet(msgList);
    msgList->clearRows();
    for (int i = 0; i < users.size(); ++i) msgList->addRow({QString::number(i + 1), users[i].name, users[i].code});
    if (!users.isEmpty()) msgList->setRow(0);
}

QString frmUserRights::selectedUser() const
{
    return msgList->rows() > 0 && msgList->row() >= 0 ? msgList->textMatrix(msgList->row(), 2) : QString();
}

void frmUserRights::loadRights()
{
    msgRemark->setUpdatesEnabled(false);
    msgRemark->clearRows();
    const QString user = selectedUser();
    if (!user.isEmpty()) {
        const Fetched<QVector<admin::RightsLine>> loaded = admin::loadRightsLines(g_cnnMain, user.toLongLong());
        if (!loaded.ok()) reportFailure(loaded.failure.description);
        const QVector<admin::RightsLine>& lines = loaded.value();
        msgRemark->setRows(int(lines.size()) + 1);
        for (int i = 0; i < lines.size(); ++i) {
            const int row = i + 1;
            const admin::RightsLine& l = lines[i];
            msgRemark->setTextMatrix(row, ColSerial, QString::number(row));
            msgRemark->setTextMatrix(row, ColOption, l.caption);
            msgRemark->setCellChecked(row, ColView, l.rights.view);
            msgRemark->setCellChecked(row, ColAdd, l.rights.add);
            msgRemark->setCellChecked(row, ColModify, l.rights.modify);
            msgRemark->setCellChecked(row, ColDelete, l.rights.remove);
            msgRemark->setTextMatrix(row, ColCode, QString::number(l.menuCode));
            msgRemark->setTextMatrix(row, ColName, l.menuName);
        }
    }
    msgRemark->setUpdatesEnabled(true);
}

QVector<admin::RightsLine> frmUserRights::gridLines() const
{
    QVector<admin::RightsLine> lines;
    for (int row = msgRemark->fixedRows(); row < msgRemark->rows(); ++row) {
        admin::RightsLine l;
        l.menuCode = msgRemark->textMatrix(row, ColCode).toLongLong();
        l.menuName = msgRemark->textMatrix(row, ColName);
        l.rights.view = msgRemark->cellChecked(row, ColView);
        l.rights.add = msgRemark->cellChecked(row, ColAdd);
        l.rights.modify = msgRemark->cellChecked(row, ColModify);
        l.rights.remove = msgRemark->cellChecked(row, ColDelete);
        lines.push_back(l);
    }
    return lines;
}

void frmUserRights::cmdModify_Click()
{
    if (!m_blnModify || selectedUser().isEmpty()) return;
    form->setMode(FormMode::Edit, true);
    msgRemark->setFocus();
}

void frmUserRights::cmdSave_Click()
{
    if (form->mode() != FormMode::Edit) return;
    const QString error = admin::saveRightsLines(g_cnnMain, selectedUser().toLongLong(), gridLines());
    if (!error.isEmpty()) {
        // Nothing was changed; the ticks stay for another try or Cancel.
        reportFailure(error);
        return;
    }
    form->setMode(FormMode::View, false);
    loadRights();
}

void frmUserRights::cmdCancel_Click()
{
    form->setMode(FormMode::View, false);
    loadRights();
}

void frmUserRights::tickAll(bool tick)
{
    if (form->mode() != FormMode::Edit) return;
    for (int row = msgRemark->fixedRows(); row < msgRemark->rows(); ++row)
        for (int col : {ColView, ColAdd, ColModify}) msgRemark->setCellChecked(row, col, tick);
}

void frmUserRights::tickCurrent(bool tick)
{
    if (form->mode() != FormMode::Edit || msgRemark->row() < msgRemark->fixedRows()
        || !isTickColumn(msgRemark->col(), false))
        return;
    msgRemark->setCellChecked(msgRemark->row(), msgRemark->col(), tick);
}

void frmUserRights::toggleCell(int row, int col)
{
    if (form->mode() != FormMode::Edit || row < msgRemark->fixedRows() || !isTickColumn(col, true)) return;
    msgRemark->setCellChecked(row, col, !msgRemark->cellChecked(row, col));
}

bool frmUserRights::eventFilter(QObject* watched, QEvent* event)
{
    // Space ticks or empties the current cell, as a click does.
    if (watched == msgRemark && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            toggleCell(msgRemark->row(), msgRemark->col());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUserRights::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    QDialog::keyPressEvent(event);
}
