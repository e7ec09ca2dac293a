#pragma once
// What both sale bill windows share beside the document window base: their look-ups as
// the base takes them and the row of walking buttons (under the cash boxes on the GST
// bill, under the commands on the plain one).
#include "core/ui/documentwalk.h"
#include "sales/salestore.h"

class QHBoxLayout;

namespace sales::ui {

// A bill's Code found by a walk or a typed number, as the window base takes it.
Fetched<QString> fetched(const FoundCode& found);

// |<  <  >  >| into `row`, each at most 600 twips wide, then a stretch.
void layWalkButtons(QHBoxLayout* row, const WalkButtons& walking);

}  // namespace sales::ui
