/*
 * Checks camera following, coordinate mapping, timed effects and the global camera list. Each test
 * builds a headless host, which provides a 1280 by 720 main camera in FlxG, then advances frames
 * and reads the camera's state. The host runs 120 frames per second, so effect lengths in seconds
 * turn directly into frame counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "headless/HeadlessHost.h"

using flixel::FlxCamera;
using flixel::FlxG;

// The follow drift per second is the same whatever the update rate.
TEST(Camera, FollowLerpConvergesAlikeAtEveryUpdateRate) {
    const double lerp = 0.04;
    std::vector<double> after;
    for (int rate : {30, 60, 120, 240}) {
        headless::HeadlessHost host(nullptr);
        // Lets each step pass its own length to the update; a fixed step would hide the difference
        // between the rates.
        FlxG::fixedTimestep = false;
        // The target has no size and lies 1000 to the right of the view's centre at 640, 360, so
        // the scroll heads for 1000, 0.
        auto target = std::make_shared<flixel::FlxObject>(1000 + 640, 360, 0, 0);
        FlxG::camera->follow(target, flixel::FlxCameraFollowStyle::LOCKON, lerp);
        for (int i = 0; i < rate; ++i) host.step(1.0 / rate);
        after.push_back(FlxG::camera->scroll.x);
        EXPECT_NEAR(FlxG::camera->scroll.y, 0, 1e-9);
    }
    // The lerp is the share of the distance covered per 1/60 s. After one second 0.96 to the power
    // 60, about 0.086, of the way is left, so the scroll is near 913.6.
    const double expected = 1000 * (1 - std::pow(1 - lerp, 60));
    for (double x : after) EXPECT_NEAR(x, expected, 1e-6);
}

TEST(Camera, FollowSnapsAtLerpOneAndFocusOnCentresAtOnce) {
    headless::HeadlessHost host(nullptr);
    auto target = std::make_shared<flixel::FlxObject>(100, 100, 20, 40);
    FlxG::camera->follow(target);
    host.frames(1);
    // The target's centre is 100 + 20 / 2 = 110 and 100 + 40 / 2 = 120; subtracting half the view
    // puts it in the middle.
    EXPECT_EQ(FlxG::camera->scroll, flixel::math::FlxPoint(110 - 640, 120 - 360));
    FlxG::camera->follow(nullptr);
    FlxG::camera->focusOn(flixel::math::FlxPoint(0, 0));
    EXPECT_EQ(FlxG::camera->scroll, flixel::math::FlxPoint(-640, -360));
}

TEST(Camera, ZoomScalesAboutTheCentreAndScrollFactorScalesScroll) {
    headless::HeadlessHost host(nullptr);
    FlxCamera camera(10, 20, 200, 100, 2);
    camera.scroll.set(50, 30);
    // (p - scroll * f - half) * zoom + half + position
    EXPECT_DOUBLE_EQ(camera.screenX(150, 1), (150 - 50 - 100) * 2 + 100 + 10);
    // The scroll of 30 counts half at factor 0.5, giving 15, so the result is 15 * 2 + 50 + 20 =
    // 100.
    EXPECT_DOUBLE_EQ(camera.screenY(80, 0.5), (80 - 15 - 50) * 2.0 + 50 + 20);
    EXPECT_TRUE(camera.setField("zoom", 1.5));
    EXPECT_EQ(camera.zoom, 1.5);
    EXPECT_TRUE(camera.scroll.setField("y", 7));
    EXPECT_EQ(camera.getField("scroll.y"), 7);
}

TEST(Camera, EffectsFollowTheirForceRulesAndCallBackOnce) {
    headless::HeadlessHost host(nullptr);
    auto& camera = *FlxG::camera;
    int shakes = 0, flashes = 0, fades = 0;

    camera.shake(0.05, 0.1, [&] { ++shakes; });
    camera.shake(
        0.5, 10, [&] { shakes += 100; }, false);  // ignored while one runs
    // Six frames are 0.05 s of the 0.1 s shake; the seven that follow take it past its end. The
    // callbacks that must not run add 100, so a single stray call shows in the count.
    host.frames(6);
    EXPECT_TRUE(camera.shaking());
    EXPECT_EQ(camera.scroll, flixel::math::FlxPoint(0, 0));
    // The shake moves a separate offset, leaving scroll untouched, and is bounded by its intensity
    // times the camera width, here 64.
    EXPECT_LE(std::abs(camera.shakeOffsetX()), 0.05 * 1280);
    host.frames(7);
    EXPECT_FALSE(camera.shaking());
    EXPECT_EQ(shakes, 1);

    camera.flash(0xFFFFFFFF, 0.5, [&] { ++flashes; });
    camera.flash(0xFFFF0000, 0.5, [&] { flashes += 100; });  // not forced: ignored
    host.frames(60);
    EXPECT_EQ(flashes, 1);
    EXPECT_FALSE(camera.flashing());

    camera.fade(0xFF000000, 0.25, false, [&] { ++fades; });
    host.frames(15);
    // Fifteen frames are 0.125 s, half of the 0.25 s fade.
    EXPECT_NEAR(camera.fadeAlpha(), 0.5, 1e-6);
    camera.fade(0xFF000000, 1, true, [&] { fades += 100; });  // not forced: ignored
    host.frames(16);
    EXPECT_EQ(fades, 1);
    EXPECT_FALSE(camera.fading());
    EXPECT_EQ(camera.fadeAlpha(), 1);  // an out-fade leaves the camera covered
    camera.fade(
        0xFF000000, 0.5, true, [&] { ++fades; }, true);
    host.frames(61);
    EXPECT_EQ(fades, 2);
    EXPECT_EQ(camera.fadeAlpha(), 0);
}

TEST(Camera, TheListDefaultTargetsAndReset) {
    headless::HeadlessHost host(nullptr);
    auto game = FlxG::camera;
    auto hud = std::make_shared<FlxCamera>();
    auto extra = std::make_shared<FlxCamera>();
    // Passing false keeps the camera in the list but out of the default targets.
    FlxG::cameras.add(hud, false);
    FlxG::cameras.add(extra);
    EXPECT_EQ(FlxG::cameras.list, (flixel::CameraList{game, hud, extra}));
    EXPECT_EQ(FlxCamera::defaultCameras, (flixel::CameraList{game, extra}));
    FlxG::cameras.remove(game);
    // The main camera falls to the first one left in the list, even though hud is not a default
    // target.
    EXPECT_EQ(FlxG::camera, hud);
    EXPECT_TRUE(game->destroyed());
    // Resetting to a camera already in the list keeps it and drops the others.
    FlxG::cameras.reset(extra);
    EXPECT_EQ(FlxG::cameras.list, flixel::CameraList{extra});
    EXPECT_EQ(FlxCamera::defaultCameras, flixel::CameraList{extra});
    EXPECT_EQ(FlxG::camera, extra);
    FlxG::cameras.setBgColor(0x00000000);
    EXPECT_EQ(FlxG::cameras.bgColor(), 0u);
}
