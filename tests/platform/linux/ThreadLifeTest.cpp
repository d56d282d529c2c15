// The two ends of a thread's life, which only pthreads lets a test reach.

#include "support/SessionTest.h"
#include "thread/Thread.h"

#include <atomic>
#include <pthread.h>

using namespace support;

using ThreadLife = SessionTest;

TEST_F(ThreadLife, AThreadThatCannotStartIsAChannelThatDidNotOpen)
{
    pthread_attr_t before;
    pthread_getattr_default_np(&before);
    pthread_attr_t impossible;
    pthread_attr_init(&impossible);
    pthread_attr_setstacksize(&impossible, SIZE_MAX / 4);
    pthread_setattr_default_np(&impossible);

    EXPECT_EQ(api->connect(info), ConnectionError);
    EXPECT_EQ(observer.take(), kConnectFailed);
    EXPECT_EQ(desktop->takeRequests().size(), 1U);

    pthread_setattr_default_np(&before);
    pthread_attr_destroy(&impossible);
    pthread_attr_destroy(&before);
    connect();
}

TEST_F(ThreadLife, JoinWaitsForAThreadThatHasLeftItsFunction)
{
    static std::atomic<bool> ended;
    ended = false;
    struct SlowToEnd {
        ~SlowToEnd()
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ended = true;
        }
    };
    Thread thread([](void*) { thread_local const SlowToEnd lastWork; }, nullptr);
    ASSERT_TRUE(eventually([&] { return !thread.joinable(); }));
    thread.join();
    EXPECT_TRUE(ended);
}
