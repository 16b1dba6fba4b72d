// The game's sound effects: menu ticks, countdown voices, misses, thunder, cars, the train and the rest.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audio/Synth.h"

namespace assetgen::audio {

struct SoundDesign {
    std::string key;  // sounds/<key>.ogg
    std::function<Samples()> render;
};

const std::vector<SoundDesign>& soundDesigns();

// The loudest a finished effect or piece of music peaks at: the headroom keeps the encoder's overshoot on
// square waves and noise bursts from clipping when decoded.
constexpr double kFullPeakDb = -3.0;

// Shapes shared with the music: fades at both ends so nothing clicks, and the mastering level.
void fadeEdges(Samples& track, double fadeInSeconds, double fadeOutSeconds);
void masterTo(Samples& track, double peakDb);

}  // namespace assetgen::audio
