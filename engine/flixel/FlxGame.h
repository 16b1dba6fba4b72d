// The game object: owns the current state and runs the frame pipeline (switch, input, update, draw).
#pragma once

#include <memory>
#include <vector>

#include "backend/InputEvent.h"
#include "backend/Renderer.h"
#include "flixel/FlxG.h"
#include "openfl/display/DisplayObject.h"

namespace flixel {

// The logical size fitted to a stage: the zoom is the smaller of stage / base on each side and
// each side is the stage's divided by the zoom, rounded up.
struct FittedSize {
    double zoom = 1;
    int width = 0;
    int height = 0;
};

class FlxGame : public openfl::display::Sprite {
public:
    // A stage with a side of 0 (or less) keeps the base size at zoom 1.
    static FittedSize fitLogicalSize(int stageWidth, int stageHeight, int baseWidth, int baseHeight);

    // A size of 0 takes the stage's. Added to the stage, it sets the stage's frame rate to the draw
    // rate, constructs the first state and runs its create inside that addChild call.
    FlxGame(int gameWidth = 0, int gameHeight = 0, StateFactory initialState = nullptr, double zoom = 1,
            int updateFramerate = 60, int drawFramerate = 60, bool skipSplash = true,
            bool startFullscreen = false);
    ~FlxGame() override;

    // Whole milliseconds since the game started, read live from the application's clock.
    int ticks() const;
    std::shared_ptr<FlxState> state() const { return state_; }
    // Records a switch carried out at the next step's start; a later request replaces a pending one.
    void requestSwitch(std::shared_ptr<FlxState> next);
    bool switchPending() const { return static_cast<bool>(requestedState_); }
    // Update steps begun so far.
    std::uint64_t stepCount() const { return stepCount_; }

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
    // CPU time (this thread) of the last frame's update steps and of building its draw lists, in ms.
    double lastUpdateMs() const { return lastUpdateMs_; }
    double lastDrawListMs() const { return lastDrawListMs_; }

    // The window's focus changed (the application calls this). Away from focus the game stands still,
    // except while an engine dialog holds the input: a desktop save dialog takes the focus, and the game
    // plays on behind it until the dialog has answered.
    void onFocusChanged(bool focused);
    // The window changed size.
    void onWindowResized(int windowWidth, int windowHeight);

    void enterFrame() override;
    void render(openfl::display::RenderContext& context) override;

protected:
    void onAddedToStage() override;

private:
    void step(double elapsed, bool firstOfFrame);
    // The phases of a step other modules fill, in frame order.
    void refreshInput(bool firstOfFrame);   // B3
    void updateSounds(double elapsed);      // B4
    void updateTimers(double elapsed);      // B5
    void updateTweens(double elapsed);      // B6
    void updateTransition(double elapsed);  // B8
    void commitAudio(double elapsed);       // B10
    // What a switch drops before the old state goes: timers, tweens, flickers, sounds...
    void dropForSwitch();
    void switchNow();
    void buildDrawLists();
    // Pauses or resumes for the window's focus and the dialogs holding the input.
    void applyFocus();
    std::vector<backend::InputEvent> takeInput();
    void registerConnectedPads();

    StateFactory initialState_;
    double zoom_;
    bool startFullscreen_;
    std::shared_ptr<FlxState> state_;
    std::shared_ptr<FlxState> requestedState_;
    std::uint64_t stepCount_ = 0;
    double startTime_ = 0;
    double lastTime_ = 0;
    double accumulator_ = 0;
    bool started_ = false;
    bool freedSinceSwitch_ = false;  // a switch let pictures go; the next drawn frame lets their pages go
    bool windowFocused_ = true;  // a window that never had a focus event counts as focused
    bool lostFocus_ = false;     // standing still for it
    double lastUpdateMs_ = 0;
    double lastDrawListMs_ = 0;
    std::size_t lastQuads_ = 0;
    std::size_t lastBatches_ = 0;
    backend::DrawList screenOverlay_;
    backend::DrawList windowOverlay_;
};

}  // namespace flixel
