#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Request {
    std::string method;
    std::string target;
    std::vector<std::string> headers; ///< "Name: value", in the order received.
    std::string body;
};

enum class Service {
    Handshake, ///< "/connect"
    Command,   ///< "/api"
    Channel,   ///< "/channel"
};

/// What to answer in place of the proper answer.
struct Reply {
    static Reply http(int status, const std::string& body);
    static Reply raw(const std::string& bytes) { return {bytes, false}; }
    static Reply rawThenDrop(const std::string& bytes) { return {bytes, true}; }
    static Reply silence() { return raw(""); }
    static Reply drop() { return rawThenDrop(""); }

    std::string bytes;
    bool thenDrop;
};

/// The text of a notification; `parameters` is JSON.
std::string notification(const std::string& event, const std::string& parameters = "{}");

/// A stand-in for the desktop client: a real server on 127.0.0.1:5505, on a thread of its own.
///
/// It gives out the session identifiers "secret-1", "secret-2" and so on, answers every command
/// with 200 and accepts every valid upgrade. On a channel it does nothing unless told to: it does
/// not even close its side when the library has closed the other.
///
/// A wait that outlasts its deadline throws.
class DesktopClient {
public:
    /// Throws when the port is taken.
    DesktopClient();
    ~DesktopClient();

    /// Makes a service answer with `reply` from now on, or with nothing, properly again.
    void answer(Service service, std::optional<Reply> reply);

    /// Removes and returns the requests recorded so far.
    std::vector<Request> takeRequests();

    /// Removes and returns the oldest recorded request, waiting for one if need be.
    Request awaitRequest();

    /// \name The latest channel
    /// @{
    void sendText(const std::string& text);
    void sendRaw(const std::string& bytes);
    void dropChannel();
    void resetChannel(); ///< Wine turns this into an orderly close.

    /// Waits until the library has sent this many bytes, and returns all that it has sent.
    std::string awaitChannelBytes(std::size_t count);

    /// Waits until the library has closed its side, and returns all that it has sent.
    std::string awaitChannelEnd();
    /// @}

private:
    class Server;
    std::unique_ptr<Server> server;
};

} // namespace standin
