/*
 * Checks the numbers behind a sprite's picture: scale, hitbox, offset, origin, scrolling, motion,
 * frame cutting and the quad that reaches the camera. Each test builds plain sprites and either
 * reads their fields or draws one and measures the vertices added to the main camera's draw list.
 * The fixture starts a headless host first, because the drawing and centring tests work through
 * the global camera and screen size. Those globals carry changes for the rest of a test, so a
 * scroll set halfway affects the lines after it.
 */
#include <gtest/gtest.h>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "headless/HeadlessHost.h"

using flixel::FlxSprite;

namespace {

// The picture is opaque white and its content is never examined; just its size matters here.
std::shared_ptr<flixel::graphics::FlxGraphic> picture(int w, int h) {
    return flixel::graphics::FlxGraphic::fromBitmapData(
        std::make_shared<openfl::display::BitmapData>(w, h, 0xFFFFFFFF));
}

// Loading without the grid arguments makes the whole picture one frame, so frame size, hitbox and
// picture size agree at the start.
std::shared_ptr<FlxSprite> spriteOf(int frameW, int frameH) {
    auto sprite = std::make_shared<FlxSprite>();
    sprite->loadGraphic(picture(frameW, frameH));
    return sprite;
}

struct DrawnQuad {
    float left, top, right, bottom;
};

// Draws the sprite alone on the main camera and returns the bounds of its quad.
DrawnQuad drawAlone(FlxSprite& sprite) {
    auto& camera = *flixel::FlxG::camera;
    camera.beginDraw();
    // beginDraw already puts the camera's background rectangle in the list, so the sprite's own
    // vertices start at this index.
    const std::size_t before = camera.drawList.vertices.size();
    sprite.drawOnCamera(camera);
    // The bounds start inside out, so the first vertex replaces all four. A sprite that adds
    // nothing returns left 1e9 and right -1e9.
    DrawnQuad quad{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t i = before; i < camera.drawList.vertices.size(); ++i) {
        const auto& v = camera.drawList.vertices[i];
        quad.left = std::min(quad.left, v.x), quad.right = std::max(quad.right, v.x);
        quad.top = std::min(quad.top, v.y), quad.bottom = std::max(quad.bottom, v.y);
    }
    return quad;
}

class SpriteGeometry : public ::testing::Test {
protected:
    // A member is built before each test body and torn down after it, so every test gets a fresh
    // host.
    headless::HeadlessHost host{nullptr};
};

}  // namespace

TEST_F(SpriteGeometry, SetGraphicSizeScalesFromTheFrameAndLeavesTheHitbox) {
    struct Case {
        double w, h, scaleX, scaleY;
    };
    // The frame is 100 x 50. A side of 0 takes the other side's scale: (0, 100) gives 100 / 50 = 2
    // for both. When neither side is positive, the scale stays 1.
    const Case cases[] = {{200, 0, 2, 2},    {0, 100, 2, 2}, {200, 100, 2, 2},
                          {50, 200, 0.5, 4}, {0, 0, 1, 1},   {-5, -1, 1, 1}};
    for (const auto& c : cases) {
        auto sprite = spriteOf(100, 50);
        sprite->setGraphicSize(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "," + std::to_string(c.h));
        EXPECT_DOUBLE_EQ(sprite->scale.x, c.scaleX);
        EXPECT_DOUBLE_EQ(sprite->scale.y, c.scaleY);
        EXPECT_EQ(sprite->width, 100);
        EXPECT_EQ(sprite->height, 50);
    }
}

