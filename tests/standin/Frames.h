// WebSocket frames written out by hand, for what the stand-in sends raw.

#pragma once

#include <cstdint>
#include <string>

namespace standin {

// The first byte of a frame.
constexpr std::uint8_t kText = 0x81;
constexpr std::uint8_t kFirstFragment = 0x01;
constexpr std::uint8_t kLastFragment = 0x80;
constexpr std::uint8_t kBinary = 0x82;
constexpr std::uint8_t kReservedOpcode = 0x83;
constexpr std::uint8_t kClose = 0x88;
constexpr std::uint8_t kPing = 0x89;
constexpr std::uint8_t kPong = 0x8A;

/// An unmasked frame with the shortest header that its payload allows.
inline std::string frame(std::uint8_t firstByte, const std::string& payload = "")
{
    const std::uint64_t size = payload.size();
    const int lengthBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
    const std::uint64_t lengthCode = lengthBytes == 0 ? size : lengthBytes == 2 ? 126 : 127;

    std::string bytes{static_cast<char>(firstByte), static_cast<char>(lengthCode)};
    for (int shift = 8 * (lengthBytes - 1); shift >= 0; shift -= 8) {
        bytes += static_cast<char>(size >> shift);
    }
    return bytes + payload;
}

} // namespace standin
