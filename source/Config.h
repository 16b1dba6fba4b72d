// The edition's built-in values: start values for song play and the title screen, and its name.
#pragma once

#include <string>

class Config {
public:
    static const bool CONFIGGfCar;
    static const bool CONFIGTitle;
    static const bool CONFIGSkip;
    static const std::string ModName;
    static const bool DEBUGMODE;
    static const bool MISSFX;
    static const double MISSINTENSITY;
};
