/*
 * Gives fixed values to a handful of switches, a name and one strength number.
 */
#include "Config.h"

const bool Config::CONFIGGfCar = true;
const bool Config::CONFIGTitle = false;
const bool Config::CONFIGSkip = true;
const std::string Config::ModName = "QZV: Test Modchart";
const bool Config::DEBUGMODE = false;
const bool Config::MISSFX = true;
const double Config::MISSINTENSITY = 0.002;
