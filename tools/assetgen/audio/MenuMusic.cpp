/*
 * Renders the menu, pause, game over and school tunes into sample buffers from tables of notes and
 * chords. A looping tune creates a LoopTrack, lets the play functions add drums, bass, chords and
 * melody into its one shared buffer, and ends with finish, which moves that buffer out. A
 * BeatClock turns beats into sample positions, so the parts line up at any one tempo. The retry
 * jingle does not loop, so it fills a plain buffer and fades it. The table at the end pairs keys
 * with render functions; nothing is rendered until one of those is called.
 */
#include "audio/MenuMusic.h"

#include <cmath>

#include "audio/Instruments.h"
#include "audio/SoundEffects.h"
#include "common/Rng.h"

namespace assetgen::audio {

// A beat lasts 60 / bpm seconds, so 16 beats at 100 BPM make 9.6 s. The arithmetic matches
// BeatClock, which puts beat number `beats` on the first sample after the loop.
std::size_t loopSampleCount(double bpm, int beats) {
    return secondsToSamples(beats * 60.0 / bpm);
}

namespace {

// Beats to samples at a fixed tempo.
class BeatClock {
public:
    explicit BeatClock(double bpm) : bpm_(bpm) {}
    // Converts from the absolute beat instead of adding up beat lengths, so rounding to whole
    // samples does not build up over a long loop.
    std::size_t at(double beat) const { return secondsToSamples(seconds(beat)); }
    double seconds(double beats) const { return beats * 60.0 / bpm_; }

private:
    double bpm_;
};

// A note of a tune: when, how long (beats), and which step of the scale (0 the key note, 7 an octave up).
struct TuneNote {
    double beat;
    double beats;
    int degree;
};

// A bar's chord: semitones above the key note, and whether it is minor.
struct BarChord {
    int root;
    bool minor;
};

int degreeToSemitones(int degree, bool minor) {
    static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    // Integer division rounds toward zero, so negative degrees need their own formula to round
    // down and keep step within 0 to 6. Degree -3 gives octave -(9 / 7) = -1 and step 4, so -12 +
    // 7 = -5 semitones.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int step = degree - octave * 7;
    return octave * 12 + (minor ? kMinor : kMajor)[step];
}

// A loop in the making: rendered with room for its tails, then folded so the end runs into the start.
class LoopTrack {
public:
    LoopTrack(double bpm, int beats) : clock_(bpm), length_(loopSampleCount(bpm, beats)) {
        // Instruments stop at the end of the buffer, so the extra three seconds hold what still
        // rings after the last beat. Anything that rings longer is cut before the fold.
        samples_.assign(length_ + secondsToSamples(3.0), 0.0f);
    }
    Samples& samples() { return samples_; }
    const BeatClock& clock() const { return clock_; }
    // Call it once and last, because it moves the buffer out of the track. Levelling follows the
    // fold because folding changes the samples whose peak is being set.
    Samples finish(double peakDb) {
        foldLoopTail(samples_, length_);
        masterTo(samples_, peakDb);
        return std::move(samples_);
    }

private:
    BeatClock clock_;
    std::size_t length_;
    Samples samples_;
};

void playMelody(Samples& out, const BeatClock& clock, const std::vector<TuneNote>& tune, double offsetBeats,
                int keyNote, bool minor, const VoiceTimbre& timbre, float gain) {
    for (const TuneNote& note : tune) {
        const int pitch = keyNote + degreeToSemitones(note.degree, minor);
        // Holds 92% of the written length so that repeated notes are heard apart. A half beat at
        // 102 BPM is 294 ms, which leaves a gap of about 23 ms, longer than the 12 ms release.
        renderTone(out, clock.at(offsetBeats + note.beat), clock.seconds(note.beats) * 0.92, pitch, gain,
                   timbre);
    }
}

std::vector<double> triad(int root, bool minor) {
    return {double(root), double(root + (minor ? 3 : 4)), double(root + 7)};
}

struct Groove {
    bool snare = true;
    bool crushed = false;
    bool offbeatHats = false;  // hats between the beats only: the bouncy feel
    // Must be above zero, or the kick loop in playDrums would not end.
    double kickEvery = 1.0;    // beats
    float kickGain = 0.9f;
    float accentGain = 1.0f;  // the first beat of each bar
};

void playDrums(Samples& out, const BeatClock& clock, int beats, const Groove& groove, Noise& noise) {
    const SnareShape snare{185.0, 1400.0, 0.11, groove.crushed};
    for (double beat = 0; beat < beats; beat += groove.kickEvery) {
        // The exact comparison works because the spacings in use, 1 and 2 beats, are whole numbers
        // that doubles store exactly. A spacing such as 0.1 would drift and miss accents.
        const bool barStart = std::fmod(beat, 4.0) == 0.0;
        renderKick(out, clock.at(beat), barStart ? groove.accentGain : groove.kickGain, KickShape{});
    }
    for (int beat = 0; beat < beats; ++beat) {
        if (groove.snare && beat % 2 == 1) renderSnare(out, clock.at(beat), 0.4f, snare, noise);
        renderHiHat(out, clock.at(beat + 0.5), 0.14f, 0.04, groove.crushed, noise);
        if (!groove.offbeatHats) renderHiHat(out, clock.at(beat), 0.08f, 0.03, groove.crushed, noise);
    }
}

void playBassLine(Samples& out, const BeatClock& clock, const std::vector<BarChord>& bars, int keyNote,
                  const BassShape& shape, bool bouncing) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        // Two octaves below the key: key 67 with a chord root of 9 gives 67 - 24 + 9 = 52.
        const int root = keyNote - 24 + bars[bar].root;
        for (int beat = 0; beat < 4; ++beat) {
            const double at = static_cast<double>(bar * 4 + beat);
            renderBassNote(out, clock.at(at), clock.seconds(bouncing ? 0.4 : 0.9), root, 0.4f, shape);
            if (bouncing) renderBassNote(out, clock.at(at + 0.5), clock.seconds(0.4), root + 12, 0.3f, shape);
        }
    }
}

