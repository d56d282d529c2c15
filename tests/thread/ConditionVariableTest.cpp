#include "thread/ConditionVariable.h"
#include "support/Eventually.h"
#include "thread/Mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace TolvenarApi;
using support::eventually;

namespace {

/// Threads that each wait once, without a loop, so that every wake-up shows.
class Waiters {
public:
    Waiters(ConditionVariable& condition, int count)
    {
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([this, &condition] {
                const LockGuard guard(mutex);
                ++waiting;
                condition.wait(mutex);
                --waiting;
            });
        }
        EXPECT_TRUE(numberIs(count));
    }

    ~Waiters()
    {
        for (std::thread& thread : threads) {
            thread.join();
        }
    }

    bool numberIs(int count)
    {
        return eventually([&] {
            const LockGuard guard(mutex);
            return waiting == count;
        });
    }

private:
    Mutex mutex;
    int waiting = 0;
    std::vector<std::thread> threads;
};

} // namespace

TEST(ConditionVariable, WakesOneOrAllAndForgetsWhatNobodyHeard)
{
    ConditionVariable condition;
    for (int round = 0; round < 3; ++round) {
        condition.notifyOne();
        condition.notifyAll();

        Waiters waiters(condition, 3);
        condition.notifyOne();
        EXPECT_TRUE(waiters.numberIs(2));
        condition.notifyAll();
        EXPECT_TRUE(waiters.numberIs(0));
    }
}

TEST(ConditionVariable, AWaiterIsCountedBeforeItGivesUpItsLock)
{
    struct NotifyingLock {
        void unlock() { condition.notifyOne(); }
        void lock() { relocked = true; }

        ConditionVariable condition;
        bool relocked = false;
    } lock;
    lock.condition.wait(lock);
    EXPECT_TRUE(lock.relocked);
}

// Each thread notifies just after it is counted, so it can hang only if the reset by another
// thread, which is leaving its own wait, swallows that notification.
TEST(ConditionVariable, ALeavingWaiterSwallowsNoNotification)
{
    struct NotifyingLock {
        void unlock() { condition.notifyAll(); }
        void lock() {}

        ConditionVariable condition;
    } lock;

    // The threads keep in step, or the next round's notification would make up for a lost one.
    constexpr int kRounds = 20'000;
    std::atomic<int> waitsDone{0};
    std::atomic<bool> stuck{false};
    const auto waitInStep = [&] {
        for (int round = 1; round <= kRounds && !stuck; ++round) {
            lock.condition.wait(lock);
            ++waitsDone;
            if (!eventually([&] { return waitsDone >= 2 * round || stuck; }, {})) {
                stuck = true;
                lock.condition.notifyAll();
            }
        }
    };
    std::thread other(waitInStep);
    waitInStep();
    other.join();
    EXPECT_FALSE(stuck);
}
