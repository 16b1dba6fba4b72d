/*
 * Splits one 30-frame atlas animation into a left and a right half of 15 frames, which dance plays
 * in turn.
 */
#include "BackgroundDancer.h"

#include "Paths.h"

BackgroundDancer::BackgroundDancer(double x, double y) : flixel::FlxSprite(x, y) {
    setFrames(Paths::getSparrowAtlas("limo/limoDancer"));
    animation.addByIndices("danceLeft", "bg dancer sketch PINK",
                           {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "", 24, false);
    animation.addByIndices("danceRight", "bg dancer sketch PINK",
                           {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, "", 24, false);
    // Matches danceDir's initial false, so the first dance goes right.
    animation.play("danceLeft");
    antialiasing = true;
}

void BackgroundDancer::dance() {
    danceDir = !danceDir;
    animation.play(danceDir ? "danceRight" : "danceLeft", true);
}
