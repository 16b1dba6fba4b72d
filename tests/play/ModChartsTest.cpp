#include <cmath>
#include <memory>

#include "ModCharts.h"
#include "PlayState.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/addons/effects/FlxTrail.h"
#include "flixel/tweens/FlxTween.h"
#include "game/GameFixture.h"
#include "headless/HeadlessHost.h"

namespace {

using flixel::FlxSprite;

// The movement operations on sprites of the test's own, on a running game's tweens and timers.
class ModChartsTest : public GameFixture {
protected:
    ModChartsTest() : host([] { return std::make_shared<flixel::FlxState>(); }) {
        // As in song play: one update per frame with the frame's own time.
        flixel::FlxG::fixedTimestep = false;
    }

    headless::HeadlessHost host;

    // Frames of 10 ms; a tween made now first moves in the next frame.
    void wait(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i) host.step(0.01);
    }

    static std::shared_ptr<FlxSprite> spriteAt(double x, double y) {
        return std::make_shared<FlxSprite>(x, y);
    }
};

TEST_F(ModChartsTest, MoveStrumNotesLinesTheMembersUpOneSpacingApartAfterTheBase) {
    const auto group = std::make_shared<PlayState::SpriteGroup>();
    for (int i = 0; i < 4; ++i) group->add(spriteAt(500, 300));
    // A fade under way is stopped where it stands.
    flixel::tweens::FlxTween::tween(group->members[0], {{"alpha", 0}}, 10);
    ModCharts::moveStrumNotes(group, 0, 50, 0.5);
    wait(0.3);
    const double alphaWhenMoved = group->members[0]->alpha;
    wait(0.3);
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(group->members[static_cast<std::size_t>(k)]->x, 50.0 * (k + 1)) << k;
        EXPECT_DOUBLE_EQ(group->members[static_cast<std::size_t>(k)]->y, 50) << k;
    }
    EXPECT_DOUBLE_EQ(group->members[0]->alpha, alphaWhenMoved);
    EXPECT_DOUBLE_EQ(alphaWhenMoved, 1);

    ModCharts::moveStrumNotes(group, 609, 70, 0.2, 120);
    wait(0.3);
    EXPECT_DOUBLE_EQ(group->members[0]->x, 729);
    EXPECT_DOUBLE_EQ(group->members[3]->x, 1089);
    EXPECT_DOUBLE_EQ(group->members[3]->y, 70);
}

TEST_F(ModChartsTest, MoveToEasesInAndOut) {
    const auto sprite = spriteAt(0, 0);
    ModCharts::moveTo(sprite, 100, -200, 1);
    wait(0.25);
    // quadInOut at a quarter: 2 * 0.25^2.
    EXPECT_NEAR(sprite->x, 12.5, 1e-6);
    wait(0.25);
    EXPECT_NEAR(sprite->x, 50, 1e-6);
    EXPECT_NEAR(sprite->y, -100, 1e-6);
    wait(0.6);
    EXPECT_DOUBLE_EQ(sprite->x, 100);
    EXPECT_DOUBLE_EQ(sprite->y, -200);
}

TEST_F(ModChartsTest, CircleLoopGoesRoundWhereTheObjectStoodFromStraightAbove) {
    const auto sprite = spriteAt(400, 300);
    ModCharts::circleLoop(sprite, 30, 2);
    // One frame in: 1.8 degrees clockwise from the top.
    wait(0.01);
    const double turned = 1.8 * M_PI / 180;
    EXPECT_NEAR(sprite->x, 400 + 30 * std::sin(turned), 1e-6);
    EXPECT_NEAR(sprite->y, 300 - 30 * std::cos(turned), 1e-6);
    // A quarter turn clockwise on screen: to the right of the centre.
    wait(0.49);
    EXPECT_NEAR(sprite->x, 430, 1e-6);
    EXPECT_NEAR(sprite->y, 300, 1e-6);
    for (int i = 0; i < 7; ++i) {
        wait(0.37);
        EXPECT_NEAR(std::hypot(sprite->x - 400, sprite->y - 300), 30, 1e-6) << i;
    }
    ModCharts::cancelMovement(*sprite);
    const double stoppedX = sprite->x;
    wait(0.2);
    EXPECT_DOUBLE_EQ(sprite->x, stoppedX);
}

