// The player's singer: a character on the player's side that falls back to idle after a miss and
// carries its death animation into the loop.
#pragma once

#include <string>

#include "Character.h"

class Boyfriend : public Character {
public:
    Boyfriend(double x, double y, const std::string& character = "bf");

    // Written and read by song play only.
    bool stunned = false;

    void update(double elapsed) override;
};
