#pragma once

#include "platform/Threading.h"

#include <array>
#include <cstdint>

namespace TolvenarApi {

/// Lets threads wait for a change of state. A notification that finds no waiter is lost, and a wait
/// may return without one: test the state in a loop, under the lock.
class ConditionVariable {
public:
    ConditionVariable();
    ~ConditionVariable();
    ConditionVariable(const ConditionVariable&) = delete;
    ConditionVariable& operator=(const ConditionVariable&) = delete;

    /// Gives up `lock`, which the caller holds, until a notification comes; then takes it again.
    template <typename Lock>
    void wait(Lock& lock)
    {
        // Counted before the lock is given up, so that no notifier who holds it can miss us.
        countWaiter();
        lock.unlock();
        waitForEvents();
        lock.lock();
    }

    /// Wakes one waiting thread, if there is any.
    void notifyOne();

    /// Wakes every waiting thread.
    void notifyAll();

private:
    void countWaiter();
    void waitForEvents();
    void notify(HANDLE event);

    std::array<HANDLE, 2> events; ///< The auto-reset "one" and the manual-reset "all" event.
    std::uint32_t waiters = 0;
    CRITICAL_SECTION waitersLock{}; ///< Guards `waiters` and every set and reset of `events`.
};

} // namespace TolvenarApi
