/*
 * Turns a refused or failed save into a message for the user. Both showFailure overloads go
 * through showFailureOf, which offers the failure to the moved-file teller first, then tries the
 * data file wording, then falls back to a plain or error box. The teller is one function shared by
 * the whole program, empty until setMovedFileTeller is called.
 */
#include "core/ui/saveoutcome.h"

#include "core/datafile/datafilewords.h"
#include "core/globals.h"
#include "core/ui/flexgrid.h"

bool showWhyNotSaved(const SaveResult& saved, const std::function<void(const Reasons&)>& focusReasons,
                     MsgIcon failureIcon)
{
    // Reasons are tested before ok, so a result that carries both reasons and a failure shows only
    // the reasons.
    if (!saved.reasons.isEmpty()) {
        msgBox(cannotSaveText(saved.reasons));
        if (focusReasons) focusReasons(saved.reasons);
        return true;
    }
    if (!saved.ok) {
        // A save that failed without words still says it did not go through.
        if (saved.failure.failed()) showFailure(saved.failure, failureIcon);
        else msgBox(QString(), MsgButtons::Ok, failureIcon);
        return true;
    }
    return false;
}

namespace {

using MovedFileTeller = std::function<bool(const datafile::RefusedTask&)>;

MovedFileTeller& movedFileTeller()
{
    static MovedFileTeller teller;
    return teller;
}

}  // namespace

void setMovedFileTeller(const MovedFileTeller& teller) { movedFileTeller() = teller; }

bool toldByMovedFileTeller(const Failure& failure, const datafile::RefusedTask& task)
{
    // The teller is called last, since its call may already show the message; when it answers
    // false, showFailureOf goes on to show the failure itself.
    return failure.failed() && movedFileTeller()
           && datafile::troubleAt(datafile::troubleIn(failure.description), g_strDataFile) == datafile::Trouble::Moved
           && movedFileTeller()(task);
}

namespace {

void showFailureOf(const Failure& failure, MsgIcon plainIcon, const datafile::RefusedTask& task)
{
    if (!failure.failed() || toldByMovedFileTeller(failure, task)) return;
    // A full disk or a read-only or damaged data file reads as what happened and what to do.
    if (const Failure shown = datafile::inUserWords(failure, g_strDataFile); datafile::inUserWords(shown.description))
        msgBox(shown.description, MsgButtons::Ok, MsgIcon::Critical);
    else if (failure.procedure.isEmpty()) msgBox(failure.description, MsgButtons::Ok, plainIcon);
    else showError(failure.number, failure.description, failure.procedure);
}

}  // namespace

void showFailure(const Failure& failure, MsgIcon plainIcon) { showFailureOf(failure, plainIcon, {}); }

void showFailure(const Failure& failure, const datafile::RefusedTask& task) { showFailureOf(failure, MsgIcon::None, task); }

bool focusReasonCell(FlexGrid* grid, const Reason& reason)
{
    if (reason.line < 0) return false;
    grid->setRow(reason.line + 1);
    if (reason.column >= 0) grid->setCol(reason.column);
    grid->setFocus();
    return true;
}
