// The frame-rate cap entry; pressing it changes nothing.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class FPSCapOption : public Option {
public:
    explicit FPSCapOption(std::string desc) { description = std::move(desc); }

    bool press() override { return false; }
    std::string updateDisplay() override { return "FPS Cap"; }
};
