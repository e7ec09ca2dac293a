#pragma once
// A master window whose fields show the current row of its whole-row source: choosing a
// list row moves the source, Add shows a new entry in the fields, Save reads the fields
// (and the row as read) into the store's record, Cancel shows the current row again,
// and Up and Down at window level step the source alone. In the find box Up and Down
// move the list too, and the fields follow it.
#include "masters/ui/masterwindow.h"

class BoundFields;
class QLabel;
class QToolButton;

class BoundMasterWindow : public MasterWindow {
    Q_OBJECT
public:
    // The record strip along the bottom (null until a window adds it): First, Previous,
    // the status line, Next, Last.
    QToolButton* cmdFirst = nullptr;
    QToolButton* cmdPrevious = nullptr;
    QLabel* lblStatus = nullptr;
    QToolButton* cmdNext = nullptr;
    QToolButton* cmdLast = nullptr;

protected:
    using MasterWindow::MasterWindow;

    // Adds the record strip under the list and the fields. Its buttons move the whole-row
    // source in View mode only; the fields follow, the list stays where it is. The status
    // line reads "Record: " and the source's position after every move.
    void addRecordStrip();
    // The status line of a new entry.
    void showAddRecord();

    // Binds the window's boxes to the source's columns.
    virtual void bindFields(BoundFields& fields) = 0;

    // A column of the entry: as the fields hold it, or as the source read it.
    enum class Held { Entered, AsRead };
    QVariant fieldValue(const char* column, Held held) const;
    QString fieldText(const char* column, Held held) const { return fieldValue(column, held).toString(); }

    void opened() override;
    // The source's position on the status line.
    void showPosition();
    void showEntry(const QString& code) override;
    void clearEntry() override;
    void stepUpDown(bool up, bool inFind) override;

    BoundFields* m_fields = nullptr;
};
