#include "websocket/Scanner.h"

#include <charconv>
#include <climits>

namespace websocket {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

} // namespace

Scanner::Scanner(std::string_view text) : rest(text.substr(0, text.find('\0'))) {}

bool Scanner::literal(std::string_view expected)
{
    const bool found = rest.substr(0, expected.size()) == expected;
    if (found) {
        take(expected.size());
    }
    return found;
}

bool Scanner::upTo(char delimiter, std::string& out)
{
    out = take(rest.find(delimiter));
    return !out.empty();
}

bool Scanner::word(std::string& out)
{
    skipWhiteSpace();
    out = take(rest.find_first_of(kWhiteSpace));
    return !out.empty();
}

bool Scanner::number(int& out)
{
    skipWhiteSpace();
    const bool negative = !literal("+") && literal("-");
    const std::string_view digits = take(rest.find_first_not_of("0123456789"));

    int magnitude = INT_MAX; // from_chars leaves it alone when the number does not fit.
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    out = negative ? -magnitude : magnitude;
    return !digits.empty();
}

std::string_view Scanner::take(std::size_t count)
{
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

void Scanner::skipWhiteSpace()
{
    take(rest.find_first_not_of(kWhiteSpace));
}

} // namespace websocket
