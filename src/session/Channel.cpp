// The notification channel and its thread, which moves texts into the event queue. That thread
// parses nothing and never calls the observer.

#include "platform/Trace.h"
#include "session/ApiPrivate.h"
#include "session/ProcessState.h"

#include <utility>

namespace TolvenarApi {
namespace {

using platform::trace;
using websocket::WebSocket;

constexpr char kChannelPath[] = "/channel?session_id=";
constexpr char kUserAgent[] = "ORVY API DLL V2.0";

std::string withWebSocketScheme(std::string url)
{
    if (url.rfind("https:", 0) == 0 || url.rfind("http:", 0) == 0) {
        url.replace(0, 4, "ws");
    }
    return url;
}

} // namespace

/// Starts the channel thread and waits for its attempt; true when the channel opened.
bool ApiPrivate::startChannel()
{
    if (wsThread) {
        wsThread->join(); // Its channel has ended, so it is on its last steps.
        wsThread.reset();
    }

    bool opened = false;
    {
        const LockGuard guard(g_connectMutex);
        channelAttemptDone = false;
        wsThread = std::make_unique<Thread>(&handleWebSocket, this);
        trace("waiting");
        // The thread needs our lock, so it cannot have ended yet: not joinable means not started.
        if (wsThread->joinable()) {
            while (!channelAttemptDone) {
                g_connectCondition.wait(g_connectMutex);
            }
            // Not channelOpen: a channel that has ended already is reported by its mark, and
            // failing the connect as well would report it twice.
            opened = channelAttemptSucceeded;
        }
    }
    trace("done waiting");
    if (opened) {
        trace("websocket open");
    }
    return opened;
}

/// Ends and joins the channel thread without any help from the desktop client.
void ApiPrivate::stopChannel()
{
    if (!wsThread) {
        return;
    }
    trace("ws thread");
    trace("setting exiting");
    exiting = true;
    trace("set exiting");
    trace("joining ws thread");
    interrupter.interrupt();
    wsThread->join();
}

void ApiPrivate::handleWebSocket(void* session)
{
    ApiPrivate& self = *static_cast<ApiPrivate*>(session);
    std::unique_ptr<WebSocket> channel = self.openChannel();
    if (!channel) {
        return;
    }
    self.receiveUntilEnd(*channel);
    channel.reset();

    // In this order, so that whoever sees the mark can connect again at once. The teardown leaves
    // no mark: the next Api would take it for the end of its own channel.
    self.channelOpen = false;
    if (!self.exiting) {
        handleMessage(websocket::kClosedMark);
    }
    trace("websocket done");
}

/// Tries to open the channel and reports the outcome to the waiting connect.
std::unique_ptr<WebSocket> ApiPrivate::openChannel()
{
    const LockGuard guard(g_connectMutex);

    const std::string urlWithoutId = withWebSocketScheme(http->baseUrl()) + kChannelPath;
    trace("ws url: ", urlWithoutId);
    auto channel = WebSocket::from_url(urlWithoutId + sessionId, kUserAgent, &interrupter);
    if (channel) {
        trace("ws readyState: ", static_cast<int>(channel->getReadyState()));
    } else {
        trace("WebSocket::from_url failed");
    }

    channelAttemptSucceeded = channel != nullptr;
    channelOpen = channelAttemptSucceeded;
    channelAttemptDone = true;
    g_connectCondition.notifyAll(); // All: the connects of other Api objects wait here too.
    return channel;
}

void ApiPrivate::receiveUntilEnd(WebSocket& channel)
{
    while (channel.getReadyState() == websocket::OPEN && !exiting) {
        channel.poll();
        channel.dispatch([&channel](const std::string& message) {
            // A CLOSED client delivers only its mark, which tells of some ends and not of others.
            // handleWebSocket queues one for all of them.
            if (channel.getReadyState() != websocket::CLOSED) {
                handleMessage(message);
            }
        });
    }
}

void ApiPrivate::handleMessage(const std::string& message)
{
    trace("handle WS message: '", message, "'");
    std::string copy = message; // Made outside the lock, since it can be large.
    const LockGuard guard(g_eventQueueMutex);
    g_eventQueue.push_back(std::move(copy));
}

} // namespace TolvenarApi
