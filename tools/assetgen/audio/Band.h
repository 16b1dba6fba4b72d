// How a song's band plays: its drum sounds, bass line and chord part, chosen from the song's kit.
#pragma once

#include <array>
#include <vector>

#include "audio/Instruments.h"
#include "audio/SongCatalog.h"

namespace assetgen::audio {

struct Band {
    KickShape kick;
    SnareShape snare;
    double hatDecaySeconds = 0.035;
    bool crushedNoise = false;
    bool sixteenthHats = false;
    std::vector<int> extraKickSteps;  // steps of the section (bar) with a kick besides the beats
    BassShape bass;
    std::array<int, 4> bassIntervals{0, 0, 0, 0};  // per beat, above the chord's root
    ChordShape chords;
};

// The same song always gets the same band.
Band bandFor(const SongInfo& song);

}  // namespace assetgen::audio
