// The crowd of the school stage: sways to the beat and can switch to a dismayed look for good.
#pragma once

#include <string>

#include "flixel/FlxSprite.h"

class BackgroundGirls : public flixel::FlxSprite {
public:
    BackgroundGirls(double x, double y);

    // The side the last dance showed: true after "danceRight".
    bool danceDir = false;

    // From now on the crowd dances with its scared frames, shown at once.
    void getScared();
    // Shows the other side, always from its first frame.
    void dance();

private:
    void addDances(const std::string& prefix);
};
