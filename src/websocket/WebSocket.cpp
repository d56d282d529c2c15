#include "websocket/WebSocket.h"

#include "platform/Trace.h"
#include "websocket/RealWebSocket.h"
#include "websocket/Socket.h"
#include "websocket/Url.h"

#include <utility>

namespace websocket {

using platform::trace;

std::unique_ptr<WebSocket> WebSocket::from_url(const std::string& url, const std::string& userAgent,
                                               Interrupter* interrupter)
{
    const std::string plainUrl = withoutTls(url);
    const std::optional<Url> parts = parseUrl(plainUrl);
    if (!parts) {
        trace("ERROR: Could not parse WebSocket url: ", withoutQuery(plainUrl));
        return nullptr;
    }
    if (userAgent.size() > _RealWebSocket::kMaxUserAgentLength) {
        return nullptr;
    }

    Socket socket = hostname_connect(parts->host, parts->port);
    if (!socket.isOpen()) {
        trace("Unable to connect to ", parts->host, ":", parts->port);
        return nullptr;
    }
    if (interrupter != nullptr) {
        socket.allowInterruption(*interrupter);
    }

    std::unique_ptr<WebSocket> client =
        std::make_unique<_RealWebSocket>(std::move(socket), userAgent);
    if (!client->connect(parts->path.c_str(), parts->host.c_str(), parts->port)) {
        return nullptr;
    }
    return client;
}

} // namespace websocket
