#pragma once
// The users (table User): the list of names with its find box on the left, the fields
// of one user on the right, Add, Modify, Save, Cancel, Delete and Close below, and the
// arrow buttons around the status line. File > User opens it; a pick list over User can
// open it to add or modify one user.
#include "admin/users.h"
#include "core/ui/helpmaster.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QDialog>
#include <array>

class clsMaster;
class clsMasterMsg;
class DataGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QAbstractButton;
class ResetTimer;

class frmUser : public QDialog, public HelpMaster {
    Q_OBJECT
public:
    explicit frmUser(QWidget* parent = nullptr);

    // Pick-list duties.
    QWidget* widget() override { return this; }
    void cmdAdd_Click() override;
    void cmdModify_Click() override;
    void findForHelp(const QString& text) override;
    void showModal() override { exec(); }

    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();

    QGroupBox* fraName;
    QLineEdit* txtFind;
    DataGrid* msgName;  // the name in capitals, and the code
    QGroupBox* fraDetail;
    std::array<QLineEdit*, admin::kUserTextFields> txtFields{};  // by field number; 0 (Code) hidden
    QCheckBox* chkTag;                                           // field 11, never shown (the password, field 12, is
                                                                 // never read into the window)
    QAbstractButton* cmdFirst;
    QAbstractButton* cmdPrevious;
    QAbstractButton* cmdNext;
    QAbstractButton* cmdLast;
    QLabel* lblStatus;

    clsMaster* detailSource() const { return m_detail; }
    clsMasterMsg* listSource() const { return m_list; }
    RecordMode* form;  // the mode, the record buttons and the caption
    QString findBuffer() const { return m_find; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDetail();
    void buildButtons();
    QWidget* buildStatusStrip();
    void load();
    void showDetail();
    admin::UserDetail readFields() const;
    // The current user as the detail source read it (empty without one).
    admin::UserDetail detailAsRead() const;
    void followList();
    void selectListText(const QString& text);
    void rebindList();
    bool findKey(QKeyEvent* event);
    bool windowKey(QKeyEvent* event);
    void reportFailure(const QString& error);

    clsMaster* m_detail;
    clsMasterMsg* m_list;
    ResetTimer* m_timer;
    LoadOnce m_loadOnce{[this] { load(); }};
    QString m_find;            // type-ahead buffer of the find box
    QString m_rememberedText;  // the list text when Add or Modify began, or the name saved
};
