// Built on Boost.Beast, so that the library's wire format is judged by code that is not ours. Boost
// is slow to compile: keep it in this file.

#include "standin/DesktopClient.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr unsigned short kPort = 5505;
// An upper limit for a wait, not a delay: a condition that already holds is met at once.
constexpr std::chrono::seconds kDeadline(60);

// Holds all that an asynchronous read uses. The handlers keep a ConnectionPtr, so the buffers live
// as long as a read is pending.
struct Connection {
    explicit Connection(tcp::socket socket) : stream(std::move(socket)) {}

    tcp::socket& socket() { return stream.next_layer(); }

    // The false switches compression off, so payloads cross the wire as they are.
    beast::websocket::stream<tcp::socket, false> stream;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    std::array<char, 4096> chunk{};
};
using ConnectionPtr = std::shared_ptr<Connection>;

// Copies the request into plain strings, with one "Name: value" entry for each header field, so a
// repeated field gives several entries.
Request toRecord(const http::request<http::string_body>& request)
{
    Request record{
        std::string(request.method_string()), std::string(request.target()), {}, request.body()};
    for (const auto& field : request) {
        record.headers.push_back(std::string(field.name_string()) + ": " +
                                 std::string(field.value()));
    }
    return record;
}

// Compares the path without its query: "/api?cmd=X" is looked up as "/api". Without a '?', find
// gives npos and substr keeps the whole target. The match is exact, so "/api/" is unknown.
std::optional<Service> serviceOf(const std::string& target)
{
    static const std::map<std::string, Service> services{
        {"/connect", Service::Handshake},
        {"/api", Service::Command},
        {"/channel", Service::Channel},
    };
    const auto found = services.find(target.substr(0, target.find('?')));
    return found != services.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

// Renders the reply to bytes at once, so it is sent the same way as a raw one. The reply announces
// that the connection will close, which matches the drop after it.
Reply Reply::http(int status, const std::string& body)
{
    http::response<http::string_body> response;
    response.result(static_cast<unsigned>(status));
    response.keep_alive(false);
    response.body() = body;
    // Sets the Content-Length from the body, so it has to come after the body is assigned.
    response.prepare_payload();
    std::ostringstream bytes;
    bytes << response;
    return rawThenDrop(bytes.str());
}

// Pastes both strings in without escaping. `parameters` must itself be JSON text: "GroupRemoved"
// with {"id":6} gives {"notification":{"event":"GroupRemoved","parameters":{"id":6}}}.
std::string notification(const std::string& event, const std::string& parameters)
{
    return R"({"notification":{"event":")" + event + R"(","parameters":)" + parameters + "}}";
}

/// The sockets belong to the server's thread; other threads reach them through `run`. What the
/// library has sent is shared, under `mutex`.
class DesktopClient::Server {
public:
    Server()
    {
        listen();
        // Must precede the thread: io.run() returns as soon as there is no work, and the pending
        // accept is what keeps it going.
        accept();
        thread = std::thread([this] { io.run(); });
    }

    ~Server()
    {
        // The accept is always renewed, so run() would not return by itself and the join would
        // hang without this.
        io.stop();
        thread.join();
    }

    /// Does `work` on the server's thread and waits for it.
    void run(const std::function<void()>& work)
    {
        // Shared, because a packaged_task cannot be copied but the posted handler may have to be.
        const auto task = std::make_shared<std::packaged_task<void()>>(work);
        std::future<void> done = task->get_future();
        asio::post(io, [task] { (*task)(); });
        // Rethrows here what `work` threw, so an error reaches the calling test and not the
        // server's thread. Calling `run` from that thread would make it wait for itself.
        done.get();
    }

    /// Waits for a condition on the shared fields, and returns with them locked.
    std::unique_lock<std::mutex> await(const std::string& what, const std::function<bool()>& holds)
    {
        std::unique_lock lock(mutex);
        // Releases the mutex while it waits, so the server's thread can make the change, and tests
        // the condition under the lock.
        if (!changed.wait_for(lock, kDeadline, holds)) {
            throw std::runtime_error("The stand-in waited in vain for " + what + ".");
        }
        return lock;
    }

    // The latest channel stays set after a drop, so this throws only before the first channel
    // request; afterwards it may return a closed connection.
    Connection& channel()
    {
        if (!latestChannel) {
            throw std::logic_error("The stand-in has no channel.");
        }
        return *latestChannel;
    }

    /// A write may fail: the library is free to end a connection at any time.
    static void write(Connection& connection, const std::string& bytes)
    {
        ErrorCode ignored;
        asio::write(connection.socket(), asio::buffer(bytes), ignored);
    }

    // Takes the pointer by value, so the connection outlives its removal from the set. Closing
    // also cancels a pending read, whose handler then finds the socket closed.
    void drop(ConnectionPtr connection)
    {
        ErrorCode ignored;
        connection->socket().close(ignored);
        connections.erase(connection);
    }

    // The server's thread only.
    asio::io_context io;
    // A service without an entry, or with an empty one, gets the built-in reply from `serve`.
    std::map<Service, std::optional<Reply>> replies;
    // Keeps connections open that have no read pending, such as one whose reply did not ask for a
    // drop.
    std::set<ConnectionPtr> connections;
    ConnectionPtr latestChannel;

    // Shared.
    std::mutex mutex;
    std::deque<Request> requests;
    // Raw bytes from the library since the latest channel began, frame headers included.
    std::string channelBytes;
    bool channelEnded = false;

private:
    void listen()
    {
        const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), kPort);
        // Binding is no test: on Windows, reusing an address takes it from under its listener.
        ErrorCode refused;
        // A trial connection: if it succeeds, something is already listening on the port.
        tcp::socket(io).connect(endpoint, refused);
        if (!refused) {
            throw std::runtime_error("Port 5505 is taken. Quit the desktop client, or wait for the "
                                     "other test run to end.");
        }
        // Reusing the address lets the next test bind while old connections on the port are still
        // in TIME_WAIT.
        acceptor = tcp::acceptor(io, endpoint, /*reuse_address=*/true);
    }

    void accept()
    {
        acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
            if (!error) {
                // Sends small writes at once, so pieces passed to sendRaw are not held back to be
                // joined.
                socket.set_option(tcp::no_delay(true), error);
                readRequest(std::make_shared<Connection>(std::move(socket)));
            }
            // Renewed after a failure too, since a single failed accept must not end the service.
            accept();
        });
    }

    void readRequest(const ConnectionPtr& connection)
    {
        connections.insert(connection);
        http::async_read(connection->socket(), connection->buffer, connection->request,
                         [this, connection](ErrorCode error, std::size_t /*size*/) {
                             // A connection that closes without a request, like the trial
                             // connection of another run's `listen`, ends here.
                             error ? drop(connection) : serve(connection);
                         });
    }

    void serve(const ConnectionPtr& connection)
    {
        const Request request = toRecord(connection->request);
        const std::optional<Service> service = serviceOf(request.target);
        // Recorded before the reply goes out, so a test that sees the library's call return will
        // find the request.
        share([&] { requests.push_back(request); });
        if (service == Service::Channel) {
            // Comes before the reply, so the channel is in place once the library considers it
            // open. A channel about to be refused is adopted as well.
            adoptChannel(connection);
        }

        if (!service) {
            send(connection, Reply::http(404, ""));
        } else if (const std::optional<Reply>& reply = replies[*service]) {
            send(connection, *reply);
        } else if (service == Service::Handshake) {
            // Numbered from 1, so each handshake gives a different identifier: "secret-1", then
            // "secret-2".
            const std::string id = "secret-" + std::to_string(++sessions);
            send(connection, Reply::http(200, R"({"session_id":")" + id + R"("})"));
        } else if (service == Service::Command) {
            send(connection, Reply::http(200, "{}"));
        } else {
            upgrade(connection);
        }
    }

    void send(const ConnectionPtr& connection, const Reply& reply)
    {
        write(*connection, reply.bytes);
        if (reply.thenDrop) {
            drop(connection);
        }
    }

    void upgrade(const ConnectionPtr& connection)
    {
        ErrorCode error;
        // Sends each text as one frame, whatever its length.
        connection->stream.auto_fragment(false);
        // Takes the request that was already read, since those bytes are no longer on the socket.
        connection->stream.accept(connection->request, error);
        if (error) {
            drop(connection);
        }
    }

    void adoptChannel(const ConnectionPtr& connection)
    {
        latestChannel = connection;
        // Starts the record afresh, so a wait cannot be satisfied by bytes or the end of an
        // earlier channel.
        share([&] {
            channelBytes.clear();
            channelEnded = false;
        });
        recordChannel(connection);
    }

    /// Reads below the WebSocket layer, which would answer and judge what it reads.
    void recordChannel(const ConnectionPtr& connection)
    {
        connection->socket().async_read_some(
            asio::buffer(connection->chunk), [this, connection](ErrorCode error, std::size_t size) {
                // A read left over from a replaced or dropped channel must not touch the record of
                // the current one.
                if (connection != latestChannel || !connection->socket().is_open()) {
                    return;
                }
                share([&] {
                    channelBytes.append(connection->chunk.data(), size);
                    channelEnded = error.failed();
                });
                // The next read starts only after this one is copied, because both use the same
                // chunk.
                if (!error) {
                    recordChannel(connection);
                }
            });
    }

    // Every change to the shared fields made on the server's thread goes through here, so no
    // waiting thread misses one.
    void share(const std::function<void()>& change)
    {
        const std::lock_guard lock(mutex);
        change();
        changed.notify_all();
    }

    // Built from `io`, which therefore has to be declared before it.
    tcp::acceptor acceptor{io};
    int sessions = 0;
    std::condition_variable changed;
    std::thread thread;
};

