/*
 * Checks two things the renderer does for the window as a whole: multisampling of the drawn
 * picture and the colour of the bars around the game. Both tests start a host with GL, change a
 * renderer setting and read the effect from a captured frame. The renderer is reached through the
 * host, so the host has to exist first.
 */
#include "RenderFixture.h"
#include "backend/GlRenderer.h"
#include "flixel/FlxSprite.h"
#include "lime/app/Application.h"

using testrender::near;
using testrender::pixelAt;

namespace {

class WindowContext : public testrender::RenderTest {
protected:
    backend::GlRenderer& renderer() {
        return dynamic_cast<backend::GlRenderer&>(*host->app().video().renderer());
    }
    // Pixels of the frame that are neither the black background nor the square's full white.
    int partlyCovered() {
        const auto frame = drawFrame();
        int count = 0;
        for (int y = 0; y < frame->height(); ++y)
            for (int x = 0; x < frame->width(); ++x) {
                const int red = pixelAt(*frame, x, y).r;
                // One channel is enough because the background and the square are both grey tones,
                // where red, green and blue are equal. The margin of 8 at each end lets slight
                // rounding pass as full black or white.
                if (red > 8 && red < 247) ++count;
            }
        return count;
    }
};

}  // namespace

TEST_F(WindowContext, AntialiasingBlendsTheEdgesOfTheDrawnPicture) {
    startGame(0xFF000000, 320, 180);
    // A skip inside startGame returns from that helper alone, so the body has to leave by itself.
    if (IsSkipped()) return;
    auto square = std::make_shared<flixel::FlxSprite>(100, 40);
    square->makeGraphic(80, 80, 0xFFFFFFFF);
    // The turn makes the edges cross pixels at a slant; upright edges on whole pixels would leave
    // nothing to blend.
    square->angle = 30;
    flixel::FlxG::state()->add(square);
    EXPECT_EQ(partlyCovered(), 0) << "with one sample a pixel is in the square or out of it";
    renderer().setSamples(4);
    // The request for 4 samples may be granted only in part, so the value in force decides whether
    // blending can be expected.
    if (renderer().samples() < 2) GTEST_SKIP() << "no multisampling on this GPU";
    EXPECT_GT(partlyCovered(), 100) << "the edge pixels are blends";
    renderer().setSamples(0);
    EXPECT_EQ(partlyCovered(), 0);
}

TEST_F(WindowContext, TheBackgroundColourFillsTheBarsAroundTheGame) {
    // Built here because startGame makes the game as large as the window. A 200 wide game centred
    // in a 400 wide window leaves bars at x 0 to 99 and 300 to 399, which the probes at 20 and 390
    // hit.
    headless::HostOptions options;
    options.width = 400;
    options.height = 200;
    options.gameWidth = 200;
    options.gameHeight = 200;
    options.wantGL = true;
    host = std::make_unique<headless::HeadlessHost>([] { return std::make_shared<flixel::FlxState>(); },
                                                    options);
    if (!host->hasGL()) GTEST_SKIP() << "no offscreen GL on this machine";
    flixel::FlxG::camera->bgColor = 0xFF101010;
    renderer().setBackground(0x336699);
    const auto frame = drawFrame();
    EXPECT_TRUE(near(pixelAt(*frame, 20, 100), 0x336699)) << "a bar";
    EXPECT_TRUE(near(pixelAt(*frame, 390, 100), 0x336699)) << "the other bar";
    EXPECT_TRUE(near(pixelAt(*frame, 200, 100), 0x101010)) << "the game's camera";
}
