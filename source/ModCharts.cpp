#include "ModCharts.h"

#include "TweenSettings.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"

using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;

bool ModCharts::stickNotes = true;
bool ModCharts::updateNoteVisibilty = false;
bool ModCharts::dadNotesVisible = true;
bool ModCharts::bfNotesVisible = true;
bool ModCharts::autoStrum = false;
double ModCharts::autoStrumNum = 4;

void ModCharts::initStatics() {
    stickNotes = true;
    updateNoteVisibilty = false;
    dadNotesVisible = true;
    bfNotesVisible = true;
    autoStrum = false;
    autoStrumNum = 4;
}

void ModCharts::quickSpin(const std::shared_ptr<flixel::FlxSprite>& sprite) {
    FlxTween::angle(sprite, 0, 360, 0.5, TweenSettings::of(FlxEase::quadInOut));
}

void ModCharts::fadeInOutLoop(const std::shared_ptr<flixel::FlxSprite>& object) {
    FlxTween::tween(object, {{"alpha", 0}}, 2,
                    TweenSettings::of(FlxEase::quadOut, 0, nullptr, FlxTween::PINGPONG));
}
