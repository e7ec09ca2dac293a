#pragma once
// The users' rights: the users on the left and, for the one selected, every visible
// menu entry with its View, Add and Modify ticks. Modify, then Save, replaces that
// user's rights on the listed entries. File > User Rights opens it modally.
#include "admin/userrights.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QDialog>

class FlexGrid;
class QGroupBox;
class QPushButton;

class frmUserRights : public QDialog, public WindowRights {
    Q_OBJECT
public:
    explicit frmUserRights(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    QString strFormCaption;
    QString strTableCategoryName = QStringLiteral("User");
    QString strTableSubcategoryName = QStringLiteral("MMenu");  // not used

    // Columns of the rights grid.
    enum Column { ColSerial, ColOption, ColView, ColAdd, ColModify, ColDelete, ColCode, ColName, ColumnCount };

    QGroupBox* fraUser;
    FlexGrid* msgList;    // serial number, Name, Code (hidden)
    FlexGrid* msgRemark;  // the rights of the selected user, one row per entry
    QPushButton* cmdAll;
    QPushButton* cmdNone;
    QPushButton* cmdSelect;
    QPushButton* cmdUnselect;

    RecordMode* form;  // the mode, the record buttons and the caption
    // The selected user's code ("" with no users).
    QString selectedUser() const;

    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    // Ticks (or empties) View, Add and Modify on every row.
    void tickAll(bool tick);
    // Ticks (or empties) the current cell when it is a View, Add or Modify cell.
    void tickCurrent(bool tick);
    // A click, a double-click or Space in Edit mode on a tick cell.
    void toggleCell(int row, int col);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrids();
    void buildButtons();
    void load();
    void fillUsers();
    void loadRights();
    QVector<admin::RightsLine> gridLines() const;

    LoadOnce m_loadOnce{[this] { load(); }};
};
