// The sound card through SDL2: 48 kHz stereo float in blocks of at most 512 frames, mixed on SDL's thread.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "backend/audio/AudioDevice.h"
#include "backend/audio/OutputClock.h"

namespace backend::audio {

class SdlAudioDevice : public AudioDevice {
public:
    // Null, after one log line, when there is no sound card to open.
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int sampleRate() const override { return sampleRate_; }
    void start(Mixer& mixer) override;
    void advance(double) override {}
    double heardFrame() override;
    bool lost() override;

private:
    SdlAudioDevice() = default;
    static void fill(void* self, Uint8* stream, int bytes);
    void fill(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
    Mixer* mixer_ = nullptr;
    std::optional<OutputClock> clock_;
};

}  // namespace backend::audio
