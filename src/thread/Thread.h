#pragma once

#include "platform/Threading.h"
#include "thread/ThreadStartInfo.h"

namespace TolvenarApi {

/// Runs a function on a thread of its own. The object is used from one thread at a time.
class Thread {
public:
    /// Names a thread; 0 names none.
    struct Id {
        Id() = default;
        explicit Id(unsigned value) : value(value) {}

        unsigned value = 0;
    };

    /// Starts `func(arg)`. An exception that leaves `func` ends the process. If the thread cannot
    /// start, the object is left empty and is not joinable.
    Thread(ThreadStartInfo::Function func, void* arg);

    /// Ends the process if the function still runs and the thread was not detached.
    ~Thread();

    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    /// Waits for the thread's end and leaves the object empty.
    void join();

    /// True while the function has not returned and the object is not empty.
    bool joinable() const;

    /// Lets the thread run on alone and leaves the object empty.
    void detach();

    /// The thread's id while it is joinable, otherwise 0.
    Id getId() const;

    static Id currentId();

    /// The number of logical processors.
    static unsigned hardwareConcurrency();

private:
    static unsigned PLATFORM_THREAD_CALL threadEntry(void* record) noexcept;

    HANDLE handle = nullptr;
    ThreadStartInfo* startInfo = nullptr; ///< Null in an empty object.
    unsigned threadId = 0;
};

} // namespace TolvenarApi
