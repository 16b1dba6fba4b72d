// The engine's global front door: game size, time step, state switching, cameras, random, caches.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/math/FlxRect.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/system/frontEnds/InputFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"

namespace flixel {

class FlxCamera;
class FlxGame;
class FlxState;

// Builds a new instance of one state class with no arguments.
using StateFactory = std::function<std::shared_ptr<FlxState>()>;

class FlxG {
public:
    // The logical size, fixed when the game starts.
    static int width;
    static int height;
    // The current step, equal to the update(elapsed) argument.
    static double elapsed;
    // true: every update advances exactly 1 / updateFramerate; false: one update per drawn frame.
    static bool fixedTimestep;
    // A measured step is clamped to [0.001, maxElapsed].
    static double maxElapsed;
    static int updateFramerate;
    static int drawFramerate;
    // Desktop full screen (a flag when headless); applied at the start of the next frame.
    static bool fullscreen;

    static FlxGame* game;
    // The first camera.
    static std::shared_ptr<FlxCamera> camera;
    static system::frontEnds::CameraFrontEnd cameras;
    static system::frontEnds::BitmapFrontEnd bitmap;
    // Music, sounds, master volume and mute.
    static system::frontEnds::SoundFrontEnd sound;
    static math::FlxRandom random;
    // The save slot: the game object binds "flixel" when it is made; every slot is written at exit.
    static util::FlxSave save;
    // Stored only.
    static math::FlxRect worldBounds;
    // Input, read at the start of every step (defined with the input front end).
    static input::keyboard::FlxKeyboard keys;
    static input::mouse::FlxMouse mouse;
    static input::gamepad::FlxGamepadManager gamepads;
    static system::frontEnds::InputFrontEnd inputs;

    // Update steps begun since the game started (+1 at the start of every step, before its switch).
    static std::uint64_t stepCount();

    // The current state (null before the game starts).
    static std::shared_ptr<FlxState> state();
    // Asks the current state's switchTo; when it agrees the switch happens at the next step's start.
    static void switchState(std::shared_ptr<FlxState> next);
    // Switches to a new instance of the current state's class (its factory must be registered).
    static void resetState();

    // Opens an http or https page in the browser (headless: logs "would open <url>").
    static void openURL(const std::string& url, const std::string& target = "_blank");

    // Registers how to build a state class with no arguments (for resetState).
    template <class T>
    static StateFactory registerState() {
        StateFactory factory = [] { return std::static_pointer_cast<FlxState>(std::make_shared<T>()); };
        registerStateFactory(typeid(T), factory);
        return factory;
    }
    static void registerStateFactory(std::type_index type, StateFactory factory);
    static StateFactory factoryOf(const FlxState& state);
};

}  // namespace flixel
