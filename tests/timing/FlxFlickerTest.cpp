/*
 * Drives flickers through the global timer manager by hand and watches the visibility of the
 * object, the callbacks and the running state. Flickers advance only when the manager is updated,
 * so the outcome depends purely on the steps given.
 */
#include <gtest/gtest.h>

#include "flixel/FlxObject.h"
#include "flixel/effects/FlxFlicker.h"
#include "flixel/util/FlxTimer.h"

using flixel::FlxObject;
using flixel::effects::FlxFlicker;
using flixel::util::FlxTimer;

namespace {

class Flicker : public testing::Test {
protected:
    // The manager outlives a test, so flickers still running would otherwise be stepped by the
    // next one.
    void TearDown() override { FlxTimer::globalManager->clear(); }
    void step(double elapsed, int count = 1) {
        for (int i = 0; i < count; ++i) FlxTimer::globalManager->update(elapsed);
    }
};

}  // namespace

TEST_F(Flicker, TogglesEveryIntervalAndEndsAtItsEndVisibility) {
    for (bool endVisibility : {false, true}) {
        SCOPED_TRACE(endVisibility);
        auto object = std::make_shared<FlxObject>();
        int completed = 0, progressed = 0;
        FlxFlicker::flicker(
            object, 1, 0.25, endVisibility, true, [&](FlxFlicker&) { ++completed; },
            [&](FlxFlicker&) { ++progressed; });
        EXPECT_TRUE(FlxFlicker::isFlickering(*object));
        step(0.25);
        EXPECT_FALSE(object->visible);
        step(0.25);
        EXPECT_TRUE(object->visible);
        step(0.25, 2);
        // A duration of 1 at 0.25 gives four ticks: hidden, shown, hidden, then the end. Plain
        // toggling would show the object at the fourth, so the run with false proves that the end
        // visibility wins.
        EXPECT_EQ(object->visible, endVisibility);
        EXPECT_EQ(completed, 1);
        // The progress callback also runs on the tick that ends the flicker.
        EXPECT_EQ(progressed, 4);
        EXPECT_FALSE(FlxFlicker::isFlickering(*object));
        step(0.25, 4);
        EXPECT_EQ(object->visible, endVisibility);
    }
}

TEST_F(Flicker, ForceRestartReplacesTheRunningFlickerOtherwiseItIsKept) {
    auto object = std::make_shared<FlxObject>();
    int firstDone = 0, secondDone = 0;
    auto first = FlxFlicker::flicker(object, 1, 0.25, false, true, [&](FlxFlicker&) { ++firstDone; });
    step(0.25);
    EXPECT_FALSE(object->visible);
    // Without forceRestart the running one comes back and the new arguments are ignored.
    EXPECT_EQ(FlxFlicker::flicker(object, 5, 0.1, true, false, [&](FlxFlicker&) { ++secondDone; }), first);
    auto second = FlxFlicker::flicker(object, 0.5, 0.25, false, true, [&](FlxFlicker&) { ++secondDone; });
    EXPECT_NE(second, first);
    EXPECT_TRUE(object->visible);  // the stopped one left it visible
    step(0.25, 2);
    EXPECT_FALSE(object->visible);
    // Being replaced is not completion, so the first callback stays silent.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(Flicker, ANonPositiveDurationRunsUntilStoppedAndASwitchDropsIt) {
    auto object = std::make_shared<FlxObject>();
    FlxFlicker::flicker(object, 0, 0.1);
    step(0.1, 25);
    EXPECT_TRUE(FlxFlicker::isFlickering(*object));
    // 25 toggles are an odd number, so the object is hidden at this point and the stop below has
    // something to restore.
    EXPECT_FALSE(object->visible);
    FlxFlicker::stopFlickering(*object);
    EXPECT_TRUE(object->visible);
    EXPECT_FALSE(FlxFlicker::isFlickering(*object));

    // Only a weak reference is kept, so it expires once clearing the manager releases the last
    // owner.
    std::weak_ptr<FlxFlicker> dropped = FlxFlicker::flicker(object, 0, 0.1);
    FlxTimer::globalManager->clear();  // what a screen switch does
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(FlxFlicker::isFlickering(*object));
}