TEST_F(SpriteGeometry, UpdateHitboxPutsTheScaledPictureAtThePosition) {
    auto sprite = spriteOf(100, 50);
    sprite->setPosition(10, 20);
    sprite->scale.set(2, 3);
    // Without updateHitbox the picture grows about the frame centre.
    auto quad = drawAlone(*sprite);
    // The frame centre lies at (60, 45). Scaled to 200 x 150 the picture reaches 100 left of it
    // and 75 above it, so its corner is (-40, -30).
    EXPECT_FLOAT_EQ(quad.left, 10 - 50);
    EXPECT_FLOAT_EQ(quad.top, 20 - 50);

    sprite->updateHitbox();
    EXPECT_EQ(sprite->width, 200);
    EXPECT_EQ(sprite->height, 150);
    // Offset is half of frame size minus hitbox size: (100 - 200) / 2 and (50 - 150) / 2. It
    // cancels the growth about the centre, which brings the drawn corner back to (10, 20).
    EXPECT_EQ(sprite->offset, flixel::math::FlxPoint(-50, -50));
    EXPECT_EQ(sprite->origin, flixel::math::FlxPoint(50, 25));
    quad = drawAlone(*sprite);
    EXPECT_FLOAT_EQ(quad.left, 10);
    EXPECT_FLOAT_EQ(quad.top, 20);
    EXPECT_FLOAT_EQ(quad.right, 210);
    EXPECT_FLOAT_EQ(quad.bottom, 170);

    sprite->width = 40;
    sprite->height = 10;
    sprite->centerOffsets();
    // The same formula with the hitbox set by hand: (100 - 40) / 2 = 30 and (50 - 10) / 2 = 20.
    // The frame size counts here, not the scaled size.
    EXPECT_EQ(sprite->offset, flixel::math::FlxPoint(30, 20));
    // The first midpoint uses the hitbox, 10 + 40 / 2 and 20 + 10 / 2. The graphic one uses the
    // unscaled frame, 10 + 100 / 2 and 20 + 50 / 2.
    EXPECT_EQ(sprite->getMidpoint(), flixel::math::FlxPoint(30, 25));
    EXPECT_EQ(sprite->getGraphicMidpoint(), flixel::math::FlxPoint(60, 45));
}

TEST_F(SpriteGeometry, ScreenCentreScrollFactorAndMotion) {
    auto sprite = spriteOf(100, 50);
    sprite->screenCenter();
    EXPECT_EQ(sprite->x, (1280 - 100) / 2.0);
    EXPECT_EQ(sprite->y, (720 - 50) / 2.0);
    // An odd value for y shows that centring on one axis leaves the other alone.
    sprite->y = 3;
    sprite->screenCenter(flixel::util::FlxAxes::X);
    EXPECT_EQ(sprite->y, 3);

    flixel::FlxG::camera->scroll.set(100, 40);
    sprite->setPosition(500, 300);
    sprite->scrollFactor.set(0.5, 0);
    // Scroll is weighted per axis: 500 - 100 * 0.5 = 450, while a factor of 0 pins y at 300.
    EXPECT_EQ(sprite->getScreenPosition(), flixel::math::FlxPoint(450, 300));
    sprite->scrollFactor.set();
    EXPECT_EQ(sprite->scrollFactor, flixel::math::FlxPoint(0, 0));

    // Constant acceleration: exact kinematics whatever the step.
    flixel::FlxObject body(0, 0);
    body.velocity.set(10, 0);
    body.acceleration.set(4, 2);
    // Eight steps of 0.25 make 2 seconds, so x is 20 + 8 = 28. Adding the new velocity to the
    // position at each step would give 29 instead.
    for (int i = 0; i < 8; ++i) body.update(0.25);
    EXPECT_DOUBLE_EQ(body.x, 10 * 2 + 0.5 * 4 * 4);
    EXPECT_DOUBLE_EQ(body.y, 0.5 * 2 * 4);
    EXPECT_DOUBLE_EQ(body.velocity.x, 18);
}

TEST_F(SpriteGeometry, AlphaIsClampedAndColourIgnoresItsAlphaByte) {
    FlxSprite sprite;
    const std::pair<double, double> alphas[] = {{1.5, 1}, {-0.2, 0}, {0.25, 0.25}};
    for (const auto& [written, read] : alphas) {
        sprite.alpha = written;
        EXPECT_EQ(sprite.alpha, read);
    }
    sprite.alpha = 0.5;
    // The compound assignment has to clamp as well: 0.5 + 0.75 = 1.25 is stored as 1.
    sprite.alpha += 0.75;
    EXPECT_EQ(sprite.alpha, 1);
    // A colour given with alpha byte 00 reads back with FF, so tinting cannot change transparency;
    // alpha does that.
    sprite.color = 0x00123456;
    EXPECT_EQ(static_cast<std::uint32_t>(sprite.color), 0xFF123456u);
    sprite.color = 0xFF000000;
    EXPECT_EQ(static_cast<std::uint32_t>(sprite.color), 0xFF000000u);
}

