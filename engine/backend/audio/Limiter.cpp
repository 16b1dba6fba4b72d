#include "backend/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace backend::audio {

namespace {

// Fast enough that a drum hit is mostly caught by the gain rather than by the knee, slow enough that
// the gain does not follow the waveform itself.
constexpr double kAttackSeconds = 0.0015;
// A held peak covers a whole period of a 40 Hz bass, so the gain does not ripple with it.
constexpr double kHoldSeconds = 0.025;
constexpr double kReleaseSeconds = 0.15;
// The knee's width: from the threshold up to the ceiling.
constexpr float kKnee = Limiter::kCeiling - Limiter::kThreshold;

float coefficient(double seconds, int sampleRate) {
    return static_cast<float>(std::exp(-1.0 / (seconds * sampleRate)));
}

bool quiet(float sample) {
    return std::fabs(sample) <= Limiter::kThreshold;  // false for NaN too
}

}  // namespace

Limiter::Limiter(int sampleRate)
    : attack_(1.0f - coefficient(kAttackSeconds, sampleRate)),
      releaseFactor_(coefficient(kReleaseSeconds, sampleRate)),
      holdFrames_(static_cast<int>(kHoldSeconds * sampleRate)) {}

void Limiter::process(float* samples, int frames) {
    for (int n = 0; n < frames; ++n) {
        float* frame = samples + 2 * n;
        if (gain_ == 1.0f && quiet(frame[0]) && quiet(frame[1])) continue;  // at rest: untouched
        limitFrame(frame);
    }
}

void Limiter::limitFrame(float* frame) {
    for (int c = 0; c < 2; ++c)
        if (!std::isfinite(frame[c])) frame[c] = 0.0f;
    const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
    if (peak >= level_) {
        level_ = peak;
        holdLeft_ = holdFrames_;
    } else if (holdLeft_ > 0) {
        --holdLeft_;
    } else {
        level_ = std::max(peak, level_ * releaseFactor_);
    }
    const float wanted = level_ > kThreshold ? kThreshold / level_ : 1.0f;
    gain_ = wanted < gain_ ? gain_ + (wanted - gain_) * attack_ : wanted;
    frame[0] = bend(frame[0] * gain_);
    frame[1] = bend(frame[1] * gain_);
}

// Above the threshold the curve leaves the straight line with the same slope and flattens towards the
// ceiling, so nothing flat-tops and nothing passes full scale.
float Limiter::bend(float sample) {
    const float size = std::fabs(sample);
    if (size <= kThreshold) return sample;
    const float over = size - kThreshold;
    const float bent = kThreshold + kKnee * over / (over + kKnee);
    return std::copysign(std::min(bent, kCeiling), sample);
}

}  // namespace backend::audio
