#include "stock/ui/marginrangewindow.h"

#include "core/beep.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/typeahead.h"
#include "core/ui/boxbehaviour.h"
#include "core/ui/flexgrid.h"
#include "core/ui/inputfeel.h"
#include "core/ui/navigation.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using boxes::twips;

namespace {

enum ListColumn { ListName, ListCode };

}  // namespace

frmMarginRange::frmMarginRange(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMarginRange"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    fraName = new QGroupBox(this);
    txtFind = new QLineEdit(fraName);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setReadOnly(true);  // it shows the find buffer; keys go to the search
    msgName = new FlexGrid(fraName);
    msgName->setObjectName(QStringLiteral("msgName"));
    msgName->setFixedRows(0);
    msgName->setCols(2);
    msgName->setFixedSize(twips(3000), twips(3300));
    auto* nameLayout = new QVBoxLayout(fraName);
    nameLayout->addWidget(txtFind);
    nameLayout->addWidget(msgName);

    fraDetail = new QGroupBox(this);
    for (int i = 0; i < int(txtFields.size()); ++i) {
        txtFields[i] = new QLineEdit(fraDetail);
        txtFields[i]->setObjectName(QStringLiteral("txtFields%1").arg(i));
        txtFields[i]->setVisible(i == 1);
    }
    QLineEdit* amount = txtFields[1];
    amount->setMaxLength(50);
    amount->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), amount));
    selectWholeTextOnFocus(amount);
    auto* detail = new QFormLayout(fraDetail);
    detail->setRowWrapPolicy(QFormLayout::WrapAllRows);
    detail->addRow(QStringLiteral("Amount Range starts with :"), amount);

    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    buildStrip();
    buildButtons();

    auto* left = new QVBoxLayout;
    left->addWidget(fraName);
    left->addWidget(fraDetail);
    left->addWidget(lblCount);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdModify, cmdSave, cmdDelete, cmdClose, cmdCancel}) buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(buttons);
    auto* strip = new QHBoxLayout;
    strip->addWidget(cmdFirst);
    strip->addWidget(cmdPrevious);
    strip->addWidget(lblStatus, 1);
    strip->addWidget(cmdNext);
    strip->addWidget(cmdLast);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(strip);

    Timer = new ResetTimer(this, 2000);
    Timer->onTick = [this] {
        m_find.clear();
        Timer->stop();
    };
    txtFind->installEventFilter(this);
    msgName->installEventFilter(this);
    connect(msgName, &FlexGrid::rowColChanged, this, &frmMarginRange::listRowChanged);
    boxes::readableWhenLocked(fraDetail);
}

void frmMarginRange::buildStrip()
{
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setFrameShape(QFrame::StyledPanel);
    const auto button = [this](QStyle::StandardPixmap icon, const QString& tip, const std::function<int()>& target) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, target] { moveRecord(target()); });
        return b;
    };
    cmdFirst = button(QStyle::SP_MediaSkipBackward, QStringLiteral("First"), [] { return 0; });
    cmdPrevious = button(QStyle::SP_MediaSeekBackward, QStringLiteral("Previous"), [this] { return m_current - 1; });
    cmdNext = button(QStyle::SP_MediaSeekForward, QStringLiteral("Next"), [this] { return m_current + 1; });
    cmdLast = button(QStyle::SP_MediaSkipForward, QStringLiteral("Last"), [this] { return int(m_rows.size()) - 1; });
}

