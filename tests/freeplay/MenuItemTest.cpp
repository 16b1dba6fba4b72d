/*
 * Steps the story menu's week titles and portraits by hand, with a fixed time per update, and
 * checks where they settle, how they flash and which animation they show. An empty state is
 * started first because the objects are made inside a running game. Titles get their row through
 * targetY and their flash rhythm through fakeFramerate.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuCharacter.h"
#include "MenuItem.h"
#include "ScreensFixture.h"

namespace {

using MenuItemTest = ScreensFixture;

// The items are made inside a running game so the frame rate they measure is the engine's.
std::shared_ptr<MenuItem> itemAt(double targetY) {
    auto item = std::make_shared<MenuItem>(0, 466, 3);
    item->targetY = targetY;
    return item;
}

// One letter per update, read after it: w for white, c for the flash tint, and ? for another
// colour, which makes the comparison fail.
std::string tints(MenuItem& item, int updates) {
    std::string seen;
    for (int i = 0; i < updates; ++i) {
        item.update(1.0 / 120);
        seen += item.week->color.value() == 0xFFFFFFFFu   ? 'w'
                : item.week->color.value() == 0xFF33FFFFu ? 'c'
                                                          : '?';
    }
    return seen;
}

TEST_F(MenuItemTest, ItemsSettleOnTheirRowsAndFlashAtATenthOfTheRate) {
    start<flixel::FlxState>();
    host->frames(1);
    auto below = itemAt(2), above = itemAt(-1);
    EXPECT_EQ(below->fakeFramerate, 12);
    EXPECT_EQ(below->week->frameWidth, 380) << "the week's title image";
    for (int i = 0; i < 200; ++i) {
        below->update(1.0 / 120);
        above->update(1.0 / 120);
    }
    // A row is 120 high and row 0 lies at 480: 480 + 2 * 120 = 720 and 480 - 120 = 360.
    EXPECT_NEAR(below->y, 720, 1e-6);
    EXPECT_NEAR(above->y, 360, 1e-6);

    EXPECT_EQ(tints(*below, 30), std::string(30, 'w')) << "not flashing: white";
    below->flashingInt = 0;
    below->startFlashing();
    // The counter is raised before it is tested, and the second half of each 12 updates is tinted.
    // Counts 1 to 5 are therefore white, 6 to 11 tinted and 12 to 17 white, which is why the first
    // run has five letters.
    EXPECT_EQ(tints(*below, 29),
              "wwwww"
              "cccccc"
              "wwwwww"
              "cccccc"
              "wwwwww");
}

TEST_F(MenuItemTest, TheFlashPeriodIsNeverZero) {
    start<flixel::FlxState>();
    EXPECT_EQ(MenuItem::flashPeriodFor(1.0 / 60), 6);
    EXPECT_EQ(MenuItem::flashPeriodFor(0.1), 1);
    // 0.3 s is about 3.3 frames a second, a tenth of which rounds to 0; the period is held at 1,
    // as the counter is taken modulo it.
    EXPECT_EQ(MenuItem::flashPeriodFor(0.3), 1) << "a very long frame";
    EXPECT_EQ(MenuItem::flashPeriodFor(0), 12) << "no frame measured: the engine's rate";

    MenuItem item(0, 0, 0);
    item.fakeFramerate = 1;
    EXPECT_EQ(tints(item, 3), "ccc") << "a period of one is tinted all the time";
}

TEST_F(MenuItemTest, PortraitsHoldEveryAnimationAndTheConfirmStopsOnItsLastFrame) {
    start<flixel::FlxState>();
    MenuCharacter player(0, "bf");
    EXPECT_EQ(player.character, "bf");
    EXPECT_EQ(player.animation.name(), "bf");
    EXPECT_DOUBLE_EQ(player.width, player.frameWidth);
    for (const char* name :
         {"bfConfirm", "gf", "dad", "spooky", "pico", "mom", "parents-christmas", "senpai"}) {
        player.animation.play(name);
        EXPECT_EQ(player.animation.name(), name);
    }
    player.animation.play("bfConfirm");
    // 240 updates of 1/120 s are two seconds, enough for the confirm to end and hold its last
    // frame.
    for (int i = 0; i < 240; ++i) player.update(1.0 / 120);
    EXPECT_TRUE(player.animation.finished());
    EXPECT_EQ(player.animation.curAnim()->curFrame(), player.animation.curAnim()->numFrames() - 1);
    EXPECT_EQ(player.character, "bf");
}

}  // namespace
