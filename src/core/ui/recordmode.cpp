#include "core/ui/recordmode.h"

#include "core/ui/datebox.h"
#include "core/ui/boxbehaviour.h"

#include "core/messages.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Closes the program makes itself, or that the user has agreed to already.
int g_settledClosings = 0;

bool readOnly(const QObject* o)
{
    if (auto* e = qobject_cast<const QLineEdit*>(o)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(o)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(o)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QAbstractSpinBox*>(o)) return e->isReadOnly();
    return false;
}

// A key that changes what an input box holds: a character, a deletion, a paste or cut;
// Enter in a box of several lines; a step through a list or a spin box.
bool editingKey(QObject* receiver, const QKeyEvent* key)
{
    const bool box = qobject_cast<QLineEdit*>(receiver) || qobject_cast<QPlainTextEdit*>(receiver) ||
                     qobject_cast<QTextEdit*>(receiver) || qobject_cast<QAbstractSpinBox*>(receiver);
    const bool list = qobject_cast<QComboBox*>(receiver) || qobject_cast<QAbstractItemView*>(receiver);
    if ((!box && !list && !qobject_cast<QAbstractButton*>(receiver)) || readOnly(receiver)) return false;
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut)) return box;
    const bool bare = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!bare) return false;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return box || list;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return qobject_cast<QPlainTextEdit*>(receiver) || qobject_cast<QTextEdit*>(receiver);
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return qobject_cast<QComboBox*>(receiver) || qobject_cast<QAbstractSpinBox*>(receiver);
    default: break;
    }
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// A click that may change the record: a button other than the record buttons (a tick, a
// pick list's button), a list or grid, a list that drops down.
bool editingClick(QObject* receiver, const RecordMode* form)
{
    auto* w = qobject_cast<QWidget*>(receiver);
    if (!w || !w->isEnabled()) return false;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b != form->cmdAdd && b != form->cmdModify && b != form->cmdSave && b != form->cmdDelete &&
               b != form->cmdCancel && b != form->cmdClose;
    if (qobject_cast<QComboBox*>(w)) return true;
    QWidget* parent = w->parentWidget();
    return parent && qobject_cast<QAbstractItemView*>(parent) && static_cast<QAbstractItemView*>(parent)->viewport() == w;
}

}  // namespace

// Sees every key and click of the program and marks the record typed when one edits a
// box of this window, or of a list dropped down from one.
class RecordMode::TypingWatch : public QObject {
public:
    explicit TypingWatch(RecordMode* form) : QObject(form), m_form(form) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease) return false;
        if (!m_form->m_editing || m_form->m_typed || !inWindow(watched)) return false;
        if (type == QEvent::KeyPress ? editingKey(watched, static_cast<QKeyEvent*>(event))
                                     : editingClick(watched, m_form))
            m_form->m_typed = true;
        return false;
    }

private:
    bool inWindow(QObject* watched) const
    {
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* window = m_form->m_window;
        while (w) {
            if (w == window || window->isAncestorOf(w)) return true;
            // A list dropped down from a box belongs to the box's window.
            QWidget* top = w->window();
            w = top->windowType() == Qt::Popup ? top->parentWidget() : nullptr;
        }
        return false;
    }

    RecordMode* m_form;
};

RecordMode::ClosingSettled::ClosingSettled() { ++g_settledClosings; }

RecordMode::ClosingSettled::~ClosingSettled() { --g_settledClosings; }

QString modeSuffix(FormMode mode)
{
    switch (mode) {
        case FormMode::View: return QStringLiteral(" -View");
        case FormMode::Edit: return QStringLiteral(" -Edit");
        case FormMode::Add: return QStringLiteral(" -Add");
    }
    return QString();
}

bool pressForEscape(const QKeyEvent* event, bool editing, QPushButton* cancel, QPushButton* close)
{
    if (event->key() != Qt::Key_Escape) return false;
    (editing ? cancel : close)->click();
    return true;
}

RecordMode::RecordMode(QWidget* window, const WindowRights* rights, const Look& look)
    : QObject(window), m_window(window), m_rights(rights), m_look(look)
{
    if (look.withAdd) cmdAdd = button("cmdAdd", QStringLiteral("&Add"), QStyle::SP_FileIcon);
    cmdModify = button("cmdModify", QStringLiteral("&Modify"), QStyle::SP_FileDialogDetailedView);
    cmdSave = button("cmdSave", QStringLiteral("&Save"), QStyle::SP_DialogSaveButton);
    if (look.withDelete) cmdDelete = button("cmdDelete", QStringLiteral("&Delete"), QStyle::SP_TrashIcon);
    cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton);
    cmdClose = button("cmdClose", QStringLiteral("&Close"), QStyle::SP_DialogCloseButton);
    // Each press reads the step when it happens, so steps may be set after the
    // buttons.
    const auto wire = [this](QPushButton* b, std::function<void()> Steps::*step) {
        if (b) connect(b, &QPushButton::clicked, this, [this, step]() { run(m_steps.*step); });
    };
    wire(cmdAdd, &Steps::add);
    wire(cmdModify, &Steps::modify);
    // A date typed but not yet read (its box never lost the focus) is read before the
    // save, so what is saved is what the box shows; a refused one stops the save.
    connect(cmdSave, &QPushButton::clicked, this, [this]() {
        for (DateBox* box : m_window->findChildren<DateBox*>())
            if (!box->commit()) return;
        run(m_steps.save);
    });
    wire(cmdDelete, &Steps::remove);
    wire(cmdCancel, &Steps::cancel);
    connect(cmdClose, &QPushButton::clicked, this, [this]() {
        if (m_steps.close)
            m_steps.close();
        else
            boxes::closeChildWindow(m_window);
    });
    m_window->installEventFilter(this);
    watchFrame();
    new TypingWatch(this);
}

