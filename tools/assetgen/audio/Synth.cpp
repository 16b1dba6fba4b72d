/*
 * Supplies the parts that sounds are built from: unit conversions, oscillators, envelopes,
 * filters, mixing and peak control. Oscillator and Biquad carry state from sample to sample, so
 * each voice needs its own object, fed in order, while the envelopes depend only on the time
 * passed in. The limiter works on a whole buffer in three stages: the gain each sample needs, the
 * lowest gain coming up, and a smoothed curve that never exceeds it. limitPeaks applies that curve
 * to the same track, while limiterGains hands it out so that one curve can steer several tracks.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace assetgen::audio {

std::size_t msToSample(double ms) {
    // Rounds to the nearest sample. The time must not be negative, as the result is unsigned.
    return static_cast<std::size_t>(std::llround(ms * kSampleRate / 1000.0));
}

std::size_t secondsToSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double midiToHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

float dbToGain(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

namespace {

// The PolyBLEP residual that rounds off a unit step at phase 0 (t and dt in cycles).
double polyBlep(double t, double dt) {
    // Non-zero only within one sample of the jump on either side. At t = 0 it is -1, which puts a
    // saw's first sample at 0, the middle of its jump, instead of -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrapPhase(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

// The clamp keeps both the high and the low part of a square wave present.
Oscillator::Oscillator(Wave wave, double pulseWidth, double startPhase)
    : wave_(wave), pulseWidth_(std::clamp(pulseWidth, 0.02, 0.98)), phase_(wrapPhase(startPhase)) {}

float Oscillator::next(double frequency) {
    // Capped at half a cycle per sample, so the two zones in polyBlep cannot overlap.
    const double dt = std::min(frequency / kSampleRate, 0.5);
    const double t = phase_;
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * kPi * t);
            break;
        case Wave::Triangle:
            value = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
            break;
        case Wave::Saw:
            // The saw drops at the wrap, so the correction for a rising step is subtracted.
            value = 2.0 * t - 1.0 - polyBlep(t, dt);
            break;
        case Wave::Square: {
            value = t < pulseWidth_ ? 1.0 : -1.0;
            value += polyBlep(t, dt);
            // Shifts the phase so that the falling edge at pulseWidth_ lies at 0, where polyBlep
            // expects its step.
            value -= polyBlep(wrapPhase(t - pulseWidth_ + 1.0), dt);
            // Keep narrow pulses centred on zero.
            value -= 2.0 * pulseWidth_ - 1.0;
            break;
        }
    }
    phase_ = wrapPhase(t + dt);
    return static_cast<float>(value);
}

double Adsr::level(double t, double gate) const {
    if (t < 0.0) return 0.0;
    // An attack or decay of 0 is skipped by its comparison, so neither division meets a zero.
    auto held = [this](double at) {
        if (at < attack) return at / attack;
        if (at < attack + decay) return 1.0 - (1.0 - sustain) * (at - attack) / decay;
        return sustain;
    };
    if (t < gate) return held(t);
    if (release <= 0.0 || t >= gate + release) return 0.0;
    // The release starts from the level reached when the gate closed, so short notes do not jump:
    // with an attack of 0.05 s and a gate of 0.025 s it falls from 0.5.
    return held(gate) * (1.0 - (t - gate) / release);
}

double percussiveLevel(double t, double attack, double decayTime) {
    // Lets callers delay a hit by subtracting its start time.
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decayTime);
}

// Dividing by a0 once here spares process() that division on every sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

namespace {

struct CookbookTerms {
    double cosW;
    double alpha;
};

CookbookTerms cookbook(double hz, double q) {
    // Keeping the frequency above zero and below half the sample rate keeps alpha positive, which
    // a stable filter needs.
    const double w = 2.0 * kPi * std::clamp(hz, 10.0, kSampleRate * 0.49) / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::lowpass(double cutoffHz, double q) {
    const auto [c, a] = cookbook(cutoffHz, q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highpass(double cutoffHz, double q) {
    const auto [c, a] = cookbook(cutoffHz, q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::bandpass(double centreHz, double q) {
    const auto [c, a] = cookbook(centreHz, q);
    return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

// Copies the coefficients but not the sample history, so a filter can be swept while it runs.
void Biquad::retune(const Biquad& shape) {
    b0_ = shape.b0_;
    b1_ = shape.b1_;
    b2_ = shape.b2_;
    a1_ = shape.a1_;
    a2_ = shape.a2_;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be moved first, or both slots would hold the newest one.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void mixInto(Samples& target, const Samples& source, std::size_t at, float gain) {
    // Also protects the unsigned subtraction below. A source that runs past the end is cut off.
    if (at >= target.size()) return;
    const std::size_t count = std::min(source.size(), target.size() - at);
    for (std::size_t i = 0; i < count; ++i) target[at + i] += source[i] * gain;
}

namespace {

// Gain each sample needs so that it stays under the ceiling.
std::vector<float> neededGains(const Samples& track, float ceiling) {
    std::vector<float> gains(track.size(), 1.0f);
    for (std::size_t i = 0; i < track.size(); ++i) {
        const float magnitude = std::fabs(track[i]);
        // With a ceiling of 0.5, a sample of -0.8 needs a gain of 0.625.
        if (magnitude > ceiling) gains[i] = ceiling / magnitude;
    }
    return gains;
}

// Running minimum of the next `window` gains (monotonic queue), so the gain drops before a peak arrives.
std::vector<float> lookaheadMinimum(const std::vector<float>& gains, std::size_t window) {
    std::vector<float> result(gains.size(), 1.0f);
    std::deque<std::size_t> candidates;
    std::size_t next = 0;
    for (std::size_t i = 0; i < gains.size(); ++i) {
        // The window covers sample i and the `window` samples after it. Each index enters the
        // queue once and leaves at most once, so the work grows only with the track's length.
        while (next < gains.size() && next <= i + window) {
            while (!candidates.empty() && gains[candidates.back()] >= gains[next]) candidates.pop_back();
            candidates.push_back(next++);
        }
        while (candidates.front() < i) candidates.pop_front();
        // Gains in the queue rise from front to back, so the front is the minimum. An index of i
        // or later is still queued, so it is not empty.
        result[i] = gains[candidates.front()];
    }
    return result;
}

}  // namespace

std::vector<double> limiterGains(const Samples& key, float ceiling, double lookaheadSeconds,
                                 double releaseSeconds) {
    // At least one sample, since the attack step divides by it.
    const std::size_t window = std::max<std::size_t>(1, secondsToSamples(lookaheadSeconds));
    const std::vector<float> target = lookaheadMinimum(neededGains(key, ceiling), window);
    // Steep enough to fall from 1 to 0 within the look-ahead.
    const double attackStep = 1.0 / static_cast<double>(window);
    const double releaseCoefficient = std::exp(-1.0 / (releaseSeconds * kSampleRate));
    std::vector<double> gains(target.size());
    double gain = 1.0;
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] < gain) {
            gain = std::max<double>(target[i], gain - attackStep);
        } else {
            // Recovers exponentially towards the target, quickly at first and then ever more
            // slowly.
            gain = target[i] + (gain - target[i]) * releaseCoefficient;
        }
        // The ramp may not reach a sudden peak in time; never let it pass the ceiling.
        gains[i] = std::min<double>(gain, target[i]);
    }
    return gains;
}

void limitPeaks(Samples& track, float ceiling, double lookaheadSeconds, double releaseSeconds) {
    const std::vector<double> gains = limiterGains(track, ceiling, lookaheadSeconds, releaseSeconds);
    for (std::size_t i = 0; i < track.size(); ++i) {
        // The clamp catches rounding that would land just above the ceiling.
        track[i] = static_cast<float>(std::clamp(track[i] * gains[i], -double(ceiling), double(ceiling)));
    }
}

float peakOf(const Samples& track) {
    float peak = 0.0f;
    for (float s : track) peak = std::max(peak, std::fabs(s));
    return peak;
}

void normalisePeak(Samples& track, float peak) {
    const float current = peakOf(track);
    // Silence has no peak to scale from and is left as it is.
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& s : track) s *= scale;
}

void foldLoopTail(Samples& track, std::size_t loopLength) {
    if (track.size() <= loopLength) {
        // A track shorter than the loop is padded with silence instead.
        track.resize(loopLength, 0.0f);
        return;
    }
    // With a loop of 100 samples, samples 130 and 230 are both added to sample 30, so the tail
    // rings on over the loop's start. loopLength must not be zero here.
    for (std::size_t i = loopLength; i < track.size(); ++i) track[i % loopLength] += track[i];
    track.resize(loopLength);
}

}  // namespace assetgen::audio
