// The instruments of the band: noise drums, a click, bass, chord pads and stabs, and singing voices.
#pragma once

#include <cstddef>
#include <vector>

#include "audio/Synth.h"

namespace assetgen::audio {

// Every instrument adds its sound into `out` starting at sample `at`, cut off at the track's end.

struct KickShape {
    double startHz = 160.0;
    double endHz = 48.0;
    double sweepSeconds = 0.035;
    double decaySeconds = 0.11;
};
void renderKick(Samples& out, std::size_t at, float gain, const KickShape& shape);

struct SnareShape {
    double bodyHz = 185.0;
    double noiseHighpassHz = 1400.0;
    double decaySeconds = 0.11;
    bool crushed = false;  // sample-and-hold noise, for the 8-bit kits
};
void renderSnare(Samples& out, std::size_t at, float gain, const SnareShape& shape, Noise& noise);

void renderHiHat(Samples& out, std::size_t at, float gain, double decaySeconds, bool crushed, Noise& noise);
void renderCrash(Samples& out, std::size_t at, float gain, double lengthSeconds, Noise& noise);
void renderClick(Samples& out, std::size_t at, float gain, double hz = 1760.0);

struct BassShape {
    Wave wave = Wave::Saw;
    double cutoffHz = 700.0;
    double releaseSeconds = 0.04;
};
void renderBassNote(Samples& out, std::size_t at, double seconds, double midiNote, float gain,
                    const BassShape& shape);

enum class ChordStyle { Pad, Stabs, Arpeggio };
struct ChordShape {
    ChordStyle style = ChordStyle::Pad;
    Wave wave = Wave::Saw;
    double cutoffHz = 1800.0;
    double detuneCents = 9.0;
};
// Sounds every note of `chord` for `seconds` (a pad or a stab; an arpeggio plays them in turn elsewhere).
void renderChord(Samples& out, std::size_t at, double seconds, const std::vector<double>& midiNotes,
                 float gain, const ChordShape& shape);

// A character's singing voice: an oscillator with vibrato, a vowel-like resonance and its brightness.
struct VoiceTimbre {
    Wave wave = Wave::Triangle;
    double pulseWidth = 0.5;
    double vibratoHz = 5.5;
    double vibratoCents = 18.0;
    double vibratoDelaySeconds = 0.12;
    double brightnessHz = 3200.0;  // lowpass cutoff
    double formantHz = 900.0;      // the vowel's first resonance
    double formantMix = 0.35;
    double detuneCents = 0.0;  // a second, detuned oscillator when not zero
    double growl = 0.0;        // 0..1, amplitude roughness
};

// Attack and release of every sung tone, seconds.
constexpr double kToneAttack = 0.005;
constexpr double kToneRelease = 0.012;

// One sung tone starting exactly at `at`, held `seconds` (the release follows).
void renderTone(Samples& out, std::size_t at, double seconds, double midiNote, float gain,
                const VoiceTimbre& timbre);

}  // namespace assetgen::audio
