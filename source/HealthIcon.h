// A character's face cut from the icon grid, with its normal, losing and winning frames; it can follow
// another sprite.
#pragma once

#include <memory>
#include <string>

#include "flixel/FlxSprite.h"

class HealthIcon : public flixel::FlxSprite {
public:
    // An id without an icon plays nothing and shows the grid's first cell. Callers pick the face with
    // animation.setCurFrame, which is harmless when no icon animation plays.
    explicit HealthIcon(const std::string& character = "bf", bool isPlayer = false);

    // While set, the icon sits just right of this sprite and a little above it.
    std::shared_ptr<flixel::FlxSprite> sprTracker;

    void update(double elapsed) override;
};
