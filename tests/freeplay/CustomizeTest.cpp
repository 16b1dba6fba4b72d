/*
 * Tests the screen where the player places the rating picture: its starting place, the receptor
 * rows, dragging, the beat's camera bump and the way out. The tests drive it through the host's
 * mouse and keys and read the result from the screen's sprites and from the in-memory save data.
 * That save data outlives a single screen, so a test can change it and open the screen again to
 * see what is read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameplayCustomizeState.h"
#include "OptionsMenu.h"
#include "Paths.h"
#include "ScreensFixture.h"

namespace {

using flixel::FlxG;

class CustomizeTest : public ScreensFixture {
protected:
    std::shared_ptr<GameplayCustomizeState> open() {
        start<GameplayCustomizeState>();
        // One frame is run so that the screen has also been through an update before a test looks
        // at it.
        host->frames(1);
        return current<GameplayCustomizeState>();
    }

    // Restarts the screen over the save slot as it stands (the slot stays open for the run).
    std::shared_ptr<GameplayCustomizeState> reopen() {
        // The switch is only a request; the frame that follows carries it out.
        FlxG::switchState(std::make_shared<GameplayCustomizeState>());
        host->frames(1);
        return current<GameplayCustomizeState>();
    }

    // Whether any save file of the test's folder mentions the text.
    bool savedOnDisk(const std::string& text) const {
        const auto saves = folder.path() / "saves";
        // Iterating over a missing folder would throw, and no folder means nothing was saved.
        if (!std::filesystem::exists(saves)) return false;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saves)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            const std::string body{std::istreambuf_iterator<char>(file), {}};
            if (body.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Sprite coordinates are passed straight on as pointer coordinates. That fits the rating
    // because its HUD camera shows it unscrolled and at zoom 1.
    void pointAtMiddleOf(const flixel::FlxSprite& sprite, double dx = 0, double dy = 0) {
        host->mouseMove(sprite.x + sprite.width / 2 + dx, sprite.y + sprite.height / 2 + dy);
    }
};

TEST_F(CustomizeTest, TheRatingStartsAtTheDefaultPlaceOrTheStoredOne) {
    auto screen = open();
    // 1280 * 0.55 is 704, less 135 gives 569. Opening fills in the default place but leaves
    // changedHit unset, so it still counts as untouched.
    EXPECT_DOUBLE_EQ(FlxG::save.data["changedHitX"].toFloat(), 1280 * 0.55 - 135);
    EXPECT_DOUBLE_EQ(FlxG::save.data["changedHitY"].toFloat(), 310);
    EXPECT_TRUE(FlxG::save.data["changedHit"].isNull());
    EXPECT_DOUBLE_EQ(screen->sick->x, 569);
    EXPECT_DOUBLE_EQ(screen->sick->y, 310);
    EXPECT_TRUE(FlxG::mouse.visible);

    FlxG::save.data.set("changedHit", true);
    FlxG::save.data.set("changedHitX", 100.5);
    // Text that is no number reads as 0, so the rating lands at y 0 while the stored text stays as
    // it was.
    FlxG::save.data.set("changedHitY", "not a number");
    screen = reopen();
    EXPECT_DOUBLE_EQ(screen->sick->x, 100.5);
    EXPECT_DOUBLE_EQ(screen->sick->y, 0);
    EXPECT_EQ(FlxG::save.data["changedHitY"].toString(), "not a number") << "nothing written";
}

TEST_F(CustomizeTest, BothReceptorRowsStandAtTheChosenHeight) {
    auto screen = open();
    ASSERT_EQ(screen->strumLineNotes->length(), 8);
    ASSERT_EQ(screen->playerStrums->length(), 4);
    // Receptors stand 112 apart, and the second row is the first moved right by 640: 50 + 640 =
    // 690.
    const double xs[] = {50, 162, 274, 386, 690, 802, 914, 1026};
    for (int i = 0; i < 8; ++i) {
        const auto& receptor = screen->strumLineNotes->members[i];
        EXPECT_NEAR(receptor->x, xs[i], 1e-9) << i;
        EXPECT_DOUBLE_EQ(receptor->y, 25) << i;
        EXPECT_EQ(receptor->animation.name(), "static");
        EXPECT_EQ(receptor->ID, i % 4);
    }
    // The player's group holds the same objects as the second half of the full group, not copies,
    // so moving one shows in both.
    EXPECT_EQ(screen->playerStrums->members[0], screen->strumLineNotes->members[4]);

    FlxG::save.data.set("downscroll", true);
    screen = reopen();
    for (const auto& receptor : screen->strumLineNotes->members) EXPECT_DOUBLE_EQ(receptor->y, 555);
}

// The main camera is zoomed and follows the singers; the rating is on the HUD camera, where the
// pointer is tested, so it is picked up where it is seen.
TEST_F(CustomizeTest, DraggingCarriesTheRatingAndReleasingOverItStoresIt) {
    auto screen = open();
    auto& sick = *screen->sick;
    // This point is far from the rating at (569, 310), so the press must not pick it up.
    host->mouseMove(20, 20);
    host->mouseDown();
    host->frames(2);
    EXPECT_DOUBLE_EQ(sick.x, 569) << "a held button elsewhere moves nothing";
    host->mouseUp();
    host->frames(2);
    EXPECT_FALSE(FlxG::save.data["changedHit"].toBool()) << "released elsewhere: nothing stored";

    // The press lands (30, 10) off the middle. The centre snaps to the pointer, so the rating
    // moves by exactly that much.
    pointAtMiddleOf(sick, 30, 10);
    host->mouseDown();
    host->frames(1);
    EXPECT_DOUBLE_EQ(sick.x + sick.width / 2, 569 + sick.width / 2 + 30) << "its centre jumps to the pointer";
    for (int step = 0; step < 10; ++step) {
        // Each step aims from where the rating stands now, so ten frames add up: x is 569 + 30 +
        // 120 = 719 and y is 310 + 10 - 80 = 240.
        pointAtMiddleOf(sick, 12, -8);
        host->frames(1);
    }
    EXPECT_NEAR(sick.x, 569 + 30 + 120, 1e-9);
    EXPECT_NEAR(sick.y, 310 + 10 - 80, 1e-9);
    host->mouseUp();
    host->frames(1);
    EXPECT_TRUE(FlxG::save.data["changedHit"].toBool());
    EXPECT_DOUBLE_EQ(FlxG::save.data["changedHitX"].toFloat(), sick.x);
    EXPECT_DOUBLE_EQ(FlxG::save.data["changedHitY"].toFloat(), sick.y);
    // The values checked above live in memory; the files on disk must not mention them yet.
    EXPECT_FALSE(savedOnDisk("changedHit")) << "the slot is written at exit, not here";

    screen = reopen();
    EXPECT_NEAR(screen->sick->x, 719, 1e-9);
}

TEST_F(CustomizeTest, TheBeatOfThePlayingMusicBumpsBothCameras) {
    auto screen = open();
    host->frames(60);
    EXPECT_DOUBLE_EQ(FlxG::camera->zoom, 0.9) << "no music, no beat";

    FlxG::sound.playMusic(Paths::music("freakyMenu"));
    double highest = 0, highestHud = 0;
    // The screen prints a line on each beat, so the output is captured for as long as the music
    // plays.
    testing::internal::CaptureStdout();
    for (int frame = 0; frame < 120; ++frame) {
        host->frames(1);
        // A bump fades within a few frames, so the peak is gathered frame by frame instead of
        // being read at the end.
        highest = std::max(highest, FlxG::camera->zoom);
        highestHud = std::max(highestHud, screen->camHUD->zoom);
    }
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("beat"), std::string::npos);
    // The main camera gains 0.015 and keeps 95% of it after easing: 0.9 + 0.01425 = 0.91425. The
    // HUD peaks at 1.0095 the same way.
    EXPECT_NEAR(highest, 0.9 + 0.015 * 0.95, 1e-9) << "bumped, then eased in the same update";
    EXPECT_NEAR(highestHud, 1 + 0.01 * 0.95, 1e-9);
    FlxG::sound.music->stop();
    host->frames(240);
    // Easing only approaches the resting zoom, hence the wider tolerance.
    EXPECT_NEAR(FlxG::camera->zoom, 0.9, 1e-4) << "and eased back";
}

TEST_F(CustomizeTest, BackHidesTheCursorAndOpensTheOptions) {
    const auto screen = open();
    // The frame that reads Back plays the sound; the switch comes at the start of the next.
    host->keyDown(SDLK_ESCAPE);
    host->frames(1);
    // The request has been made but this screen is still current, which gives the cancel sound a
    // frame to start in.
    ASSERT_EQ(current<GameplayCustomizeState>(), screen);
    EXPECT_TRUE(soundPlaying(Paths::sound("cancelMenu"), 1));
    host->keyUp(SDLK_ESCAPE);
    EXPECT_TRUE(waitFor([this] { return current<OptionsMenu>() != nullptr; }));
    EXPECT_FALSE(FlxG::mouse.visible);
}

}  // namespace
