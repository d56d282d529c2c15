#include "support/SessionTest.h"
#include "support/TraceOf.h"

#include <algorithm>

using namespace support;
using namespace standin;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kJsonLine =
    R"(json: {"localized_strings":{},"usb_headset":false,"uuid":"","version":""})";

/// Other lines may stand between, since two threads write.
void expectInOrder(const Lines& trace, const Lines& expected)
{
    // The search resumes behind the last match, so a line listed twice, such as "is object", must
    // occur twice in the trace.
    auto next = trace.begin();
    for (const std::string& line : expected) {
        next = std::find(next, trace.end(), line);
        // Has to stop the function, since the iterator must not be advanced past the end.
        ASSERT_NE(next, trace.end()) << line << " is missing in " << testing::PrintToString(trace);
        ++next;
    }
}

using Trace = SessionTest;

} // namespace

TEST_F(Trace, OfAnApiThatNeverReachesTheDesktopClient)
{
    desktop.reset();
    const Lines trace = traceOf([&] {
        // Created and destroyed inside the traced function, so the trace holds the lines of its
        // constructor and destructor.
        Api lonely(observer);
        lonely.setPresence(Chatty, "");
        lonely.setPresence(static_cast<PresenceState>(-1), "");
        lonely.processEvents();
        lonely.connect(info);
    });
    // Before connecting, setting the valid presence and processing events leave no line; the value
    // -1 leaves one.
    EXPECT_EQ(trace, (Lines{
                         "TolvenarApi::HttpApiClient::HttpApiClient",
                         "TolvenarApi::HttpApiClient::initialize",
                         "Unknown presence state-1",
                         kJsonLine,
                         "TolvenarApi::HttpApiClient::jsonPost",
                         "url: http://127.0.0.1:5505/connect",
                         "connect: 0 status: -1 data: ",
                         "connect() returning",
                         "TolvenarApi::ApiPrivate::~ApiPrivate",
                         "TolvenarApi::HttpApiClient::~HttpApiClient",
                     }));
}

TEST_F(Trace, OfARefusedChannel)
{
    // The handshake still succeeds; only the request for the channel gets the 403.
    desktop->answer(Service::Channel, Reply::http(403, ""));
    const Lines trace = traceOf([&] {
        api->connect(info);
        // Destroyed while the trace is still being taken, so the check for the identifier covers
        // the teardown too.
        api.reset();
    });
    expectInOrder(trace, {"waiting", "WebSocket::from_url failed", "done waiting"});
    EXPECT_THAT(trace, Each(Not(HasSubstr("websocket open"))));
    EXPECT_THAT(trace, Each(Not(HasSubstr("secret"))));
}

TEST_F(Trace, OfAWholeSessionNeverShowsItsIdentifier)
{
    const std::string group = notification("GroupDetails");
    const Lines trace = traceOf([&] {
        connect();
        api->setPresence(Busy, "x");
        // Not JSON, so it accounts for "no event parsed" and must not keep the group details from
        // arriving.
        desktop->sendText("oops");
        desktop->sendText(group);
        desktop->dropChannel();
        awaitEnd();
        api.reset();
    });

    // The parameters stand in alphabetical order, and the value of session_id is left blank in the
    // trace.
    const std::string query = "?cmd=SetPresence&free_text=x&session_id=&status=busy";
    // The "data: " line ends there because the body of the handshake's reply, which carries the
    // identifier, is not shown.
    expectInOrder(trace, {
                             kJsonLine,
                             "connect: 1 status: 200 data: ",
                             "is object",
                             "waiting",
                             "ws url: ws://127.0.0.1:5505/channel?session_id=",
                             "Connected to: 127.0.0.1:5505/channel",
                             "ws readyState: 3",
                             "done waiting",
                             "websocket open",
                             "connect() returning",
                             "TolvenarApi::HttpApiClient::httpApiCall",
                             "paramMapToRequestString",
                             "TolvenarApi::HttpApiClient::httpApiCall request string: " + query,
                             "url: http://127.0.0.1:5505/api" + query,
                             "no event parsed",
                             "is object",
                             "got event GroupDetails",
                             "TolvenarApi::ApiPrivate::handleNotification",
                             "calling observer group details",
                             "TolvenarApi::ApiPrivate::~ApiPrivate",
                             "ws thread",
                             "setting exiting",
                             "set exiting",
                             "joining ws thread",
                             "TolvenarApi::HttpApiClient::~HttpApiClient",
                         });
    // A separate list, because the order of these lines relative to those above is not fixed. The
    // end of the channel passes through the same handler as a message, as the text 'closed'.
    expectInOrder(trace, {"handle WS message: '" + group + "'", "Connection closed!", "dispatch",
                          "handle WS message: 'closed'", "websocket done"});
    EXPECT_THAT(trace, Each(Not(HasSubstr("secret"))));
}
