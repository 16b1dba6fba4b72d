#include "ModCharts.h"

#include "TweenSettings.h"
#include "flixel/FlxCamera.h"
#include "flixel/addons/effects/FlxTrail.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"

using flixel::FlxObject;
using flixel::FlxSprite;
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

void ModCharts::quickSpin(const std::shared_ptr<FlxSprite>& sprite) {
    FlxTween::angle(sprite, 0, 360, 0.5, TweenSettings::of(FlxEase::quadInOut));
}

void ModCharts::circleLoop(const std::shared_ptr<FlxObject>& object, double radius, double duration) {
    FlxTween::circularMotion(object, object->x, object->y, radius, 90, true, duration, true,
                             TweenSettings::of(nullptr, 0, nullptr, FlxTween::LOOPING));
}

void ModCharts::moveTo(const std::shared_ptr<FlxObject>& object, double x, double y, double duration) {
    FlxTween::linearMotion(object, object->x, object->y, x, y, duration, true,
                           TweenSettings::of(FlxEase::quadInOut));
}

void ModCharts::bounceLoop(const std::shared_ptr<FlxObject>& object, double duration) {
    FlxTween::linearMotion(object, object->x, object->y, object->x, object->y - 50, duration, true,
                           TweenSettings::of(nullptr, 0, nullptr, FlxTween::PINGPONG));
}

std::shared_ptr<flixel::addons::effects::FlxTrail> ModCharts::addTrailToSprite(
    const std::shared_ptr<FlxSprite>& sprite) {
    return std::make_shared<flixel::addons::effects::FlxTrail>(sprite, nullptr, 4, 24, 0.3, 0.069);
}

void ModCharts::cancelMovement(const flixel::util::FlxFieldAccess& object) {
    FlxTween::cancelTweensOf(&object);
}

void ModCharts::cancelCamera(const flixel::util::FlxFieldAccess& scroll) {
    cancelMovement(scroll);
}

// A Bool has no in-between values to tween through, so a timer sets it when the time is up.
void ModCharts::toggleVisibility(const std::shared_ptr<flixel::FlxBasic>& object, bool visible) {
    const std::weak_ptr<flixel::FlxBasic> target = object;
    std::make_shared<flixel::util::FlxTimer>()->start(0.1, [target, visible](flixel::util::FlxTimer&) {
        if (const auto shown = target.lock()) shown->visible = visible;
    });
}

void ModCharts::moveStrumNotes(const std::shared_ptr<flixel::FlxTypedGroup<FlxSprite>>& group, int x,
                               double y, double duration, int spacing) {
    int offset = 0;
    for (const auto& member : group->members) {
        if (!member) continue;
        offset += spacing;
        cancelMovement(*member);
        moveTo(member, x + offset, y, duration);
    }
}

void ModCharts::fadeOutObject(const std::shared_ptr<FlxSprite>& object) {
    FlxTween::tween(object, {{"alpha", 0}}, 2);
}

void ModCharts::fadeInObject(const std::shared_ptr<FlxSprite>& object) {
    FlxTween::tween(object, {{"alpha", 1}}, 2);
}

void ModCharts::fadeInOutLoop(const std::shared_ptr<FlxSprite>& object) {
    FlxTween::tween(object, {{"alpha", 0}}, 2,
                    TweenSettings::of(FlxEase::quadOut, 0, nullptr, FlxTween::PINGPONG));
}

// The tween's target is the scroll point itself, so cancelCamera on that point stops it.
void ModCharts::cameraBounce(const std::shared_ptr<flixel::FlxCamera>& camera, double duration,
                             double amount) {
    const std::shared_ptr<flixel::math::FlxPoint> scroll(camera, &camera->scroll);
    FlxTween::tween(scroll, {{"y", amount}}, duration,
                    TweenSettings::of(FlxEase::quadOut, 0, nullptr, FlxTween::PINGPONG));
}
