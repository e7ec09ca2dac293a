#pragma once
// A master window opened as a child of the main window, run by one record mode.
#include "core/ui/recordwindow.h"

#include <QWidget>

class ChildRecordWindow : public RecordWindow<QWidget>, public WindowRights {
protected:
    using RecordWindow::RecordWindow;

    // View mode, centred over the main window.
    void load() override;
};
