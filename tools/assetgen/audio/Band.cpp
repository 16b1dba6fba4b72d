/*
 * Draws a song's band from a random generator seeded with the song's folder, so repeated calls
 * agree. The groove is drawn first and in the same way for every kit; the kit's own function then
 * sets the sounds, and whatever it leaves alone keeps the default from Band. Each draw moves the
 * generator on, so adding or reordering one changes the values after it.
 */
#include "audio/Band.h"

#include "common/Rng.h"

namespace assetgen::audio {

namespace {

template <typename T>
const T& pickOne(Rng& rng, const std::vector<T>& choices) {
    // The list must not be empty. The result refers into it, and callers pass a temporary, so they
    // have to copy the value within the same statement, as the assignments below do.
    return choices[static_cast<std::size_t>(rng.intRange(0, static_cast<int>(choices.size()) - 1))];
}

void chooseGroove(Band& band, Rng& rng) {
    // An empty choice means no kicks besides the beats.
    band.extraKickSteps = pickOne<std::vector<int>>(rng, {{}, {6}, {10}, {6, 14}, {10, 14}, {7}, {10, 11}});
    band.bassIntervals = pickOne<std::array<int, 4>>(
        rng, {{0, 0, 0, 0}, {0, 7, 0, 7}, {0, 12, 0, 12}, {0, 0, 7, 12}, {0, 12, 7, 12}, {0, 0, 0, 7}});
    band.sixteenthHats = rng.chance(0.35);
}

void dressBand(Band& band, Rng& rng) {
    band.kick.startHz = rng.range(140.0, 180.0);
    band.kick.endHz = rng.range(44.0, 55.0);
    band.bass.wave = Wave::Saw;
    band.bass.cutoffHz = rng.range(550.0, 950.0);
    band.chords.style = rng.chance(0.5) ? ChordStyle::Pad : ChordStyle::Stabs;
    band.chords.wave = Wave::Saw;
    band.chords.cutoffHz = rng.range(1500.0, 2600.0);
}

void dressSpooky(Band& band, Rng& rng) {
    band.kick.endHz = rng.range(38.0, 44.0);
    band.kick.decaySeconds = 0.15;
    band.snare.bodyHz = 160.0;
    band.snare.noiseHighpassHz = 900.0;
    band.bass.wave = Wave::Square;
    band.bass.cutoffHz = rng.range(420.0, 600.0);
    band.chords.style = rng.chance(0.5) ? ChordStyle::Stabs : ChordStyle::Arpeggio;
    band.chords.wave = Wave::Square;
    band.chords.cutoffHz = 1400.0;
    band.chords.detuneCents = 14.0;
}

void dressChip(Band& band, bool evil, Rng& rng) {
    band.crushedNoise = true;
    band.snare.crushed = true;
    band.kick.decaySeconds = 0.12;
    band.bass.wave = evil ? Wave::Square : Wave::Triangle;
    band.bass.cutoffHz = evil ? 500.0 : 5000.0;
    band.chords.style = ChordStyle::Arpeggio;
    band.chords.wave = Wave::Square;
    band.chords.cutoffHz = evil ? 1800.0 : 6000.0;
    band.chords.detuneCents = evil ? 30.0 : 0.0;
    if (evil) {
        band.kick.endHz = 40.0;
        // Replaces the 0.12 set above for both chip kits, so it has to come after it.
        band.kick.decaySeconds = 0.14;
    }
    band.hatDecaySeconds = rng.range(0.02, 0.04);
}

}  // namespace

Band bandFor(const SongInfo& song) {
    Rng rng("band:" + song.folder);
    Band band;
    chooseGroove(band, rng);
    switch (song.kit) {
        case Kit::Band:
            dressBand(band, rng);
            break;
        case Kit::Spooky:
            dressSpooky(band, rng);
            break;
        case Kit::Chip:
            dressChip(band, false, rng);
            break;
        case Kit::Evil:
            dressChip(band, true, rng);
            break;
    }
    return band;
}

}  // namespace assetgen::audio
