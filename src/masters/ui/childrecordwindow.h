#pragma once
// A master window opened as a child of the main window, run by one record mode: loaded
// on its first show, and Esc offered to the record mode before the window sees it.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>

class ChildRecordWindow : public QWidget, public WindowRights {
    Q_OBJECT
public:
    RecordMode* form = nullptr;  // the mode, the record buttons and the caption

protected:
    using QWidget::QWidget;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The first show's load: View mode, centred over the main window.
    virtual void load();

    LoadOnce m_loadOnce{[this] { load(); }};
};
