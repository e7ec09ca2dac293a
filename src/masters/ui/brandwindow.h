#pragma once
// frmBrand: The generic master window over one code-and-name table (brands, areas, measurements,
// task kinds, address and client categories): the opener sets the table and the caption
// stem; without them it keeps the brands. The fields are loaded from the table for the
// entry chosen in the list and written by Save.
#include "masters/lookupstore.h"
#include "masters/ui/masterwindow.h"

#include <array>

class frmBrand : public MasterWindow {
    Q_OBJECT
public:
    explicit frmBrand(QWidget* parent = nullptr);

    // 0 Code, 1 Name, 2 SessionCode, 3 CompanyCode (only the name is shown); 4 the
    // group's code where the window has a group.
    std::array<QLineEdit*, 5> txtFields{};

protected:
    frmBrand(QWidget* parent, const QString& defaultTable, const QString& defaultCaption);

    // The fields as an entry to check and save.
    virtual masters::LookupEntry readEntry() const;

    bool tableAllowed(const QString& table) const override;
    void showEntry(const QString& code) override;
    void clearEntry() override;
    void startAdd() override;
    SaveResult saveEntry() override;
    QString enteredName() const override;
    QWidget* fieldWidget(int field) const override;
};
