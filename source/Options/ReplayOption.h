// The replay entry; replays are not built, so pressing it raises "stub!".
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class ReplayOption : public Option {
public:
    explicit ReplayOption(std::string desc) { description = std::move(desc); }

    std::string updateDisplay() override { return "Load replays"; }
};
