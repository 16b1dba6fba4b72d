/*
 * Opens an SDL window with a GL context, draws through a GlRenderer, and turns SDL's event queue
 * into the engine's own events. Polling fills two outputs: input goes into a list in order of
 * arrival, while quit, resize and focus become flags. Presenting copies the renderer's finished
 * frame to the window and swaps, or just finishes the GL work when offscreen. Game controllers are
 * tracked in one map, shared by polling and by the listing of connected pads, so each is announced
 * once per connection. All SDL and GL calls here work on the context made current in the
 * constructor.
 */
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <map>
#include <stdexcept>

#include "backend/GlRenderer.h"
#include "backend/Process.h"
#include "backend/VideoDevice.h"
#include "haxe/Log.h"

namespace backend {

namespace {

// One mask for both start and quit: SDL counts subsystem references, so the two calls must name
// the same set.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

// An SDL window with an OpenGL 3.3 core context (hidden and driver "offscreen" when headless).
class SdlVideo : public VideoDevice {
public:
    // The order of steps matters: hints come before SDL starts, GL attributes before the window is
    // created, and the renderer last, because it needs a current context.
    SdlVideo(const WindowSettings& settings, bool offscreen) : offscreen_(offscreen) {
        if (offscreen) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            // The hidden window never gets focus; pads must still be heard.
            SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        }
        if (SDL_InitSubSystem(kSubsystems) != 0)
            throw std::runtime_error(std::string("the display could not be opened: ") + SDL_GetError());
        // From here on a matching SDL_QuitSubSystem is owed, paid by fail() or by the destructor.
        initialised_ = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        setSurfaceAttributes(settings);

        Uint32 flags = SDL_WINDOW_OPENGL;
        if (offscreen || settings.hidden) flags |= SDL_WINDOW_HIDDEN;
        if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (settings.borderless) flags |= SDL_WINDOW_BORDERLESS;
        if (settings.maximized) flags |= SDL_WINDOW_MAXIMIZED;
        if (settings.minimized) flags |= SDL_WINDOW_MINIMIZED;
        if (settings.alwaysOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
        if (settings.allowHighDPI) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        // Takes the desktop's current resolution rather than switching the display mode. A hidden
        // offscreen window never gets the flag.
        if (settings.fullscreen && !offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        const int x = settings.x ? *settings.x : SDL_WINDOWPOS_CENTERED;
        const int y = settings.y ? *settings.y : SDL_WINDOWPOS_CENTERED;
        window_ = SDL_CreateWindow(settings.title.c_str(), x, y, settings.width, settings.height, flags);
        if (!window_) fail("the window could not be opened");
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) fail("no OpenGL 3.3 context");
        SDL_GL_MakeCurrent(window_, context_);
        SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
        // Called once the context exists, since creating it is what brings the driver's libraries
        // in.
        keepLoadedLibraries();
        fullscreen_ = settings.fullscreen;
        renderer_ = std::make_unique<GlRenderer>();
        renderer_->setSamples(settings.antialiasing);
        renderer_->setBackground(settings.background);
    }

    // Tears down in reverse order of creation. The renderer goes first, while the context its GL
    // objects belong to still exists; controllers are closed before their subsystem quits.
    ~SdlVideo() override {
        renderer_.reset();
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        if (initialised_) SDL_QuitSubSystem(kSubsystems);
    }

    const char* kind() const override { return offscreen_ ? "offscreen" : "window"; }

    // Empties SDL's queue in one call. Both outputs are only added to or set, so the caller
    // decides when to clear them.
    void pollEvents(std::vector<InputEvent>& events, WindowChanges& changes) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) translate(e, events, changes);
    }

    // Measured in window points, the same unit as SDL's mouse positions, not in drawable pixels.
    int windowWidth() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return w;
    }
    int windowHeight() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return h;
    }
    Renderer* renderer() override { return renderer_.get(); }
    void present() override {
        if (offscreen_) {
            // Nothing ever swaps an offscreen context, so the driver would queue frame after frame
            // (and their memory) without end: each frame is finished here instead.
            glFinish();
            return;
        }
        // With high DPI allowed the drawable may have more pixels than the window has points.
        int drawableWidth = 0, drawableHeight = 0;
        // For example, an 800 by 600 window on a display scaled by two can have a 1600 by 1200
        // drawable, and the picture must be scaled to the latter.
        SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
        renderer_->blitToWindow(drawableWidth, drawableHeight);
        SDL_GL_SwapWindow(window_);
    }
    // Offscreen only the flag changes, so fullscreen() still answers with what was last asked.
    void setFullscreen(bool on) override {
        fullscreen_ = on;
        if (!offscreen_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    bool fullscreen() const override { return fullscreen_; }
    bool hasDisplay() const override { return !offscreen_; }
    void setTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }
    void setCursorVisible(bool on) override {
        if (!offscreen_) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
    }
    // Lists pads that are not yet open and opens them. SDL also queues an added event for such a
    // pad; whichever route comes first announces it, and openPad() turns the other away.
    std::vector<InputEvent> connectedPads() override {
        std::vector<InputEvent> added;
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (!SDL_IsGameController(device)) continue;
            InputEvent event;
            event.type = InputEventType::PadAdded;
            if (openPad(device, event.pad)) added.push_back(event);
        }
        return added;
    }

