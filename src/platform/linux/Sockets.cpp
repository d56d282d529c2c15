/*
 * Maps the socket operations to Linux system calls. Connecting, receiving and sending go through
 * despiteSignals, which repeats a call that a signal interrupted.
 */
#include "platform/Sockets.h"

#include <cerrno>
#include <unistd.h>

namespace platform {
namespace {

/// The calling program's signal handlers may run on our thread, and must not end its work.
template <typename SystemCall>
int despiteSignals(SystemCall call)
{
    int result = 0;
    do {
        result = static_cast<int>(call());
    } while (result < 0 && errno == EINTR);
    return result;
}

} // namespace

int closesocket(SOCKET socket)
{
    // Not repeated after a signal: Linux has released the descriptor by then, and another thread
    // may already have been given the same number.
    return ::close(socket);
}

int connect(SOCKET socket, const sockaddr* address, int length)
{
    return despiteSignals(
        [&] { return ::connect(socket, address, static_cast<socklen_t>(length)); });
}

int ioctlsocket(SOCKET socket, long command, unsigned long* argument)
{
    // Linux requests such as FIONBIO work on an int, while the Windows signature has an unsigned
    // long, which can be wider. Hence the detour through value.
    int value = static_cast<int>(*argument);
    const int result = ::ioctl(socket, static_cast<unsigned long>(command), &value);
    *argument = static_cast<unsigned long>(value);
    return result;
}

int recv(SOCKET socket, char* buffer, int length, int flags)
{
    return despiteSignals(
        [&] { return ::recv(socket, buffer, static_cast<std::size_t>(length), flags); });
}

int send(SOCKET socket, const char* bytes, int length, int flags)
{
    return despiteSignals([&] {
        // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which ends the
        // process by default; now it fails with EPIPE.
        return ::send(socket, bytes, static_cast<std::size_t>(length), flags | MSG_NOSIGNAL);
    });
}

void abortReceive(SOCKET socket)
{
    ::shutdown(socket, SHUT_RDWR);
}

std::string resolverErrorText(int error)
{
    return ::gai_strerror(error);
}

} // namespace platform
