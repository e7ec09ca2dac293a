#pragma once
// What a window shows when a save did not go through: the checks' reasons in one box
// ("Cannot save - ", one a line), after which the window puts the focus on the field to
// fix; or its failure, shown through showFailure, the one way a window shows a Failure.
#include "core/messages.h"
#include "core/saveresult.h"

#include <functional>

// False when the save went through (nothing is shown). Otherwise shows why not and
// answers true: refused by the checks, `focusReasons` then gets the reasons (it may be
// empty); failed in the database, the failure is shown with `failureIcon`.
bool showWhyNotSaved(const SaveResult& saved, const std::function<void(const Reasons&)>& focusReasons = {},
                     MsgIcon failureIcon = MsgIcon::None);

// Shows a failure the logic handed back, once: the error box "Error No.: ...",
// "Error: ...", "in module:<procedure>" when it names a procedure, else its description
// in a plain box with `plainIcon`. Nothing is shown for the empty failure.
void showFailure(const Failure& failure, MsgIcon plainIcon = MsgIcon::None);
