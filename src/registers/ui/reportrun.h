#pragma once
// What a Report menu entry does once its chooser has closed: when the user confirmed,
// run the report's builder on the chooser's selection and hand the rows to a new
// window; a failure is shown and opens nothing.
#include "registers/reportbuilders.h"

#include <functional>

namespace reports::ui {
class frmRptDateFromTo;
class frmRptList;
}  // namespace reports::ui

namespace reportbuilders::ui {

// Opens the window of a run's rows: the run's target window, which for a detail report
// shows the documents of the selection the run was given.
using OpenReport = std::function<void(const RunResult& result, const Selection& selection)>;

// Runs the report over the date chooser's range; false when the chooser declined or the
// run failed.
bool runFromChooser(const reports::ui::frmRptDateFromTo& chooser, int reportNo, const OpenReport& open);
// Runs the report over the rows ticked in the tick chooser's table.
bool runFromChooser(const reports::ui::frmRptList& chooser, int reportNo, const OpenReport& open);

}  // namespace reportbuilders::ui
