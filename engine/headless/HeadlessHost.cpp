/*
 * Drives an Application by hand in place of its exec loop. Construction resets engine-wide
 * settings, picks a video device and installs a virtual clock that moves only when the host
 * advances it. Scripted input is turned into InputEvents that wait in the application's queue;
 * each step then moves the clock and runs one frame. The host remembers the last mouse position,
 * because button and wheel events carry it too.
 */
#include "headless/HeadlessHost.h"

#include "flixel/FlxGame.h"
#include "openfl/Lib.h"

namespace headless {

namespace {

// These settings are static and outlive a host, so they are set again for each one; otherwise a
// test could inherit the timestep, random sequence or cached bitmaps of the test before it.
void resetEngineStatics(const HostOptions& options) {
    flixel::FlxG::fixedTimestep = true;
    flixel::FlxG::maxElapsed = 0.1;
    flixel::FlxG::fullscreen = false;
    flixel::FlxG::random.setInitialSeed(options.seed);
    flixel::FlxG::bitmap.clearCache();
}

}  // namespace

HeadlessHost::HeadlessHost(HostOptions options) {
    resetEngineStatics(options);
    std::unique_ptr<backend::VideoDevice> video;
    if (options.wantGL) video = backend::createOffscreenVideo(options.width, options.height);
    // Reached both when GL was not asked for and when the offscreen device could not be made.
    if (!video) video = backend::createNullVideo(options.width, options.height);
    auto clock = std::make_unique<backend::VirtualClock>();
    // The pointer is taken before ownership moves to the application; clock_ only borrows the
    // clock.
    clock_ = clock.get();
    app_ = std::make_unique<lime::app::Application>(std::move(video), std::move(clock));
}

// Delegating first matters: the application's constructor creates Lib::current, to which the game
// is added below. The options are passed on as a copy, so they can still be read here.
HeadlessHost::HeadlessHost(flixel::StateFactory firstState, HostOptions options) : HeadlessHost(options) {
    // Each dimension falls back separately: with gameWidth 640 and gameHeight 0 on a 1280x720
    // stage, the game is 640x720.
    game_ = std::make_shared<flixel::FlxGame>(options.gameWidth > 0 ? options.gameWidth : options.width,
                                              options.gameHeight > 0 ? options.gameHeight : options.height,
                                              std::move(firstState), 1, options.framerate, options.framerate,
                                              true, false);
    openfl::Lib::current->addChild(game_);
}

HeadlessHost::~HeadlessHost() {
    // The game leaves the stage and is released while the application still exists. game_ is null
    // when the host was built without a first state.
    if (game_ && openfl::Lib::current) openfl::Lib::current->removeChild(game_);
    game_ = nullptr;
    app_ = nullptr;
}

bool HeadlessHost::hasGL() const {
    return app_->video().renderer() != nullptr;
}

void HeadlessHost::step(double seconds) {
    // The clock moves before the frame, so a timer that falls due within these seconds fires in
    // this very frame.
    clock_->advance(seconds);
    app_->frame();
}

void HeadlessHost::frames(int count) {
    // The length is worked out once, before the loop, so a rate changed during these frames takes
    // effect at the next call. A rate of 120 gives steps of 1/120 s; zero or less counts as 60.
    const double stepLength = 1.0 / (flixel::FlxG::updateFramerate > 0 ? flixel::FlxG::updateFramerate : 60);
    for (int i = 0; i < count; ++i) step(stepLength);
}

void HeadlessHost::advanceClock(double seconds) {
    // Timers that become due this way wait until the next step.
    clock_->advance(seconds);
}

void HeadlessHost::inject(backend::InputEvent event) {
    app_->inject(std::move(event));
}

void HeadlessHost::keyDown(int keycode, int scancode) {
    backend::InputEvent event;
    event.type = backend::InputEventType::KeyDown;
    event.key = keycode;
    event.scancode = scancode;
    inject(std::move(event));
}

void HeadlessHost::keyUp(int keycode, int scancode) {
    backend::InputEvent event;
    event.type = backend::InputEventType::KeyUp;
    event.key = keycode;
    event.scancode = scancode;
    inject(std::move(event));
}

void HeadlessHost::typeText(const std::string& text) {
    backend::InputEvent event;
    event.type = backend::InputEventType::TextInput;
    event.text = text;
    inject(std::move(event));
}

void HeadlessHost::mouseMove(double windowX, double windowY) {
    // Kept for later button and wheel events, which have no position arguments of their own;
    // before the first move they report (0, 0).
    mouseX_ = windowX;
    mouseY_ = windowY;
    backend::InputEvent event;
    event.type = backend::InputEventType::MouseMove;
    event.windowX = windowX;
    event.windowY = windowY;
    inject(std::move(event));
}

void HeadlessHost::mouseDown(int button) {
    backend::InputEvent event;
    event.type = backend::InputEventType::MouseDown;
    event.button = button;
    event.windowX = mouseX_;
    event.windowY = mouseY_;
    inject(std::move(event));
}

void HeadlessHost::mouseUp(int button) {
    backend::InputEvent event;
    event.type = backend::InputEventType::MouseUp;
    event.button = button;
    event.windowX = mouseX_;
    event.windowY = mouseY_;
    inject(std::move(event));
}

void HeadlessHost::wheel(int notches) {
    backend::InputEvent event;
    event.type = backend::InputEventType::MouseWheel;
    event.wheelY = notches;
    event.windowX = mouseX_;
    event.windowY = mouseY_;
    inject(std::move(event));
}

void HeadlessHost::padAdded(int pad) {
    backend::InputEvent event;
    event.type = backend::InputEventType::PadAdded;
    event.pad = pad;
    inject(std::move(event));
}

void HeadlessHost::padRemoved(int pad) {
    backend::InputEvent event;
    event.type = backend::InputEventType::PadRemoved;
    event.pad = pad;
    inject(std::move(event));
}

void HeadlessHost::padButton(int pad, int button, bool down) {
    backend::InputEvent event;
    // The direction is carried by the event type alone; the other fields are the same for press
    // and release.
    event.type = down ? backend::InputEventType::PadButtonDown : backend::InputEventType::PadButtonUp;
    event.pad = pad;
    event.padButton = button;
    inject(std::move(event));
}

void HeadlessHost::padAxis(int pad, int axis, int value) {
    backend::InputEvent event;
    event.type = backend::InputEventType::PadAxis;
    event.pad = pad;
    event.padAxis = axis;
    event.axisValue = value;
    inject(std::move(event));
}

std::shared_ptr<openfl::display::BitmapData> HeadlessHost::capture() {
    auto* renderer = app_->video().renderer();
    if (!renderer) return nullptr;
    const auto frame = renderer->readFrame();
    auto bitmap = std::make_shared<openfl::display::BitmapData>(frame.width, frame.height);
    bitmap->pixels() = frame.rgba;
    // The pixels were replaced directly through the reference, so the bitmap is told of the change
    // afterwards.
    bitmap->markChanged();
    return bitmap;
}

bool HeadlessHost::capturePng(const std::string& path) {
    const auto bitmap = capture();
    // False both when there is no renderer to read from and when the file could not be written.
    return bitmap && bitmap->writePng(path);
}

int HeadlessHost::drawCalls() const {
    return app_->drawCalls();
}

}  // namespace headless
