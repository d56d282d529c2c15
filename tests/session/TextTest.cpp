/*
 * Checks how text is split at a separator and how a String is streamed.
 */
#include "session/Text.h"

#include <gtest/gtest.h>

#include <iomanip>

using namespace TolvenarApi;
using Pieces = std::vector<std::string>;

TEST(Text, SplitKeepsEmptyPiecesExceptAtTheEnd)
{
    // Each separator ends a piece, so ",," gives two empty pieces and "a," just one.
    const std::pair<const char*, Pieces> cases[] = {
        {"", {}},      {" a", {" a"}}, {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}},
        {"a,", {"a"}}, {",", {""}},    {",,", {"", ""}},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(split(text, ','), pieces) << text;
    }

    // The overload with a target appends to it and returns that same vector.
    Pieces pieces{"first"};
    EXPECT_EQ(&split("a,b", ',', pieces), &pieces);
    EXPECT_EQ(pieces, (Pieces{"first", "a", "b"}));
}

TEST(Text, AStringIsStreamedAsOneField)
{
    std::ostringstream out;
    // The explicit length keeps the NUL, and the padding to 5 comes once, before the whole text.
    out << std::setfill('.') << std::setw(5) << String("a\0b", 3);
    EXPECT_EQ(out.str(), std::string("..a\0b", 5));
}
