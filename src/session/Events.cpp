// Drains the event queue into the observer.

#include "platform/Trace.h"
#include "session/ApiPrivate.h"
#include "session/Notifications.h"
#include "session/ProcessState.h"

#include <optional>
#include <utility>

namespace TolvenarApi {
namespace {

using platform::trace;

/// Takes one text at a time, so that the observer runs without the lock and may call back.
std::optional<std::string> takeQueuedText()
{
    const LockGuard guard(g_eventQueueMutex);
    if (g_eventQueue.empty()) {
        return std::nullopt;
    }
    std::string text = std::move(g_eventQueue.front());
    g_eventQueue.pop_front();
    return text;
}

} // namespace

ApiResult ApiPrivate::processEvents()
{
    while (const std::optional<std::string> text = takeQueuedText()) {
        if (*text == websocket::kClosedMark) {
            reportDisconnected();
            return ConnectionError;
        }

        std::string event;
        const picojson::object parameters = parseNotification(*text, event);
        if (event.empty()) {
            trace("no event parsed");
            break;
        }
        trace("got event ", event);
        handleNotification(event, parameters);
    }
    return Success;
}

void ApiPrivate::handleNotification(const std::string& event, const picojson::object& parameters)
{
    trace("TolvenarApi::ApiPrivate::handleNotification");
    if (const EventHandler handler = findEventHandler(event)) {
        handler(*observer, parameters);
    }
}

} // namespace TolvenarApi
