/*
 * Owns the window, the clock and the stage, and runs the frame loop. Each frame polls the
 * platform, fires due timers, drains the main-thread queue, lets the stage update, then renders
 * and presents. Input gathers in a queue until takeInput empties it. A quit event, quit() or a
 * signal ends exec after the frame in progress, and the exit handlers run then, or in the
 * destructor if exec never reached them.
 */
#include "lime/app/Application.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "haxe/Timer.h"
#include "lime/system/MainThread.h"
#include "openfl/Lib.h"

namespace lime::app {

namespace {

Application* currentApplication = nullptr;
// Written by the signal handler and read by the loop, hence a type that a handler may store to.
volatile std::sig_atomic_t stopRequested = 0;

// Does nothing but set the flag, since very little is allowed inside a signal handler; exec looks
// at it after each frame.
extern "C" void requestStop(int) {
    stopRequested = 1;
}

}  // namespace

Application::Application(std::unique_ptr<backend::VideoDevice> video, std::unique_ptr<backend::Clock> clock)
    : video_(std::move(video)), clock_(std::move(clock)), headless_(clock_->isVirtual()) {
    stage_ = std::make_shared<openfl::display::Stage>(video_->windowWidth(), video_->windowHeight());
    stage_->fullscreen = video_->fullscreen();
    currentApplication = this;
    openfl::Lib::current = std::make_shared<openfl::display::Sprite>();
    stage_->addChild(openfl::Lib::current);
}

Application::~Application() {
    // Handlers run first, while the stage and Lib::current still exist.
    if (!exited_) runExitHandlers(exitCode_);
    openfl::Lib::current = nullptr;
    stage_ = nullptr;
    haxe::Timer::stopAll();
    // Cleared last, so code run by the teardown above can still reach the application, and only if
    // no newer one has taken its place.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

bool Application::headlessRequested() {
    const char* value = std::getenv("CORVANTA_HEADLESS");
    // Unset, empty and "0" mean no; any other value means yes, even "false".
    return value && *value && std::string_view(value) != "0";
}

std::unique_ptr<Application> Application::open(const backend::WindowSettings& settings) {
    std::unique_ptr<Application> application;
    if (!headlessRequested()) {
        application = std::make_unique<Application>(backend::createWindowVideo(settings),
                                                    std::make_unique<backend::MonotonicClock>());
    } else {
        auto video = backend::createOffscreenVideo(settings);
        if (!video) video = backend::createNullVideo(settings.width, settings.height);
        application = std::make_unique<Application>(std::move(video), std::make_unique<backend::VirtualClock>());
    }
    // The window's own rate paces the loop until the game sets the stage's.
    if (settings.frameRate) application->stage()->frameRate = *settings.frameRate;
    return application;
}

void Application::paceToRealClock() {
    // The new clock is given the old one's reading to start from, as timers already waiting hold
    // due times measured on it.
    if (clock_->isVirtual()) clock_ = std::make_unique<backend::MonotonicClock>(clock_->now());
}

int Application::exec() {
    while (running_) {
        // Taken before the frame, so the work counts as part of the period: at 60 frames per
        // second, 5 ms of work leaves about 11.7 ms to wait.
        const double frameStart = clock_->now();
        frame();
        if (stopRequested) running_ = false;
        if (!running_) break;
        // Read again on every pass, so a new stage rate applies from the next wait.
        const double rate = stage_->frameRate > 0 ? stage_->frameRate : 60;
        clock_->waitUntil(frameStart + 1.0 / rate);
    }
    runExitHandlers(exitCode_);
    return exitCode_;
}

void Application::frame() {
    pollPlatform();
    // Timers and queued tasks run before the stage updates, so their effects show in this same
    // frame.
    haxe::Timer::fireDue(clock_->now());
    lime::system::drainMainThreadQueue();
    stage_->enterFrame();
    openfl::display::RenderContext context;
    context.renderer = video_->renderer();
    context.windowWidth = video_->windowWidth();
    context.windowHeight = video_->windowHeight();
    // Without a renderer the stage is still rendered with a null one in the context, and present
    // is still called.
    if (context.renderer) context.renderer->beginFrame(context.windowWidth, context.windowHeight);
    stage_->render(context);
    if (context.renderer) context.renderer->endFrame();
    video_->present();
}

void Application::pollPlatform() {
    backend::WindowChanges changes;
    video_->pollEvents(pendingInput_, changes);
    if (changes.quit) running_ = false;
    if (changes.resized) stage_->resize(video_->windowWidth(), video_->windowHeight());
    // The focus change is optional: no value means nothing changed, otherwise it tells gained from
    // lost.
    if (changes.focused)
        stage_->dispatchEvent(openfl::events::Event(*changes.focused ? "activate" : "deactivate"));
}

void Application::quit(int exitCode) {
    exitCode_ = exitCode;
    running_ = false;
}

void Application::inject(backend::InputEvent event) {
    pendingInput_.push_back(std::move(event));
}

std::vector<backend::InputEvent> Application::takeInput() {
    // Leaves an empty queue behind, so each event is handed out once.
    return std::exchange(pendingInput_, {});
}

int Application::drawCalls() const {
    auto* renderer = video_->renderer();
    return renderer ? renderer->drawCalls() : 0;
}

void Application::onExit(const std::string& owner, std::function<void(int)> handler) {
    // One handler per owner: registering again replaces the old one in its place, so the running
    // order stays that of first registration.
    for (auto& entry : exitHandlers_)
        if (entry.first == owner) {
            entry.second = std::move(handler);
            return;
        }
    exitHandlers_.emplace_back(owner, std::move(handler));
}

void Application::runExitHandlers(int exitCode) {
    // Set before the handlers run, so the destructor does not run them a second time.
    exited_ = true;
    // Iterates over a copy, so a handler may call onExit without invalidating the loop; what it
    // registers is not run in this pass.
    for (const auto& [owner, handler] : decltype(exitHandlers_)(exitHandlers_))
        if (handler) handler(exitCode);
}

void Application::installSignalHandlers() {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
}

}  // namespace lime::app
