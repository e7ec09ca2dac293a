#pragma once
// What a window shows when a save did not go through: the checks' reasons in one box
// ("Cannot save - ", one a line), after which the window puts the focus on the field to
// fix; or its failure, shown through showFailure, the one way a window shows a Failure.
#include "core/datafile/datafilewords.h"
#include "core/messages.h"
#include "core/saveresult.h"

#include <functional>

class FlexGrid;

// False when the save went through (nothing is shown). Otherwise shows why not and
// answers true: refused by the checks, `focusReasons` then gets the reasons (it may be
// empty); failed in the database, the failure is shown with `failureIcon`.
bool showWhyNotSaved(const SaveResult& saved, const std::function<void(const Reasons&)>& focusReasons = {},
                     MsgIcon failureIcon = MsgIcon::None);

// A reason about a grid line (Reason::line): the grid's current cell goes to that line
// (grid row line + 1, below the captions) and column, and the focus to the grid. False,
// and nothing moved, for a reason of a header field.
bool focusReasonCell(FlexGrid* grid, const Reason& reason);

// Shows a failure the logic handed back, once: the error box "Error No.: ...",
// "Error: ...", "in module:<procedure>" when it names a procedure, else its description
// in a plain box with `plainIcon`. A failure that is the data file's own trouble (not a
// data file or damaged, cannot be written, disk full: core/datafile/datafilewords.h) is shown in
// the user's words instead, critical icon. Nothing is shown for the empty failure.
void showFailure(const Failure& failure, MsgIcon plainIcon = MsgIcon::None);

// The failure of a long task that writes all its work in one transaction (an import, the
// stock recalculation), shown as above; refused because the data file moved, the let-go's
// message says that `task` was not done.
void showFailure(const Failure& failure, const datafile::RefusedTask& task);

// Who says, in one message, that the data file was moved or replaced under the program:
// the main window, which lets go of the file at once. While one is set (and answers true),
// a failure refused for that reason is left to it and shows no box of its own, so that a
// save in the instant after the move is not said twice. It is handed the long task refused
// (task.what "" for any other write). {} takes it away.
void setMovedFileTeller(const std::function<bool(const datafile::RefusedTask& task)>& teller);

// True when `failure` is a write refused because the data file moved and the teller has
// taken it: the window shows nothing of its own for it.
bool toldByMovedFileTeller(const Failure& failure, const datafile::RefusedTask& task = {});

// A look-up's value for a window: its failure, if any, is shown first (the value is
// then the look-up's default, with which the window carries on).
template <typename T>
T shownValue(Fetched<T> fetched)
{
    showFailure(fetched.failure);
    return std::move(fetched).take(nullptr);
}
