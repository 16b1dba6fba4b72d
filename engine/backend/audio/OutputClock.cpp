#include "backend/audio/OutputClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace backend::audio {

namespace {

// Callback timing wobbles. A callback that comes late (the thread woke late: the device itself did not
// slow down) says little, so the estimate follows a callback that is ahead of it faster than one behind.
constexpr double kCorrectionAhead = 1.0 / 8.0;
constexpr double kCorrectionBehind = 1.0 / 64.0;
// Further off than this (a stall, a device that stopped for a while) and the estimate starts over.
constexpr double kRestartSeconds = 0.05;

}  // namespace

OutputClock::OutputClock(int sampleRate, int queuedFrames)
    : sampleRate_(sampleRate), queuedFrames_(queuedFrames) {}

void OutputClock::onCallback(std::int64_t renderedBefore, std::int64_t framesAsked, double now) {
    onCallback(renderedBefore, framesAsked, now, queuedFrames_);
}

void OutputClock::onCallback(std::int64_t renderedBefore, std::int64_t framesAsked, double now,
                             double heldFrames) {
    const double observed = static_cast<double>(renderedBefore) - heldFrames;
    Estimate& e = estimate_;
    const double predicted = e.base + (now - e.baseTime) * sampleRate_;
    const double error = observed - predicted;
    if (!e.started || std::abs(error) > kRestartSeconds * sampleRate_) {
        e.base = observed;
    } else {
        e.base = predicted + error * (error > 0 ? kCorrectionAhead : kCorrectionBehind);
    }
    e.baseTime = now;
    e.handedOver = static_cast<double>(renderedBefore + framesAsked);
    e.started = true;
    published_.store(e);
}

double OutputClock::monotonicNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double OutputClock::heardFrame(double now) {
    const Estimate e = published_.load();
    if (!e.started) return lastHeard_;
    const double heard = std::min(e.base + (now - e.baseTime) * sampleRate_, e.handedOver);
    lastHeard_ = std::max(lastHeard_, heard);
    return lastHeard_;
}

}  // namespace backend::audio
