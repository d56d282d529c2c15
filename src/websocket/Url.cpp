#include "websocket/Url.h"

#include "websocket/Scanner.h"

namespace websocket {
namespace {

constexpr int kDefaultPort = 80;
constexpr std::size_t kMaxLength = 127;

struct Form {
    bool hasPort;
    bool hasPath;
};

/// The first form that matches decides.
constexpr Form kForms[] = {
    {true, true},   // ws://HOST:PORT/PATH
    {false, true},  // ws://HOST/PATH
    {true, false},  // ws://HOST:PORT
    {false, false}, // ws://HOST
};

std::optional<Url> match(Form form, std::string_view text)
{
    const char hostEnd = form.hasPath && !form.hasPort ? '/' : ':';
    Url url{"", kDefaultPort, ""};
    Scanner scanner(text);

    const bool matches = scanner.literal("ws://") && scanner.upTo(hostEnd, url.host) &&
                         (!form.hasPort || (scanner.literal(":") && scanner.number(url.port))) &&
                         (!form.hasPath || (scanner.literal("/") && scanner.word(url.path)));
    return matches ? std::optional(url) : std::nullopt;
}

} // namespace

std::string withoutTls(std::string url)
{
    if (Scanner(url).literal("wss:")) {
        url.replace(0, 3, "ws");
    }
    return url;
}

std::optional<Url> parseUrl(std::string_view url)
{
    for (const Form form : kForms) {
        if (std::optional<Url> parts = match(form, url)) {
            const bool fits = parts->host.size() <= kMaxLength && parts->path.size() <= kMaxLength;
            return fits ? parts : std::nullopt;
        }
    }
    return std::nullopt;
}

std::string_view withoutQuery(std::string_view url)
{
    return url.substr(0, url.find('?'));
}

} // namespace websocket
