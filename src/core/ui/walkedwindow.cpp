/*
 * Connects the record buttons, walking buttons, arrow keys and Go to with the steps a derived
 * window supplies. A button press passes a rights check where one applies, then reaches a virtual
 * step such as onAdd or onSave, which uses beginAdd, beginModify or viewSaved to change the mode.
 * Walking looks up a code and hands it to getDetail, while Go to and Cancel pass theirs through
 * showChosen. The remembered code ties Modify, saving and Cancel together.
 */
#include "core/ui/walkedwindow.h"

#include "core/documentstore.h"
#include "core/ui/saveoutcome.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

WalkedWindow::WalkedWindow(const QString& objectName, QWidget* parent, Arrows arrows, Boxes boxes)
    : QWidget(parent), m_arrows(arrows)
{
    setObjectName(objectName);
    if (boxes == Boxes::Plain)
        setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

void WalkedWindow::makeRecordButtons(std::function<QString()> stem, RecordMode::Steps steps, GoToOrder order,
                                     WalkLook look, const RecordMode::Look& buttons)
{
    // Needed before the window is shown or gets keys: the mode, key and button methods use form
    // without a null check.
    form = new RecordMode(this, this, buttons);
    form->setStem(std::move(stem));
    const auto walkTo = [this](Walk move) { walk(move); };
    const auto goTo = [this] { onGoTo(); };
    if (order == GoToOrder::BeforeWalking) {
        QPushButton* goToButton = documentGoToButton(this, goTo);
        m_walking = walkButtons(this, walkTo, {}, look);
        // Set after walkButtons, whose result replaces the whole of m_walking. The button itself
        // is made earlier because Qt's default tab order follows creation.
        m_walking.goTo = goToButton;
    } else if (order == GoToOrder::AfterFields) {
        m_walking = walkButtons(this, walkTo, {}, look);
    } else {
        m_walking = walkButtons(this, walkTo, goTo, look);
    }
    cmdGoTo = m_walking.goTo;
    cmdFirst = m_walking.first;
    cmdPrevious = m_walking.previous;
    cmdNext = m_walking.next;
    cmdLast = m_walking.last;
    // The right is checked before a step runs, so a press that reaches a hidden button
    // (its key, a click from elsewhere) neither changes the mode nor offers Save.
    steps.add = [this] {
        if (form->allows(RecordAction::Add)) onAdd();
    };
    steps.modify = [this] {
        if (form->allows(RecordAction::Modify)) onModify();
    };
    steps.save = [this] {
        if (form->allows(RecordAction::Save)) onSave();
    };
    // Wrapped only when the window supplied a Delete step, so an absent one stays empty. The
    // original is moved into the lambda before the assignment replaces it.
    if (steps.remove)
        steps.remove = [this, remove = std::move(steps.remove)] {
            if (form->allows(RecordAction::Delete)) remove();
        };
    steps.cancel = [this] { onCancel(); };
    form->setSteps(std::move(steps));
}

void WalkedWindow::makeGoTo()
{
    // Call this after makeRecordButtons, which assigns both m_walking and cmdGoTo and would
    // overwrite the button.
    m_walking.goTo = documentGoToButton(this, [this] { onGoTo(); });
    cmdGoTo = m_walking.goTo;
}

void WalkedWindow::makeRecordButtons(const QString& stem, RecordMode::Steps steps)
{
    makeRecordButtons([stem] { return stem; }, std::move(steps));
}

void WalkedWindow::setForm(int intMode, bool blnEnableVisible) { form->setMode(voucherMode(intMode), blnEnableVisible); }

void WalkedWindow::ensureLoaded() { m_loadOnce.ensure(); }

void WalkedWindow::cmdAdd_Click() { form->cmdAdd->click(); }

void WalkedWindow::cmdModify_Click() { form->cmdModify->click(); }

void WalkedWindow::cmdSave_Click() { form->cmdSave->click(); }

void WalkedWindow::cmdCancel_Click() { form->cmdCancel->click(); }

FormMode WalkedWindow::mode() const { return form->mode(); }

void WalkedWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // load() is pure virtual and cannot run from this class's constructor, so the first show
    // triggers it; later shows find it done.
    ensureLoaded();
}

void WalkedWindow::walk(Walk move)
{
    const Fetched<QString> found = walkTarget(move);
    showWalked(found, shownCode(), [this](const QString& code) { getDetail(code); });
}

bool WalkedWindow::walkedByArrow(const QKeyEvent* event, CtrlArrows ctrl)
{
    // Nothing clears m_addPressed, so after one Add the arrows stop walking for the window's
    // lifetime, except with WhileViewing.
    return (m_arrows == Arrows::WhileViewing || !m_addPressed) && !form->editing()
           && walkByArrow(event, [this](Walk move) { walk(move); }, ctrl);
}

void WalkedWindow::keyPressEvent(QKeyEvent* event)
{
    if (form->escape(event)) return;
    // Limited to Walk because a FromBoxes arrow can still travel up here after the filter has
    // walked, and one press would then walk twice.
    if (m_arrows == Arrows::Walk && walkedByArrow(event)) return;
    QWidget::keyPressEvent(event);
}

bool WalkedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_arrows == Arrows::WhileViewing)
        return (event->type() == QEvent::KeyPress && walkedByArrow(static_cast<QKeyEvent*>(event)))
               || QWidget::eventFilter(watched, event);
    // The widget type is tested before the cast, and isAncestorOf leaves out widgets in separate
    // windows such as dialogs.
    if (m_arrows != Arrows::FromBoxes || event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        !isAncestorOf(static_cast<QWidget*>(watched)))
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (form->escape(key)) return true;
    walkedByArrow(key);
    return false;  // the widget has the arrow too
}

void WalkedWindow::beginAdd()
{
    // The shown document is not remembered here, so a window whose Cancel should return to it
    // calls rememberShown() before clearing its boxes.
    m_addPressed = true;
    setForm(3, true);
}

bool WalkedWindow::beginModify()
{
    if (shownCode().trimmed().isEmpty()) return false;
    // Taken before the mode changes, while the boxes still hold the unedited code.
    rememberShown();
    setForm(2, true);
    return true;
}

void WalkedWindow::viewSaved(const QString& code, Reread reread)
{
    m_rememberedCode = code;
    setForm(1, false);
    if (reread == Reread::Yes) getDetail(code);
}

void WalkedWindow::onCancel()
{
    setForm(1, false);
    showChosen(m_rememberedCode);
}

void WalkedWindow::onGoTo()
{
    const std::optional<QString> code =
        goToCode(this, [this](const QString& typed) { return codeOfNumber(typed); }, goToFailure());
    // Without a result the shown document stays; an empty code still counts as a result and
    // reaches showChosen.
    if (code) showChosen(*code);
}
