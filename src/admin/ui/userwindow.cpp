#include "admin/ui/userwindow.h"

#include "admin/userstore.h"
#include "core/datasources.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/typeahead.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/datagrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"
#include "core/ui/saveoutcome.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

using boxes::named;

namespace {

const QString kTable = QStringLiteral("User");
const QString kListed = QStringLiteral("VAL(Code) > 0");
const QString kStem = QStringLiteral("User ");

}  // namespace

frmUser::frmUser(QWidget* parent)
    : QDialog(parent), m_detail(new clsMaster(this)), m_list(new clsMasterMsg(this)), m_timer(new ResetTimer(this))
{
    setObjectName(QStringLiteral("frmUser"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_timer->onTick = [this]() { m_find.clear(); };

    fraName = named(new QGroupBox(this), "fraName");
    txtFind = named(new QLineEdit(fraName), "txtFind");
    txtFind->setMaxLength(35);
    msgName = named(new DataGrid(fraName), "msgName");
    msgName->setMinimumWidth(boxes::twips(3000));
    auto* names = new QVBoxLayout(fraName);
    names->addWidget(txtFind);
    names->addWidget(msgName, 1);

    buildDetail();
    buildButtons();

    auto* top = new QHBoxLayout;
    top->addWidget(fraName);
    top->addWidget(fraDetail, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b :
         {form->cmdAdd, form->cmdModify, form->cmdDelete, form->cmdSave, form->cmdClose, form->cmdCancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    layout->addWidget(buildStatusStrip());

    connect(msgName, &DataGrid::rowColChanged, this, &frmUser::followList);
    connect(m_detail, &RowSet::moveComplete, this, &frmUser::showDetail);
    // Keys reach the window before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    boxes::selectWholeTextOnFocus(this);
    setWindowTitle(kStem + modeSuffix(FormMode::View));
}

void frmUser::buildDetail()
{
    fraDetail = named(new QGroupBox(this), "fraDetail");
    for (int f = 0; f < admin::kUserTextFields; ++f) {
        auto* box = new QLineEdit(fraDetail);
        box->setObjectName(QStringLiteral("txtFields%1").arg(f));
        box->setMaxLength(admin::userFieldLimit(f));
        typeInCapitals(box);
        txtFields[size_t(f)] = box;
    }
    txtFields[admin::UserCode]->setVisible(false);
    txtFields[admin::UserName]->setMinimumWidth(boxes::twips(4500));
    // Short values get short boxes, so the form reads at a glance.
    txtFields[admin::UserPin]->setMaximumWidth(boxes::twips(1200));
    for (int f : {int(admin::UserPhone), int(admin::UserFax)}) txtFields[size_t(f)]->setMaximumWidth(boxes::twips(2600));
    txtFields[admin::UserEMail]->setMaximumWidth(boxes::twips(3600));
    chkTag = named(new QCheckBox(QStringLiteral("Tag:"), fraDetail), "chkFields11");
    chkTag->setVisible(false);

    auto* form = new QFormLayout(fraDetail);
    form->addRow(QStringLiteral("Name:"), txtFields[admin::UserName]);
    form->addRow(QStringLiteral("User Name:"), txtFields[admin::UserLogin]);
    form->addRow(QStringLiteral("Address:"), txtFields[admin::UserAdd1]);
    for (int f = admin::UserAdd1 + 1; f <= admin::UserAdd4; ++f) form->addRow(QString(), txtFields[size_t(f)]);
    form->addRow(QStringLiteral("Pin:"), txtFields[admin::UserPin]);
    form->addRow(QStringLiteral("Phone:"), txtFields[admin::UserPhone]);
    form->addRow(QStringLiteral("Fax:"), txtFields[admin::UserFax]);
    form->addRow(QStringLiteral("E-Mail:"), txtFields[admin::UserEMail]);
    boxes::readableWhenLocked(fraDetail);
}

void frmUser::buildButtons()
{
    RecordMode::Steps steps = RecordMode::clickSteps(this);
    steps.close = [this] { reject(); };
    steps.lock = [this, listAndDetail = RecordMode::listAndDetail(fraName, fraDetail)](FormMode mode, bool editing) {
        listAndDetail(mode, editing);
        for (QAbstractButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) b->setEnabled(!editing);
    };
    form = RecordMode::make(this, this, RecordMode::Look{.minWidthTwips = 1095}, steps, kStem);
    form->cmdDelete->setText(QStringLiteral("Delete"));
}

QWidget* frmUser::buildStatusStrip()
{
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    const auto arrow = [this, strip](const char* name, QStyle::StandardPixmap icon, bool (RowSet::*move)()) {
        auto* b = new QToolButton(strip);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        connect(b, &QToolButton::clicked, this, [this, move]() {
            // Through std::invoke: gcc 12 built with -fsanitize=vptr reads the window's address
            // from the wrong place for `m_detail->*move` in a lambda that holds `move`.
            if (!std::invoke(move, m_detail)) reportFailure(m_detail->lastError().text());
        });
        return b;
    };
    cmdFirst = arrow("cmdFirst", QStyle::SP_MediaSkipBackward, &RowSet::MoveFirst);
    cmdPrevious = arrow("cmdPrevious", QStyle::SP_MediaSeekBackward, &RowSet::MovePrevious);
    cmdNext = arrow("cmdNext", QStyle::SP_MediaSeekForward, &RowSet::MoveNext);
    cmdLast = arrow("cmdLast", QStyle::SP_MediaSkipForward, &RowSet::MoveLast);
    lblStatus = named(new QLabel(strip), "lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setFrameShape(QFrame::StyledPanel);
    row->addWidget(cmdFirst);
    row->addWidget(cmdPrevious);
    row->addWidget(lblStatus, 1);
    row->addWidget(cmdNext);
    row->addWidget(cmdLast);
    return strip;
}

void frmUser::showEvent(QShowEvent* event)
{
    m_loadOnce.ensure();
    QDialog::showEvent(event);
    boxes::centreOnScreen(this);
}

void frmUser::load()
{
    if (!m_detail->InitializeObj(kTable, g_cnnMain, false, kListed)) reportFailure(m_detail->lastError().text());
    if (!m_list->InitializeObj(kTable, g_cnnMain, false, kListed)) reportFailure(m_list->lastError().text());
    rebindList();
    form->setMode(FormMode::View, false);
    m_detail->MoveFirst();
    showDetail();
    msgName->setRow(0);
}

void frmUser::rebindList()
{
    // Binding anew selects nothing, so the detail stays where it is.
    const QSignalBlocker quiet(msgName);
    msgName->setDataSource(m_list);
    msgName->setColWidth(1, 0);
    msgName->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

admin::UserDetail frmUser::detailAsRead() const
{
    if (!m_detail->hasCurrentRow()) return admin::UserDetail();
    return admin::userDetailOf([this](const QString& column) { return m_detail->value(column); });
}

void frmUser::showDetail()
{
    const admin::UserDetail d = detailAsRead();
    for (int f = 0; f < admin::kUserTextFields; ++f) txtFields[size_t(f)]->setText(d.text[size_t(f)]);
    chkTag->setChecked(d.tag);
    const int position = m_detail->AbsolutePosition();
    lblStatus->setText(QStringLiteral("Record: ") + (position > 0 ? QString::number(position) : QString()));
}

admin::UserDetail frmUser::readFields() const
{
    admin::UserDetail d;
    for (int f = 0; f < admin::kUserTextFields; ++f) d.text[size_t(f)] = txtFields[size_t(f)]->text();
    d.tag = chkTag->isChecked();
    return d;
}

// The detail follows the row selected in the list.
void frmUser::followList()
{
    if (form->editing() || msgName->rows() == 0 || msgName->row() < 0) return;
    m_detail->FindName(msgName->textMatrix(msgName->row(), 1));
    msgRowColChange(*msgName);
}

void frmUser::selectListText(const QString& text)
{
    searchDescription(text, *msgName, 0);
    followList();
}

void frmUser::findForHelp(const QString& text)
{
    m_loadOnce.ensure();
    int key = 0;
    m_find = findInMaster(key, text.toUpper(), txtFind, m_timer, *msgName, 0);
}

void frmUser::cmdAdd_Click()
{
    m_loadOnce.ensure();
    if (!m_blnAdd) return;
    m_rememberedText = msgName->row() >= 0 ? msgName->textMatrix(msgName->row(), 0) : QString();
    for (QLineEdit* box : txtFields) box->clear();
    txtFields[admin::UserCode]->setText(QString::number(shownValue(admin::nextUserCode(g_cnnMain))));
    chkTag->setChecked(false);
    lblStatus->setText(QStringLiteral("Add record"));
    form->setMode(FormMode::Add, true);
    if (!g_blnAddThroughHelp) txtFields[admin::UserName]->setFocus();
}

void frmUser::cmdModify_Click()
{
    m_loadOnce.ensure();
    if (!m_blnModify || msgName->rows() == 0 || !m_detail->hasCurrentRow()) return;
    m_rememberedText = msgName->row() >= 0 ? msgName->textMatrix(msgName->row(), 0) : QString();
    form->setMode(FormMode::Edit, true);
    if (isVisible()) txtFields[admin::UserName]->setFocus();
}

void frmUser::cmdSave_Click()
{
    if (!form->editing()) return;
    const SaveResult saved = admin::saveUser(g_cnnMain, readFields(), detailAsRead(), form->mode() == FormMode::Add);
    const auto focusFirstBox = [this](const Reasons& reasons) {
        for (const Reason& r : reasons) {
            if (r.field == admin::kNoField) continue;
            txtFields[size_t(r.field)]->setFocus();
            break;
        }
    };
    // A failure is shown as every other failure of this window is (see
    // reportFailure).
    if (showWhyNotSaved(saved, focusFirstBox, MsgIcon::Critical)) return;
    if (form->mode() == FormMode::Add) {
        // Nothing else tells the owner what the new user's first password is.
        const QString login = txtFields[admin::UserLogin]->text();
        msgBox(QStringLiteral("%1 logs in first with the password %1; ask them to change it").arg(login),
               MsgButtons::Ok, MsgIcon::Information);
    }
    m_rememberedText = txtFields[admin::UserName]->text();
    // Both sources read the table again, so the new user stands in name order.
    m_detail->Requery();
    m_list->Requery();
    if (m_blnAddThroughHelp) {
        g_strHelpSavedName = m_rememberedText;
        accept();
        return;
    }
    rebindList();
    form->setMode(FormMode::View, false);
    selectListText(m_rememberedText);
    txtFind->setFocus();
}

void frmUser::cmdCancel_Click()
{
    if (m_blnAddThroughHelp) {
        reject();
        return;
    }
    form->setMode(FormMode::View, false);
    showDetail();
    selectListText(m_rememberedText);
    txtFind->setFocus();
}

void frmUser::cmdDelete_Click()
{
    if (!m_blnDelete || msgName->rows() == 0 || !m_detail->hasCurrentRow()) return;
    if (!askDelete(txtFields[1]->text())) return;
    const int row = m_detail->currentRow();
    const QString error = admin::deleteUser(g_cnnMain, m_detail->value(admin::userColumn(admin::UserCode)).toString());
    if (!error.isEmpty()) reportFailure(error);
    m_detail->Requery();
    // The user after the deleted one is shown; past the last, the new last with a beep.
    if (error.isEmpty()) m_detail->returnTo(row);
    m_list->Requery();
    rebindList();
}

void frmUser::reportFailure(const QString& error)
{
    msgBox(error, MsgButtons::Ok, MsgIcon::Critical);
}

bool frmUser::findKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        GoUpOrDownInMsg(*msgName, event->key() == Qt::Key_Up ? keys::kUp : keys::kDown);
        return true;
    default:
        break;
    }
    // An Alt+letter no button claims is dropped, not typed into the search.
    if (swallowsCommandKey(event)) return true;
    int key = keyAsciiOf(event);
    if (key == keys::kEnter) return true;
    if (key == 0 || key == 9 || key == keys::kEscape) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    m_find = findInMaster(key, m_find, txtFind, m_timer, *msgName, 0);
    return true;
}

// Esc, and in View mode the Up and Down keys, wherever the focus is.
bool frmUser::windowKey(QKeyEvent* key)
{
    if (form->escape(key)) return true;
    if (form->editing() || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
        || (key->modifiers() & Qt::ControlModifier))
        return false;
    (key->key() == Qt::Key_Up ? cmdPrevious : cmdNext)->click();
    return true;
}

bool frmUser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == msgName && fraName->isEnabled()) {
        txtFind->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtFind && key->key() != Qt::Key_Escape) return findKey(key);
    return windowKey(key);
}

void frmUser::keyPressEvent(QKeyEvent* event)
{
    if (!windowKey(event)) QDialog::keyPressEvent(event);
}
