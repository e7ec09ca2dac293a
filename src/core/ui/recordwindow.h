#pragma once
// A window run by one record mode: loaded once it first shows, and Esc offered to the
// record mode before the window sees it. `Window` is QWidget for a child window of the
// main window, QDialog for a modal one.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QKeyEvent>
#include <QShowEvent>

template <class Window>
class RecordWindow : public Window {
public:
    RecordMode* form = nullptr;  // the mode, the record buttons and the caption

protected:
    using Window::Window;

    void showEvent(QShowEvent* event) override
    {
        Window::showEvent(event);
        m_loadOnce.ensure();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys the focused box leaves alone arrive here; a pick list is a window of its own.
        if (!form->escape(event)) Window::keyPressEvent(event);
    }
    // The first show's load.
    virtual void load() = 0;

    LoadOnce m_loadOnce{[this] { load(); }};
};
