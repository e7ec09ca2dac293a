#pragma once
// The buttons of the party, client and address windows: Add, Modify, Save, Delete,
// Cancel and Close in one row at the foot, shown by the mode and the user's rights.
class QHBoxLayout;
class QPushButton;
class QWidget;

struct MasterButtons {
    QPushButton* add = nullptr;
    QPushButton* modify = nullptr;
    QPushButton* save = nullptr;
    QPushButton* remove = nullptr;  // none in a window that never deletes
    QPushButton* cancel = nullptr;
    QPushButton* close = nullptr;

    // Creates them under `parent`, with icons when asked; Enter presses none of them.
    static MasterButtons create(QWidget* parent, bool icons, bool withDelete);
    // The buttons in one row, to the right.
    QHBoxLayout* row() const;
    // The window's layout: the list on the left, the detail with the buttons under it
    // on the right.
    void layOut(QWidget* window, QWidget* list, QWidget* detail) const;
    // Outside editing: Add, Modify and Delete by their rights, and Close; while
    // editing: Save and Cancel.
    void showFor(bool editing, bool canAdd, bool canModify, bool canDelete) const;
};
