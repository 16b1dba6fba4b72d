// A positioned hitbox with motion (velocity, acceleration) and scroll factor, but no picture.
#pragma once

#include "flixel/FlxBasic.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/util/FlxAxes.h"

namespace flixel {

class FlxObject : public FlxBasic {
public:
    FlxObject(double x = 0, double y = 0, double width = 0, double height = 0);

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double angle = 0;  // degrees, clockwise on screen
    bool moves = true;
    math::FlxPoint scrollFactor{1, 1};
    math::FlxPoint velocity;
    math::FlxPoint acceleration;

    virtual void setPosition(double newX = 0, double newY = 0);
    // A positioned group passes it on to its members.
    virtual void setScrollFactor(double sx, double sy) { scrollFactor.set(sx, sy); }
    math::FlxPoint getPosition() const { return math::FlxPoint(x, y); }
    virtual void setSize(double newWidth, double newHeight);
    // (x + width/2, y + height/2).
    math::FlxPoint getMidpoint() const { return math::FlxPoint(x + width / 2, y + height / 2); }
    // position - camera scroll * scroll factor; no camera means FlxG.camera.
    math::FlxPoint getScreenPosition(std::shared_ptr<FlxCamera> camera = nullptr) const;
    // Centres the hitbox in the game on the given axes.
    virtual void screenCenter(util::FlxAxes axes = util::FlxAxes::XY);

    void update(double elapsed) override;

    std::optional<double> getField(std::string_view name) const override;
    bool setField(std::string_view name, double value) override;
    bool isBoolField(std::string_view name) const override;

protected:
    // v' = v + a dt/2, position += v' dt, v = v' + a dt/2.
    void updateMotion(double elapsed);
};

// Reads "scale.x"-style names against a point; shared by the classes that own points.
std::optional<double> readPointField(std::string_view name, std::string_view pointName,
                                     const math::FlxPoint& point);
bool writePointField(std::string_view name, std::string_view pointName, math::FlxPoint& point, double value);

}  // namespace flixel
