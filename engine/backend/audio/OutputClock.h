// Which output frame the listener hears now, from the device's callbacks and the monotonic clock.
#pragma once

#include <cstdint>

#include "backend/audio/Seqlock.h"

namespace backend::audio {

class OutputClock {
public:
    // `queuedFrames`: what the device still holds ahead of the listener when it asks for more.
    OutputClock(int sampleRate, int queuedFrames);

    // Device thread, at the start of each callback: `renderedBefore` frames were handed over before it.
    void onCallback(std::int64_t renderedBefore, std::int64_t framesAsked, double now);
    // The same where the device says how much it still holds ahead of the listener (`heldFrames`: its
    // buffer, the server's queue and the server's output latency).
    void onCallback(std::int64_t renderedBefore, std::int64_t framesAsked, double now, double heldFrames);
    // Any one thread: the output frame heard at `now`, smooth and never going back.
    double heardFrame(double now);
    // The monotonic clock every device reads `now` from, in seconds.
    static double monotonicNow();

private:
    // Heard frame = base + (now - baseTime) * rate, never beyond what was handed over.
    struct Estimate {
        double base = 0;
        double baseTime = 0;
        double handedOver = 0;
        bool started = false;
    };

    int sampleRate_;
    int queuedFrames_;
    Estimate estimate_;  // device thread
    Seqlock<Estimate> published_;
    double lastHeard_ = 0;  // reader
};

}  // namespace backend::audio
