#include "standin/Frames.h"
#include "support/Eventually.h"
#include "websocket/WebSocketTest.h"

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>

using Signals = WebSocketTest;

TEST_F(Signals, DoNotEndAReceive)
{
    static std::atomic<int> handled;
    handled = 0;
    struct sigaction withoutRestart {};
    withoutRestart.sa_handler = [](int) { ++handled; };
    struct sigaction before {};
    sigaction(SIGUSR1, &withoutRestart, &before);

    open();
    ASSERT_TRUE(client);
    std::atomic<bool> returned{false};
    std::thread receiver([&] {
        client->poll();
        returned = true;
    });
    EXPECT_TRUE(support::eventually([&] {
        pthread_kill(receiver.native_handle(), SIGUSR1);
        return handled >= 50 || returned;
    }));
    desktop.sendRaw(standin::frame(standin::kText, "alive"));
    receiver.join();
    sigaction(SIGUSR1, &before, nullptr);

    dispatch();
    EXPECT_THAT(messages, testing::ElementsAre("alive"));
}
