#pragma once
// Pick lists: the modal list a code-and-name box opens on a typed key, with type-ahead
// search, and Add and Modify through the table's master window.
#include <QDialog>
#include <QVariantList>

class clsHelpMasterListMsg;
class DataGrid;
class QFrame;
class QLineEdit;
class QPushButton;
class ResetTimer;

// The narrow list; frmHelpMasterListNewWide is the same window, wider.
class frmHelpMasterListNew : public QDialog {
    Q_OBJECT
public:
    explicit frmHelpMasterListNew(QWidget* parent = nullptr) : frmHelpMasterListNew(parent, false) {}
    ~frmHelpMasterListNew() override;

    // Opens the list's rows: g_strHelpSql with its values. False (the reason in
    // lastError()) when the query fails.
    bool loadList(const QVariantList& binds = {});
    QString lastError() const;
    clsHelpMasterListMsg* source() const { return m_source; }

    // The master window that Add and Modify open (a registered table; "" for none), with
    // the buttons the caller hides. Add and Modify show only where the user has the right.
    void setMaster(const QString& masterTable, bool hideAdd, bool hideModify);
    const QString& frmMaster() const { return m_master; }

    // The first two columns' width of the wide list, in pixels.
    void setFirstColumnsWidth(int width);

    // The search box's key handler (character codes, 8, 13, 27); `showHelpList` passes
    // the first key to it.
    void txtFind_KeyPress(int& keyAscii);
    void cmdNew_Click();
    void cmdModify_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    // True once Ok or Cancel has ended the list.
    bool isFinished() const { return m_finished; }

    QString strFind;  // the search text typed so far
    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtFind;
    DataGrid* msgName;
    QPushButton* cmdNew;
    QPushButton* cmdModify;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

protected:
    frmHelpMasterListNew(QWidget* parent, bool wide);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleSearchKey(QKeyEvent* event);
    void takeChosenRow();
    void chooseNothing();
    void runMaster(bool modify);
    void fitFirstColumn();

    bool m_wide;
    bool m_finished = false;
    int m_firstColumnsWidth = 0;
    QString m_master;
    bool m_canAdd = false;
    bool m_canModify = false;
    clsHelpMasterListMsg* m_source = nullptr;
    ResetTimer* m_timer;
    QFrame* fraName;
};

class frmHelpMasterListNewWide : public frmHelpMasterListNew {
    Q_OBJECT
public:
    explicit frmHelpMasterListNewWide(QWidget* parent = nullptr) : frmHelpMasterListNew(parent, true) {}
};

// Opens a pick list over `table` on the key typed into a name box and, when a row is
// chosen, writes its code and name into the two boxes; otherwise the boxes keep what
// they held. The key never reaches the box (it is 0 on return).
//   masterTable: the registered master window for Add and Modify ("" for none)
//   condition, order, fields: written by code, values as "?" with `binds`
//   columns: unused beyond the query's own columns; kept for callers' symmetry
//   colWidth: twips; above 0 opens the wide list with the first two columns that wide
void showHelpList(int& keyAscii, const QString& table, QLineEdit* codeBox, QLineEdit* nameBox,
                  const QString& masterTable = QString(), const QString& condition = QString(),
                  const QString& order = QString(), const QString& fields = QString(), int columns = 0,
                  const QString& find = QString(), bool hideAdd = true, bool hideModify = true,
                  double colWidth = 0, const QVariantList& binds = {});
