#include "http/HttpApiClient.h"
#include "standin/DesktopClient.h"
#include "support/TraceOf.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

using namespace TolvenarApi;
using namespace standin;

namespace {

constexpr char kBaseUrl[] = "http://127.0.0.1:5505";

class Http : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(client.initialize(kBaseUrl)); }

    DesktopClient desktop;
    HttpApiClient client;
    HttpResponse response;
};

} // namespace

TEST_F(Http, ComposesTheTargetFromThePathAndTheEscapedValues)
{
    const struct {
        std::string path;
        ParamMap params;
        std::string target;
    } cases[] = {
        {"api", {}, "/api"},
        {"/api", {{"b", "x&y"}, {"a", "1 2"}}, "/api?a=1%202&b=x%26y"},
        {"api", {{"k*", "~._-/+*"}, {"z", ""}}, "/api?k*=~._-%2F%2B%2A&z="},
    };
    for (const auto& [path, params, target] : cases) {
        EXPECT_TRUE(client.httpApiCall(path, &response, params));
        EXPECT_EQ(desktop.awaitRequest().target, target);
    }
    EXPECT_THROW(client.httpApiCall("", &response, {}), std::out_of_range);
}

TEST_F(Http, PostsABodyOfAnySizeWhole)
{
    for (const std::size_t size : {300'000, 0, 5}) {
        std::string body;
        while (body.size() < size) {
            body += std::to_string(body.size());
        }
        EXPECT_TRUE(client.jsonPost("/connect", &response, body));
        EXPECT_TRUE(desktop.awaitRequest().body == body) << size;
    }
}

TEST_F(Http, AFailedTransferLeavesNothingBehind)
{
    desktop.answer(Service::Command,
                   Reply::rawThenDrop("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\npartial"));
    EXPECT_FALSE(client.httpApiCall("api", &response, {}));
    EXPECT_EQ(response.status, -1);
    EXPECT_EQ(response.data, "");

    const std::string body(100'000, 'x');
    desktop.answer(Service::Command, Reply::http(404, body));
    EXPECT_TRUE(client.httpApiCall("api", &response, {}));
    EXPECT_EQ(response.status, 404);
    EXPECT_TRUE(response.data == body);
}

TEST_F(Http, TracesEveryValueButTheSessionIdentifier)
{
    const std::pair<ParamMap, std::string> cases[] = {
        {{{"session_id", "a&b"}}, "?session_id="},
        {{{"a_session_id", "&session_id=1"}, {"session_id", "2"}, {"z", "3"}},
         "?a_session_id=%26session_id%3D1&session_id=&z=3"},
    };
    for (const auto& [params, shown] : cases) {
        const ParamMap& sent = params;
        EXPECT_THAT(support::traceOf([&] { client.httpApiCall("api", &response, sent); }),
                    testing::ElementsAre(
                        "TolvenarApi::HttpApiClient::httpApiCall", "paramMapToRequestString",
                        "TolvenarApi::HttpApiClient::httpApiCall request string: " + shown,
                        "url: http://127.0.0.1:5505/api" + shown));
    }
}

TEST(HttpWithoutMemory, AValueThatCannotBeEscapedIsNeverLeftOut)
{
    // libcurl takes its allocator from the first initialisation, and counts the later ones.
    const auto limitedRealloc = [](void* block, std::size_t size) {
        return size < 1'000'000 ? std::realloc(block, size) : nullptr;
    };
    const auto duplicate = [](const char* text) {
        const std::size_t size = std::strlen(text) + 1;
        return static_cast<char*>(std::memcpy(std::malloc(size), text, size));
    };
    ASSERT_EQ(curl_global_init_mem(CURL_GLOBAL_ALL, std::malloc, std::free, limitedRealloc,
                                   duplicate, std::calloc),
              CURLE_OK);
    {
        DesktopClient desktop;
        HttpApiClient client;
        client.initialize(kBaseUrl);
        HttpResponse response;
        EXPECT_THROW(client.httpApiCall("api", &response, {{"a", std::string(400'000, ' ')}}),
                     std::bad_alloc);
        EXPECT_THAT(desktop.takeRequests(), testing::IsEmpty());
        EXPECT_TRUE(client.httpApiCall("api", &response, {{"a", " "}}));
    }
    curl_global_cleanup();
}
