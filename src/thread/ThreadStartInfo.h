#pragma once

#include "thread/Mutex.h"

namespace TolvenarApi {

/// The record that a Thread shares with the thread that it started. Each holds one reference, and
/// whoever drops the last one destroys the record.
class ThreadStartInfo {
public:
    using Function = void (*)(void*);

    ThreadStartInfo(Function func, void* arg) : func(func), arg(arg) {}

    /// True while both references are held.
    bool running()
    {
        const LockGuard guard(mutex);
        return refCount > 1;
    }

    /// Drops one reference; true when it was the last.
    [[nodiscard]] bool release()
    {
        const LockGuard guard(mutex);
        return --refCount == 0;
    }

    void run() { func(arg); }

private:
    Function func;
    void* arg;
    Mutex mutex;
    int refCount = 2;
};

} // namespace TolvenarApi
