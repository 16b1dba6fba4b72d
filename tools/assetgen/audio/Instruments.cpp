/*
 * Synthesises drums, bass, chords and sung tones sample by sample and adds them into an existing
 * track, so overlapping sounds sum. Each renderer first asks how many samples fit, then shapes
 * oscillators or noise with filters and a level curve. Oscillators and filters are made anew for
 * each sound and carry nothing over to the next. The Noise generator belongs to the caller and
 * moves on with each draw, so changing the order of noisy sounds changes their samples.
 */
#include "audio/Instruments.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

namespace {

double secondsAt(std::size_t i) {
    return static_cast<double>(i) / kSampleRate;
}

// How many samples of a sound of `seconds` fit in the track from `at`.
std::size_t fitting(const Samples& out, std::size_t at, double seconds) {
    // Keeps the unsigned subtraction below from wrapping when the start lies past the end. In a
    // track of 1000 samples, a sound at 900 gets at most 100.
    if (at >= out.size()) return 0;
    return std::min(secondsToSamples(seconds), out.size() - at);
}

// 1200 cents is an octave: 1200 gives 2, 0 gives 1, and negative cents give a ratio below 1.
double centsToRatio(double cents) {
    return std::pow(2.0, cents / 1200.0);
}

// Noise that holds each value for a few samples: the grainy hiss of 8-bit noise channels.
class CrushedNoise {
public:
    CrushedNoise(Noise& noise, int hold) : noise_(noise), hold_(hold) {}
    float next() {
        // With a hold of 3 a new value is drawn at samples 0, 3, 6 and so on. Just the sign of the
        // draw is kept, so the output is a two-level wave. The hold must not be zero.
        if (count_++ % hold_ == 0) value_ = noise_.next() > 0.0f ? 1.0f : -1.0f;
        return value_;
    }

private:
    Noise& noise_;
    int hold_;
    int count_ = 0;
    float value_ = 0.0f;
};

}  // namespace

void renderKick(Samples& out, std::size_t at, float gain, const KickShape& shape) {
    const std::size_t count = fitting(out, at, shape.decaySeconds * 6.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = secondsAt(i);
        // The pitch falls exponentially towards endHz. From 150 to 50 Hz it has reached about 87
        // Hz after sweepSeconds, when 37% of the gap is left.
        const double hz = shape.endHz + (shape.startHz - shape.endHz) * std::exp(-t / shape.sweepSeconds);
        // Phase is summed step by step because the frequency keeps changing; computing it as hz
        // times t would give the wrong pitch during the sweep.
        phase += hz / kSampleRate;
        const double body = std::sin(2.0 * kPi * phase) * percussiveLevel(t, 0.001, shape.decaySeconds);
        // The click runs at seven times the body's phase, so it follows the same sweep, but under
        // a much shorter level curve.
        const double click = std::sin(2.0 * kPi * phase * 7.0) * percussiveLevel(t, 0.0005, 0.004) * 0.3;
        out[at + i] += static_cast<float>((body + click) * gain);
    }
}

void renderSnare(Samples& out, std::size_t at, float gain, const SnareShape& shape, Noise& noise) {
    const std::size_t count = fitting(out, at, shape.decaySeconds * 6.0);
    Biquad highpass = Biquad::highpass(shape.noiseHighpassHz);
    CrushedNoise crushed(noise, 3);
    Oscillator body(Wave::Sine);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = secondsAt(i);
        // One source is advanced per sample: plain noise draws each time, crushed noise every
        // third time.
        const float raw = shape.crushed ? crushed.next() * 0.6f : noise.next();
        const double rattle = highpass.process(raw) * percussiveLevel(t, 0.001, shape.decaySeconds);
        // The drum's tone starts 30% sharp and settles within a few hundredths of a second: a 200
        // Hz body begins at 260 Hz and is near 222 Hz after 10 ms. Its shorter decay lets the
        // rattle outlast it.
        const double tone = body.next(shape.bodyHz * (1.0 + 0.3 * std::exp(-t / 0.01))) *
                            percussiveLevel(t, 0.001, shape.decaySeconds * 0.45);
        out[at + i] += static_cast<float>((rattle * 0.75 + tone * 0.6) * gain);
    }
}

void renderHiHat(Samples& out, std::size_t at, float gain, double decaySeconds, bool crushed, Noise& noise) {
    const std::size_t count = fitting(out, at, decaySeconds * 6.0);
    Biquad highpass = Biquad::highpass(7000.0);
    // Run after the first filter for a steeper cut. It must be a separate object, since a biquad
    // remembers its own past samples.
    Biquad secondPole = Biquad::highpass(7000.0);
    CrushedNoise grainy(noise, 2);
    for (std::size_t i = 0; i < count; ++i) {
        const float raw = crushed ? grainy.next() * 0.7f : noise.next();
        const double level = percussiveLevel(secondsAt(i), 0.0005, decaySeconds);
        out[at + i] += static_cast<float>(secondPole.process(highpass.process(raw)) * level * gain);
    }
}

void renderCrash(Samples& out, std::size_t at, float gain, double lengthSeconds, Noise& noise) {
    const std::size_t count = fitting(out, at, lengthSeconds);
    Biquad highpass = Biquad::highpass(3500.0);
    Biquad shimmer = Biquad::bandpass(6200.0, 1.5);
    // Here the caller gives the full length and the decay is derived from it, the reverse of the
    // other drums: a 2 second crash uses 0.4.
    const double fade = lengthSeconds / 5.0;
    for (std::size_t i = 0; i < count; ++i) {
        const float raw = noise.next();
        const double level = percussiveLevel(secondsAt(i), 0.002, fade);
        // Both filters take the same raw sample side by side, so the band around 6200 Hz is added
        // on top of the hiss.
        const double value = highpass.process(raw) * 0.8 + shimmer.process(raw) * 0.9;
        out[at + i] += static_cast<float>(value * level * gain);
    }
}

