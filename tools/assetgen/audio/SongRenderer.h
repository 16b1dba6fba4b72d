// Plays a score into its two tracks: the band (Inst) and the singers (Voices), sample-aligned with the chart.
#pragma once

#include <cstddef>

#include "audio/Score.h"
#include "audio/Synth.h"

namespace assetgen::audio {

// Both tracks last the sections plus the half-second tail.
std::size_t songSampleCount(const Score& score);

// The sample a note's tone starts at: its chart time in milliseconds times 44.1, rounded.
std::size_t noteStartSample(const Score& score, const ScoreNote& note);
// How long a note's tone is held: a tap one step (at least 80 ms), a hold its length.
double noteToneSeconds(const Score& score, const ScoreNote& note);

// The bass's note for a chord: its root in the octave above C2, clear of the kick's low boom.
int bassNoteOf(const Chord& chord);

// The band, and for songs without a vocal track the sung notes too; mastered on its own.
Samples renderInstrumental(const Score& score);
// Every note of both singers; silence for songs without a vocal track. As long as the instrumental;
// mastered on its own.
Samples renderVocals(const Score& score);
// Song play plays both at once at full volume: masters the two together so that their sum peaks at
// kSongPeakDb, keeping the balance their own masters set.
void masterTogether(Samples& instrumental, Samples& vocals);

// Each track's own master, which sets the balance of band and singers: -1 dBFS.
constexpr double kTrackPeakDb = -1.0;
// Where both tracks together peak: under -1 dBFS by the most the encoder was seen to overshoot, with room
// to spare.
constexpr double kSongPeakDb = -2.5;
// The most the song master's limiter takes off the loudest moment; the rest is a plain level change.
constexpr double kMostLimitedDb = 4.5;

}  // namespace assetgen::audio
