#pragma once
// The drill-down of the diary: the date choosers (a day for "Modify Task", a range for
// the followed and not-followed counts, a day for the day's due follow-ups), the count
// of a list's rows per task type, and the task list itself, from which a task opens for
// correction or its party's follow-up window opens.
#include "core/ui/recordmode.h"
#include "diary/tasklists.h"

#include <QWidget>

class DateBox;
class FlexGrid;
class QPushButton;

// A window of one grid with Ok (also a double-click or Enter), Back and Close (Esc
// presses Back, or Close where Back is hidden).
class TaskGridWindow : public QWidget {
    Q_OBJECT
public:
    virtual void cmdOk_Click() = 0;

    FlexGrid* msgStatus;
    QPushButton* cmdOk;
    QPushButton* cmdBack;
    QPushButton* cmdClose;

protected:
    TaskGridWindow(QWidget* parent, const char* objectName, int widthTwips, int heightTwips);
    void keyPressEvent(QKeyEvent* event) override;

    diary::TaskFilter m_filter;
};

// The task list of one filter.
class frmTaskPartyList : public TaskGridWindow {
    Q_OBJECT
public:
    explicit frmTaskPartyList(QWidget* parent = nullptr);

    // Fills the grid with the filter's rows (row 1 current when there is any).
    void ShowData(const diary::TaskFilter& filter);
    void cmdOk_Click() override;
    void cmdBack_Click();

    // Grid columns.
    enum Col { ColSn, ColTask, ColParty, ColDate, ColCode, ColPartyCode, ColTaskCode };
};

// The count of a list's rows per task type.
class frmTaskListCount : public TaskGridWindow {
    Q_OBJECT
public:
    explicit frmTaskListCount(QWidget* parent = nullptr);

    void ShowData(const diary::TaskFilter& filter);
    void cmdOk_Click() override;

    enum Col { ColSn, ColTask, ColCount, ColTaskCode };
};

// A chooser of a day (and the last day of a range where it has one) with Show (Enter)
// and Close (Esc); it starts on today.
class DateChooser : public QWidget {
    Q_OBJECT
public:
    virtual void cmdShow_Click() = 0;

    DateBox* dtpDateFrom;
    DateBox* dtpDateTo = nullptr;  // a range's last day
    QPushButton* cmdShow;
    QPushButton* cmdClose;

protected:
    DateChooser(QWidget* parent, const char* objectName, bool range);
    void keyPressEvent(QKeyEvent* event) override;
};

// A day's tasks for correction ("Modify Task").
class frmDate : public DateChooser, public WindowRights {
    Q_OBJECT
public:
    explicit frmDate(QWidget* parent = nullptr) : DateChooser(parent, "frmDate", false) {}
    void cmdShow_Click() override;
};

// A range of follow-ups: 8 followed, anything else not followed. A window of its own.
class frmDateFromTo : public DateChooser {
    Q_OBJECT
public:
    explicit frmDateFromTo(QWidget* parent = nullptr);
    void cmdShow_Click() override;

    int intTaskType = 7;
};

// The follow-ups due on a day and not yet followed.
class frmFollowTaskDate : public DateChooser {
    Q_OBJECT
public:
    explicit frmFollowTaskDate(QWidget* parent = nullptr) : DateChooser(parent, "frmFollowTaskDate", false) {}
    void cmdShow_Click() override;
};
