#pragma once
// How long a test waits for what another program does on the data file (a helper that
// opens it, saves, or ends). Generous: on a loaded machine with a slow disk one fsync
// can take seconds, and the wait is only ever waited out when the outcome never comes,
// well within the suite's 900 s for one test.
constexpr int kOutcomeWaitMs = 120'000;
