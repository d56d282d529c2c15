// The base framing of RFC 6455.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace websocket {

/// The opcodes that the client accepts. A frame may carry any other value up to 15.
enum class Opcode : std::uint8_t {
    Text = 1,
    Close = 8,
    Ping = 9,
    Pong = 10,
};

struct FrameHeader {
    bool fin = false;
    Opcode opcode{};
    bool masked = false;
    std::uint64_t N = 0; ///< The length of the payload, as the peer claims it.
    std::size_t header_size = 0;
    std::array<char, 4> maskingKey{};
};

/// No header is shorter.
constexpr std::size_t kMinHeaderSize = 2;

/// Reads the header at the front of `bytes`, or nothing while it is incomplete.
std::optional<FrameHeader> decodeHeader(std::string_view bytes);

/// An unmasked copy of the payload of the frame at the front of `bytes`, which holds all of it.
std::string decodePayload(const FrameHeader& header, std::string_view bytes);

/// The header of a whole, unmasked text message.
std::string encodeTextHeader(std::uint64_t length);

} // namespace websocket
