// Writes a score as the chart files the game loads: one "song" record per difficulty.
#pragma once

#include <string>

#include "audio/Score.h"

namespace assetgen::audio {

// "-easy", "" or "-hard": what follows the lower-cased song name in the chart's file name.
std::string chartSuffix(Difficulty difficulty);
double chartSpeed(Difficulty difficulty);

// The chart text of one difficulty: compact JSON on one line and a line feed.
std::string chartJson(const Score& score, Difficulty difficulty);

// A time or length in milliseconds with at most three decimals and no trailing zeros.
std::string formatChartNumber(double value);

}  // namespace assetgen::audio
