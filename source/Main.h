// The game's root display object: fits the logical size to the window, makes the game object on the
// first screen, and owns the frame-rate counter.
#pragma once

#include <cstdint>
#include <memory>

#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "openfl/display/DisplayObject.h"
#include "openfl/display/FPS.h"

class Main : public openfl::display::Sprite {
public:
    // Replaced by the fitted size when zoom is -1.
    int gameWidth = 1280;
    int gameHeight = 720;
    flixel::StateFactory initialState;
    // -1 asks for the zoom that fits the window.
    double zoom = -1;
    // Updates and draws a second.
    int framerate = 120;
    bool skipSplash = true;
    bool startFullscreen = false;
    std::shared_ptr<flixel::FlxGame> game;
    std::shared_ptr<openfl::display::FPS> fpsCounter;

    // Waits for the stage: init runs once it is added to one.
    Main();

    // A new main object, added to the display root (where it is child 0, and setupGame runs at once).
    static void main();
    // The main object as the display root holds it, or null.
    static std::shared_ptr<Main> current();

    void init();
    void setupGame();

    void toggleFPS(bool fpsEnabled);
    void changefunkyColor(std::uint32_t color);
    void changeFPSColor(std::uint32_t color);
    void setFPSCap(double cap);
    double getFPSCap() const;
    double getFPS() const;

private:
    int addedListener_ = 0;
};
