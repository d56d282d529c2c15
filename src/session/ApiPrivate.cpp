// The life of a session: construction, connect and teardown.

#include "session/ApiPrivate.h"

#include "platform/Trace.h"
#include "session/Handshake.h"

namespace TolvenarApi {
namespace {

using platform::trace;

constexpr char kBaseUrl[] = "http://127.0.0.1:5505";

/// Keeps a flag set for the length of a scope.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag(flag) { flag = true; }
    ~ScopedFlag() { flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag;
};

} // namespace

ApiPrivate::ApiPrivate(ApiObserver& observer)
    : observer(&observer), http(std::make_unique<HttpApiClient>())
{
    http->initialize(kBaseUrl); // A failure shows in the result of every request.
}

ApiPrivate::~ApiPrivate()
{
    trace("TolvenarApi::ApiPrivate::~ApiPrivate");
    stopChannel(); // First: it is the HTTP client that keeps Windows Sockets up.
    http.reset();
    wsThread.reset();
    reportDisconnected();
}

ApiResult ApiPrivate::connect(const ConnectionInfo& info)
{
    // An observer that reconnects in onConnectAllowed also gets here from the teardown and from
    // connect itself, where it would recurse for as long as the desktop client is away.
    if (!http || connecting || (channelOpen && !sessionId.empty())) {
        return ConnectionError;
    }
    const ScopedFlag inConnect(connecting);
    exiting = false;
    observer->onConnectionState(Connecting);

    const std::string body = connectionInfoToJson(info);
    trace("json: ", body);
    HttpResponse response;
    const bool completed = http->jsonPost("/connect", &response, body);
    return handleConnectResponse(completed, response);
}

ApiResult ApiPrivate::handleConnectResponse(bool completed, const HttpResponse& response)
{
    // Without the data, which holds the session identifier.
    trace("connect: ", completed ? 1 : 0, " status: ", response.status, " data: ");
    if (completed) {
        sessionId = parseSessionId(response.data);
    }

    const bool connected = completed && !sessionId.empty() && startChannel();
    if (!connected) {
        observer->onConnectionState(Disconnected);
    }
    observer->onConnectAllowed(true);
    trace("connect() returning");
    return connected ? Success : ConnectionError;
}

void ApiPrivate::reportDisconnected()
{
    observer->onConnectionState(Disconnected);
    observer->onConnectAllowed(true);
}

} // namespace TolvenarApi
