#include "websocket/RealWebSocket.h"

#include "platform/Trace.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

namespace websocket {
namespace {

using platform::trace;

constexpr std::size_t kReceiveSize = 1024;

/// A peer can announce a frame of any length, and the memory is the calling program's.
constexpr std::size_t kMaxRxbufSize = std::size_t{64} << 20;

/// An empty close frame and two zero bytes. All four stay, since the peer may rely on them.
constexpr std::string_view kCloseBytes("\x88\0\0\0", 4);

} // namespace

_RealWebSocket::_RealWebSocket(Socket sockfd, std::string userAgent)
    : sockfd(std::move(sockfd)), userAgent(std::move(userAgent))
{
}

ReadyState _RealWebSocket::getReadyState() const
{
    return readyState;
}

void _RealWebSocket::poll()
{
    trace("poll");
    if (readyState == CLOSED) {
        trace("closed, returning");
        return;
    }

    receive();
    trace("txbuf size: ", txbuf.size());
    flush();
    if (txbuf.empty() && readyState == CLOSING) {
        trace("closing");
        closeSocket();
    }
    trace("poll returning");
}

void _RealWebSocket::receive()
{
    const std::size_t held = rxbuf.size();
    const bool hasRoom = growRxbuf();
    trace("rxbuf.size(): ", rxbuf.size());

    const int received = hasRoom ? sockfd.receive(&rxbuf[held], rxbuf.size() - held) : -1;
    const int error = hasRoom ? errno : ENOMEM;
    trace("dorecv: ", received);
    rxbuf.resize(held + static_cast<std::size_t>(std::max(received, 0)));

    if (received < 0) {
        trace("recv error: ", received);
        trace("errno: ", error);
        readyState = CLOSING;
    } else if (received == 0) {
        trace("disconnected");
        closeSocket();
        trace("Connection closed!");
    }
}

/// Makes room for one receive; false when the buffer is at its limit or memory has run out.
bool _RealWebSocket::growRxbuf() noexcept
{
    if (rxbuf.size() == kMaxRxbufSize) {
        return false;
    }
    try {
        const std::size_t size = std::min(rxbuf.size() + kReceiveSize, kMaxRxbufSize);
        if (size > rxbuf.capacity()) {
            rxbuf.reserve(std::min(2 * size, kMaxRxbufSize));
        }
        rxbuf.resize(size);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void _RealWebSocket::flush()
{
    while (sockfd.isOpen() && !txbuf.empty()) {
        const int sent = sockfd.send(txbuf);
        if (sent <= 0) {
            return;
        }
        txbuf.erase(0, static_cast<std::size_t>(sent));
    }
}

void _RealWebSocket::closeSocket()
{
    sockfd.close();
    readyState = CLOSED;
}

void _RealWebSocket::_dispatch(Callback& callback)
{
    trace("dispatch");
    if (readyState == CLOSED) {
        callback(kClosedMark);
        return;
    }

    while (rxbuf.size() >= kMinHeaderSize) {
        const std::optional<FrameHeader> header = decodeHeader(undecoded());
        if (!header) {
            trace("rxbuf.size() < ws.header_size");
            return;
        }
        // As a difference, because the sum could overflow.
        if (rxbuf.size() - header->header_size < header->N) {
            trace("rxbuf.size() < ws.header_size+ws.N");
            return;
        }
        handleFrame(*header, callback);
        const auto frameSize = static_cast<std::ptrdiff_t>(header->header_size + header->N);
        rxbuf.erase(rxbuf.begin(), rxbuf.begin() + frameSize);
    }
}

void _RealWebSocket::handleFrame(const FrameHeader& header, Callback& callback)
{
    if (header.opcode == Opcode::Text && header.fin) {
        callback(decodePayload(header, undecoded()));
    } else if (header.opcode == Opcode::Ping) {
        trace("PING");
    } else if (header.opcode == Opcode::Pong) {
        trace("PONG");
    } else if (header.opcode == Opcode::Close) {
        close();
    } else {
        trace("ERROR: Got unexpected WebSocket message.");
        close();
    }
}

void _RealWebSocket::send(std::string message)
{
    if (readyState == OPEN) {
        txbuf += encodeTextHeader(message.size()) + message;
    }
}

void _RealWebSocket::close()
{
    if (readyState == OPEN) {
        readyState = CLOSING;
        txbuf += kCloseBytes;
    }
}

} // namespace websocket
