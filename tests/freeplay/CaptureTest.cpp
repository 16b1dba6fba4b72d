/*
 * Opens the menu screens with real rendering, saves a picture of each and checks a few pixels that
 * tell whether the right parts were drawn. A test prepares any altered data files, opens the
 * screen, presses keys, waits for movement to settle and then captures. Tests skip themselves
 * where no offscreen GL is available.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>

#include "FreeplayState.h"
#include "ScreensFixture.h"
#include "StoryMenuState.h"
#include "openfl/display/BitmapData.h"

namespace {

// Pictures of the menus as a player sees them. CORVANTA_CAPTURE_DIR keeps them for a person to look at.
class CaptureTest : public ScreensFixture {
protected:
    // Returns false without GL instead of skipping here, because GTEST_SKIP returns from the
    // function it stands in and would not end the test.
    template <class Screen>
    bool openWithPictures() {
        start<Screen>(headless::HostOptions{.wantGL = true});
        return host->hasGL();
    }

    std::shared_ptr<openfl::display::BitmapData> picture(const std::string& name) {
        const char* kept = ::getenv("CORVANTA_CAPTURE_DIR");
        // Without the variable the picture goes into the test's own folder.
        const std::string path = (kept ? std::string(kept) : folder.path().string()) + "/" + name + ".png";
        // An EXPECT rather than an ASSERT, since ASSERT can only be used in functions returning
        // void. Callers check the returned picture themselves.
        EXPECT_TRUE(host->capturePng(path)) << path;
        return host->capture();
    }

    struct Rgb {
        int r, g, b;
    };
    static Rgb at(const openfl::display::BitmapData& frame, int x, int y) {
        const std::uint32_t argb = frame.getPixel32(x, y);
        return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
                static_cast<int>(argb & 0xFF)};
    }
};

TEST_F(CaptureTest, TheFreePlayList) {
    if (!openWithPictures<FreeplayState>()) GTEST_SKIP() << "no offscreen GL here";
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    wait(1.5);
    const auto frame = picture("freeplay");
    ASSERT_TRUE(frame);
    const Rgb backdrop = at(*frame, 20, 700);
    // Channels are compared with each other, and the box with the backdrop, so the check does not
    // hang on exact shades.
    EXPECT_GT(backdrop.b, backdrop.r) << "the blue backdrop";
    const Rgb scoreBox = at(*frame, 1270, 75);
    EXPECT_LT(scoreBox.b, backdrop.b) << "the score's dark box";
}

TEST_F(CaptureTest, TheStoryMenu) {
    if (!openWithPictures<StoryMenuState>()) GTEST_SKIP() << "no offscreen GL here";
    wait(1.2);
    const auto first = picture("story-tutorial");
    ASSERT_TRUE(first);
    const Rgb white = at(*first, 3, 440);
    // The largest possible sum is 765, so more than 720 means close to white.
    EXPECT_GT(white.r + white.g + white.b, 3 * 240) << "the band before any week change";

    press(SDLK_DOWN);
    wait(1.2);
    const auto week1 = picture("story-week1");
    const Rgb band = at(*week1, 3, 440);
    // The band should have taken the week's colour, C885E5. Three steps of tolerance per channel
    // absorb rounding and the end of the fade.
    EXPECT_NEAR(band.r, 0xC8, 3);
    EXPECT_NEAR(band.g, 0x85, 3);
    EXPECT_NEAR(band.b, 0xE5, 3);
    const Rgb bar = at(*week1, 640, 50);
    EXPECT_LT(bar.r + bar.g + bar.b, 30) << "the black bar";

    // From week 1 the first press goes back to the tutorial and the second wraps round to the last
    // week.
    press(SDLK_UP);
    press(SDLK_UP);
    wait(1.2);
    const auto week6 = picture("story-week6");
    const Rgb peach = at(*week6, 3, 440);
    EXPECT_NEAR(peach.r, 0xFF, 3);
    EXPECT_NEAR(peach.b, 0x6F, 3);
}

TEST_F(CaptureTest, AFreePlaySongThatCannotStart) {
    // The list must be in place before the screen opens. The song that cannot start comes first,
    // so Enter picks it without any movement.
    modFile("data/freeplaySonglist.txt", "Nowhere\nTutorial\n");
    if (!openWithPictures<FreeplayState>()) GTEST_SKIP() << "no offscreen GL here";
    press(SDLK_RETURN);
    wait(1.0);
    const auto frame = picture("freeplay-error");
    ASSERT_TRUE(frame);
    const Rgb band = at(*frame, 4, 672);
    EXPECT_LT(band.r + band.g + band.b, 150) << "the reason stands on a dark band at the bottom";
}

TEST_F(CaptureTest, AStoryWeekThatCannotStart) {
    // A lone brace is not complete JSON, so the tutorial's chart cannot be parsed and the week
    // fails to start.
    modFile("data/tutorial/tutorial.json", "{");
    if (!openWithPictures<StoryMenuState>()) GTEST_SKIP() << "no offscreen GL here";
    press(SDLK_RETURN);
    wait(1.0);
    const auto frame = picture("story-error");
    ASSERT_TRUE(frame);
    const Rgb band = at(*frame, 4, 430);
    // An average below 50 per channel counts as dark; the plain band at this edge is nearly white.
    EXPECT_LT(band.r + band.g + band.b, 150) << "the reason's dark band over the white band";
}

}  // namespace
