#pragma once
// The frame of the loan statements: a period, the loan category picker, Show, Print,
// Close and the grid. Show lays the statement's grid out (three merged titles, a spacer,
// the headings) and appends its loan rows and Total row; Print prints the grid as it
// stands. frmViewDCB and frmViewMRS are the demand-collection-balance and the monthly
// recovery statements on it.
#include "core/ui/gridprinter.h"
#include "loans/loanlists.h"
#include "loans/recoverystatements.h"

#include <QWidget>

class DateBox;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class LoanStatementWindow : public QWidget {
    Q_OBJECT
public:
    LoanStatementWindow(loans::StatementKind kind, QWidget* parent = nullptr);

    // Load: the default period, then the empty layout. Runs once, when first shown.
    void formLoad();
    // The grid laid out for the statement with no loan rows.
    void layoutGrid();
    void cmdShow_Click();
    void cmdPrint_Click();
    // How Print prints: landscape, 500-twip margins.
    static gridprint::Options printOptions();

    void txtLoanPurpose_KeyPress(int& keyAscii);
    void txtLoanPurpose_Validate();

    DateBox* dtpDateFrom;
    DateBox* dtpDateTo;
    QPushButton* cmdShow;
    QPushButton* cmdClose;
    QPushButton* cmdPrint;
    QLabel* lblLoanPurpose;
    QLineEdit* txtLoanPurpose;
    QLineEdit* txtLoanPurposeCode;
    FlexGrid* msgItem;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    loans::StatementInput input() const;
    void showRows(const loans::LoanList& list);
    loans::StatementKind m_kind;
    bool m_loaded = false;
};

class frmViewDCB : public LoanStatementWindow {
    Q_OBJECT
public:
    explicit frmViewDCB(QWidget* parent = nullptr);
};

class frmViewMRS : public LoanStatementWindow {
    Q_OBJECT
public:
    explicit frmViewMRS(QWidget* parent = nullptr);
};
