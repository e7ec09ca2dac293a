#pragma once
// The transaction list (frmViewReceiptPayment): one child window behind the View menu's
// Sale ... Expense entries. The opener ticks one kind; Show lists that kind's documents
// of a party (or of every party) between two dates, a double-click opens a document
// read-only, and Excel copies the list into a spreadsheet. In the petrol pump's mode it
// shows one day's readings and fuel sales in two grids.
#include "registers/transactionlist.h"
#include "registers/ui/viewlists.h"

#include <functional>

class QCheckBox;
class QGridLayout;

class frmViewReceiptPayment : public ViewListWindow {
    Q_OBJECT
public:
    explicit frmViewReceiptPayment(QWidget* parent = nullptr);

    QLabel* lblBrand;
    QLineEdit* txtBrand;
    QLineEdit* txtBrandCode;  // hidden; empty = every brand
    QCheckBox* chkShowDetail;

    // The mode flags, never shown: the opener ticks one.
    QCheckBox* chkSales;
    QCheckBox* chkPurchase;
    QCheckBox* chkReceipts;
    QCheckBox* chkPayments;
    QCheckBox* chkSaleReturn;
    QCheckBox* chkPurchaseReturn;
    QCheckBox* chkIncome;
    QCheckBox* chkExpense;
    QCheckBox* chkWineEntry;
    QCheckBox* chkStudentOutpass;
    QCheckBox* chkPetrolPumpAnalysis;

    // The petrol pump's fuel grid, under the readings grid; hidden in the other modes.
    FlexGrid* msgSaleSummary;

    // The rows of the petrol pump's two grids for a day, or the failure to read them.
    struct PetrolPumpRows {
        QVector<QStringList> readings;
        QVector<QStringList> sales;
        Failure failure;
    };
    // Fills the petrol pump's grids; handed in by the opener, whose area keeps the pump's
    // books.
    std::function<PetrolPumpRows(const QDate& day)> petrolPumpFill;

    // The petrol pump's opening before the rights check: one date labelled "Date" in the
    // party's row, the fuel grid shown and the window that much taller.
    void openAsPetrolPump();
    // After showing: the window and the readings grid wider, the fuel grid as wide, and
    // the day's summary shown.
    void showPetrolPump();

    // Lays the grid out for the ticked mode, without rows; the petrol pump's readings
    // grid lists the nozzles.
    void setGrid();
    void cmdShow_Click() override;
    // Opens the document of the current row.
    void msgItem_DblClick() override;
    void exportToExcelFile() override;

    // The rows the last Show listed.
    const registers::TransactionList& shown() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<registers::ListKind> tickedKinds() const;
    QString kindWord() const;
    void setPetrolGrids();
    void showPetrolPumpRows();

    registers::TransactionList m_list;
    QGridLayout* m_layout;
};
