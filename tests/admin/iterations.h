#pragma once
// The iteration count of new password hashes for one test: the program's own count where
// a test is about it, or 0 to make every hash fail. The test process's count comes back
// after.
#include "admin/password.h"

class IterationsOfNewHashes {
public:
    explicit IterationsOfNewHashes(int iterations) : m_before(passwordIterations())
    {
        setPasswordIterations(iterations);
    }
    ~IterationsOfNewHashes() { setPasswordIterations(m_before); }
    IterationsOfNewHashes(const IterationsOfNewHashes&) = delete;
    IterationsOfNewHashes& operator=(const IterationsOfNewHashes&) = delete;

private:
    int m_before;
};
