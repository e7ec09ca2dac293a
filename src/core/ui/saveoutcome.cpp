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
        // A save that failed without words still says it did not go through.
        if (saved.failure.failed()) showFailure(saved.failure, failureIcon);
        else msgBox(QString(), MsgButtons::Ok, failureIcon);
        return true;
    }
    return false;
}

void showFailure(const Failure& failure, MsgIcon plainIcon)
{
    if (!failure.failed()) return;
    if (failure.procedure.isEmpty()) msgBox(failure.description, MsgButtons::Ok, plainIcon);
    else showError(failure.number, failure.description, failure.procedure);
}
