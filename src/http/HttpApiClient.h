#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <string>

namespace TolvenarApi {

/// The parameters of a query, in the order in which they are sent.
using ParamMap = std::map<std::string, std::string>;

/// An answer. Only a transfer that completes changes it.
struct HttpResponse {
    long status = -1;
    std::string data;
};

/// Synchronous HTTP requests to one base URL, one at a time and each on a connection of its own.
class HttpApiClient {
public:
    HttpApiClient();
    ~HttpApiClient();
    HttpApiClient(const HttpApiClient&) = delete;
    HttpApiClient& operator=(const HttpApiClient&) = delete;

    /// Stores the base URL and takes a count of libcurl's global state, which also keeps Windows
    /// Sockets up for as long as this client lives. Call it once; false when libcurl cannot start.
    bool initialize(const std::string& baseUrl);

    std::string baseUrl() const;
    void setBaseUrl(const std::string& baseUrl);

    /// GETs `path`, which is not empty, with `params` as its query. True when the exchange
    /// completed, whatever its status.
    bool httpApiCall(const std::string& path, HttpResponse* response, const ParamMap& params);

    /// POSTs `json` to `path`, which is not empty. True when the exchange completed, whatever its
    /// status.
    bool jsonPost(const std::string& path, HttpResponse* response, const std::string& json);

    /// "?key=value&key=value" with the values escaped, or nothing for an empty map.
    static std::string paramMapToRequestString(CURL* handle, const ParamMap& params);

    /// Percent-encodes all but the unreserved characters. Throws std::bad_alloc when it cannot.
    static std::string urlEscape(const std::string& value);

private:
    class Transfer;

    std::string urlOf(const std::string& path) const;

    static std::size_t writeFunction(char* data, std::size_t size, std::size_t count,
                                     void* client) noexcept;
    static std::size_t readFunction(char* buffer, std::size_t size, std::size_t count,
                                    void* client) noexcept;
    std::size_t writeData(const char* data, std::size_t size, std::size_t count);
    std::size_t readData(char* buffer, std::size_t size, std::size_t count);

    std::string url;
    std::string responseBuffer;      ///< The answer so far; empty between requests.
    std::string requestBody;         ///< The body being posted; empty between requests.
    std::uint32_t readOffset = 0;    ///< How much of `requestBody` libcurl has taken.
    std::exception_ptr writeFailure; ///< What writeData threw, until the transfer has returned.
    bool holdsGlobalState = false;
};

} // namespace TolvenarApi
