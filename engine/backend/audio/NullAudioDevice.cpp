/*
 * Drives the mixer without hardware: elapsed time becomes frames, rendered on the calling thread
 * and passed to the listener if there is one.
 */
#include "backend/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "backend/audio/AudioFormat.h"
#include "backend/audio/Mixer.h"

namespace backend::audio {

NullAudioDevice::NullAudioDevice(int sampleRate, int heldFrames)
    : sampleRate_(sampleRate), heldFrames_(heldFrames), block_(static_cast<std::size_t>(kMaxBlockFrames) * kChannels) {}

void NullAudioDevice::start(Mixer& mixer) {
    mixer_ = &mixer;
    mixer.decodeInPlace(true);
}

void NullAudioDevice::advance(double elapsedSeconds) {
    // Written as a negation so that NaN is turned away too.
    if (!mixer_ || !(elapsedSeconds > 0)) return;
    owedFrames_ += elapsedSeconds * sampleRate_;
    // The fraction is carried over: 100.5 owed renders 100 and keeps 0.5. The small allowance lets
    // 479.9999999 count as 480.
    auto frames = static_cast<std::int64_t>(std::floor(owedFrames_ + 1e-6));
    owedFrames_ = std::max(0.0, owedFrames_ - static_cast<double>(frames));
    while (frames > 0) {
        const int block = static_cast<int>(std::min<std::int64_t>(frames, kMaxBlockFrames));
        mixer_->render(block_.data(), block);
        if (listener_) listener_(block_.data(), block);
        frames -= block;
    }
}

double NullAudioDevice::heardFrame() {
    return mixer_ ? static_cast<double>(std::max<std::int64_t>(0, mixer_->renderedFrames() - heldFrames_)) : 0.0;
}

}  // namespace backend::audio
