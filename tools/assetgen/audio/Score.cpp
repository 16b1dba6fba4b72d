/*
 * Turns a score's grid positions into chords, pitches, chart lanes and times. Score finds a note's
 * section from its step; TempoMap works out its times once, from the section list it is given, and
 * does not follow later changes to that list.
 */
#include "audio/Score.h"

#include <cmath>

namespace assetgen::audio {

const Chord& Score::chordOfSection(int section) const {
    // Sections 0 and 1 both take the first chord, section 2 the second, and section 5 the first
    // again.
    const int position = section <= 0 ? 0 : (section - 1) % 4;
    return chordLoop[static_cast<std::size_t>(position)];
}

int Score::pitchOf(const ScoreNote& note) const {
    const Chord& chord = chordOfSection(sectionOf(note.step));
    static constexpr int kMajorLanes[4] = {0, 4, 7, 12};
    static constexpr int kMinorLanes[4] = {0, 3, 7, 12};
    const int interval = (chord.minor ? kMinorLanes : kMajorLanes)[note.direction & 3];
    return chord.root + interval - (note.side == Side::Opponent ? 12 : 0);
}

int Score::laneOf(const ScoreNote& note) const {
    const bool playerOwnsLow = sections.at(static_cast<std::size_t>(sectionOf(note.step))).mustHit;
    // The singer the section belongs to gets lanes 0-3: with mustHit false, the opponent's
    // direction 2 is lane 2 and the player's is lane 6.
    const bool low = (note.side == Side::Player) == playerOwnsLow;
    return note.direction + (low ? 0 : 4);
}

std::vector<ScoreNote> Score::notesFor(Difficulty difficulty) const {
    std::vector<ScoreNote> chosen;
    for (const ScoreNote& note : notes) {
        if (static_cast<int>(note.level) <= static_cast<int>(difficulty)) chosen.push_back(note);
    }
    return chosen;
}

double roundToChartMs(double ms) {
    return std::round(ms * 1000.0) / 1000.0;
}

TempoMap::TempoMap(const std::vector<ScoreSection>& sections) {
    double start = 0.0;
    for (const ScoreSection& section : sections) {
        sectionStarts_.push_back(start);
        sectionBpm_.push_back(section.bpm);
        // A step is a quarter of a beat, 15000 / bpm ms: 125 ms at 120 BPM, so 2000 ms a section.
        // The sum stays unrounded so that errors do not pile up.
        start += kStepsPerSection * 15000.0 / section.bpm;
    }
    sectionStarts_.push_back(start);
}

double TempoMap::stepTimeMs(int step) const {
    const int section = step / kStepsPerSection;
    if (section >= static_cast<int>(sectionBpm_.size())) return roundToChartMs(totalMs());
    return roundToChartMs(sectionStartMs(section) + (step % kStepsPerSection) * stepMs(section));
}

// Uses this section's tempo for the whole length, even where the steps run past its end.
double TempoMap::stepsToMs(int section, int steps) const {
    return roundToChartMs(steps * stepMs(section));
}

}  // namespace assetgen::audio
