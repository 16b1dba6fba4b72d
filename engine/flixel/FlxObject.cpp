/*
 * Moves a hitbox by its velocity and acceleration, places it on screen or in the game, and reads
 * and writes its numbers by name. Named access is a chain: a class tries its own names, then its
 * points through readPointField and writePointField, then passes the name to its base class.
 */
#include "flixel/FlxObject.h"

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"

namespace flixel {

FlxObject::FlxObject(double x, double y, double width, double height)
    : x(x), y(y), width(width), height(height) {}

void FlxObject::setPosition(double newX, double newY) {
    x = newX;
    y = newY;
}

void FlxObject::setSize(double newWidth, double newHeight) {
    width = newWidth;
    height = newHeight;
}

math::FlxPoint FlxObject::getScreenPosition(std::shared_ptr<FlxCamera> camera) const {
    if (!camera) camera = FlxG::camera;
    if (!camera) return getPosition();
    return math::FlxPoint(x - camera->scroll.x * scrollFactor.x, y - camera->scroll.y * scrollFactor.y);
}

void FlxObject::screenCenter(util::FlxAxes axes) {
    if (util::hasX(axes)) x = (FlxG::width - width) / 2;
    if (util::hasY(axes)) y = (FlxG::height - height) / 2;
}

void FlxObject::update(double elapsed) {
    if (destroyed_) return;
    if (moves) updateMotion(elapsed);
}

// Half the velocity change goes in before the move and half after, which is exact for constant
// acceleration. From rest with acceleration 100 and a step of 0.1, velocity is 5 during the move,
// x gains 0.5, and velocity ends at 10.
void FlxObject::updateMotion(double elapsed) {
    const double halfX = acceleration.x * elapsed / 2;
    const double halfY = acceleration.y * elapsed / 2;
    velocity.x += halfX;
    velocity.y += halfY;
    x += velocity.x * elapsed;
    y += velocity.y * elapsed;
    velocity.x += halfX;
    velocity.y += halfY;
}

std::optional<double> readPointField(std::string_view name, std::string_view pointName,
                                     const math::FlxPoint& point) {
    // The name must be the point's name, a dot and one character: "velocity.x" is 8 + 2 long.
    // Testing the length first keeps the index of the dot in range.
    if (name.size() != pointName.size() + 2 || name.substr(0, pointName.size()) != pointName ||
        name[pointName.size()] != '.')
        return std::nullopt;
    return point.getField(name.substr(pointName.size() + 1));
}

bool writePointField(std::string_view name, std::string_view pointName, math::FlxPoint& point, double value) {
    if (name.size() != pointName.size() + 2 || name.substr(0, pointName.size()) != pointName ||
        name[pointName.size()] != '.')
        return false;
    return point.setField(name.substr(pointName.size() + 1), value);
}

std::optional<double> FlxObject::getField(std::string_view name) const {
    if (name == "x") return x;
    if (name == "y") return y;
    if (name == "width") return width;
    if (name == "height") return height;
    if (name == "angle") return angle;
    if (name == "moves") return moves ? 1 : 0;
    // The optional is true even when it holds 0, so a zero velocity is returned and not passed
    // down the chain.
    if (auto v = readPointField(name, "velocity", velocity)) return v;
    if (auto v = readPointField(name, "acceleration", acceleration)) return v;
    if (auto v = readPointField(name, "scrollFactor", scrollFactor)) return v;
    return FlxBasic::getField(name);
}

bool FlxObject::setField(std::string_view name, double value) {
    // The point branches below are empty because their condition has already done the write.
    if (name == "x")
        x = value;
    else if (name == "y")
        y = value;
    else if (name == "width")
        width = value;
    else if (name == "height")
        height = value;
    else if (name == "angle")
        angle = value;
    else if (name == "moves")
        moves = value != 0;
    else if (writePointField(name, "velocity", velocity, value)) {
    } else if (writePointField(name, "acceleration", acceleration, value)) {
    } else if (writePointField(name, "scrollFactor", scrollFactor, value)) {
    } else
        return FlxBasic::setField(name, value);
    return true;
}

bool FlxObject::isBoolField(std::string_view name) const {
    return name == "moves" || FlxBasic::isBoolField(name);
}

}  // namespace flixel