void frmMarginRange::buildButtons()
{
    const auto button = [this](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(style()->standardIcon(icon), text, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumWidth(twips(1095));
        return b;
    };
    cmdAdd = button("cmdAdd", QStringLiteral("&Add"), QStyle::SP_FileIcon);
    cmdModify = button("cmdModify", QStringLiteral("&Modify"), QStyle::SP_FileDialogDetailedView);
    cmdSave = button("cmdSave", QStringLiteral("&Save"), QStyle::SP_DialogSaveButton);
    cmdDelete = button("cmdDelete", QStringLiteral("&Delete"), QStyle::SP_TrashIcon);
    cmdClose = button("cmdClose", QStringLiteral("&Close"), QStyle::SP_DialogCloseButton);
    cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton);
    boxes::noAutoDefault({cmdAdd, cmdModify, cmdSave, cmdDelete, cmdClose, cmdCancel});
    connect(cmdAdd, &QPushButton::clicked, this, &frmMarginRange::onAdd);
    connect(cmdModify, &QPushButton::clicked, this, &frmMarginRange::onModify);
    connect(cmdSave, &QPushButton::clicked, this, &frmMarginRange::onSave);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMarginRange::onCancel);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMarginRange::onDelete);
    connect(cmdClose, &QPushButton::clicked, this, &frmMarginRange::reject);
}

void frmMarginRange::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) load();
}

void frmMarginRange::load()
{
    m_loaded = true;
    setWindowTitle(c_strFormCaption);
    readRows();
    setForm(FormMode::View, false);
    if (msgName->rows() > 0) msgName->setRow(0);
    listRowChanged();
    setFixedSize(sizeHint());
    boxes::centreOnScreen(this);
    txtFind->setFocus();
}

void frmMarginRange::readRows()
{
    QString error;
    m_rows = stock::listMarginRanges(g_cnnMain, g_strSessionCode, g_strCompanyCode, &error);
    if (!error.isEmpty()) msgBox(error);
    const QSignalBlocker quiet(msgName);
    msgName->clearRows();
    for (const stock::MarginRange& r : m_rows) msgName->addRow({r.name.toUpper(), r.code});
    // The amount fills the list, beside the scroll bar when there is one; the code lies
    // out of view.
    msgName->horizontalHeader()->setSectionResizeMode(ListName, QHeaderView::Stretch);
    msgName->setColWidth(ListCode, 0);
    if (m_current >= int(m_rows.size())) m_current = int(m_rows.size()) - 1;
}

void frmMarginRange::setForm(FormMode mode, bool editing)
{
    m_mode = mode;
    m_editing = editing;
    cmdAdd->setVisible(m_blnAdd && !editing);
    cmdModify->setVisible(m_blnModify && !editing);
    cmdDelete->setVisible(m_blnDelete && !editing);
    cmdClose->setVisible(!editing);
    cmdSave->setVisible(editing);
    cmdCancel->setVisible(editing);
    fraName->setEnabled(!editing);
    fraDetail->setEnabled(editing);
    setWindowTitle(c_strFormCaption + modeSuffix(mode));
}

QString frmMarginRange::listText() const
{
    return msgName->rows() > 0 && msgName->row() >= 0 ? msgName->textMatrix(msgName->row(), ListName) : QString();
}

void frmMarginRange::listRowChanged()
{
    if (msgName->rows() == 0) return;
    const QString code = msgName->textMatrix(std::max(0, msgName->row()), ListCode);
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].code == code) m_current = i;
    showRecord();
    lblCount->setText(QStringLiteral("Total : ") + QString::number(msgName->rows()));
    msgRowColChange(msgName);
}

void frmMarginRange::showRecord()
{
    if (m_current < 0 || m_current >= int(m_rows.size())) {
        for (QLineEdit* f : txtFields) f->clear();
        lblStatus->clear();
        return;
    }
    const stock::MarginRange& r = m_rows[m_current];
    txtFields[0]->setText(r.code);
    txtFields[1]->setText(r.name);
    txtFields[2]->setText(r.sessionCode);
    txtFields[3]->setText(r.companyCode);
    lblStatus->setText(QStringLiteral("Record: ") + QString::number(m_current + 1));
}

void frmMarginRange::moveRecord(int index)
{
    if (m_editing || m_rows.isEmpty()) return;
    if (index < 0 || index >= int(m_rows.size())) {
        systemBeep();
        return;
    }
    m_current = index;
    showRecord();
}

