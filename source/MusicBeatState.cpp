/*
 * Each update reads the song clock into curStep, derives curBeat from it and only then raises the
 * events, so an override of stepHit or beatHit sees both values up to date. The base update comes
 * last, after the events.
 */
#include "MusicBeatState.h"

#include "BeatClock.h"
#include "Main.h"
#include "PlayerSettings.h"
#include "flixel/FlxG.h"
#include "haxe/Log.h"

int MusicBeatState::currentColor = 0;

namespace {

// Updates between two colours of the counter's cycle.
constexpr int kFramesPerColor = 6;

}  // namespace

MusicBeatState::MusicBeatState(std::shared_ptr<TransitionData> transIn,
                               std::shared_ptr<TransitionData> transOut)
    : FlxUIState(std::move(transIn), std::move(transOut)) {}

void MusicBeatState::initStatics() {
    currentColor = 0;
}

Controls& MusicBeatState::controls() const {
    return PlayerSettings::player1Controls();
}

void MusicBeatState::create() {
    if (transIn) TRACE("reg " + transIn->region.toString());
    FlxUIState::create();
}

void MusicBeatState::update(double elapsed) {
    const int oldStep = curStep;
    updateCurStep();
    updateBeat();
    // A jump over several steps gives one stepHit: going from 3 to 6 runs no beatHit for step 4.
    if (oldStep != curStep && curStep > 0) stepHit();
    cycleCounterColor();
    FlxUIState::update(elapsed);
}

void MusicBeatState::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

void MusicBeatState::updateCurStep() {
    curStep = BeatClock::stepAt(BeatClock::Reached::AtOrAfter, curStep);
}

void MusicBeatState::updateBeat() {
    curBeat = BeatClock::beatOf(curStep);
}

void MusicBeatState::cycleCounterColor() {
    // Six updates only count and the seventh changes the colour.
    if (flixel::FlxG::save.data["fpsRain"].toBool() && skippedFrames >= kFramesPerColor) {
        // The index is left one past the last colour after red, so 7 wraps to 0 here before it is
        // used.
        if (currentColor < 0 || currentColor >= static_cast<int>(array.size())) currentColor = 0;
        if (auto main = Main::current()) main->changeFPSColor(array[static_cast<std::size_t>(currentColor)]);
        ++currentColor;
        skippedFrames = 0;
    } else {
        ++skippedFrames;
    }
}