DesktopClient::DesktopClient() : server(std::make_unique<Server>()) {}

// Defined here because destroying the unique_ptr needs the complete Server type.
DesktopClient::~DesktopClient() = default;

// Applies to requests served after this returns; an empty reply brings back the built-in one.
void DesktopClient::answer(Service service, std::optional<Reply> reply)
{
    server->run([&] { server->replies[service] = std::move(reply); });
}

// Does not wait: it returns what has arrived so far, oldest first, and empties the queue.
std::vector<Request> DesktopClient::takeRequests()
{
    const std::lock_guard lock(server->mutex);
    const std::deque<Request> taken = std::exchange(server->requests, {});
    return {taken.begin(), taken.end()};
}

// Removes the oldest request, so successive calls see the requests in order of arrival.
Request DesktopClient::awaitRequest()
{
    const auto lock = server->await("a request", [&] { return !server->requests.empty(); });
    Request request = std::move(server->requests.front());
    server->requests.pop_front();
    return request;
}

// A failed write throws, and `run` passes that on to the caller, whereas sendRaw ignores it.
void DesktopClient::sendText(const std::string& text)
{
    server->run([&] { server->channel().stream.write(asio::buffer(text)); });
}

// Bypasses the WebSocket layer, so the caller supplies the frames and may send partial or
// malformed ones.
void DesktopClient::sendRaw(const std::string& bytes)
{
    server->run([&] { Server::write(server->channel(), bytes); });
}

// Ends the TCP stream without a WebSocket close frame.
void DesktopClient::dropChannel()
{
    server->run([&] {
        server->channel().socket().shutdown(tcp::socket::shutdown_send);
        server->drop(server->latestChannel);
    });
}

void DesktopClient::resetChannel()
{
    server->run([&] {
        // A linger time of zero makes the close send a reset, so it must be set before the drop.
        server->channel().socket().set_option(tcp::socket::linger(true, 0));
        server->drop(server->latestChannel);
    });
}

// Returns everything received since the channel began, which may be more than `count`. Nothing is
// removed, so a later call has to count from the beginning again.
std::string DesktopClient::awaitChannelBytes(std::size_t count)
{
    const auto lock =
        server->await("bytes on the channel", [&] { return server->channelBytes.size() >= count; });
    return server->channelBytes;
}

// Waits for the library to end its side, then returns all that it sent on this channel.
std::string DesktopClient::awaitChannelEnd()
{
    const auto lock = server->await("the end of the channel", [&] { return server->channelEnded; });
    return server->channelBytes;
}

} // namespace standin
