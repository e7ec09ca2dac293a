#include "core/ui/saveoutcome.h"

bool showWhyNotSaved(const SaveResult& saved, const std::function<void(const Reasons&)>& focusReasons,
                     MsgIcon failureIcon)
{
    if (!saved.reasons.isEmpty()) {
        msgBox(cannotSaveText(saved.reasons));
        if (focusReasons) focusReasons(saved.reasons);
        return true;
    }
    if (!saved.ok) {
        msgBox(saved.error, MsgButtons::Ok, failureIcon);
        return true;
    }
    return false;
}
