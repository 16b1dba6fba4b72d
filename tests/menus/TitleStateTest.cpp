#include <SDL2/SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Alphabet.h"
#include "Conductor.h"
#include "MainMenuState.h"
#include "MenusFixture.h"
#include "NGio.h"
#include "OutdatedSubState.h"
#include "Paths.h"
#include "StoryMenuState.h"
#include "TitleState.h"
#include "flixel/FlxCamera.h"
#include "flixel/addons/transition/TransitionWipe.h"
#include "flixel/sound/FlxSound.h"
#include "openfl/utils/Assets.h"

namespace {

using flixel::FlxG;
using flixel::addons::transition::FlxTransitionableState;

constexpr double kBeatMs = 60000.0 / 102;

class TitleStateTest : public MenusFixture {
protected:
    TitleStateTest() { useGameFolder(); }

    std::shared_ptr<TitleState> startTitle() {
        start<TitleState>();
        return current<TitleState>();
    }

    void waitForBeat(const TitleState& title, int beat) {
        ASSERT_TRUE(waitFor([&] { return title.curBeat >= beat; })) << "beat " << beat;
        ASSERT_EQ(title.curBeat, beat);
    }

    static std::vector<std::string> shownLines(const TitleState& title) {
        std::vector<std::string> lines;
        for (const auto& line : title.textGroup->members)
            lines.push_back(std::static_pointer_cast<Alphabet>(line)->text);
        return lines;
    }

    static bool onScreen(const TitleState& title, const std::shared_ptr<flixel::FlxBasic>& member) {
        return std::find(title.members.begin(), title.members.end(), member) != title.members.end();
    }

    static std::vector<std::vector<std::string>> pairsOf(const std::string& key) {
        return TitleState::splitIntroText(openfl::utils::Assets::getText(Paths::txt(key)));
    }
};

TEST_F(TitleStateTest, TheIntroLinesComeOnTheBeatsOfTheMenuMusic) {
    const auto title = startTitle();
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->logoBl) << "the title picture waits a second";
    wait(0.99);
    EXPECT_FALSE(title->logoBl);
    wait(0.02);
    ASSERT_TRUE(title->logoBl);
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_LT(FlxG::sound.music->volume, 0.05) << "the music fades in from silence";
    EXPECT_TRUE(TitleState::initialized);
    EXPECT_EQ(Conductor::bpm, 102);
    ASSERT_TRUE(FlxTransitionableState::defaultTransIn && FlxTransitionableState::defaultTransOut);
    EXPECT_DOUBLE_EQ(FlxTransitionableState::defaultTransIn->duration, 1.0);
    EXPECT_DOUBLE_EQ(FlxTransitionableState::defaultTransIn->direction.y, -1);
    EXPECT_DOUBLE_EQ(FlxTransitionableState::defaultTransOut->duration, 0.7);
    EXPECT_DOUBLE_EQ(FlxTransitionableState::defaultTransOut->direction.y, 1);
    EXPECT_DOUBLE_EQ(FlxTransitionableState::defaultTransOut->region.width, FlxG::width * 1.4);
    EXPECT_EQ(title->transOut, FlxTransitionableState::defaultTransOut);

    waitForBeat(*title, 1);
    EXPECT_NEAR(Conductor::songPosition, kBeatMs, 1000.0 / 120 + 1e-6);
    EXPECT_EQ(shownLines(*title),
              (std::vector<std::string>{"velloquin42", "glassOrchard", "dunmerrow", "sorrelvane", "brevik"}));
    for (int n = 0; n < 5; ++n) {
        const auto& line = title->textGroup->members[static_cast<std::size_t>(n)];
        EXPECT_DOUBLE_EQ(line->y, 200 + 60 * n);
        EXPECT_NEAR(line->x, (FlxG::width - line->width) / 2, 1e-6) << "centred";
    }
    waitForBeat(*title, 3);
    EXPECT_EQ(shownLines(*title).back(), "present");
    EXPECT_DOUBLE_EQ(title->textGroup->members.back()->y, 500);
    waitForBeat(*title, 4);
    EXPECT_TRUE(shownLines(*title).empty());
    EXPECT_EQ(title->credGroup->length(), 1) << "only the black screen stays in the overlay";

    waitForBeat(*title, 7);
    EXPECT_EQ(shownLines(*title), (std::vector<std::string>{"Made", "with", "Corvanta"}));
    EXPECT_TRUE(title->ngSpr->visible);
    waitForBeat(*title, 8);
    EXPECT_FALSE(title->ngSpr->visible);

