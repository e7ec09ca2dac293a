#pragma once
// The quotation search (frmSearchQuotation): the in-use showroom quotations of every
// working period that match the boxes, ticked by a click for printing together, opened by
// a double-click in a showroom window of their own.
#include "core/ui/boxbehaviour.h"
#include "core/ui/loadonce.h"
#include "core/ui/recordmode.h"

#include <QVector>
#include <QWidget>

class DateBox;
class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSearchQuotation : public QWidget, public WindowRights {
    Q_OBJECT
public:
    explicit frmSearchQuotation(QWidget* parent = nullptr);

    // The ten headings and widths, no rows below them.
    void setGrid();
    // Trims the boxes in place and lists what they find.
    void searchQuotation();
    // The date span shows only while "Use Quotation Date" is ticked.
    void chkUseQuotationDate_Click();
    // A click toggles the row's tick.
    void msgItem_Click(int row);
    // A double-click opens the row's quotation in a new showroom window, in View with no
    // rights.
    void msgItem_DblClick(int row);
    // "&Print": every ticked quotation, in the grid's order, in one report.
    void Command1_Click();
    // The Codes of the ticked rows, top down.
    QVector<qint64> tickedCodes() const;

    QLineEdit* txtName;
    QLineEdit* txtWhosBathroom;
    QLineEdit* txtAddress;
    QLineEdit* txtTelephoneNo;
    QLineEdit* txtMobile;
    QLineEdit* txtRange;
    QCheckBox* chkUseQuotationDate;
    DateBox* dtpFrom;
    DateBox* dtpTo;
    QLabel* lblDateFrom;
    QLabel* lblDateTo;
    QPushButton* cmdShow;
    QPushButton* cmdClose;
    QPushButton* Command1;
    FlexGrid* msgItem;

protected:
    void showEvent(QShowEvent* event) override;

private:
    LoadOnce m_loadOnce{[this] { boxes::centreInParent(this); }};
};
