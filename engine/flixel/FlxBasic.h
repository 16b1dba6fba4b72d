// The root of every game object: the active, visible, exists and alive flags and the camera list.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "flixel/util/FlxFieldAccess.h"

namespace flixel {

class FlxCamera;
using CameraList = std::vector<std::shared_ptr<FlxCamera>>;

class FlxBasic : public util::FlxFieldAccess, public std::enable_shared_from_this<FlxBasic> {
public:
    FlxBasic() = default;
    ~FlxBasic() override = default;
    FlxBasic(const FlxBasic&) = delete;
    FlxBasic& operator=(const FlxBasic&) = delete;

    int ID = -1;
    bool active = true;   // updated
    bool visible = true;  // drawn
    bool exists = true;   // both
    bool alive = true;

    // The cameras this object draws on; none means the nearest group's, else FlxCamera::defaultCameras.
    std::optional<CameraList> cameras;
    virtual void setCameras(std::optional<CameraList> list);
    // The first of the object's own cameras, else the first default camera.
    std::shared_ptr<FlxCamera> getCamera() const;
    // Makes the object draw on that one camera only.
    void setCamera(std::shared_ptr<FlxCamera> camera);
    // The cameras the object is drawn on right now (its own, else the list in force while drawing).
    const CameraList& drawCameras() const;

    virtual void update(double elapsed);
    virtual void draw();
    // alive and exists false.
    virtual void kill();
    // alive and exists true.
    virtual void revive();
    // Releases what the object holds and sets exists false; the object stays valid to read and write,
    // update and draw do nothing, and destroying again is harmless.
    virtual void destroy();
    bool destroyed() const { return destroyed_; }

    std::optional<double> getField(std::string_view name) const override;
    bool setField(std::string_view name, double value) override;
    bool isBoolField(std::string_view name) const override;

protected:
    bool destroyed_ = false;
};

}  // namespace flixel
