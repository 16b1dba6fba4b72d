// Runs the engine with no visible window for tests and benchmarks: virtual clock, scripted input,
// offscreen GL (when asked and available) or no renderer, frame capture.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/InputEvent.h"
#include "flixel/FlxG.h"
#include "lime/app/Application.h"
#include "openfl/display/BitmapData.h"

namespace flixel {
class FlxGame;
}

namespace headless {

struct HostOptions {
    // The stage (window) size; the game's logical size unless gameWidth/gameHeight say otherwise.
    int width = 1280;
    int height = 720;
    int gameWidth = 0;
    int gameHeight = 0;
    // Real GL through SDL's offscreen driver; falls back to no renderer when the machine has none.
    bool wantGL = false;
    // FlxG::random's seed.
    int seed = 1;
    int framerate = 120;
};

class HeadlessHost {
public:
    // The application and its stage only; the test adds its own Main or FlxGame to Lib.current.
    explicit HeadlessHost(HostOptions options = {});
    // Plus an FlxGame at the options' size running firstState, created before this returns.
    HeadlessHost(flixel::StateFactory firstState, HostOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    lime::app::Application& app() { return *app_; }
    flixel::FlxGame* game() const { return flixel::FlxG::game; }
    bool hasGL() const;

    // Advances the virtual clock by `seconds`, then runs one frame.
    void step(double seconds);
    // `count` frames of one update step each (1 / FlxG::updateFramerate).
    void frames(int count = 1);
    // Moves the clock without running a frame.
    void advanceClock(double seconds);

    // Scripted input, delivered at the next frame (SDL keycodes; window pixel positions).
    void keyDown(int keycode, int scancode = 0);
    void keyUp(int keycode, int scancode = 0);
    void typeText(const std::string& text);
    void mouseMove(double windowX, double windowY);
    void mouseDown(int button = 1);
    void mouseUp(int button = 1);
    void wheel(int notches);
    void padAdded(int pad);
    void padRemoved(int pad);
    void padButton(int pad, int button, bool down);
    void padAxis(int pad, int axis, int value);
    void inject(backend::InputEvent event);

    // The last drawn frame (null without GL).
    std::shared_ptr<openfl::display::BitmapData> capture();
    bool capturePng(const std::string& path);
    int drawCalls() const;

private:
    std::unique_ptr<lime::app::Application> app_;
    backend::VirtualClock* clock_ = nullptr;
    std::shared_ptr<flixel::FlxGame> game_;
    double mouseX_ = 0, mouseY_ = 0;
};

}  // namespace headless
