// A tour of the library: connect, look up a contact, take a call, and come back from a lost
// connection. Against the real desktop client, ring the user when the tour waits for a call, and
// restart the desktop client when it waits for the connection to drop.
//
// The account goes to standard output and the library's trace to standard error.

#include <TolvenarApi.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

using namespace TolvenarApi;
using namespace std::chrono_literals;

namespace {

/// Prints what the desktop client reports, and remembers what the tour waits for. It runs inside
/// the tour's own calls, so it needs no lock.
class Listener : public ApiObserver {
public:
    int connectionState = Disconnected;
    std::optional<int> firstContact;
    bool firstContactsPresenceKnown = false;
    std::optional<int> callState; ///< Of the incoming call, once there is one.
    bool muted = false;

private:
    static std::ostream& report() { return std::cout << "    "; }

    void onConnectionState(int state) override
    {
        static const char* const names[] = {"disconnected", "connecting", "registered"};
        report() << names[state] << std::endl;
        connectionState = state;
    }

    void onContactProperties(int id, const std::vector<std::pair<String, String>>& properties,
                             int /*capabilities*/) override
    {
        report() << "contact " << id;
        for (const auto& [key, value] : properties) {
            std::cout << ", " << key.Ptr() << ": " << value.Ptr();
        }
        std::cout << std::endl;
        firstContact = firstContact.value_or(id);
    }

    void onPresence(const Presence& presence) override
    {
        static const char* const names[] = {"offline",   "online", "chatty",    "away",
                                            "long away", "busy",   "in a call", "in a meeting"};
        report() << "contact " << presence.getContactId() << " is " << names[presence.getState()]
                 << ": " << presence.getFreeText().Ptr() << std::endl;
        firstContactsPresenceKnown |= presence.getContactId() == firstContact;
    }

    void onNewCall(const Call& call) override
    {
        if (call.outgoing == 0) {
            report() << call.address.Ptr() << " is calling" << std::endl;
            callState = CallRinging;
        }
    }

    void onCallState(const Call& call, int state) override
    {
        static const char* const names[] = {"closed", "ringing", "open", "on hold", "held by peer"};
        if (call.outgoing == 0) {
            report() << "the call is " << names[state] << std::endl;
            callState = state;
        }
    }

    void onCallMuteState(bool isMuted) override
    {
        report() << (isMuted ? "muted" : "unmuted") << std::endl;
        muted = isMuted;
    }
};

void step(const char* title)
{
    std::cout << title << std::endl;
}

void check(ApiResult result)
{
    if (result != Success) {
        throw std::runtime_error("the library answered with result " + std::to_string(result));
    }
}

/// Processes events until `done`. A program with a window calls processEvents from a timer instead.
template <typename Condition>
void waitUntil(Api& api, Condition done, std::chrono::milliseconds pause = 20ms)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("nothing came of it in a minute");
        }
        std::this_thread::sleep_for(pause);
        api.processEvents();
    }
}

/// Every new session needs both.
void registerAndSubscribe(Api& api, const Listener& listener)
{
    waitUntil(api, [&] { return listener.connectionState == Registered; });
    step("Subscribing to calls, presence and contacts");
    check(api.receiveEvents(EventCalls | EventPresenceChanges | EventContactChanges));
}

void lookUpAContact(Api& api, const Listener& listener)
{
    step("Asking for the contacts");
    check(api.requestContacts());
    waitUntil(api, [&] { return listener.firstContact.has_value(); });

    step("Asking for the presence of the first");
    check(api.requestContactPresence(*listener.firstContact));
    waitUntil(api, [&] { return listener.firstContactsPresenceKnown; });
}

// Success means only that a command was delivered. The notification tells that it took effect.
void takeACall(Api& api, const Listener& listener)
{
    step("Waiting for an incoming call");
    waitUntil(api, [&] { return listener.callState == CallRinging; });

    step("Answering");
    check(api.answerCall());
    waitUntil(api, [&] { return listener.callState == CallOpen; });

    step("Muting");
    check(api.muteCall(true));
    waitUntil(api, [&] { return listener.muted; });

    step("Hanging up");
    check(api.hangupCall());
    waitUntil(api, [&] { return listener.callState == CallClosed; });
}

void tour()
{
    Listener listener; // Declared first: the observer outlives the Api.
    Api api(listener);
    ConnectionInfo info;
    info.uuid = "tolvenar-api-tour";
    info.version = "1.0";

    step("Connecting");
    check(api.connect(info));
    registerAndSubscribe(api, listener);
    lookUpAContact(api, listener);
    takeACall(api, listener);

    step("Waiting for the connection to drop");
    waitUntil(api, [&] { return listener.connectionState == Disconnected; });

    step("Reconnecting");
    const auto connected = [&] { return api.connect(info) == Success; };
    waitUntil(api, connected, 1s);
    registerAndSubscribe(api, listener);

    step("Closing");
}

} // namespace

int main()
{
    try {
        tour();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cout << "The tour failed: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
