/*
 * Turns a score into two equally long sample buffers, one for the band and one for the sung notes.
 * Positions come from a TempoMap in milliseconds and are rounded to samples, so drums and notes
 * share one grid. The band is added section by section, and the sung notes go into exactly one of
 * the two tracks, chosen by the song's needsVoices flag. Each track is limited and normalised by
 * itself; masterTogether then takes two such tracks and scales them with one shared gain curve.
 */
#include "audio/SongRenderer.h"

#include <algorithm>
#include <cmath>

#include "audio/Band.h"
#include "audio/CharacterVoices.h"
#include "audio/Instruments.h"

namespace assetgen::audio {

std::size_t songSampleCount(const Score& score) {
    return msToSample(TempoMap(score.sections).totalMs() + kSongTailMs);
}

// The position is rounded once from the absolute time of the step, so rounding errors do not add
// up along the song.
std::size_t noteStartSample(const Score& score, const ScoreNote& note) {
    return msToSample(TempoMap(score.sections).stepTimeMs(note.step));
}

double noteToneSeconds(const Score& score, const ScoreNote& note) {
    const TempoMap tempo(score.sections);
    const int section = score.sectionOf(note.step);
    // A hold is measured with the section it starts in, even when it reaches into the next one.
    if (note.holdSteps > 0) return tempo.stepsToMs(section, note.holdSteps) / 1000.0;
    return std::max(tempo.stepMs(section), 80.0) / 1000.0;
}

int bassNoteOf(const Chord& chord) {
    constexpr int kLowestBass = 36;
    // The remainder of a negative number is negative in C++, hence the second + 12 and % 12. A
    // root of 33 gives -3, then 9, so 45; a root of 60 gives 36. The result stays within 36 to 47.
    return kLowestBass + ((chord.root - kLowestBass) % 12 + 12) % 12;
}

namespace {

constexpr float kKickGain = 0.9f;
constexpr float kSnareGain = 0.45f;
constexpr float kHatGain = 0.12f;
constexpr float kCrashGain = 0.22f;
constexpr float kBassGain = 0.6f;
constexpr float kChordGain = 0.32f;
constexpr float kCountInClickGain = 0.25f;
constexpr float kToneGain = 0.5f;

// Plays the band over one section.
class SectionPlayer {
public:
    SectionPlayer(const Score& score, const TempoMap& tempo, const Band& band, Samples& out, Noise& noise)
        : score_(score), tempo_(tempo), band_(band), out_(out), noise_(noise) {}

    void play(int section) {
        // These songs get clicks in every section, louder than the count-in's, and none of the
        // band.
        if (score_.song.clicksAndNotesOnly) return clicks(section, 0.45f);
        hats(section);
        // Section 0 is the count-in: hats and clicks alone, with drums, bass and chords entering
        // from section 1.
        if (section == 0) return clicks(section, kCountInClickGain);
        drums(section);
        bass(section);
        chords(section);
    }

private:
    // Step numbers run through the whole song, so this relies on every section having
    // kStepsPerSection steps.
    std::size_t at(int section, int step) const {
        return msToSample(tempo_.stepTimeMs(section * kStepsPerSection + step));
    }
    double stepSeconds(int section) const { return tempo_.stepMs(section) / 1000.0; }

    void clicks(int section, float gain) {
        for (int beat = 0; beat < 4; ++beat) {
            // The higher click marks the first beat of the section.
            renderClick(out_, at(section, beat * kStepsPerBeat), gain, beat == 0 ? 2093.0 : 1568.0);
        }
    }

    void hats(int section) {
        const int every = band_.sixteenthHats && section > 0 ? 1 : 2;
        for (int step = 0; step < kStepsPerSection; step += every) {
            // Steps 2, 6, 10 and so on sound at full hat gain, the others at 0.7 of it.
            const float accent = step % 4 == 2 ? 1.0f : 0.7f;
            renderHiHat(out_, at(section, step), kHatGain * accent, band_.hatDecaySeconds, band_.crushedNoise,
                        noise_);
        }
    }

    void drums(int section) {
        // Crashes fall on sections 1, 5, 9 and so on, and on the last one: with eight sections
        // that is 1, 5 and 7. play() returns before this for section 0, so section - 1 is not
        // negative here.
        const bool crash = (section - 1) % 4 == 0 || section + 1 == static_cast<int>(score_.sections.size());
        if (crash) renderCrash(out_, at(section, 0), kCrashGain, 1.8, noise_);
        for (int beat = 0; beat < 4; ++beat) {
            renderKick(out_, at(section, beat * kStepsPerBeat), kKickGain, band_.kick);
            // The snare joins the kick on the second and fourth beats.
            if (beat % 2 == 1)
                renderSnare(out_, at(section, beat * kStepsPerBeat), kSnareGain, band_.snare, noise_);
        }
        for (int step : band_.extraKickSteps)
            renderKick(out_, at(section, step), kKickGain * 0.7f, band_.kick);
    }

    void bass(int section) {
        const Chord& chord = score_.chordOfSection(section);
        const double length = stepSeconds(section) * 3.4;
        for (int beat = 0; beat < 4; ++beat) {
            // The interval is added after the root is folded into its octave, so the note played
            // may lie outside 36 to 47.
            const int note = bassNoteOf(chord) + band_.bassIntervals[static_cast<std::size_t>(beat)];
            renderBassNote(out_, at(section, beat * kStepsPerBeat), length, note, kBassGain, band_.bass);
        }
    }

