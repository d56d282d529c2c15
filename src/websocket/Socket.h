#pragma once

#include "platform/Sockets.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace websocket {

class Interrupter;

/// Owns a blocking TCP socket and closes it exactly once.
class Socket {
public:
    explicit Socket(SOCKET handle = INVALID_SOCKET) : handle(handle) {}
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&&) = delete;
    ~Socket() { close(); }

    bool isOpen() const { return handle != INVALID_SOCKET; }

    /// Lets `interrupter` end the receives on this socket until it is closed.
    void allowInterruption(Interrupter& interrupter);

    bool connect(const addrinfo& address);

    /// One receive: the count of bytes read, 0 when the peer has closed, negative on failure.
    int receive(char* buffer, std::size_t capacity);

    /// One send: the count of bytes taken, 0 or less on failure.
    int send(std::string_view bytes);

    /// Sends small writes at once from now on, and makes sure that the socket blocks.
    void tuneForFrames();

    void close();

private:
    SOCKET handle;
    Interrupter* watcher = nullptr;
};

/// Connects to the first IPv4 address of `host` that accepts. The socket is not open if none does.
Socket hostname_connect(const std::string& host, int port);

} // namespace websocket
