#include "websocket/Socket.h"

#include "platform/Trace.h"
#include "websocket/Interrupter.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

namespace websocket {
namespace {

struct AddressListDeleter {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

AddressList resolve(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;

    addrinfo* list = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list)) {
        platform::trace("getaddrinfo: ", platform::resolverErrorText(error));
        return nullptr;
    }
    return AddressList(list);
}

int clampToInt(std::size_t size)
{
    return static_cast<int>(std::min<std::size_t>(size, INT_MAX));
}

} // namespace

Socket::Socket(Socket&& other) noexcept
    : handle(std::exchange(other.handle, INVALID_SOCKET)),
      watcher(std::exchange(other.watcher, nullptr))
{
}

void Socket::allowInterruption(Interrupter& interrupter)
{
    watcher = &interrupter;
    watcher->watch(handle);
}

bool Socket::connect(const addrinfo& address)
{
    return platform::connect(handle, address.ai_addr, clampToInt(address.ai_addrlen)) == 0;
}

int Socket::receive(char* buffer, std::size_t capacity)
{
    return platform::recv(handle, buffer, clampToInt(capacity), 0);
}

int Socket::send(std::string_view bytes)
{
    return platform::send(handle, bytes.data(), clampToInt(bytes.size()), 0);
}

void Socket::tuneForFrames()
{
    const int on = 1;
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    unsigned long nonBlocking = 0;
    platform::ioctlsocket(handle, FIONBIO, &nonBlocking);
}

void Socket::close()
{
    if (watcher != nullptr) {
        std::exchange(watcher, nullptr)->watch(INVALID_SOCKET);
    }
    if (isOpen()) {
        platform::closesocket(std::exchange(handle, INVALID_SOCKET));
    }
}

Socket hostname_connect(const std::string& host, int port)
{
    const AddressList addresses = resolve(host, port);
    for (const addrinfo* next = addresses.get(); next != nullptr; next = next->ai_next) {
        Socket candidate(::socket(next->ai_family, next->ai_socktype, next->ai_protocol));
        if (candidate.isOpen() && candidate.connect(*next)) {
            return candidate;
        }
    }
    return Socket();
}

} // namespace websocket
