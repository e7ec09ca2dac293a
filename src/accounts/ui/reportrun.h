#pragma once
// What a Report menu entry does once its chooser has closed: when the user confirmed,
// run the report's builder on the chooser's selection and hand the rows to a new
// window; a failure is shown and opens nothing.
#include <QString>
#include <functional>

namespace reports::ui {
class frmRptDateFromTo;
class frmRptList;
}  // namespace reports::ui

namespace reportbuilders::ui {

// Opens the window of a report's rows (the grouped listing in the program).
using OpenReport = std::function<void(int reportNo, const QString& subHeading)>;

// Runs the report over the date chooser's range; false when the chooser declined or the
// run failed.
bool runFromChooser(const reports::ui::frmRptDateFromTo& chooser, int reportNo, const OpenReport& open);
// Runs the report over the rows ticked in the tick chooser's table.
bool runFromChooser(const reports::ui::frmRptList& chooser, int reportNo, const OpenReport& open);

}  // namespace reportbuilders::ui
