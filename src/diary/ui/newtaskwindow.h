#pragma once
// The task window: a task of the diary entered, or a stored one corrected. Nine fields
// are in view (date, party with its address, task type, the contacted person and their
// association, the note, the next date and the assignee); the job number, the times,
// the target and the close fields are kept out of view, as the task's own record.
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"
#include "diary/task.h"

#include <QWidget>

class DateBox;
class OptionalDateBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

class frmNewTask : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmNewTask(QWidget* parent = nullptr);

    // Set by an opener that adds the task for a group: a successful save ticks chkSave
    // and closes the window.
    bool blnAddThroughGroup = false;

    // Loads the stored task with that Code for correction: Edit with the modify right,
    // else View. A code the session and company lack leaves a new task.
    void getDetailForModification(const QString& code);

    // The record steps.
    void cmdAdd_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    RecordMode* form;

    // In view.
    QWidget* fraDetail;
    DateBox* dtpDate;
    QLineEdit* txtParty;
    QPlainTextEdit* txtAddress;
    QLineEdit* txtTask;
    QLineEdit* txtContactedPerson;
    QLineEdit* txtAssociation;
    QPlainTextEdit* txtRemark;
    OptionalDateBox* dtpNextDate;
    QLineEdit* txtUser;

    // Out of view.
    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtPartyCode;
    QLineEdit* txtTaskCode;
    QLineEdit* txtUserCode;
    QTimeEdit* dtpTime;
    QTimeEdit* dtpTimeStart;
    QTimeEdit* dtpTimeEnd;
    QPushButton* cmdStartTime;
    QPushButton* cmdEndTime;
    QComboBox* cboNextTime;
    QTimeEdit* dtpNextTime;
    QLineEdit* txtTarget;
    QLineEdit* txtTargetAchieved;
    QLineEdit* txtMethod;
    QLineEdit* txtRemarkCategory;
    QLineEdit* txtRemarkText;
    QCheckBox* chkTaskCompleted;
    QCheckBox* chkSuccessful;
    QLabel* lblCompletedDate;
    OptionalDateBox* dtpCloseDate;
    QLabel* lblCompletedRemark;
    QPlainTextEdit* txtCloseRemark;
    QCheckBox* chkSave;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildShownFields();
    void buildHiddenFields();
    diary::TaskEntry entry() const;
    void showEntry(const diary::TaskEntry& e);
    void focusField(int field);
    void pickParty(int& key);
    void pickTask(int& key);
    void pickUser(int& key);
    void applyNextDateRule();

    LoadOnce m_loadOnce{[this] { cmdAdd_Click(); }};
    bool m_shown = false;
    // The codes kept with the task that no box in view shows.
    QString m_methodCode, m_remarkCategoryCode, m_remarkCode, m_sessionCode, m_companyCode;
};