// Takes the rhythm from the shape's style: one held chord, four short chords on the half beats, or
// sixteen single notes a bar. The lengths fall just short of the spacing, so neighbouring chords
// stay apart.
void playChordPart(Samples& out, const BeatClock& clock, const std::vector<BarChord>& bars, int keyNote,
                   const ChordShape& shape, float gain) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const std::vector<double> notes = triad(keyNote - 12 + bars[bar].root, bars[bar].minor);
        const double start = static_cast<double>(bar * 4);
        switch (shape.style) {
            case ChordStyle::Pad:
                renderChord(out, clock.at(start), clock.seconds(3.9), notes, gain, shape);
                break;
            case ChordStyle::Stabs:
                for (int beat = 0; beat < 4; ++beat) {
                    renderChord(out, clock.at(start + beat + 0.5), clock.seconds(0.25), notes, gain, shape);
                }
                break;
            case ChordStyle::Arpeggio:
                for (int step = 0; step < 16; ++step) {
                    // renderChord sounds its notes together, so an arpeggio passes them one at a
                    // time. Sixteen steps over three notes start and end the bar on the root, and
                    // the + 12 cancels the octave taken off above.
                    const std::vector<double> one{notes[static_cast<std::size_t>(step % 3)] + 12.0};
                    renderChord(out, clock.at(start + step * 0.25), clock.seconds(0.22), one, gain, shape);
                }
                break;
        }
    }
}

std::vector<BarChord> repeatBars(const std::vector<BarChord>& cycle, int bars) {
    std::vector<BarChord> result;
    // The cycle must not be empty, since its size is the divisor. The count need not be a multiple
    // of it: 14 bars over 4 chords end on the second chord.
    for (int i = 0; i < bars; ++i) result.push_back(cycle[static_cast<std::size_t>(i) % cycle.size()]);
    return result;
}

// Starts from the VoiceTimbre defaults and weakens the vibrato (18 to 8 cents) and the vowel
// resonance (0.35 to 0.15). Callers that want other values must set them after this call.
VoiceTimbre leadVoice(Wave wave, double pulseWidth, double brightnessHz) {
    VoiceTimbre timbre;
    timbre.wave = wave;
    timbre.pulseWidth = pulseWidth;
    timbre.brightnessHz = brightnessHz;
    timbre.formantMix = 0.15;
    timbre.vibratoCents = 8.0;
    return timbre;
}

// ---- freakyMenu: light and bouncy, a hit on every beat, the bar's first the strongest -----------------

// clang-format off
const std::vector<TuneNote> kMenuThemeA{
    {0, 0.5, 4}, {0.5, 0.5, 4}, {1, 0.5, 5}, {1.5, 0.5, 4}, {2, 1, 2}, {3, 1, 0},
    {4, 0.5, 2}, {4.5, 0.5, 2}, {5, 0.5, 4}, {5.5, 0.5, 2}, {6, 1.5, 1}, {7.5, 0.5, 0},
    {8, 0.5, 0}, {8.5, 0.5, 2}, {9, 0.5, 4}, {9.5, 0.5, 5}, {10, 1, 7}, {11, 1, 5},
    {12, 1, 4}, {13, 0.5, 3}, {13.5, 0.5, 2}, {14, 2, 1},
};
// clang-format on

