/*
 * Gives a widget its own copy of the mouse state and lets one widget at a time claim the mouse.
 * The claim is one shared record: a weak pointer and the step of its last renewal. seenBy checks
 * it before copying anything, and the other methods compare that copy with objects through their
 * cameras.
 */
#include "flixel/ui/UIPointer.h"

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/system/FlxHooks.h"

namespace flixel::ui {

namespace {

struct Holder {
    std::weak_ptr<FlxBasic> widget;
    std::uint64_t step = 0;
};

Holder& holder() {
    static Holder current;
    return current;
}

// A hold lapses when the widget is gone or was not updated in the last step (a hidden tab).
std::shared_ptr<FlxBasic> liveHolder() {
    auto& current = holder();
    auto widget = current.widget.lock();
    // The + 1 allows for a holder that has not had its turn yet in this step: a hold renewed in
    // step 10 still counts in 11 and lapses in 12.
    if (!widget || widget->destroyed() || current.step + 1 < FlxG::stepCount()) return nullptr;
    return widget;
}

}  // namespace

UIPointer UIPointer::seenBy(const FlxBasic& widget) {
    UIPointer pointer;
    // The untouched defaults leave present false, which also makes over answer false.
    if (system::FlxHooks::inputHeld() || heldByAnother(widget)) return pointer;
    pointer.present = true;
    pointer.x = FlxG::mouse.screenX;
    pointer.y = FlxG::mouse.screenY;
    pointer.pressed = FlxG::mouse.pressed();
    pointer.justPressed = FlxG::mouse.justPressed();
    pointer.justReleased = FlxG::mouse.justReleased();
    pointer.wheel = FlxG::mouse.wheel;
    return pointer;
}

void UIPointer::hold(const std::shared_ptr<FlxBasic>& widget) {
    holder() = {widget, FlxG::stepCount()};
}

void UIPointer::letGo(const FlxBasic& widget) {
    // Only the current holder can end the hold; a call from another widget changes nothing.
    if (holder().widget.lock().get() == &widget) holder() = {};
}

bool UIPointer::heldByAnother(const FlxBasic& widget) {
    const auto current = liveHolder();
    return current && current.get() != &widget;
}

bool UIPointer::over(const FlxObject& object, double left, double top, double w, double h) const {
    if (!present) return false;
    for (const auto& camera : object.drawCameras()) {
        if (!camera || !camera->visible || !camera->exists) continue;
        const double screenLeft = camera->screenX(left, object.scrollFactor.x);
        const double screenTop = camera->screenY(top, object.scrollFactor.y);
        // The part of a rectangle that lies outside its camera's view does not count, even if the
        // pointer is there.
        const bool inView = x >= camera->x && x < camera->x + camera->width && y >= camera->y &&
                            y < camera->y + camera->height;
        if (inView && x >= screenLeft && x < screenLeft + w * camera->zoom && y >= screenTop &&
            y < screenTop + h * camera->zoom)
            return true;
    }
    return false;
}

double UIPointer::worldX(const FlxObject& object) const {
    const auto& cameras = object.drawCameras();
    if (cameras.empty() || !cameras.front()) return x;
    const auto& camera = *cameras.front();
    // Undoes the camera's placing: an object at x 50 shown at screen 100 with zoom 2, pointer at
    // 130, gives 50 + 30 / 2 = 65.
    return object.x + (x - camera.screenX(object.x, object.scrollFactor.x)) / camera.zoom;
}

double UIPointer::worldY(const FlxObject& object) const {
    const auto& cameras = object.drawCameras();
    if (cameras.empty() || !cameras.front()) return y;
    const auto& camera = *cameras.front();
    return object.y + (y - camera.screenY(object.y, object.scrollFactor.y)) / camera.zoom;
}

}  // namespace flixel::ui
