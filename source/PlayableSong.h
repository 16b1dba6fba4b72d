// What a menu checks before song play starts a song: the chart reads and the instrumental decodes.
#pragma once

#include <string>

#include "dynamic/Dynamic.h"

class PlayableSong {
public:
    // The chart data/<song>/<chart>.json. Raises, saying why, when it cannot be read (Song::loadFromJson)
    // or the song's instrumental is missing or holds nothing that decodes.
    static haxe::Dynamic load(const std::string& chartName, const std::string& songName);
};
