/*
 * Drives the main menu and the outdated-version notice through a headless host, with key presses
 * and virtual time in place of a player. Each test starts a state, sends keys, lets frames pass
 * and then reads the state's public members, the global sound and camera, or the captured log. A
 * choice in the menu takes effect only after its flicker and fade, so those tests wait for the
 * next state to appear. Screen changes are seen through current, which gives null when another
 * type of state is showing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Config.h"
#include "MainMenuState.h"
#include "MenusFixture.h"
#include "OptionsMenu.h"
#include "OutdatedSubState.h"
#include "Paths.h"
#include "PlayState.h"
#include "TitleState.h"
#include "flixel/FlxCamera.h"
#include "flixel/addons/transition/TransitionWipe.h"
#include "flixel/effects/FlxFlicker.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "openfl/utils/Assets.h"
#include "polymod/Polymod.h"

namespace {

using flixel::FlxG;
using flixel::addons::transition::FlxTransitionableState;
using flixel::addons::transition::TransitionWipe;

class MainMenuTest : public MenusFixture {
protected:
    MainMenuTest() { useGameFolder(); }

    std::shared_ptr<MainMenuState> startMenu() {
        start<MainMenuState>();
        return current<MainMenuState>();
    }

    // Collects text from the direct members only, in the order they were added; a text inside a
    // nested group is not found.
    static std::vector<std::string> texts(const flixel::FlxState& state) {
        std::vector<std::string> found;
        for (const auto& member : state.members)
            if (const auto text = std::dynamic_pointer_cast<flixel::text::FlxText>(member))
                found.push_back(text->text());
        return found;
    }

    // The wipes the title screen makes the defaults.
    static void titleTransitions() {
        using flixel::addons::transition::TransitionData;
        // These defaults are static and outlive the test; the fixture clears them before and after
        // each one.
        FlxTransitionableState::defaultTransIn = std::make_shared<TransitionData>();
        FlxTransitionableState::defaultTransIn->duration = 1.0;
        FlxTransitionableState::defaultTransOut = std::make_shared<TransitionData>();
        FlxTransitionableState::defaultTransOut->duration = 0.7;
    }
};

TEST_F(MainMenuTest, TheFirstArrivalSelectsStoryModeAndFollowsIt) {
    const auto menu = startMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->menuItems->length(), 2);
    const auto& story = menu->menuItems->members[0];
    const auto& options = menu->menuItems->members[1];
    EXPECT_EQ(story->animation.name(), "selected");
    EXPECT_EQ(options->animation.name(), "idle");
    EXPECT_DOUBLE_EQ(story->y, 60);
    EXPECT_DOUBLE_EQ(options->y, 220);
    EXPECT_NEAR(story->x, (FlxG::width - story->width) / 2, 1e-6);
    EXPECT_DOUBLE_EQ(story->scrollFactor.y, 0);
    const auto middle = story->getGraphicMidpoint();
    // The camera follows camFollow, not the item, so the follow point must already sit on the
    // selected item's midpoint on arrival.
    EXPECT_DOUBLE_EQ(menu->camFollow->x, middle.x);
    EXPECT_DOUBLE_EQ(menu->camFollow->y, middle.y);
    EXPECT_EQ(texts(*menu),
              (std::vector<std::string>{"Corvanta version null", std::string(Config::ModName)}));
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_TRUE(FlxG::sound.music->playing()) << "the menu music starts when none plays";

    const double scrollBefore = FlxG::camera->scroll.y;
    wait(2);
    EXPECT_NE(FlxG::camera->scroll.y, scrollBefore) << "the camera moves towards the selected item";
    // The camera has scrolled by now, yet the item's position is unchanged; with its scroll factor
    // of 0 it also stays in place on the screen.
    EXPECT_DOUBLE_EQ(story->y, 60) << "the items stay put";
}

TEST_F(MainMenuTest, ArrowsMoveTheSelectionWithTheScrollSound) {
    const auto menu = startMenu();
    host->keyDown(SDLK_UP);
    host->frames(1);
    // Up from item 0 of two wraps round to item 1; the Down below wraps from 1 back to 0.
    EXPECT_EQ(menu->curSelected, 1);
    EXPECT_EQ(soundsPlaying("scrollMenu"), 1);
    EXPECT_EQ(menu->menuItems->members[1]->animation.name(), "selected");
    EXPECT_EQ(menu->menuItems->members[0]->animation.name(), "idle");
    host->keyUp(SDLK_UP);
    host->frames(1);
    host->keyDown(SDLK_DOWN);
    host->frames(1);
    EXPECT_EQ(menu->curSelected, 0);
    // The count is of sounds playing now, so 2 means the sound of the first move is still running
    // two frames later and the second did not cut it off.
    EXPECT_EQ(soundsPlaying("scrollMenu"), 2);
}

TEST_F(MainMenuTest, AQuietMusicIsLiftedTowardsPointEight) {
    start<flixel::FlxState>();
    // Music is started from an empty state first, so the menu finds one already playing and raises
    // its volume instead of starting its own at another level.
    FlxG::sound.playMusic(Paths::music("freakyMenu"), 0.2);
    FlxG::switchState(std::make_shared<MainMenuState>());
    host->frames(1);
    wait(1);
    // The volume rises by about 0.5 a second: 0.2 becomes 0.7 after one second. The next second
    // would give 1.2, but the rise ends near 0.8 and then holds. The tolerance covers the extra
    // frame and the last step.
    EXPECT_NEAR(FlxG::sound.music->volume, 0.7, 0.01);
    wait(1);
    EXPECT_NEAR(FlxG::sound.music->volume, 0.8, 0.01);
    const double settled = FlxG::sound.music->volume;
    wait(1);
    EXPECT_DOUBLE_EQ(FlxG::sound.music->volume, settled);
}

TEST_F(MainMenuTest, OptionsFadesTheOtherItemAndOpensTheOptionsWithoutAWipe) {
    titleTransitions();
    const auto menu = startMenu();
    // Outlasts the 1.0 second opening transition set above, so the menu is taking input when the
    // keys arrive.
    wait(1.1);
    press(SDLK_DOWN);
    host->keyDown(SDLK_RETURN);
    host->frames(1);
    EXPECT_TRUE(menu->selectedSomethin);
    EXPECT_TRUE(flixel::effects::FlxFlicker::isFlickering(*menu->magenta));
    EXPECT_TRUE(flixel::effects::FlxFlicker::isFlickering(*menu->menuItems->members[1]));
    host->keyUp(SDLK_RETURN);
    // Up would change the selection and Escape would leave for the title, so both show that input
    // is locked after the choice.
    for (int key : {SDLK_UP, SDLK_ESCAPE}) press(key);
    EXPECT_EQ(menu->curSelected, 1) << "input is ignored once chosen";

    wait(0.45);
    EXPECT_FALSE(menu->menuItems->members[0]->alive) << "story mode has faded out";
    ASSERT_TRUE(waitFor([&] { return current<OptionsMenu>() != nullptr; }, 0.7));
    // A default wipe of 0.7 seconds is set, so a plain state switch would be able to run one; none
    // may be running once the options are open.
    EXPECT_FALSE(TransitionWipe::running());
}

TEST_F(MainMenuTest, StoryModePlaysTheTestSongAsASingleSong) {
    const auto menu = startMenu();
    // The capture starts before the key press because the lines compared below are printed on the
    // way from the choice to the song.
    testing::internal::CaptureStdout();
    press(SDLK_RETURN);
    ASSERT_TRUE(waitFor([&] { return current<PlayState>() != nullptr; }, 1.5));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(PlayState::SONG["song"].toString(), "test");
    EXPECT_TRUE(PlayState::SONG["validScore"].toBool());
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 1);
    EXPECT_EQ(PlayState::storyWeek, 7);
    EXPECT_EQ(Paths::currentLevel, std::optional<std::string>("week7"));
    const auto selected = log.find("test selected");
    const auto week = log.find("CUR WEEK7");
    ASSERT_NE(selected, std::string::npos) << log;
    ASSERT_NE(week, std::string::npos) << log;
    EXPECT_LT(selected, week);
}

// Each case breaks the song in a different way after the game folder is in place, then expects the
// same recovery: a visible message, no song left selected, the items restored and input accepted
// again.
TEST_F(MainMenuTest, ATestChartThatCannotBeReadIsShownAndTheMenuStays) {
    struct Case {
        const char* what;
        std::function<void()> breakChart;
    };
    const Case cases[] = {
        {"missing",
         [this] {
             library("default", {{"data/other.txt", "x"}});
         }},
        // A mod's broken chart laid over the game's.
        {"malformed",
         [this] {
             folder.write("mods/broken/data/test/test.json", R"({"song": {"song": "test", "notes": 4)");
             polymod::Polymod::init({(folder.path() / "mods").string(), {"broken"}});
         }},
        {"music that is no sound",
         [this] {
             folder.write("mods/broken/songs/test/Inst.ogg", "not a sound");
             polymod::Polymod::init({(folder.path() / "mods").string(), {"broken"}});
         }},
    };
    for (const auto& c : cases) {
        // Every round needs fresh libraries, or the damage done by the previous case would carry
        // over. The game folder is registered before breakChart, which then replaces a library or
        // lays a mod over it.
        lime::utils::Assets::reset();
        useGameFolder();
        c.breakChart();
        start<MainMenuState>({.wantGL = capturing()});
        const auto menu = current<MainMenuState>();
        EXPECT_FALSE(menu->errorText->visible);
        press(SDLK_RETURN);
        wait(1.2);
        EXPECT_EQ(current<MainMenuState>(), menu) << c.what;
        // This holds in the music case too, where the chart itself is readable: SONG may not keep
        // a chart whose song failed to start.
        EXPECT_TRUE(PlayState::SONG.isNull()) << c.what;
        EXPECT_TRUE(menu->errorText->visible) << c.what;
        EXPECT_NE(menu->errorText->text().find("Could not start the song: "), std::string::npos) << c.what;
        EXPECT_NE(menu->errorText->text().find("test"), std::string::npos) << "it names the chart";
        EXPECT_FALSE(menu->selectedSomethin);
        // Choosing an item flickers it and fades the other, so a failed start has to bring back
        // life, visibility and full alpha on both.
        for (const auto& item : menu->menuItems->members) {
            EXPECT_TRUE(item->alive && item->visible) << c.what;
            EXPECT_DOUBLE_EQ(item->alpha, 1) << c.what;
        }
        capture(std::string("chart-") + c.what);
        press(SDLK_DOWN);
        EXPECT_EQ(menu->curSelected, 1) << "the menu answers again";
        // Ends this round's host before the next one resets the asset libraries.
        host.reset();
    }
}

TEST_F(MainMenuTest, BackReturnsToTheTitleScreen) {
    startMenu();
    press(SDLK_ESCAPE);
    EXPECT_TRUE(current<TitleState>());
}

// Starts on the notice itself, so the tests do not depend on the title screen's own check for when
// to show it.
class OutdatedTest : public MenusFixture {
protected:
    OutdatedTest() {
        useGameFolder();
        start<OutdatedSubState>();
    }
};

TEST_F(OutdatedTest, AcceptOpensTheSourcePageAndStays) {
    const auto notice = current<OutdatedSubState>();
    ASSERT_TRUE(notice);
    // The notice text is expected to be the last member added; anything added after it would make
    // this cast fail or pick another text.
    const auto text = std::dynamic_pointer_cast<flixel::text::FlxText>(notice->members.back());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), OutdatedSubState::kNotice);
    EXPECT_NEAR(text->y, (FlxG::height - text->height) / 2, 1e-6);

    testing::internal::CaptureStdout();
    press(SDLK_RETURN);
    press(SDLK_RETURN);
    const std::string log = testing::internal::GetCapturedStdout();
    const std::string opened = "would open " + OutdatedSubState::sourceCodePage;
    const auto first = log.find(opened);
    ASSERT_NE(first, std::string::npos) << log;
    // Searching from first + 1 finds a second occurrence, so one opening for two presses would
    // fail.
    EXPECT_NE(log.find(opened, first + 1), std::string::npos) << "each accept opens it again";
    EXPECT_EQ(current<OutdatedSubState>(), notice);
    EXPECT_FALSE(OutdatedSubState::leftState);
}

TEST_F(OutdatedTest, BackLeavesForTheMainMenuForTheRestOfTheRun) {
    press(SDLK_ESCAPE);
    // Only leaving with Back sets this static flag; the accept test above checks that it stays
    // false.
    EXPECT_TRUE(OutdatedSubState::leftState);
    EXPECT_TRUE(current<MainMenuState>());
}

}  // namespace
