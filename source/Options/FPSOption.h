// The frame-rate counter switch.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class FPSOption : public Option {
public:
    explicit FPSOption(std::string desc) { description = std::move(desc); }

    // Switches the save field "fps" and shows or hides the counter to match.
    bool press() override;
    std::string updateDisplay() override;
};
