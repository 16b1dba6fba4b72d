/*
 * Synthesises short sound effects from oscillators, noise and filters, and lists them by key in
 * one table. A recipe starts from a silent buffer of fixed length, adds layers at chosen times,
 * filters them where needed and ends in finished(), which fades the end and then sets the peak.
 * Because the peak is set last, gains inside a recipe decide the balance of its layers and how
 * hard the limiter works, not the final loudness. Recipes create their own oscillators, filters
 * and noise, so they share no running state and can be rendered in any order.
 */
#include "audio/SoundEffects.h"

#include <algorithm>
#include <cmath>

#include "audio/Instruments.h"

namespace assetgen::audio {

void fadeEdges(Samples& track, double fadeInSeconds, double fadeOutSeconds) {
    // A fade longer than the track is cut to the track's length. A fade of 0 seconds gives a count
    // of 0, so its loop, and the division in it, never runs.
    const std::size_t in = std::min(track.size(), secondsToSamples(fadeInSeconds));
    const std::size_t out = std::min(track.size(), secondsToSamples(fadeOutSeconds));
    // The first sample becomes 0 and the sample after the fade is the first at full level: a
    // four-sample fade multiplies by 0, 0.25, 0.5 and 0.75.
    for (std::size_t i = 0; i < in; ++i) track[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) {
        // Counts back from the end, so the very last sample becomes 0.
        track[track.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void masterTo(Samples& track, double peakDb) {
    const float ceiling = dbToGain(peakDb);
    // The limiter only pulls down what exceeds the ceiling; normalising afterwards puts the peak
    // on it, also for tracks that were quieter.
    limitPeaks(track, ceiling);
    normalisePeak(track, ceiling);
}

namespace {

double timeOf(std::size_t i) {
    return static_cast<double>(i) / kSampleRate;
}

Samples blank(double seconds) {
    return Samples(secondsToSamples(seconds), 0.0f);
}

Samples finished(Samples track, double peakDb = kFullPeakDb, double fadeOutSeconds = 0.01) {
    // There is no fade-in, so the attack stays sharp. The fade-out comes before mastering: were
    // the loudest sample inside the fade, fading afterwards would leave the effect below its peak
    // level.
    fadeEdges(track, 0.0, fadeOutSeconds);
    masterTo(track, peakDb);
    return track;
}

// A tone gliding from one pitch to another, shaped by an envelope over its length.
struct Glide {
    // Recipes fill these fields by position, as in Glide{Wave::Square, 330.0, 330.0}, so their
    // order matters.
    Wave wave = Wave::Saw;
    // Both pitches must be above zero, since the glide is worked out from their ratio.
    double startHz = 440.0;
    double endHz = 440.0;
    // Affects square waves only.
    double pulseWidth = 0.5;
    double vibratoHz = 0.0;
    // How far the pitch swings to either side, in hundredths of a semitone.
    double vibratoCents = 0.0;
};

void renderGlide(Samples& out, double atSeconds, double seconds, const Glide& glide, const Adsr& envelope,
                 float gain) {
    // The start must lie within the buffer: out.size() - at is unsigned and would wrap round to a
    // huge count.
    const std::size_t at = secondsToSamples(atSeconds);
    const std::size_t count = std::min(secondsToSamples(envelope.totalLength(seconds)), out.size() - at);
    Oscillator oscillator(glide.wave, glide.pulseWidth);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = timeOf(i);
        // Once the gate is over, progress stays at 1 and the release sounds at endHz.
        const double progress = std::min(1.0, t / seconds);
        // Glides by equal musical intervals rather than equal Hz: halfway from 700 to 1800 Hz it
        // is at about 1122 Hz, not 1250.
        double hz = glide.startHz * std::pow(glide.endHz / glide.startHz, progress);
        // 1200 cents make an octave, so 80 cents swing the pitch between about 0.955 and 1.047
        // times its value.
        hz *= std::pow(2.0, glide.vibratoCents * std::sin(2.0 * kPi * glide.vibratoHz * t) / 1200.0);
        // Adds to what is there, so several glides can be layered in one buffer.
        out[at + i] += static_cast<float>(oscillator.next(hz) * envelope.level(t, seconds) * gain);
    }
}

// Runs a whole track through a filter, in place.
void filterTrack(Samples& track, Biquad filter) {
    // The filter is passed by value, so the caller's own copy keeps its history.
    for (float& s : track) s = filter.process(s);
}

// ---- menus and text -------------------------------------------------------------------------------------

Samples bell(double hz, double seconds) {
    Samples out = blank(seconds);
    Oscillator fundamental(Wave::Sine), second(Wave::Sine), third(Wave::Sine);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The higher partials are quieter and die away sooner, which leaves a pure tone after a
        // bright strike. The third sits at 3.01 rather than 3 times the pitch, so it is slightly
        // out of tune with the others. The sum can near 1.6, and callers scale it down when
        // mixing.
        const double value = fundamental.next(hz) * percussiveLevel(t, 0.002, 0.25) +
                             second.next(hz * 2.0) * percussiveLevel(t, 0.002, 0.12) * 0.4 +
                             third.next(hz * 3.01) * percussiveLevel(t, 0.002, 0.06) * 0.2;
        out[i] = static_cast<float>(value);
    }
    return out;
}

Samples confirmMenu() {
    Samples out = blank(0.8);
    mixInto(out, bell(midiToHz(88), 0.7), 0, 0.6f);                      // E6
    mixInto(out, bell(midiToHz(95), 0.7), secondsToSamples(0.1), 0.6f);  // B6
    // The second bell fills the buffer to its end, 0.1 + 0.7 = 0.8 s, and still rings at about 6%
    // there, hence a fade longer than the default.
    return finished(out, kFullPeakDb, 0.05);
}

// A short burst of band-passed noise: the tick in clicks and scrolls.
void addNoiseTick(Samples& out, const char* seed, double centreHz, double q, double decaySeconds,
                  float gain) {
    Noise noise(seed);
    Biquad band = Biquad::bandpass(centreHz, q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The tick rises within 0.4 ms and then decays, so it is over early however long the
        // buffer is.
        out[i] += static_cast<float>(band.process(noise.next()) *
                                     percussiveLevel(timeOf(i), 0.0004, decaySeconds) * gain);
    }
}

Samples scrollMenu() {
    Samples out = blank(0.07);
    renderClick(out, 0, 0.8f, 1200.0);
    addNoiseTick(out, "sounds/scrollMenu", 3000.0, 1.2, 0.004, 0.5f);
    // Peaks 3 dB below the default level.
    return finished(out, -6.0);
}

Samples cancelMenu() {
    Samples out = blank(0.25);
    const Adsr blip{0.004, 0.03, 0.6, 0.02};
    renderGlide(out, 0.0, 0.09, Glide{Wave::Square, 330.0, 330.0}, blip, 0.5f);
    // The first blip ends at 0.09 + 0.02 = 0.11 s, just as this lower one starts.
    renderGlide(out, 0.11, 0.1, Glide{Wave::Square, 247.0, 240.0}, blip, 0.5f);
    // Filtering the finished mix takes the edge off both square waves at once.
    filterTrack(out, Biquad::lowpass(1500.0));
    return finished(out, -3.0);
}

Samples clickText() {
    Samples out = blank(0.06);
    renderClick(out, 0, 0.6f, 800.0);
    addNoiseTick(out, "sounds/clickText", 3000.0, 1.5, 0.005, 1.0f);
    return finished(out, -4.0);
}

Samples pixelText() {
    Samples out = blank(0.03);
    renderGlide(out, 0.0, 0.026, Glide{Wave::Square, 880.0, 880.0}, Adsr{0.001, 0.01, 0.7, 0.003}, 0.5f);
    // The blip lasts 26 + 3 = 29 ms, so the default 10 ms fade would eat a third of it.
    return finished(out, -6.0, 0.002);
}

Samples gfBlip(double hz) {
    Samples out = blank(0.1);
    VoiceTimbre voice;
    voice.formantHz = 1100.0;
    voice.formantMix = 0.5;
    // Without vibrato the short blip holds a steady pitch.
    voice.vibratoCents = 0.0;
    // renderTone takes a MIDI note, so this is midiToHz turned round: 440 Hz gives 69 and 523 Hz
    // gives about 72.
    renderTone(out, 0, 0.07, 12.0 * std::log2(hz / 440.0) + 69.0, 0.6f, voice);
    return finished(out, -3.0);
}

// ---- misses ---------------------------------------------------------------------------------------------

Samples missBuzz(double hz, double seconds) {
    Samples out = blank(seconds);
    const Adsr envelope{0.005, seconds * 0.5, 0.4, seconds * 0.3};
    // Gate and release are 0.7 and 0.3 of the length, so the buzz fills its buffer exactly
    // whatever the length.
    const double gate = seconds * 0.7;
    renderGlide(out, 0.0, gate, Glide{Wave::Square, hz, hz * 0.85}, envelope, 0.4f);
    // A second, thinner square starts 3% higher and falls a little less, so the two beat roughly
    // against each other: 113.3 against 110 Hz at the start of missnote1.
    renderGlide(out, 0.0, gate, Glide{Wave::Square, hz * 1.03, hz * 0.87, 0.3}, envelope, 0.3f);
    filterTrack(out, Biquad::lowpass(900.0));
    return finished(out);
}

// ---- the countdown --------------------------------------------------------------------------------------

// A sung syllable: a pitch with two vowel resonances.
struct Syllable {
    // The pitch the syllable settles on; the chip versions use this and the length but not the
    // formants.
    double hz;
    double firstFormant;
    double secondFormant;
    double seconds;
};

// The pitches climb G4, A4, B4, D5 through the countdown. The spoken, pixel and evil versions all
// read these values, so a change here alters all three.
constexpr Syllable kThree{392.0, 300.0, 2300.0, 0.22};
constexpr Syllable kTwo{440.0, 350.0, 900.0, 0.22};
constexpr Syllable kOne{494.0, 640.0, 1190.0, 0.22};
constexpr Syllable kGo{587.0, 550.0, 1000.0, 0.27};

Samples spoken(const Syllable& syllable, bool brightest) {
    Samples out = blank(syllable.seconds);
    const Adsr envelope{0.005, 0.05, 0.7, 0.04};
    // Leaves room for the 40 ms release plus 5 ms of silence: with 0.22 s the gate is 0.175 s and
    // the tone ends at 0.215 s.
    const double gate = syllable.seconds - 0.045;
    // Starts 4% sharp and falls onto the pitch. A saw has all the harmonics, which gives the two
    // resonances something to pick out.
    renderGlide(out, 0.0, gate, Glide{Wave::Saw, syllable.hz * 1.04, syllable.hz}, envelope, 0.6f);
    Biquad first = Biquad::bandpass(syllable.firstFormant, 3.0);
    Biquad second = Biquad::bandpass(syllable.secondFormant, 4.0);
    Biquad air = Biquad::highpass(2500.0);
    const double airMix = brightest ? 0.6 : 0.1;
    for (float& s : out) {
        // The filters run side by side on the same input, so the dry sample is kept before s is
        // overwritten.
        const float dry = s;
        s = static_cast<float>(first.process(dry) * 1.5 + second.process(dry) + air.process(dry) * airMix +
                               dry * 0.15);
    }
    return finished(out, kFullPeakDb, 0.005);
}

Samples chipSyllable(const Syllable& syllable, double pitchScale, double detuneCents, double pulseWidth) {
    Samples out = blank(syllable.seconds);
    const Adsr envelope{0.002, 0.04, 0.75, 0.03};
    // The same arrangement as in spoken(), with a 30 ms release and 5 ms of silence.
    const double gate = syllable.seconds - 0.035;
    const double hz = syllable.hz * pitchScale;
    renderGlide(out, 0.0, gate, Glide{Wave::Square, hz, hz, pulseWidth}, envelope, 0.4f);
    if (detuneCents != 0.0) {
        const double detuned = hz * std::pow(2.0, detuneCents / 1200.0);
        // The evil versions halve the pitch and add a voice 28 cents sharp that sinks by 6%: for
        // kThree, 196 Hz stands against one going from about 199 to 187 Hz, so the beating slows
        // and then quickens.
        renderGlide(out, 0.0, gate, Glide{Wave::Square, detuned, detuned * 0.94, pulseWidth}, envelope, 0.4f);
    }
    return finished(out, kFullPeakDb, 0.005);
}

// ---- game over ------------------------------------------------------------------------------------------

// The wah: a resonance that opens and closes over the note.
void sweepWah(Samples& note, double seconds) {
    Biquad wah = Biquad::bandpass(400.0, 2.0);
    for (std::size_t i = 0; i < note.size(); ++i) {
        // Rises from 0 to 1 at mid-note and returns to 0, where the min holds it during the
        // release.
        const double opening = std::sin(kPi * std::min(1.0, timeOf(i) / seconds));
        // The resonance moves between 400 and 1600 Hz. New coefficients every 32 samples save
        // work, and retune keeps the filter's history so that the steps do not click.
        if (i % 32 == 0) wah.retune(Biquad::bandpass(400.0 + 1200.0 * opening, 2.0));
        // Loudness follows the opening too, from 0.3 up to full.
        note[i] = static_cast<float>(wah.process(note[i]) * 2.0 * (0.3 + 0.7 * opening));
    }
}

// Four falling trombone-like notes, the last one long: wah, wah, wah, waaah.
Samples lossSting(bool chip) {
    Samples out = blank(1.2);
    struct Wah {
        double at;
        double seconds;
        double hz;
    };
    // Each note is a semitone below the one before. The last one ends at 0.75 + 0.36 + 0.04 = 1.15
    // s, inside the 1.2 s buffer.
    constexpr Wah kWahs[] = {{0.0, 0.2, 466.0}, {0.25, 0.2, 440.0}, {0.5, 0.2, 415.0}, {0.75, 0.36, 392.0}};
    for (const Wah& wah : kWahs) {
        // The extra 0.05 s holds the 0.04 s release.
        Samples note = blank(wah.seconds + 0.05);
        // The last note is recognised by its exact pitch, so changing 392.0 in the table means
        // changing it here as well.
        const bool last = wah.hz == 392.0;
        Glide glide{chip ? Wave::Square : Wave::Saw, wah.hz, last ? wah.hz * 0.94 : wah.hz};
        if (last) {
            glide.vibratoHz = 6.0;
            glide.vibratoCents = 30.0;
        }
        renderGlide(note, 0.0, wah.seconds, glide, Adsr{0.01, 0.05, 0.8, 0.04}, 0.5f);
        // Each note is filtered in its own buffer before mixing, so the wah of one never colours
        // the next. The chip version stays dry.
        if (!chip) sweepWah(note, wah.seconds);
        mixInto(out, note, secondsToSamples(wah.at));
    }
    return finished(out, kFullPeakDb, 0.04);
}

// ---- stage sounds ---------------------------------------------------------------------------------------

Samples thunder(const char* seed, double seconds, double rumbleHz, double secondCrackAt) {
    Samples out = blank(seconds);
    Noise noise(seed);
    Biquad crackFilter = Biquad::highpass(1200.0);
    Biquad rumbleA = Biquad::lowpass(rumbleHz, 0.9);
    Biquad rumbleB = Biquad::lowpass(rumbleHz * 1.5);
    // By the end the rumble has fallen to about 3%, and the long fade-out takes away the rest.
    const double rumbleDecay = seconds / 3.5;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // One noise value feeds both layers, and their filters run on every sample so that their
        // histories stay unbroken.
        const float raw = noise.next();
        // percussiveLevel is 0 for negative times, so the second, weaker crack stays silent until
        // secondCrackAt.
        const double crack =
            crackFilter.process(raw) *
            (percussiveLevel(t, 0.001, 0.07) + 0.6 * percussiveLevel(t - secondCrackAt, 0.001, 0.05));
        // Two slow sines multiplied together make the rumble swell unevenly, between 0.2 and 1
        // times its level.
        const double rolls = 0.6 + 0.4 * std::sin(2.0 * kPi * 3.1 * t) * std::sin(2.0 * kPi * 0.7 * t + 1.0);
        const double rumble =
            rumbleB.process(rumbleA.process(raw)) * 6.0 * percussiveLevel(t, 0.06, rumbleDecay);
        out[i] = static_cast<float>(crack * 0.8 + rumble * rolls);
    }
    return finished(out, kFullPeakDb, 0.3);
}

// A car going by: an engine tone and wind noise, louder and higher as it nears, lower as it leaves.
Samples carPass(const char* seed, double seconds, double engineHz) {
    Samples out = blank(seconds);
    Noise noise(seed);
    Oscillator engine(Wave::Saw);
    Biquad engineFilter = Biquad::lowpass(900.0);
    Biquad wind = Biquad::bandpass(1500.0, 1.0);
    const double passAt = seconds * 0.45;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // Time measured from the moment of passing: -3.75 at the start, 0 when the car is level
        // with the listener, about 4.6 at the end.
        const double approach = (t - passAt) / (seconds * 0.12);
        // Falls smoothly from about 1.14 to 0.86, fastest around the moment of passing.
        const double doppler = 1.0 - 0.14 * std::tanh(approach);
        // Peaks at 1 as the car passes and is about 0.07 at the start.
        const double loudness = 1.0 / (1.0 + approach * approach);
        // Squaring makes the wind shift further than the engine, from about 1950 down to 1110 Hz.
        if (i % 32 == 0) wind.retune(Biquad::bandpass(1500.0 * doppler * doppler, 1.0));
        const double value =
            engineFilter.process(engine.next(engineHz * doppler)) * 0.6 + wind.process(noise.next()) * 1.2;
        out[i] = static_cast<float>(value * loudness);
    }
    // The car is faintly audible at both ends of the buffer, so it needs a fade-in, which
    // finished() does not give.
    fadeEdges(out, 0.1, 0.2);
    return finished(out);
}

void trainBell(Samples& out, double from, double until) {
    // Strikes are 0.4 s apart and 0.4 s long, so each ends where the next begins. No strike starts
    // at or after `until`.
    for (double t = from; t < until; t += 0.4) mixInto(out, bell(1250.0, 0.4), secondsToSamples(t), 0.35f);
}

void trainHorn(Samples& out, double at, double seconds) {
    const Adsr envelope{0.05, 0.1, 0.9, 0.3};
    // The three notes form a minor chord and sag by 3% together; the low gain allows for their
    // sum.
    for (double hz : {311.0, 370.0, 466.0}) {
        renderGlide(out, at, seconds, Glide{Wave::Saw, hz, hz * 0.97}, envelope, 0.18f);
    }
}

// The cars going by: a low rumble with the wheels clacking over the joints.
void trainRumble(Samples& out, double from, double until, Noise& noise) {
    Biquad low = Biquad::lowpass(220.0, 0.9);
    Biquad clackBand = Biquad::bandpass(1800.0, 2.0);
    const std::size_t first = secondsToSamples(from);
    const std::size_t last = std::min(out.size(), secondsToSamples(until));
    const double length = until - from;
    for (std::size_t i = first; i < last; ++i) {
        const double t = timeOf(i - first);
        const float raw = noise.next();
        // Swells in over 0.15 s and dies away over the last 0.4 s.
        const double swell = std::min(1.0, t / 0.15) * std::min(1.0, (length - t) / 0.4);
        // The pattern restarts every 0.36 s with a pair of clacks, the second 0.09 s after the
        // first.
        const double clackPhase = std::fmod(t, 0.36);
        const double clack =
            percussiveLevel(clackPhase, 0.001, 0.015) + percussiveLevel(clackPhase - 0.09, 0.001, 0.015);
        const double value = low.process(raw) * 4.0 + clackBand.process(raw) * clack * 1.5;
        out[i] += static_cast<float>(value * swell * 0.5);
    }
}

// Bell and horn while the train nears, then from 4.7 s the cars roll past for 1.7 s.
Samples trainPasses() {
    Samples out = blank(6.5);
    Noise noise("sounds/train_passes");
    trainBell(out, 0.0, 2.8);
    // The horn's release ends at 1.0 + 2.2 + 0.3 = 3.5 s; nothing more is added until the rumble.
    trainHorn(out, 1.0, 2.2);
    trainRumble(out, 4.7, 6.45, noise);
    return finished(out, kFullPeakDb, 0.05);
}

Samples screech(double seconds) {
    // The extra 0.1 s holds the 0.08 s release.
    Samples out = blank(seconds + 0.1);
    Glide glide{Wave::Saw, 700.0, 1800.0};
    glide.vibratoHz = 9.0;
    glide.vibratoCents = 80.0;
    renderGlide(out, 0.0, seconds, glide, Adsr{0.05, 0.2, 0.8, 0.08}, 0.5f);
    filterTrack(out, Biquad::bandpass(2000.0, 0.8));
    // Returned without mastering, because senpaiDies layers it and sets the level of the whole.
    return out;
}

// A screech, a burst, then the screech echoing away; over by 5.3 s.
Samples senpaiDies() {
    Samples out = blank(5.5);
    const Samples cry = screech(1.3);
    mixInto(out, cry, 0);
    Samples burst = blank(1.0);
    Noise noise("sounds/Senpai_Dies");
    Biquad burstFilter = Biquad::lowpass(2500.0);
    for (std::size_t i = 0; i < burst.size(); ++i) {
        burst[i] =
            static_cast<float>(burstFilter.process(noise.next()) * percussiveLevel(timeOf(i), 0.002, 0.18));
    }
    renderKick(burst, 0, 0.9f, KickShape{120.0, 35.0, 0.05, 0.25});
    // The burst starts as the cry's gate ends, over its release.
    mixInto(out, burst, secondsToSamples(1.3), 0.9f);
    float echoGain = 0.4f;
    for (double at : {2.3, 3.2, 4.1}) {
        // Each echo is filtered from the original cry, not from the previous echo: lowpass at
        // 1500, 1140 and 780 Hz, at gains 0.4, 0.2 and 0.1. They start 0.9 s apart and are longer
        // than that, so they overlap.
        Samples echo = cry;
        filterTrack(echo, Biquad::lowpass(1500.0 - (at - 2.3) * 400.0));
        mixInto(out, echo, secondsToSamples(at), echoGain);
        echoGain *= 0.5f;
    }
    return finished(out, kFullPeakDb, 0.2);
}

// ---- school and mall intros -----------------------------------------------------------------------------

Samples angryGrowl() {
    Samples out = blank(1.0);
    Glide glide{Wave::Saw, 68.0, 55.0};
    glide.vibratoHz = 5.0;
    glide.vibratoCents = 40.0;
    renderGlide(out, 0.0, 0.75, glide, Adsr{0.12, 0.2, 0.8, 0.2}, 0.6f);
    Biquad formant = Biquad::bandpass(450.0, 1.5);
    Biquad body = Biquad::lowpass(1200.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A 27 Hz tremolo between 0.2 and 1 is too fast to hear as separate pulses and makes the
        // voice rasp.
        const double roughness = 0.6 + 0.4 * std::sin(2.0 * kPi * 27.0 * timeOf(i));
        const float dry = out[i];
        out[i] = static_cast<float>((formant.process(dry) * 2.0 + body.process(dry)) * roughness);
    }
    return finished(out, kFullPeakDb, 0.05);
}

Samples angryTextBox() {
    Samples out = blank(0.5);
    renderKick(out, 0, 0.9f, KickShape{110.0, 38.0, 0.03, 0.1});
    Noise noise("sounds/ANGRY_TEXT_BOX");
    Biquad lowpass = Biquad::lowpass(800.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Adds a dull noise burst to the kick already in the buffer.
        out[i] += static_cast<float>(lowpass.process(noise.next()) * percussiveLevel(timeOf(i), 0.001, 0.05));
    }
    return finished(out, kFullPeakDb, 0.05);
}

// A big switch: a bright snap over a low thump.
void switchClunk(Samples& out, const char* seed) {
    Noise noise(seed);
    Biquad snap = Biquad::bandpass(1800.0, 2.0);
    // The snap has decayed to about 0.1% by 80 ms, so the rest of the buffer can be skipped.
    const std::size_t count = std::min(out.size(), secondsToSamples(0.08));
    for (std::size_t i = 0; i < count; ++i) {
        out[i] +=
            static_cast<float>(snap.process(noise.next()) * percussiveLevel(timeOf(i), 0.0005, 0.012) * 1.5);
    }
    renderKick(out, 0, 0.7f, KickShape{95.0, 45.0, 0.02, 0.06});
}

// Mains hum: 60 Hz and its buzzing overtones, `level` over time.
template <typename Level>
void hum(Samples& out, double startHz, double endHz, Level level) {
    Oscillator fundamental(Wave::Sine), buzz(Wave::Saw);
    Biquad buzzFilter = Biquad::lowpass(500.0);
    const double seconds = timeOf(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The pitch moves in a straight line across the whole buffer. An empty buffer never enters
        // the loop, so seconds is not zero here.
        const double hz = startHz + (endHz - startHz) * t / seconds;
        const double value = fundamental.next(hz) * 0.5 + buzzFilter.process(buzz.next(hz * 2.0)) * 0.4;
        out[i] += static_cast<float>(value * level(t) * 0.5);
    }
}

Samples lightsTurnOn() {
    Samples out = blank(1.3);
    switchClunk(out, "sounds/Lights_Turn_On");
    // The hum waits 40 ms for the switch, rises over 0.25 s and then stays at full level, so the
    // long fade-out is what ends it.
    hum(out, 60.0, 60.0, [](double t) { return std::clamp((t - 0.04) / 0.25, 0.0, 1.0); });
    return finished(out, kFullPeakDb, 0.3);
}

Samples lightsShutOff() {
    Samples out = blank(1.2);
    switchClunk(out, "sounds/Lights_Shut_off");
    // The hum starts at full level and sinks in pitch as it dies, reaching about 2% at the end.
    hum(out, 60.0, 38.0, [](double t) { return std::exp(-t / 0.3); });
    return finished(out, kFullPeakDb, 0.1);
}

}  // namespace

