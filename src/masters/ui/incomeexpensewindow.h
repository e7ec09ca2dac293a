#pragma once
// frmIncomeExpense: Income and expense heads (MIncomeExpense) and shifts (MShift): the generic master
// window with its fields bound to the rows. The hidden GroupCode is never set here.
#include "masters/ui/boundmaster.h"

#include <array>

class frmIncomeExpense : public BoundMasterWindow {
    Q_OBJECT
public:
    explicit frmIncomeExpense(QWidget* parent = nullptr);

    // 0 Code, 1 Name, 2 SessionCode, 3 CompanyCode, 4 GroupCode; only the name is shown.
    std::array<QLineEdit*, 5> txtFields{};

protected:
    bool tableAllowed(const QString& table) const override;
    void bindFields(BoundFields& fields) override;
    void startAdd() override;
    SaveResult saveEntry() override;
    QString enteredName() const override;
    QWidget* fieldWidget(int field) const override;
};