bool frmMarginRange::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Esc goes to the window; Tab moves on.
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
        findKey(key);
        return true;
    }
    // The list hands the focus on to the find box, where its keys work.
    if (watched == msgName && event->type() == QEvent::FocusIn && fraName->isEnabled()) txtFind->setFocus();
    return QDialog::eventFilter(watched, event);
}

void frmMarginRange::findKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down: GoUpOrDownInMsg(msgName, keys::kDown); break;
    case Qt::Key_Up: GoUpOrDownInMsg(msgName, keys::kUp); break;
    default: {
        int key = keyAsciiOf(event);
        if (key == 0 && event->text().isEmpty()) return;
        m_find = findInMaster(key, m_find, txtFind, Timer, msgName, ListName);
        break;
    }
    }
    listRowChanged();
}

void frmMarginRange::keyPressEvent(QKeyEvent* event)
{
    if (pressForEscape(event, m_editing, cmdCancel, cmdClose)) return;
    const bool ctrlAlone = event->modifiers() == Qt::ControlModifier;
    if (!m_editing && !ctrlAlone && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        moveRecord(event->key() == Qt::Key_Up ? m_current - 1 : m_current + 1);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMarginRange::selectListText(const QString& text)
{
    {
        const QSignalBlocker quiet(msgName);
        searchDescription(text, msgName, ListName);
    }
    listRowChanged();
    txtFind->setFocus();
}

void frmMarginRange::onAdd()
{
    if (!m_blnAdd || m_editing) return;
    txtFields[0]->setText(stock::nextMarginRangeCode(g_cnnMain));
    txtFields[1]->clear();
    txtFields[2]->setText(g_strSessionCode);
    txtFields[3]->setText(g_strCompanyCode);
    lblStatus->setText(QStringLiteral("Add record"));
    m_remembered = listText();
    setForm(FormMode::Add, true);
    txtFields[1]->setFocus();
}

void frmMarginRange::onModify()
{
    if (!m_blnModify || m_editing || msgName->rows() == 0 || m_current < 0) return;
    m_remembered = listText();
    setForm(FormMode::Edit, true);
    if (isVisible()) txtFields[1]->setFocus();
}

void frmMarginRange::onSave()
{
    if (!m_editing) return;
    const stock::MarginRange range{txtFields[0]->text(), txtFields[1]->text(), txtFields[2]->text(),
                                   txtFields[3]->text()};
    const SaveResult saved = stock::saveMarginRange(g_cnnMain, range, m_mode == FormMode::Add);
    if (!saved.reasons.isEmpty()) {
        msgBox(cannotSaveText(saved.reasons));
        txtFields[1]->setFocus();
        return;
    }
    if (!saved.ok) {
        msgBox(saved.error);
        return;
    }
    readRows();
    setForm(FormMode::View, false);
    selectListText(range.name);
}

void frmMarginRange::onCancel()
{
    setForm(FormMode::View, false);
    showRecord();
    selectListText(m_remembered);
}

void frmMarginRange::onDelete()
{
    if (!m_blnDelete || m_editing || msgName->rows() == 0 || m_current < 0) return;
    if (!askYesNo(QStringLiteral("Are you sure, Delete"))) return;
    QString error;
    if (!stock::deleteMarginRange(g_cnnMain, m_rows[m_current].code, &error)) {
        msgBox(error);
        return;
    }
    const int next = m_current;
    readRows();
    // The range after the deleted one takes its place, or the last at the end.
    m_current = std::min(next, int(m_rows.size()) - 1);
    if (m_rows.isEmpty()) {
        showRecord();
        lblCount->clear();
        return;
    }
    {
        const QSignalBlocker quiet(msgName);
        msgName->setRow(m_current);
    }
    listRowChanged();
}
