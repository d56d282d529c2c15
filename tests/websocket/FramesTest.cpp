#include "standin/Frames.h"
#include "websocket/Interrupter.h"
#include "websocket/RealWebSocket.h"
#include "websocket/WebSocketTest.h"

using namespace standin;
using namespace std::string_literals;
using support::Lines;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

const std::string kCloseBytes = "\x88\0\0\0"s;

class Frames : public WebSocketTest {
protected:
    void SetUp() override
    {
        open();
        ASSERT_TRUE(client);
    }

    /// Has the stand-in send a few bytes, which arrive in one piece, and makes a pass over them.
    Lines receive(const std::string& bytes)
    {
        desktop.sendRaw(bytes);
        return pass();
    }

    /// Gives the client a socket that is not connected, on which every receive and send fails.
    void breakTheSocket()
    {
        websocket::Socket unconnected(socket(AF_INET, SOCK_STREAM, 0));
        client = std::make_unique<websocket::_RealWebSocket>(std::move(unconnected), "");
    }
};

} // namespace

TEST_F(Frames, EveryHeaderFormIsDecodedEvenByteByByte)
{
    const std::string keyAndMasked = "\x01\x02\x03\x04igohn#"; // "hello!" under the key 1, 2, 3, 4
    const std::pair<std::string, std::string> cases[] = {
        {"\x81\x00"s, ""},
        {"\x81\x03x\0y"s, "x\0y"s},
        {"\xF1\x02hi", "hi"}, // With the reserved bits set.
        {"\x81\x7E\0\x02hi"s, "hi"},
        {"\x81\x7F\0\0\0\0\0\0\0\x02hi"s, "hi"},
        {"\x81\x86" + keyAndMasked, "hello!"},
        {"\x81\xFE\0\x06"s + keyAndMasked, "hello!"},
        {"\x81\xFF\0\0\0\0\0\0\0\x06"s + keyAndMasked, "hello!"},
    };
    for (const auto& [bytes, text] : cases) {
        for (const char byte : bytes) {
            EXPECT_THAT(messages, IsEmpty());
            receive({byte});
        }
        receive(bytes + bytes);
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre(text, text, text));
    }
}

TEST_F(Frames, AnIncompleteFrameIsTracedAndKept)
{
    EXPECT_THAT(receive("\x81"), ElementsAre("poll", "rxbuf.size(): 1024", "dorecv: 1",
                                             "txbuf size: 0", "poll returning", "dispatch"));
    EXPECT_THAT(receive("\x7F\xFF"),
                ElementsAre("poll", "rxbuf.size(): 1025", "dorecv: 2", "txbuf size: 0",
                            "poll returning", "dispatch", "rxbuf.size() < ws.header_size"));
    // A length that wraps to almost nothing when the header's size is added.
    EXPECT_EQ(receive(std::string(20, '\xFF')).back(), "rxbuf.size() < ws.header_size+ws.N");
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Frames, PingsAndPongsAreOnlyTraced)
{
    EXPECT_EQ(receive(frame(kPing, "x")).back(), "PING");
    const Lines trace = receive(frame(kPong));
    EXPECT_EQ(trace.back(), "PONG");
    EXPECT_THAT(trace, Contains("txbuf size: 0"));
    EXPECT_EQ(client->getReadyState(), websocket::OPEN);
}

TEST_F(Frames, OtherFramesStartTheClosingAndTheNextPollEndsIt)
{
    for (const std::uint8_t kind :
         {kClose, kFirstFragment, kLastFragment, kBinary, kReservedOpcode}) {
        SCOPED_TRACE(static_cast<int>(kind));
        open();
        const Lines trace =
            receive(frame(kText, "a") + frame(kind, "x") + frame(kClose) + frame(kText, "b"));
        EXPECT_EQ(trace.back(),
                  kind == kClose ? "dispatch" : "ERROR: Got unexpected WebSocket message.");
        EXPECT_EQ(client->getReadyState(), websocket::CLOSING);

        client->send("dropped");
        EXPECT_THAT(receive(frame(kPing)), Contains("closing"));
        EXPECT_EQ(desktop.awaitChannelEnd(), kCloseBytes);
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre("a", "b", "closed"));
    }
}

TEST_F(Frames, SendQueuesAnUnmaskedFrameForTheNextPoll)
{
    const std::pair<std::size_t, std::string> cases[] = {
        {125, "\x81\x7D"},
        {126, "\x81\x7E\0\x7E"s},
        {65535, "\x81\x7E\xFF\xFF"},
        {65536, "\x81\x7F\0\0\0\0\0\x01\0\0"s},
    };
    std::string expected;
    for (const auto& [length, header] : cases) {
        client->send(std::string(length, 'x'));
        expected += header + std::string(length, 'x');
    }
    receive(frame(kPing));
    EXPECT_TRUE(desktop.awaitChannelBytes(expected.size()) == expected);
}

TEST_F(Frames, AClosedConnectionIsFinal)
{
    desktop.dropChannel();
    EXPECT_THAT(pass(),
                ElementsAre("poll", "rxbuf.size(): 1024", "dorecv: 0", "disconnected",
                            "Connection closed!", "txbuf size: 0", "poll returning", "dispatch"));
    client->close();
    EXPECT_THAT(pass(), ElementsAre("poll", "closed, returning", "dispatch"));
    EXPECT_THAT(messages, ElementsAre("closed", "closed"));
}

TEST_F(Frames, AFailedReceiveClosesInTheSamePoll)
{
    breakTheSocket();
    EXPECT_THAT(pass(), ElementsAre("poll", "rxbuf.size(): 1024", "dorecv: -1", "recv error: -1",
                                    StartsWith("errno: "), "txbuf size: 0", "closing",
                                    "poll returning", "dispatch"));
    EXPECT_THAT(messages, ElementsAre("closed"));
}

TEST_F(Frames, AFailedSendKeepsTheBytesAndRaisesNoSignal)
{
    breakTheSocket();
    client->close();
    pass();
    EXPECT_EQ(client->getReadyState(), websocket::CLOSING);
    EXPECT_THAT(pass(), Contains("txbuf size: 4"));
}

TEST_F(Frames, AClosedClientNeverTouchesItsOldHandleAgain)
{
    websocket::Interrupter interrupter;
    auto closed = websocket::WebSocket::from_url("ws://127.0.0.1:5505/channel", "", &interrupter);
    ASSERT_TRUE(closed);
    desktop.dropChannel();
    closed->poll();
    // The system hands the freed handle out again.
    client = websocket::WebSocket::from_url("ws://127.0.0.1:5505/channel", "");
    ASSERT_TRUE(client);

    interrupter.interrupt();
    closed.reset();
    receive(frame(kText, "alive"));
    EXPECT_THAT(messages, ElementsAre("alive"));
}
