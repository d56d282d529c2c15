#include "thread/Thread.h"
#include "support/Eventually.h"
#include "thread/LockedCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace TolvenarApi;
using support::eventually;

namespace {

/// Work for a thread: it notes the thread's id and runs until it is let go.
struct Job {
    static void run(void* argument)
    {
        Job& job = *static_cast<Job*>(argument);
        job.id = Thread::currentId().value;
        job.done = eventually([&] { return job.mayEnd.load(); });
    }

    std::atomic<unsigned> id{0};
    std::atomic<bool> mayEnd{false};
    std::atomic<bool> done{false};
};

} // namespace

TEST(Thread, HasAnIdUntilItsFunctionReturns)
{
    Job job;
    Thread thread(&Job::run, &job);
    EXPECT_TRUE(thread.joinable());
    EXPECT_TRUE(eventually([&] { return job.id != 0; }));
    EXPECT_EQ(thread.getId().value, job.id);
    EXPECT_NE(Thread::currentId().value, job.id);

    job.mayEnd = true;
    EXPECT_TRUE(eventually([&] { return !thread.joinable(); }));
    EXPECT_EQ(thread.getId().value, 0U);
}

TEST(Thread, JoinWaitsAndMayBeRepeated)
{
    Job job;
    Thread thread(&Job::run, &job);
    job.mayEnd = true;
    thread.join();
    EXPECT_TRUE(job.done);
    thread.join();
    thread.detach();
}

TEST(Thread, RunsOnAfterDetach)
{
    Job job;
    {
        Thread thread(&Job::run, &job);
        thread.detach();
        EXPECT_FALSE(thread.joinable());
    }
    job.mayEnd = true;
    EXPECT_TRUE(eventually([&] { return job.done.load(); }));
}

TEST(Thread, KnowsTheNumberOfProcessors)
{
    EXPECT_GE(Thread::hardwareConcurrency(), std::thread::hardware_concurrency());
    EXPECT_GT(Thread::hardwareConcurrency(), 0U);
}

TEST(ThreadDeathTest, MisuseEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Job job;
    const auto throwing = [](void*) { throw std::runtime_error("from the thread"); };
    EXPECT_DEATH(Thread(&Job::run, &job), TERMINATE_MESSAGE);
    EXPECT_DEATH(Thread(throwing, nullptr).join(), TERMINATE_MESSAGE);
}

TEST(LockedCounter, DecrementReturnsTheNewValueAndSubtractTheOld)
{
    LockedCounter counter(5);
    EXPECT_EQ(counter.decrement(), 4);
    EXPECT_EQ(counter.subtract(3, 99), 4);
    EXPECT_EQ(counter.read(99), 1);
}

TEST(LockedCounter, LosesNoUpdateBetweenThreads)
{
    constexpr int kRounds = 100'000;
    LockedCounter counter(2 * kRounds);
    const auto countDown = [&] {
        for (int round = 0; round < kRounds; ++round) {
            counter.decrement();
        }
    };
    std::thread other(countDown);
    countDown();
    other.join();
    EXPECT_EQ(counter.read(), 0);
}
