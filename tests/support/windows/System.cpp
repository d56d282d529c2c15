#include "support/System.h"

#include <cstdint>
#include <cstdlib>
#include <windows.h>

// Wine's GetProcessHandleCount always answers 0, so this asks about each handle in turn. They are
// small multiples of four, and freed ones are used again.
std::size_t support::openHandleCount()
{
    constexpr std::uintptr_t kSlots = 2048;
    std::size_t count = 0;
    for (std::uintptr_t slot = 1; slot <= kSlots; ++slot) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(4 * slot), &flags) ? 1 : 0;
    }
    return count;
}

void support::setEnvironmentVariable(const char* name, const char* value)
{
    _putenv_s(name, value);
}
