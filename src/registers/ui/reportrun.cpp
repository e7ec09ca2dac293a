/*
 * Both overloads turn a chooser's answer into a Selection of the current user, the current
 * exhibition and, for the date chooser, a range. They share one run, which executes the report on
 * g_cnnMain and passes a successful result to the callback.
 */
#include "registers/ui/reportrun.h"

#include "registers/reportbuilders.h"
#include "core/globals.h"
#include "core/ui/saveoutcome.h"
#include "reports/ui/reportchoosers.h"
#include "reports/ui/ticklistwindow.h"

#include <QApplication>
#include <QCursor>

namespace reportbuilders::ui {

namespace {

bool run(int reportNo, const Selection& selection, const OpenReport& open)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RunResult result = runReport(g_cnnMain, reportNo, selection);
    // Restored before the result is examined, so a failure message does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        showFailure(result.failure);
        return false;
    }
    // An empty callback is skipped, and the run still counts as successful.
    if (open) open(result, selection);
    return true;
}

}  // namespace

bool runFromChooser(const reports::ui::frmRptDateFromTo& chooser, int reportNo, const OpenReport& open)
{
    if (!chooser.makeReport()) return false;
    return run(reportNo, Selection{g_strUserCode, g_strExhibitionCode, DateRange{chooser.dateFrom(), chooser.dateTo()}},
               open);
}

bool runFromChooser(const reports::ui::frmRptList& chooser, int reportNo, const OpenReport& open)
{
    if (!chooser.makeReport()) return false;
    return run(reportNo, Selection{g_strUserCode, g_strExhibitionCode, std::nullopt}, open);
}

}  // namespace reportbuilders::ui
