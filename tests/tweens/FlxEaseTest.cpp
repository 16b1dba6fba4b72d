/*
 * Compares the easing functions with known values, first at the start, middle and end of each
 * curve in a table, then at quarter points that tell the two halves of the in-out forms apart. The
 * elastic in-out curve is tested separately because its ends miss 0 and 1 by more than the table's
 * tolerance allows.
 */
#include <gtest/gtest.h>

#include <string>

#include "flixel/tweens/FlxEase.h"

using flixel::tweens::FlxEase;

namespace {

// One curve with its expected results at 0, 0.5 and 1; the name serves to label failures.
struct EaseRow {
    std::string name;
    double (*ease)(double);
    double atStart, atMiddle, atEnd;
};

// The middle value tells the curves of a family apart: quadIn gives 0.5 * 0.5 = 0.25, and quadOut
// mirrors it as 1 - 0.25 = 0.75. The back and elastic curves leave the range 0 to 1 on purpose, so
// code using an ease can't assume a bounded result. In-out forms meet at 0.5, which is why they
// need the quarter points tested below.
const EaseRow easeTable[] = {
    {"linear", FlxEase::linear, 0, 0.5, 1},
    {"quadIn", FlxEase::quadIn, 0, 0.25, 1},
    {"quadOut", FlxEase::quadOut, 0, 0.75, 1},
    {"quadInOut", FlxEase::quadInOut, 0, 0.5, 1},
    {"cubeIn", FlxEase::cubeIn, 0, 0.125, 1},
    {"cubeOut", FlxEase::cubeOut, 0, 0.875, 1},
    {"cubeInOut", FlxEase::cubeInOut, 0, 0.5, 1},
    {"quartIn", FlxEase::quartIn, 0, 0.0625, 1},
    {"quartOut", FlxEase::quartOut, 0, 0.9375, 1},
    {"quartInOut", FlxEase::quartInOut, 0, 0.5, 1},
    {"quintIn", FlxEase::quintIn, 0, 0.03125, 1},
    {"quintOut", FlxEase::quintOut, 0, 0.96875, 1},
    {"quintInOut", FlxEase::quintInOut, 0, 0.5, 1},
    {"smoothStepIn", FlxEase::smoothStepIn, 0, 0.3125, 1},
    {"smoothStepOut", FlxEase::smoothStepOut, 0, 0.6875, 1},
    {"smoothStepInOut", FlxEase::smoothStepInOut, 0, 0.5, 1},
    {"smootherStepIn", FlxEase::smootherStepIn, 0, 0.20703125, 1},
    {"smootherStepOut", FlxEase::smootherStepOut, 0, 0.79296875, 1},
    {"smootherStepInOut", FlxEase::smootherStepInOut, 0, 0.5, 1},
    {"sineIn", FlxEase::sineIn, 0, 0.29289322, 1},
    {"sineOut", FlxEase::sineOut, 0, 0.70710678, 1},
    {"sineInOut", FlxEase::sineInOut, 0, 0.5, 1},
    {"bounceIn", FlxEase::bounceIn, 0, 0.234375, 1},
    {"bounceOut", FlxEase::bounceOut, 0, 0.765625, 1},
    {"bounceInOut", FlxEase::bounceInOut, 0, 0.5, 1},
    {"circIn", FlxEase::circIn, 0, 0.13397460, 1},
    {"circOut", FlxEase::circOut, 0, 0.86602540, 1},
    {"circInOut", FlxEase::circInOut, 0, 0.5, 1},
    {"expoIn", FlxEase::expoIn, 0, 0.03125, 1},
    {"expoOut", FlxEase::expoOut, 0, 0.96875, 1},
    {"expoInOut", FlxEase::expoInOut, 0, 0.5, 1},
    {"backIn", FlxEase::backIn, 0, -0.0876975, 1},
    {"backOut", FlxEase::backOut, 0, 1.0876975, 1},
    {"backInOut", FlxEase::backInOut, 0, 0.5, 1},
    {"elasticIn", FlxEase::elasticIn, 0, -0.015625, 1},
    {"elasticOut", FlxEase::elasticOut, 0, 1.015625, 1},
};

}  // namespace

TEST(FlxEase, EveryEaseAtStartMiddleAndEnd) {
    for (const auto& row : easeTable) {
        // Names the row in a failure message, since the loop reports the same source position for
        // each curve.
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.ease(0), row.atStart, 1e-7);
        // The tolerance fits the table, whose irrational values are written to eight decimals.
        EXPECT_NEAR(row.ease(0.5), row.atMiddle, 1e-7);
        EXPECT_NEAR(row.ease(1), row.atEnd, 1e-7);
    }
}

TEST(FlxEase, InOutCurvesFollowTheirPiecewiseForms) {
    // The first half is 2 * t * t, so 0.25 gives 0.125; the second mirrors it, so 0.75 gives 1 -
    // 0.125 = 0.875.
    EXPECT_NEAR(FlxEase::quadInOut(0.25), 0.125, 1e-12);
    EXPECT_NEAR(FlxEase::quadInOut(0.75), 0.875, 1e-12);
    EXPECT_NEAR(FlxEase::cubeInOut(0.25), 0.0625, 1e-12);
    // The first half is 8 * t to the fourth: 8 / 256 = 0.03125.
    EXPECT_NEAR(FlxEase::quartInOut(0.25), 0.03125, 1e-12);
    EXPECT_NEAR(FlxEase::quartInOut(0.75), 0.96875, 1e-12);
    // 3 * t * t - 2 * t * t * t at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(FlxEase::smoothStepInOut(0.25), 0.15625, 1e-12);
    EXPECT_NEAR(FlxEase::quadOut(0.25), 0.4375, 1e-12);
}

TEST(FlxEase, ElasticInOutKeepsItsUnguardedClosedForm) {
    // The closed form is not clamped at the ends: it misses 0 and 1 by less than 1e-4.
    EXPECT_NEAR(FlxEase::elasticInOut(0), 0.0000847, 1e-6);
    // The middle is exact, so it keeps a tight tolerance; the others are compared with rounded
    // decimals.
    EXPECT_NEAR(FlxEase::elasticInOut(0.5), 0.5, 1e-12);
    EXPECT_NEAR(FlxEase::elasticInOut(1), 0.9999153, 1e-6);
    EXPECT_NEAR(FlxEase::elasticInOut(0.25), 0.0119689, 1e-6);
    // The curve is symmetric about its middle, so the value at 0.75 is 1 less the value at 0.25.
    EXPECT_NEAR(FlxEase::elasticInOut(0.75), 1 - 0.0119689, 1e-6);
}
