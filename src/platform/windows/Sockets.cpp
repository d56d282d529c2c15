#include "platform/Sockets.h"

#include <array>
#include <windows.h>

namespace platform {

// It takes both: the shutdown does not wake a receive that is blocked already, and the
// cancellation misses one that has not begun.
void abortReceive(SOCKET socket)
{
    ::shutdown(socket, SD_BOTH);
    ::CancelIoEx(reinterpret_cast<HANDLE>(socket), nullptr);
}

std::string resolverErrorText(int error)
{
    constexpr DWORD kFromSystemOnOneLine =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    constexpr int kCapacity = 512;
    constexpr int kUtf8Capacity = 3 * kCapacity;

    std::array<wchar_t, kCapacity> wide{};
    const DWORD wideLength =
        ::FormatMessageW(kFromSystemOnOneLine, nullptr, static_cast<DWORD>(error), 0, wide.data(),
                         kCapacity, nullptr);

    std::array<char, kUtf8Capacity> utf8{};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wideLength),
                                             utf8.data(), kUtf8Capacity, nullptr, nullptr);
    return {utf8.data(), static_cast<std::size_t>(length)};
}

} // namespace platform
