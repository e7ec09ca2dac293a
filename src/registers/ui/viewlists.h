#pragma once
// What the transaction list and the GST register windows share: the party pick list
// (students in a hostel) and the spreadsheet export of their grid; and how every list
// window of the registers fills its grid.
#include "registers/viewexport.h"
#include "core/ui/recordmode.h"

#include <QList>
#include <QWidget>

class DateBox;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls both view windows have: the party box, the two dates, Show, Excel and
// Close (Esc), and the list grid, whose double-click opens the row's document. Each
// window lays them out and adds its own.
class ViewListWindow : public QWidget, public WindowRights {
    Q_OBJECT
public:
    QLabel* lblPartyName;
    QLineEdit* txtPartyName;
    QLineEdit* txtPartyCode;  // hidden; empty = every party
    QPushButton* cmdShow;
    QPushButton* cmdExcel;
    QPushButton* cmdClose;
    QLabel* lblDateFrom;
    DateBox* dtpFrom;
    QLabel* lblDateTo;
    DateBox* dtpTo;
    FlexGrid* msgItem;

    virtual void cmdShow_Click() = 0;
    virtual void msgItem_DblClick() = 0;
    virtual void exportToExcelFile() = 0;

protected:
    explicit ViewListWindow(QWidget* parent);
    // Connects the buttons and the grid; called once the window's own controls exist.
    void connectControls();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace registers {

// Opens the party pick list on a key typed in the name box; the list offers ordinary
// parties (or a hostel's students) and cannot add or change one. A list left without a
// choice keeps the earlier party; an empty code then empties the name.
void pickViewParty(int keyAscii, QLineEdit* codeBox, QLineEdit* nameBox);

// Fills a list grid under its headings with `rows`, the last of them the total row when
// `hasTotal` (its `boldColumns` drawn bold); every figure then shows whole, however wide,
// and the first row is current.
void showListRows(FlexGrid* grid, const QVector<QStringList>& rows, bool hasTotal, const QList<int>& boldColumns);

// The grid as it stands: its rows (heading rows included) and shown widths.
GridSnapshot snapshotOf(const FlexGrid* grid);

// Writes the grid to a new workbook named after the window's caption (Exports/) and
// opens it in the desktop's spreadsheet program; a failure is shown under
// "exportToExcelFile".
void exportToExcelFile(const GridSnapshot& grid, ExportRule rule, const QString& heading, const QString& caption);

}  // namespace registers