void RecordMode::watchFrame()
{
    // The frame's close box closes the frame first; the question must come before the
    // frame goes, or an answer No would leave an empty frame behind.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget())) frame->installEventFilter(this);
}

bool RecordMode::mayDiscard() const
{
    if (!m_editing || !m_typed) return true;
    // The user sees which window the question is about, and No leaves them there.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    return askYesNo(QStringLiteral("Discard the record being edited in %1?").arg(m_window->windowTitle()), QString(),
                    MsgAnswer::No);
}

bool RecordMode::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)) watchFrame();
    if (event->type() != QEvent::Close || g_settledClosings > 0) return false;
    // The frame's close, or the window's own close box (a close of its own from the
    // window system); a close the program makes of the window alone (a step's end) has
    // settled the record itself.
    const bool asked = watched == m_window ? event->spontaneous() : watched == m_window->parentWidget();
    if (!asked || mayDiscard()) return false;
    event->ignore();
    return true;
}

QPushButton* RecordMode::button(const char* name, const QString& text, int icon)
{
    auto* b = new QPushButton(text, m_window);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(boxes::twips(m_look.minWidthTwips));
    if (m_look.icons) {
        b->setIcon(m_window->style()->standardIcon(QStyle::StandardPixmap(icon)));
        b->setMinimumHeight(boxes::twips(m_look.minHeightTwips));
    }
    // Enter presses none of them.
    b->setAutoDefault(false);
    return b;
}

void RecordMode::run(const std::function<void()>& step) const
{
    if (step) step();
}

void RecordMode::setSteps(Steps steps) { m_steps = std::move(steps); }

RecordMode* RecordMode::make(QWidget* window, const WindowRights* rights, const Look& look, Steps steps,
                             const QString& stem)
{
    auto* form = new RecordMode(window, rights, look);
    form->setSteps(std::move(steps));
    form->setStem(stem);
    return form;
}

std::function<void()> RecordMode::closeChild(QWidget* window)
{
    return [window] { boxes::closeChildWindow(window); };
}

void RecordButtons::makeRecordMode(QWidget* window, const WindowRights* rights, const RecordMode::Look& look,
                                   RecordMode::Steps steps, const QString& stem)
{
    form = RecordMode::make(window, rights, look, std::move(steps), stem);
    cmdAdd = form->cmdAdd;
    cmdModify = form->cmdModify;
    cmdSave = form->cmdSave;
    cmdCancel = form->cmdCancel;
    cmdDelete = form->cmdDelete;
    cmdClose = form->cmdClose;
}

std::function<void(FormMode, bool)> RecordMode::listAndDetail(QWidget* list, QWidget* detail)
{
    return [list, detail](FormMode, bool editing) {
        list->setEnabled(!editing);
        detail->setEnabled(editing);
    };
}

void RecordMode::setStem(const QString& stem)
{
    setStem([stem]() { return stem; });
}

void RecordMode::setStem(std::function<QString()> stem) { m_stem = std::move(stem); }

void RecordMode::setMode(FormMode mode, bool editing)
{
    m_mode = mode;
    m_editing = editing;
    m_typed = false;
    const auto shown = [](bool right, const std::function<bool()>& further) {
        return right && (!further || further());
    };
    const bool all = m_rights == nullptr;
    if (cmdAdd) cmdAdd->setVisible(!editing && shown(all || m_rights->m_blnAdd, m_steps.addShown));
    cmdModify->setVisible(!editing && shown(all || m_rights->m_blnModify, m_steps.modifyShown));
    if (cmdDelete) cmdDelete->setVisible(!editing && shown(all || m_rights->m_blnDelete, m_steps.deleteShown));
    cmdClose->setVisible(!editing);
    cmdSave->setVisible(editing);
    cmdCancel->setVisible(editing);
    if (m_stem) m_window->setWindowTitle(m_stem() + modeSuffix(mode));
    if (m_steps.lock) m_steps.lock(mode, editing);
}

bool RecordMode::escape(const QKeyEvent* event) const { return pressForEscape(event, m_editing, cmdCancel, cmdClose); }

void RecordMode::addTo(QBoxLayout* layout) const
{
    for (QPushButton* b : {cmdAdd, cmdModify, cmdSave, cmdDelete, cmdCancel, cmdClose})
        if (b) layout->addWidget(b);
}

QHBoxLayout* RecordMode::row() const
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    addTo(row);
    return row;
}

void RecordMode::layOut(QWidget* list, QWidget* detail) const
{
    auto* right = new QVBoxLayout;
    right->addWidget(detail);
    right->addStretch();
    right->addLayout(row());
    auto* layout = new QHBoxLayout(m_window);
    layout->addWidget(list, 1);
    layout->addLayout(right);
}
