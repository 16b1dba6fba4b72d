// Where the mixer's output goes: the sound card, or nowhere at the pace of the game's clock.
#pragma once

#include <cstdint>

namespace backend::audio {

class Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual int sampleRate() const = 0;
    // Starts pulling frames from `mixer` (which runs at sampleRate()).
    virtual void start(Mixer& mixer) = 0;
    // Once per engine step, before the sounds are sampled, with the step's length in seconds.
    virtual void advance(double elapsedSeconds) = 0;
    // The output frame the listener hears now (fractional between callbacks).
    virtual double heardFrame() = 0;
    // True once the device has gone away; the engine then carries on without it.
    virtual bool lost() = 0;
};

}  // namespace backend::audio
