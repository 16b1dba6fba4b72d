// The switch that walks the frame-rate counter through the colours of the rainbow.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class RainbowFPSOption : public Option {
public:
    explicit RainbowFPSOption(std::string desc) { description = std::move(desc); }

    // Switches the save field "fpsRain"; the counter starts again from white either way.
    bool press() override;
    std::string updateDisplay() override;
};
