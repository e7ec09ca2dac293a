#pragma once
// The income and expense search (frmSearchIncomeExpense): voucher lines whose
// description holds the text and vouchers whose party name holds it, of every working
// period, in one grid; a double-click opens the voucher, view only.
#include "core/ui/boxbehaviour.h"
#include "core/ui/loadonce.h"

#include <QWidget>

class FlexGrid;
class QLineEdit;
class QPushButton;
class frmIncomeExpenses;

class frmSearchIncomeExpense : public QWidget {
    Q_OBJECT
public:
    explicit frmSearchIncomeExpense(QWidget* parent = nullptr);

    // Empties the grid to its caption row.
    void setGridLayout();
    // Runs the search on the box's text and fills the grid.
    void searchIncomeExpense();
    // Opens the voucher of the grid's current row in a voucher window of its kind,
    // without Add, Modify and Delete; nothing (nullptr) for a row that is no voucher's.
    frmIncomeExpenses* openCurrentRow();

    QLineEdit* txtSearch;
    QPushButton* cmdShow;
    QPushButton* cmdClose;
    FlexGrid* msgItem;

protected:
    void showEvent(QShowEvent* event) override;

private:
    LoadOnce m_loadOnce{[this] { boxes::centreOnScreen(this); }};
};
