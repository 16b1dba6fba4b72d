/*
 * Turns a frame of a graphic into a textured or solid quad on each camera that shows the sprite.
 * setFrames is where every loader ends, and it resets animation, frame, hitbox and origin
 * together. Drawing has two stages: buildWorldQuad does clipping, flips, scale, rotation and
 * colour once, then addToCamera applies one camera's zoom, scroll and alpha, and queues the quad.
 * The hitbox and the picture are separate, tied by offset, origin and scale, so a change of scale
 * needs updateHitbox before the hitbox follows.
 */
#include "flixel/FlxSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "haxe/Std.h"

namespace flixel {

namespace {

backend::Blend toBackendBlend(openfl::display::BlendMode mode) {
    switch (mode) {
        case openfl::display::BlendMode::ADD:
            return backend::Blend::Add;
        case openfl::display::BlendMode::MULTIPLY:
            return backend::Blend::Multiply;
        case openfl::display::BlendMode::SCREEN:
            return backend::Blend::Screen;
        // Modes without a backend counterpart are drawn as normal blending.
        default:
            return backend::Blend::Normal;
    }
}

std::uint32_t multiplyRgb(std::uint32_t a, std::uint32_t b) {
    const auto channel = [](std::uint32_t x, std::uint32_t y, int shift) {
        // Adding 127 before the division rounds to the nearest value. A channel of 255 leaves the
        // other unchanged: 255 * 128 gives 128. The top byte of the result stays 0.
        return ((((x >> shift) & 0xFF) * ((y >> shift) & 0xFF) + 127) / 255) << shift;
    };
    return channel(a, b, 16) | channel(a, b, 8) | channel(a, b, 0);
}

}  // namespace

FlxSprite::FlxSprite(double x, double y, const std::string& graphicId) : FlxObject(x, y) {
    if (!graphicId.empty()) loadGraphic(graphicId);
}

FlxSprite::~FlxSprite() = default;

void FlxSprite::setFrames(std::shared_ptr<graphics::frames::FlxFramesCollection> frames) {
    animation.destroyAnimations();
    frames_ = std::move(frames);
    frameIndex_ = -1;
    // showFrame is skipped for a null or empty collection, so these zeros stay and the hitbox
    // becomes 0 x 0.
    frameWidth = frameHeight = 0;
    if (frames_ && frames_->numFrames() > 0) showFrame(0);
    width = frameWidth;
    height = frameHeight;
    centerOrigin();
}

const graphics::frames::FlxFrame* FlxSprite::frame() const {
    return frames_ ? frames_->getByIndex(frameIndex_) : nullptr;
}

void FlxSprite::showFrame(int index) {
    // An index out of range keeps the frame already shown. A valid one changes the frame size but
    // leaves hitbox and origin alone, so animation does not alter collisions.
    if (!frames_ || index < 0 || index >= frames_->numFrames()) return;
    frameIndex_ = index;
    const auto& shown = frames_->frames[static_cast<std::size_t>(index)];
    frameWidth = haxe::Std::toInt(shown.sourceSize.x);
    frameHeight = haxe::Std::toInt(shown.sourceSize.y);
}

FlxSprite& FlxSprite::loadGraphic(const std::string& graphicId, bool animated, int cellWidth,
                                  int cellHeight) {
    return loadGraphic(FlxG::bitmap.add(graphicId), animated, cellWidth, cellHeight);
}

FlxSprite& FlxSprite::loadGraphic(std::shared_ptr<graphics::FlxGraphic> graphic, bool animated, int cellWidth,
                                  int cellHeight) {
    // A null graphic clears the frames, after which the sprite draws nothing.
    if (!graphic) {
        setFrames(nullptr);
        return *this;
    }
    setFrames(animated ? graphics::frames::FlxFramesCollection::grid(graphic, cellWidth, cellHeight)
                       : graphics::frames::FlxFramesCollection::single(graphic));
    return *this;
}

FlxSprite& FlxSprite::makeGraphic(int w, int h, std::uint32_t argb) {
    setFrames(graphics::frames::FlxFramesCollection::single(graphics::FlxGraphic::fromSolid(w, h, argb)));
    return *this;
}

void FlxSprite::setGraphicSize(double w, double h) {
    // Both sides unset, or an empty frame that would divide by zero, leave the scale as it was.
    if ((w <= 0 && h <= 0) || frameWidth == 0 || frameHeight == 0) return;
    const double newScaleX = w / frameWidth;
    const double newScaleY = h / frameHeight;
    // For a 100 x 50 frame, (200, 0) gives scale (2, 2), keeping the proportions, while (200, 50)
    // gives (2, 1).
    scale.set(w > 0 ? newScaleX : newScaleY, h > 0 ? newScaleY : newScaleX);
}

void FlxSprite::updateHitbox() {
    width = std::abs(scale.x) * frameWidth;
    height = std::abs(scale.y) * frameHeight;
    // Scaling happens around the centred origin, so the picture grows both ways and the offset
    // makes up for it. A 100 wide frame at scale 2 gets width 200 and offset -50: its left edge is
    // drawn at x + 50 + 50 - 100 = x.
    offset.set(-0.5 * (width - frameWidth), -0.5 * (height - frameHeight));
    centerOrigin();
}

void FlxSprite::centerOffsets(bool adjustPosition) {
    offset.set((frameWidth - width) / 2, (frameHeight - height) / 2);
    // Moving by the new offset keeps a picture that had no offset where it was. With a frame of
    // 100 and a hitbox of 60 the offset is 20, x grows by 20, and drawing subtracts it again.
    if (adjustPosition) {
        x += offset.x;
        y += offset.y;
    }
}

void FlxSprite::centerOrigin() {
    origin.set(frameWidth / 2.0, frameHeight / 2.0);
}

math::FlxPoint FlxSprite::getGraphicMidpoint() const {
    return math::FlxPoint(x + frameWidth / 2.0, y + frameHeight / 2.0);
}

void FlxSprite::update(double elapsed) {
    // Needed here as well as in the base class, whose early return would not stop the animation
    // update below.
    if (destroyed_) return;
    FlxObject::update(elapsed);
    animation.update(elapsed);
}

void FlxSprite::draw() {
    if (destroyed_ || alpha == 0) return;
    // Built once and shared, since nothing in it depends on a camera.
    WorldQuad quad;
    if (!buildWorldQuad(quad)) return;
    for (const auto& camera : drawCameras())
        if (camera && camera->visible && camera->exists) addToCamera(quad, *camera);
}

// Does not test the camera's visible or exists flags as draw does; that is left to the caller.
void FlxSprite::drawOnCamera(FlxCamera& camera) const {
    WorldQuad quad;
    if (buildWorldQuad(quad)) addToCamera(quad, camera);
}

bool FlxSprite::buildWorldQuad(WorldQuad& quad) const {
    const auto* shown = frame();
    if (!shown) return false;
    const std::shared_ptr<graphics::FlxGraphic>& graphic = frames_->parent;
    if (!graphic) return false;

    // The shown region inside the full frame, cut by the clip rectangle (frame pixels).
    double left = shown->offset.x, top = shown->offset.y;
    double right = left + shown->shownWidth(), bottom = top + shown->shownHeight();
    if (clipRect) {
        left = std::max(left, clipRect->x);
        top = std::max(top, clipRect->y);
        right = std::min(right, clipRect->right());
        bottom = std::min(bottom, clipRect->bottom());
    }
    // Nothing is left to draw when the clip rectangle misses the shown region.
    if (right <= left || bottom <= top) return false;

    const auto* playing = animation.current();
    // The sprite's flip and the animation's flip cancel out when both are set.
    const bool mirrorX = flipX != (playing && playing->flipX);
    const bool mirrorY = flipY != (playing && playing->flipY);
    const double radians = angle * std::numbers::pi / 180.0;
    const double cosA = angle == 0 ? 1 : std::cos(radians);
    const double sinA = angle == 0 ? 0 : std::sin(radians);
    // World position of the origin, the fixed point of scaling and rotation.
    const double baseX = x - offset.x + origin.x, baseY = y - offset.y + origin.y;

    const double cornersX[4] = {left, right, right, left};
    const double cornersY[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        // Mirrors across the full frame, not the trimmed region, so trimmed margins change sides
        // too. In a 100 wide frame a region from 10 to 40 lands on 90 to 60. Texture coordinates
        // below use the unmirrored corners, which is what flips the picture.
        const double fx = mirrorX ? frameWidth - cornersX[i] : cornersX[i];
        const double fy = mirrorY ? frameHeight - cornersY[i] : cornersY[i];
        double sx = (fx - origin.x) * scale.x;
        double sy = (fy - origin.y) * scale.y;
        shapeCorner(sx, sy);
        quad.x[i] = sx * cosA - sy * sinA + baseX;
        quad.y[i] = sx * sinA + sy * cosA + baseY;
    }

    std::uint32_t rgb = drawTint() & 0x00FFFFFF;
    quad.alpha = alpha;
    if (graphic->isSolid()) {
        // A solid graphic has no pixels to sample, so its colour and alpha go into the quad, and
        // all corners share one texture coordinate.
        rgb = multiplyRgb(rgb, graphic->solidColor());
        quad.alpha *= ((graphic->solidColor() >> 24) & 0xFF) / 255.0;
        for (int i = 0; i < 4; ++i) quad.u[i] = quad.v[i] = 0.5f;
    } else {
        const double texW = graphic->width(), texH = graphic->height();
        for (int i = 0; i < 4; ++i) {
            // Measured from the trimmed region's corner, so clipping cuts the texture area along
            // with the quad and does not squeeze the picture.
            const double du = cornersX[i] - shown->offset.x;
            const double dv = cornersY[i] - shown->offset.y;
            // A rotated frame lies in the image turned a quarter clockwise: going down the picture
            // goes left in the image, and going right goes down. With frame.x 10 and frame.width
            // 20, dv 0 reads at 30 and dv 5 at 25.
            const double imageX =
                shown->rotated ? shown->frame.x + shown->frame.width - dv : shown->frame.x + du;
            const double imageY = shown->rotated ? shown->frame.y + du : shown->frame.y + dv;
            quad.u[i] = static_cast<float>(imageX / texW);
            quad.v[i] = static_cast<float>(imageY / texH);
        }
    }
    quad.rgb = rgb;
    quad.solid = graphic->isSolid();
    return quad.alpha > 0;
}

void FlxSprite::addToCamera(const WorldQuad& world, FlxCamera& camera) const {
    // World point w -> camera pixel: w * zoom + shift, per axis.
    const double zoom = camera.zoom;
    // The scroll factor enters here, per camera, which is why the world quad can be shared.
    const double shiftX = camera.screenX(0, scrollFactor.x);
    const double shiftY = camera.screenY(0, scrollFactor.y);
    backend::Vertex quad[4];
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (int i = 0; i < 4; ++i) {
        const double px = world.x[i] * zoom + shiftX;
        const double py = world.y[i] * zoom + shiftY;
        quad[i].x = static_cast<float>(px);
        quad[i].y = static_cast<float>(py);
        quad[i].u = world.u[i];
        quad[i].v = world.v[i];
        minX = std::min(minX, px), maxX = std::max(maxX, px);
        minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    // Compares the quad's bounding box with the camera's rectangle; merely touching an edge counts
    // as outside. A rotated quad may pass although only its box overlaps.
    if (maxX <= camera.x || maxY <= camera.y || minX >= camera.x + camera.width ||
        minY >= camera.y + camera.height)
        return;
    const double shownAlpha = world.alpha * camera.alpha;
    if (shownAlpha <= 0) return;
    backend::setVertexColor(quad[0], world.rgb, shownAlpha);
    // All corners have one colour, so it is worked out once and copied.
    for (int i = 1; i < 4; ++i) {
        quad[i].r = quad[0].r, quad[i].g = quad[0].g, quad[i].b = quad[0].b, quad[i].a = quad[0].a;
    }
    static const std::shared_ptr<graphics::FlxGraphic> kWhiteTexel;
    // Solid quads pass a null graphic in place of a texture.
    camera.drawList.addQuad(world.solid ? kWhiteTexel : frames_->parent, toBackendBlend(blend), antialiasing,
                            shader, quad);
}

void FlxSprite::destroy() {
    if (destroyed_) return;
    // Animations are dropped while the frames are still held, the same order as in setFrames.
    animation.destroyAnimations();
    frames_ = nullptr;
    frameIndex_ = -1;
    shader = nullptr;
    FlxObject::destroy();
}

std::optional<double> FlxSprite::getField(std::string_view name) const {
    if (name == "alpha") return static_cast<double>(alpha);
    // Read as unsigned with the alpha byte at 0xFF, so white comes back as 4294967295, not -1.
    if (name == "color") return static_cast<double>(color.value());
    if (name == "flipX") return flipX ? 1 : 0;
    if (name == "flipY") return flipY ? 1 : 0;
    if (name == "antialiasing") return antialiasing ? 1 : 0;
    if (name == "frameWidth") return frameWidth;
    if (name == "frameHeight") return frameHeight;
    if (auto v = readPointField(name, "scale", scale)) return v;
    if (auto v = readPointField(name, "offset", offset)) return v;
    if (auto v = readPointField(name, "origin", origin)) return v;
    return FlxObject::getField(name);
}

bool FlxSprite::setField(std::string_view name, double value) {
    // Assigns the fields directly, without the virtual setters such as setAlpha. frameWidth and
    // frameHeight have no branch here, so writing them falls through to the base class.
    if (name == "alpha")
        alpha = value;
    else if (name == "color")
        color = haxe::Std::toIntBits(value);
    else if (name == "flipX")
        flipX = value != 0;
    else if (name == "flipY")
        flipY = value != 0;
    else if (name == "antialiasing")
        antialiasing = value != 0;
    else if (writePointField(name, "scale", scale, value)) {
    } else if (writePointField(name, "offset", offset, value)) {
    } else if (writePointField(name, "origin", origin, value)) {
    } else
        return FlxObject::setField(name, value);
    return true;
}

bool FlxSprite::isBoolField(std::string_view name) const {
    return name == "flipX" || name == "flipY" || name == "antialiasing" || FlxObject::isBoolField(name);
}

}  // namespace flixel
