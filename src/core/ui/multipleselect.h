#pragma once
// The sub items of one main item in a list with a tick per row, so that the quotation
// window can add several of them as lines at once. The caller fills it, shows it
// modally, and when chkOKCancel is ticked takes the code (column 2) of every ticked row.
#include <QDialog>

class FlexGrid;
class QCheckBox;
class QPushButton;

class frmMultipleSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmMultipleSelect(QWidget* parent = nullptr);

    // Lists the sub items of the main item (column 0 tick, 1 name, 2 item code, hidden).
    void fillSelection(const QString& mainItemCode);
    bool isTicked(int row) const;
    // The item codes of the ticked rows, first to last.
    QStringList tickedCodes() const;

    FlexGrid* msgName;
    QCheckBox* chkOKCancel;  // hidden: ticked after OK, unticked after Cancel
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void toggleTick(int row);
};
