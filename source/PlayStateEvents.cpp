// Song play's beats: the notes re-ordered, tempo changes, the singers' dances, the camera's beat bumps
// and the icons' pulse; and the camera and car moves the set-up needs.
#include <cmath>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "HealthIcon.h"
#include "Note.h"
#include "PlayState.h"
#include "TweenSettings.h"
#include "WiggleEffect.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxSort.h"
#include "haxe/StringTools.h"

using flixel::FlxG;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::util::FlxSort;

namespace {

// A beat bump stops growing the zoom once it reaches this.
constexpr double kMaxBumpZoom = 1.35;

}  // namespace

void PlayState::beatHit() {
    MusicBeatState::beatHit();

    if (generatedMusic)
        notes->sort(FlxSort::byY<std::shared_ptr<Note>, std::shared_ptr<Note>>, FlxSort::DESCENDING);

    const haxe::Dynamic section = SONG["notes"][static_cast<int>(std::floor(curStep / 16.0))];
    if (!section.isNull()) {
        if (section["changeBPM"].toBool()) Conductor::changeBPM(section["bpm"].toInt());
        // The opponent does not break off its own section to dance.
        if (section["mustHitSection"].toBool()) dad->dance();
    }

    wiggleShit->update(Conductor::crochet);

    const auto bump = [this] {
        FlxG::camera->zoom += 0.015;
        camHUD->zoom += 0.03;
    };
    if (haxe::StringTools::toLowerCase(curSong) == "milf" && curBeat >= 168 && curBeat <= 199 && camZooming &&
        FlxG::camera->zoom < kMaxBumpZoom)
        bump();
    if (camZooming && FlxG::camera->zoom < kMaxBumpZoom && curBeat % 4 == 0) bump();

    for (const auto& icon : {iconP1, iconP2}) {
        icon->setGraphicSize(static_cast<int>(icon->width + 30));
        icon->updateHitbox();
    }

    if (gfSpeed != 0 && curBeat % gfSpeed == 0) gf->dance();
    if (!boyfriend->animation.name().starts_with("sing")) boyfriend->playAnim("idle");
}

void PlayState::tweenCamIn() {
    FlxTween::tween(FlxG::camera, {{"zoom", 1.3}}, Conductor::stepCrochet * 4 / 1000,
                    TweenSettings::of(FlxEase::smoothStepInOut));
}

void PlayState::resetFastCar() {
    fastCar->x = -12600;
    fastCar->y = FlxG::random.int_(140, 250);
    fastCar->velocity.x = 0;
    fastCarCanDrive = true;
}

void PlayState::trainStart() {
    trainMoving = true;
    if (!trainSound->playing()) trainSound->play(true);
}

// One step of the train: it moves once its sound reaches the engine noise, car by car.
void PlayState::updateTrainPos() {
    if (trainSound->time >= 4700) {
        startedMoving = true;
        gf->playAnim("hairBlow");
        getCamera()->shake(0.002, 0.1, nullptr, true, flixel::util::FlxAxes::X);
    }
    if (!startedMoving) return;
    phillyTrain->x -= 400;
    if (phillyTrain->x < -2000 && !trainFinishing) {
        phillyTrain->x = -1150;
        trainCars -= 1;
        if (trainCars <= 0) trainFinishing = true;
    }
    if (phillyTrain->x < -4000 && trainFinishing) trainReset();
}

void PlayState::trainReset() {
    gf->playAnim("hairFall");
    phillyTrain->x = FlxG::width + 200;
    trainMoving = false;
    trainCars = 8;
    trainFinishing = false;
    startedMoving = false;
}
