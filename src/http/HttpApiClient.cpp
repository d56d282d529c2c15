/*
 * Sends GET and POST requests through libcurl and blocks until each has ended. A call creates a
 * Transfer, which owns a fresh libcurl handle, aims it at a URL and performs it; meanwhile libcurl
 * calls back into the client, whose buffers hold the body going out and the answer coming in.
 * Requests share those buffers, so one client must not run two at once, and the Transfer empties
 * them when it is destroyed. initialize comes before the first request, as it stores the base URL
 * and starts libcurl.
 */
#include "http/HttpApiClient.h"

#include "platform/Trace.h"

#include <climits>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

namespace TolvenarApi {
namespace {

using platform::trace;

constexpr long kTimeoutSeconds = 10;

/// Owns something that libcurl allocated, together with the function that gives it back.
template <typename Resource, typename Argument = Resource*>
using Owned = std::unique_ptr<Resource, void (*)(Argument)>;

/// The query as a trace may show it: the session identifier authorises every command.
std::string withoutSessionId(std::string query)
{
    // The leading "?" or "&" is part of the key, so a longer name that merely ends in session_id
    // does not match.
    for (const std::string_view key : {"?session_id=", "&session_id="}) {
        if (const std::size_t found = query.find(key); found != std::string::npos) {
            const std::size_t value = found + key.size();
            // "?session_id=abc&x=1" becomes "?session_id=&x=1". With no "&" behind the value, the
            // count is larger than what is left and erase stops at the end of the string.
            query.erase(value, query.find('&', value) - value);
        }
    }
    return query;
}

} // namespace

/// One request. It owns libcurl's side of it and leaves the client clean on every way out.
class HttpApiClient::Transfer {
public:
    explicit Transfer(HttpApiClient& client) : client(client) {}

    ~Transfer()
    {
        client.readOffset = 0;
        client.requestBody.clear();
        client.responseBuffer.clear();
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// May be null. libcurl then refuses every option and the transfer itself.
    CURL* handle() const { return easy.get(); }

    void aimAt(const std::string& target)
    {
        // libcurl copies the URL, so the caller may pass a temporary.
        curl_easy_setopt(handle(), CURLOPT_URL, target.c_str());
        curl_easy_setopt(handle(), CURLOPT_NOPROGRESS, 1L);
        // Keeps libcurl from using signals for its timeouts, which would be unsafe in a program
        // with several threads.
        curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &writeFunction);
        curl_easy_setopt(handle(), CURLOPT_WRITEDATA, &client);
        curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT, kTimeoutSeconds);
        // This limit covers the whole transfer, so time spent connecting counts against the same
        // ten seconds.
        curl_easy_setopt(handle(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    }

    void attachJson(const std::string& json)
    {
        curl_easy_setopt(handle(), CURLOPT_POST, 1L);
        // The size is announced here, but no CURLOPT_POSTFIELDS is set, so libcurl fetches the
        // body itself through readFunction.
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE, static_cast<long>(json.size()));
        client.requestBody = json;
        curl_easy_setopt(handle(), CURLOPT_READFUNCTION, &readFunction);
        curl_easy_setopt(handle(), CURLOPT_READDATA, &client);
        headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        if (!headers) {
            throw std::bad_alloc();
        }
        curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers.get());
    }

    bool perform(HttpResponse& response)
    {
        const CURLcode result = curl_easy_perform(handle());
        // Checked before the result, because a failed write also makes libcurl report an error,
        // and returning false would hide the exception. The exchange clears the member, or the
        // next request would throw it again.
        if (client.writeFailure) {
            std::rethrow_exception(std::exchange(client.writeFailure, nullptr));
        }
        if (result != CURLE_OK) {
            return false;
        }
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &response.status);
        response.data = std::move(client.responseBuffer);
        return true;
    }

private:
    HttpApiClient& client;
    Owned<curl_slist> headers{nullptr, curl_slist_free_all}; // Outlives the handle that uses it.
    Owned<CURL> easy{curl_easy_init(), curl_easy_cleanup};
};

HttpApiClient::HttpApiClient()
{
    trace("TolvenarApi::HttpApiClient::HttpApiClient");
}

