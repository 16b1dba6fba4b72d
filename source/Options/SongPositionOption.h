// The song position display switch.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class SongPositionOption : public Option {
public:
    explicit SongPositionOption(std::string desc) { description = std::move(desc); }

    // Switches the save field "songPosition".
    bool press() override;
    std::string updateDisplay() override;
};
