#include "standin/Frames.h"
#include "support/SessionTest.h"

#include <stdexcept>
#include <thread>

using namespace support;
using namespace standin;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One notification to send, and the exact observer calls it must cause, in order.
struct Case {
    std::string event;
    std::string parameters;
    Calls calls;
};

class Notifications : public SessionTest {
protected:
    void SetUp() override { connect(); }

    // Cases run one after another on the same connection. Each waits for its own calls before the
    // next is sent, so a surplus call can show up as a mismatch in a later case.
    void expectCalls(const std::vector<Case>& cases)
    {
        for (const auto& [event, parameters, calls] : cases) {
            notify(event, parameters);
            EXPECT_EQ(awaitCalls(calls.size()), calls) << event << " " << parameters;
        }
    }

    /// Returns once all of `texts` are in the event queue; the end of the channel follows them.
    void queueThenEnd(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts) {
            desktop->sendText(text);
        }
        // The close frame follows the texts on the same stream, so the library has read past all
        // of them by the time it ends its side, which is what awaitChannelEnd waits for.
        desktop->sendRaw(frame(kClose));
        desktop->awaitChannelEnd();
    }
};

} // namespace

TEST_F(Notifications, EveryEventArrivesWithItsValues)
{
    expectCalls({
        {"registration", R"({"accepted":true})", {"ConnectionState 2"}},
        {"registration", R"({"accepted":false})", {"ConnectionState 0", "ConnectAllowed 0"}},
        {"ContactProperties",
         R"({"id":4,"comms_caps":"IM,VideoCall","properties":[
            {"property":{"key":"tel","value":"2"}},{"property":{"key":"tel","value":"1"}}]})",
         {"Contact 4 [ tel=2 tel=1 ] 9"}},
        {"GroupDetails",
         R"({"id":3,"name":"Sales","contacts":[2,1]})",
         {"Group 3 'Sales' [ 2 1 ]"}},
        {"Presence",
         R"({"id":12,"PresenceStatus":"busyincall","StatusText":"a\u0000b","Location":"Oslo"})",
         {"Presence 12 6 'a\0b' 'Oslo'"s}},
        {"ContactRemoved", R"({"id":5})", {"ContactRemoved 5"}},
        {"GroupRemoved", R"({"id":6})", {"GroupRemoved 6"}},
        {"ApplicationLanguage", R"({"lang":"nb"})", {"Language 'nb'"}},
        {"NewCall",
         R"({"contact_id":7,"direction":"incoming","type":"video","address":"ada\u0000cut"})",
         {"NewCall 'ada' 7 0 1"}},
        {"CallState",
         R"({"contact_id":7,"direction":"Incoming","type":"voice","address":"a","state":"onhold"})",
         {"CallState 'a' 7 1 0 3"}},
        {"CallMuteState", R"({"muted":true})", {"Muted 1"}},
        {"SessionCapabilities",
         R"({"capabilities":"FileTransfer,Contacts"})",
         {"Capabilities 130"}},
        {"VoicemailDetails",
         R"({"new":1,"old":2,"new_urgent":3,"old_urgent":4})",
         {"Voicemail 1 2 3 4"}},
        {"ClearLogs", "{}", {"ClearLogs"}},
        {"SignedOut", "{}", {"SignedOut"}},
    });
}

TEST_F(Notifications, MissingAndMistypedParametersGiveDefaults)
{
    // Every value here has the wrong JSON type for its key. Nothing is converted: the string "12"
    // is no id and "true" is not true, so the results equal those of absent parameters.
    const std::string mistyped = R"({"accepted":"true","id":"12","comms_caps":1,"properties":{},
        "name":1,"contacts":{},"PresenceStatus":1,"lang":null,"contact_id":true,"direction":0,
        "address":[],"state":2,"muted":1,"capabilities":["IM"],"new":"1"})";
    // An array in place of the parameters object must act like an empty object.
    for (const std::string& parameters : {"{}"s, "[]"s, mistyped}) {
        expectCalls({
            {"registration", parameters, {"ConnectionState 0", "ConnectAllowed 0"}},
            {"ContactProperties", parameters, {"Contact -1 [ ] 0"}},
            {"GroupDetails", parameters, {"Group -1 '' [ ]"}},
            {"Presence", parameters, {"Presence -1 0 '' ''"}},
            {"ContactRemoved", parameters, {"ContactRemoved -1"}},
            {"GroupRemoved", parameters, {"GroupRemoved -1"}},
            {"ApplicationLanguage", parameters, {"Language ''"}},
            {"NewCall", parameters, {"NewCall '' -1 1 0"}},
            {"CallState", parameters, {"CallState '' -1 1 0 0"}},
            {"CallMuteState", parameters, {"Muted 0"}},
            {"SessionCapabilities", parameters, {"Capabilities 0"}},
            {"VoicemailDetails", parameters, {"Voicemail -1 -1 -1 -1"}},
        });
    }
}

TEST_F(Notifications, OddElementsAreSkippedAndNumbersTruncated)
{
    // An element without a property object is dropped, but a property with a key and no value
    // stays, with an empty value. Among the contacts, the string and the null are dropped, 7.9 and
    // -7.9 are cut towards zero, and both numbers outside the range of int are expected as
    // -2147483648.
    expectCalls({
        {"ContactProperties",
         R"({"properties":[5,{},{"property":{"key":"size"}},{"property":"x"}]})",
         {"Contact -1 [ size= ] 0"}},
        {"GroupDetails",
         R"({"contacts":[7.9,-7.9,"3",null,1e3,2147483647.5,2147483648,-3e9]})",
         {"Group -1 '' [ 7 -7 1000 2147483647 -2147483648 -2147483648 ]"}},
    });
}

