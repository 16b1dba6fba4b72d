// Encodes a mono track as Ogg Vorbis at the generator's fixed rate and quality.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/Synth.h"

namespace assetgen::audio {

constexpr float kVorbisQuality = 0.3f;

// The bytes of an Ogg Vorbis file holding `track` at kSampleRate; `serial` numbers the logical stream.
std::vector<unsigned char> encodeVorbis(const Samples& track, std::uint32_t serial);

}  // namespace assetgen::audio
