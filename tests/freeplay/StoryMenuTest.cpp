/*
 * Plays through the story menu with key presses and checks the browsing of weeks, the difficulty
 * selector, the week score, locked weeks and the start of a week's run. Selection changes show at
 * once in curWeek and curDifficulty, while positions, colours and scores move over later frames,
 * so tests wait before reading those. Accept fills PlayState's static fields immediately and
 * switches state about a second later. Unlocked weeks, mod files and transitions are set before
 * open().
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "Highscore.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlayState.h"
#include "ScreensFixture.h"
#include "StoryMenuState.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/addons/transition/TransitionData.h"

namespace {

class StoryMenuTest : public ScreensFixture {
protected:
    std::shared_ptr<StoryMenuState> open() {
        start<StoryMenuState>();
        host->frames(1);
        return current<StoryMenuState>();
    }

    // Static and without arguments, so it can be handed to waitFor() as it is.
    static bool inSongPlay() {
        return std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state()) != nullptr;
    }
};

TEST_F(StoryMenuTest, OpensOnTheTutorialWithAWhiteBandAndNothingDimmed) {
    auto screen = open();
    ASSERT_EQ(screen->grpWeekText->length(), 7);
    EXPECT_EQ(screen->grpLocks->length(), 0);
    for (const auto& item : screen->grpWeekText->members) {
        EXPECT_DOUBLE_EQ(item->alpha, 1);
        // A title 380 wide is centred on a screen 1280 wide: x is 450.
        EXPECT_DOUBLE_EQ(item->x, (1280 - 380) / 2.0);
    }
    EXPECT_EQ(screen->yellowBG->color.value(), 0xFFFFFFFFu);
    EXPECT_EQ(screen->txtTracklist->text(), "TRACKS\nTUTORIAL\n");
    EXPECT_EQ(screen->txtWeekTitle->text(), "");
    EXPECT_EQ(screen->scoreText->text(), "WEEK SCORE:0");
    EXPECT_TRUE(screen->difficultySelectors->visible);
    // Slot 0 is the opponent, slot 1 the player and slot 2 the girlfriend; the tests below use the
    // same indices.
    const std::vector<std::string> portraits = {"dad", "bf", "gf"};
    for (std::size_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(screen->grpWeekCharacters->members[slot]->animation.name(), portraits[slot]);
    EXPECT_DOUBLE_EQ(screen->leftArrow->y, 476);
    EXPECT_DOUBLE_EQ(screen->txtTracklist->y, 500);
    EXPECT_TRUE(Highscore::songScores.has("week0")) << "the week score looked at is stored as 0";
}

TEST_F(StoryMenuTest, WeeksWrapWithTheirSoundTitleTracksAndColour) {
    auto screen = open();
    press(SDLK_UP);
    EXPECT_EQ(screen->curWeek, 6) << "up on the first week selects the last";
    EXPECT_TRUE(soundPlaying(Paths::sound("scrollMenu"), 1));
    EXPECT_EQ(screen->txtWeekTitle->text(), "HATING SIMULATOR FT. TAVERCLE");
    // The title is aligned to the right with a margin of 10, so its x depends on the width of the
    // current text.
    EXPECT_DOUBLE_EQ(screen->txtWeekTitle->x, 1280 - (screen->txtWeekTitle->width + 10));
    EXPECT_EQ(screen->grpWeekCharacters->members[0]->animation.name(), "senpai");
    // Allows the new colour time to arrive; band and track list must end on the same one.
    wait(0.2);
    EXPECT_EQ(screen->yellowBG->color.value(), 0xFFFFAA6Fu);
    EXPECT_EQ(screen->txtTracklist->color.value(), 0xFFFFAA6Fu);
    EXPECT_DOUBLE_EQ(screen->grpWeekText->members[6]->alpha, 1);
    EXPECT_DOUBLE_EQ(screen->grpWeekText->members[0]->alpha, 0.6);

    press(SDLK_DOWN);
    EXPECT_EQ(screen->curWeek, 0) << "down on the last week selects the first";
    press(SDLK_DOWN);
    EXPECT_EQ(screen->txtTracklist->text(), "TRACKS\nRAZOZOR\nFRESH\nDADBATTLE\n");
    EXPECT_EQ(screen->txtWeekTitle->text(), "DADDY DEAREST");
    // The titles glide to 480 + 120 * (week - curWeek). With week 1 chosen, week 3 goes to 720 and
    // week 0 to 360.
    wait(2);
    EXPECT_NEAR(screen->grpWeekText->members[1]->y, 480, 0.5) << "the chosen week settles at 480";
    EXPECT_NEAR(screen->grpWeekText->members[3]->y, 720, 0.5);
    EXPECT_NEAR(screen->grpWeekText->members[0]->y, 360, 0.5);
}

TEST_F(StoryMenuTest, TheOpponentPortraitIsFittedWithoutGrowing) {
    auto screen = open();
    const auto& opponent = screen->grpWeekCharacters->members[0];
    const double width = opponent->width;
    // Fourteen steps are two full rounds of the seven weeks, back on the tutorial. If the portrait
    // were scaled from its already scaled width at each change, the error would build up and the
    // width would differ here.
    for (int week = 0; week < 14; ++week) press(SDLK_DOWN);
    EXPECT_EQ(opponent->animation.name(), "dad");
    EXPECT_DOUBLE_EQ(opponent->width, width);
    EXPECT_DOUBLE_EQ(opponent->scale.x, 0.5);
    EXPECT_DOUBLE_EQ(opponent->offset.x, 120);
    // Six more steps reach week 6, whose portrait has a scale and offset of its own.
    for (int week = 0; week < 6; ++week) press(SDLK_DOWN);
    EXPECT_EQ(opponent->animation.name(), "senpai");
    EXPECT_DOUBLE_EQ(opponent->scale.x, 0.7);
    EXPECT_DOUBLE_EQ(opponent->offset.y, 0);
}

TEST_F(StoryMenuTest, DifficultyWrapsWithoutASoundAndDropsIntoPlace) {
    auto screen = open();
    press(SDLK_LEFT);
    EXPECT_EQ(screen->curDifficulty, 0);
    EXPECT_EQ(screen->sprDifficulty->animation.name(), "easy");
    // The offset depends on the difficulty, 20 for easy and 70 for normal, since the images
    // differ.
    EXPECT_DOUBLE_EQ(screen->sprDifficulty->offset.x, 20);
    EXPECT_FALSE(soundPlaying(Paths::sound("scrollMenu"), 1));
    press(SDLK_LEFT);
    EXPECT_EQ(screen->curDifficulty, 2) << "left on easy gives hard";
    press(SDLK_RIGHT);
    EXPECT_EQ(screen->curDifficulty, 0) << "right on hard gives easy";
    press(SDLK_RIGHT);
    EXPECT_EQ(screen->sprDifficulty->animation.name(), "normal");
    EXPECT_DOUBLE_EQ(screen->sprDifficulty->offset.x, 70);
    wait(0.2);
    // The sprite comes to rest 15 below the arrow's y of 476, fully opaque, within 0.2 s.
    EXPECT_DOUBLE_EQ(screen->sprDifficulty->y, 476 + 15);
    EXPECT_DOUBLE_EQ(screen->sprDifficulty->alpha, 1);
}

TEST_F(StoryMenuTest, TheWeekScoreMovesByHalfTheGap) {
    auto screen = open();
    Highscore::saveWeekScore(1, 1000, 1);
    // Worked by hand so that the first frame takes the key and the next one, the first recorded,
    // makes the first step.
    host->keyDown(SDLK_DOWN);
    host->frames(1);
    host->keyUp(SDLK_DOWN);
    std::vector<int> shown;
    for (int frame = 0; frame < 8; ++frame) {
        host->frames(1);
        shown.push_back(screen->lerpScore);
    }
    // A step adds half the gap without its fraction: 875 + 62.5 gives 937. From 984 the step leads
    // to 992, which is 8 away and close enough to be set to 1000.
    EXPECT_EQ(shown, (std::vector<int>{500, 750, 875, 937, 968, 984, 1000, 1000}));
    EXPECT_EQ(screen->scoreText->text(), "WEEK SCORE:1000");
    press(SDLK_UP);
    shown.clear();
    // The value is recorded before the frame here, because press() has already run one step down
    // to 500. At the end 15 would go to 7, which is near enough to become 0.
    for (int frame = 0; frame < 7; ++frame) {
        shown.push_back(screen->lerpScore);
        host->frames(1);
    }
    EXPECT_EQ(shown, (std::vector<int>{500, 250, 125, 62, 31, 15, 0}));
}

TEST_F(StoryMenuTest, WeekScoresAtTheEndsOfTheIntRangeCountAcrossTheWholeGap) {
    // Weeks 1 and 2 hold the two extremes on normal, the difficulty the menu opens with. Moving
    // between them spans 4294967295, more than an int holds; halving it takes about 29 frames,
    // inside the helper's limit of 120.
    Highscore::saveWeekScore(1, INT_MAX, 1);
    Highscore::saveWeekScore(2, INT_MIN, 1);  // a hostile save slot
    auto screen = open();
    for (const auto& [key, best] :
         {std::pair{SDLK_DOWN, INT_MAX}, {SDLK_DOWN, INT_MIN}, {SDLK_UP, INT_MAX}}) {
        press(key);
        ASSERT_EQ(screen->intendedScore, best);
        expectCountsTo(screen->lerpScore, best);
        EXPECT_EQ(screen->scoreText->text(), "WEEK SCORE:" + std::to_string(best));
    }
}

TEST_F(StoryMenuTest, ALockedWeekShowsALockHidesTheSelectorAndIgnoresAccept) {
    // Week 2 is locked by its false and weeks 3 to 6 by lying past the end of the list, which
    // makes five locks. A lock's ID is its week.
    StoryMenuState::weekUnlocked = {true, true, false};
    auto screen = open();
    ASSERT_EQ(screen->grpLocks->length(), 5) << "weeks 2 to 6, the list being short";
    const auto& lock = screen->grpLocks->members[0];
    EXPECT_EQ(lock->ID, 2);
    // The title's x, its width and a gap of 10 put the lock just to the right of the title.
    EXPECT_DOUBLE_EQ(lock->x, 450 + 380 + 10);
    wait(2);
    EXPECT_NEAR(lock->y, screen->grpWeekText->members[2]->y, 0.5) << "the lock follows its item";
    EXPECT_EQ(lock->animation.name(), "lock");

    press(SDLK_DOWN);
    press(SDLK_DOWN);
    EXPECT_FALSE(screen->difficultySelectors->visible);
    // Week 2 is the chosen one and would be at full alpha if it were unlocked.
    EXPECT_DOUBLE_EQ(screen->grpWeekText->members[2]->alpha, 0.6);
    press(SDLK_RIGHT);
    EXPECT_EQ(screen->curDifficulty, 2) << "the hidden selector still moves";
    press(SDLK_RETURN);
    EXPECT_FALSE(screen->selectedWeek);
    EXPECT_FALSE(soundPlaying(Paths::sound("confirmMenu"), 1));
    // Longer than the one-second delay before a run starts, so a start that was wrongly scheduled
    // would show by now.
    wait(1.5);
    EXPECT_EQ(current<StoryMenuState>(), screen);
}

TEST_F(StoryMenuTest, AcceptStartsTheWeeksRunASecondLater) {
    auto screen = open();
    press(SDLK_DOWN);
    // From normal, left gives easy and left again wraps to hard, which is the 2 expected below.
    press(SDLK_LEFT);
    press(SDLK_LEFT);
    press(SDLK_RETURN);
    EXPECT_TRUE(soundPlaying(Paths::sound("confirmMenu"), 1));
    EXPECT_TRUE(screen->grpWeekText->members[1]->isFlashing);
    EXPECT_EQ(screen->grpWeekCharacters->members[1]->animation.name(), "bfConfirm");
    // The run is fully described in PlayState's static fields as soon as the key is handled,
    // before the state switches; the playlist holds the week's songs in playing order.
    EXPECT_EQ(PlayState::storyPlaylist, (std::vector<std::string>{"Razozor", "Fresh", "Dadbattle"}));
    EXPECT_TRUE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 2);
    EXPECT_EQ(PlayState::storyWeek, 1);
    EXPECT_EQ(PlayState::campaignScore, 0);
    EXPECT_EQ(PlayState::SONG["song"].toString(), "Razozor");

    press(SDLK_ESCAPE);
    press(SDLK_UP);
    EXPECT_EQ(screen->curWeek, 1) << "browsing and back are ignored once a week is chosen";
    EXPECT_FALSE(screen->movedBack);
    // Brackets the delay from both sides: no song yet after 0.9 s, but one within the next 0.2 s.
    wait(0.9);
    ASSERT_FALSE(inSongPlay());
    EXPECT_TRUE(waitFor(inSongPlay, 0.2));
    EXPECT_EQ(Paths::currentLevel, "week1");
}

// Under the real 0.7 s wipe out the menu still updates after Back; an Enter then starts no week.
TEST_F(StoryMenuTest, BackLeavesForTheMainMenuAndAcceptIsIgnoredAfterIt) {
    using flixel::addons::transition::FlxTransitionableState;
    using flixel::addons::transition::TransitionData;
    // The menu takes its wipes from these shared defaults, so they are set before open().
    FlxTransitionableState::defaultTransIn = std::make_shared<TransitionData>();
    FlxTransitionableState::defaultTransIn->duration = 1.0;
    FlxTransitionableState::defaultTransOut = std::make_shared<TransitionData>();
    FlxTransitionableState::defaultTransOut->duration = 0.7;
    auto screen = open();
    // The wipe in lasts 1.0 s and has to be over, so that Back is pressed on a settled menu.
    wait(1.1);  // the wipe in
    press(SDLK_ESCAPE);
    ASSERT_EQ(current<StoryMenuState>(), screen) << "the wipe out is running";
    EXPECT_TRUE(screen->movedBack);
    EXPECT_TRUE(soundPlaying(Paths::sound("cancelMenu"), 1));
    // Enter falls within the 0.7 s wipe out, while the menu is still the current state.
    press(SDLK_RETURN);
    ASSERT_EQ(current<StoryMenuState>(), screen);
    EXPECT_FALSE(screen->selectedWeek);
    EXPECT_FALSE(soundPlaying(Paths::sound("confirmMenu"), 1));
    EXPECT_TRUE(
        waitFor([] { return std::dynamic_pointer_cast<MainMenuState>(flixel::FlxG::state()) != nullptr; }));
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_TRUE(PlayState::storyPlaylist.empty());
}

// A week whose first song cannot be played: its chart unreadable, or its music no sound.
TEST_F(StoryMenuTest, AWeekWhoseChartCannotBeReadIsReportedAndBrowsingGoesOn) {
    modFile("data/razozor/razozor.json", "{\"song\": ");
    // Fresh gets a readable chart, so its failure must come from the music and not from the chart.
    modFile("data/fresh/fresh.json", R"({"song":{"song":"Fresh","notes":[],"bpm":100}})");
    modFile("songs/fresh/Inst.ogg", "no sound at all");
    auto screen = open();
    press(SDLK_DOWN);
    press(SDLK_RETURN);
    EXPECT_TRUE(screen->errorText->visible);
    EXPECT_NE(screen->errorText->text().find("razozor"), std::string::npos) << screen->errorText->text();
    // Week 2's first song here has an undecodable instrumental.
    screen->weekData[2] = {"Fresh"};
    press(SDLK_DOWN);
    press(SDLK_RETURN);
    EXPECT_NE(screen->errorText->text().find("music cannot be decoded: songs:assets/songs/fresh/Inst.ogg"),
              std::string::npos)
        << screen->errorText->text();
    press(SDLK_UP);
    // Two failed accepts must leave no trace: no chosen week, no flashing title and no story mode,
    // or browsing would be blocked.
    EXPECT_FALSE(screen->selectedWeek);
    EXPECT_FALSE(screen->grpWeekText->members[1]->isFlashing);
    EXPECT_FALSE(PlayState::isStoryMode);
    // Outlasts the one-second start delay, to show that neither failed accept left a switch
    // pending.
    wait(1.5);
    EXPECT_EQ(current<StoryMenuState>(), screen);
    press(SDLK_UP);
    EXPECT_EQ(screen->curWeek, 0);
    // The tutorial still starts after the failures, which shows that accepting works again.
    press(SDLK_RETURN);
    EXPECT_TRUE(waitFor(inSongPlay, 1.5));
    EXPECT_EQ(PlayState::SONG["song"].toString(), "Tutorial");
}

}  // namespace
