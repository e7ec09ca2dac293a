#pragma once
// The walking buttons both sale bill windows show: under the cash boxes on the GST bill,
// under the commands on the plain one.
#include "core/documentstore.h"
#include "core/ui/recordmode.h"
#include "sales/salebillrules.h"

#include <functional>

class QHBoxLayout;
class QObject;
class QPushButton;
class QWidget;

namespace sales::ui {

// The record mode a sale bill's mode runs in, and back: the window keeps its mode there.
FormMode formMode(SaleMode mode);
SaleMode saleMode(FormMode mode);

// |<  <  >  >| in one row.
struct WalkButtons {
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QHBoxLayout* row;
};
WalkButtons makeWalkButtons(QWidget* panel);
// Each button walks the bills its way (the row is not needed).
void connectWalk(const WalkButtons& buttons, QObject* context, const std::function<void(Walk)>& walk);

}  // namespace sales::ui
