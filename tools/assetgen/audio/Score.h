// One song's score: its sections, the notes both singers sing on the step grid, its chords and tempo map.
#pragma once

#include <array>
#include <vector>

#include "audio/SongCatalog.h"

namespace assetgen::audio {

constexpr int kStepsPerSection = 16;
constexpr int kStepsPerBeat = 4;

enum class Side { Player, Opponent };
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

struct ScoreNote {
    int step = 0;       // from the song's start; section = step / 16
    int direction = 0;  // 0 left, 1 down, 2 up, 3 right
    Side side = Side::Player;
    int holdSteps = 0;                    // 0 for a tap
    Difficulty level = Difficulty::Hard;  // the easiest chart that has this note
};

struct ScoreSection {
    bool mustHit = false;
    bool changeBpm = false;
    int bpm = 100;  // the tempo in force
    bool altAnim = false;
};

// A chord of the loop: its root (the player's register) and whether its third is minor.
struct Chord {
    int root = 60;
    bool minor = false;
};

struct Score {
    SongInfo song;
    std::vector<ScoreSection> sections;
    std::vector<ScoreNote> notes;  // ordered by step, then side, then direction
    std::array<Chord, 4> chordLoop;

    int sectionOf(int step) const { return step / kStepsPerSection; }
    // The chord a section plays: the loop starts with the first section after the count-in.
    const Chord& chordOfSection(int section) const;
    // MIDI pitch of a note: lane on the chord (root, third, fifth, octave), the opponent an octave lower.
    int pitchOf(const ScoreNote& note) const;
    // Chart lane 0-7 of a note in its section.
    int laneOf(const ScoreNote& note) const;
    std::vector<ScoreNote> notesFor(Difficulty difficulty) const;
};

// Times of the sections and steps, from the starting tempo and each section's tempo.
class TempoMap {
public:
    explicit TempoMap(const std::vector<ScoreSection>& sections);
    double sectionStartMs(int section) const { return sectionStarts_.at(section); }
    double stepMs(int section) const { return 15000.0 / sectionBpm_.at(section); }
    // The time of a step as a chart writes it: up to three decimals.
    double stepTimeMs(int step) const;
    double stepsToMs(int section, int steps) const;
    double totalMs() const { return sectionStarts_.back(); }

private:
    std::vector<double> sectionStarts_;  // one more than the sections: the end
    std::vector<int> sectionBpm_;
};

// Time rounded to the three decimals charts carry.
double roundToChartMs(double ms);

// Length of a song's tracks: the sections plus half a second, so the last tones ring out.
constexpr double kSongTailMs = 500.0;

}  // namespace assetgen::audio
