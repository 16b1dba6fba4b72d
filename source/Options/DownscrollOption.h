// The switch between notes scrolling up and scrolling down.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class DownscrollOption : public Option {
public:
    explicit DownscrollOption(std::string desc) { description = std::move(desc); }

    // Switches the save field "downscroll".
    bool press() override;
    std::string updateDisplay() override;
};
