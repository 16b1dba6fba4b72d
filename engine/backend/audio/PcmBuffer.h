// A short sound decoded whole: interleaved stereo float at the sound's own rate.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/audio/VorbisDecoder.h"

namespace backend::audio {

struct PcmBuffer {
    int sampleRate = 0;
    std::int64_t frames = 0;
    std::vector<float> samples;  // frames * 2 values

    // Decodes the whole stream from a freshly opened decoder; a part that cannot be decoded stays silent so
    // the length holds.
    static std::shared_ptr<const PcmBuffer> decode(VorbisDecoder& decoder);
};

}  // namespace backend::audio
