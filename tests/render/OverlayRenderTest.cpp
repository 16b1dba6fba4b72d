/*
 * Draws overlays and shaders through the headless host and compares single pixels of the captured
 * picture with values worked out by hand. Most tests call startGame with a plain background
 * colour, change the scene and then capture; the frame rate test builds its own host because it
 * needs a smaller game size. The wipe, the display list and the fonts are reached through static
 * calls and not owned by a test, so they are cleaned up explicitly.
 */
#include "RenderFixture.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/transition/TransitionWipe.h"
#include "flixel/graphics/tile/FlxGraphicsShader.h"
#include "openfl/Lib.h"
#include "openfl/display/FPS.h"
#include "text/GameFonts.h"

using namespace flixel::addons::transition;
using flixel::graphics::tile::FlxGraphicsShader;
using testrender::near;
using testrender::pixelAt;

namespace {

class OverlayRender : public testrender::RenderTest {
protected:
    // Also runs when an ASSERT has left the test early, so a half-finished wipe doesn't cover the
    // next test's picture.
    void TearDown() override { TransitionWipe::stop(); }

    // Starts a black fade and steps the host at 120 frames a second, plus one frame: 0.35 s gives
    // 1 + 42 = 43. The region runs from y = -200 to 808, 1008 rows, so it reaches past the 720-row
    // screen at both ends; the expected values in the tests rest on these numbers.
    void runWipe(double duration, double dy, bool isIn, double seconds) {
        const TransitionData data(TransitionType::FADE, 0xFF000000, duration, flixel::math::FlxPoint(0, dy),
                                  {}, flixel::math::FlxRect(-200, -200, 1792, 1008));
        TransitionWipe::start(data, isIn, nullptr);
        host->frames(1 + static_cast<int>(seconds * 120 + 0.5));
    }
};

}  // namespace

TEST_F(OverlayRender, TheOutWipeAtItsMidpointFadesDownTheScreen) {
    startGame(0xFFFFFFFF);
    // Zoomed and scrolled cameras leave the overlay where it is.
    flixel::FlxG::camera->zoom = 2;
    flixel::FlxG::camera->scroll.y = 300;
    runWipe(0.7, 1, false, 0.35);
    const auto frame = host->capture();
    ASSERT_TRUE(frame);
    // The fading half lies over the region: alpha (808 - y) / 1008 at screen row y.
    for (int y : {0, 360, 719}) {
        // Black at that alpha over white leaves 255 * (1 - alpha). Row 0 has alpha 0.80 and gives
        // 50, row 360 gives 141 and row 719 gives 232.
        const int expected = static_cast<int>(255 * (1 - (808.0 - y) / 1008));
        EXPECT_NEAR(pixelAt(*frame, 640, y).r, expected, 6) << y;
    }
    // The tolerances above allow small errors; this pins the direction, darker at the top.
    EXPECT_LT(pixelAt(*frame, 640, 0).r, pixelAt(*frame, 640, 719).r);
}

TEST_F(OverlayRender, TheInWipeStartsCoveringAndItsFadingEdgeSweepsUp) {
    startGame(0xFFFFFFFF);
    runWipe(1.0, -1, true, 0.25);
    const auto quarter = host->capture();
    ASSERT_TRUE(quarter);
    // A quarter in: opaque down to y = 304, then fading: alpha 1 - (y + 200 - 504) / 1008.
    EXPECT_TRUE(near(pixelAt(*quarter, 640, 10), 0x000000, 2));
    // Just above the edge at 304, so still fully black.
    EXPECT_TRUE(near(pixelAt(*quarter, 640, 290), 0x000000, 2));
    for (int y : {400, 550, 700}) {
        // Brightness grows with the distance below the edge: row 400 is 96 rows past it and gives
        // 24, row 700 is 396 past and gives 100.
        const int expected = static_cast<int>(255 * ((y + 200 - 504) / 1008.0));
        EXPECT_NEAR(pixelAt(*quarter, 640, y).r, expected, 6) << y;
    }
    // Another 0.25 s brings the 1 s wipe to its half. The opaque edge has moved up 504 rows, from
    // 304 to -200, which puts all of the screen in the fading part.
    host->frames(30);  // at its midpoint it looks as the out-wipe does at its own
    const auto middle = host->capture();
    for (int y : {0, 360, 719})
        EXPECT_NEAR(pixelAt(*middle, 640, y).r, static_cast<int>(255 * (1 - (808.0 - y) / 1008)), 6) << y;
}

