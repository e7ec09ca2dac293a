#pragma once
// A master window whose fields are bound to the current row of its whole-row source:
// choosing a list row moves the source, Add starts a pending row in it, Save commits
// that row, Cancel drops it, and Up and Down at window level step the source alone.
// In the find box Up and Down move the list too, and the fields follow it.
#include "masters/ui/masterwindow.h"

class BoundFields;

class BoundMasterWindow : public MasterWindow {
    Q_OBJECT
protected:
    using MasterWindow::MasterWindow;

    // Binds the window's boxes to the source's columns.
    virtual void bindFields(BoundFields& fields) = 0;

    void opened() override;
    void showEntry(const QString& code) override;
    void clearEntry() override;
    void stepUpDown(bool up, bool inFind) override;

    BoundFields* m_fields = nullptr;
};
