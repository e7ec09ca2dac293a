#pragma once
// The loan search (frmSearchLoan): loans found by part of a holder's name, father's or
// husband's name or first address line; each found name gives its loan's line and then
// the lines of all that loan's names. The window only reads.
#include "core/ui/boxbehaviour.h"
#include "core/ui/loadonce.h"

#include <QWidget>

class FlexGrid;
class QLineEdit;
class QPushButton;

class frmSearchLoan : public QWidget {
    Q_OBJECT
public:
    explicit frmSearchLoan(QWidget* parent = nullptr);

    // The 13 headings and widths, no rows below them.
    void setGridLayout();
    // Trims the boxes' texts in place and lists what they find.
    void searchLoan();

    QLineEdit* txtName;
    QLineEdit* txtFHName;
    QLineEdit* txtAddress;
    QPushButton* cmdShow;
    QPushButton* cmdClose;
    FlexGrid* msgItem;

protected:
    void showEvent(QShowEvent* event) override;

private:
    LoadOnce m_loadOnce{[this] { boxes::centreInParent(this); }};
};
