// The entry into the game: the application with its metadata and window, the preloader of the ten
// libraries, and the start of the main object once they are loaded.
#pragma once

#include <memory>

#include "dynamic/Dynamic.h"
#include "openfl/display/Application.h"
#include "openfl/display/Stage.h"

class ApplicationMain {
public:
    static void main();
    // Builds the application from the configuration record (or null), runs it until its window
    // closes, and ends the process with the loop's code.
    [[noreturn]] static void create(const haxe::Dynamic& config);
    // The libraries are loaded: the main object, the game and its first screen.
    static void start(openfl::display::Stage& stage);

    // Everything create does before running the loop: the application, its metadata, its window and the
    // preloader started. Headless (CORVANTA_HEADLESS) the window is a virtual one whose frames the caller
    // runs.
    static std::unique_ptr<openfl::display::Application> prepare(const haxe::Dynamic& config);

    // The window record and its "context" record with the game's values.
    static haxe::Dynamic windowAttributes();
};
