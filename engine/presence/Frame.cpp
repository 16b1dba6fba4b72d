/*
 * Converts between messages and byte frames made of a little-endian opcode, a payload length and
 * the payload. FrameReader collects bytes in whatever pieces they arrive, and each call to next()
 * takes out one complete frame. A bad header sets a fault, and while it is set append() drops
 * input and next() yields nothing.
 */
#include "presence/Frame.h"

namespace presence {

namespace {

void appendLittleEndian(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Needs four bytes from `at` onwards; the cast to unsigned char keeps bytes above 0x7F from
// sign-extending.
uint32_t readLittleEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool knownOpcode(uint32_t opcode) {
    return opcode <= static_cast<uint32_t>(Opcode::Pong);
}

}  // namespace

std::string encodeFrame(Opcode opcode, std::string_view payload) {
    std::string frame;
    frame.reserve(kFrameHeaderBytes + payload.size());
    appendLittleEndian(frame, static_cast<uint32_t>(opcode));
    appendLittleEndian(frame, static_cast<uint32_t>(payload.size()));
    frame.append(payload);
    return frame;
}

void FrameReader::append(const char* bytes, size_t count) {
    if (fault_ == Fault::None) buffer_.append(bytes, count);
}

std::optional<Frame> FrameReader::next() {
    if (fault_ != Fault::None || buffer_.size() < kFrameHeaderBytes) return std::nullopt;
    const uint32_t opcode = readLittleEndian(buffer_, 0);
    const uint32_t length = readLittleEndian(buffer_, 4);
    // Judged from the header alone, so an oversized length is refused without waiting for its
    // payload.
    if (!knownOpcode(opcode))
        fault_ = Fault::BadOpcode;
    else if (length > kMaxFramePayload)
        fault_ = Fault::TooLarge;
    if (fault_ != Fault::None) {
        buffer_.clear();
        return std::nullopt;
    }
    // The header stays in the buffer and is read again once more bytes arrive.
    if (buffer_.size() < kFrameHeaderBytes + length) return std::nullopt;
    Frame frame{static_cast<Opcode>(opcode), buffer_.substr(kFrameHeaderBytes, length)};
    buffer_.erase(0, kFrameHeaderBytes + length);
    return frame;
}

}  // namespace presence