HttpApiClient::~HttpApiClient()
{
    trace("TolvenarApi::HttpApiClient::~HttpApiClient");
    // A count that we never took would be somebody else's.
    if (holdsGlobalState) {
        curl_global_cleanup();
    }
}

bool HttpApiClient::initialize(const std::string& baseUrl)
{
    trace("TolvenarApi::HttpApiClient::initialize");
    setBaseUrl(baseUrl);
    holdsGlobalState = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return holdsGlobalState;
}

std::string HttpApiClient::baseUrl() const
{
    return url;
}

void HttpApiClient::setBaseUrl(const std::string& baseUrl)
{
    url = baseUrl;
}

bool HttpApiClient::httpApiCall(const std::string& path, HttpResponse* response,
                                const ParamMap& params)
{
    trace("TolvenarApi::HttpApiClient::httpApiCall");
    Transfer transfer(*this);

    const std::string query = paramMapToRequestString(transfer.handle(), params);
    const std::string shownQuery = withoutSessionId(query);
    trace("TolvenarApi::HttpApiClient::httpApiCall request string: ", shownQuery);
    const std::string target = urlOf(path);
    trace("url: ", target, shownQuery);

    transfer.aimAt(target + query);
    return transfer.perform(*response);
}

bool HttpApiClient::jsonPost(const std::string& path, HttpResponse* response,
                             const std::string& json)
{
    trace("TolvenarApi::HttpApiClient::jsonPost");
    Transfer transfer(*this);

    const std::string target = urlOf(path);
    trace("url: ", target);

    transfer.aimAt(target);
    transfer.attachJson(json);
    return transfer.perform(*response);
}

std::string HttpApiClient::paramMapToRequestString(CURL* /*handle*/, const ParamMap& params)
{
    trace("paramMapToRequestString");
    std::string query;
    for (const auto& [key, value] : params) {
        // The map sorts by key: b = "x y" and a = "1" give "?a=1&b=x%20y". Keys are appended as
        // they are.
        query.append(query.empty() ? "?" : "&").append(key).append("=").append(urlEscape(value));
    }
    return query;
}

std::string HttpApiClient::urlEscape(const std::string& value)
{
    // curl_escape takes its length as an int, so a larger size would not survive the cast.
    if (value.size() > INT_MAX) {
        throw std::bad_alloc();
    }
    // An empty value passes 0, which tells curl_escape to measure the text itself; it finds 0
    // again.
    const Owned<char, void*> escaped(curl_escape(value.c_str(), static_cast<int>(value.size())),
                                     curl_free);
    if (!escaped) {
        throw std::bad_alloc();
    }
    return escaped.get();
}

std::string HttpApiClient::urlOf(const std::string& path) const
{
    // "connect" and "/connect" give the same URL. An empty path makes at() throw
    // std::out_of_range.
    return url + (path.at(0) == '/' ? "" : "/") + path;
}

std::size_t HttpApiClient::writeFunction(char* data, std::size_t size, std::size_t count,
                                         void* client) noexcept
{
    HttpApiClient& self = *static_cast<HttpApiClient*>(client);
    try {
        return self.writeData(data, size, count);
    } catch (...) {
        self.writeFailure = std::current_exception(); // Nothing may unwind through libcurl.
        // A count other than the one offered makes libcurl abort the transfer, which brings
        // control back to perform.
        return 0;
    }
}

std::size_t HttpApiClient::readFunction(char* buffer, std::size_t size, std::size_t count,
                                        void* client) noexcept
{
    return static_cast<HttpApiClient*>(client)->readData(buffer, size, count);
}

std::size_t HttpApiClient::writeData(const char* data, std::size_t size, std::size_t count)
{
    responseBuffer.append(data, size * count);
    return size * count;
}

std::size_t HttpApiClient::readData(char* buffer, std::size_t size, std::size_t count)
{
    // Continues where the last call stopped: a body of 10 bytes and a buffer of 8 give 8, then 2,
    // then 0, which means the end. The offset grows only by what was copied, so it cannot pass the
    // end, where copy would throw.
    const std::size_t copied = requestBody.copy(buffer, size * count, readOffset);
    readOffset += static_cast<std::uint32_t>(copied);
    return copied;
}

} // namespace TolvenarApi
