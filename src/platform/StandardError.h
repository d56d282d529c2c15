#pragma once

#include <string_view>

namespace platform {

/// Writes to the descriptor of standard error, unbuffered. A process without one is no error.
void writeStandardError(std::string_view bytes) noexcept;

} // namespace platform
