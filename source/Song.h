// The shape of a chart's song record, and the loader that reads a chart file into one.
#pragma once

#include <optional>
#include <string>

#include "dynamic/Dynamic.h"

class Song {
public:
    std::string song;
    haxe::Dynamic notes = haxe::Dynamic::array();
    int bpm = 0;
    bool needsVoices = true;
    double speed = 1.0;
    std::string player1 = "bf";
    std::string player2 = "dad";

    Song(std::string song, haxe::Dynamic notes, int bpm);

    // Reads data/<folder>/<chart>.json (both names lower-cased; no folder leaves the folder empty) through
    // the level, shared and default libraries. Raises an error naming the asset when it is missing or
    // holds no usable chart.
    static haxe::Dynamic loadFromJson(const std::string& jsonInput,
                                      const std::optional<std::string>& folder = {});
    // The "song" record of a chart file's text, marked valid: the parsed record itself. Raises when the
    // text is no JSON, has no song record, its sections or their notes are not lists, or its tempo or
    // speed lies outside what the chart editor can set (tempo 1 to 5000, speed 0.1 to 10).
    static haxe::Dynamic parseJSONshit(const std::string& rawJson);
};
