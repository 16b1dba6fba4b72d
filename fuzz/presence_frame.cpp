// Feeds arbitrary bytes, in pieces of arbitrary sizes, to the presence frame reader: whatever the peer
// sends, frames come out whole and within the size limit, or the stream is marked broken.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "presence/Frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets how the rest arrives: in pieces of 1 to 256 bytes.
    const std::size_t piece = std::size_t{data[0]} + 1;
    presence::FrameReader reader;
    for (std::size_t at = 1; at < size; at += piece) {
        const std::size_t count = std::min(piece, size - at);
        reader.append(reinterpret_cast<const char*>(data + at), count);
        while (const auto frame = reader.next()) {
            if (frame->payload.size() > presence::kMaxFramePayload) __builtin_trap();
            if (reader.fault() != presence::FrameReader::Fault::None) __builtin_trap();
        }
    }
    if (reader.fault() != presence::FrameReader::Fault::None && reader.next()) __builtin_trap();
    return 0;
}
