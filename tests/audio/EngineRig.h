// A headless audio engine for the tests, with every mixed frame kept for inspection.
#pragma once

#include <vector>

#include "backend/audio/AudioEngine.h"
#include "backend/audio/NullAudioDevice.h"

namespace testaudio {

struct EngineRig {
    EngineRig() : engine(backend::audio::AudioEngine::headless()) {
        static_cast<backend::audio::NullAudioDevice&>(engine->device())
            .listen([this](const float* block, int frames) {
                output.insert(output.end(), block, block + frames * 2);
            });
    }
    // One engine step: the device takes `seconds`, then the step's wishes are committed.
    double step(double seconds = 1.0 / 120) {
        heard = engine->advance(seconds);
        return heard;
    }
    std::size_t outputFrames() const { return output.size() / 2; }
    float left(std::size_t frame) const { return output[frame * 2]; }
    float right(std::size_t frame) const { return output[frame * 2 + 1]; }

    std::shared_ptr<backend::audio::AudioEngine> engine;
    std::vector<float> output;
    double heard = 0;
};

}  // namespace testaudio
