// Writes a song's score: who sings each section, the opponent's phrases, the player's answers, holds and
// chords.
#pragma once

#include "audio/Score.h"
#include "audio/SongCatalog.h"

namespace assetgen::audio {

// The hard chart as a score; the easier charts are the notes marked for them (easy within normal within
// hard). The same song always gives the same score.
Score composeScore(const SongInfo& song);

}  // namespace assetgen::audio
