// A character portrait on the story menu's week band, cut from the menu's character sheet.
#pragma once

#include <string>

#include "flixel/FlxSprite.h"

class MenuCharacter : public flixel::FlxSprite {
public:
    explicit MenuCharacter(double x, const std::string& character = "bf");

    // The name it was made with; the story menu switches the animation without changing it.
    std::string character;
};
