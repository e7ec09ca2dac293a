#pragma once
// What a window shows when a save did not go through: the checks' reasons in one box
// ("Cannot save - ", one a line), after which the window puts the focus on the field to
// fix; or the database's own description of its failure.
#include "core/messages.h"
#include "core/saveresult.h"

#include <functional>

// False when the save went through (nothing is shown). Otherwise shows why not and
// answers true: refused by the checks, `focusReasons` then gets the reasons (it may be
// empty); failed in the database, the failure is shown with `failureIcon`.
bool showWhyNotSaved(const SaveResult& saved, const std::function<void(const Reasons&)>& focusReasons = {},
                     MsgIcon failureIcon = MsgIcon::None);
