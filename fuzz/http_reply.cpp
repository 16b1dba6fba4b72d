// Feeds arbitrary bytes, in pieces of arbitrary sizes, to the HTTPS reply reader, then closes the stream:
// a reply is read whole within the body limit, or it fails; the pieces it came in never matter.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "online/HttpReplyReader.h"

namespace {

constexpr std::size_t kBodyLimit = 64 * 1024;

struct Outcome {
    online::HttpReplyReader::State state;
    int status;
    std::string body;
};

Outcome readInPieces(std::string_view reply, std::size_t piece) {
    online::HttpReplyReader reader(kBodyLimit);
    auto state = reader.state();
    for (std::size_t at = 0; at < reply.size() && state == online::HttpReplyReader::State::More; at += piece)
        state = reader.feed(reply.substr(at, piece));
    if (state == online::HttpReplyReader::State::More) state = reader.finish();
    return {state, reader.status(), reader.body()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the size of the pieces the rest arrives in.
    const std::size_t piece = std::size_t{data[0]} + 1;
    const std::string_view reply(reinterpret_cast<const char*>(data + 1), size - 1);
    const Outcome split = readInPieces(reply, piece);
    const Outcome whole = readInPieces(reply, reply.size() + 1);
    if (split.state != whole.state || split.status != whole.status || split.body != whole.body)
        __builtin_trap();
    if (split.body.size() > kBodyLimit) __builtin_trap();
    if (split.state == online::HttpReplyReader::State::Done && (split.status < 100 || split.status > 999))
        __builtin_trap();
    return 0;
}
