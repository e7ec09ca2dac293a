#pragma once
// The follow-up window: a party chosen, its tasks listed (the highest job number
// first), the chosen task's history shown, and one follow-up recorded against it: the
// contact's date and note, the next date, the staff member, and the task closed when
// asked.
#include "core/ui/recordmode.h"
#include "diary/followup.h"

#include <QWidget>

class FlexGrid;
class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmFollowup : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmFollowup(QWidget* parent = nullptr);

    // Shows the party whose code and name the caller put into txtStudentCode and
    // txtStudentName, with its tasks; the first task is chosen.
    void fillClientDetail(const QString& code);

    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdClose_Click();

    // Task grid columns.
    enum TaskCol { TaskSn, TaskDate, TaskDescription, TaskTaskCode, TaskCode, TaskName };
    // History grid columns.
    enum HistoryCol { HistSn, HistDate, HistDescription, HistNextDate, HistContacted, HistAssociation, HistStaff };

    QLabel* lblStudentName;
    QLabel* lblClass;
    QLineEdit* txtStudentName;
    QPlainTextEdit* txtAddress;
    QLineEdit* txtClass;
    QLineEdit* txtMobile;
    FlexGrid* msgTask;
    QDateTimeEdit* dtpDate;
    QCheckBox* chkNextDate;  // the next date's tick box
    QDateTimeEdit* dtpNextDate;
    QLineEdit* txtContactedPerson;
    QLineEdit* txtAssociation;
    QPlainTextEdit* txtDescription;
    QLineEdit* txtStaff;
    QCheckBox* chkTaskCompleted;
    QCheckBox* chkSuccessful;
    FlexGrid* msgFollowup;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;

    // Out of view.
    QLineEdit* txtStudentCode;
    QLineEdit* txtStaffCode;
    QLineEdit* txtTaskMainCode;
    QLineEdit* txtTaskMainName;
    QLineEdit* txtTaskCode;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildParty();
    QWidget* buildEntry();
    void setGrid();
    void fillTaskList(const QString& partyCode);
    void chooseTask();
    void fillFollowupGrid(const QString& taskMainCode);
    void pickParty(int& key);
    void pickStaff(int& key);
    void clearData();
    void setDatesToNow();
    diary::FollowupEntry entry() const;
    void focusField(int field);

    bool m_shown = false;
};

// Opens a new follow-up window on a party, as the task lists and the client search do:
// the rights of "mnuTransactionFollowup", refused without the view right.
void openFollowupFor(QWidget* near, const QString& partyCode, const QString& partyName);
