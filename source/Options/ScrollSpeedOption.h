// The scroll speed entry; pressing it changes nothing.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class ScrollSpeedOption : public Option {
public:
    explicit ScrollSpeedOption(std::string desc) { description = std::move(desc); }

    bool press() override { return false; }
    std::string updateDisplay() override { return "Scroll Speed"; }
};
