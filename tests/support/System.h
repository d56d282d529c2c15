// What the tests need of the operating system.

#pragma once

#include <cstddef>

namespace support {

/// How many descriptors or kernel handles the process has open.
std::size_t openHandleCount();

/// Whether `work` changes the number of open handles every time that it runs. One run cannot tell:
/// Windows opens some handles on first use, and MinGW's runtime opens one for each of its own locks
/// whenever that is first contended.
template <typename Work>
bool leaksHandles(Work work)
{
    for (int run = 0; run < 4; ++run) {
        const std::size_t before = openHandleCount();
        work();
        if (openHandleCount() == before) {
            return false;
        }
    }
    return true;
}

void setEnvironmentVariable(const char* name, const char* value);

/// Keeps libcurl's requests away from whatever proxy the environment names.
inline void bypassProxies()
{
    setEnvironmentVariable("no_proxy", "*");
}

} // namespace support
