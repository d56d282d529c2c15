#include "websocket/Frame.h"

namespace websocket {
namespace {

// The first byte.
constexpr std::uint8_t kFinBit = 0x80;
constexpr std::uint8_t kOpcodeBits = 0x0F;

// The second byte.
constexpr std::uint8_t kMaskBit = 0x80;
constexpr std::uint8_t kLengthCodeBits = 0x7F;
constexpr std::uint8_t kLength16Follows = 126;
constexpr std::uint8_t kLength64Follows = 127;

/// How many bytes of length follow a length code.
std::size_t lengthBytesAfter(std::uint8_t lengthCode)
{
    switch (lengthCode) {
    case kLength16Follows:
        return 2;
    case kLength64Follows:
        return 8;
    default:
        return 0;
    }
}

std::uint8_t lengthCodeOf(std::uint64_t length)
{
    if (length < kLength16Follows) {
        return static_cast<std::uint8_t>(length);
    }
    return length <= UINT16_MAX ? kLength16Follows : kLength64Follows;
}

std::uint64_t readBigEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (const char byte : bytes) {
        value = (value << 8) | static_cast<std::uint8_t>(byte);
    }
    return value;
}

} // namespace

std::optional<FrameHeader> decodeHeader(std::string_view bytes)
{
    if (bytes.size() < kMinHeaderSize) {
        return std::nullopt;
    }
    const auto first = static_cast<std::uint8_t>(bytes[0]);
    const auto second = static_cast<std::uint8_t>(bytes[1]);
    const auto lengthCode = static_cast<std::uint8_t>(second & kLengthCodeBits);
    const std::size_t lengthBytes = lengthBytesAfter(lengthCode);

    FrameHeader header;
    header.fin = (first & kFinBit) != 0;
    header.opcode = static_cast<Opcode>(first & kOpcodeBits);
    header.masked = (second & kMaskBit) != 0;
    const std::size_t keyBytes = header.masked ? header.maskingKey.size() : 0;
    header.header_size = kMinHeaderSize + lengthBytes + keyBytes;
    if (bytes.size() < header.header_size) {
        return std::nullopt;
    }

    header.N =
        lengthBytes == 0 ? lengthCode : readBigEndian(bytes.substr(kMinHeaderSize, lengthBytes));
    bytes.copy(header.maskingKey.data(), keyBytes, kMinHeaderSize + lengthBytes);
    return header;
}

std::string decodePayload(const FrameHeader& header, std::string_view bytes)
{
    std::string payload(bytes.substr(header.header_size, static_cast<std::size_t>(header.N)));
    if (header.masked) {
        for (std::size_t i = 0; i < payload.size(); ++i) {
            payload[i] =
                static_cast<char>(payload[i] ^ header.maskingKey[i % header.maskingKey.size()]);
        }
    }
    return payload;
}

std::string encodeTextHeader(std::uint64_t length)
{
    const std::uint8_t lengthCode = lengthCodeOf(length);
    std::string header{static_cast<char>(kFinBit | static_cast<std::uint8_t>(Opcode::Text)),
                       static_cast<char>(lengthCode)};
    for (std::size_t left = lengthBytesAfter(lengthCode); left > 0; --left) {
        header += static_cast<char>(length >> (8 * (left - 1)));
    }
    return header;
}

} // namespace websocket
