#pragma once

#include <string>
#include <string_view>

namespace websocket {

/// Reads a text from left to right, as far as its first NUL. Each step returns whether it found
/// what it looks for.
class Scanner {
public:
    explicit Scanner(std::string_view text);

    /// Exactly these characters.
    bool literal(std::string_view expected);

    /// At least one character, up to `delimiter` or the end.
    bool upTo(char delimiter, std::string& out);

    /// After any white space, at least one character, up to white space or the end.
    bool word(std::string& out);

    /// After any white space, a decimal number with or without a sign. Its magnitude stops at
    /// INT_MAX.
    bool number(int& out);

private:
    std::string_view take(std::size_t count);
    void skipWhiteSpace();

    std::string_view rest;
};

} // namespace websocket
