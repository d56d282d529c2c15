// The Windows Sockets operations under the WebSocket client: the system's own on Windows, ours on
// Linux. Call those listed here through `platform::`; the rest are the same on both systems.

#pragma once

#include <string>

#ifdef _WIN32

#include <winsock2.h>
#include <ws2tcpip.h>

namespace platform {
using ::closesocket;
using ::connect;
using ::ioctlsocket;
using ::recv;
using ::send;
} // namespace platform

#else

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

using SOCKET = int;
constexpr SOCKET INVALID_SOCKET = -1;

// As on Windows, no signal interrupts these and none is raised by them.
namespace platform {
int closesocket(SOCKET socket);
int connect(SOCKET socket, const sockaddr* address, int length);
int ioctlsocket(SOCKET socket, long command, unsigned long* argument);
int recv(SOCKET socket, char* buffer, int length, int flags);
int send(SOCKET socket, const char* bytes, int length, int flags);
} // namespace platform

#endif

namespace platform {

/// Makes a receive on the socket return, whether another thread is in it already or starts it
/// later, and whatever the peer does. The socket stays to be closed.
void abortReceive(SOCKET socket);

/// The system's text, on one line, for an error that getaddrinfo returned.
std::string resolverErrorText(int error);

} // namespace platform
