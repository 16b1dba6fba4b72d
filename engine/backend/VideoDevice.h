// The machine's display: an SDL window with OpenGL, an offscreen GL surface, or nothing at all.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/InputEvent.h"
#include "backend/Renderer.h"

namespace backend {

struct WindowSettings {
    std::string title = "Corvanta";
    int width = 1280;
    int height = 720;
    std::optional<int> x, y;
    bool fullscreen = false;
    bool resizable = true;
    bool borderless = false;
    bool maximized = false;
    bool minimized = false;
    bool hidden = false;
    bool vsync = false;
    bool alwaysOnTop = false;
    bool allowHighDPI = false;
    std::optional<double> frameRate;  // the loop's rate until the game sets its own
    // The rendering context.
    int antialiasing = 0;          // samples per pixel of the drawn picture; 0 or 1 is none
    std::uint32_t background = 0;  // RGB around the game's picture
    int colorDepth = 32;           // bits per pixel of the window's surface: 16, 24 or 32
    bool depth = true;
    bool stencil = true;
    bool hardware = true;  // false asks for software GL
};

// What happened to the window since the last poll.
struct WindowChanges {
    bool quit = false;
    bool resized = false;
    std::optional<bool> focused;  // the last focus change, if any
};

class VideoDevice {
public:
    virtual ~VideoDevice() = default;
    virtual const char* kind() const = 0;
    // Moves the platform's pending events into `events` and reports window changes.
    virtual void pollEvents(std::vector<InputEvent>& events, WindowChanges& changes) = 0;
    virtual int windowWidth() const = 0;
    virtual int windowHeight() const = 0;
    // Null when there is no GL (the logic-only device).
    virtual Renderer* renderer() = 0;
    virtual void present() = 0;
    virtual void setFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    // A real display the user sees (message boxes may be shown).
    virtual bool hasDisplay() const = 0;
    // Switches SDL text input on or off (a text field has focus).
    virtual void setTextInput(bool on) { (void)on; }
    // Shows or hides the system cursor over the window.
    virtual void setCursorVisible(bool on) { (void)on; }
    // Opens the game controllers connected now and gives one PadAdded event for each not yet reported
    // (their queued arrival events are then dropped as repeats).
    virtual std::vector<InputEvent> connectedPads() { return {}; }
};

// An SDL window with an OpenGL 3.3 core context; throws with the reason when none can be made.
std::unique_ptr<VideoDevice> createWindowVideo(const WindowSettings& settings);
// SDL's offscreen driver with real GL through EGL; null when this machine cannot give one. The settings'
// size and rendering context apply; the window's own flags do not.
std::unique_ptr<VideoDevice> createOffscreenVideo(int width, int height);
std::unique_ptr<VideoDevice> createOffscreenVideo(const WindowSettings& settings);
// No display and no GL: logic only.
std::unique_ptr<VideoDevice> createNullVideo(int width, int height);

}  // namespace backend
