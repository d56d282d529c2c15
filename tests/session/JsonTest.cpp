/*
 * Checks what parseJson keeps of text that is too deep, broken or out of range, mostly by
 * serialising the result again.
 */
#include "session/Json.h"
#include "session/Notifications.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace TolvenarApi;

TEST(Json, NestingStopsAtOneHundredLevels)
{
    for (const auto& [open, close] : {std::pair("[", "]"), {R"({"":)", "}"}}) {
        // Init captures, because a C++17 lambda cannot capture structured bindings by name.
        const auto nested = [open = open, close = close](int levels, std::string text) {
            for (int level = 0; level < levels; ++level) {
                text.insert(0, open).append(close);
            }
            return text;
        };
        EXPECT_EQ(parseJson(nested(100, "1")).serialize(), nested(100, "1"));
        // The innermost of 101 levels becomes null, while the hundred around it survive.
        EXPECT_EQ(parseJson(nested(101, "1")).serialize(), nested(100, "null"));
    }
}

TEST(Json, ASyntaxErrorLeavesTheProcessWideErrorTextAlone)
{
    EXPECT_EQ(parseJson(R"({"a":1, oops)").serialize(), R"({"a":1})");
    EXPECT_EQ(picojson::get_last_error(), "");
}

TEST(Json, ANotificationCanBeReadFromAStream)
{
    std::istringstream stream(R"({"notification":{"event":"E","parameters":{"a":1,"b":1e999}}})");
    std::string event;
    const picojson::object parameters = parseNotification(stream, event);
    EXPECT_EQ(event, "E");
    EXPECT_EQ(getInt("a", parameters), 1);
    // 1e999 overflows a double and reads as -1, while the member before it keeps its value.
    EXPECT_EQ(getInt("b", parameters), -1);
}
