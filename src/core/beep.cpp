/*
 * Keeps one process-wide hook, empty at first, which systemBeep() calls on the caller's thread.
 */
#include "core/beep.h"

namespace {
BeepHook& hook()
{
    static BeepHook h;
    return h;
}
}  // namespace

BeepHook setBeepHook(BeepHook h)
{
    BeepHook old = std::move(hook());
    hook() = std::move(h);
    return old;
}

void systemBeep()
{
    if (hook()) hook()();
}
