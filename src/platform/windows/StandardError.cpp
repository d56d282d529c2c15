#include "platform/StandardError.h"

#include <cstdio>
#include <io.h>

void platform::writeStandardError(std::string_view bytes) noexcept
{
    // A program without a console has no descriptor here, and the C runtime may end a process that
    // writes to a bad one.
    const int descriptor = _fileno(stderr);
    if (descriptor >= 0) {
        _write(descriptor, bytes.data(), static_cast<unsigned>(bytes.size()));
    }
}
