/*
 * Keeps one process-wide chooser; workingPeriodChooser() returns a copy, so a later set does not
 * change one already fetched.
 */
#include "app/ui/periodchoice.h"

namespace app {

namespace {
WorkingPeriodChooser& chooser()
{
    static WorkingPeriodChooser c;
    return c;
}
}  // namespace

void setWorkingPeriodChooser(WorkingPeriodChooser c) { chooser() = std::move(c); }

WorkingPeriodChooser workingPeriodChooser()
{
    if (chooser()) return chooser();
    return [](QWidget*, bool) { return true; };
}

}  // namespace app
