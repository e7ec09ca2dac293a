/*
 * Builds the walking buttons of document windows, arranges them in rows or columns with the record
 * buttons, and turns presses, arrow keys and the Go to dialog into document moves. Buttons and
 * walkByArrow both end in the caller's walk function with a Walk value. What a walk finds comes
 * back through showWalked, which reports whether the window changed. The functions keep no state
 * between calls; the window is parent to the buttons and passes in its own callbacks.
 */
#include "core/ui/documentwalk.h"

#include "core/ui/boxbehaviour.h"
#include "core/ui/navigation.h"
#include "core/clock.h"
#include "core/db.h"
#include "core/documentstore.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/saveoutcome.h"
#include "core/ui/smalldialogs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using boxes::named;

FormMode voucherMode(int intMode)
{
    // A number other than 2 or 3 means View, so 0 or 9 gives the same as 1.
    return intMode == 3 ? FormMode::Add : intMode == 2 ? FormMode::Edit : FormMode::View;
}

QDate voucherToday() { return g_dtToday.isValid() ? g_dtToday : Clock::today(); }

WalkButtons walkButtons(QWidget* window, const std::function<void(Walk)>& walk, const std::function<void()>& goTo,
                        WalkLook look)
{
    const auto button = [window, walk, look](QStyle::StandardPixmap icon, const char* caption, const char* name,
                                             const QString& tip, Walk move) {
        QAbstractButton* b = nullptr;
        if (look == WalkLook::Pictures) {
            b = new QToolButton(window);
            b->setIcon(window->style()->standardIcon(icon));
        } else if (look == WalkLook::Captions) {
            auto* push = new QPushButton(QLatin1String(caption), window);
            // In a dialog, a focused walking button would otherwise take Enter from the default
            // button.
            push->setAutoDefault(false);
            b = push;
        } else {
            auto* push = new QPushButton(window);
            push->setIcon(window->style()->standardIcon(icon));
            push->setAutoDefault(false);
            push->setFixedWidth(boxes::twips(600));
            // A skin's least button width would widen these four past their pictures and
            // crowd the captions of the row out of sight.
            push->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; padding: 2px 4px; }"));
            b = push;
        }
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        // walk and move are captured by value, as the connection outlives this call. With window
        // as the context, the connection ends when the window is destroyed.
        QObject::connect(b, &QAbstractButton::clicked, window, [walk, move] { walk(move); });
        return b;
    };
    WalkButtons walking{
        button(QStyle::SP_MediaSkipBackward, "|<", "cmdFirst", QStringLiteral("First"), Walk::First),
        button(QStyle::SP_MediaSeekBackward, "<", "cmdPrevious", QStringLiteral("Previous"), Walk::Previous),
        button(QStyle::SP_MediaSeekForward, ">", "cmdNext", QStringLiteral("Next"), Walk::Next),
        button(QStyle::SP_MediaSkipForward, ">|", "cmdLast", QStringLiteral("Last"), Walk::Last)};
    if (goTo) walking.goTo = documentGoToButton(window, goTo);
    return walking;
}

QPushButton* documentGoToButton(QWidget* window, const std::function<void()>& goTo, const QString& caption)
{
    QPushButton* button = named(new QPushButton(caption, window), "cmdGoTo");
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, window, goTo);
    return button;
}

QVBoxLayout* documentButtonColumn(const RecordMode* form, QPushButton* goTo)
{
    auto* column = new QVBoxLayout;
    // Buttons the window lacks are null and left out; the rest close up.
    for (QPushButton* b : {form->cmdAdd, form->cmdModify, form->cmdSave, form->cmdDelete, goTo, form->cmdClose,
                           form->cmdCancel})
        if (b) column->addWidget(b);
    column->addStretch();
    return column;
}

QHBoxLayout* walkRow(const WalkButtons& walking)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    for (QAbstractButton* b : walking.moves()) row->addWidget(b);
    return row;
}

QHBoxLayout* documentButtonRow(const WalkButtons& walking, const RecordMode* form,
                               std::initializer_list<QPushButton*> after)
{
    auto* row = new QHBoxLayout;
    for (QAbstractButton* b : walking.moves()) row->addWidget(b);
    row->addStretch(1);
    form->addTo(row);
    for (QPushButton* b : after) row->addWidget(b);
    return row;
}

QHBoxLayout* billButtonRow(const WalkButtons& walking, const RecordMode* form, QPushButton* further, int moveTwips)
{
    auto* row = new QHBoxLayout;
    for (QAbstractButton* b : walking.moves()) {
        b->setFixedWidth(twipsToPixels(moveTwips));
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
    }
    // walking must come with its Go to button here, as it is added without a test for null.
    row->addWidget(walking.goTo);
    if (further) row->addWidget(further);
    row->addStretch();
    form->addTo(row);
    return row;
}

bool walkByArrow(const QKeyEvent* event, const std::function<void(Walk)>& walk, CtrlArrows ctrl)
{
    // Keypad arrows carry KeypadModifier, so Ctrl with keypad Up isn't equal to Ctrl alone: Exact
    // walks on it, while KeypadToo drops the flag first and leaves the key to the box. Ctrl with
    // Shift walks under both.
    const Qt::KeyboardModifiers shift =
        ctrl == CtrlArrows::KeypadToo ? event->modifiers() & ~Qt::KeypadModifier : event->modifiers();
    if ((event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) || shift == Qt::ControlModifier) return false;
    walk(event->key() == Qt::Key_Up ? Walk::Previous : Walk::Next);
    return true;
}

std::optional<QString> goToCode(QWidget* parent, const std::function<Fetched<QString>(const QString& typed)>& lookup,
                                GoToFailure failure, BlankGoTo blank)
{
    frmGoto dialog(parent);
    dialog.exec();
    if (!dialog.confirmed()) return std::nullopt;
    // Blankness is judged on the trimmed text, but lookup gets the text as typed.
    if (blank == BlankGoTo::Ignored && dialog.txtGoto->text().trimmed().isEmpty()) return std::nullopt;
    const Fetched<QString> code = lookup(dialog.txtGoto->text());
    if (!code.ok() && failure == GoToFailure::AsFoundKeepingShown) {
        showFailure(code.failure);
        return std::nullopt;
    }
    // A failed go-to is numbered as a general failure, whatever the cause, so users quote
    // one number for it; the bills show it as it failed.
    if (failure == GoToFailure::AsFound)
        showFailure(code.failure);
    else if (!code.ok())
        showFailure(numberedFailure(db::kErrGeneral, code.failure.description, QStringLiteral("searchInConnection")));
    // After a failure shown in the other two ways the caller still gets a value, not nullopt, so
    // that it goes on to empty the window.
    return code.value();
}

void WalkButtons::setVisible(bool visible) const
{
    for (QAbstractButton* b : moves()) b->setVisible(visible);
    if (goTo) goTo->setVisible(visible);
}

bool showWalked(const Failure& failure, const QString& code, const QString& shownCode,
                const std::function<void(const QString&)>& show)
{
    bool shown = false;
    // shown is set inside the callback because followWalk alone decides whether it runs. The empty
    // Failure tells followWalk that showing the document went well.
    showFailure(followWalk(failure, code, Val(shownCode), [&](const QString& found) {
        show(found);
        shown = true;
        return Failure{};
    }));
    return shown;
}
