// The running screen wipe: an engine overlay drawn over every camera that holds the state's update meanwhile.
#pragma once

#include <functional>
#include <optional>

#include "backend/DrawList.h"
#include "flixel/addons/transition/TransitionData.h"

namespace flixel::addons::transition {

// Not a sub-state: it never opens or closes one, and a pause menu may open while it runs.
class TransitionWipe {
public:
    // Starts a wipe (replacing one that runs); onEnd runs at the step it has run its course. An out-wipe
    // that has ended keeps the screen covered until a switch drops it.
    static void start(const TransitionData& data, bool isIn, std::function<void()> onEnd);
    static bool running();
    // Drops the wipe without its callback (a screen switch).
    static void stop();
    // Advances the wipe (the frame loop's transition phase); a wipe takes hold of the state's update from
    // the step it starts in, after that step's state update, and moves from the next step on.
    static void update(double elapsed);
    // Draws it over the screen in logical pixels.
    static void draw(backend::DrawList& screen);
    static bool holdsState();
    // 0 at the start, 1 at the end.
    static double progress();
};

}  // namespace flixel::addons::transition
