#include "support/System.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>

std::size_t support::openHandleCount()
{
    using std::filesystem::directory_iterator;
    return static_cast<std::size_t>(
        std::distance(directory_iterator("/proc/self/fd"), directory_iterator()));
}

void support::setEnvironmentVariable(const char* name, const char* value)
{
    setenv(name, value, 1);
}
