// One message of the presence protocol: an opcode and a JSON text behind an 8-byte header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace presence {

enum class Opcode : uint32_t { Handshake = 0, Frame = 1, Close = 2, Ping = 3, Pong = 4 };

struct Frame {
    Opcode opcode = Opcode::Frame;
    std::string payload;
};

constexpr size_t kFrameHeaderBytes = 8;
// Anything larger is not something the desktop client ever sends; the stream is no longer trusted.
constexpr size_t kMaxFramePayload = 64 * 1024;

// Header (opcode, payload length, both little-endian uint32) followed by the payload.
std::string encodeFrame(Opcode opcode, std::string_view payload);

// Splits a byte stream into frames as bytes arrive. Once the stream holds a header that cannot be
// right (unknown opcode, oversized payload) it stays broken: the connection must be dropped.
class FrameReader {
public:
    enum class Fault { None, BadOpcode, TooLarge };

    void append(const char* bytes, size_t count);
    // The next complete frame, or nothing while one is still arriving or the stream is broken.
    std::optional<Frame> next();
    Fault fault() const { return fault_; }
    // Bytes received that do not yet make a whole frame (a peer closing now cut a frame short).
    bool midFrame() const { return !buffer_.empty(); }

private:
    std::string buffer_;
    Fault fault_ = Fault::None;
};

}  // namespace presence
