#include "support/Recorder.h"

#include <TolvenarApi.h>
#include <gtest/gtest.h>

#include <new>

using namespace support;
using namespace std::string_literals;

TEST(String, HoldsExactlyTheBytesAskedFor)
{
    const std::pair<String, std::string> cases[] = {
        {String(), ""},
        {String("abc"), "abc"},
        {String("abc", 2), "ab"},
        {String("a\0b", 3), "a\0b"s},
        {String("a\0b", -1), "a"},
        {String(nullptr, 0), ""},
        {String(nullptr), ""},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(bytesOf(text), bytes);
        EXPECT_EQ(text.Ptr()[text.Length()], '\0');
    }
}

TEST(String, ThrowsAcrossTheBoundaryForANegativeLength)
{
    EXPECT_THROW(String("abc", -2), std::bad_alloc);
}

TEST(String, CopiesShareNothing)
{
    String source("a\0b", 3);
    const String copied(source);
    String assigned;
    assigned = source;
    source = "other";
    const String& itself = assigned;
    assigned = itself;

    EXPECT_EQ(bytesOf(copied), "a\0b"s);
    EXPECT_EQ(bytesOf(assigned), "a\0b"s);
}

TEST(String, EqualityIsBoundedByTheLeftOperand)
{
    const struct {
        String a, b;
        bool forwards, backwards;
    } cases[] = {
        {"ab", "ab", true, true},
        {"ab", "abc", true, false},
        {"", "x", true, false},
        {"Ab", "ab", false, false},
        {{"a\0b", 3}, {"a\0c", 3}, true, true},
        {{"a\0b", 3}, "a", true, true},
        {{"a\0b", 3}, "ab", false, false},
    };
    for (const auto& [a, b, forwards, backwards] : cases) {
        SCOPED_TRACE(bytesOf(a) + " and " + bytesOf(b));
        EXPECT_EQ(a == b, forwards);
        EXPECT_EQ(b == a, backwards);
    }
}

TEST(String, OrdersByUnsignedBytes)
{
    const std::vector<String> ascending{"",   "B", "a", {"a\0", 2}, {"a\0b", 3},
                                        "ab", "b", "z", "\xE9"};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " and " << j;
        }
    }
}
