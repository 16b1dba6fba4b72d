/*
 * Runs the movement, fade and camera operations on loose sprites and cameras and checks where they
 * stand after a known number of frames. An operation starts tweens or timers and returns at once;
 * wait() then steps the host so that they advance. Positions are compared partway as well as at
 * the end, which pins down the easing and not just the target. The last test repeats the
 * operations through ModCharts::call, which finds them by name, and reads and writes the static
 * flags by name too.
 */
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
    // The host is a member, so it is built before the body runs and changes the timestep setting.
    ModChartsTest() : host([] { return std::make_shared<flixel::FlxState>(); }) {
        // As in song play: one update per frame with the frame's own time.
        flixel::FlxG::fixedTimestep = false;
    }

    headless::HeadlessHost host;

    // Frames of 10 ms; a tween made now first moves in the next frame.
    void wait(double seconds) {
        // Rounding keeps a frame from being lost to binary fractions: 0.29 * 100 comes out just
        // below 29 and a plain cast would give 28 frames.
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
    // Member k goes to base + spacing * (k + 1), and the spacing is 50 when not given, so a base
    // of 0 puts the first member at 50 and the fourth at 200.
    ModCharts::moveStrumNotes(group, 0, 50, 0.5);
    wait(0.3);
    const double alphaWhenMoved = group->members[0]->alpha;
    wait(0.3);
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(group->members[static_cast<std::size_t>(k)]->x, 50.0 * (k + 1)) << k;
        EXPECT_DOUBLE_EQ(group->members[static_cast<std::size_t>(k)]->y, 50) << k;
    }
    EXPECT_DOUBLE_EQ(group->members[0]->alpha, alphaWhenMoved);
    // The fade was stopped before its first frame, so the sprite is still fully opaque.
    EXPECT_DOUBLE_EQ(alphaWhenMoved, 1);

    // With a spacing of 120 the first member ends at 609 + 120 = 729 and the fourth at 609 + 480 =
    // 1089.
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
    // At half time quadInOut is exactly halfway, whatever the direction of travel.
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
    // The radius is 30 and a round takes 2 s, so 10 ms turns 360 * 0.01 / 2 = 1.8 degrees. Screen
    // y grows downwards, hence the minus before the cosine.
    const double turned = 1.8 * M_PI / 180;
    EXPECT_NEAR(sprite->x, 400 + 30 * std::sin(turned), 1e-6);
    EXPECT_NEAR(sprite->y, 300 - 30 * std::cos(turned), 1e-6);
    // A quarter turn clockwise on screen: to the right of the centre.
    wait(0.49);
    EXPECT_NEAR(sprite->x, 430, 1e-6);
    EXPECT_NEAR(sprite->y, 300, 1e-6);
    // Seven waits of 0.37 s bring the total to 3.09 s, past the end of the first round at 2 s, so
    // the radius is also checked after the loop has started again.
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
    // A new sprite is opaque, so it has to be made transparent for the fade in to have something
    // to do.
    in->alpha = 0;
    ModCharts::fadeOutObject(out);
    ModCharts::fadeInObject(in);
    ModCharts::fadeInOutLoop(loop);
    wait(1);
    // The two plain fades are linear and stand at a half after 1 of 2 s. The loop has by then
    // covered 0.75 of its way down, leaving 0.25.
    EXPECT_NEAR(out->alpha, 0.5, 1e-6);
    EXPECT_NEAR(in->alpha, 0.5, 1e-6);
    // quadOut at a half.
    EXPECT_NEAR(loop->alpha, 0.25, 1e-6);
    wait(1);
    EXPECT_DOUBLE_EQ(out->alpha, 0);
    EXPECT_DOUBLE_EQ(in->alpha, 1);
    EXPECT_NEAR(loop->alpha, 0, 1e-6);
    // The loop runs back instead of jumping: it is at 0 after 2 s, at 1 after 4 s and at 0 again
    // after 6 s.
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
    // The waits now add up to 0.5 s, the length of the spin and of the bounce's way up. The bounce
    // rises 50 pixels, from 100 to 50, and needs another 0.5 s to come back.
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
    // The scroll point is passed, not the camera, because it is the object being moved. The bounce
    // is 0.2 s into its next 0.5 s trip, so it stops strictly between its two ends.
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
    // The caller has to add the trail to a state before it can be drawn there.
    const auto trail = ModCharts::addTrailToSprite(sprite);
    EXPECT_EQ(trail->target, sprite);
    EXPECT_EQ(trail->length, 4);
    EXPECT_EQ(trail->delay, 24);
    EXPECT_DOUBLE_EQ(trail->trailAlpha, 0.3);
    EXPECT_DOUBLE_EQ(trail->diff, 0.069);
    EXPECT_FALSE(flixel::FlxG::state()->contains(trail));
}

