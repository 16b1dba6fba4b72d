// A device with no sound card: each step it mixes exactly the step's worth of frames and drops them.
#pragma once

#include <functional>
#include <vector>

#include "backend/audio/AudioDevice.h"

namespace backend::audio {

class NullAudioDevice : public AudioDevice {
public:
    // `heldFrames`: how far behind what was mixed the listener is, as a sound card's buffer would hold it
    // (0: heard as soon as mixed).
    explicit NullAudioDevice(int sampleRate, int heldFrames = 0);

    int sampleRate() const override { return sampleRate_; }
    void start(Mixer& mixer) override;
    void advance(double elapsedSeconds) override;
    double heardFrame() override;
    bool lost() override { return false; }

    // Test hook: every mixed block is shown to `listener` (interleaved stereo, frame count).
    void listen(std::function<void(const float*, int)> listener) { listener_ = std::move(listener); }

private:
    int sampleRate_;
    int heldFrames_;
    Mixer* mixer_ = nullptr;
    double owedFrames_ = 0;  // the fraction of a frame a step's length left over
    std::vector<float> block_;
    std::function<void(const float*, int)> listener_;
};

}  // namespace backend::audio