private:
    // The window surface's colour depth and buffers. The picture itself is drawn offscreen (multisampled
    // there when antialiasing asks for it), so the window's surface takes no samples of its own.
    static void setSurfaceAttributes(const WindowSettings& settings) {
        // Sixteen bits means 5 red, 6 green and 5 blue. Any other depth gets 8 each, and only 32
        // adds 8 bits of alpha, so 24 gives 8, 8, 8 and 0.
        const bool sixteenBits = settings.colorDepth == 16;
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, sixteenBits ? 5 : 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, sixteenBits ? 6 : 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, sixteenBits ? 5 : 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, settings.colorDepth == 32 ? 8 : 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depth ? 24 : 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, settings.stencil ? 8 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        // Requiring acceleration would refuse machines whose only GL is software; false asks for software.
        if (!settings.hardware) SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 0);
    }

    // Cleans up by hand because a constructor that throws never has its destructor run.
    [[noreturn]] void fail(const std::string& what) {
        // The message is read first, as the cleanup calls below could replace SDL's last error.
        const std::string reason = what + ": " + SDL_GetError();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        SDL_QuitSubSystem(kSubsystems);
        initialised_ = false;
        throw std::runtime_error(reason);
    }

    // Fills in the pointer's current position for events whose own position is not read.
    static void mousePosition(InputEvent& event) {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        event.windowX = mx;
        event.windowY = my;
    }

    // Opens the controller at that device index; false when it cannot be opened or is open already.
    bool openPad(int device, int& instance) {
        SDL_GameController* pad = SDL_GameControllerOpen(device);
        if (!pad) return false;
        // A device index shifts as pads come and go, so the instance id, which stays with one
        // connection, is the key.
        instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (pads_.count(instance)) {
            // SDL counts opens of the same controller; this gives back the extra one and leaves
            // the stored handle valid.
            SDL_GameControllerClose(pad);
            return false;
        }
        pads_[instance] = pad;
        return true;
    }

    // Cases that leave by return produce no input event; those that break reach the push at the
    // end. The logical x and y are not filled in here, only the window position.
    void translate(const SDL_Event& e, std::vector<InputEvent>& events, WindowChanges& changes) {
        InputEvent event;
        switch (e.type) {
            case SDL_QUIT:
                changes.quit = true;
                return;
            case SDL_WINDOWEVENT:
                // SDL sends this for every size change, whether made by the user or by the
                // program.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) changes.resized = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) changes.focused = true;
                // With several focus changes in one poll the last one wins, whereas quit and
                // resized are never set back to false here.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) changes.focused = false;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) changes.quit = true;
                return;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                event.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
                // The key code follows the keyboard layout, the scancode the physical position.
                event.key = e.key.keysym.sym;
                event.scancode = e.key.keysym.scancode;
                event.repeat = e.key.repeat != 0;
                break;
            case SDL_TEXTINPUT:
                event.type = InputEventType::TextInput;
                event.text = e.text.text;
                break;
            case SDL_MOUSEMOTION:
                event.type = InputEventType::MouseMove;
                event.windowX = e.motion.x;
                event.windowY = e.motion.y;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                event.type =
                    e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
                event.button = e.button.button;
                event.windowX = e.button.x;
                event.windowY = e.button.y;
                break;
            case SDL_MOUSEWHEEL:
                event.type = InputEventType::MouseWheel;
                // With flipped (natural) scrolling SDL reports the opposite sign, so a y of -1
                // becomes 1 and up stays positive.
                event.wheelY = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                mousePosition(event);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                event.type = InputEventType::PadAdded;
                // For this event "which" is a device index; openPad() replaces it with the
                // instance id. A pad already open is dropped without an event.
                if (!openPad(e.cdevice.which, event.pad)) return;
                break;
            case SDL_CONTROLLERDEVICEREMOVED: {
                event.type = InputEventType::PadRemoved;
                // Here "which" is already the instance id, unlike in the added event.
                event.pad = e.cdevice.which;
                const auto found = pads_.find(event.pad);
                // A pad that was never opened, or is already gone, was not announced, so its
                // removal is not reported either.
                if (found == pads_.end()) return;
                SDL_GameControllerClose(found->second);
                pads_.erase(found);
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                event.type = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::PadButtonDown
                                                                : InputEventType::PadButtonUp;
                event.pad = e.cbutton.which;
                event.padButton = e.cbutton.button;
                break;
            case SDL_CONTROLLERAXISMOTION:
                event.type = InputEventType::PadAxis;
                event.pad = e.caxis.which;
                event.padAxis = e.caxis.axis;
                event.axisValue = e.caxis.value;
                break;
            default:
                return;
        }
        events.push_back(std::move(event));
    }

    bool offscreen_;
    bool initialised_ = false;
    bool fullscreen_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    // Open controllers by instance id; each entry owns one open handle, closed on removal or in
    // the destructor.
    std::map<int, SDL_GameController*> pads_;
};

}  // namespace

// Lets the constructor's exception through when no window or context can be had, unlike the
// offscreen versions, which return null.
std::unique_ptr<VideoDevice> createWindowVideo(const WindowSettings& settings) {
    return std::make_unique<SdlVideo>(settings, false);
}

std::unique_ptr<VideoDevice> createOffscreenVideo(int width, int height) {
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    return createOffscreenVideo(settings);
}

// Works on a copy, so the caller's settings stay as they were. Resizing and high DPI are turned
// off, whatever was asked for.
std::unique_ptr<VideoDevice> createOffscreenVideo(const WindowSettings& windowSettings) {
    WindowSettings settings = windowSettings;
    settings.resizable = false;
    settings.allowHighDPI = false;
    try {
        return std::make_unique<SdlVideo>(settings, true);
    } catch (const std::exception& error) {
        TRACE(std::string("no offscreen GL, drawing skipped: ") + error.what());
        // Null tells the caller to go on without drawing; the reason has been logged.
        return nullptr;
    }
}

}  // namespace backend