// Every operation and every flag answers to its name, and does what its C++ form does.
TEST_F(ModChartsTest, EveryStaticIsReachedByItsName) {
    using Args = std::vector<ModCharts::Argument>;
    // Sprites are passed to call() as FlxBasic pointers; the lambda named at casts them back for
    // the checks.
    const auto sprite = [](double x, double y) {
        return std::static_pointer_cast<flixel::FlxBasic>(spriteAt(x, y));
    };
    const auto spun = sprite(0, 0), circled = sprite(0, 0), moved = sprite(0, 0), bounced = sprite(0, 100),
               trailed = sprite(0, 0), stopped = sprite(0, 0), hidden = sprite(0, 0), faded = sprite(0, 0),
               shown = sprite(0, 0), looped = sprite(0, 0);
    std::static_pointer_cast<FlxSprite>(shown)->alpha = 0;
    const auto group = std::make_shared<PlayState::SpriteGroup>();
    group->add(spriteAt(0, 0));
    const auto camera = std::make_shared<flixel::FlxCamera>();
    const auto stillCamera = std::make_shared<flixel::FlxCamera>();
    const std::pair<const char*, Args> calls[] = {
        {"quickSpin", {spun}},
        {"circleLoop", {circled, 10.0, 1.0}},
        {"moveTo", {moved, 100.0, 50.0, 0.5}},
        {"bounceLoop", {bounced, 0.5}},
        {"moveTo", {stopped, 100.0, 0.0, 1.0}},
        {"cancelMovement", {stopped}},
        {"toggleVisibility", {hidden, false}},
        {"moveStrumNotes", {group, 100.0, 20.0, 0.5}},
        {"fadeOutObject", {faded}},
        {"fadeInObject", {shown}},
        {"fadeInOutLoop", {looped}},
        {"cameraBounce", {camera, 0.5}},
        {"cameraBounce", {stillCamera, 0.5, 100.0}},
        {"cancelCamera", {stillCamera}},
    };
    // The calls run in the order listed. cancelMovement and cancelCamera must follow the calls
    // they stop, or the sprite and the camera would move after all.
    for (const auto& [name, arguments] : calls) EXPECT_TRUE(ModCharts::call(name, arguments)) << name;
    const auto trail = ModCharts::call("addTrailToSprite", {trailed});
    // The outer test says that the name and arguments were accepted, the inner one that an object
    // came back.
    ASSERT_TRUE(trail && *trail);
    EXPECT_EQ(std::dynamic_pointer_cast<flixel::addons::effects::FlxTrail>(*trail)->target, trailed);

    wait(0.5);
    const auto at = [](const std::shared_ptr<flixel::FlxBasic>& basic) {
        return std::static_pointer_cast<FlxSprite>(basic);
    };
    EXPECT_NEAR(at(spun)->angle, 360, 1e-6);
    // Half of the 1 s round has passed, so the sprite stands straight below its centre at about
    // (0, 10).
    EXPECT_GT(std::abs(at(circled)->x) + std::abs(at(circled)->y), 1);
    EXPECT_NEAR(at(moved)->x, 100, 1e-6);
    EXPECT_NEAR(at(moved)->y, 50, 1e-6);
    EXPECT_NEAR(at(bounced)->y, 50, 1e-6);
    // The move was cancelled before a frame had passed, so the sprite has not left its start.
    EXPECT_DOUBLE_EQ(at(stopped)->x, 0);
    EXPECT_FALSE(hidden->visible);
    EXPECT_NEAR(group->members[0]->x, 150, 1e-6);
    EXPECT_NEAR(group->members[0]->y, 20, 1e-6);
    EXPECT_NEAR(camera->scroll.y, 200, 1e-6);
    EXPECT_DOUBLE_EQ(stillCamera->scroll.y, 0);
    wait(1.5);
    EXPECT_NEAR(at(faded)->alpha, 0, 1e-6);
    EXPECT_NEAR(at(shown)->alpha, 1, 1e-6);
    EXPECT_NEAR(at(looped)->alpha, 0, 1e-6);

    // Names that are none, and arguments that do not fit, do nothing.
    EXPECT_FALSE(ModCharts::call("spinForever", {spun}));
    // Here moveTo lacks arguments, toggleVisibility gets a number where it takes a bool, and
    // cancelCamera gets a sprite.
    EXPECT_FALSE(ModCharts::call("moveTo", {moved, 1.0}));
    EXPECT_FALSE(ModCharts::call("toggleVisibility", {hidden, 1.0}));
    EXPECT_FALSE(ModCharts::call("cancelCamera", {spun}));

    for (const char* flag :
         {"stickNotes", "updateNoteVisibilty", "dadNotesVisible", "bfNotesVisible", "autoStrum"}) {
        // Flags are written and read as numbers, 0 for false and 1 for true. Setting 0 first and 1
        // last shows that both values take effect and leaves the flags true for the check after
        // the loop.
        ASSERT_TRUE(ModCharts::setValue(flag, 0)) << flag;
        EXPECT_EQ(ModCharts::valueOf(flag), 0.0) << flag;
        ASSERT_TRUE(ModCharts::setValue(flag, 1)) << flag;
        EXPECT_EQ(ModCharts::valueOf(flag), 1.0) << flag;
    }
    EXPECT_TRUE(ModCharts::stickNotes && ModCharts::updateNoteVisibilty && ModCharts::dadNotesVisible &&
                ModCharts::bfNotesVisible && ModCharts::autoStrum);
    ASSERT_TRUE(ModCharts::setValue("autoStrumNum", 6));
    EXPECT_DOUBLE_EQ(ModCharts::autoStrumNum, 6);
    EXPECT_EQ(ModCharts::valueOf("autoStrumNum"), 6.0);
    // An unknown name gives an empty result, which differs from a flag that is off and reads as
    // 0.0.
    EXPECT_FALSE(ModCharts::valueOf("speed"));
    EXPECT_FALSE(ModCharts::setValue("speed", 1));
}

}  // namespace