void renderClick(Samples& out, std::size_t at, float gain, double hz) {
    const std::size_t count = fitting(out, at, 0.03);
    Oscillator tone(Wave::Sine);
    for (std::size_t i = 0; i < count; ++i) {
        out[at + i] +=
            static_cast<float>(tone.next(hz) * percussiveLevel(secondsAt(i), 0.0008, 0.006) * gain);
    }
}

void renderBassNote(Samples& out, std::size_t at, double seconds, double midiNote, float gain,
                    const BassShape& shape) {
    const Adsr envelope{0.004, 0.08, 0.7, shape.releaseSeconds};
    // Counts the envelope's total length rather than the bare note length, leaving room for the
    // release.
    const std::size_t count = fitting(out, at, envelope.totalLength(seconds));
    Oscillator oscillator(shape.wave, 0.5);
    Oscillator sub(Wave::Sine);
    Biquad lowpass = Biquad::lowpass(shape.cutoffHz, 0.9);
    const double hz = midiToHz(midiNote);
    for (std::size_t i = 0; i < count; ++i) {
        const double level = envelope.level(secondsAt(i), seconds);
        // The sine bypasses the low-pass, so the fundamental stays solid even with a low cutoff.
        const double value = lowpass.process(oscillator.next(hz)) * 0.7 + sub.next(hz) * 0.45;
        out[at + i] += static_cast<float>(value * level * gain);
    }
}

void renderChord(Samples& out, std::size_t at, double seconds, const std::vector<double>& midiNotes,
                 float gain, const ChordShape& shape) {
    const bool pad = shape.style == ChordStyle::Pad;
    const Adsr envelope = pad ? Adsr{0.08, 0.3, 0.75, 0.15} : Adsr{0.004, 0.09, 0.35, 0.05};
    const std::size_t count = fitting(out, at, envelope.totalLength(seconds));
    for (std::size_t n = 0; n < midiNotes.size(); ++n) {
        const double hz = midiToHz(midiNotes[n]);
        // One oscillator is tuned down and the other up by this ratio, so 10 cents puts them 20
        // apart with the note's pitch in the middle.
        const double spread = centsToRatio(shape.detuneCents);
        Oscillator low(shape.wave, 0.5, 0.13 * static_cast<double>(n));
        Oscillator high(shape.wave, 0.5, 0.61 + 0.07 * static_cast<double>(n));
        Biquad lowpass = Biquad::lowpass(shape.cutoffHz);
        // Sharing the gain keeps chords of different sizes at similar loudness: 0.6 over three
        // notes is 0.2 each. An empty chord never gets here, so the division has no zero case.
        const float noteGain = gain / static_cast<float>(midiNotes.size());
        for (std::size_t i = 0; i < count; ++i) {
            const double level = envelope.level(secondsAt(i), seconds);
            const double value = lowpass.process(0.5f * (low.next(hz / spread) + high.next(hz * spread)));
            out[at + i] += static_cast<float>(value * level * noteGain);
        }
    }
}

namespace {

// Depth is zero until the delay has passed, then grows to full over 0.15 seconds, so short notes
// stay steady. With a delay of 0.2, half the depth is reached at 0.275.
double vibratoCentsAt(double t, const VoiceTimbre& timbre) {
    const double depth = timbre.vibratoCents * std::clamp((t - timbre.vibratoDelaySeconds) / 0.15, 0.0, 1.0);
    return depth * std::sin(2.0 * kPi * timbre.vibratoHz * t);
}

}  // namespace

void renderTone(Samples& out, std::size_t at, double seconds, double midiNote, float gain,
                const VoiceTimbre& timbre) {
    const Adsr envelope{kToneAttack, 0.06, 0.85, kToneRelease};
    const std::size_t count = fitting(out, at, envelope.totalLength(seconds));
    Oscillator main(timbre.wave, timbre.pulseWidth);
    Oscillator detuned(timbre.wave, timbre.pulseWidth, 0.37);
    Oscillator roughness(Wave::Sine);
    Biquad lowpass = Biquad::lowpass(timbre.brightnessHz);
    Biquad formant = Biquad::bandpass(timbre.formantHz, 2.5);
    const double baseHz = midiToHz(midiNote);
    const double detuneRatio = centsToRatio(timbre.detuneCents);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = secondsAt(i);
        const double hz = baseHz * centsToRatio(vibratoCentsAt(t, timbre));
        double value = main.next(hz);
        // The weights add up to 1, so detuning does not raise the peak level. At zero cents the
        // second oscillator is not run at all.
        if (timbre.detuneCents != 0.0) value = 0.6 * value + 0.4 * detuned.next(hz * detuneRatio);
        // A 31 Hz sine swings the level between 1 and 1 - growl, so a growl of 0.5 dips to half
        // volume.
        if (timbre.growl > 0.0) value *= 1.0 - timbre.growl * 0.5 * (1.0 + roughness.next(31.0));
        const float bright = lowpass.process(static_cast<float>(value));
        // The formant band is taken from the already low-passed signal and boosted threefold: a
        // mix of 0.3 gives 0.7 of the plain tone plus 0.9 of the band.
        const double voiced =
            bright * (1.0 - timbre.formantMix) + formant.process(bright) * timbre.formantMix * 3.0;
        out[at + i] += static_cast<float>(voiced * envelope.level(t, seconds) * gain);
    }
}

}  // namespace assetgen::audio
