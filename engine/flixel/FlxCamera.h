// A view of the world: scroll, zoom about its centre, follow, shake, flash and fade, and its draw list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "backend/DrawList.h"
#include "flixel/FlxBasic.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/util/FlxAxes.h"

namespace flixel {

class FlxObject;

enum class FlxCameraFollowStyle {
    LOCKON,
    PLATFORMER,
    TOPDOWN,
    TOPDOWN_TIGHT,
    SCREEN_BY_SCREEN,
    NO_DEAD_ZONE
};

class FlxCamera : public FlxBasic {
public:
    // 0 for a size means the game's, 0 for zoom means defaultZoom.
    FlxCamera(double x = 0, double y = 0, int width = 0, int height = 0, double zoom = 0);

    static double defaultZoom;
    // The cameras an object with no cameras of its own (and no group's) draws on.
    static CameraList defaultCameras;

    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    double zoom = 1;
    double alpha = 1;
    // The top-left of the unzoomed view; a tween target of its own.
    math::FlxPoint scroll;
    // The camera's picture is drawn through this effect when set.
    std::shared_ptr<backend::ShaderSource> shader;
    // Cleared to every frame; alpha 0 makes the camera transparent.
    std::uint32_t bgColor = 0xFF000000;

    std::shared_ptr<FlxObject> target;
    FlxCameraFollowStyle style = FlxCameraFollowStyle::LOCKON;
    // Share of the remaining distance closed per 1/60 s; 1 or more snaps.
    double followLerp = 1;

    void follow(std::shared_ptr<FlxObject> target, FlxCameraFollowStyle style = FlxCameraFollowStyle::LOCKON,
                double lerp = 1);
    // Puts the point at the view centre at once.
    void focusOn(const math::FlxPoint& point);

    void shake(double intensity = 0.05, double duration = 0.5, std::function<void()> onComplete = nullptr,
               bool force = true, util::FlxAxes axes = util::FlxAxes::XY);
    void flash(std::uint32_t color = 0xFFFFFFFF, double duration = 1,
               std::function<void()> onComplete = nullptr, bool force = false);
    void fade(std::uint32_t color = 0xFF000000, double duration = 1, bool fadeIn = false,
              std::function<void()> onComplete = nullptr, bool force = false);
    void stopFX();
    bool shaking() const { return shakeRemaining_ > 0; }
    bool flashing() const { return flashAlpha_ > 0; }
    bool fading() const { return fadeRunning_; }
    // The covering colour left by a fade (alpha 0 when none).
    double fadeAlpha() const { return fadeAlpha_; }

    // Follow, then shake, flash and fade with their callbacks.
    void update(double elapsed) override;

    // Screen position (logical pixels) of a world point drawn with scroll factor (sfx, sfy).
    double screenX(double worldX, double scrollFactorX) const;
    double screenY(double worldY, double scrollFactorY) const;

    // Drawing: cleared list with the background, then sprites append, then effects are laid on top.
    void beginDraw();
    void endDraw();
    backend::DrawList drawList;
    // The shake displacement of this frame, in camera pixels.
    double shakeOffsetX() const { return shakeOffsetX_; }
    double shakeOffsetY() const { return shakeOffsetY_; }

    std::optional<double> getField(std::string_view name) const override;
    bool setField(std::string_view name, double value) override;

    void destroy() override;

private:
    void updateFollow(double elapsed);
    void updateShake(double elapsed);
    void updateFlash(double elapsed);
    void updateFade(double elapsed);

    double shakeIntensity_ = 0;
    double shakeRemaining_ = 0;
    double shakeOffsetX_ = 0;
    double shakeOffsetY_ = 0;
    util::FlxAxes shakeAxes_ = util::FlxAxes::XY;
    std::function<void()> shakeComplete_;

    std::uint32_t flashColor_ = 0;
    double flashDuration_ = 0;
    double flashAlpha_ = 0;
    std::function<void()> flashComplete_;

    std::uint32_t fadeColor_ = 0;
    double fadeDuration_ = 0;
    double fadeAlpha_ = 0;
    bool fadeIn_ = false;
    bool fadeRunning_ = false;
    std::function<void()> fadeComplete_;
};

}  // namespace flixel
