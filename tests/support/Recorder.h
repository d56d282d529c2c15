#pragma once

#include <TolvenarApi.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace support {

using namespace TolvenarApi;
using Calls = std::vector<std::string>;

inline std::string bytesOf(const String& text)
{
    return {text.Ptr(), static_cast<std::size_t>(text.Length())};
}

/// Notes each call as its name and its arguments, such as "Group 3 'Sales' [ 1 2 ]".
class Recorder : public ApiObserver {
public:
    /// The calls since the last take.
    Calls take() { return std::exchange(calls, {}); }

    Calls calls;

    /// Runs inside each call, once it is noted.
    std::function<void(const std::string& call)> inside;

private:
    template <typename... Arguments>
    void note(const char* name, const Arguments&... arguments)
    {
        std::string call = name;
        ((call += show(arguments)), ...);
        calls.push_back(call);
        if (inside) {
            inside(call);
        }
    }

    static std::string show(int number) { return " " + std::to_string(number); }
    static std::string show(const String& text) { return " '" + bytesOf(text) + "'"; }

    static std::string show(const std::pair<String, String>& pair)
    {
        return " " + bytesOf(pair.first) + "=" + bytesOf(pair.second);
    }

    static std::string show(const Call& call)
    {
        return show(call.address) + show(call.contactId) + show(call.outgoing) + show(call.video);
    }

    template <typename List, typename = typename List::value_type>
    static std::string show(const List& items)
    {
        std::string shown = " [";
        for (const auto& item : items) {
            shown += show(item);
        }
        return shown + " ]";
    }

    void onConnectionState(int state) override { note("ConnectionState", state); }
    void onConnectAllowed(bool allowed) override { note("ConnectAllowed", allowed); }
    void onSignedOut() override { note("SignedOut"); }
    void onApplicationLanguage(const String& language) override { note("Language", language); }
    void onSessionCapabilities(int capabilities) override { note("Capabilities", capabilities); }
    void onContactRemoved(int id) override { note("ContactRemoved", id); }
    void onGroupRemoved(int id) override { note("GroupRemoved", id); }
    void onNewCall(const Call& call) override { note("NewCall", call); }
    void onCallState(const Call& call, int state) override { note("CallState", call, state); }
    void reserved() override { note("reserved"); }
    void onCallMuteState(bool muted) override { note("Muted", muted); }
    void onClearLogs() override { note("ClearLogs"); }

    void onContactProperties(int id, const std::vector<std::pair<String, String>>& properties,
                             int capabilities) override
    {
        note("Contact", id, properties, capabilities);
    }

    void onGroupDetails(int id, const String& name, const std::list<int>& contactIds) override
    {
        note("Group", id, name, contactIds);
    }

    void onPresence(const Presence& presence) override
    {
        note("Presence", presence.getContactId(), static_cast<int>(presence.getState()),
             presence.getFreeText(), presence.getLocation());
    }

    void onVoicemailDetails(const VoicemailData& counts) override
    {
        note("Voicemail", counts.newCount, counts.oldCount, counts.newUrgentCount,
             counts.oldUrgentCount);
    }
};

inline const Calls kConnected{"ConnectionState 1", "ConnectAllowed 1"};
inline const Calls kConnectFailed{"ConnectionState 1", "ConnectionState 0", "ConnectAllowed 1"};
inline const Calls kDisconnected{"ConnectionState 0", "ConnectAllowed 1"};

} // namespace support
