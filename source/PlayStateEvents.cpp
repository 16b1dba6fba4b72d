// Song play's beats: the notes re-ordered, tempo changes, the singers' dances, the camera's beat bumps,
// the icons' pulse, then the song's own moments and the stage's life: the limo dancers and the passing
// car, the mall crowd, the city lights and the train, the school girls, the lightning.
#include <cmath>

#include "BackgroundDancer.h"
#include "BackgroundGirls.h"
#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "HealthIcon.h"
#include "Note.h"
#include "Paths.h"
#include "PlayState.h"
#include "TweenSettings.h"
#include "WiggleEffect.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxSort.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/Log.h"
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
    // A resync that puts the clock back crosses the same step again: its beat has been played already.
    if (curBeat <= lastBeatHandled_) return;
    lastBeatHandled_ = curBeat;

    if (generatedMusic)
        notes->sort(FlxSort::byY<std::shared_ptr<Note>, std::shared_ptr<Note>>, FlxSort::DESCENDING);

    const haxe::Dynamic section = SONG["notes"][static_cast<int>(std::floor(curStep / 16.0))];
    if (!section.isNull()) {
        if (section["changeBPM"].toBool()) changeTempoTo(section["bpm"].toInt());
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

    songMoments();
    scriptedBeat();
    stageBeat();
    if (isHalloween && FlxG::random.bool_(20) && curBeat > lightningStrikeBeat + lightningOffset)
        lightningStrikeShit();
}

// A section with no usable tempo keeps the one in force.
void PlayState::changeTempoTo(int bpm) {
    if (bpm <= 0) {
        TRACE("Ignoring the tempo " + std::to_string(bpm) + " of section " + std::to_string(curStep / 16) +
              "; staying at " + std::to_string(Conductor::bpm));
        return;
    }
    Conductor::changeBPM(bpm);
}

void PlayState::stageBeat() {
    if (curStage == "limo") {
        grpLimoDancers->forEach([](const std::shared_ptr<BackgroundDancer>& dancer) { dancer->dance(); });
        if (FlxG::random.bool_(10) && fastCarCanDrive) fastCarDrive();
    } else if (curStage == "mall") {
        upperBoppers->animation.play("bop", true);
        bottomBoppers->animation.play("bop", true);
        santa->animation.play("idle", true);
    } else if (curStage == "philly") {
        phillyBeat();
    } else if (curStage == "school") {
        bgGirls->dance();
    }
}

// One window lit every bar; now and then a train, once the last one is long gone.
void PlayState::phillyBeat() {
    if (!trainMoving) trainCooldown += 1;
    if (curBeat % 4 == 0) {
        phillyCityLights->forEach(
            [](const std::shared_ptr<flixel::FlxSprite>& light) { light->visible = false; });
        curLight = FlxG::random.int_(0, phillyCityLights->length() - 1);
        if (curLight >= 0 && curLight < phillyCityLights->length())
            if (const auto& light = phillyCityLights->members[static_cast<std::size_t>(curLight)])
                light->visible = true;
    }
    if (curBeat % 8 == 4 && FlxG::random.bool_(30) && !trainMoving && trainCooldown > 8) {
        trainCooldown = FlxG::random.int_(-4, 0);
        trainStart();
    }
}

// The car's speed comes from the frame it starts in (the engine never reports a frame of 0 s).
void PlayState::fastCarDrive() {
    FlxG::sound.play(Paths::sound("carPass" + std::to_string(FlxG::random.int_(0, 1))), 0.7);
    fastCar->velocity.x = (FlxG::random.int_(170, 220) / FlxG::elapsed) * 3;
    fastCarCanDrive = false;
    const auto screen = weakSelf();
    std::make_shared<flixel::util::FlxTimer>()->start(2, [screen](flixel::util::FlxTimer&) {
        if (const auto self = screen.lock()) self->resetFastCar();
    });
}

void PlayState::lightningStrikeShit() {
    FlxG::sound.play(Paths::sound("thunder_" + std::to_string(FlxG::random.int_(1, 2))));
    halloweenBG->animation.play("lightning");
    getCamera()->shake(0.003, 2.3, nullptr, true, flixel::util::FlxAxes::Y);
    lightningStrikeBeat = curBeat;
    lightningOffset = FlxG::random.int_(8, 24);
    boyfriend->playAnim("scared", true);
    gf->playAnim("scared", true);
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
