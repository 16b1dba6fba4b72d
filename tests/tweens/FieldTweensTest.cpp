/*
 * Runs tweens on real sprites through the global manager and checks the values they write at
 * chosen moments. Each test creates its tweens, steps the time by hand and reads the fields back,
 * so progress is known at every check. Covered are named fields, cancelling by target, colours,
 * and motion along a line and round a circle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flixel/FlxCamera.h"
#include "flixel/FlxSprite.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/misc/ColorTween.h"
#include "flixel/tweens/misc/VarTween.h"

using namespace flixel::tweens;
using flixel::FlxSprite;

namespace {

// The global manager under a step counter of its own (no game runs here).
class FieldTweens : public testing::Test {
protected:
    // Tweens still running, such as looping ones, would otherwise go on into the next test.
    void TearDown() override { FlxTween::globalManager->clear(); }
    void step(double elapsed, int count = 1) {
        for (int i = 0; i < count; ++i) FlxTween::globalManager->update(elapsed);
    }
};

}  // namespace

TEST_F(FieldTweens, StartValuesAreReadWhenTheTweenReallyStarts) {
    auto sprite = std::make_shared<FlxSprite>(10, 0);
    TweenOptions options;
    options.startDelay = 0.5;
    FlxTween::tween(sprite, {{"y", 100}, {"alpha", 0}}, 1, options);
    sprite->y = 50;  // moved during the delay, as the receptors are before their intro
    step(0.25);
    EXPECT_EQ(sprite->y, 50);
    step(0.25);  // starts now: from 50
    EXPECT_EQ(sprite->y, 50);
    step(0.5);
    // Halfway from 50 to 100. A start value read at creation, when y was 0, would give 50 here.
    EXPECT_DOUBLE_EQ(sprite->y, 75);
    EXPECT_DOUBLE_EQ(sprite->alpha, 0.5);
    step(0.5);
    EXPECT_EQ(sprite->y, 100);
    EXPECT_EQ(sprite->alpha, 0);
}

TEST_F(FieldTweens, BoolFieldsTakeTheTargetAtTheEndAndUnknownFieldsAreIgnored) {
    auto sprite = std::make_shared<FlxSprite>();
    // The notice about an unknown field goes to standard output, so it is captured from before the
    // tween is created until it is read back at the end.
    testing::internal::CaptureStdout();
    FlxTween::tween(sprite, {{"visible", 0}, {"x", 10}, {"nonsense", 3}}, 0.1);
    step(0.05);
    // A flag has no halfway value, so it keeps its old state until the tween ends, while x moves
    // along steadily.
    EXPECT_TRUE(sprite->visible);
    EXPECT_DOUBLE_EQ(sprite->x, 5);
    step(0.05);
    EXPECT_FALSE(sprite->visible);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("\"nonsense\""), std::string::npos);
}

TEST_F(FieldTweens, CancelTweensOfStopsOnlyThatObjectsTweensAndAPointIsItsOwnTarget) {
    auto a = std::make_shared<FlxSprite>();
    auto b = std::make_shared<FlxSprite>();
    auto camera = std::make_shared<flixel::FlxCamera>();
    // This pointer shares ownership with the camera but points at its scroll member, so the camera
    // stays alive while the address tweened is the point's own.
    auto scroll = std::shared_ptr<flixel::math::FlxPoint>(camera, &camera->scroll);
    int completions = 0;
    TweenOptions options;
    options.onComplete = [&](FlxTween&) { ++completions; };
    FlxTween::tween(a, {{"x", 100}}, 1, options);
    FlxTween::angle(a, 0, 360, 1, options);
    FlxTween::tween(b, {{"x", 100}}, 1, options);
    options.type = FlxTween::PINGPONG;
    FlxTween::tween(scroll, {{"y", 200}}, 1, options);
    step(0.5);
    FlxTween::cancelTweensOf(a.get());
    FlxTween::cancelTweensOf(camera.get());  // the camera is not the scroll point's tweens' target
    // Two of the four tweens belonged to a. Cancelling by the camera's address removed none, so
    // those of b and the scroll point remain.
    EXPECT_EQ(FlxTween::globalManager->size(), 2u);
    FlxTween::cancelTweensOf(scroll.get());
    step(1);
    EXPECT_EQ(a->x, 50);
    EXPECT_EQ(a->angle, 180);
    EXPECT_EQ(b->x, 100);
    EXPECT_EQ(camera->scroll.y, 100);
    // Only b ran to its end; cancelled tweens do not report completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(FieldTweens, ColourTweensWriteTheRgbAndNeverTheAlpha) {
    auto sprite = std::make_shared<FlxSprite>();
    sprite->alpha = 0.5;
    auto tween = FlxTween::color(sprite, 1, 0x0F000000, 0xFFFF8000);
    step(0.5);
    // Halfway from black, red reaches 0x80 and green 0x40. The sprite's colour keeps a full alpha
    // byte.
    EXPECT_EQ(sprite->color.value(), 0xFF804000u);
    // The tween's own colour does blend its alpha: (0x0F + 0xFF) / 2 = 0x87, or 135. Only the
    // sprite is shielded from it.
    EXPECT_EQ(tween->color.alpha(), 0x87);
    EXPECT_EQ(sprite->alpha, 0.5);
    step(0.5);
    EXPECT_EQ(sprite->color.value(), 0xFFFF8000u);
}

TEST_F(FieldTweens, MotionAlongASegmentAndRoundACircle) {
    auto sprite = std::make_shared<FlxSprite>();
    TweenOptions quad;
    quad.ease = FlxEase::quadInOut;
    FlxTween::linearMotion(sprite, 0, 0, 100, -50, 1, true, quad);
    step(0.25);
    // The ease turns a quarter of the time into 2 * 0.25 * 0.25 = 0.125 of the way, applied to
    // both axes.
    EXPECT_DOUBLE_EQ(sprite->x, 12.5);
    EXPECT_DOUBLE_EQ(sprite->y, -6.25);
    // Dropped before its end, or it would go on writing the same x and y as the next motion.
    FlxTween::globalManager->clear();

    // By speed: 100 px at 200 px/s takes half a second.
    FlxTween::linearMotion(sprite, 0, 0, 100, 0, 200, false);
    step(0.25);
    EXPECT_DOUBLE_EQ(sprite->x, 50);
    FlxTween::globalManager->clear();

    // Angle 90 is straight above the centre; clockwise as seen goes right next.
    TweenOptions looping;
    looping.type = FlxTween::LOOPING;
    FlxTween::circularMotion(sprite, 100, 100, 30, 90, true, 4, true, looping);
    // A step of no time puts the sprite at its starting point. Since y grows downwards, the top of
    // the circle is 100 - 30 = 70.
    step(0);
    EXPECT_NEAR(sprite->x, 100, 1e-9);
    EXPECT_NEAR(sprite->y, 70, 1e-9);
    // One second of the four is a quarter turn.
    step(1);
    EXPECT_NEAR(sprite->x, 130, 1e-9);
    EXPECT_NEAR(sprite->y, 100, 1e-9);
    step(1);
    EXPECT_NEAR(sprite->y, 130, 1e-9);
    step(2);
    EXPECT_NEAR(sprite->x, 100, 1e-9);
    EXPECT_NEAR(sprite->y, 70, 1e-9);
    // The full turn ended with the previous step; a further second repeats the first quarter,
    // which shows that the motion loops.
    step(1);
    EXPECT_NEAR(sprite->x, 130, 1e-9);
}
