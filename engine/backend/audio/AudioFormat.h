// The mixer's output format and the limits every audio device honours.
#pragma once

namespace backend::audio {

// Every voice is mixed to interleaved stereo float at the device's rate, 48 kHz when it can be had.
constexpr int kPreferredRate = 48000;
constexpr int kChannels = 2;
// Largest block the mixer renders at once; the SDL device never asks for more per callback.
constexpr int kMaxBlockFrames = 512;

}  // namespace backend::audio
