/*
 * Maps world coordinates to the screen for one view and runs its timed effects. An update moves
 * scroll toward the target, then advances shake, flash and fade; screenX and screenY read the
 * resulting scroll and shake offset. Sprites are added between beginDraw, which starts the list
 * with the background, and endDraw, which covers them with the flash and fade colours.
 */
#include "flixel/FlxCamera.h"

#include <cmath>

#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/math/FlxRect.h"

namespace flixel {

double FlxCamera::defaultZoom = 1;
CameraList FlxCamera::defaultCameras;

// Inside the parentheses the names mean the parameters, not the members. A size of 0 or less
// copies the game size at this moment, so a later change to FlxG::width does not reach the camera.
FlxCamera::FlxCamera(double x, double y, int width, int height, double zoom)
    : x(x),
      y(y),
      width(width > 0 ? width : FlxG::width),
      height(height > 0 ? height : FlxG::height),
      zoom(zoom != 0 ? zoom : defaultZoom) {}

void FlxCamera::follow(std::shared_ptr<FlxObject> newTarget, FlxCameraFollowStyle newStyle, double lerp) {
    target = std::move(newTarget);
    style = newStyle;
    followLerp = lerp;
}

void FlxCamera::focusOn(const math::FlxPoint& point) {
    // With a 1280 by 720 view, the point (1000, 500) gives scroll (360, 140).
    scroll.set(point.x - width / 2.0, point.y - height / 2.0);
}

void FlxCamera::shake(double intensity, double duration, std::function<void()> onComplete, bool force,
                      util::FlxAxes axes) {
    // A refused shake drops its onComplete too; an accepted one replaces the running shake's
    // callback without calling it.
    if (!force && shaking()) return;
    shakeIntensity_ = intensity;
    shakeRemaining_ = duration;
    shakeAxes_ = axes;
    shakeComplete_ = std::move(onComplete);
}

void FlxCamera::flash(std::uint32_t color, double duration, std::function<void()> onComplete, bool force) {
    if (!force && flashing()) return;
    flashColor_ = color;
    // updateFlash divides by the duration, so zero or less becomes a tiny positive value and the
    // flash ends at the next ordinary update.
    flashDuration_ = duration > 0 ? duration : 0.000001;
    flashAlpha_ = 1;
    flashComplete_ = std::move(onComplete);
}

void FlxCamera::fade(std::uint32_t color, double duration, bool fadeIn, std::function<void()> onComplete,
                     bool force) {
    if (!force && fadeRunning_) return;
    fadeColor_ = color;
    fadeDuration_ = duration > 0 ? duration : 0.000001;
    fadeIn_ = fadeIn;
    fadeAlpha_ = fadeIn ? 1 : 0;
    fadeRunning_ = true;
    fadeComplete_ = std::move(onComplete);
}

void FlxCamera::stopFX() {
    // Pending callbacks are discarded, not run, and the cover left by a finished out-fade goes as
    // well.
    shakeRemaining_ = 0;
    shakeOffsetX_ = shakeOffsetY_ = 0;
    shakeComplete_ = nullptr;
    flashAlpha_ = 0;
    flashComplete_ = nullptr;
    fadeAlpha_ = 0;
    fadeRunning_ = false;
    fadeComplete_ = nullptr;
}

void FlxCamera::update(double elapsed) {
    if (destroyed_) return;
    // An effect started from an earlier one's callback advances in this same call: a fade begun by
    // the flash callback takes its first step at once.
    updateFollow(elapsed);
    updateShake(elapsed);
    updateFlash(elapsed);
    updateFade(elapsed);
}

void FlxCamera::updateFollow(double elapsed) {
    if (!target) return;
    const math::FlxPoint centre = target->getMidpoint();
    const double goalX = centre.x - width / 2.0;
    const double goalY = centre.y - height / 2.0;
    // Handled apart because above 1 the base of the power below would be negative, which gives NaN
    // for a fractional exponent.
    if (followLerp >= 1) {
        scroll.set(goalX, goalY);
        return;
    }
    // The same drift per second whatever the update rate.
    const double share = 1 - std::pow(1 - std::max(0.0, followLerp), elapsed * 60);
    // With followLerp 0.04, a 1/60 s step closes 0.04 of the distance and a 1/30 s step 1 - 0.96 *
    // 0.96 = 0.0784, the same as two short steps.
    scroll.set(scroll.x + (goalX - scroll.x) * share, scroll.y + (goalY - scroll.y) * share);
}

void FlxCamera::updateShake(double elapsed) {
    shakeOffsetX_ = shakeOffsetY_ = 0;
    if (shakeRemaining_ <= 0) return;
    shakeRemaining_ -= elapsed;
    if (shakeRemaining_ <= 0) {
        shakeRemaining_ = 0;
        // Moved to a local first, so the callback can start a new shake without replacing the
        // function that is running.
        if (auto done = std::move(shakeComplete_)) done();
        return;
    }
    // Intensity is a fraction of the view size: 0.05 on a width of 1280 means up to 64 pixels
    // either way.
    if (util::hasX(shakeAxes_))
        shakeOffsetX_ = FlxG::random.float_(-shakeIntensity_, shakeIntensity_) * width;
    if (util::hasY(shakeAxes_))
        shakeOffsetY_ = FlxG::random.float_(-shakeIntensity_, shakeIntensity_) * height;
}

void FlxCamera::updateFlash(double elapsed) {
    if (flashAlpha_ <= 0) return;
    flashAlpha_ -= elapsed / flashDuration_;
    if (flashAlpha_ <= 0) {
        flashAlpha_ = 0;
        if (auto done = std::move(flashComplete_)) done();
    }
}

void FlxCamera::updateFade(double elapsed) {
    if (!fadeRunning_) return;
    // A fade of 0.5 s updated by 0.125 s moves alpha by 0.25, so it takes four updates.
    const double step = elapsed / fadeDuration_;
    if (fadeIn_) {
        fadeAlpha_ -= step;
        if (fadeAlpha_ > 0) return;
        fadeAlpha_ = 0;
    } else {
        fadeAlpha_ += step;
        if (fadeAlpha_ < 1) return;
        fadeAlpha_ = 1;  // an out-fade leaves the camera covered
    }
    // Cleared before the callback, so that a fade started there is accepted without force.
    fadeRunning_ = false;
    if (auto done = std::move(fadeComplete_)) done();
}

double FlxCamera::screenX(double worldX, double scrollFactorX) const {
    // Zoom acts about the view centre: with width 1280, scroll 100, factor 1, zoom 2 and x 0,
    // world 740 stays at 640 and world 840 lands at 840. The shake is added after zoom, so zoom
    // does not enlarge it.
    return (worldX - scroll.x * scrollFactorX - width / 2.0) * zoom + width / 2.0 + x + shakeOffsetX_;
}

double FlxCamera::screenY(double worldY, double scrollFactorY) const {
    return (worldY - scroll.y * scrollFactorY - height / 2.0) * zoom + height / 2.0 + y + shakeOffsetY_;
}

void FlxCamera::beginDraw() {
    drawList.clear();
    drawList.addRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                     static_cast<float>(height), bgColor);
}