TEST_F(OverlayRender, AShaderUniformChangesWhatIsDrawnAndABrokenShaderDrawsPlainly) {
    startGame(0xFF808080);
    // The sprite covers 100 to 163 on both axes, so the probe at (130, 130) lies well inside it.
    auto sprite = std::make_shared<flixel::FlxSprite>(100, 100);
    sprite->makeGraphic(64, 64, 0xFFFFFFFF);
    flixel::FlxG::state()->add(sprite);
    auto tint = std::make_shared<FlxGraphicsShader>(
        "uniform vec4 uTint;\nvoid main() {\n    fragColor = flxTexture2D(bitmap, vTexCoord) * uTint;\n}\n");
    sprite->shader = tint;

    // Never given a value, the uniform reads 0: nothing shows over the background.
    EXPECT_TRUE(near(pixelAt(*drawFrame(), 130, 130), 0x808080, 2));
    // The value changes between draws without assigning the shader again, so it has to be picked
    // up at each draw.
    tint->parameter("uTint").value = {1, 0, 0, 1};
    EXPECT_TRUE(near(pixelAt(*drawFrame(), 130, 130), 0xFF0000, 2));
    tint->parameter("uTint").value = {0, 0, 1, 1};
    EXPECT_TRUE(near(pixelAt(*drawFrame(), 130, 130), 0x0000FF, 2));
    // A short list: the missing blue and alpha read 0, so green is added over the background.
    tint->parameter("uTint").value = {0, 1};
    // With alpha 0 nothing of the grey is taken away: red and blue stay at 0x80, and green is 255
    // + 128, held at 255.
    EXPECT_TRUE(near(pixelAt(*drawFrame(), 130, 130), 0x80FF80, 2));

    // The capture spans both building the shader and drawing with it, so the failure report is
    // caught whichever step prints it.
    testing::internal::CaptureStdout();
    sprite->shader = std::make_shared<FlxGraphicsShader>("void main() { this is not glsl }\n");
    const auto plain = drawFrame();
    const std::string log = testing::internal::GetCapturedStdout();
    // The sprite falls back to its own white; it neither vanishes nor keeps the previous shader's
    // tint.
    EXPECT_TRUE(near(pixelAt(*plain, 130, 130), 0xFFFFFF, 2));
    EXPECT_FALSE(log.empty());
}

TEST_F(OverlayRender, TheFrameRateCounterDrawsInWindowPixelsAboveTheGame) {
    ASSERT_TRUE(testfonts::registerGameFonts());
    // A 640 x 360 game letterboxed into a 1280 x 720 window: the counter ignores the scale.
    headless::HostOptions options;
    options.wantGL = true;
    options.gameWidth = 640;
    options.gameHeight = 360;
    host = std::make_unique<headless::HeadlessHost>([] { return std::make_shared<flixel::FlxState>(); },
                                                    options);
    if (!host->hasGL()) GTEST_SKIP() << "no offscreen GL on this machine";
    flixel::FlxG::camera->bgColor = 0xFF0000FF;
    auto fps = std::make_shared<openfl::display::FPS>(10, 3, 0xFFFFFF);
    openfl::Lib::current->addChild(fps);
    // At 120 frames a second this is a little over one second, enough for a full second's count.
    host->frames(130);
    EXPECT_NEAR(fps->currentFPS(), 120, 1);
    EXPECT_EQ(fps->text(), "FPS: " + std::to_string(fps->currentFPS()));

    // Counts near-white pixels in a 60 by 17 box whose corner is the counter's own position in
    // window pixels. The blue background can't add to it.
    const auto countWhite = [&](const openfl::display::BitmapData& frame) {
        int white = 0;
        for (int y = 3; y < 20; ++y)
            for (int x = 10; x < 70; ++x) white += near(pixelAt(frame, x, y), 0xFFFFFF, 40) ? 1 : 0;
        return white;
    };
    EXPECT_GT(countWhite(*host->capture()), 15);
    fps->textColor = 0xFF0000;
    const auto red = drawFrame();
    // Red text on blue has no green in it, so not even a blended edge pixel can pass for white.
    EXPECT_EQ(countWhite(*red), 0);
    fps->visible = false;
    const auto hidden = drawFrame();
    EXPECT_TRUE(near(pixelAt(*hidden, 20, 10), 0x0000FF, 2));
    EXPECT_NEAR(fps->currentFPS(), 120, 1);  // still counting while hidden
    // The display list is global and would keep the counter after this test, so it goes before the
    // fonts it draws with are forgotten.
    openfl::Lib::current->removeChild(fps);
    testfonts::forgetGameFonts();
}

TEST_F(OverlayRender, ACameraDrawsItsWholePictureThroughAShader) {
    startGame(0xFF808080);
    auto sprite = std::make_shared<flixel::FlxSprite>(100, 100);
    sprite->makeGraphic(64, 64, 0xFFFFFFFF);
    flixel::FlxG::state()->add(sprite);
    auto swap = std::make_shared<FlxGraphicsShader>(
        "uniform float uMix;\nvoid main() {\n    vec4 c = flxTexture2D(bitmap, vTexCoord);\n"
        "    fragColor = vec4(mix(c.rgb, vec3(1.0) - c.rgb, uMix), c.a);\n}\n");
    // Set while uMix has no value yet: it reads 0, the mix returns the colour as it was, and the
    // first picture shows that the detour through the shader alone changes nothing.
    flixel::FlxG::camera->shader = swap;
    const auto unchanged = drawFrame();
    EXPECT_TRUE(near(pixelAt(*unchanged, 130, 130), 0xFFFFFF, 2));
    swap->parameter("uMix").value = {1};
    const auto inverted = drawFrame();
    EXPECT_TRUE(near(pixelAt(*inverted, 130, 130), 0x000000, 2));
    // Outside the sprite the background is inverted too, 0xFF - 0x80 = 0x7F, which shows that the
    // shader works on the whole picture and not on single sprites.
    EXPECT_TRUE(near(pixelAt(*inverted, 10, 10), 0x7F7F7F, 2));
}
