#pragma once

#include "TolvenarApi.h"
#include "http/HttpApiClient.h"
#include "thread/Thread.h"
#include "websocket/Interrupter.h"
#include "websocket/WebSocket.h"

#include <picojson.h>

#include <atomic>
#include <list>
#include <memory>
#include <string>

namespace TolvenarApi {

/// The session behind an Api. TolvenarApi.h tells what the public members do. Everything runs on
/// the calling program's thread unless it says otherwise.
class ApiPrivate {
public:
    // ApiPrivate.cpp
    explicit ApiPrivate(ApiObserver& observer);
    ~ApiPrivate();
    ApiPrivate(const ApiPrivate&) = delete;
    ApiPrivate& operator=(const ApiPrivate&) = delete;

    ApiResult connect(const ConnectionInfo& info);

    // Events.cpp
    ApiResult processEvents();

    // Commands.cpp
    ApiResult answerCall();
    ApiResult hangupCall();
    ApiResult holdCall(bool hold);
    ApiResult muteCall(bool mute);
    ApiResult setCallVolume(bool adjust);
    ApiResult sendDTMF(char character);
    ApiResult receiveEvents(int eventTypes);
    ApiResult requestContactPresence(int contactId);
    ApiResult requestContactProperties(const String& address);
    ApiResult requestContactProperties(int contactId);
    ApiResult requestContacts();
    ApiResult requestGroups();
    ApiResult setPresence(PresenceState state, const String& freeText);
    ApiResult showClientWindow();
    ApiResult startCommunication(CommunicationType type, const std::list<int>& contactIds);
    ApiResult startCommunication(CommunicationType type, const std::list<String>& addresses);

private:
    // ApiPrivate.cpp
    ApiResult handleConnectResponse(bool completed, const HttpResponse& response);
    void reportDisconnected();

    // Events.cpp
    void handleNotification(const std::string& event, const picojson::object& parameters);

    // Commands.cpp
    ApiResult callApi(const std::string& command, const ParamMap& ownParams = {});

    // Channel.cpp
    bool startChannel();
    void stopChannel();

    // Channel.cpp, on the channel thread
    static void handleWebSocket(void* session);
    static void handleMessage(const std::string& message);
    std::unique_ptr<websocket::WebSocket> openChannel();
    void receiveUntilEnd(websocket::WebSocket& channel);

    ApiObserver* const observer;
    std::unique_ptr<HttpApiClient> http;  ///< Null during the observer calls of the teardown.
    std::string sessionId;                ///< Empty while no session is held. Never traced.
    std::atomic<bool> channelOpen{false}; ///< Written by the channel thread.
    std::atomic<bool> exiting{false};     ///< Tells the channel thread to end.
    std::unique_ptr<Thread> wsThread;     ///< The latest channel thread, running or not.
    bool channelAttemptDone = false;      ///< Guarded by g_connectMutex.
    bool channelAttemptSucceeded = false; ///< Guarded by g_connectMutex.
    bool connecting = false;              ///< True inside connect.
    websocket::Interrupter interrupter;   ///< Ends the channel thread's receive at the teardown.
};

} // namespace TolvenarApi
