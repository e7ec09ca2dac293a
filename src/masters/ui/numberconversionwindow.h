#pragma once
// frmNumberConversion: Digit codes (MDigitCode): the code text written in place of each digit when a number
// is written in code. The ten rows come with the data file; the window only changes
// them, so it never offers Add or Delete.
#include "masters/ui/boundmaster.h"

#include <array>

class frmNumberConversion : public BoundMasterWindow {
    Q_OBJECT
public:
    explicit frmNumberConversion(QWidget* parent = nullptr);

    // 0 Code, 1 Name ("Number:"), 2 SessionCode, 3 CompanyCode, 5 BarCode ("Conversion
    // Code:"); 4 is not used.
    std::array<QLineEdit*, 6> txtFields{};

protected:
    bool tableAllowed(const QString& table) const override;
    void opened() override;
    void bindFields(BoundFields& fields) override;
    void startAdd() override;
    SaveResult saveEntry() override;
    QString enteredName() const override;
    QWidget* fieldWidget(int field) const override;
    QString countText(int rows) const override;
};
