#include "support/SessionTest.h"

#include <stdexcept>

using namespace support;
using standin::Reply;
using standin::Service;
using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

using Connect = SessionTest;

TEST_F(Connect, PostsTheHandshakeAndThenOpensTheChannel)
{
    EXPECT_THAT(observer.calls, IsEmpty());
    EXPECT_EQ(api->connect(info), Success);
    EXPECT_EQ(observer.take(), kConnected);

    const auto requests = desktop->takeRequests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].method + " " + requests[0].target, "POST /connect");
    EXPECT_THAT(requests[0].headers, Contains("Content-Type: application/json"));
    EXPECT_EQ(requests[0].body,
              R"({"localized_strings":{},"usb_headset":false,"uuid":"","version":""})");
    EXPECT_EQ(requests[1].target, "/channel?session_id=secret-1");
    EXPECT_THAT(requests[1].headers, Contains("User-agent: ORVY API DLL V2.0"));
}

TEST_F(Connect, SendsEveryFieldInByteOrderAndEscaped)
{
    info.uuid = String("\"\\\b\f\n\r\t\0\x1F\x7F\xC3\xA9", 12);
    info.version = "1.0/2";
    info.usbHeadset = true;
    info.localizedStrings["x"] = {{"b", "2"}, {"B", "1"}, {"bb", "3"}};
    info.localizedStrings["a"];
    ASSERT_EQ(api->connect(info), Success);

    const std::string expected = R"({"localized_strings":{"a":{},"x":{"B":"1","b":"2","bb":"3"}},)"
                                 R"("usb_headset":true,"uuid":"\"\\\b\f\n\r\t\u0000\u001f\u007f)"
                                 "\xC3\xA9"
                                 R"(","version":"1.0\/2"})";
    EXPECT_EQ(desktop->awaitRequest().body, expected);
}

TEST_F(Connect, TakesTheIdentifierFromAnyAnswerThatHoldsOne)
{
    const Reply replies[] = {
        Reply::http(500, R"({"session_id":"id"})"),
        Reply::http(200, R"({"session_id":"id", oops)"),
        Reply::http(200, R"({"session_id":"id","n":1e999})"),
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.bytes);
        desktop->answer(Service::Handshake, reply);
        api.emplace(observer);
        EXPECT_EQ(api->connect(info), Success);
        EXPECT_EQ(desktop->takeRequests().back().target, "/channel?session_id=id");
    }
}

TEST_F(Connect, AnAnswerWithoutIdentifierEndsTheSession)
{
    for (const char* body : {"", "<html>", R"(["id"])", "{}", R"({"session_id":7})",
                             R"({"session_id":""})", R"({"n":1e999,"session_id":"id"})"}) {
        SCOPED_TRACE(body);
        desktop->answer(Service::Handshake, std::nullopt);
        connect();
        desktop->dropChannel();
        awaitEnd();

        desktop->answer(Service::Handshake, Reply::http(200, body));
        EXPECT_EQ(api->connect(info), ConnectionError);
        EXPECT_EQ(observer.take(), kConnectFailed);
        EXPECT_EQ(api->answerCall(), ConnectionError);
        EXPECT_EQ(desktop->takeRequests().size(), 1U);
    }
}

TEST_F(Connect, KeepsTheIdentifierWhenTheChannelOrALaterExchangeFails)
{
    desktop->answer(Service::Channel, Reply::http(403, ""));
    EXPECT_EQ(api->connect(info), ConnectionError);
    EXPECT_EQ(observer.take(), kConnectFailed);

    desktop.reset();
    EXPECT_EQ(api->connect(info), ConnectionError);
    EXPECT_EQ(observer.take(), kConnectFailed);

    desktop.emplace();
    EXPECT_EQ(api->answerCall(), Success);
    EXPECT_THAT(desktop->awaitRequest().target, EndsWith("session_id=secret-1"));
}

TEST_F(Connect, RefusesAnIdentifierThatDoesNotFitTheChannelPath)
{
    for (const auto& [length, result] : {std::pair(109, ConnectionError), {108, Success}}) {
        const std::string id(length, 'i');
        desktop->answer(Service::Handshake, Reply::http(200, R"({"session_id":")" + id + "\"}"));
        EXPECT_EQ(api->connect(info), result);
        EXPECT_EQ(desktop->takeRequests().back().target,
                  result == Success ? "/channel?session_id=" + id : "/connect");
    }
}

TEST_F(Connect, IsRefusedWhileTheChannelIsOpen)
{
    connect();
    EXPECT_EQ(api->connect(info), ConnectionError);
    EXPECT_THAT(observer.calls, IsEmpty());
    EXPECT_THAT(desktop->takeRequests(), IsEmpty());
}

TEST_F(Connect, DoesNotRecurseThroughAnObserverThatAlwaysReconnects)
{
    observer.inside = [&](const std::string&) { EXPECT_EQ(api->connect(info), ConnectionError); };
    desktop->answer(Service::Handshake, Reply::drop());
    EXPECT_EQ(api->connect(info), ConnectionError);
    EXPECT_EQ(observer.take(), kConnectFailed);

    desktop->answer(Service::Handshake, std::nullopt);
    connect();
}

TEST_F(Connect, WorksAgainAfterTheObserverHasThrown)
{
    observer.inside = [](const std::string&) { throw std::runtime_error("from the observer"); };
    EXPECT_THROW(api->connect(info), std::runtime_error);

    observer.inside = nullptr;
    observer.take();
    connect();
}
