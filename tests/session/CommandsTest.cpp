#include "support/SessionTest.h"
#include "support/System.h"

#include <functional>
#include <locale>

using namespace support;
using standin::Reply;
using standin::Service;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Ids = std::list<int>;
using Addresses = std::list<String>;

struct Command {
    std::function<ApiResult(Api&)> send;
    std::string query;
};

// clang-format off
const Command kCommands[] = {
    {[](Api& api) { return api.answerCall(); },
     "cmd=CallAnswer&session_id=secret-1"},
    {[](Api& api) { return api.hangupCall(); },
     "cmd=CallHangup&session_id=secret-1"},
    {[](Api& api) { return api.holdCall(true); },
     "cmd=CallHold&hold=1&session_id=secret-1"},
    {[](Api& api) { return api.muteCall(false); },
     "cmd=CallMute&mute=0&session_id=secret-1"},
    {[](Api& api) { return api.setCallVolume(true); },
     "adjust=1&cmd=CallVolume&session_id=secret-1"},
    {[](Api& api) { return api.sendDTMF('#'); },
     "cmd=CallSendDTMF&dtmf=%23&session_id=secret-1"},
    {[](Api& api) { return api.sendDTMF('\0'); },
     "cmd=CallSendDTMF&dtmf=%00&session_id=secret-1"},
    {[](Api& api) { return api.receiveEvents(EventContactChanges | EventCalls); },
     "cmd=SubscribeEvents&events=Calls%2CContactChanges&session_id=secret-1"},
    {[](Api& api) { return api.receiveEvents(0); },
     "cmd=SubscribeEvents&events=&session_id=secret-1"},
    {[](Api& api) { return api.requestContactPresence(-1); },
     "cmd=RequestContactPresence&id=-1&session_id=secret-1"},
    {[](Api& api) { return api.requestContactProperties(String("a\0&cmd=\xC3\xA9", 9)); },
     "addr=a%00%26cmd%3D%C3%A9&cmd=RequestContactProperties&session_id=secret-1"},
    {[](Api& api) { return api.requestContactProperties(12); },
     "cmd=RequestContactProperties&id=12&session_id=secret-1"},
    {[](Api& api) { return api.requestContacts(); },
     "cmd=RequestContacts&session_id=secret-1"},
    {[](Api& api) { return api.requestGroups(); },
     "cmd=RequestGroups&session_id=secret-1"},
    {[](Api& api) { return api.setPresence(Away, "At lunch"); },
     "cmd=SetPresence&free_text=At%20lunch&session_id=secret-1&status=away"},
    {[](Api& api) { return api.setPresence(static_cast<PresenceState>(8), ""); },
     "cmd=SetPresence&free_text=&session_id=secret-1&status=offline"},
    {[](Api& api) { return api.showClientWindow(); },
     "cmd=ShowClientWindow&session_id=secret-1"},
    {[](Api& api) { return api.startCommunication(VoIPCall, Ids{12, -3, 40}); },
     "cmd=StartCommunication&id=12%2C-3%2C40&session_id=secret-1&type=VoIPCall"},
    {[](Api& api) { return api.startCommunication(static_cast<CommunicationType>(8), Ids{}); },
     "cmd=StartCommunication&id=&session_id=secret-1&type="},
    {[](Api& api) { return api.startCommunication(IM, Addresses{"a,b", "", {"c\0", 2}}); },
     "addr=a%2Cb%2C%2Cc%00&cmd=StartCommunication&session_id=secret-1&type=IM"},
};
// clang-format on

class Commands : public SessionTest {
protected:
    void expectOfEveryCommand(ApiResult result)
    {
        for (const Command& command : kCommands) {
            EXPECT_EQ(command.send(*api), result) << command.query;
        }
    }
};

} // namespace

TEST_F(Commands, EachIsOneGetWithItsExactQuery)
{
    connect();
    for (const Command& command : kCommands) {
        EXPECT_EQ(command.send(*api), Success);
        const auto requests = desktop->takeRequests();
        ASSERT_EQ(requests.size(), 1U) << command.query;
        EXPECT_EQ(requests[0].method + " " + requests[0].target, "GET /api?" + command.query);
    }
}

TEST_F(Commands, NeedASession)
{
    expectOfEveryCommand(ConnectionError);
    EXPECT_THAT(desktop->takeRequests(), IsEmpty());

    connect();
    expectOfEveryCommand(Success);
}

TEST_F(Commands, FailWithoutAListenerAndWorkAgainWithoutAChannel)
{
    connect();
    desktop.reset();
    awaitEnd();
    expectOfEveryCommand(RequestFailed);

    desktop.emplace();
    expectOfEveryCommand(Success);
}

TEST_F(Commands, ReportTheExchangeAndNotItsStatus)
{
    connect();
    const std::pair<Reply, ApiResult> cases[] = {
        {Reply::http(404, ""), Success},
        {Reply::drop(), RequestFailed},
        {Reply::silence(), RequestFailed}, // After the time limit.
        {Reply::http(500, "oops"), Success},
    };
    for (const auto& [reply, result] : cases) {
        desktop->answer(Service::Command, reply);
        EXPECT_EQ(api->answerCall(), result) << reply.bytes;
    }
}

TEST_F(Commands, SetPresenceRefusesFourStatesWithOrWithoutASession)
{
    const auto expectRefusals = [&] {
        for (const PresenceState state : {Chatty, ExtendedAway, BusyInCall, BusyInMeeting}) {
            EXPECT_EQ(api->setPresence(state, ""), InvalidArgument) << state;
        }
        EXPECT_THAT(desktop->takeRequests(), IsEmpty());
    };
    expectRefusals();
    connect();
    expectRefusals();

    for (const PresenceState state : {Offline, Online, Away, Busy}) {
        EXPECT_EQ(api->setPresence(state, ""), Success) << state;
    }
}

TEST_F(Commands, NumbersIgnoreTheGlobalLocale)
{
    struct Grouping : std::numpunct<char> {
        std::string do_grouping() const override { return "\3"; }
    };
    connect();
    const std::locale before = std::locale::global(std::locale(std::locale(), new Grouping));
    api->requestContactPresence(12000);
    api->startCommunication(SMS, Ids{12000, 3});
    std::locale::global(before);

    EXPECT_THAT(desktop->awaitRequest().target, HasSubstr("&id=12000&"));
    EXPECT_THAT(desktop->awaitRequest().target, HasSubstr("&id=12000%2C3&"));
}

TEST_F(Commands, FollowTheProxyVariables)
{
    connect();
    setEnvironmentVariable("no_proxy", "elsewhere.invalid");
    setEnvironmentVariable("http_proxy", "http://127.0.0.1:5505");
    api->answerCall();
    bypassProxies();

    // A request to a proxy names the whole URL.
    EXPECT_EQ(desktop->awaitRequest().target,
              "http://127.0.0.1:5505/api?cmd=CallAnswer&session_id=secret-1");
}
