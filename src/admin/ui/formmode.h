#pragma once
// What the master windows of this area share: their three modes, the caption suffix of
// each, the rights members their openers fill, and the Esc key that follows the mode.
#include <QString>

class QKeyEvent;
class QPushButton;

enum class FormMode { View, Edit, Add };

// " -View", " -Edit" or " -Add"; the window's caption is its stem followed by this.
QString modeSuffix(FormMode mode);

// The user's rights on the window's menu entry. The opener fills them (setRights) before
// the window is shown; the window never sets them itself.
struct WindowRights {
    bool m_blnView = false;
    bool m_blnAdd = false;
    bool m_blnModify = false;
    bool m_blnDelete = false;
};

// Esc presses Cancel while editing and Close otherwise. True when the key was Esc.
bool pressForEscape(const QKeyEvent* event, bool editing, QPushButton* cancel, QPushButton* close);
