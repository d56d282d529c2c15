#include "standin/Frames.h"
#include "support/SessionTest.h"
#include "support/System.h"

#include <functional>
#include <thread>

using namespace support;
using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kUpgraded = "HTTP/1.1 101 Switching Protocols\r\n\r\n";

const std::pair<const char*, std::function<void(DesktopClient&)>> kEndings[] = {
    {"TCP close", [](DesktopClient& peer) { peer.dropChannel(); }},
    {"reset", [](DesktopClient& peer) { peer.resetChannel(); }},
    {"close frame", [](DesktopClient& peer) { peer.sendRaw(frame(kClose)); }},
    {"binary frame", [](DesktopClient& peer) { peer.sendRaw(frame(kBinary, "x")); }},
    {"fragment", [](DesktopClient& peer) { peer.sendRaw(frame(kFirstFragment, "x")); }},
};

class Channel : public SessionTest {
protected:
    /// Fails if anything, such as a second mark, is queued in front of a new notification.
    void expectHealthyChannel()
    {
        notify("ClearLogs");
        EXPECT_THAT(awaitCalls(1), ElementsAre("ClearLogs"));
    }
};

} // namespace

TEST_F(Channel, EveryEndIsReportedOnceAndAReconnectWorksAtOnce)
{
    connect();
    for (const auto& [name, end] : kEndings) {
        SCOPED_TRACE(name);
        end(*desktop);
        EXPECT_EQ(awaitEnd(), kDisconnected);
        connect();
        expectHealthyChannel();
    }
}

TEST_F(Channel, TheEndComesBehindTheTextsAlreadyReceived)
{
    desktop->answer(Service::Channel,
                    Reply::raw(kUpgraded + frame(kText, notification("ClearLogs")) + frame(kClose) +
                               frame(kText, notification("SignedOut"))));
    connect();
    EXPECT_THAT(awaitEnd(),
                ElementsAre("ClearLogs", "SignedOut", "ConnectionState 0", "ConnectAllowed 1"));
    EXPECT_EQ(desktop->awaitChannelEnd(), "");
}

TEST_F(Channel, AnEndRightAfterTheUpgradeIsReportedOnlyByProcessEvents)
{
    desktop->answer(Service::Channel, Reply::raw(kUpgraded + frame(kClose)));
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        connect();
        EXPECT_EQ(awaitEnd(), kDisconnected);
    }
}

TEST_F(Channel, TheObserverMayReconnectInOnConnectAllowed)
{
    connect();
    int reconnects = 0;
    observer.inside = [&](const std::string& call) {
        if (call == "ConnectAllowed 1" && api->connect(info) == Success) {
            ++reconnects;
        }
    };
    for (int round = 1; round <= 50 && !HasFailure(); ++round) {
        desktop->dropChannel();
        // Without a pause, to meet the mark as early as can be.
        EXPECT_TRUE(eventually([&] { return api->processEvents() == ConnectionError; }, {}));
        EXPECT_EQ(reconnects, round);
    }
    observer.take();
    expectHealthyChannel();
}

TEST_F(Channel, ReconnectsAndRefusedUpgradesLeakNoHandles)
{
    const auto endInEveryWay = [&] {
        desktop->answer(Service::Channel, std::nullopt);
        for (const auto& [name, end] : kEndings) {
            connect();
            end(*desktop);
            awaitEnd();
        }
        for (const Reply& refusal : {Reply::raw("HTTP/1.1 403 Forbidden\r\n\r\n"), Reply::drop()}) {
            desktop->answer(Service::Channel, refusal);
            EXPECT_EQ(api->connect(info), ConnectionError);
            EXPECT_EQ(observer.take(), kConnectFailed);
        }
    };
    desktop.reset(); // Its own handles come and go, so it is absent whenever they are counted.
    EXPECT_FALSE(leaksHandles([&] {
        desktop.emplace();
        for (int round = 0; round < 5; ++round) {
            endInEveryWay();
        }
        desktop.reset();
    }));

    desktop.emplace();
    const std::size_t unconnected = openHandleCount();
    connect();
    EXPECT_GT(openHandleCount(), unconnected) << "The count does not see sockets.";
}

TEST_F(Channel, AFrameBeyondTheBufferLimitEndsIt)
{
    connect();
    constexpr std::size_t kLimit = std::size_t{64} << 20;
    const std::string endlessFrame = "\x81\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF";
    desktop->sendRaw(endlessFrame + std::string(kLimit - endlessFrame.size(), 'x'));
    EXPECT_EQ(awaitEnd(), kDisconnected);

    connect();
    expectHealthyChannel();
}

TEST_F(Channel, TheTeardownNeedsNoHelpAndLeavesNoMark)
{
    // Right after the connect the receive may not have begun; after a notification it mostly has.
    for (int round = 0; round < 40; ++round) {
        connect();
        if (round % 2 == 1) {
            expectHealthyChannel();
        }
        api.emplace(observer);
        EXPECT_EQ(observer.take(), kDisconnected);
        EXPECT_EQ(desktop->awaitChannelEnd(), "");
        EXPECT_EQ(api->processEvents(), Success);
    }
}

TEST_F(Channel, TextsQueuedBeforeTheTeardownGoToTheNextApi)
{
    connect();
    desktop->sendRaw(frame(kText, notification("SignedOut")) + frame(kClose));
    desktop->awaitChannelEnd();
    // A connect that gets through has joined the old thread, so the mark is queued by then.
    ASSERT_TRUE(eventually([&] { return api->connect(info) == Success; }));
    api.emplace(observer);
    observer.take();

    EXPECT_THAT(awaitEnd(), ElementsAre("SignedOut", "ConnectionState 0", "ConnectAllowed 1"));
}

TEST_F(Channel, CallsFromInsideTheTeardownAreRefused)
{
    connect();
    Api& dying = *api;
    observer.inside = [&](const std::string&) {
        EXPECT_EQ(dying.connect(info), ConnectionError);
        EXPECT_EQ(dying.hangupCall(), ConnectionError);
    };
    api.reset();
    EXPECT_EQ(observer.take(), kDisconnected);
    EXPECT_THAT(desktop->takeRequests(), IsEmpty());
}

TEST_F(Channel, AllApisFeedOneQueueAndOutliveEachOther)
{
    ApiObserver unused;
    std::optional<Api> other(std::in_place, unused);
    ASSERT_EQ(other->connect(info), Success);
    expectHealthyChannel();

    connect();
    other.reset();
    EXPECT_EQ(api->answerCall(), Success);
    expectHealthyChannel();
}

TEST_F(Channel, ApisOnSeveralThreadsConnectSideBySide)
{
    desktop->answer(Service::Handshake, Reply::http(200, R"({"session_id":"id", oops)"));
    desktop->answer(Service::Channel, Reply::http(403, ""));
    const auto keepConnecting = [&](Api& session) {
        for (int round = 0; round < 30; ++round) {
            EXPECT_EQ(session.connect(info), ConnectionError);
        }
    };
    ApiObserver unused;
    Api other(unused);
    std::thread second(keepConnecting, std::ref(other));
    keepConnecting(*api);
    second.join();
    EXPECT_EQ(desktop->takeRequests().size(), 2U * 2 * 30);
}
