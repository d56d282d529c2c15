// The opening handshake. The answer is read a byte at a time, so that a frame right behind it stays
// in the socket for the first poll.

#include "platform/Trace.h"
#include "websocket/RealWebSocket.h"
#include "websocket/Scanner.h"
#include "websocket/Url.h"

namespace websocket {
namespace {

using platform::trace;

constexpr std::size_t kStatusLineLimit = 255;
constexpr int kSwitchingProtocols = 101;

/// No secret, and it may be fixed: the accept value that the peer derives from it is not examined.
constexpr char kKey[] = "VG9sdmVuYXJBcGlWMmtleQ==";

void sendRequest(Socket& socket, const std::string& path, const std::string& authority,
                 const std::string& userAgent)
{
    const std::string lines[] = {
        "GET /" + path + " HTTP/1.1", "Host: " + authority,
        "Upgrade: websocket",         "Connection: Upgrade",
        "User-agent: " + userAgent,   std::string("Sec-WebSocket-Key: ") + kKey,
        "Sec-WebSocket-Version: 13",  "",
    };
    for (const std::string& line : lines) {
        socket.send(line + "\r\n"); // A failure shows when the answer is read.
    }
}

bool appendByte(Socket& socket, std::string& text)
{
    char byte = 0;
    if (socket.receive(&byte, 1) <= 0) {
        return false;
    }
    text += byte;
    return true;
}

bool isComplete(const std::string& statusLine)
{
    const std::size_t size = statusLine.size();
    return size >= 2 &&
           (size == kStatusLineLimit || statusLine[size - 2] == '\r' || statusLine.back() == '\n');
}

/// The status line with its line end, or nothing when the connection ends first.
std::optional<std::string> readStatusLine(Socket& socket)
{
    std::string line;
    while (!isComplete(line)) {
        if (!appendByte(socket, line)) {
            return std::nullopt;
        }
    }
    return line;
}

bool switchesProtocols(std::string_view statusLine)
{
    Scanner scanner(statusLine);
    int status = 0;
    return scanner.literal("HTTP/1.1") && scanner.number(status) && status == kSwitchingProtocols;
}

/// Reads up to and including the empty line. Only the last few bytes are kept, so a header line may
/// have any length.
bool skipHeaders(Socket& socket, char endOfStatusLine)
{
    constexpr std::string_view kLineEndThenEmptyLine = "\n\r\n";
    std::string recent(1, endOfStatusLine);
    while (recent != kLineEndThenEmptyLine) {
        if (recent.size() == kLineEndThenEmptyLine.size()) {
            recent.erase(0, 1);
        }
        if (!appendByte(socket, recent)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool _RealWebSocket::connect(const char* path, const char* host, int port)
{
    const std::string authority = std::string(host) + ":" + std::to_string(port);
    const std::string shown = authority + "/" + std::string(withoutQuery(path));
    sendRequest(sockfd, path, authority, userAgent);

    const std::optional<std::string> statusLine = readStatusLine(sockfd);
    if (!statusLine) {
        return false;
    }
    if (statusLine->size() == kStatusLineLimit) {
        trace("ERROR: Got invalid status line connecting to: ", shown);
        return false;
    }
    if (!switchesProtocols(*statusLine)) {
        // The trace supplies the line feed.
        trace("ERROR: Got bad status connecting to ", shown, ": ",
              statusLine->substr(0, statusLine->rfind('\n')));
        return false;
    }
    if (!skipHeaders(sockfd, statusLine->back())) {
        return false;
    }

    sockfd.tuneForFrames();
    trace("Connected to: ", shown);
    return true;
}

} // namespace websocket
