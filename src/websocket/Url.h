#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace websocket {

struct Url {
    std::string host;
    int port;
    std::string path; ///< Without the slash in front, with the query.
};

/// Turns a leading "wss:" into "ws:".
std::string withoutTls(std::string url);

/// Reads ws://HOST[:PORT][/PATH]. The path ends at white space, which keeps line breaks out of the
/// request. A host or a path of more than 127 characters is refused.
std::optional<Url> parseUrl(std::string_view url);

/// A URL or a path as a trace may show it: a query can hold a secret.
std::string_view withoutQuery(std::string_view url);

} // namespace websocket
