#pragma once
// Panels the GST and the plain sale bill windows lay out alike: the cash boxes, the
// walking buttons and the frame of the bill's amounts.
#include "sales/salebill.h"

#include <functional>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sales::ui {

// "Cash Received:" and "Amount to return:" in large bold type: the clerk reads the
// change across the counter. The change box takes no typing.
struct CashBoxes {
    QLineEdit* txtCashReceived;
    QLineEdit* txtAmountToReturn;
    QGridLayout* rows;
};
CashBoxes makeCashBoxes(QWidget* panel);

// |<  <  >  >| in one row.
struct WalkButtons {
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QHBoxLayout* row;
};
WalkButtons makeWalkButtons(QWidget* panel);

// The frame fraDetailAmount: Total Amount, Concession %, Concession Amount, Round Off
// and Net Amount under their captions, right-aligned; `box` gives the window's boxes.
QGroupBox* makeAmountFrame(QWidget* panel, const std::function<QLineEdit*(SaleField)>& box);

}  // namespace sales::ui
