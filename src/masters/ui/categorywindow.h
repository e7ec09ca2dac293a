#pragma once
// frmCategory: The master window of the grouped tables (item categories, natures of work and of
// architectural service): the generic master window with a group, a category chosen
// through a pick list, so that the rows form a tree that never loops.
#include "masters/ui/brandwindow.h"

class frmCategory : public frmBrand {
    Q_OBJECT
public:
    explicit frmCategory(QWidget* parent = nullptr);

    QLineEdit* txtGroup;  // the group's name; txtFields[4] holds its code

    // A key typed into the group box opens the category pick list.
    void txtGroup_KeyPress(int& keyAscii);

protected:
    bool tableAllowed(const QString& table) const override;
    void showEntry(const QString& code) override;
    void clearEntry() override;
    void startAdd() override;
    void refused(const Reasons& reasons) override;
    QWidget* fieldWidget(int field) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
