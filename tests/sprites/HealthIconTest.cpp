/*
 * Checks the health icon sprite against a table of the sheet cells that each icon id plays. The
 * fixture registers the generated game assets before each test and forgets them afterwards, so an
 * icon is constructed inside the test body, once its sheet can be found. The tests select frames
 * by hand, because the animations have a frame rate of 0, and read back the sheet cell through
 * frameIndex(). Mirroring, an id without an icon and following another sprite are covered as well.
 */
#include <gtest/gtest.h>

#include "GameAssets.h"
#include "HealthIcon.h"

namespace {

class HealthIconTest : public spritetest::WithGameAssets {};

struct IconCells {
    const char* id;
    // Sheet cells in animation order, so a position in this list is what setCurFrame takes and the
    // cell number is what frameIndex() gives.
    std::vector<int> cells;
};

const IconCells icons[] = {
    {"bf", {0, 1, 29}},
    {"bf-car", {0, 1, 29}},
    {"bf-christmas", {0, 1, 29}},
    {"bf-pixel", {21, 21}},
    {"spooky", {2, 3, 2}},
    {"pico", {4, 5, 4}},
    {"mom", {6, 7, 6}},
    {"mom-car", {6, 7, 6}},
    {"tankman", {8, 9, 8}},
    {"face", {10, 11, 10}},
    {"dad", {12, 13, 12}},
    {"senpai", {22}},
    {"senpai-angry", {24, 25, 24}},
    {"spirit", {26, 27, 28}},
    {"bf-old", {14, 15, 14}},
    {"gf", {16, 31, 30}},
    {"parents-christmas", {17}},
    {"monster", {19, 20, 19}},
    {"monster-christmas", {19, 20, 19}},
};

TEST_F(HealthIconTest, EveryIconPlaysItsCellsAndNeverAdvancesByItself) {
    HealthIcon icon;
    // The highest cell in the table is 31, so the sheet needs at least 32 frames.
    ASSERT_GE(icon.numFrames(), 32);
    EXPECT_EQ(icon.frameWidth, 150);
    EXPECT_EQ(icon.frameHeight, 150);
    // Comparing the counts also catches an animation that has no row in the table.
    EXPECT_EQ(icon.animation.getNameList().size(), std::size(icons));
    for (const auto& expected : icons) {
        SCOPED_TRACE(expected.id);
        const auto animation = icon.animation.getByName(expected.id);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->frames(), expected.cells);
        EXPECT_EQ(animation->frameRate, 0);
        EXPECT_FALSE(animation->looped);
        EXPECT_FALSE(animation->flipX);
        EXPECT_FALSE(animation->flipY);
    }
    EXPECT_EQ(icon.animation.name(), "bf");
    icon.update(5);
    EXPECT_EQ(icon.frameIndex(), 0);
    EXPECT_TRUE(icon.antialiasing);
    EXPECT_EQ(icon.scrollFactor.x, 0);
    EXPECT_EQ(icon.scrollFactor.y, 0);
}

TEST_F(HealthIconTest, AskingPastTheLastFrameShowsTheWinningFace) {
    const std::pair<const char*, int> lastCells[] = {
        {"bf", 29}, {"bf-pixel", 21}, {"senpai", 22}, {"parents-christmas", 17}, {"gf", 30}};
    for (const auto& [id, cell] : lastCells) {
        HealthIcon icon(id);
        // Position 3 is past the end of every list here, so the last cell shows: 29 for bf with
        // {0, 1, 29}.
        icon.animation.setCurFrame(3);
        EXPECT_EQ(icon.frameIndex(), cell) << id;
        EXPECT_TRUE(icon.animation.curAnim()->finished);
    }
    HealthIcon senpai("senpai");
    senpai.animation.setCurFrame(1);
    EXPECT_EQ(senpai.frameIndex(), 22);
    HealthIcon gf("gf");
    gf.animation.setCurFrame(1);
    EXPECT_EQ(gf.frameIndex(), 31);
    // Switching the icon by id, as the NINE key does.
    gf.animation.play("bf-old");
    EXPECT_EQ(gf.frameIndex(), 14);
}

TEST_F(HealthIconTest, ThePlayersIconIsMirroredOnTheSameCells) {
    HealthIcon icon("dad", true);
    // The mirroring sits on each animation, while the sprite's own flipX stays false.
    for (const auto& name : icon.animation.getNameList()) EXPECT_TRUE(icon.animation.getByName(name)->flipX);
    EXPECT_EQ(icon.animation.getByName("dad")->frames(), (std::vector<int>{12, 13, 12}));
    EXPECT_FALSE(icon.flipX);
}

TEST_F(HealthIconTest, AnIdWithoutAnIconShowsTheFirstCellAndTakesFrameRequestsHarmlessly) {
    HealthIcon icon("gf-car");
    EXPECT_EQ(icon.animation.current(), nullptr);
    EXPECT_EQ(icon.frameIndex(), 0);
    icon.animation.setCurFrame(3);
    icon.update(0.1);
    EXPECT_EQ(icon.frameIndex(), 0);
}

TEST_F(HealthIconTest, AnIconFollowsItsTrackerUntilCleared) {
    HealthIcon icon("pico");
    auto row = std::make_shared<flixel::FlxSprite>(100, 50);
    row->width = 200;
    icon.sprTracker = row;
    icon.update(0.016);
    // x is the tracker's right edge plus 10 (100 + 200 + 10), and y is its top less 30 (50 - 30).
    EXPECT_EQ(icon.x, 310);
    EXPECT_EQ(icon.y, 20);
    row->width = 300;
    row->y = 90;
    icon.update(0.016);
    EXPECT_EQ(icon.x, 410);
    EXPECT_EQ(icon.y, 60);
    icon.sprTracker = nullptr;
    row->x = 900;
    icon.update(0.016);
    EXPECT_EQ(icon.x, 410);
}

}  // namespace