TEST_F(Notifications, WhatPrecedesASyntaxErrorCounts)
{
    std::string endlessNesting;
    // Far deeper than the hundred levels at which parseJson stops, so this also covers how the
    // parser behaves at the limit.
    for (int level = 0; level < 200'000; ++level) {
        endlessNesting += R"({"":)";
    }
    for (const std::string& tail : {""s, "oops"s, "1e999"s, endlessNesting}) {
        // The text breaks off inside "x", after "id" is complete, so the id must still be
        // delivered.
        desktop->sendText(R"({"notification":{"event":"GroupRemoved","parameters":{"id":6,"x":)" +
                          tail);
        // The message shows only the start of the tail, which can be 800,000 characters long.
        EXPECT_THAT(awaitCalls(1), ElementsAre("GroupRemoved 6")) << tail.substr(0, 20);
    }
}

TEST_F(Notifications, ATextWithoutAnEventEndsTheCallButAnUnknownEventDoesNot)
{
    // "Closed" and "closed " differ from the text "closed" only by case or a space, and must not
    // count as the end.
    std::vector<std::string> texts{"",
                                   "Closed",
                                   "closed ",
                                   "[]",
                                   "{}",
                                   R"({"notification":"x"})",
                                   R"({"notification":{"event":1}})",
                                   notification("")};
    // Taken before the two texts below are added, so it counts only those without an event.
    const std::size_t withoutEvent = texts.size();
    texts.insert(texts.end(),
                 {notification("signedout"), R"({"notification":{"event":"SignedOut"}})"});
    queueThenEnd(texts);

    for (std::size_t i = 0; i < withoutEvent; ++i) {
        // Each call uses up exactly one of these texts and reports nothing, although more are
        // waiting.
        EXPECT_EQ(api->processEvents(), Success);
        EXPECT_THAT(observer.calls, IsEmpty()) << texts[i];
    }
    // One call passes over the unknown "signedout" and goes on to "SignedOut", which needs no
    // parameters. The check leaves open whether that call also reports the end.
    api->processEvents();
    EXPECT_THAT(observer.calls, testing::Contains("SignedOut"));
    EXPECT_THAT(awaitCalls(3), ElementsAre("SignedOut", "ConnectionState 0", "ConnectAllowed 1"));
}

TEST_F(Notifications, TheTextClosedIsTakenForTheEndAndLeavesTheRestQueued)
{
    queueThenEnd({notification("ClearLogs"), "closed", notification("SignedOut")});

    // The first call stops at the text "closed" and reports a lost connection. "SignedOut" stays
    // queued and comes out later, followed by the real end, which is reported again.
    EXPECT_EQ(api->processEvents(), ConnectionError);
    EXPECT_THAT(observer.take(), ElementsAre("ClearLogs", "ConnectionState 0", "ConnectAllowed 1"));
    EXPECT_THAT(awaitEnd(), ElementsAre("SignedOut", "ConnectionState 0", "ConnectAllowed 1"));
}

TEST_F(Notifications, ABurstArrivesWholeAndInOrderHoweverItIsSplit)
{
    std::string burst;
    Calls expected;
    for (std::size_t length = 0; length < 200; ++length) {
        // The envelope adds 73 bytes, so the payloads pass from 125 to 126 bytes at length 53, and
        // the 70,000 exceeds 65,535. The burst thus needs all three WebSocket length encodings.
        const std::string text(length == 100 ? 70'000 : length, 'x');
        burst += frame(kText, notification("ApplicationLanguage", R"({"lang":")" + text + "\"}"));
        expected.push_back("Language '" + text + "'");
    }
    // The small pieces cut through frame headers as well as payloads, so the reader has to join
    // them again.
    for (const std::size_t piece : {burst.size(), std::size_t{1025}, std::size_t{61}}) {
        for (std::size_t sent = 0; sent < burst.size(); sent += piece) {
            desktop->sendRaw(burst.substr(sent, piece));
        }
        // Compared inside EXPECT_TRUE, so a failure does not print the whole burst.
        EXPECT_TRUE(awaitCalls(expected.size()) == expected) << "in pieces of " << piece;
    }
}

TEST_F(Notifications, TheObserverRunsOnTheCallersThreadAndMayCallBack)
{
    const std::thread::id caller = std::this_thread::get_id();
    observer.inside = [&](const std::string& call) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        if (call == "ClearLogs") {
            EXPECT_EQ(api->answerCall(), Success);
            // Processing events inside a callback delivers the next notification there.
            // "ClearLogs" is already recorded by then, and both calls are taken here, so the outer
            // wait below sees only "GroupRemoved".
            EXPECT_THAT(awaitCalls(2), ElementsAre("ClearLogs", "SignedOut"));
            notify("GroupRemoved");
        }
    };
    notify("ClearLogs");
    notify("SignedOut");
    EXPECT_THAT(awaitCalls(1), ElementsAre("GroupRemoved -1"));
}

TEST_F(Notifications, AnObserversExceptionCostsOnlyItsOwnNotification)
{
    queueThenEnd({notification("ClearLogs"), notification("SignedOut")});
    observer.inside = [](const std::string&) { throw std::runtime_error("from the observer"); };
    // The exception passes through processEvents to the caller.
    EXPECT_THROW(api->processEvents(), std::runtime_error);

    observer.inside = nullptr;
    // "ClearLogs" was recorded before the throw and appears once, so it is not delivered again,
    // and "SignedOut" was still waiting in the queue.
    EXPECT_THAT(awaitEnd(),
                ElementsAre("ClearLogs", "SignedOut", "ConnectionState 0", "ConnectAllowed 1"));
}
