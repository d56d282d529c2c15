#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {
namespace detail {

inline std::string_view toText(std::string_view text)
{
    return text;
}

template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
std::string toText(Number number)
{
    return std::to_string(number);
}

void traceLine(std::initializer_list<std::string_view> pieces) noexcept;

} // namespace detail

/// Writes the texts and integers as one line to standard error. The line goes out in a single
/// write, past the stdio lock: the lines of two threads never mix, and neither waits for the other.
template <typename... Pieces>
void trace(const Pieces&... pieces)
{
    detail::traceLine({detail::toText(pieces)...});
}

} // namespace platform
