#pragma once
// The schedule of a work bar chart (frmWorkBarChartDetail): the user picks a client, sees
// the client's charts of the working period, clicks one to show its header (for reading
// only) and edits its dated schedule lines in a grid: an empty line for the next step on
// top, the stored lines below. Save stores the grid's lines under the chart shown, Print
// prints that chart. The window stays in Add mode while it is open.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>
#include <array>

class DateBox;
class FlexGrid;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The chart list's columns; 4 and 5 are hidden.
enum WorkListColumn { WorkListSN = 0, WorkListID = 1, WorkListDate = 2, WorkListWork = 3, WorkListCode = 4,
                      WorkListName = 5, kWorkListColumns = 6 };
// The schedule grid's columns.
enum ScheduleColumn { ScheduleSN = 0, ScheduleDate = 1, ScheduleDescription = 2, ScheduleRemark = 3,
                      kScheduleColumns = 4 };

class frmWorkBarChartDetail : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmWorkBarChartDetail(QWidget* parent = nullptr);

    // The opener sets these before the window shows.
    QString m_strFormCaption;
    QString m_strTableName;

    // Shows the header of the version with that Code in the header frame (any period or
    // use; a blank code reads as 0, a code of no row empties the frame). The client's
    // boxes stay.
    void getDetail(const QString& strRegistrationCode);
    // Shows the chart of the chart list's current line, as a click on it does.
    void showListedChart();
    // The client and nature-of-work pick lists, for the key typed.
    void pickParty(int& keyAscii);
    void pickNatureOfWork(int& keyAscii);

    QGroupBox* frmParty;
    QGroupBox* fraDetail;
    std::array<QLineEdit*, 27> txtFields{};
    std::array<DateBox*, 4> dtpDate{};
    QLineEdit* txtPartyName;
    QPlainTextEdit* txtAddress;
    QLineEdit* txtNatureOfWork;
    FlexGrid* vsfgWorkList;
    FlexGrid* vsfgDetail;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QPushButton* cmdPrint;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void setForm(int intMode, bool blnEnableVisible);
    void setGridLayout();
    // The charts of the chosen client; the first one listed is shown.
    void fillChartList();
    void emptyHeader();
    void fillScheduleGrid(const QString& chartNumber);
    void save();
    void print();
    QLineEdit* addBox(int index);

    LoadOnce m_loadOnce{[this] { load(); }};
    int m_intMode = 0;
    // The number of the chart whose lines the grid shows; Save and Print act on it.
    QString m_shownChart;
};
