#pragma once
// The enquiry search (frmSearchEnquiry): the current enquiries of every working period
// that match the condition boxes, listed for reading only.
#include "core/ui/boxbehaviour.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QWidget>

class FlexGrid;
class QLineEdit;
class QPushButton;

class frmSearchEnquiry : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmSearchEnquiry(QWidget* parent = nullptr);

    // The eight headings and widths, no rows below them.
    void setSearchGrid();
    // Trims the boxes that take part in place and lists what they find.
    void searchEnquiry();
    // The nature-of-work pick list, for the key typed into txtNatureOfWork.
    void pickNatureOfWork(int& keyAscii);

    QLineEdit* txtName;
    QLineEdit* txtTelephoneNo;
    QLineEdit* txtAddress;
    QLineEdit* txtNameOfProject;
    QLineEdit* txtNatureOfWork;
    QLineEdit* txtNatureOfWorkCode;
    QLineEdit* txtDescription;
    QPushButton* cmdShow;
    QPushButton* cmdClose;
    FlexGrid* msgItem;

protected:
    void showEvent(QShowEvent* event) override;

private:
    LoadOnce m_loadOnce{[this] { boxes::centreInParent(this); }};
};
