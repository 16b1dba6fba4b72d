// Feeds arbitrary bytes to the sound loader and plays whatever it accepts: no crash, no hang, no
// unbounded memory on damaged or hostile Ogg files.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "backend/audio/StreamSource.h"
#include "openfl/media/Sound.h"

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
