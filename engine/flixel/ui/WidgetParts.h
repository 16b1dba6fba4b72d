// Keeps the pieces of a widget (its box, label, buttons) where the widget is, seen the way the widget is
// seen.
#pragma once

#include "flixel/FlxSprite.h"

namespace flixel::ui {

// The part is seen as the owner is: its scroll factor, cameras and alpha.
inline void matchView(FlxSprite& part, const FlxSprite& owner) {
    part.scrollFactor.copyFrom(owner.scrollFactor);
    if (part.cameras != owner.cameras) part.setCameras(owner.cameras);
    part.alpha = owner.alpha;
}

// The part stands at (dx, dy) from the owner, seen as the owner is.
inline void placePart(FlxSprite& part, const FlxSprite& owner, double dx, double dy) {
    part.setPosition(owner.x + dx, owner.y + dy);
    matchView(part, owner);
}

}  // namespace flixel::ui
