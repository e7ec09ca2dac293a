/*
 * Sets up shared behaviour on the widgets of a window. Focus selection and the fixed frame work
 * through event filters, Esc and Close through signal connections, so one call while the window is
 * being built is enough; placing and closing act at once. Filters, validator and shortcut are
 * children of the widget passed in and are deleted with it. fixedChildFrame must run before the
 * window is put into its MDI frame, because it reacts to the change of parent.
 */
#include "core/ui/boxbehaviour.h"

#include "core/ui/recordmode.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace boxes {

namespace {

// Selects a box's text after the focus change has settled, so that the click which
// gave the focus does not undo the selection.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // The box is the timer's context object, so a box deleted before the timer fires is
            // not touched.
            if (auto* line = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, line, [line] { line->selectAll(); });
            else if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
                QTimer::singleShot(0, text, [text] { text->selectAll(); });
        }
        return false;
    }
};

// Gives the MDI frame a window is put in the caption and the close box only, before the
// frame first shows.
class FixedFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ParentChange arrives once the new parent is set, so parentWidget() is already the frame.
        // A visible frame is left alone because setWindowFlags would hide it.
        if (event->type() == QEvent::ParentChange)
            if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget());
                frame && !frame->isVisible())
                frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        return false;
    }
};

void place(QWidget* window, const QRect& area)
{
    // A window with no geometry yet is placed by its size hint. On an area 1920 wide, a window 800
    // wide gets left = 560; one wider than the area gets 0, so its left edge stays reachable.
    const QSize size = window->frameGeometry().size().isEmpty() ? window->sizeHint() : window->frameGeometry().size();
    const int left = std::max(0, (area.width() - size.width()) / 2);
    const int top = std::max(0, (area.height() - size.height()) / 2);
    window->move(area.left() + left, area.top() + top);
}

}  // namespace

// Adding 7 before dividing rounds values from 0 up to the nearest pixel: 97 gives 104 / 15 = 6, 98
// gives 105 / 15 = 7.
int twips(int value) { return (value + 7) / 15; }

void numberOnly(QLineEdit* box)
{
    // The pattern limits the characters, not their order: "1-2." and an empty box pass, so a
    // reader must still check the number.
    static const QRegularExpression allowed(QStringLiteral("[-0-9.]*"));
    box->setValidator(new QRegularExpressionValidator(allowed, box));
}

void selectWholeTextOnFocus(QWidget* root)
{
    // One filter serves all boxes. Only boxes already under `root` at this call get it, so call it
    // after they are created.
    auto* filter = new SelectOnFocus(root);
    for (QLineEdit* line : root->findChildren<QLineEdit*>()) line->installEventFilter(filter);
    for (QPlainTextEdit* text : root->findChildren<QPlainTextEdit*>()) text->installEventFilter(filter);
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) place(window, screen->availableGeometry());
}

void centreInParent(QWidget* window)
{
    QWidget* frame = window;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) frame = sub;
    QWidget* area = frame->parentWidget();
    if (!area) {
        centreOnScreen(window);
        return;
    }
    const QSize size = frame->size();
    // move() on a child counts from the parent's corner, so no area offset is added here, unlike
    // in place().
    frame->move(std::max(0, (area->width() - size.width()) / 2), std::max(0, (area->height() - size.height()) / 2));
}

void fixedChildFrame(QWidget* window) { window->installEventFilter(new FixedFrame(window)); }

void closeChildWindow(QWidget* window)
{
    // The step that closes the window has settled any record it was editing.
    const RecordMode::ClosingSettled settled;
    // `settled` has to stay in scope until close() returns, since the close event is handled
    // inside that call.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

void escapePresses(QWidget* window, QPushButton* button)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // Esc counts only while the focus is in this window, so several open child windows can each
    // have their own. A disabled button ignores click().
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, button, &QPushButton::click);
}

void closesChildWindow(QWidget* window, QPushButton* close)
{
    QObject::connect(close, &QPushButton::clicked, window, [window] { closeChildWindow(window); });
    escapePresses(window, close);
}

void readableWhenLocked(QWidget* frame)
{
    QPalette palette = frame->palette();
    // Copies the active text colours over the disabled ones; the Base role is not touched, so the
    // background can still differ.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    frame->setPalette(palette);
}

void noAutoDefault(const QList<QPushButton*>& buttons)
{
    for (QPushButton* b : buttons) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

QPushButton* windowButton(QWidget* parent, const char* objectName, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(objectName));
    b->setAutoDefault(false);
    return b;
}

}  // namespace boxes
