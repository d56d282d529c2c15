#include "websocket/Url.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

std::string parsed(const std::string& text)
{
    const auto url = websocket::parseUrl(text);
    return url ? url->host + " " + std::to_string(url->port) + " " + url->path : "refused";
}

} // namespace

TEST(Url, TheFirstFormThatMatchesDecides)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ws://h:81/a/b?c=d", "h 81 a/b?c=d"},
        {"ws://h/a/b", "h 80 a/b"},
        {"ws://h:81", "h 81 "},
        {"ws://h:81/", "h 81 "},
        {"ws://h", "h 80 "},
        {"ws://h/", "h/ 80 "},
        {"ws://h:x", "h 80 "},
        {"ws://h: +81/a", "h 81 a"},
        {"ws://h:-81/a", "h -81 a"},
        {"ws://h:99999999999/a", "h 2147483647 a"},
        {"ws://h/ a b", "h 80 a"},
        {"ws://h/a\r\nInjected: header", "h 80 a"},
        {"ws://h/a\0b"s, "h 80 a"},
        {"ws://", "refused"},
        {"WS://h", "refused"},
        {"http://h", "refused"},
    };
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(parsed(text), parts) << text;
    }
}

TEST(Url, AHostOrPathOverTheLimitIsRefusedAndNeverCut)
{
    const std::string longest(127, 'x');
    EXPECT_EQ(parsed("ws://" + longest + ":1/" + longest), longest + " 1 " + longest);
    EXPECT_EQ(parsed("ws://x" + longest + ":1/p"), "refused");
    EXPECT_EQ(parsed("ws://h:1/x" + longest), "refused");
}
