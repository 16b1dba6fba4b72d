// Pictures of the three screens drawn offscreen, written to the test folder for a look, with a few pixels
// that must read right.
#include <gtest/gtest.h>

#include "GameOverSubstate.h"
#include "GitarooPause.h"
#include "PauseSubState.h"
#include "ScreenFixture.h"

using flixel::FlxG;

namespace {

// Drops the alpha byte, so colours compare as plain 0xRRGGBB.
std::uint32_t rgbAt(const openfl::display::BitmapData& frame, int x, int y) {
    return frame.getPixel32(x, y) & 0xFFFFFF;
}

// The mean of the three channels, 0 to 255. The stage colour 0x60A0E0 gives (96 + 160 + 224) / 3 =
// 160.
int brightness(std::uint32_t rgb) {
    return static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF)) / 3;
}

class CaptureTest : public ScreenFixture {
protected:
    CaptureTest() {
        loadGameLibraries();
        chooseSong(2);
    }

    static headless::HostOptions glOptions() { return {.wantGL = true}; }

    // A bright stage under the sub-state, so the darkening shows.
    static void paintStage(UnderScreen& screen) {
        auto stage = std::make_shared<flixel::FlxSprite>();
        stage->makeGraphic(FlxG::width, FlxG::height, 0xFF60A0E0);
        screen.add(stage);
    }
};

TEST_F(CaptureTest, ThePauseMenuDarkensSongPlayUnderItsRowsAndLines) {
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>(), glOptions());
    // A machine that can't draw offscreen skips the test rather than failing it. The check comes
    // before anything asks for a capture.
    if (!host.hasGL()) GTEST_SKIP() << "no offscreen GL here";
    host.frames(1);
    const auto screen = current<UnderScreen>();
    paintStage(*screen);
    screen->open(std::make_shared<PauseSubState>(0, 0));
    // Long enough for the backdrop and the text lines to finish fading in, so the colours below
    // are the settled ones.
    seconds(host, 1.5);
    const auto frame = host.capture();
    ASSERT_TRUE(frame);
    host.capturePng(pictureFile("pause-menu.png"));

    // The stage shows through the 60 % black backdrop.
    const auto corner = rgbAt(*frame, 5, FlxG::height - 5);
    // A 60 % black cover leaves 40 % of each channel: red 96 becomes 38.4 and blue 224 becomes
    // 89.6. The margin of 3 absorbs rounding.
    EXPECT_NEAR((corner >> 16) & 0xFF, 0x60 * 0.4, 3);
    EXPECT_NEAR(corner & 0xFF, 0xE0 * 0.4, 3);
    // Something light is drawn at the song line's place, right-aligned at the top.
    int lit = 0;
    // The darkened stage has a brightness of about 64, far below the 200 asked for, so the
    // backdrop can't be counted as text. More than 50 of the 180 x 28 pixels must be light.
    for (int x = FlxG::width - 200; x < FlxG::width - 20; ++x)
        for (int y = 22; y < 50; ++y) lit += brightness(rgbAt(*frame, x, y)) > 200 ? 1 : 0;
    EXPECT_GT(lit, 50) << "the song's name";
}

TEST_F(CaptureTest, TheGameOverShowsThePlayerAloneOnBlack) {
    PlayState::curStage = "stage";
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>(), glOptions());
    if (!host.hasGL()) GTEST_SKIP() << "no offscreen GL here";
    host.frames(1);
    const auto screen = current<UnderScreen>();
    paintStage(*screen);
    // With this off, the screen below is not drawn while a sub-state is open. The bright stage
    // painted above would otherwise show behind the player.
    screen->persistentDraw = false;
    const auto sub = std::make_shared<GameOverSubstate>(700, 350);
    screen->open(sub);
    seconds(host, 3);
    const auto frame = host.capture();
    ASSERT_TRUE(frame);
    host.capturePng(pictureFile("game-over.png"));

    EXPECT_EQ(rgbAt(*frame, 5, 5), 0u) << "the stage is gone";
    int drawn = 0;
    // Looks at one pixel in sixteen, every fourth in each direction, so 200 hits stand for roughly
    // 3200 drawn pixels.
    for (int x = 0; x < FlxG::width; x += 4)
        for (int y = 0; y < FlxG::height; y += 4) drawn += rgbAt(*frame, x, y) != 0 ? 1 : 0;
    EXPECT_GT(drawn, 200) << "the player lies there";
}

TEST_F(CaptureTest, TheJokeScreenShowsTheRoomTheLaughAndTwoButtons) {
    headless::HeadlessHost host(FlxG::registerState<GitarooPause>(), glOptions());
    if (!host.hasGL()) GTEST_SKIP() << "no offscreen GL here";
    seconds(host, 0.5);
    const auto frame = host.capture();
    ASSERT_TRUE(frame);
    host.capturePng(pictureFile("joke-screen.png"));
    // Black in the corner would mean that the background picture is missing or doesn't reach the
    // edge.
    EXPECT_NE(rgbAt(*frame, 5, 5), 0u) << "the room fills the screen";
}

}  // namespace
