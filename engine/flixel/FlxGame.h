// The game object: owns the current state and runs the frame pipeline (switch, input, update, draw).
#pragma once

#include <memory>
#include <vector>

#include "backend/InputEvent.h"
#include "backend/Renderer.h"
#include "flixel/FlxG.h"
#include "openfl/display/DisplayObject.h"

namespace flixel {

class FlxGame : public openfl::display::Sprite {
public:
    // A size of 0 takes the stage's. Added to the stage, it sets the stage's frame rate to the draw
    // rate, constructs the first state and runs its create inside that addChild call.
    FlxGame(int gameWidth = 0, int gameHeight = 0, StateFactory initialState = nullptr, double zoom = 1,
            int updateFramerate = 60, int drawFramerate = 60, bool skipSplash = true, bool startFullscreen = false);
    ~FlxGame() override;

    // Whole milliseconds since the game started, read live from the application's clock.
    int ticks() const;
    std::shared_ptr<FlxState> state() const { return state_; }
    // Records a switch carried out at the next step's start; a later request replaces a pending one.
    void requestSwitch(std::shared_ptr<FlxState> next);
    bool switchPending() const { return static_cast<bool>(requestedState_); }

    // The logical picture scaled into the current window (letterbox).
    backend::Viewport viewport() const;
    // A window pixel position in logical game pixels.
    double windowToLogicalX(double windowX) const { return viewport().toLogicalX(windowX); }
    double windowToLogicalY(double windowY) const { return viewport().toLogicalY(windowY); }

    // The zoom the game was made with (the window over the logical size at start).
    double zoom() const { return zoom_; }
    bool paused() const { return lostFocus_; }
    // Quads and batches built in the last drawn frame (GL or not), for benchmarks.
    std::size_t lastQuadCount() const { return lastQuads_; }
    std::size_t lastBatchCount() const { return lastBatches_; }

    // The window's focus changed (the application calls this).
    void onFocusChanged(bool focused);
    // The window changed size.
    void onWindowResized(int windowWidth, int windowHeight);

    void enterFrame() override;
    void render(openfl::display::RenderContext& context) override;

protected:
    void onAddedToStage() override;

private:
    void step(double elapsed, bool firstOfFrame);
    void switchNow();
    void buildDrawLists();
    std::vector<backend::InputEvent> takeInput();

    StateFactory initialState_;
    double zoom_;
    bool startFullscreen_;
    std::shared_ptr<FlxState> state_;
    std::shared_ptr<FlxState> requestedState_;
    double startTime_ = 0;
    double lastTime_ = 0;
    double accumulator_ = 0;
    bool started_ = false;
    bool lostFocus_ = false;
    std::size_t lastQuads_ = 0;
    std::size_t lastBatches_ = 0;
    backend::DrawList screenOverlay_;
};

}  // namespace flixel
