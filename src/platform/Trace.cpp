/*
 * Joins the pieces into one string first, so that the whole line reaches writeStandardError in one
 * call.
 */
#include "platform/Trace.h"

#include "platform/StandardError.h"

#include <new>

void platform::detail::traceLine(std::initializer_list<std::string_view> pieces) noexcept
{
    // Counts the newline too, so the appends below fit the reserved space and cannot throw.
    std::size_t length = 1;
    for (const std::string_view piece : pieces) {
        length += piece.size();
    }

    std::string line;
    try {
        line.reserve(length);
    } catch (const std::bad_alloc&) {
        return; // A diagnostic is not worth the caller's process.
    }
    for (const std::string_view piece : pieces) {
        line += piece;
    }
    line += '\n';
    writeStandardError(line);
}
