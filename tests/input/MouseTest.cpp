#include <gtest/gtest.h>

#include <memory>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/group/FlxGroup.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;

namespace {

// A 640 x 480 game in a 1280 x 720 window: scale 1.5, bars of 160 window pixels left and right.
headless::HostOptions letterboxed() {
    headless::HostOptions options;
    options.width = 1280;
    options.height = 720;
    options.gameWidth = 640;
    options.gameHeight = 480;
    return options;
}

}  // namespace

TEST(Mouse, PositionThroughTheLetterboxAndEachCamera) {
    headless::HeadlessHost host(nullptr, letterboxed());
    FlxG::camera->scroll.set(30, 40);
    auto hud = std::make_shared<flixel::FlxCamera>(100, 50, 200, 100, 2);
    hud->scroll.set(10, 20);
    FlxG::cameras.add(hud, false);

    host.mouseMove(160 + 150, 300);  // logical (100, 200)
    host.frames(1);
    EXPECT_DOUBLE_EQ(FlxG::mouse.screenX, 100);
    EXPECT_DOUBLE_EQ(FlxG::mouse.screenY, 200);
    EXPECT_DOUBLE_EQ(FlxG::mouse.x, 130);
    EXPECT_DOUBLE_EQ(FlxG::mouse.y, 240);

    // The HUD camera sits at (100, 50), 200 x 100, zoomed 2 about its centre.
    host.mouseMove(160 + 1.5 * 150, 1.5 * 75);  // logical (150, 75): 50 right of and 25 below its corner
    host.frames(1);
    const auto view = FlxG::mouse.getScreenPosition(hud);
    EXPECT_DOUBLE_EQ(view.x, (50 - 100) / 2.0 + 100);
    EXPECT_DOUBLE_EQ(view.y, (25 - 50) / 2.0 + 50);
    const auto world = FlxG::mouse.getWorldPosition(hud);
    EXPECT_DOUBLE_EQ(world.x, view.x + 10);
    EXPECT_DOUBLE_EQ(world.y, view.y + 20);

    // The world position follows the main camera as it stood at the step's input.
    FlxG::camera->scroll.set(0, 0);
    EXPECT_DOUBLE_EQ(FlxG::mouse.x, 150 + 30);
    host.frames(1);
    EXPECT_DOUBLE_EQ(FlxG::mouse.x, 150);
}

TEST(Mouse, OverlapsAsTheGivenCameraPlacesTheObject) {
    headless::HeadlessHost host(nullptr, letterboxed());
    FlxG::camera->scroll.set(100, 0);
    auto hud = std::make_shared<flixel::FlxCamera>(0, 0, 640, 480, 1);
    FlxG::cameras.add(hud, false);

    auto box = std::make_shared<flixel::FlxObject>(200, 100, 50, 50);
    auto fixed = std::make_shared<flixel::FlxObject>(200, 100, 50, 50);
    fixed->scrollFactor.set(0, 0);
    host.mouseMove(160 + 1.5 * 120, 1.5 * 120);  // logical (120, 120)
    host.frames(1);
    EXPECT_TRUE(FlxG::mouse.overlaps(box));        // world x 220 under the scrolled camera
    EXPECT_FALSE(FlxG::mouse.overlaps(box, hud));  // 120 on the unscrolled one
    EXPECT_FALSE(FlxG::mouse.overlaps(fixed));
    host.mouseMove(160 + 1.5 * 220, 1.5 * 120);
    host.frames(1);
    EXPECT_TRUE(FlxG::mouse.overlaps(fixed));
    EXPECT_TRUE(FlxG::mouse.overlaps(box, hud));

    flixel::FlxTypedGroup<flixel::FlxObject> group;
    group.add(std::make_shared<flixel::FlxObject>(0, 0, 10, 10));
    EXPECT_FALSE(FlxG::mouse.overlaps(group, hud));
    group.add(box);
    EXPECT_TRUE(FlxG::mouse.overlaps(group, hud));
    box->exists = false;
    EXPECT_FALSE(FlxG::mouse.overlaps(group, hud));
}

TEST(Mouse, LeftButtonAndWheelPerStep) {
    headless::HeadlessHost host(nullptr, letterboxed());
    host.mouseDown(3);
    host.frames(1);
    EXPECT_FALSE(FlxG::mouse.pressed());
    host.mouseDown(1);
    host.wheel(2);
    host.wheel(1);
    host.frames(1);
    EXPECT_TRUE(FlxG::mouse.pressed());
    EXPECT_TRUE(FlxG::mouse.justPressed());
    EXPECT_EQ(FlxG::mouse.wheel, 3);
    host.wheel(-1);
    host.frames(1);
    EXPECT_FALSE(FlxG::mouse.justPressed());
    EXPECT_EQ(FlxG::mouse.wheel, -1);
    host.mouseUp(1);
    host.frames(1);
    EXPECT_TRUE(FlxG::mouse.justReleased());
    EXPECT_EQ(FlxG::mouse.wheel, 0);

    // A click within one step: pressed now, released in the next.
    host.mouseDown(1);
    host.mouseUp(1);
    host.frames(1);
    EXPECT_TRUE(FlxG::mouse.justPressed());
    host.frames(1);
    EXPECT_TRUE(FlxG::mouse.justReleased());
}
