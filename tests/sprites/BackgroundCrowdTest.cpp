/*
 * Checks which animation and frame two background sprites show after being made, after dance and,
 * for the school crowd, after getScared. Frames are compared by their sheet names through
 * firstFrameOf, so a wrong index list or prefix shows even where the frame counts agree. Both
 * tests carry state from one call to the next, so their steps must stay in order.
 */
#include <gtest/gtest.h>

#include "BackgroundDancer.h"
#include "BackgroundGirls.h"
#include "GameAssets.h"

namespace {

class BackgroundCrowdTest : public spritetest::WithGameAssets {};

// An animation holds indices into the sprite's frame list, so its first index is looked up there
// to get the name. The animation must exist and have a frame.
std::string firstFrameOf(const flixel::FlxSprite& sprite, const std::string& animation) {
    return sprite.frames()->frames[sprite.animation.getByName(animation)->frames().front()].name;
}

TEST_F(BackgroundCrowdTest, TheLimoDancerSwaysFromEachSidesFirstFrame) {
    BackgroundDancer dancer(10, 20);
    EXPECT_EQ(dancer.x, 10);
    EXPECT_EQ(dancer.y, 20);
    EXPECT_TRUE(dancer.antialiasing);
    EXPECT_EQ(dancer.animation.name(), "danceLeft");
    EXPECT_EQ(dancer.animation.getByName("danceLeft")->numFrames(), 15);
    EXPECT_EQ(dancer.animation.getByName("danceRight")->numFrames(), 15);
    EXPECT_EQ(firstFrameOf(dancer, "danceRight"), "bg dancer sketch PINK0015");
    EXPECT_FALSE(dancer.animation.getByName("danceLeft")->looped);

    dancer.dance();
    EXPECT_TRUE(dancer.danceDir);
    EXPECT_EQ(dancer.animation.name(), "danceRight");
    dancer.update(0.2);
    // Frame 0 must be left behind here, or the check for a restart below would prove nothing.
    ASSERT_GT(dancer.animation.curAnim()->curFrame(), 0);
    dancer.dance();
    dancer.dance();
    // Two calls in a row end on the side shown before, started over.
    EXPECT_EQ(dancer.animation.name(), "danceRight");
    EXPECT_EQ(dancer.animation.curAnim()->curFrame(), 0);
}

TEST_F(BackgroundCrowdTest, TheSchoolCrowdIsUnsmoothedAndTurnsScaredForGood) {
    BackgroundGirls girls(0, 0);
    EXPECT_FALSE(girls.antialiasing);
    EXPECT_EQ(girls.animation.getByName("danceLeft")->numFrames(), 14);
    EXPECT_EQ(girls.animation.getByName("danceRight")->numFrames(), 15);
    EXPECT_EQ(firstFrameOf(girls, "danceLeft"), "BG girls group0000");

    // getScared swaps the frames and dances too, so the shown side changes with the call.
    girls.getScared();
    EXPECT_EQ(girls.animation.name(), "danceRight");
    EXPECT_EQ(firstFrameOf(girls, "danceRight"), "BG fangirls dissuaded0015");
    girls.getScared();
    EXPECT_EQ(girls.animation.name(), "danceLeft");
    EXPECT_EQ(firstFrameOf(girls, "danceLeft"), "BG fangirls dissuaded0000");
    girls.dance();
    EXPECT_EQ(firstFrameOf(girls, "danceRight"), "BG fangirls dissuaded0015");
}

}  // namespace
