#pragma once
// frmNozzle: the nozzles of a petrol pump (Master > Nozzle), each with the fuel item it
// dispenses, chosen through the item pick list. The list with its find box, the name and
// the item below it, and the record strip along the bottom.
#include "masters/ui/boundmaster.h"

#include <array>

class frmNozzle : public BoundMasterWindow {
    Q_OBJECT
public:
    explicit frmNozzle(QWidget* parent = nullptr);

    // 0 Code, 1 Name, 2 SessionCode, 3 CompanyCode, 4 ItemCode (hidden).
    std::array<QLineEdit*, 5> txtFields{};
    QLineEdit* txtGroup;  // the fuel item's name

    // A key typed into the item box opens the item pick list.
    void txtGroup_KeyPress(int& keyAscii);

protected:
    bool tableAllowed(const QString& table) const override;
    void bindFields(BoundFields& fields) override;
    void showEntry(const QString& code) override;
    void clearEntry() override;
    void startAdd() override;
    SaveResult saveEntry() override;
    QString enteredName() const override;
    QWidget* fieldWidget(int field) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