// clang-format off
const std::vector<TuneNote> kMenuThemeB{
    {0, 1, 7}, {1, 0.5, 6}, {1.5, 0.5, 5}, {2, 1, 4}, {3, 1, 5}, {4, 1, 4},
    {5, 0.5, 2}, {5.5, 0.5, 4}, {6, 2, 2}, {8, 0.5, 3}, {8.5, 0.5, 4}, {9, 0.5, 5},
    {9.5, 0.5, 4}, {10, 1, 3}, {11, 1, 2}, {12, 1, 1}, {13, 1, 2}, {14, 1.5, 4},
    {15.5, 0.5, 1},
};
// clang-format on

Samples freakyMenu() {
    constexpr int kKey = 67;  // G major
    // 64 beats are 16 bars, the count given to repeatBars below. Bass and chords play for as long
    // as the bar list lasts, so the two numbers must change together.
    LoopTrack loop(102.0, 64);
    Samples& out = loop.samples();
    Noise noise("music/freakyMenu");
    const std::vector<BarChord> bars = repeatBars({{0, false}, {9, true}, {5, false}, {7, false}}, 16);
    Groove groove;
    groove.offbeatHats = true;
    groove.kickGain = 0.6f;
    playDrums(out, loop.clock(), 64, groove, noise);
    playBassLine(out, loop.clock(), bars, kKey, BassShape{Wave::Saw, 800.0, 0.03}, true);
    playChordPart(out, loop.clock(), bars, kKey, ChordShape{ChordStyle::Stabs, Wave::Square, 2400.0, 6.0},
                  0.22f);
    const VoiceTimbre lead = leadVoice(Wave::Square, 0.25, 5000.0);
    for (double phrase : {0.0, 16.0, 32.0, 48.0}) {
        // Four 16-beat phrases in the form A A B A. Comparing doubles with == works because both
        // sides come from the same literal.
        const auto& theme = phrase == 32.0 ? kMenuThemeB : kMenuThemeA;
        playMelody(out, loop.clock(), theme, phrase, kKey, false, lead, 0.3f);
    }
    return loop.finish(kFullPeakDb);
}

// ---- breakfast: the pause menu, calm and sparse ----------------------------------------------------------

// The scale step a chord of the key is built on.
int degreeOfRoot(int semitones) {
    // Semitones between scale steps take a neighbouring step, so roots 3 and 4 both give step 2.
    // The double remainder brings negative roots into 0 to 11: -3 becomes 9, which gives step 5.
    static constexpr int kDegrees[12] = {0, 0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};
    return kDegrees[((semitones % 12) + 12) % 12];
}

// A few chord tones now and then, never two bars alike.
std::vector<TuneNote> sparseMelody(const std::vector<BarChord>& bars, Rng& rng) {
    std::vector<TuneNote> tune;
    static constexpr int kChordDegrees[] = {0, 2, 4, 7};
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        // Even bars short-circuit the test, so they draw nothing here and keep at least one note.
        if (bar % 2 == 1 && rng.chance(0.6)) continue;
        const int notes = rng.intRange(1, 3);
        double beat = static_cast<double>(bar * 4) + rng.intRange(0, 1);
        // A note must start inside its bar but may ring past it. From beat 1, lengths 1.5 and 1.0
        // put the third note at 3.5, and a length of 1.5 then ends it one beat into the next bar.
        for (int n = 0; n < notes && beat < static_cast<double>(bar * 4 + 4); ++n) {
            const int shift = degreeOfRoot(bars[bar].root);
            const double length = rng.chance(0.5) ? 1.0 : 1.5;
            // Shifting by the chord's own step keeps the pick on a chord tone: over root 9 the
            // shift is 5, so picking 4 gives step 9, 16 semitones above the key and a fifth above
            // that root.
            tune.push_back({beat, length, shift + kChordDegrees[rng.intRange(0, 3)]});
            beat += length;
        }
    }
    return tune;
}

