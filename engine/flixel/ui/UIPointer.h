// The mouse as the UI widgets see it in one step: screen position, left button edges and wheel, hidden from
// every widget but one while that one holds it (an open drop-down list), and from all while a dialog is open.
#pragma once

#include <memory>

#include "flixel/FlxBasic.h"
#include "flixel/FlxObject.h"

namespace flixel::ui {

struct UIPointer {
    bool present = false;  // false: this widget gets no mouse this step
    double x = 0, y = 0;   // logical screen pixels
    bool pressed = false;
    bool justPressed = false;
    bool justReleased = false;
    int wheel = 0;

    // The pointer for this widget in this step.
    static UIPointer seenBy(const FlxBasic& widget);

    // The widget keeps the mouse to itself from now on, for as long as it renews this every step.
    static void hold(const std::shared_ptr<FlxBasic>& widget);
    static void letGo(const FlxBasic& widget);
    static bool heldByAnother(const FlxBasic& widget);

    // Whether the rectangle (x, y, w, h), placed as the object's cameras place it with its scroll factor,
    // holds the pointer.
    bool over(const FlxObject& object, double left, double top, double w, double h) const;
    bool over(const FlxObject& object) const {
        return over(object, object.x, object.y, object.width, object.height);
    }
    // The pointer in the object's world, as its first camera shows it.
    double worldX(const FlxObject& object) const;
    double worldY(const FlxObject& object) const;
};

}  // namespace flixel::ui
