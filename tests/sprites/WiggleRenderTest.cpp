/*
 * Draws a two-coloured sprite through the wiggle shader and reads pixels back to see where each
 * sample came from. The picture changes from red to blue at its middle, screen x = 200, so a
 * sideways shift shows as a changed colour near that edge. Each test starts the game before adding
 * the sprite to the current state, and sets up the effect before drawing the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "WiggleEffect.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/FlxGraphic.h"
#include "render/RenderFixture.h"

namespace {

using testrender::near;
using testrender::pixelAt;

class WiggleRender : public testrender::RenderTest {
protected:
    // A 200 x 100 picture, red on its left half and blue on its right, at (100, 100).
    std::shared_ptr<flixel::FlxSprite> addHalves() {
        auto bitmap = std::make_shared<openfl::display::BitmapData>(200, 100, 0xFFFF0000);
        bitmap->fillRect(100, 0, 100, 100, 0xFF0000FF);
        auto sprite = std::make_shared<flixel::FlxSprite>(100, 100);
        sprite->loadGraphic(flixel::graphics::FlxGraphic::fromBitmapData(bitmap));
        flixel::FlxG::state()->add(sprite);
        return sprite;
    }
};

TEST_F(WiggleRender, AtRestThePictureIsUndisplacedAndIgnoresTheSpritesAlphaAndTint) {
    startGame(0xFF000000);
    auto sprite = addHalves();
    WiggleEffect effect;  // made before anything is drawn: compiled at its first draw
    sprite->shader = effect.shader;
    // If either setting were applied, the left half would not stay pure red: alpha would darken it
    // over black, and the green tint would remove it.
    sprite->alpha = 0.5;
    sprite->color = 0xFF00FF00;
    const auto frame = drawFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(near(pixelAt(*frame, 150, 150), 0xFF0000, 2));
    EXPECT_TRUE(near(pixelAt(*frame, 250, 150), 0x0000FF, 2));
}

TEST_F(WiggleRender, ADreamyWavePushesTheSampleSideways) {
    startGame(0xFF000000);
    auto sprite = addHalves();
    WiggleEffect effect;
    sprite->shader = effect.shader;
    effect.set_effectType(WiggleEffectType::DREAMY);
    effect.set_waveFrequency(0);
    effect.set_waveSpeed(1);
    effect.set_waveAmplitude(0.25);
    effect.update(std::numbers::pi / 2);  // sin(t) = 1: every sample moves a quarter of the picture right
    const auto frame = drawFrame();
    ASSERT_NE(frame, nullptr);
    // x = 170 is 0.35 across the picture and samples at 0.60, in the blue half; x = 120 goes from
    // 0.10 to 0.35 and stays red.
    EXPECT_TRUE(near(pixelAt(*frame, 170, 150), 0x0000FF, 2));
    EXPECT_TRUE(near(pixelAt(*frame, 120, 150), 0xFF0000, 2));
}

}  // namespace
