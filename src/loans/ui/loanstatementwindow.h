#pragma once
// The demand-collection-balance (frmViewDCB) and monthly recovery (frmViewMRS)
// statements on the loan report frame. Show lays the statement's grid out (three merged
// titles, a spacer, the headings) and appends its loan rows and Total row; Print prints
// the grid as it stands.
#include "loans/loanlists.h"
#include "loans/recoverystatements.h"
#include "loans/ui/loanreportframe.h"

class LoanStatementWindow : public LoanReportFrame {
    Q_OBJECT
public:
    LoanStatementWindow(loans::StatementKind kind, QWidget* parent = nullptr);

    // Load: the default period, then the empty layout.
    void formLoad() override;
    // The grid laid out for the statement with no loan rows.
    void layoutGrid();
    void cmdShow_Click() override;

protected:
    // The statement's rows as a run gave them; a run stopped by a failure keeps its
    // rows and gets no Total row.
    void showRows(const loans::LoanList& list);

private:
    loans::StatementInput input() const;
    loans::StatementKind m_kind;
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
