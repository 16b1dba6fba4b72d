// The places in the frame where the engine's other modules plug in (sound, timers, tweens, input...).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/DrawList.h"
#include "backend/InputEvent.h"

namespace flixel::system {

// Phases of one update step, run in this order around the state's update (B7) and the cameras (B9).
enum class FlxPhase {
    SoundUpdate,  // B4: every sound's time sampled, natural ends handled
    Timers,       // B5
    Tweens,       // B6
    Transition,   // B8: a running wipe advances
    AudioCommit,  // B10: the step's audio commands committed together
};

// Registration is by owner name: registering the same owner again replaces its function in place,
// so a module may register whenever it is first used. Functions run in registration order.
class FlxHooks {
public:
    using StepFn = std::function<void(double elapsed)>;
    using InputFn = std::function<void(const std::vector<backend::InputEvent>& events)>;
    using Fn = std::function<void()>;
    using FocusFn = std::function<void(bool focused)>;
    using OverlayFn = std::function<void(backend::DrawList& screen)>;
    using HoldFn = std::function<bool()>;

    static void on(FlxPhase phase, const std::string& owner, StepFn fn);
    // B3: the input queued since the last step that ran (mouse x/y already in logical pixels); later
    // steps of the same frame get an empty list.
    static void onInput(const std::string& owner, InputFn fn);
    // What a screen switch drops (timers, tweens, flickers, non-persistent sounds...), run first in a switch.
    static void onSwitch(const std::string& owner, Fn fn);
    // Clears input edges and action caches: at a switch, and when a sub-state opens over a parent
    // that does not keep updating.
    static void onInputReset(const std::string& owner, Fn fn);
    // Runs inside the FlxGame constructor (binding the engine's save slot, reading sound settings).
    static void onGameCreated(const std::string& owner, Fn fn);
    // Focus lost (false) and regained (true), after the state's own handler.
    static void onFocusChange(const std::string& owner, FocusFn fn);
    // Draws over every camera in logical screen pixels, unaffected by zoom or scroll (the wipe).
    static void onScreenOverlay(const std::string& owner, OverlayFn fn);
    // Draws in window pixels after the screen overlay, unaffected by the letterbox (the FPS counter).
    static void onWindowOverlay(const std::string& owner, OverlayFn fn);
    // True while something (a running wipe) holds the current state's update as a sub-state would.
    static void holdStateWhile(const std::string& owner, HoldFn fn);
    // True while something (an engine dialog) takes the input for itself: the screen's keys, mouse and
    // pads then read as released. The holder still gets the raw events through its own onInput hook.
    static void holdInputWhile(const std::string& owner, HoldFn fn);
    static void remove(const std::string& owner);

    // Used by the frame loop.
    static void runPhase(FlxPhase phase, double elapsed);
    static void runInput(const std::vector<backend::InputEvent>& events);
    static void runSwitch();
    static void runInputReset();
    static void runGameCreated();
    static void runFocusChange(bool focused);
    static void runScreenOverlay(backend::DrawList& screen);
    static void runWindowOverlay(backend::DrawList& window);
    static bool stateHeld();
    static bool inputHeld();
};

}  // namespace flixel::system
