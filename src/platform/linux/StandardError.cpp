/*
 * Repeats the write until nothing is left: a short one continues behind the bytes taken, an
 * interrupted one is tried again, and other failures silently drop the rest.
 */
#include "platform/StandardError.h"

#include <cerrno>
#include <unistd.h>

void platform::writeStandardError(std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return;
        }
    }
}
