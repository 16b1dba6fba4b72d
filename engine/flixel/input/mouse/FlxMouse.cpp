/*
 * Follows the pointer, the left button and the wheel, and converts the pointer into camera views
 * and worlds. In a step, advance() ages the button state and zeroes the wheel, apply() takes the
 * events, and settle() then works out the world point from the final position.
 */
#include "flixel/input/mouse/FlxMouse.h"

#include "flixel/FlxG.h"
#include "lime/app/Application.h"

namespace flixel::input::mouse {

math::FlxPoint FlxMouse::getScreenPosition(std::shared_ptr<FlxCamera> camera) const {
    if (!camera) camera = FlxG::camera;
    if (!camera) return math::FlxPoint(screenX, screenY);
    // Zoom works about the centre of the view, so half the size is removed before dividing and
    // added back after. For a camera at 0, 640 wide with zoom 2, screen x 480 gives (480 - 320) /
    // 2 + 320 = 400. A zoom of 0 counts as 1 to avoid dividing by zero.
    const double zoom = camera->zoom != 0 ? camera->zoom : 1;
    const double halfW = camera->width / 2.0, halfH = camera->height / 2.0;
    return math::FlxPoint((screenX - camera->x - halfW) / zoom + halfW,
                          (screenY - camera->y - halfH) / zoom + halfH);
}

math::FlxPoint FlxMouse::getWorldPosition(std::shared_ptr<FlxCamera> camera) const {
    if (!camera) camera = FlxG::camera;
    auto point = getScreenPosition(camera);
    if (camera) {
        point.x += camera->scroll.x;
        point.y += camera->scroll.y;
    }
    return point;
}

bool FlxMouse::overlaps(const FlxObject& object, std::shared_ptr<FlxCamera> camera) const {
    if (!camera) camera = FlxG::camera;
    const auto view = getScreenPosition(camera);
    // An object at 100 with scroll factor 0.5 under a scroll of 50 is tested from 75. The right
    // and bottom edges are exclusive, so touching neighbours never both match and an object of
    // zero size is never hit.
    const double left = object.x - (camera ? camera->scroll.x * object.scrollFactor.x : 0);
    const double top = object.y - (camera ? camera->scroll.y * object.scrollFactor.y : 0);
    return view.x >= left && view.x < left + object.width && view.y >= top && view.y < top + object.height;
}

bool FlxMouse::overlaps(const FlxBasic& basic, std::shared_ptr<FlxCamera> camera) const {
    // Anything that isn't an FlxObject has no hitbox and gives false.
    const auto* object = dynamic_cast<const FlxObject*>(&basic);
    return object && overlaps(*object, std::move(camera));
}

void FlxMouse::advance() {
    buttons_.advance();
    wheel = 0;
}

void FlxMouse::apply(const backend::InputEvent& event) {
    switch (event.type) {
        case backend::InputEventType::MouseMove:
            screenX = event.x;
            screenY = event.y;
            return;
        case backend::InputEventType::MouseDown:
        case backend::InputEventType::MouseUp:
            // The position is taken for every button, before the left-button test, so a click
            // registers where it happened even without a move event first.
            screenX = event.x;
            screenY = event.y;
            if (event.button != kLeft) return;
            if (event.type == backend::InputEventType::MouseDown)
                buttons_.press(kLeft);
            else
                buttons_.release(kLeft);
            return;
        case backend::InputEventType::MouseWheel:
            // Adds up, since one step may bring several wheel events.
            wheel += event.wheelY;
            return;
        default:
            return;
    }
}

void FlxMouse::settle() {
    const auto world = getWorldPosition();
    x = world.x;
    y = world.y;
    auto* app = lime::app::Application::current();
    // The initial -1 equals neither 0 nor 1, so the first call with an application always sets the
    // cursor. Without one nothing is recorded, and a later call tries again.
    if (app && shownCursor_ != static_cast<int>(visible)) {
        app->video().setCursorVisible(visible);
        shownCursor_ = static_cast<int>(visible);
    }
}

void FlxMouse::clearEdges() {
    buttons_.clearEdges();
    wheel = 0;
}

void FlxMouse::clear() {
    buttons_.clear();
    screenX = screenY = x = y = 0;
    wheel = 0;
    // Forgets what the window was told, so the next settle() sends the cursor state again.
    shownCursor_ = -1;
}

}  // namespace flixel::input::mouse
