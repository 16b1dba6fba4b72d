/*
 * Keeps the ordered camera list, FlxCamera::defaultCameras and FlxG::camera in step. Adding,
 * removing and clearing end in refreshMainCamera(), which points FlxG::camera at the front of the
 * list or at null; code that edits `list` directly has no such update.
 */
#include "flixel/system/frontEnds/CameraFrontEnd.h"

#include <algorithm>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"

namespace flixel::system::frontEnds {

std::shared_ptr<FlxCamera> CameraFrontEnd::add(std::shared_ptr<FlxCamera> camera, bool defaultDrawTarget) {
    if (!camera) return camera;
    // A camera already listed keeps its place, but its default status is still set anew:
    // add(camera, false) takes it out of the defaults.
    if (std::find(list.begin(), list.end(), camera) == list.end()) list.push_back(camera);
    setDefaultDrawTarget(camera, defaultDrawTarget);
    refreshMainCamera();
    return camera;
}

void CameraFrontEnd::remove(const std::shared_ptr<FlxCamera>& camera, bool destroy) {
    const auto found = std::find(list.begin(), list.end(), camera);
    // A camera that is not listed is left alone, neither destroyed nor taken out of the defaults.
    if (found == list.end()) return;
    list.erase(found);
    setDefaultDrawTarget(camera, false);
    if (destroy) camera->destroy();
    refreshMainCamera();
}

void CameraFrontEnd::reset(std::shared_ptr<FlxCamera> camera) {
    // The camera passed in may already be listed; it is spared here and put back by add() after
    // both lists are emptied.
    for (const auto& old : list)
        if (old && old != camera) old->destroy();
    list.clear();
    FlxCamera::defaultCameras.clear();
    if (!camera) camera = std::make_shared<FlxCamera>(0, 0, FlxG::width, FlxG::height);
    add(camera, true);
}

void CameraFrontEnd::setDefaultDrawTarget(const std::shared_ptr<FlxCamera>& camera, bool value) {
    auto& defaults = FlxCamera::defaultCameras;
    const auto found = std::find(defaults.begin(), defaults.end(), camera);
    if (value && found == defaults.end()) defaults.push_back(camera);
    if (!value && found != defaults.end()) defaults.erase(found);
}

std::uint32_t CameraFrontEnd::bgColor() const {
    return list.empty() ? 0xFF000000 : list.front()->bgColor;
}

void CameraFrontEnd::setBgColor(std::uint32_t argb) {
    for (const auto& camera : list) camera->bgColor = argb;
}

void CameraFrontEnd::update(double elapsed) {
    // Runs over a copy, so a camera's update may add or remove cameras without disturbing the
    // loop; one added meanwhile waits for the next step.
    for (const auto& camera : CameraList(list))
        if (camera && camera->exists && camera->active) camera->update(elapsed);
}

void CameraFrontEnd::clear() {
    list.clear();
    FlxCamera::defaultCameras.clear();
    refreshMainCamera();
}

void CameraFrontEnd::refreshMainCamera() {
    FlxG::camera = list.empty() ? nullptr : list.front();
}

}  // namespace flixel::system::frontEnds
