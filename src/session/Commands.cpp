#include "session/ApiPrivate.h"
#include "session/Text.h"
#include "session/Words.h"

namespace TolvenarApi {
namespace {

const char* flag(bool value)
{
    return value ? "1" : "0";
}

template <typename Item>
std::string commaList(const std::list<Item>& items)
{
    return join(items.begin(), items.end(), ",");
}

} // namespace

ApiResult ApiPrivate::callApi(const std::string& command, const ParamMap& ownParams)
{
    if (!http || sessionId.empty()) {
        return ConnectionError;
    }
    ParamMap params{{"session_id", sessionId}, {"cmd", command}};
    params.insert(ownParams.begin(), ownParams.end());

    HttpResponse unread;
    return http->httpApiCall("api", &unread, params) ? Success : RequestFailed;
}

ApiResult ApiPrivate::answerCall()
{
    return callApi("CallAnswer");
}

ApiResult ApiPrivate::hangupCall()
{
    return callApi("CallHangup");
}

ApiResult ApiPrivate::holdCall(bool hold)
{
    return callApi("CallHold", {{"hold", flag(hold)}});
}

ApiResult ApiPrivate::muteCall(bool mute)
{
    return callApi("CallMute", {{"mute", flag(mute)}});
}

ApiResult ApiPrivate::setCallVolume(bool adjust)
{
    return callApi("CallVolume", {{"adjust", flag(adjust)}});
}

ApiResult ApiPrivate::sendDTMF(char character)
{
    return callApi("CallSendDTMF", {{"dtmf", std::string(1, character)}});
}

ApiResult ApiPrivate::receiveEvents(int eventTypes)
{
    return callApi("SubscribeEvents", {{"events", eventTypesToString(eventTypes)}});
}

ApiResult ApiPrivate::requestContactPresence(int contactId)
{
    return callApi("RequestContactPresence", {{"id", intToString(contactId)}});
}

ApiResult ApiPrivate::requestContactProperties(const String& address)
{
    return callApi("RequestContactProperties", {{"addr", toStdString(address)}});
}

ApiResult ApiPrivate::requestContactProperties(int contactId)
{
    return callApi("RequestContactProperties", {{"id", intToString(contactId)}});
}

ApiResult ApiPrivate::requestContacts()
{
    return callApi("RequestContacts");
}

ApiResult ApiPrivate::requestGroups()
{
    return callApi("RequestGroups");
}

ApiResult ApiPrivate::setPresence(PresenceState state, const String& freeText)
{
    return callApi("SetPresence", {{"status", presenceStateToString(state)},
                                   {"free_text", toStdString(freeText)}});
}

ApiResult ApiPrivate::showClientWindow()
{
    return callApi("ShowClientWindow");
}

ApiResult ApiPrivate::startCommunication(CommunicationType type, const std::list<int>& contactIds)
{
    return callApi("StartCommunication",
                   {{"type", communicationTypeToString(type)}, {"id", commaList(contactIds)}});
}

ApiResult ApiPrivate::startCommunication(CommunicationType type, const std::list<String>& addresses)
{
    return callApi("StartCommunication",
                   {{"type", communicationTypeToString(type)}, {"addr", commaList(addresses)}});
}

} // namespace TolvenarApi
