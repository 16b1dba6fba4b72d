// FlxG.mouse: the pointer in logical screen pixels and in each camera's world, the left button, the wheel.
#pragma once

#include <memory>

#include "backend/InputEvent.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxObject.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/input/FlxInput.h"
#include "flixel/math/FlxPoint.h"

namespace flixel::input::mouse {

class FlxMouse {
public:
    // Logical game pixels (the window position through the letterbox).
    double screenX = 0;
    double screenY = 0;
    // The world point under FlxG.camera, as that camera stood when this step's input was read.
    double x = 0;
    double y = 0;
    // Notches turned in this step, +1 per notch up.
    int wheel = 0;
    // Shows the system cursor over the window.
    bool visible = true;

    bool pressed() const { return buttons_.pressed(kLeft); }
    bool justPressed() const { return buttons_.justPressed(kLeft); }
    bool justReleased() const { return buttons_.justReleased(kLeft); }

    // The pointer in that camera's view (before scroll: where an object of scroll factor 0 would be);
    // no camera means FlxG.camera.
    math::FlxPoint getScreenPosition(std::shared_ptr<FlxCamera> camera = nullptr) const;
    // The world point under the pointer in that camera.
    math::FlxPoint getWorldPosition(std::shared_ptr<FlxCamera> camera = nullptr) const;

    // Whether the pointer, in that camera's view, lies inside the object's hitbox as that camera
    // places it (position - scroll x scroll factor); for a group, inside any existing member.
    bool overlaps(const FlxObject& object, std::shared_ptr<FlxCamera> camera = nullptr) const;
    bool overlaps(const FlxBasic& basic, std::shared_ptr<FlxCamera> camera = nullptr) const;
    template <class T>
    bool overlaps(const group::FlxTypedGroup<T>& group, std::shared_ptr<FlxCamera> camera = nullptr) const {
        for (const auto& member : group.members)
            if (member && member->exists && overlaps(*member, camera)) return true;
        return false;
    }
    template <class T>
    bool overlaps(const std::shared_ptr<T>& object, std::shared_ptr<FlxCamera> camera = nullptr) const {
        return object && overlaps(*object, std::move(camera));
    }

    // Used by the input front end, once per step.
    void advance();
    void apply(const backend::InputEvent& event);
    // After the step's events: the world point under FlxG.camera, the cursor shown or hidden.
    void settle();
    void clearEdges();
    void releaseButtons() { buttons_.clear(); }
    void clear();

private:
    static constexpr int kLeft = 1;

    FlxInputStates buttons_;
    // What the window was last told, so the cursor call is made only on a change.
    int shownCursor_ = -1;
};

}  // namespace flixel::input::mouse
