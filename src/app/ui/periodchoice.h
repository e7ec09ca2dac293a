#pragma once
// The choice of the working period, shown at start-up and from File > Change
// Exhibition. The program sets the chooser once (main.cpp); it returns false when the
// user closed the window with its Close button, which at start-up ends the program.
#include <functional>

class QWidget;

namespace app {

using WorkingPeriodChooser = std::function<bool(QWidget* parent, bool atStartup)>;

void setWorkingPeriodChooser(WorkingPeriodChooser chooser);
// The chooser set, or one that keeps the current period when none is set.
WorkingPeriodChooser workingPeriodChooser();

}  // namespace app