Samples breakfast() {
    constexpr int kKey = 65;  // F major, 24 bars at 90: 64 s
    LoopTrack loop(90.0, 96);
    Samples& out = loop.samples();
    Noise noise("music/breakfast");
    Rng rng("music/breakfast");
    const std::vector<BarChord> bars = repeatBars({{0, false}, {9, true}, {2, true}, {7, false}}, 24);
    for (int beat = 0; beat < 96; beat += 2) {
        renderKick(out, loop.clock().at(beat), 0.35f, KickShape{120.0, 48.0, 0.03, 0.12});
        renderHiHat(out, loop.clock().at(beat + 1), 0.06f, 0.06, false, noise);
    }
    playBassLine(out, loop.clock(), bars, kKey, BassShape{Wave::Triangle, 600.0, 0.1}, false);
    playChordPart(out, loop.clock(), bars, kKey, ChordShape{ChordStyle::Pad, Wave::Triangle, 1600.0, 5.0},
                  0.3f);
    VoiceTimbre keys = leadVoice(Wave::Sine, 0.5, 3000.0);
    keys.vibratoCents = 4.0;
    playMelody(out, loop.clock(), sparseMelody(bars, rng), 0.0, kKey + 12, false, keys, 0.25f);
    return loop.finish(-3.0);
}

// ---- game over: a slow sad loop at 100 BPM, and the retry jingle ---------------------------------------

// clang-format off
const std::vector<TuneNote> kLament{
    {0, 2, 4}, {2, 2, 2}, {4, 1, 2}, {5, 3, 0}, {8, 1.5, 3}, {9.5, 0.5, 2},
    {10, 2, 1}, {12, 4, -1},
};
// clang-format on

Samples gameOverLoop(bool chip) {
    constexpr int kKey = 57;  // A minor
    LoopTrack loop(100.0, 16);
    Samples& out = loop.samples();
    // One chord for each of the four bars in 16 beats; a longer loop needs more entries, as bass
    // and chords stop with this list.
    const std::vector<BarChord> bars{{0, true}, {8, false}, {5, true}, {7, false}};
    for (int beat = 0; beat < 16; beat += 2) {
        renderKick(out, loop.clock().at(beat), 0.5f, KickShape{110.0, 42.0, 0.04, 0.2});
    }
    const BassShape bass{chip ? Wave::Triangle : Wave::Saw, chip ? 5000.0 : 400.0, 0.1};
    playBassLine(out, loop.clock(), bars, kKey, bass, false);
    const ChordShape chords = chip ? ChordShape{ChordStyle::Arpeggio, Wave::Square, 5000.0, 0.0}
                                   : ChordShape{ChordStyle::Pad, Wave::Saw, 1200.0, 10.0};
    playChordPart(out, loop.clock(), bars, kKey, chords, chip ? 0.18f : 0.35f);
    VoiceTimbre lead = chip ? leadVoice(Wave::Square, 0.5, 6000.0) : leadVoice(Wave::Triangle, 0.5, 3000.0);
    // Has to follow leadVoice, which sets 8 cents of vibrato.
    if (chip) lead.vibratoCents = 0.0;
    playMelody(out, loop.clock(), kLament, 0.0, kKey + 12, true, lead, 0.35f);
    return loop.finish(-2.0);
}

// Up the major chord and hold it: 2.4 s, within the 2.7 s the retry allows.
Samples retryJingle(bool chip) {
    constexpr int kKey = 60;
    const BeatClock clock(150.0);
    // No LoopTrack here, as the end must die away and not run into the start. At 150 BPM the chord
    // enters at beat 1.5, which is 0.6 s, and holds one second, leaving 0.8 s for the ring and the
    // closing fade.
    Samples out(secondsToSamples(2.4), 0.0f);
    const VoiceTimbre lead = chip ? leadVoice(Wave::Square, 0.25, 7000.0) : leadVoice(Wave::Saw, 0.5, 4000.0);
    const std::vector<TuneNote> fanfare{{0, 0.5, 0}, {0.5, 0.5, 2}, {1, 0.5, 4}, {1.5, 2.5, 7}};
    playMelody(out, clock, fanfare, 0.0, kKey + 12, false, lead, 0.4f);
    const ChordShape hold{ChordStyle::Pad, chip ? Wave::Square : Wave::Saw, chip ? 5000.0 : 2500.0, 8.0};
    renderChord(out, clock.at(1.5), clock.seconds(2.5), triad(kKey, false), 0.4f, hold);
    Noise noise(chip ? "music/gameOverEnd-pixel" : "music/gameOverEnd");
    if (!chip) renderCrash(out, clock.at(1.5), 0.25f, 1.4, noise);
    renderKick(out, clock.at(1.5), 0.6f, KickShape{});
    fadeEdges(out, 0.0, 0.5);
    masterTo(out, kFullPeakDb);
    return out;
}

// ---- Lunchbox: the school's cheerful 8-bit tune, and its scary twin -------------------------------------