    // Root, third, fifth and octave, starting an octave below the chord's root: a minor chord on
    // 60 gives 48, 51, 55 and 60. The arpeggio's s % 4 relies on there being four notes.
    std::vector<double> chordNotes(int section) const {
        const Chord& chord = score_.chordOfSection(section);
        const int low = chord.root - 12;
        return {double(low), double(low + (chord.minor ? 3 : 4)), double(low + 7), double(low + 12)};
    }

    void chords(int section) {
        const std::vector<double> notes = chordNotes(section);
        const double step = stepSeconds(section);
        switch (band_.chords.style) {
            case ChordStyle::Pad:
                renderChord(out_, at(section, 0), step * 15.5, notes, kChordGain, band_.chords);
                break;
            case ChordStyle::Stabs:
                for (int beat = 0; beat < 4; ++beat) {
                    renderChord(out_, at(section, beat * kStepsPerBeat + 2), step * 1.2, notes, kChordGain,
                                band_.chords);
                }
                break;
            case ChordStyle::Arpeggio:
                for (int s = 0; s < kStepsPerSection; ++s) {
                    // One note per step, climbing the chord an octave above the other styles: the
                    // minor chord on 60 runs 60, 63, 67, 72 and starts again.
                    const std::vector<double> one{notes[static_cast<std::size_t>(s % 4)] + 12.0};
                    renderChord(out_, at(section, s), step * 0.9, one, kChordGain * 0.6f, band_.chords);
                }
                break;
        }
    }

    // The player owns none of these, so they must all outlive it.
    const Score& score_;
    const TempoMap& tempo_;
    const Band& band_;
    Samples& out_;
    Noise& noise_;
};

VoiceTimbre singerOf(const Score& score, const ScoreNote& note) {
    // The alternate voice follows the section the note starts in and applies to player2 alone.
    const bool alternate = score.sections[static_cast<std::size_t>(score.sectionOf(note.step))].altAnim;
    return note.side == Side::Player ? voiceOf(score.song.player1) : voiceOf(score.song.player2, alternate);
}

void singEveryNote(const Score& score, Samples& out) {
    for (const ScoreNote& note : score.notes) {
        renderTone(out, noteStartSample(score, note), noteToneSeconds(score, note), score.pitchOf(note),
                   kToneGain, singerOf(score, note));
    }
}

void master(Samples& track) {
    // Limiting comes first so that a few tall peaks do not decide the level; normalising then
    // brings what is left up to the ceiling. A silent track stays silent.
    const float ceiling = dbToGain(kTrackPeakDb);
    limitPeaks(track, ceiling);
    normalisePeak(track, ceiling);
}

}  // namespace

Samples renderInstrumental(const Score& score) {
    Samples track(songSampleCount(score), 0.0f);
    const TempoMap tempo(score.sections);
    const Band band = bandFor(score.song);
    Noise noise("songs:assets/songs/" + score.song.folder + "/Inst.ogg");
    SectionPlayer player(score, tempo, band, track, noise);
    for (int s = 0; s < static_cast<int>(score.sections.size()); ++s) player.play(s);
    // The notes must be in before master, so that band and singers are limited as one track.
    if (!score.song.needsVoices) singEveryNote(score, track);
    master(track);
    return track;
}

Samples renderVocals(const Score& score) {
    Samples track(songSampleCount(score), 0.0f);
    if (score.song.needsVoices) singEveryNote(score, track);
    master(track);
    return track;
}

// Song play plays both tracks at full volume at once: a plain level change brings their sum down to at
// most kMostLimitedDb over the ceiling, and one limiter gain, worked out on the sum and applied to both,
// takes off the rest, so the balance of band and singers stays as each track's own master set it.
void masterTogether(Samples& band, Samples& singers) {
    // Both tracks must have the same length: the band's size bounds the loops, and the singers are
    // read and written with the same index.
    Samples sum(band.size());
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = band[i] + singers[i];
    const float loudest = peakOf(sum);
    // A silent sum would make the divisions below divide by zero.
    if (loudest <= 0.0f) return;
    const float ceiling = dbToGain(kSongPeakDb);
    // The target is -2.5 + 4.5 = +2 dB. A sum peaking at +5 dB is lowered by 3 dB here and the
    // limiter takes the other 4.5; a sum under +2 dB keeps its level.
    const float level = std::min(1.0f, ceiling * dbToGain(kMostLimitedDb) / loudest);
    for (float& s : sum) s *= level;
    const std::vector<double> gains = limiterGains(sum, ceiling);
    double limitedPeak = 0.0;
    for (std::size_t i = 0; i < sum.size(); ++i)
        limitedPeak = std::max(limitedPeak, std::fabs(sum[i] * gains[i]));
    // Brings the limited sum's peak onto the ceiling, which also raises a sum that was too quiet
    // to need limiting.
    const double topUp = ceiling / limitedPeak;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const double gain = level * gains[i] * topUp;
        band[i] = static_cast<float>(band[i] * gain);
        singers[i] = static_cast<float>(singers[i] * gain);
    }
}

}  // namespace assetgen::audio