    const auto pairs = pairsOf("introText");
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), title->curWacky), pairs.end());
    waitForBeat(*title, 11);
    EXPECT_EQ(shownLines(*title), title->curWacky);
    waitForBeat(*title, 15);
    EXPECT_EQ(shownLines(*title), (std::vector<std::string>{"Quindel", "Vashe", "Zembra"}));
    EXPECT_FALSE(title->skippedIntro);
    waitForBeat(*title, 16);
    EXPECT_TRUE(title->skippedIntro);
    EXPECT_FALSE(onScreen(*title, title->credGroup));
    EXPECT_FALSE(onScreen(*title, title->ngSpr));
    EXPECT_TRUE(FlxG::camera->flashing());
}

TEST_F(TitleStateTest, EnterSkipsTheIntroThenConfirmsAndTheMainMenuFollows) {
    const auto title = startTitle();
    wait(1.1);
    press(SDLK_RETURN);
    EXPECT_TRUE(title->skippedIntro);
    EXPECT_FALSE(title->transitioning);
    EXPECT_FALSE(onScreen(*title, title->credGroup));
    EXPECT_TRUE(FlxG::camera->flashing());

    host->keyDown(SDLK_RETURN);
    host->frames(1);
    EXPECT_TRUE(title->transitioning);
    EXPECT_EQ(title->titleText->animation.name(), "press");
    EXPECT_EQ(soundsPlaying("confirmMenu"), 1);
    host->keyUp(SDLK_RETURN);
    press(SDLK_RETURN);
    EXPECT_TRUE(title->transitioning) << "a confirm while confirming changes nothing";

    wait(1.9);
    EXPECT_EQ(current<TitleState>(), title);
    EXPECT_FALSE(flixel::addons::transition::TransitionWipe::running());
    wait(0.2);
    EXPECT_TRUE(flixel::addons::transition::TransitionWipe::running()) << "the screen wipes closed first";
    ASSERT_TRUE(waitFor([&] { return current<MainMenuState>() != nullptr; }, 1.0));
}

TEST_F(TitleStateTest, APadsStartButtonSkipsTheIntro) {
    const auto title = startTitle();
    wait(1.1);
    host->padAdded(0);
    host->frames(1);
    host->padButton(0, SDL_CONTROLLER_BUTTON_START, true);
    host->frames(1);
    EXPECT_TRUE(title->skippedIntro);
}

TEST_F(TitleStateTest, ABeatWhoseStepIsJumpedOverNeverFires) {
    const auto title = startTitle();
    waitForBeat(*title, 5);
    FlxG::sound.music->time = kBeatMs * 7.5;
    host->frames(2);
    EXPECT_EQ(title->curBeat, 7);
    EXPECT_EQ(shownLines(*title), (std::vector<std::string>{"Made", "with"}));
    EXPECT_FALSE(title->ngSpr->visible);
}

TEST_F(TitleStateTest, EnterInTheFirstSecondLeavesTheOverlayUpUntilTheConfirm) {
    const auto title = startTitle();
    host->frames(5);
    press(SDLK_RETURN);
    EXPECT_TRUE(title->skippedIntro);
    press(SDLK_RETURN);
    EXPECT_FALSE(title->transitioning) << "nothing to confirm before the title picture exists";

    wait(1.0);
    ASSERT_TRUE(title->logoBl);
    EXPECT_TRUE(onScreen(*title, title->credGroup));
    waitForBeat(*title, 1);
    EXPECT_EQ(shownLines(*title).size(), 5u);
    press(SDLK_RETURN);
    EXPECT_TRUE(title->transitioning);
}

TEST_F(TitleStateTest, LaterVisitsSkipTheIntroAndKeepTheMusicGoing) {
    TitleState::initialized = true;
    start<flixel::FlxState>();
    FlxG::sound.playMusic(Paths::music("freakyMenu"), 0.7);
    wait(3.3);
    const double before = FlxG::sound.music->time;

    FlxG::switchState(std::make_shared<TitleState>());
    host->frames(1);
    const auto title = current<TitleState>();
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->logoBl) << "beats before the picture exists leave it alone";
    wait(1.05);
    EXPECT_TRUE(title->skippedIntro);
    EXPECT_FALSE(onScreen(*title, title->credGroup));
    EXPECT_FALSE(FlxTransitionableState::defaultTransIn) << "the transitions are set up once a run";
    EXPECT_GT(FlxG::sound.music->time, before + 900);
    EXPECT_DOUBLE_EQ(FlxG::sound.music->volume, 0.7);
}

