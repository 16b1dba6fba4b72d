/*
 * Follows the song clock as the screens do, but with Reached::After; curBeat is set before stepHit
 * runs, so a beatHit override sees the new beat.
 */
#include "MusicBeatSubstate.h"

#include "BeatClock.h"
#include "PlayerSettings.h"

Controls& MusicBeatSubstate::controls() const {
    return PlayerSettings::player1Controls();
}

void MusicBeatSubstate::update(double elapsed) {
    const int oldStep = curStep;
    updateCurStep();
    curBeat = BeatClock::beatOf(curStep);
    if (oldStep != curStep && curStep > 0) stepHit();
    FlxSubState::update(elapsed);
}

void MusicBeatSubstate::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

void MusicBeatSubstate::updateCurStep() {
    curStep = BeatClock::stepAt(BeatClock::Reached::After, curStep);
}
