#pragma once

#include "platform/Sockets.h"
#include "thread/Mutex.h"

namespace websocket {

/// Lets one thread end the receive in which another waits. A Socket withdraws from it before it
/// closes, so a handle that the system may have given to someone else is never touched.
class Interrupter {
public:
    /// Makes the current receive on the watched socket return, and every later one. Does nothing
    /// while no socket is watched.
    void interrupt()
    {
        const TolvenarApi::LockGuard guard(mutex);
        if (watched != INVALID_SOCKET) {
            platform::abortReceive(watched);
        }
    }

private:
    friend class Socket;

    void watch(SOCKET socket)
    {
        const TolvenarApi::LockGuard guard(mutex);
        watched = socket;
    }

    TolvenarApi::Mutex mutex;
    SOCKET watched = INVALID_SOCKET;
};

} // namespace websocket
