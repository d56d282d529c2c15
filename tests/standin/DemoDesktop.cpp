// Plays the desktop client's side of examples/tour.cpp. It prints one line once it listens, and
// fails when a request is not the one that the tour should send next.

#include "standin/DesktopClient.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>

using namespace standin;

namespace {

void expectRequest(DesktopClient& desktop, const std::string& start)
{
    const std::string target = desktop.awaitRequest().target;
    if (target.rfind(start, 0) != 0) {
        throw std::runtime_error("The stand-in expected " + start + " and got " + target);
    }
}

/// For the reader of the tour's account; the tour itself does not depend on it.
void letAMomentPass()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

void play(DesktopClient& desktop)
{
    const auto expectCommand = [&](const std::string& command) {
        expectRequest(desktop, "/api?cmd=" + command + "&");
    };
    const auto notify = [&](const std::string& event, const std::string& parameters) {
        desktop.sendText(notification(event, "{" + parameters + "}"));
    };
    const auto openSession = [&] {
        expectRequest(desktop, "/connect");
        expectRequest(desktop, "/channel?");
        notify("registration", R"("accepted":true)");
        expectCommand("SubscribeEvents");
    };
    const std::string call = R"("contact_id":1,"direction":"incoming","address":"ada@example.com")";

    openSession();
    expectCommand("RequestContacts");
    notify("ContactProperties",
           R"("id":1,"properties":[{"property":{"key":"name","value":"Ada"}}])");
    expectCommand("RequestContactPresence&id=1");
    notify("Presence", R"("id":1,"PresenceStatus":"online","StatusText":"At my desk")");

    letAMomentPass();
    notify("NewCall", call);
    expectCommand("CallAnswer");
    notify("CallState", call + R"(,"state":"open")");
    expectCommand("CallMute&mute=1");
    notify("CallMuteState", R"("muted":true)");
    expectCommand("CallHangup");
    notify("CallState", call + R"(,"state":"closed")");

    letAMomentPass();
    desktop.dropChannel();
    openSession();
    desktop.awaitChannelEnd();
}

} // namespace

int main()
{
    try {
        DesktopClient desktop;
        std::cout << "listening" << std::endl;
        play(desktop);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