TEST_F(SpriteGeometry, MakeGraphicOfAnySizeIsOneQuadWithoutPixels) {
    FlxSprite cover;
    // At four bytes a pixel this size would need about 37 GB, so a solid graphic must keep its
    // size and colour without a bitmap.
    cover.makeGraphic(128000, 72000, 0xFF112233);
    ASSERT_TRUE(cover.graphic());
    EXPECT_FALSE(cover.graphic()->bitmap());
    EXPECT_EQ(cover.frameWidth, 128000);
    EXPECT_EQ(cover.width, 128000);
    EXPECT_EQ(cover.height, 72000);
    cover.setPosition(-60000, -30000);
    const auto quad = drawAlone(cover);
    EXPECT_FLOAT_EQ(quad.right - quad.left, 128000);

    FlxSprite empty;
    // A negative side yields an empty frame, and drawing that must add no quad at all.
    empty.makeGraphic(-4, 10);
    EXPECT_EQ(empty.frameWidth, 0);
    auto& camera = *flixel::FlxG::camera;
    camera.beginDraw();
    const auto quads = camera.drawList.quadCount();
    empty.drawOnCamera(camera);
    EXPECT_EQ(camera.drawList.quadCount(), quads);
}

TEST_F(SpriteGeometry, DestroyedSpritesStayUsable) {
    auto sprite = spriteOf(10, 10);
    sprite->animation.add("a", {0});
    sprite->destroy();
    // A second destroy must do no harm, and later writes and calls must not reach for the released
    // frames.
    sprite->destroy();
    EXPECT_FALSE(sprite->exists);
    EXPECT_FALSE(sprite->frames());
    sprite->x = 42;
    sprite->alpha = 0.5;
    sprite->update(1);
    sprite->draw();
    sprite->animation.play("a");
    EXPECT_EQ(sprite->x, 42);
    EXPECT_EQ(sprite->alpha, 0.5);
    EXPECT_FALSE(sprite->animation.curAnim());
}

TEST_F(SpriteGeometry, GridCuttingDropsPartialCellsAndNumbersRowByRow) {
    FlxSprite sprite;
    // 100 / 30 gives 3 columns and 70 / 30 gives 2 rows; the leftover 10 pixels on each side are
    // dropped. Frame 4 is therefore the second cell of the second row.
    sprite.loadGraphic(picture(100, 70), true, 30, 30);
    ASSERT_EQ(sprite.numFrames(), 6);
    EXPECT_EQ(sprite.frames()->frames[4].frame, flixel::math::FlxRect(30, 30, 30, 30));
    EXPECT_EQ(sprite.width, 30);
    // A cell width of 0 means the full picture width, so 70 / 35 leaves two cells of 100 x 35.
    sprite.loadGraphic(picture(100, 70), true, 0, 35);
    EXPECT_EQ(sprite.numFrames(), 2);
    EXPECT_EQ(sprite.frameWidth, 100);

    // Assigning frames drops animations, keeps offset and scale, centres the origin.
    sprite.animation.add("cells", {0, 1});
    sprite.offset.set(3, 4);
    sprite.scale.set(2, 2);
    sprite.loadGraphic(picture(20, 10));
    EXPECT_FALSE(sprite.animation.getByName("cells"));
    EXPECT_EQ(sprite.offset, flixel::math::FlxPoint(3, 4));
    EXPECT_EQ(sprite.scale, flixel::math::FlxPoint(2, 2));
    EXPECT_EQ(sprite.origin, flixel::math::FlxPoint(10, 5));
}

TEST_F(SpriteGeometry, RotationAndFlipTurnAboutTheOrigin) {
    auto sprite = spriteOf(20, 10);
    sprite->setPosition(100, 100);
    sprite->angle = 90;
    const auto quad = drawAlone(*sprite);
    // A 20 x 10 frame turned a quarter about its centre (110, 105) covers 10 x 20.
    EXPECT_NEAR(quad.left, 105, 1e-4);
    EXPECT_NEAR(quad.right, 115, 1e-4);
    EXPECT_NEAR(quad.top, 95, 1e-4);
    EXPECT_NEAR(quad.bottom, 115, 1e-4);

    sprite->angle = 0;
    sprite->flipX = true;
    auto& camera = *flixel::FlxG::camera;
    // Starting the list again leaves just the background's four vertices ahead of the sprite,
    // which is what index 4 below relies on.
    camera.beginDraw();
    sprite->drawOnCamera(camera);
    const auto& first = camera.drawList.vertices[4];  // after the background rectangle
    EXPECT_FLOAT_EQ(first.x, 120);                    // the frame's left edge is drawn on the right
    EXPECT_FLOAT_EQ(first.u, 0);
}
