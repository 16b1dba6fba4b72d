// The application loop: one window (or headless surface), its clock, events and the frame cycle.
#pragma once

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/Clock.h"
#include "backend/InputEvent.h"
#include "backend/VideoDevice.h"
#include "openfl/display/Stage.h"

namespace lime::app {

class Application {
public:
    // Opens the stage (with Lib.current as its first child) on the given display and clock.
    Application(std::unique_ptr<backend::VideoDevice> video, std::unique_ptr<backend::Clock> clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application for this run: with CORVANTA_HEADLESS set, offscreen GL (or no renderer when the
    // machine has none) at the window's size and a virtual clock that jumps one frame per frame; else
    // the SDL window and the monotonic clock. Throws when the window cannot be opened.
    static std::unique_ptr<Application> open(const backend::WindowSettings& settings);
    static bool headlessRequested();

    // The running application, or null.
    static Application* current();

    backend::VideoDevice& video() { return *video_; }
    backend::Clock& clock() { return *clock_; }
    const std::shared_ptr<openfl::display::Stage>& stage() const { return stage_; }
    // No window and a null sound device (chosen at start, whatever the clock).
    bool headless() const { return headless_; }
    // A headless run started from the command line: from here on time is the real clock's, going on
    // from where the virtual one stood, so the loop sleeps between frames like a window does.
    void paceToRealClock();

    // Runs frames, paced to the stage's frame rate, until the window closes, quit() is called or
    // SIGINT/SIGTERM arrives; then runs the exit handlers and returns the exit code.
    int exec();
    // One frame: events polled (A1), platform timers (A2), the main-thread queue (A3), the stage's
    // frame (the game's steps), drawing and present.
    void frame();
    void quit(int exitCode = 0);
    bool running() const { return running_; }

    // Scripted input, delivered with the next frame's events.
    void inject(backend::InputEvent event);
    // Every input event queued since the last call (the game's first step of a frame takes them).
    std::vector<backend::InputEvent> takeInput();
    // The events queued so far, left in the queue.
    const std::vector<backend::InputEvent>& queuedInput() const { return pendingInput_; }
    // Drawn-frame draw calls (0 without GL).
    int drawCalls() const;

    // Runs at exit with the code (save slots are written here). Same owner replaces.
    void onExit(const std::string& owner, std::function<void(int exitCode)> handler);
    // Makes SIGINT and SIGTERM end the loop like closing the window.
    static void installSignalHandlers();

private:
    void pollPlatform();
    void runExitHandlers(int exitCode);

    std::unique_ptr<backend::VideoDevice> video_;
    std::unique_ptr<backend::Clock> clock_;
    std::shared_ptr<openfl::display::Stage> stage_;
    std::vector<backend::InputEvent> pendingInput_;
    std::vector<std::pair<std::string, std::function<void(int)>>> exitHandlers_;
    bool headless_ = false;
    bool running_ = true;
    bool exited_ = false;
    int exitCode_ = 0;
};

}  // namespace lime::app
