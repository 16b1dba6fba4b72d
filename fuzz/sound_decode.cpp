// Feeds arbitrary bytes to the sound loader and plays whatever it accepts: no crash, no hang, no
// unbounded memory on damaged or hostile Ogg files. Mutations get their page checksums put right, so
// they reach the Vorbis headers and the audio packets instead of dying in the Ogg framing.
#include <ogg/ogg.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "backend/audio/StreamSource.h"
#include "openfl/media/Sound.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kPageHeaderBytes = 27;

// The page starting at `at` when its header and body fit in the bytes: its whole length, else 0.
std::size_t pageLength(const std::uint8_t* data, std::size_t size, std::size_t at) {
    if (size - at < kPageHeaderBytes || data[at] != 'O' || data[at + 1] != 'g' || data[at + 2] != 'g' ||
        data[at + 3] != 'S')
        return 0;
    const std::size_t segments = data[at + 26];
    if (size - at < kPageHeaderBytes + segments) return 0;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += data[at + kPageHeaderBytes + i];
    const std::size_t length = kPageHeaderBytes + segments + body;
    return size - at < length ? 0 : length;
}

// Recomputes the checksum of every whole page, as an encoder writing the mutated stream would.
void fixPageChecksums(std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 0; at < size;) {
        const std::size_t length = pageLength(data, size, at);
        if (length == 0) {
            ++at;
            continue;
        }
        ogg_page page;
        page.header = data + at;
        page.header_len = static_cast<long>(kPageHeaderBytes + data[at + 26]);
        page.body = data + at + page.header_len;
        page.body_len = static_cast<long>(length) - page.header_len;
        ogg_page_checksum_set(&page);
        at += length;
    }
}

}  // namespace

// libvorbisfile (1.3.7) loses what it had read of the headers when ov_open_callbacks fails on some damaged
// ones; a plain ov_fopen under valgrind loses the same. Full stacks let the suppression name that call, so
// a leak anywhere else still fails the run.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:ov_open_callbacks\n";
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int /*seed*/) {
    const std::size_t mutated = LLVMFuzzerMutate(data, size, maxSize);
    fixPageChecksums(data, mutated);
    return mutated;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sound = openfl::media::Sound::fromBytes(std::vector<std::uint8_t>(data, data + size));
    if (!sound) return 0;
    if (sound->playsFromMemory()) {
        const auto pcm = sound->decoded();
        if (pcm && pcm->samples.size() != static_cast<std::size_t>(pcm->frames) * 2) __builtin_trap();
        return 0;
    }
    backend::audio::StreamSource stream(sound->openDecoder());
    const auto ring = stream.startAt(sound->frames() / 2, true);
    for (int i = 0; i < 16; ++i) {
        stream.fill(4096);
        ring->release(ring->written());
    }
    return 0;
}
