// What the tests need of the operating system.

#pragma once

#include <cstddef>

namespace support {

/// How many descriptors or kernel handles the process has open.
std::size_t openHandleCount();

void setEnvironmentVariable(const char* name, const char* value);

/// Keeps libcurl's requests away from whatever proxy the environment names.
inline void bypassProxies()
{
    setEnvironmentVariable("no_proxy", "*");
}

} // namespace support
