/*
 * Puts one display object on the root and, once it is on a stage, starts the game inside it with a
 * frame-rate counter. main adds the object, the added-to-stage event calls init, and init calls
 * setupGame. The remaining methods read or change the counter and the stage's frame rate, doing
 * nothing or giving 0 while these do not exist.
 */
#include "Main.h"

#include "TitleState.h"
#include "haxe/Log.h"
#include "openfl/Lib.h"
#include "openfl/display/Stage.h"

namespace {

constexpr double kFitWindow = -1;

flixel::StateFactory firstScreen() {
    return flixel::FlxG::registerState<TitleState>();
}

}  // namespace

Main::Main() : initialState(firstScreen()) {
    addedListener_ = addEventListener(openfl::events::Event::ADDED_TO_STAGE, [this](const auto&) { init(); });
}

void Main::main() {
    openfl::Lib::current->addChild(std::make_shared<Main>());
}

std::shared_ptr<Main> Main::current() {
    if (!openfl::Lib::current) return nullptr;
    // Relies on this object being the root's first child; if another type sits at index 0, the
    // cast gives null.
    return std::dynamic_pointer_cast<Main>(openfl::Lib::current->getChildAt(0));
}

void Main::init() {
    // An id of 0 means no listener is registered. Removing it here keeps a later re-adding to a
    // stage from starting a second game.
    if (addedListener_ != 0) {
        removeEventListener(openfl::events::Event::ADDED_TO_STAGE, addedListener_);
        addedListener_ = 0;
    }
    setupGame();
}

void Main::setupGame() {
    if (!stage()) {
        TRACE("the main object is on no stage; nothing to start");
        return;
    }
    const int stageWidth = stage()->stageWidth;
    const int stageHeight = stage()->stageHeight;
    // The fitted zoom overwrites the mark, so fitting happens once. Any other zoom is kept,
    // together with the given game size.
    if (zoom == kFitWindow) {
        const auto fitted = flixel::FlxGame::fitLogicalSize(stageWidth, stageHeight, gameWidth, gameHeight);
        zoom = fitted.zoom;
        gameWidth = fitted.width;
        gameHeight = fitted.height;
    }
    initialState = firstScreen();
    game = std::make_shared<flixel::FlxGame>(gameWidth, gameHeight, initialState, zoom, framerate, framerate,
                                             skipSplash, startFullscreen);
    // The first screen is made and created inside this call, binding the game's save slot.
    addChild(game);
    // Added after the game, so it is drawn on top of it.
    fpsCounter = std::make_shared<openfl::display::FPS>(10, 3, 0xFFFFFF);
    addChild(fpsCounter);
    // Must follow both addChild calls: the slot read here is bound by the first, and toggleFPS
    // does nothing without a counter.
    toggleFPS(flixel::FlxG::save.data["fps"].toBool());
}

void Main::toggleFPS(bool fpsEnabled) {
    if (fpsCounter) fpsCounter->visible = fpsEnabled;
}

void Main::changefunkyColor(std::uint32_t color) {
    changeFPSColor(color);
}

void Main::changeFPSColor(std::uint32_t color) {
    if (fpsCounter) fpsCounter->textColor = color;
}

void Main::setFPSCap(double cap) {
    if (stage()) stage()->frameRate = cap;
}

double Main::getFPSCap() const {
    return stage() ? stage()->frameRate : 0;
}

double Main::getFPS() const {
    return fpsCounter ? fpsCounter->currentFPS() : 0;
}
