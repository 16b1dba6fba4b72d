// FlxG.cameras: the camera list in draw order, the default draw targets and the shared background.
#pragma once

#include <cstdint>
#include <memory>

#include "flixel/FlxBasic.h"

namespace flixel::system::frontEnds {

class CameraFrontEnd {
public:
    // Draw order; FlxG.camera is the first.
    CameraList list;

    // With defaultDrawTarget the camera also joins FlxCamera::defaultCameras.
    std::shared_ptr<FlxCamera> add(std::shared_ptr<FlxCamera> camera, bool defaultDrawTarget = true);
    void remove(const std::shared_ptr<FlxCamera>& camera, bool destroy = true);
    // That camera (or a new full-game one) becomes the only camera, FlxG.camera and the only default.
    void reset(std::shared_ptr<FlxCamera> camera = nullptr);
    void setDefaultDrawTarget(const std::shared_ptr<FlxCamera>& camera, bool value);

    // The first camera's background; writing sets every camera's.
    std::uint32_t bgColor() const;
    void setBgColor(std::uint32_t argb);

    // B9: follow, shake, flash and fade of every camera.
    void update(double elapsed);
    // Every camera dropped (the game ends).
    void clear();

private:
    void refreshMainCamera();
};

}  // namespace flixel::system::frontEnds
