#pragma once

#include "websocket/Frame.h"
#include "websocket/Socket.h"
#include "websocket/WebSocket.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace websocket {

/// The WebSocket on a real socket. The opening handshake is in Upgrade.cpp.
class _RealWebSocket final : public WebSocket {
public:
    /// The longest user agent whose request line has at most 255 characters.
    static constexpr std::size_t kMaxUserAgentLength = 241;

    /// Takes over a connected socket, which is closed with this object at the latest.
    _RealWebSocket(Socket sockfd, std::string userAgent);

    bool connect(const char* path, const char* host, int port) override;
    void poll() override;
    void send(std::string message) override;
    void close() override;
    ReadyState getReadyState() const override;
    void _dispatch(Callback& callback) override;

private:
    void receive();
    bool growRxbuf() noexcept;
    void flush();
    void closeSocket();
    void handleFrame(const FrameHeader& header, Callback& callback);
    std::string_view undecoded() const { return {rxbuf.data(), rxbuf.size()}; }

    ReadyState readyState = OPEN;
    std::vector<char> rxbuf; ///< Received and not yet decoded; may end inside a frame.
    std::string txbuf;       ///< Queued and not yet sent.
    Socket sockfd;
    std::string userAgent;
};

} // namespace websocket