TEST_F(TitleStateTest, OnFridaysTheIntroPairComesFromTheWeekendLines) {
    haxe::Date::fixNow(haxe::Date(2024, 0, 5, 12, 0, 0));
    ASSERT_EQ(haxe::Date::now().getDay(), 5);
    const auto title = startTitle();
    const auto pairs = pairsOf("funkyText");
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), title->curWacky), pairs.end());

    wait(1.1);
    press(SDLK_RETURN);
    testing::internal::CaptureStdout();
    press(SDLK_RETURN);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("[Corvanta] GUYS ITS QUINDEL HELL YEAH"), std::string::npos) << log;
}

TEST_F(TitleStateTest, TheWeekListIsFixedUpOnlyWhenTheSaveHoldsOne) {
    struct Case {
        bool saved;
        std::vector<bool> before, after;
    };
    const Case cases[] = {
        {true, std::vector<bool>(7, true), std::vector<bool>(7, true)},
        {true, {false, false}, {true, false, false}},
        {true, {false, true, false, true}, {true, true, false, true}},
        {false, {false, false}, {false, false}},
    };
    for (const auto& c : cases) {
        flixel::util::FlxSave::forgetAllSlots();
        flixel::util::FlxSave slot;
        slot.bind("zembra", "velloquin42");
        if (c.saved)
            slot.data.set("weekUnlocked", haxe::Dynamic::array({haxe::Dynamic(false)}));
        else
            slot.data.remove("weekUnlocked");
        StoryMenuState::weekUnlocked = c.before;
        start<TitleState>();
        EXPECT_EQ(StoryMenuState::weekUnlocked, c.after);
        EXPECT_EQ(FlxG::save.name, "zembra");
        host.reset();
    }
}

TEST_F(TitleStateTest, TheVersionCheckSendsToTheNoticeOnlyWhenAllowed) {
    struct Case {
        bool skip, leftBefore;
        std::string newest;
        bool notice;
    };
    const Case cases[] = {
        {false, false, "v9.9", true},
        {false, false, " vnull ", false},
        {false, true, "v9.9", false},
        {true, false, "v9.9", false},
    };
    for (const auto& c : cases) {
        const auto title = startTitle();
        title->skip = c.skip;
        OutdatedSubState::leftState = c.leftBefore;
        NGio::GAME_VER_NUMS = c.newest;
        title->checkVersionAndContinue();
        host->frames(1);
        EXPECT_EQ(current<OutdatedSubState>() != nullptr, c.notice) << c.newest;
        EXPECT_EQ(current<MainMenuState>() != nullptr, !c.notice) << c.newest;
        host.reset();
    }
}

TEST_F(TitleStateTest, IntroTextIsCutIntoLinesAndPartsWithNothingTrimmed) {
    using Lines = std::vector<std::vector<std::string>>;
    EXPECT_EQ(TitleState::splitIntroText("a--b\nc"), (Lines{{"a", "b"}, {"c"}}));
    EXPECT_EQ(TitleState::splitIntroText("a--b\r\nc--d\n"), (Lines{{"a", "b\r"}, {"c", "d"}, {""}}));
    EXPECT_EQ(TitleState::splitIntroText(""), (Lines{{""}}));
    EXPECT_EQ(TitleState::splitIntroText("x--y--z"), (Lines{{"x", "y", "z"}}));
}

TEST_F(TitleStateTest, WithoutIntroTextTheIntroShowsEmptyLines) {
    lime::utils::Assets::reset();
    library("default", {{"data/other.txt", "x"}});
    registerFonts();
    const auto title = startTitle();
    EXPECT_TRUE(title->curWacky.empty());
    wait(1.05);
    ASSERT_TRUE(title->logoBl);
    for (int beat : {9, 10, 11}) {
        title->curBeat = beat;
        title->beatHit();
    }
    EXPECT_EQ(shownLines(*title), (std::vector<std::string>{"", ""}));
}

}  // namespace

namespace {

TEST(TitleStateSettings, ANewTitleScreenCopiesTheBuiltInTitleAndSkipSettings) {
    const TitleState title;
    EXPECT_FALSE(title.KRVALOGO);
    EXPECT_TRUE(title.skip);
}

}  // namespace
