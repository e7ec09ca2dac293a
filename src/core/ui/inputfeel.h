#pragma once
// Attachable behaviour for text boxes, so every window gets the same feel cheaply:
// whole-text selection on focus, and the number or digit key filter.
#include <functional>

class QEvent;
class QKeyEvent;
class QLineEdit;

// The key code a key-press handler sees: the typed character, 8 for backspace, 13 for
// Enter, 27 for Escape, 9 for Tab; 0 for a key that types nothing (arrows, F-keys) and
// for any key held with Alt, Ctrl or Meta, which belongs to the buttons' shortcuts and
// the box's own editing keys, never to a key filter, a pick box or the type-ahead.
int keyAsciiOf(const QKeyEvent* event);

// For the key-press filter of a key-filtered or pick box: true when the key is held with
// Alt or Meta and the box would type its character (a line edit types Alt+S as "s" when
// no shortcut took it); the filter swallows it. Ctrl keys pass: they are the box's
// editing keys (copy, paste, undo).
bool swallowsCommandKey(const QKeyEvent* event);

// For the event filter of a box that a pick list fills: a key typed in it (not Tab or
// Esc, nor a key that types nothing) runs `pick` with the key code, and never reaches
// the box; a command key typed with Alt is swallowed. True when the event was used.
bool pickOnKey(const QEvent* event, const std::function<void(int& keyAscii)>& pick);

// Selects the box's whole text each time it gets the focus.
void selectWholeTextOnFocus(QLineEdit* box);

// Whatever is typed or pasted into the box becomes capitals, and apostrophes are dropped
// (the text boxes of the master windows).
void typeInCapitals(QLineEdit* box);

enum class KeyFilterKind { Number, Digit };
// Lets only the filter's characters (and backspace) be typed into the box; editing and
// navigation keys (Enter, Tab, arrows, Ctrl shortcuts) pass as usual.
void attachKeyFilter(QLineEdit* box, KeyFilterKind kind);
