#pragma once

#include "thread/Mutex.h"

#include <utility>

namespace TolvenarApi {

/// An int that any thread may read and lower.
class LockedCounter {
public:
    explicit LockedCounter(int initial) : value(initial) {}

    int read() const
    {
        const LockGuard guard(mutex);
        return value;
    }

    int read(int /*ignored*/) const { return read(); }

    /// Lowers the value by one and returns the new value.
    int decrement()
    {
        const LockGuard guard(mutex);
        return --value;
    }

    /// Lowers the value by `n` and returns the value from before.
    int subtract(int n, int /*ignored*/)
    {
        const LockGuard guard(mutex);
        return std::exchange(value, value - n);
    }

private:
    mutable Mutex mutex;
    int value;
};

} // namespace TolvenarApi
