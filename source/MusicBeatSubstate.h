// The base of the screens opened over another (pause menu, game over): step and beat events from the
// song clock.
#pragma once

#include "Controls.h"
#include "flixel/FlxSubState.h"

class MusicBeatSubstate : public flixel::FlxSubState {
public:
    MusicBeatSubstate() = default;

    double lastBeat = 0;
    double lastStep = 0;
    int curStep = 0;
    int curBeat = 0;
    // Player one's controls; raises when there are none yet (the title screen makes them first).
    Controls& controls() const;

    // Step and beat from the clock (beatHit runs here), then the sub-state's members.
    void update(double elapsed) override;
    virtual void beatHit() {}

    // Runs beatHit on every fourth step.
    void stepHit();
    // Like the screen base's, but a tempo change counts only once the position is past it.
    void updateCurStep();
};
