/*
 * Gives game objects their shared base: life-cycle flags, a choice of cameras, and access to the
 * flags by name. Here update and draw do nothing, so derived classes supply the behaviour. Camera
 * queries fall back to FlxCamera::defaultCameras when no list is set.
 */
#include "flixel/FlxBasic.h"

#include "flixel/FlxCamera.h"
#include "haxe/Std.h"

namespace flixel {

void FlxBasic::setCameras(std::optional<CameraList> list) {
    cameras = std::move(list);
}

std::shared_ptr<FlxCamera> FlxBasic::getCamera() const {
    // An empty list falls through to the defaults here, whereas drawCameras returns it as it is.
    if (cameras && !cameras->empty()) return cameras->front();
    const auto& defaults = FlxCamera::defaultCameras;
    return defaults.empty() ? nullptr : defaults.front();
}

void FlxBasic::setCamera(std::shared_ptr<FlxCamera> camera) {
    // Null clears the object's own list; going through the virtual setCameras lets an override see
    // the change.
    setCameras(camera ? std::optional<CameraList>(CameraList{std::move(camera)}) : std::nullopt);
}

const CameraList& FlxBasic::drawCameras() const {
    return cameras ? *cameras : FlxCamera::defaultCameras;
}

void FlxBasic::update(double) {}

void FlxBasic::draw() {}

void FlxBasic::kill() {
    alive = false;
    exists = false;
}

void FlxBasic::revive() {
    alive = true;
    exists = true;
}

void FlxBasic::destroy() {
    exists = false;
    // Kept apart from exists, because revive can set exists true again.
    destroyed_ = true;
}

std::optional<double> FlxBasic::getField(std::string_view name) const {
    if (name == "visible") return visible ? 1 : 0;
    if (name == "active") return active ? 1 : 0;
    if (name == "exists") return exists ? 1 : 0;
    if (name == "alive") return alive ? 1 : 0;
    if (name == "ID") return ID;
    return std::nullopt;
}

// A non-zero value such as 0.5 stores true; the result false means the name is unknown.
bool FlxBasic::setField(std::string_view name, double value) {
    if (name == "visible")
        visible = value != 0;
    else if (name == "active")
        active = value != 0;
    else if (name == "exists")
        exists = value != 0;
    else if (name == "alive")
        alive = value != 0;
    else if (name == "ID")
        ID = haxe::Std::toInt(value);
    else
        return false;
    return true;
}

bool FlxBasic::isBoolField(std::string_view name) const {
    return name == "visible" || name == "active" || name == "exists" || name == "alive";
}

}  // namespace flixel
