// The base of every screen: turns the song clock into step and beat events, and walks the frame-rate
// counter through its rainbow when the player asked for it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Controls.h"
#include "flixel/addons/transition/TransitionData.h"
#include "flixel/addons/ui/FlxUIState.h"

class MusicBeatState : public flixel::addons::ui::FlxUIState {
public:
    using TransitionData = flixel::addons::transition::TransitionData;

    // Without transitions given, the defaults in force now are taken.
    explicit MusicBeatState(std::shared_ptr<TransitionData> transIn = nullptr,
                            std::shared_ptr<TransitionData> transOut = nullptr);

    // Kept for the screens; the base never changes them.
    double lastBeat = 0;
    double lastStep = 0;
    int curStep = 0;
    int curBeat = 0;
    // Player one's controls; raises when there are none yet (the title screen makes them first).
    Controls& controls() const;
    // The frame-rate counter's colour cycle: violet, indigo, blue, green, yellow, orange, red.
    std::array<std::uint32_t, 7> array = {0xFF9400D3, 0xFF4B0082, 0xFF0000FF, 0xFF00FF00,
                                          0xFFFFFF00, 0xFFFF7F00, 0xFFFF0000};
    int skippedFrames = 0;

    // The next colour of the cycle, carried from screen to screen.
    static int currentColor;
    static void initStatics();

    void create() override;
    // Step and beat from the clock (stepHit and beatHit run here), the counter's colour, then the
    // screen's members.
    void update(double elapsed) override;

    // Runs beatHit on every fourth step; a screen that overrides it calls it to keep its beats.
    virtual void stepHit();
    virtual void beatHit() {}

    // The step of Conductor.songPosition through the tempo map; a position that is no number keeps
    // the step there was.
    void updateCurStep();
    void updateBeat();

private:
    void cycleCounterColor();
};