// clang-format off
const std::vector<std::vector<TuneNote>> kLunchPhrases{
    {{0, 0.5, 0}, {0.5, 0.5, 2}, {1, 0.5, 4}, {1.5, 0.5, 2}, {2, 1, 5}, {3, 1, 4},
     {4, 0.5, 3}, {4.5, 0.5, 2}, {5, 0.5, 1}, {5.5, 0.5, 2}, {6, 2, 0}},
    {{0, 0.5, 4}, {0.5, 0.5, 5}, {1, 0.5, 6}, {1.5, 0.5, 7}, {2, 1, 6}, {3, 1, 4},
     {4, 1, 5}, {5, 0.5, 4}, {5.5, 0.5, 3}, {6, 2, 4}},
    {{0, 1, 2}, {1, 1, 4}, {2, 0.5, 5}, {2.5, 0.5, 4}, {3, 1, 2}, {4, 0.5, 1},
     {4.5, 0.5, 2}, {5, 0.5, 3}, {5.5, 0.5, 1}, {6, 2, -3}},
    {{0, 0.5, 7}, {0.5, 0.5, 6}, {1, 0.5, 5}, {1.5, 0.5, 4}, {2, 0.5, 3}, {2.5, 0.5, 2},
     {3, 0.5, 1}, {3.5, 0.5, -1}, {4, 2, 0}, {6, 1, 4}, {7, 1, -3}},
};
// clang-format on

Samples lunchboxTune(bool scary) {
    // 14 bars at 112 (30 s) cheerful; 12 bars at 96 (30 s) when scary.
    const double bpm = scary ? 96.0 : 112.0;
    const int bars = scary ? 12 : 14;
    constexpr int kKey = 72;
    // Indexes kLunchPhrases, two bars to an entry. The cheerful version plays seven entries and
    // the scary one the first six, so more than 14 bars would need more entries here.
    static constexpr int kForm[] = {0, 1, 0, 2, 0, 1, 3};
    LoopTrack loop(bpm, bars * 4);
    Samples& out = loop.samples();
    Noise noise(scary ? "music/LunchboxScary" : "music/Lunchbox");
    const std::vector<BarChord> chords =
        scary ? repeatBars({{0, true}, {8, false}, {5, true}, {7, true}}, bars)
              : repeatBars({{0, false}, {9, true}, {5, false}, {7, false}}, bars);
    Groove groove;
    groove.crushed = true;
    groove.kickEvery = scary ? 2.0 : 1.0;
    playDrums(out, loop.clock(), bars * 4, groove, noise);
    playBassLine(out, loop.clock(), chords, kKey - 12, BassShape{Wave::Triangle, 6000.0, 0.02}, !scary);
    ChordShape arpeggio{ChordStyle::Arpeggio, Wave::Square, 6000.0, scary ? 30.0 : 0.0};
    playChordPart(out, loop.clock(), chords, kKey - 12, arpeggio, 0.14f);
    VoiceTimbre lead = leadVoice(Wave::Square, scary ? 0.5 : 0.25, 7000.0);
    lead.vibratoCents = scary ? 25.0 : 0.0;
    lead.vibratoHz = 3.0;
    lead.detuneCents = scary ? 30.0 : 0.0;
    lead.formantMix = 0.0;
    for (int phrase = 0; phrase < bars / 2; ++phrase) {
        const auto& tune = kLunchPhrases[static_cast<std::size_t>(kForm[phrase])];
        // The scary lead drops an octave to 60 and reads the same steps on the minor scale: step 2
        // is 4 semitones up in major but 3 in minor.
        playMelody(out, loop.clock(), tune, phrase * 8.0, scary ? kKey - 12 : kKey, scary, lead, 0.3f);
    }
    return loop.finish(kFullPeakDb);
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. Tempo and
// beats repeat by hand the numbers inside the render functions and must change with them: Lunchbox
// lists 56 beats for its 14 bars. The render functions read note tables set up at program start,
// so they must not run from another file's static initialiser.
const std::vector<MusicDesign>& musicDesigns() {
    static const std::vector<MusicDesign> designs{
        {"freakyMenu", 102.0, 64, freakyMenu},
        {"breakfast", 90.0, 96, breakfast},
        {"gameOver", 100.0, 16, [] { return gameOverLoop(false); }},
        {"gameOver-pixel", 100.0, 16, [] { return gameOverLoop(true); }},
        {"gameOverEnd", 150.0, 0, [] { return retryJingle(false); }},
        {"gameOverEnd-pixel", 150.0, 0, [] { return retryJingle(true); }},
        {"Lunchbox", 112.0, 56, [] { return lunchboxTune(false); }},
        {"LunchboxScary", 96.0, 48, [] { return lunchboxTune(true); }},
    };
    return designs;
}

}  // namespace assetgen::audio
