#pragma once
// The system beep that the row sets sound at either end of their rows. The windows'
// build routes it to the desktop; tests install a hook that counts.
#include <functional>

using BeepHook = std::function<void()>;

// Replaces the hook; returns the previous one. Without a hook the beep is silent.
BeepHook setBeepHook(BeepHook hook);

void systemBeep();
