#pragma once

#include "platform/Threading.h"

namespace TolvenarApi {

/// A lock that is not recursive: a thread that locks it twice waits for ever. Only its holder
/// unlocks it.
class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    void unlock();

private:
    CRITICAL_SECTION criticalSection{};
    bool locked = false; ///< Touched only inside `criticalSection`.
};

/// Holds a Mutex for the length of a scope.
class LockGuard {
public:
    explicit LockGuard(Mutex& mutex) : held(&mutex) { held->lock(); }
    ~LockGuard() { held->unlock(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    Mutex* const held;
};

} // namespace TolvenarApi
