/*
 * Keeps two half-sways under fixed names; dance alternates between them, and addDances fills them
 * from either look of the crowd.
 */
#include "BackgroundGirls.h"

#include "CoolUtil.h"
#include "Paths.h"

// Drawn without smoothing: the crowd is pixel art.
BackgroundGirls::BackgroundGirls(double x, double y) : flixel::FlxSprite(x, y) {
    setFrames(Paths::getSparrowAtlas("weeb/bgFreaks"));
    addDances("BG girls group");
    animation.play("danceLeft");
}

void BackgroundGirls::addDances(const std::string& prefix) {
    animation.addByIndices("danceLeft", prefix, CoolUtil::numberArray(14), "", 24, false);
    animation.addByIndices("danceRight", prefix, CoolUtil::numberArray(30, 15), "", 24, false);
}

void BackgroundGirls::getScared() {
    // Registers the new frames under the same two names, so dance needs no flag for the mood.
    // Calling dance then also flips the side.
    addDances("BG fangirls dissuaded");
    dance();
}

void BackgroundGirls::dance() {
    danceDir = !danceDir;
    animation.play(danceDir ? "danceRight" : "danceLeft", true);
}
