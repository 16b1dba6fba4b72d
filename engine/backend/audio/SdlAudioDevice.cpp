/*
 * Plays the mixer through SDL's audio callback. open() brings up the audio subsystem, a paused
 * device and its clock; start() sets the mixer and unpauses. SDL's thread then calls fill() for
 * each buffer, which informs the clock before it renders. Once a device is open, the destructor
 * closes it and then gives the subsystem back; a failed open() does that itself.
 */
#include "backend/audio/SdlAudioDevice.h"

#include <algorithm>
#include <string>

#include "backend/audio/AudioFormat.h"
#include "backend/audio/Mixer.h"
#include "haxe/Log.h"

namespace backend::audio {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TRACE(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kMaxBlockFrames;
    wanted.callback = &SdlAudioDevice::fill;
    std::unique_ptr<SdlAudioDevice> self(new SdlAudioDevice());
    wanted.userdata = self.get();  // no callback runs before start() unpauses the device
    SDL_AudioSpec got{};
    // The rate may differ (the mixer follows it); format, channels and block size are SDL's to convert.
    self->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (self->device_ == 0) {
        TRACE(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    self->sampleRate_ = got.freq;
    // The callback is told no latency, so one buffer of the granted size stands for what is still
    // ahead of the listener.
    self->clock_.emplace(got.freq, got.samples);
    return self;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::start(Mixer& mixer) {
    // Keeps the callback out while mixer_ changes.
    SDL_LockAudioDevice(device_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::fill(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioDevice*>(self)->fill(reinterpret_cast<float*>(stream),
                                             bytes / static_cast<int>(sizeof(float) * kChannels));
}

void SdlAudioDevice::fill(float* out, int frames) {
    if (!mixer_) {
        std::fill_n(out, frames * kChannels, 0.0f);
        return;
    }
    clock_->onCallback(mixer_->renderedFrames(), frames, OutputClock::monotonicNow());
    while (frames > 0) {
        // A granted buffer can exceed what the mixer takes at once: 1024 frames go as two blocks
        // of 512.
        const int block = std::min(frames, kMaxBlockFrames);
        mixer_->render(out, block);
        out += block * kChannels;
        frames -= block;
    }
}

double SdlAudioDevice::heardFrame() {
    return clock_->heardFrame(OutputClock::monotonicNow());
}

// A device merely paused, as before start(), has another status and does not count as lost.
bool SdlAudioDevice::lost() {
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

}  // namespace backend::audio
