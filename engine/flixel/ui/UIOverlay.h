// What must lie above every object of the screen (an open drop-down list), drawn again after all cameras.
#pragma once

#include "flixel/FlxSprite.h"

namespace flixel::ui {

class UIOverlay {
public:
    // Called while the screen draws: the sprite is drawn over everything this frame, as its cameras show it.
    static void drawOnTop(const FlxSprite& sprite);
};

}  // namespace flixel::ui
