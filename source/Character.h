// A singer on the play stage: a sprite with named animations, a drawing offset per animation and the
// rules for singing, dancing to the beat and drifting back to the dance after a held note.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "flixel/FlxSprite.h"

class Character : public flixel::FlxSprite {
public:
    // The look comes from the catalogue row of `character`; an id outside it gives a sprite with
    // nothing to show that still updates and dances harmlessly.
    Character(double x, double y, const std::string& character = "bf", bool isPlayer = false);

    // Drawing offset per animation name; whether a name is present says whether it has an offset.
    std::map<std::string, std::pair<double, double>> animOffsets;
    bool debugMode = false;
    bool isPlayer = false;
    std::string curCharacter = "bf";
    // Seconds spent in a sing animation.
    double holdTimer = 0;

    void update(double elapsed) override;

    // The side of the last two-sided dance: true after "danceRight".
    bool danced = false;

    void dance();
    // Not forced, a running animation of that name goes on; the offset is set either way.
    void playAnim(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
    void addOffset(const std::string& name, double x = 0, double y = 0);

protected:
    // The current animation's name, "" when none plays.
    std::string currentAnimationName() const { return animation.name(); }
    // Only an animation that exists can have finished.
    bool currentAnimationFinished() const;

private:
    bool isCompanion() const;
    bool dancesSideToSide() const;
    void swapPlayerSides();
    void swapFramesIfBoth(const std::string& first, const std::string& second);
    void followSingingSide(const std::string& name);
};
