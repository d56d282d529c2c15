#pragma once

#include <memory>
#include <string>

namespace websocket {

class Interrupter;

enum ReadyState : int {
    CLOSING = 0, ///< A close frame is queued, or a receive failed.
    CLOSED = 1,  ///< The socket is closed. Final.
    OPEN = 3,
};

/// What dispatch delivers in place of a message once the state is CLOSED.
inline constexpr char kClosedMark[] = "closed";

/// A blocking WebSocket client over plain TCP, for unfragmented text messages. It belongs to one
/// thread, and Windows Sockets must be up for as long as it lives.
class WebSocket {
public:
    /// Receives the messages of _dispatch. Lives on the stack only.
    class Callback {
    public:
        virtual void operator()(const std::string& message) = 0;

    protected:
        ~Callback() = default;
    };

    /// Connects to a "ws:" URL ("wss:" is taken as "ws:") and makes the opening handshake, without
    /// a time limit. Returns an OPEN client, or null on any failure. Through `interrupter`, which
    /// must outlive the client, another thread can end its receive.
    static std::unique_ptr<WebSocket> from_url(const std::string& url, const std::string& userAgent,
                                               Interrupter* interrupter = nullptr);

    virtual ~WebSocket() = default;

    /// The opening handshake; true when it succeeded. For from_url.
    virtual bool connect(const char* /*path*/, const char* /*host*/, int /*port*/) { return false; }

    /// Waits for one receive, then sends what is queued.
    virtual void poll() = 0;

    /// Queues a text message for the next poll. Does nothing unless the state is OPEN.
    virtual void send(std::string message) = 0;

    /// Queues a close frame for the next poll and enters CLOSING. Does nothing unless OPEN.
    virtual void close() = 0;

    virtual ReadyState getReadyState() const = 0;

    /// See dispatch.
    virtual void _dispatch(Callback& callback) = 0;

    /// Calls `callable(const std::string&)` with each whole text message received so far, in order;
    /// in the state CLOSED, with kClosedMark alone. A close frame, or a frame that this client does
    /// not accept, starts the closing.
    template <typename Callable>
    void dispatch(Callable callable)
    {
        class _Callback final : public Callback {
        public:
            explicit _Callback(Callable& target) : target(target) {}
            void operator()(const std::string& message) override { target(message); }

        private:
            Callable& target;
        };
        _Callback callback(callable);
        _dispatch(callback);
    }
};

} // namespace websocket
