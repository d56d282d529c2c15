#pragma once

#include "standin/DesktopClient.h"
#include "support/Eventually.h"
#include "support/Recorder.h"

#include <TolvenarApi.h>
#include <gmock/gmock.h>

#include <optional>

namespace support {

/// An Api, its observer and the stand-in, used through the public header alone.
class SessionTest : public testing::Test {
protected:
    /// The event queue is the process's, so no test may leave anything in it.
    void TearDown() override
    {
        observer.inside = nullptr;
        api.reset();
        Recorder leftovers;
        Api{leftovers}.processEvents();
        EXPECT_EQ(leftovers.calls, kDisconnected) << "The test left texts in the event queue.";
    }

    /// Connects, and forgets the calls and the requests that it took.
    void connect()
    {
        ASSERT_EQ(api->connect(info), Success);
        ASSERT_EQ(observer.take(), kConnected);
        desktop->takeRequests();
    }

    /// Processes events until the observer has had `count` calls, and takes them.
    Calls awaitCalls(std::size_t count)
    {
        EXPECT_TRUE(eventually([&] {
            api->processEvents();
            return observer.calls.size() >= count;
        }));
        return observer.take();
    }

    /// Processes events until the end of the connection is reported, and takes the calls.
    Calls awaitEnd()
    {
        EXPECT_TRUE(eventually([&] { return api->processEvents() == ConnectionError; }));
        return observer.take();
    }

    void notify(const std::string& event, const std::string& parameters = "{}")
    {
        desktop->sendText(standin::notification(event, parameters));
    }

    std::optional<standin::DesktopClient> desktop{std::in_place};
    ConnectionInfo info;
    Recorder observer;
    std::optional<Api> api{std::in_place, observer};
};

} // namespace support