TEST_F(ModChartsTest, FadesTakeTwoSecondsAndTheLoopComesBack) {
    const auto out = spriteAt(0, 0);
    const auto in = spriteAt(0, 0);
    const auto loop = spriteAt(0, 0);
    in->alpha = 0;
    ModCharts::fadeOutObject(out);
    ModCharts::fadeInObject(in);
    ModCharts::fadeInOutLoop(loop);
    wait(1);
    EXPECT_NEAR(out->alpha, 0.5, 1e-6);
    EXPECT_NEAR(in->alpha, 0.5, 1e-6);
    // quadOut at a half.
    EXPECT_NEAR(loop->alpha, 0.25, 1e-6);
    wait(1);
    EXPECT_DOUBLE_EQ(out->alpha, 0);
    EXPECT_DOUBLE_EQ(in->alpha, 1);
    EXPECT_NEAR(loop->alpha, 0, 1e-6);
    wait(2);
    EXPECT_NEAR(loop->alpha, 1, 1e-6);
    wait(2);
    EXPECT_NEAR(loop->alpha, 0, 1e-6);
}

TEST_F(ModChartsTest, SpinsBouncesAndVisibilityTakeTheirTimes) {
    const auto spun = spriteAt(0, 0);
    const auto bounced = spriteAt(10, 100);
    const auto hidden = spriteAt(0, 0);
    ModCharts::quickSpin(spun);
    ModCharts::bounceLoop(bounced, 0.5);
    ModCharts::toggleVisibility(hidden, false);
    wait(0.05);
    EXPECT_TRUE(hidden->visible) << "a tenth of a second first";
    wait(0.06);
    EXPECT_FALSE(hidden->visible);
    wait(0.39);
    EXPECT_NEAR(spun->angle, 360, 1e-6);
    EXPECT_NEAR(bounced->y, 50, 1e-6);
    wait(0.5);
    EXPECT_NEAR(bounced->y, 100, 1e-6);
    EXPECT_DOUBLE_EQ(bounced->x, 10);
    ModCharts::toggleVisibility(hidden, true);
    wait(0.11);
    EXPECT_TRUE(hidden->visible);
}

TEST_F(ModChartsTest, TheCameraBouncesTo200UntilItsScrollIsCancelled) {
    const auto camera = std::make_shared<flixel::FlxCamera>();
    camera->scroll.set(0, -100);
    ModCharts::cameraBounce(camera, 0.5);
    wait(0.5);
    EXPECT_NEAR(camera->scroll.y, 200, 1e-6);
    wait(0.5);
    EXPECT_NEAR(camera->scroll.y, -100, 1e-6);
    wait(0.2);
    ModCharts::cancelCamera(camera->scroll);
    const double stopped = camera->scroll.y;
    EXPECT_GT(stopped, -100);
    EXPECT_LT(stopped, 200);
    wait(0.5);
    EXPECT_DOUBLE_EQ(camera->scroll.y, stopped);
    EXPECT_DOUBLE_EQ(camera->scroll.x, 0);
}

TEST_F(ModChartsTest, ATrailOfASpriteIsMadeButNotAdded) {
    const auto sprite = spriteAt(0, 0);
    const auto trail = ModCharts::addTrailToSprite(sprite);
    EXPECT_EQ(trail->target, sprite);
    EXPECT_EQ(trail->length, 4);
    EXPECT_EQ(trail->delay, 24);
    EXPECT_DOUBLE_EQ(trail->trailAlpha, 0.3);
    EXPECT_DOUBLE_EQ(trail->diff, 0.069);
    EXPECT_FALSE(flixel::FlxG::state()->contains(trail));
}

}  // namespace
