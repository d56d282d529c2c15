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

    // A swallowed notification is made up for by the next, so it shows only at the end of a run.
    for (int run = 0; run < 300 && !HasFailure(); ++run) {
        std::atomic<int> started{0};
        std::atomic<int> finished{0};
        const auto waitAFewTimes = [&] {
            for (++started; started < 2;) {
                std::this_thread::yield();
            }
            for (int round = 0; round < 3; ++round) {
                lock.condition.wait(lock);
            }
            ++finished;
        };
        std::thread first(waitAFewTimes);
        std::thread second(waitAFewTimes);
        EXPECT_TRUE(eventually([&] { return finished == 2; }));
        lock.condition.notifyAll();
        first.join();
        second.join();
    }
}
