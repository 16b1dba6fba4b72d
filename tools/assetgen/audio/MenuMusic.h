// The music of the menus and scenes: the title loop, pause, game over, and the school dialogue tunes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audio/Synth.h"

namespace assetgen::audio {

struct MusicDesign {
    std::string key;  // music/<key>.ogg
    double bpm;       // the tempo its loop is written at
    int beats;        // its length in beats; 0 for a one-shot jingle
    std::function<Samples()> render;
};

const std::vector<MusicDesign>& musicDesigns();

// Samples of a loop of `beats` at `bpm`: beat 0 is the first sample.
std::size_t loopSampleCount(double bpm, int beats);

}  // namespace assetgen::audio
