#pragma once
// Small behaviours that the windows of this area share: numeric key filtering, whole-text
// selection on focus, centring, and window sizes given in twips. They are kept behind
// these calls so that each window states what it wants in one line.
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace boxes {

// Layout units of the window designs: 1440 to the inch, 15 to a pixel at 96 dpi.
int twips(int value);

// The box takes only "-", "0" to "9" and "." (Backspace and editing keys still work).
void numberOnly(QLineEdit* box);

// Every text box under `root` selects its whole text when it gets the focus.
void selectWholeTextOnFocus(QWidget* root);

// Places a top-level window in the middle of its screen (top left when it is larger).
void centreOnScreen(QWidget* window);

// Places a child window in the middle of the area that holds it (its MDI sub-window
// when it has one).
void centreInParent(QWidget* window);

// A fixed window: the MDI frame the main window puts it in has a caption and a close
// box only.
void fixedChildFrame(QWidget* window);

// Closes a child window together with the MDI frame around it, if any: the program's own
// step, so a record being edited there is not asked about.
void closeChildWindow(QWidget* window);

// Esc anywhere in the window presses `button`, its cancel button.
void escapePresses(QWidget* window, QPushButton* button);

// The Close button of a child window: it closes the window (closeChildWindow), and Esc
// anywhere in the window presses it.
void closesChildWindow(QWidget* window, QPushButton* close);

// The widget under its object name (by which tests and the window's own look-ups find
// it): `named(new QPushButton(text, this), "cmdShow")`.
template <class W>
W* named(W* widget, const char* objectName)
{
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

// A frame of fields that is locked outside editing keeps its text as readable as when
// it is open; only the boxes' background tells that it is locked.
void readableWhenLocked(QWidget* frame);

// Buttons that Enter must not press unless the window makes one its default.
void noAutoDefault(const QList<QPushButton*>& buttons);

// A named button of a document window: Enter in its boxes and grid never presses it.
QPushButton* windowButton(QWidget* parent, const char* objectName, const QString& text);

}  // namespace boxes
