#pragma once
// The master window of the code-and-name tables: a list of the entries of the current
// working period and company with a find box that searches while the user types, the entry's
// fields below it, and the buttons Add, Modify, Save, Cancel, Delete and Close at the
// side. The concrete windows give the fields and how an entry is shown and saved; this
// class gives the modes, the keys, the list and the pick-list side.
#include "core/saveresult.h"
#include "core/ui/helpmaster.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QDialog>
#include <array>
#include <cstddef>

class DataGrid;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class ResetTimer;
class clsMaster;
class clsMasterMsg;

class MasterWindow : public QDialog, public HelpMaster {
    Q_OBJECT
public:
    ~MasterWindow() override;

    // Set by the opener before the window is first shown.
    QString c_strTableName;
    QString c_strFormCaption;

    QGroupBox* fraName;
    QLineEdit* txtFind;
    DataGrid* msgName;
    QLabel* lblPartyCount;  // hidden unless the window counts its entries
    QGroupBox* fraDetail;
    ResetTimer* Timer;

    void cmdAdd_Click() override;
    void cmdModify_Click() override;
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    // One key typed into the find box; 0 on return when the find used it.
    void txtFind_KeyPress(int& keyAscii);
    // Shows the entry at the list's current row.
    void msgName_RowColChange();

    QWidget* widget() override { return this; }
    void findForHelp(const QString& text) override;
    void showModal() override;

    RecordMode* form;  // the mode, the record buttons and the caption
    // The table the window keeps once loaded ("" when the opener's table was
    // refused).
    QString tableName() const { return m_table; }
    clsMaster* primary() const { return m_primary; }
    // The table the window keeps when its opener names none.
    const QString& defaultTable() const { return m_defaultTable; }
    // Loads the window (opens its rows) unless it is loaded; the first show does it.
    void ensureLoaded();

protected:
    MasterWindow(QWidget* parent, const QString& defaultTable, const QString& defaultCaption);

    QFormLayout* detailForm() const { return m_detailForm; }
    // The column of the list and detail frames, for a window that adds a row below them.
    QVBoxLayout* listColumn() const { return m_listColumn; }
    // The window keeps its own table whatever the opener gave.
    void keepOwnTable() { m_ownTableOnly = true; }
    const QString& findBuffer() const { return m_find; }
    // The list's text in column 0 of its current row ("" without rows).
    QString currentListText() const;
    // Hidden boxes of the detail frame; the window keeps them as its record's columns.
    QLineEdit* hiddenBox(const char* objectName, int maxLength = 10);
    // A box of the detail frame the user types into (the window lays it out).
    QLineEdit* shownBox(const char* objectName, int maxLength);
    // The boxes of a code-and-name row as `fields` 0 to 3: the code, the name (shown,
    // 50 characters), the working period and the company.
    template <std::size_t N>
    void addCodeAndNameBoxes(std::array<QLineEdit*, N>& fields)
    {
        static_assert(N >= 4, "a code-and-name row has four boxes");
        fields[0] = hiddenBox("txtFields0");
        fields[1] = shownBox("txtFields1", 50);
        fields[2] = hiddenBox("txtFields2");
        fields[3] = hiddenBox("txtFields3");
    }
    // Discards the apostrophe typed into these boxes.
    void noApostrophe(QWidget* box);

    // Whether the list orders the names by the number they begin with (amounts), not as text.
    virtual bool numberedNames() const { return false; }
    // Whether the window may keep that table (its fixed list).
    virtual bool tableAllowed(const QString& table) const = 0;
    // After the rows are opened (bound windows bind their fields here).
    virtual void opened() {}
    // Shows the entry of the list's current row, on which the whole-row source stands.
    virtual void showEntry(const QString& code) = 0;
    // No entry to show.
    virtual void clearEntry() = 0;
    // Fills the fields of a new entry (nothing is written yet).
    virtual void startAdd() = 0;
    // Checks and writes the entry in the fields.
    virtual SaveResult saveEntry() = 0;
    // The name in the fields, the name the list returns to after Save.
    virtual QString enteredName() const = 0;
    // The box that gets the focus for a field number of the reasons; the name box first.
    virtual QWidget* fieldWidget(int field) const = 0;
    // A save refused by the checks: the window shows the reasons, then this runs.
    virtual void refused(const Reasons& reasons);
    // Up and Down at window level in View mode (`inFind`: the find box has the focus).
    virtual void stepUpDown(bool up, bool inFind);
    // The count label's text for that many entries; "" hides the label.
    virtual QString countText(int rows) const;
    // Up and Down for a box that needs them itself while editing (a box of several lines).
    virtual bool keepsArrowKeys(QObject* watched) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    clsMaster* m_primary = nullptr;
    clsMasterMsg* m_list = nullptr;

private:
    void load();
    void buildButtons(QVBoxLayout* column);
    void rebindList();
    void returnToName(const QString& name);
    bool handleWindowKey(QObject* watched, QKeyEvent* event);

    QString m_defaultTable;
    QString m_defaultCaption;
    QString m_table;
    QString m_find;
    QString m_returnName;
    QFormLayout* m_detailForm;
    QVBoxLayout* m_listColumn;
    LoadOnce m_loadOnce{[this] { load(); }};
    bool m_ownTableOnly = false;
};
