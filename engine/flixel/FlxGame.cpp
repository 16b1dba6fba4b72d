#include "flixel/FlxGame.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "backend/Memory.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxState.h"
#include "flixel/FlxSubState.h"
#include "flixel/system/FlxHooks.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "lime/app/Application.h"
#include "openfl/display/Stage.h"

namespace flixel {

namespace {

// Accumulated real time a hair short of a whole step still runs that step.
constexpr double kStepTolerance = 1e-7;
constexpr double kMinElapsed = 0.001;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

double clockNow() {
    auto* app = lime::app::Application::current();
    return app ? app->clock().now() : 0;
}

}  // namespace

FittedSize FlxGame::fitLogicalSize(int stageWidth, int stageHeight, int baseWidth, int baseHeight) {
    FittedSize fitted{1, baseWidth, baseHeight};
    if (stageWidth <= 0 || stageHeight <= 0 || baseWidth <= 0 || baseHeight <= 0) return fitted;
    const double ratioX = static_cast<double>(stageWidth) / baseWidth;
    const double ratioY = static_cast<double>(stageHeight) / baseHeight;
    fitted.zoom = std::min(ratioX, ratioY);
    fitted.width = static_cast<int>(std::ceil(stageWidth / fitted.zoom));
    fitted.height = static_cast<int>(std::ceil(stageHeight / fitted.zoom));
    return fitted;
}

FlxGame::FlxGame(int gameWidth, int gameHeight, StateFactory initialState, double zoom, int updateFramerate,
                 int drawFramerate, bool, bool startFullscreen)
    : initialState_(std::move(initialState)), zoom_(zoom > 0 ? zoom : 1), startFullscreen_(startFullscreen) {
    FlxG::game = this;
    FlxG::width = gameWidth;
    FlxG::height = gameHeight;
    FlxG::updateFramerate = updateFramerate > 0 ? updateFramerate : 60;
    FlxG::drawFramerate = drawFramerate > 0 ? drawFramerate : 60;
    FlxG::elapsed = 1.0 / FlxG::updateFramerate;
    FlxG::save.bind("flixel");
    // Every slot bound in the run is written when the loop ends (window closed, SIGINT, SIGTERM).
    if (auto* app = lime::app::Application::current())
        app->onExit("FlxSave", [](int) { util::FlxSave::flushAll(); });
    system::FlxHooks::runGameCreated();
    registerConnectedPads();
}

// Pads plugged in before the start are known to the first screen, which binds the players' controls: the
// arrivals already queued (they come again with the first step, as repeats) and those not yet polled.
void FlxGame::registerConnectedPads() {
    auto* app = lime::app::Application::current();
    if (!app) return;
    for (const auto& event : app->queuedInput())
        if (event.type == backend::InputEventType::PadAdded || event.type == backend::InputEventType::PadRemoved)
            FlxG::gamepads.apply(event);
    for (const auto& event : app->video().connectedPads()) FlxG::gamepads.apply(event);
}

FlxGame::~FlxGame() {
    // What the game started goes with it, so a later game in the same process starts clean.
    if (FlxG::game == this) dropForSwitch();
    if (state_) state_->destroy();
    if (requestedState_ && requestedState_ != state_) requestedState_->destroy();
    state_ = nullptr;
    requestedState_ = nullptr;
    if (FlxG::game == this) {
        FlxG::game = nullptr;
        FlxG::cameras.clear();
    }
}

// A sum of frame periods lands a hair under a whole millisecond; that still counts as reached.
int FlxGame::ticks() const {
    return static_cast<int>(std::floor((clockNow() - startTime_) * 1000 + 1e-6));
}

void FlxGame::onAddedToStage() {
    if (started_) return;
    started_ = true;
    auto* stage = this->stage();
    if (FlxG::width <= 0) FlxG::width = stage->stageWidth;
    if (FlxG::height <= 0) FlxG::height = stage->stageHeight;
    stage->frameRate = FlxG::drawFramerate;
    stage->addEventListener("activate", [this](const auto&) { onFocusChanged(true); });
    stage->addEventListener("deactivate", [this](const auto&) { onFocusChanged(false); });
    stage->addEventListener(openfl::events::Event::RESIZE, [this](const auto&) {
        onWindowResized(this->stage()->stageWidth, this->stage()->stageHeight);
    });
    // The window may already be full screen (the command line asked for it): the flag starts as the
    // window is, or the first frame would push the flag's false back to it.
    auto* app = lime::app::Application::current();
    FlxG::fullscreen = startFullscreen_ || (app && app->video().fullscreen());
    startTime_ = lastTime_ = clockNow();
    FlxG::cameras.reset();
    state_ = initialState_ ? initialState_() : std::make_shared<FlxState>();
    if (state_) state_->create();
}

void FlxGame::requestSwitch(std::shared_ptr<FlxState> next) {
    if (!next) return;
    if (!state_) {
        state_ = std::move(next);
        state_->create();
        return;
    }
    if (!state_->switchTo(next)) return;
    // A replaced target is dropped without ever being created.
    if (requestedState_ && requestedState_ != next) requestedState_->destroy();
    requestedState_ = std::move(next);
}

backend::Viewport FlxGame::viewport() const {
    const auto* stage = this->stage();
    const int windowWidth = stage ? stage->stageWidth : FlxG::width;
    const int windowHeight = stage ? stage->stageHeight : FlxG::height;
    return backend::Viewport::letterbox(windowWidth, windowHeight, FlxG::width, FlxG::height);
}

void FlxGame::onFocusChanged(bool focused) {
    auto* app = lime::app::Application::current();
    if (app && app->headless()) return;
    windowFocused_ = focused;
    applyFocus();
}

void FlxGame::applyFocus() {
    const bool standStill = !windowFocused_ && !system::FlxHooks::inputHeld();
    if (standStill == lostFocus_) return;
    lostFocus_ = standStill;
    if (standStill) {
        if (state_) state_->onFocusLost();
        system::FlxHooks::runFocusChange(false);
    } else {
        // The time spent away never reaches FlxG::elapsed.
        lastTime_ = clockNow();
        accumulator_ = 0;
        system::FlxHooks::runFocusChange(true);
        if (state_) state_->onFocus();
    }
}

void FlxGame::onWindowResized(int windowWidth, int windowHeight) {
    if (state_) state_->onResize(windowWidth, windowHeight);
}

void FlxGame::enterFrame() {
    if (!started_) return;
    auto* app = lime::app::Application::current();
    if (app && FlxG::fullscreen != app->video().fullscreen()) {
        app->video().setFullscreen(FlxG::fullscreen);
        app->stage()->fullscreen = FlxG::fullscreen;
    }
    if (!windowFocused_) applyFocus();  // a dialog that held the input may have answered meanwhile
    const double now = clockNow();
    const double realDelta = std::max(0.0, now - lastTime_);
    lastTime_ = now;
    if (lostFocus_) return;
    const double cpuStart = threadCpuMs();
    if (FlxG::fixedTimestep) {
        const double stepLength = 1.0 / FlxG::updateFramerate;
        accumulator_ = std::min(accumulator_ + realDelta, std::max(FlxG::maxElapsed, stepLength));
        bool first = true;
        while (accumulator_ >= stepLength - kStepTolerance) {
            accumulator_ = std::max(0.0, accumulator_ - stepLength);
            step(stepLength, first);
            first = false;
        }
    } else {
        accumulator_ = 0;
        step(std::clamp(realDelta, kMinElapsed, std::max(kMinElapsed, FlxG::maxElapsed)), true);
    }
    lastUpdateMs_ = threadCpuMs() - cpuStart;
}

std::vector<backend::InputEvent> FlxGame::takeInput() {
    auto* app = lime::app::Application::current();
    if (!app) return {};
    auto events = app->takeInput();
    const auto view = viewport();
    for (auto& event : events) {
        event.x = view.toLogicalX(event.windowX);
        event.y = view.toLogicalY(event.windowY);
    }
    return events;
}

void FlxGame::step(double elapsed, bool firstOfFrame) {
    ++stepCount_;
    if (requestedState_) switchNow();        // B1
    FlxG::elapsed = elapsed;                 // B2
    refreshInput(firstOfFrame);              // B3
    updateSounds(elapsed);                   // B4
    updateTimers(elapsed);                   // B5
    updateTweens(elapsed);                   // B6
    if (state_) state_->tryUpdate(elapsed);  // B7
    updateTransition(elapsed);               // B8
    FlxG::cameras.update(elapsed);           // B9
    commitAudio(elapsed);                    // B10
}

void FlxGame::refreshInput(bool firstOfFrame) {
    system::FlxHooks::runInput(firstOfFrame ? takeInput() : std::vector<backend::InputEvent>{});
}

void FlxGame::updateSounds(double elapsed) {
    system::FlxHooks::runPhase(system::FlxPhase::SoundUpdate, elapsed);
}

void FlxGame::updateTimers(double elapsed) {
    util::FlxTimer::globalManager->update(elapsed);
    system::FlxHooks::runPhase(system::FlxPhase::Timers, elapsed);
}

void FlxGame::updateTweens(double elapsed) {
    tweens::FlxTween::globalManager->update(elapsed);
    system::FlxHooks::runPhase(system::FlxPhase::Tweens, elapsed);
}

void FlxGame::updateTransition(double elapsed) {
    system::FlxHooks::runPhase(system::FlxPhase::Transition, elapsed);
}

void FlxGame::commitAudio(double elapsed) {
    system::FlxHooks::runPhase(system::FlxPhase::AudioCommit, elapsed);
}

void FlxGame::dropForSwitch() {
    util::FlxTimer::globalManager->clear();
    tweens::FlxTween::globalManager->clear();
    system::FlxHooks::runSwitch();
}

void FlxGame::switchNow() {
    auto next = std::move(requestedState_);
    requestedState_ = nullptr;
    dropForSwitch();
    FlxG::cameras.reset();
    system::FlxHooks::runInputReset();
    if (state_) state_->destroy();
    state_ = std::move(next);
    state_->create();
    // After the new screen has taken what it shows, so a picture both screens use is not decoded again.
    FlxG::bitmap.dropUnused();
    freedSinceSwitch_ = true;
}

void FlxGame::buildDrawLists() {
    const double cpuStart = threadCpuMs();
    for (const auto& camera : FlxG::cameras.list)
        if (camera->visible && camera->exists) camera->beginDraw();
    if (state_) state_->draw();
    lastQuads_ = lastBatches_ = 0;
    for (const auto& camera : FlxG::cameras.list) {
        if (!camera->visible || !camera->exists) continue;
        camera->endDraw();
        lastQuads_ += camera->drawList.quadCount();
        lastBatches_ += camera->drawList.batches.size();
    }
    screenOverlay_.clear();
    system::FlxHooks::runScreenOverlay(screenOverlay_);
    windowOverlay_.clear();
    system::FlxHooks::runWindowOverlay(windowOverlay_);
    lastDrawListMs_ = threadCpuMs() - cpuStart;
}

void FlxGame::render(openfl::display::RenderContext& context) {
    if (!started_) return;
    buildDrawLists();
    if (!context.renderer) return;
    const auto view = viewport();
    for (const auto& camera : FlxG::cameras.list) {
        if (!camera->visible || !camera->exists) continue;
        context.renderer->drawLogical(camera->drawList, view, static_cast<float>(camera->x),
                                      static_cast<float>(camera->y), static_cast<float>(camera->width),
                                      static_cast<float>(camera->height), camera->shader);
    }
    context.renderer->drawLogical(screenOverlay_, view, 0, 0, static_cast<float>(FlxG::width),
                                  static_cast<float>(FlxG::height));
    context.renderer->drawWindow(windowOverlay_);
    DisplayObjectContainer::render(context);
    // The old screen's pictures are gone and the new one's decoded copies went with their first upload:
    // what the allocator keeps of them goes back to the system.
    if (freedSinceSwitch_) backend::returnFreedMemory();
    freedSinceSwitch_ = false;
}

}  // namespace flixel
