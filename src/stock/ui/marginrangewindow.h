#pragma once
// Margin ranges (Master > Margin Range): the amounts at which ranges start, listed by
// value with the type-ahead find box, the chosen amount below the list, and the record
// strip (First, Previous, the record's number, Next, Last) along the bottom.
#include "masters/ui/boundmaster.h"

#include <array>

class frmMarginRange : public BoundMasterWindow {
    Q_OBJECT
public:
    explicit frmMarginRange(QWidget* parent = nullptr);

    std::array<QLineEdit*, 4> txtFields{};  // Code, Name (the amount), SessionCode, CompanyCode

protected:
    bool numberedNames() const override { return true; }
    bool tableAllowed(const QString& table) const override;
    void bindFields(BoundFields& fields) override;
    void startAdd() override;
    SaveResult saveEntry() override;
    QString enteredName() const override;
    QWidget* fieldWidget(int field) const override;
    QString countText(int rows) const override;
};
