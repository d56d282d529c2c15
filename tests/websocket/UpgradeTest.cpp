#include "standin/Frames.h"
#include "websocket/WebSocketTest.h"

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Upgrade = WebSocketTest;

TEST_F(Upgrade, SendsTheSameRequestForWsAndWss)
{
    for (const std::string scheme : {"ws", "wss"}) {
        EXPECT_THAT(open(scheme + "://127.0.0.1:5505/channel?id=secret"),
                    ElementsAre("Connected to: 127.0.0.1:5505/channel"));
        ASSERT_TRUE(client);
        EXPECT_EQ(client->getReadyState(), 3);

        const Request request = desktop.awaitRequest();
        EXPECT_EQ(request.method + " " + request.target, "GET /channel?id=secret");
        EXPECT_THAT(request.headers, ElementsAre("Host: 127.0.0.1:5505", "Upgrade: websocket",
                                                 "Connection: Upgrade", "User-agent: Agent 1.0",
                                                 "Sec-WebSocket-Key: VG9sdmVuYXJBcGlWMmtleQ==",
                                                 "Sec-WebSocket-Version: 13"));
    }
}

TEST_F(Upgrade, OnlyAnEmptyLineEndsTheHeadersAndTheFirstFrameSurvives)
{
    std::vector<std::string> headerBlocks{"", "A: b\n\nC: d\r\n", "A: b\rc\r\nD: e\r\n"};
    for (const std::size_t length : {253, 254, 255, 256, 509, 510}) {
        const std::string line = std::string(length, 'h') + "\r\n";
        headerBlocks.insert(headerBlocks.end(), {line, line + "Last: one\r\n"});
    }
    for (const std::string& headers : headerBlocks) {
        SCOPED_TRACE(headers);
        desktop.answer(Service::Channel,
                       Reply::raw("HTTP/1.1 101\r\n" + headers + "\r\n" + frame(kText, "first")));
        open();
        ASSERT_TRUE(client);
        pass();
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre("first"));
    }
}

TEST_F(Upgrade, TheStatusLineHasALimit)
{
    const auto answerWithStatusLineOf = [&](std::size_t length) {
        std::string line = "HTTP/1.1 101 ";
        line.resize(length - 2, 'x');
        desktop.answer(Service::Channel, Reply::raw(line + "\r\n\r\n"));
    };
    answerWithStatusLineOf(254);
    open();
    EXPECT_TRUE(client);

    for (const std::size_t length : {255, 400}) {
        answerWithStatusLineOf(length);
        EXPECT_THAT(open(), ElementsAre("ERROR: Got invalid status line connecting to: "
                                        "127.0.0.1:5505/channel"));
        EXPECT_FALSE(client);
    }
}

TEST_F(Upgrade, ABadStatusFailsAndClosesTheSocket)
{
    for (const std::string status : {"HTTP/1.1 200 OK", "HTTP/1.0 101 Fine", "HTTP/1.1 1010", ""}) {
        desktop.answer(Service::Channel, Reply::raw(status + "\r\n\r\n"));
        EXPECT_THAT(open(), ElementsAre("ERROR: Got bad status connecting to "
                                        "127.0.0.1:5505/channel: " +
                                        status + "\r"));
        EXPECT_FALSE(client);
        desktop.awaitChannelEnd();
    }
}

TEST_F(Upgrade, AnAnswerThatBreaksOffFailsWithoutATrace)
{
    for (const char* start : {"", "HTTP/1.1 1", "HTTP/1.1 101\r\n", "HTTP/1.1 101\r\nA: b\r\n\r"}) {
        desktop.answer(Service::Channel, Reply::rawThenDrop(start));
        EXPECT_THAT(open(), IsEmpty());
        EXPECT_FALSE(client) << start;
    }
}

TEST_F(Upgrade, FailuresBeforeTheRequestAreTracedWithoutTheQuery)
{
    EXPECT_THAT(open("wss:/h?id=secret"),
                ElementsAre("ERROR: Could not parse WebSocket url: ws:/h"));
    EXPECT_FALSE(client);
    EXPECT_THAT(open("ws://127.0.0.1:1/p?id=secret"),
                ElementsAre("Unable to connect to 127.0.0.1:1"));
    EXPECT_FALSE(client);
    // A name with an empty label is refused without asking a name server.
    EXPECT_THAT(open("ws://a..invalid/p"),
                ElementsAre(StartsWith("getaddrinfo: "), "Unable to connect to a..invalid:80"));
    EXPECT_FALSE(client);
}

TEST_F(Upgrade, AUserAgentOverTheLimitIsRefused)
{
    open("ws://127.0.0.1:5505/channel", std::string(242, 'a'));
    EXPECT_FALSE(client);
    EXPECT_THAT(desktop.takeRequests(), IsEmpty());

    open("ws://127.0.0.1:5505/channel", std::string(241, 'a'));
    EXPECT_TRUE(client);
}
