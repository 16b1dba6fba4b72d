// One of the dancers on the limo stage, swaying to the other side at every beat.
#pragma once

#include "flixel/FlxSprite.h"

class BackgroundDancer : public flixel::FlxSprite {
public:
    BackgroundDancer(double x, double y);

    // The side the last dance showed: true after "danceRight".
    bool danceDir = false;

    // Shows the other side, always from its first frame.
    void dance();
};