const std::vector<SoundDesign>& soundDesigns() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Entries hold functions, and no audio is rendered until one is called. Noise
    // seeds are written out separately from the keys, so renaming a key does not change its sound.
    static const std::vector<SoundDesign> designs{
        {"missnote1", [] { return missBuzz(110.0, 0.22); }},
        {"missnote2", [] { return missBuzz(98.0, 0.25); }},
        {"missnote3", [] { return missBuzz(87.0, 0.28); }},
        {"GF_1", [] { return gfBlip(523.0); }},
        {"GF_2", [] { return gfBlip(587.0); }},
        {"GF_3", [] { return gfBlip(659.0); }},
        {"GF_4", [] { return gfBlip(784.0); }},
        {"ANGRY", angryGrowl},
        {"ANGRY_TEXT_BOX", angryTextBox},
        {"Lights_Turn_On", lightsTurnOn},
        {"Lights_Shut_off", lightsShutOff},
        {"BIGTHUNDER", [] { return thunder("sounds/BIGTHUNDER", 2.6, 160.0, 0.18); }},
        {"thunder_1", [] { return thunder("sounds/thunder_1", 2.3, 200.0, 0.12); }},
        {"thunder_2", [] { return thunder("sounds/thunder_2", 2.3, 140.0, 0.3); }},
        {"carPass0", [] { return carPass("sounds/carPass0", 1.7, 95.0); }},
        {"carPass1", [] { return carPass("sounds/carPass1", 1.9, 120.0); }},
        {"train_passes", trainPasses},
        {"Senpai_Dies", senpaiDies},
        {"intro3", [] { return spoken(kThree, false); }},
        {"intro2", [] { return spoken(kTwo, false); }},
        {"intro1", [] { return spoken(kOne, false); }},
        {"introGo", [] { return spoken(kGo, true); }},
        {"intro3-pixel", [] { return chipSyllable(kThree, 1.0, 0.0, 0.5); }},
        {"intro2-pixel", [] { return chipSyllable(kTwo, 1.0, 0.0, 0.5); }},
        {"intro1-pixel", [] { return chipSyllable(kOne, 1.0, 0.0, 0.5); }},
        {"introGo-pixel", [] { return chipSyllable(kGo, 1.0, 0.0, 0.25); }},
        {"intro3-pixelevil", [] { return chipSyllable(kThree, 0.5, 28.0, 0.5); }},
        {"intro2-pixelevil", [] { return chipSyllable(kTwo, 0.5, 28.0, 0.5); }},
        {"intro1-pixelevil", [] { return chipSyllable(kOne, 0.5, 28.0, 0.5); }},
        {"introGo-pixelevil", [] { return chipSyllable(kGo, 0.5, 28.0, 0.25); }},
        {"qzv_loss_sfx", [] { return lossSting(false); }},
        {"qzv_loss_sfx-pixel", [] { return lossSting(true); }},
        {"confirmMenu", confirmMenu},
        {"scrollMenu", scrollMenu},
        {"cancelMenu", cancelMenu},
        {"clickText", clickText},
        {"pixelText", pixelText},
    };
    return designs;
}

}  // namespace assetgen::audio
