#pragma once
// The transaction list (frmViewReceiptPayment): one child window behind the View menu's
// Sale ... Expense entries. The opener ticks one kind; Show lists that kind's documents
// of a party (or of every party) between two dates, a double-click opens a document
// read-only, and Excel copies the list into a spreadsheet.
#include "registers/transactionlist.h"
#include "registers/ui/viewlists.h"

class QCheckBox;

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

    // Lays the grid out for the ticked mode, without rows.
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

    registers::TransactionList m_list;
};
