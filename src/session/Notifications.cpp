#include "session/Notifications.h"

#include "platform/Trace.h"
#include "session/Json.h"
#include "session/Text.h"
#include "session/Words.h"

#include <iterator>
#include <list>
#include <utility>
#include <vector>

namespace TolvenarApi {
namespace {

using Parameters = picojson::object;

/// getString as a String, without a copy in between: these texts can be large.
String getText(const char* key, const Parameters& parameters)
{
    const auto* text = findMember<std::string>(key, parameters);
    return text != nullptr ? toApiString(*text) : String();
}

/// Calls `visit` with each element of the array `key` that has the type `Element`.
template <typename Element, typename Visitor>
void forEach(const char* key, const Parameters& parameters, Visitor visit)
{
    if (const auto* array = findMember<picojson::array>(key, parameters)) {
        for (const picojson::value& element : *array) {
            if (element.is<Element>()) {
                visit(element.get<Element>());
            }
        }
    }
}

Call readCall(const Parameters& parameters)
{
    Call call;
    call.contactId = getInt("contact_id", parameters);
    call.outgoing = getString("direction", parameters) == "incoming" ? 0 : 1;
    call.video = getString("type", parameters) == "video" ? 1 : 0;
    call.address = String(getString("address", parameters).c_str()); // Up to its first NUL.
    return call;
}

void registration(ApiObserver& observer, const Parameters& parameters)
{
    if (getBool("accepted", parameters)) {
        observer.onConnectionState(Registered);
    } else {
        observer.onConnectionState(Disconnected);
        observer.onConnectAllowed(false);
    }
}

void contactProperties(ApiObserver& observer, const Parameters& parameters)
{
    std::vector<std::pair<String, String>> properties;
    forEach<picojson::object>("properties", parameters, [&](const picojson::object& entry) {
        if (const auto* property = findMember<picojson::object>("property", entry)) {
            properties.emplace_back(getText("key", *property), getText("value", *property));
        }
    });
    observer.onContactProperties(getInt("id", parameters), properties,
                                 commsCapsFromString(getString("comms_caps", parameters)));
}

void groupDetails(ApiObserver& observer, const Parameters& parameters)
{
    std::list<int> contactIds;
    forEach<double>("contacts", parameters, [&](double id) { contactIds.push_back(toInt(id)); });
    platform::trace("calling observer group details");
    observer.onGroupDetails(getInt("id", parameters), getText("name", parameters), contactIds);
}

void presence(ApiObserver& observer, const Parameters& parameters)
{
    const PresenceState state = presenceStateFromString(getString("PresenceStatus", parameters));
    observer.onPresence(Presence(getInt("id", parameters), state, getText("StatusText", parameters),
                                 getText("Location", parameters)));
}

void contactRemoved(ApiObserver& observer, const Parameters& parameters)
{
    observer.onContactRemoved(getInt("id", parameters));
}

void groupRemoved(ApiObserver& observer, const Parameters& parameters)
{
    observer.onGroupRemoved(getInt("id", parameters));
}

void applicationLanguage(ApiObserver& observer, const Parameters& parameters)
{
    observer.onApplicationLanguage(getText("lang", parameters));
}

void newCall(ApiObserver& observer, const Parameters& parameters)
{
    observer.onNewCall(readCall(parameters));
}

void callState(ApiObserver& observer, const Parameters& parameters)
{
    observer.onCallState(readCall(parameters), callStateFromString(getString("state", parameters)));
}

void callMuteState(ApiObserver& observer, const Parameters& parameters)
{
    observer.onCallMuteState(getBool("muted", parameters));
}

void sessionCapabilities(ApiObserver& observer, const Parameters& parameters)
{
    observer.onSessionCapabilities(commsCapsFromString(getString("capabilities", parameters)));
}

void voicemailDetails(ApiObserver& observer, const Parameters& parameters)
{
    observer.onVoicemailDetails(VoicemailData(getInt("new", parameters), getInt("old", parameters),
                                              getInt("new_urgent", parameters),
                                              getInt("old_urgent", parameters)));
}

void clearLogs(ApiObserver& observer, const Parameters& /*parameters*/)
{
    observer.onClearLogs();
}

void signedOut(ApiObserver& observer, const Parameters& /*parameters*/)
{
    observer.onSignedOut();
}

struct Event {
    std::string_view name;
    EventHandler handler;
};

// clang-format off
constexpr Event kEvents[] = {
    {"registration",        registration},
    {"ContactProperties",   contactProperties},
    {"GroupDetails",        groupDetails},
    {"Presence",            presence},
    {"ContactRemoved",      contactRemoved},
    {"GroupRemoved",        groupRemoved},
    {"ApplicationLanguage", applicationLanguage},
    {"NewCall",             newCall},
    {"CallState",           callState},
    {"CallMuteState",       callMuteState},
    {"SessionCapabilities", sessionCapabilities},
    {"VoicemailDetails",    voicemailDetails},
    {"ClearLogs",           clearLogs},
    {"SignedOut",           signedOut},
};
// clang-format on

} // namespace

picojson::object parseNotification(const std::string& text, std::string& event)
{
    picojson::value envelope = parseJson(text);
    if (!envelope.is<picojson::object>()) {
        return {};
    }
    picojson::value& notification = envelope.get<picojson::object>()["notification"];
    event = getString("event", notification);
    return getObject("parameters", std::move(notification));
}

picojson::object parseNotification(std::istream& stream, std::string& event)
{
    return parseNotification(std::string(std::istreambuf_iterator<char>(stream), {}), event);
}

EventHandler findEventHandler(std::string_view event)
{
    for (const Event& known : kEvents) {
        if (known.name == event) {
            return known.handler;
        }
    }
    return nullptr;
}

} // namespace TolvenarApi
