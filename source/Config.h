// The edition's built-in values: start values for song play and the title screen, its name, and the
// strength of the camera shake on a miss. Never instantiated; only its constants are used.
#pragma once

#include <string_view>

#include "MusicBeatState.h"

class Config : public MusicBeatState {
public:
    // Constants, so they hold their values before any other class's statics are set.
    static constexpr bool CONFIGGfCar = true;
    static constexpr bool CONFIGTitle = false;
    static constexpr bool CONFIGSkip = true;
    static constexpr std::string_view ModName = "QZV: Test Modchart";
    static constexpr bool DEBUGMODE = false;
    static constexpr bool MISSFX = true;
    static constexpr double MISSINTENSITY = 0.002;

    Config() = delete;
};
