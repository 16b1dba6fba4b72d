// A drawable object: frames from a graphic, animation, scale, rotation, tint, alpha, flips and clipping.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/ShaderSource.h"
#include "flixel/FlxObject.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/graphics/frames/FlxFramesCollection.h"
#include "flixel/math/FlxRect.h"
#include "flixel/util/FlxColor.h"
#include "flixel/util/FlxUnitValue.h"
#include "openfl/display/BlendMode.h"

namespace flixel {

// A tint colour: the alpha byte of an assigned colour is ignored, reads give 0xFF and the RGB.
class FlxTintValue {
public:
    FlxTintValue(std::uint32_t argb = 0xFFFFFFFF) { *this = argb; }
    FlxTintValue& operator=(std::uint32_t argb) {
        rgb_ = 0xFF000000u | (argb & 0x00FFFFFFu);
        return *this;
    }
    operator util::FlxColor() const { return util::FlxColor(rgb_); }
    operator std::uint32_t() const { return rgb_; }
    std::uint32_t value() const { return rgb_; }

private:
    std::uint32_t rgb_ = 0xFFFFFFFF;
};

class FlxSprite : public FlxObject {
public:
    // A sprite at (x, y); a graphic id (when not empty) is loaded as one frame.
    FlxSprite(double x = 0, double y = 0, const std::string& graphicId = "");
    ~FlxSprite() override;

    animation::FlxAnimationController animation{*this};

    int frameWidth = 0;  // untrimmed size of the current frame
    int frameHeight = 0;
    math::FlxPoint offset;
    math::FlxPoint origin;
    math::FlxPoint scale{1, 1};
    FlxUnitValue alpha = 1;
    FlxTintValue color = 0xFFFFFFFF;
    bool flipX = false;
    bool flipY = false;
    bool antialiasing = false;
    // The part of the frame drawn, in frame (unscaled) pixels; none draws the whole frame.
    std::optional<math::FlxRect> clipRect;
    openfl::display::BlendMode blend = openfl::display::BlendMode::NORMAL;
    // Drawn through this effect when set.
    std::shared_ptr<backend::ShaderSource> shader;

    // Assigning frames removes every animation, shows frame 0, sets the hitbox to the frame size and
    // centres the origin; offset and scale are kept.
    std::shared_ptr<graphics::frames::FlxFramesCollection> frames() const { return frames_; }
    virtual void setFrames(std::shared_ptr<graphics::frames::FlxFramesCollection> frames);
    std::shared_ptr<graphics::FlxGraphic> graphic() const { return frames_ ? frames_->parent : nullptr; }
    int numFrames() const { return frames_ ? frames_->numFrames() : 0; }
    const graphics::frames::FlxFrame* frame() const;
    int frameIndex() const { return frameIndex_; }
    // Shows frame `index` of the collection (out of range: nothing).
    void showFrame(int index);

    // Loads an image by asset id: one frame, or grid cells of frameWidth x frameHeight when animated.
    FlxSprite& loadGraphic(const std::string& graphicId, bool animated = false, int frameWidth = 0,
                           int frameHeight = 0);
    FlxSprite& loadGraphic(std::shared_ptr<graphics::FlxGraphic> graphic, bool animated = false,
                           int frameWidth = 0, int frameHeight = 0);
    // A solid block of w x h (negative counts as 0), drawn as one quad without pixels.
    FlxSprite& makeGraphic(int width, int height, std::uint32_t argb = 0xFFFFFFFF);

    // scale = (w / frameWidth, h / frameHeight); a side <= 0 takes the other's scale.
    void setGraphicSize(double width, double height = 0);
    // Hitbox = |scale| x frame size, offset so the scaled picture's top-left is at (x, y), origin centred.
    void updateHitbox();
    // offset = ((frameWidth - width) / 2, (frameHeight - height) / 2); optionally moves by it.
    void centerOffsets(bool adjustPosition = false);
    void centerOrigin();
    // (x + frameWidth / 2, y + frameHeight / 2).
    math::FlxPoint getGraphicMidpoint() const;

    // Writes through these reach every member of a positioned group, at any depth.
    virtual void setAlpha(double value) { alpha = value; }
    virtual void setColor(std::uint32_t argb) { color = argb; }
    virtual void setAntialiasing(bool on) { antialiasing = on; }

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

    std::optional<double> getField(std::string_view name) const override;
    bool setField(std::string_view name, double value) override;
    bool isBoolField(std::string_view name) const override;

    // The tint the picture is drawn with; a sprite whose pixels carry their own colours returns white.
    virtual std::uint32_t drawTint() const { return color.value(); }

    // Appends this sprite's quad to one camera's draw list (nothing when off that camera's view).
    void drawOnCamera(FlxCamera& camera) const;

protected:
    // Reshapes one corner after scaling and before rotation, relative to the origin (a skew).
    virtual void shapeCorner(double& sx, double& sy) const {
        (void)sx;
        (void)sy;
    }

private:
    // The sprite's four corners in the world, with texture coordinates and colour, before any camera.
    struct WorldQuad {
        double x[4], y[4];
        float u[4], v[4];
        std::uint32_t rgb = 0;
        double alpha = 1;
        bool solid = false;
    };
    bool buildWorldQuad(WorldQuad& quad) const;
    void addToCamera(const WorldQuad& quad, FlxCamera& camera) const;

    std::shared_ptr<graphics::frames::FlxFramesCollection> frames_;
    int frameIndex_ = -1;
};

}  // namespace flixel