void FlxCamera::endDraw() {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    const auto fw = static_cast<float>(width), fh = static_cast<float>(height);
    // Later rectangles lie on top, so the fade covers the flash.
    if (flashAlpha_ > 0) drawList.addRect(fx, fy, fw, fh, flashColor_, flashAlpha_);
    if (fadeAlpha_ > 0) drawList.addRect(fx, fy, fw, fh, fadeColor_, fadeAlpha_);
}

std::optional<double> FlxCamera::getField(std::string_view name) const {
    if (name == "zoom") return zoom;
    if (name == "x") return x;
    if (name == "y") return y;
    if (name == "alpha") return alpha;
    if (name == "followLerp") return followLerp;
    if (auto v = readPointField(name, "scroll", scroll)) return v;
    return FlxBasic::getField(name);
}

bool FlxCamera::setField(std::string_view name, double value) {
    // The scroll branch is empty because writePointField stores the value within the condition;
    // names it does not take go to FlxBasic.
    if (name == "zoom")
        zoom = value;
    else if (name == "x")
        x = value;
    else if (name == "y")
        y = value;
    else if (name == "alpha")
        alpha = value;
    else if (name == "followLerp")
        followLerp = value;
    else if (writePointField(name, "scroll", scroll, value)) {
    } else
        return FlxBasic::setField(name, value);
    return true;
}

void FlxCamera::destroy() {
    target = nullptr;
    stopFX();
    drawList.clear();
    FlxBasic::destroy();
}

}  // namespace flixel
