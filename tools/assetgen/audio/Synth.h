// The synthesiser's building blocks: band-limited oscillators, envelopes, filters, mixing and the limiter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/Rng.h"

namespace assetgen::audio {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// One mono track at kSampleRate, samples in [-1, 1].
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// Sample index of a time in milliseconds: sample 0 is time 0.
std::size_t msToSample(double ms);
std::size_t secondsToSamples(double seconds);
double midiToHz(double midiNote);
float dbToGain(double db);

// A phase-accumulating oscillator; square (any pulse width) and saw are band-limited with PolyBLEP.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double pulseWidth = 0.5, double startPhase = 0.0);
    float next(double frequency);

private:
    Wave wave_;
    double pulseWidth_;
    double phase_;
};

// Attack, decay, sustain level and release; times in seconds, the gate is how long the key is held.
struct Adsr {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.8;
    double release = 0.02;

    double level(double t, double gate) const;
    double totalLength(double gate) const { return gate + release; }
};

// Exponential decay from 1 with the given time constant (seconds), after a short linear attack.
double percussiveLevel(double t, double attack, double decayTime);

// Second-order filter from the audio-EQ cookbook.
class Biquad {
public:
    static Biquad lowpass(double cutoffHz, double q = 0.7071);
    static Biquad highpass(double cutoffHz, double q = 0.7071);
    static Biquad bandpass(double centreHz, double q);
    float process(float x);
    // Takes another filter's response and keeps this one's memory: for sweeping filters.
    void retune(const Biquad& shape);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// White noise in [-1, 1], seeded from the sound's id so every render repeats.
class Noise {
public:
    explicit Noise(std::string_view seedText) : rng_(seedText) {}
    float next() { return static_cast<float>(rng_.range(-1.0, 1.0)); }

private:
    Rng rng_;
};

// Adds `source` into `target` starting at sample `at`, scaled by `gain`; grows nothing.
void mixInto(Samples& target, const Samples& source, std::size_t at, float gain = 1.0f);

// Adds a sample at `index` when it lies inside the track.
inline void addAt(Samples& target, std::size_t index, float value) {
    if (index < target.size()) target[index] += value;
}

// Look-ahead peak limiter: no sample ends above `ceiling`, gain recovers over `releaseSeconds`.
void limitPeaks(Samples& track, float ceiling, double lookaheadSeconds = 0.003, double releaseSeconds = 0.08);
// The gain that limiter gives each sample of `key`; applied to tracks that add up to `key`, their sum
// stays under `ceiling` too.
std::vector<double> limiterGains(const Samples& key, float ceiling, double lookaheadSeconds = 0.003,
                                 double releaseSeconds = 0.08);

// Scales the track so its largest magnitude is `peak` (silence stays silence).
void normalisePeak(Samples& track, float peak);

float peakOf(const Samples& track);

// Adds the overflow past `loopLength` back onto the start, so a looped track continues its tails seamlessly.
void foldLoopTail(Samples& track, std::size_t loopLength);

}  // namespace assetgen::audio
