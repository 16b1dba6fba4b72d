// The entry that opens the screen where the rating's place on the HUD is chosen.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class CustomizeGameplay : public Option {
public:
    explicit CustomizeGameplay(std::string desc) { description = std::move(desc); }

    bool press() override;
    std::string updateDisplay() override { return "Customize Gameplay"; }
};
