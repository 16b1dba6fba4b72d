/*
 * Drives the free-play screen inside a running game: keys are sent, frames are run, and the
 * screen's fields, the music slot and the captured log are compared with expected values. A test
 * first lays down what the screen reads as it opens, such as mod files, unlocked weeks or a
 * library lacking a file, then calls open() and presses keys. Accept leads to PlayState and Back
 * to MainMenuState, and the tests wait for those switches with waitFor instead of counting frames.
 * The chosen song travels through PlayState's static fields and the scores through Highscore's, so
 * both can be read after the screen is gone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Conductor.h"
#include "FreeplayState.h"
#include "Highscore.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlayState.h"
#include "ScreensFixture.h"
#include "StoryMenuState.h"
#include "flixel/sound/FlxSound.h"
#include "openfl/media/Sound.h"
#include "support/Libraries.h"

namespace {

class FreeplayTest : public ScreensFixture {
protected:
    // One frame is run after the start, so the screen has been through an update before a test
    // reads it. Mod files, unlocked weeks and a replaced library have to be in place before this
    // call, as the rows are expected to reflect them on return.
    std::shared_ptr<FreeplayState> open() {
        start<FreeplayState>();
        host->frames(1);
        return current<FreeplayState>();
    }

    static std::vector<std::string> names(const FreeplayState& screen) {
        std::vector<std::string> result;
        for (const auto& song : screen.songs) result.push_back(song.songName);
        return result;
    }
};

// Weeks 1 to 6 in order, three songs to a week. With Tutorial in front, entry i stands on row i +
// 1: Monster is entry 5 and row 6, Thorns is entry 17 and row 18.
const std::vector<std::string> kWeekSongs = {"Razozor", "Fresh", "Dadbattle", "Spookeez", "South",
                                             "Monster", "Pico",  "Philly",    "Blammed",  "Satin-Panties",
                                             "High",    "Milf",  "Cocoa",     "Eggnog",   "Winter-Horrorland",
                                             "Senpai",  "Roses", "Thorns"};

TEST_F(FreeplayTest, ListsTheFileThenEveryUnlockedWeekThenTest) {
    auto screen = open();
    std::vector<std::string> expected = {"Tutorial"};
    expected.insert(expected.end(), kWeekSongs.begin(), kWeekSongs.end());
    expected.push_back("test");
    EXPECT_EQ(names(*screen), expected);
    // An entry read from the file gets week 1, though the story menu has Tutorial as week 0.
    EXPECT_EQ(screen->songs.front().week, 1);
    EXPECT_EQ(screen->songs.front().songCharacter, "gf");
    // South and Monster share a week but not an icon, so the character goes with the song, not the
    // week. Row 15 is Winter-Horrorland, the same case in week 5.
    EXPECT_EQ(screen->songs[5].songCharacter, "spooky");
    EXPECT_EQ(screen->songs[6].songCharacter, "monster");
    EXPECT_EQ(screen->songs[15].songCharacter, "monster-christmas");
    EXPECT_EQ(screen->songs[18].songCharacter, "spirit");
    EXPECT_EQ(screen->songs.back().week, 7);
    EXPECT_EQ(screen->songs.back().songCharacter, "bf");
    // One row from the file, 18 week songs and test make 20. Icons run parallel to the rows, so
    // icon 3 tracks row 3.
    ASSERT_EQ(screen->grpSongs->length(), 20);
    ASSERT_EQ(screen->iconArray.size(), 20u);

    // The first row is the selected one; every other row and icon is dimmed.
    EXPECT_DOUBLE_EQ(screen->grpSongs->members[0]->alpha, 1);
    EXPECT_DOUBLE_EQ(screen->grpSongs->members[1]->alpha, 0.6);
    EXPECT_DOUBLE_EQ(screen->iconArray[0]->alpha, 1);
    EXPECT_DOUBLE_EQ(screen->iconArray[19]->alpha, 0.6);
    EXPECT_EQ(screen->iconArray[3]->sprTracker, screen->grpSongs->members[3]);
    EXPECT_EQ(screen->diffText->text(), "NORMAL");
}

TEST_F(FreeplayTest, LockedOrMissingWeeksAddNoRows) {
    // The index is the week. Week 2 is locked by its false, and weeks 4 to 6 lie past the end of
    // the list, which counts as locked too. Weeks 1 and 3 remain, between Tutorial and test, which
    // do not depend on this list.
    StoryMenuState::weekUnlocked = {true, true, false, true};
    auto screen = open();
    const std::vector<std::string> expected = {"Tutorial", "Razozor", "Fresh",   "Dadbattle",
                                               "Pico",     "Philly",  "Blammed", "test"};
    EXPECT_EQ(names(*screen), expected);
}

TEST_F(FreeplayTest, WithoutTheSongListFileTheWeeksAreListedAndTheReasonShown) {
    // A missing list costs just the Tutorial row: the screen still opens, with Razozor first, and
    // names the file in its error text.
    ASSERT_TRUE(testsupport::registerDefaultLibraryWithout(gameDir(), "data/freeplaySonglist.txt"));
    auto screen = open();
    std::vector<std::string> expected = kWeekSongs;
    expected.push_back("test");
    EXPECT_EQ(names(*screen), expected);
    EXPECT_TRUE(screen->errorText->visible);
    EXPECT_NE(screen->errorText->text().find("freeplaySonglist"), std::string::npos)
        << screen->errorText->text();
}

TEST_F(FreeplayTest, WeekInstrumentalsAreCachedStillEncoded) {
    open();
    for (const char* song : {"Razozor", "Winter-Horrorland", "Thorns"}) {
        // The cache is asked before getSound() is called, so a hit cannot come from the lookup on
        // the next line.
        ASSERT_TRUE(openfl::utils::Assets::cache.hasSound(Paths::inst(song))) << song;
        EXPECT_FALSE(openfl::utils::Assets::getSound(Paths::inst(song))->playsFromMemory()) << song;
    }
}

TEST_F(FreeplayTest, SelectionWrapsWithItsSoundTheEventAndThePreview) {
    auto screen = open();
    // musicIs() compares lengths, so it tells two songs apart as long as their instrumentals
    // differ in length.
    EXPECT_TRUE(musicIs(Paths::inst("Tutorial")));
    EXPECT_TRUE(flixel::FlxG::sound.music->looped);

    testing::internal::CaptureStdout();
    press(SDLK_UP);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(screen->curSelected, 19) << "up on the first row selects the last";
    // The selection is now on test, so the logged Fresh is a fixed event name and not the selected
    // song.
    EXPECT_NE(log.find("logged: Fresh"), std::string::npos) << log;
    EXPECT_TRUE(soundPlaying(Paths::sound("scrollMenu"), 0.4));
    EXPECT_TRUE(musicIs(Paths::inst("test")));
    EXPECT_DOUBLE_EQ(screen->grpSongs->members[19]->alpha, 1);
    EXPECT_DOUBLE_EQ(screen->grpSongs->members[0]->alpha, 0.6);
    // A row's targetY is its distance from the selection: row 0 with row 19 selected gives 0 - 19
    // = -19.
    EXPECT_DOUBLE_EQ(screen->grpSongs->members[0]->targetY, -19);

    press(SDLK_DOWN);
    EXPECT_EQ(screen->curSelected, 0) << "down on the last row selects the first";
    press(SDLK_DOWN);
    EXPECT_EQ(screen->curSelected, 1);
    EXPECT_TRUE(musicIs(Paths::inst("Razozor")));
    EXPECT_DOUBLE_EQ(screen->iconArray[1]->alpha, 1);
    EXPECT_DOUBLE_EQ(screen->iconArray[0]->alpha, 0.6);
}

TEST_F(FreeplayTest, ThePreviewFadesUpToSevenTenths) {
    open();
    const auto& music = flixel::FlxG::sound.music;
    // The preview already plays at this point, but nearly silent; the volume is then raised frame
    // by frame.
    EXPECT_LT(static_cast<double>(music->volume), 0.01);
    EXPECT_TRUE(music->playing());
    wait(1.0);
    // Half a unit per second: 0.5 after one second, and 0.7 after about 1.4, where the rise stops.
    // The check at two seconds allows a little above 0.7, because the last step may carry the
    // volume just past it.
    EXPECT_NEAR(static_cast<double>(music->volume), 0.5, 0.01);
    wait(1.0);
    EXPECT_GE(static_cast<double>(music->volume), 0.7);
    EXPECT_LT(static_cast<double>(music->volume), 0.71);
}

TEST_F(FreeplayTest, DifficultyWrapsAndTheScoreCountsToEachStoredBest) {
    auto screen = open();
    // Difficulty 2 is hard. The screen opens on normal, so the first left shows easy, which has no
    // score, and the second wraps to hard and finds the 1000.
    Highscore::saveScore("Tutorial", 1000, 2);
    // The opening's own scroll sound first dies away; a difficulty change then plays none, at any volume.
    ASSERT_TRUE(waitFor([] { return soundsPlaying("scrollMenu") == 0; }));
    press(SDLK_LEFT);
    EXPECT_EQ(screen->diffText->text(), "EASY");
    EXPECT_EQ(screen->intendedScore, 0);
    EXPECT_TRUE(Highscore::songScores.has("Tutorial-easy")) << "a score looked at is stored as 0";
    EXPECT_EQ(Highscore::songScores["Tutorial-easy"].toInt(), 0);
    EXPECT_EQ(soundsPlaying("scrollMenu"), 0) << "changing the difficulty is silent";

    // The key is worked by hand to know exactly which frame the count starts from. The frame that
    // takes the key sets the new target but leaves the shown score at 0; the steps begin on the
    // next one.
    host->keyDown(SDLK_LEFT);
    host->frames(1);
    EXPECT_EQ(screen->diffText->text(), "HARD") << "left on easy gives hard";
    EXPECT_EQ(screen->intendedScore, 1000);
    std::vector<int> shown;
    host->keyUp(SDLK_LEFT);
    shown.push_back(screen->lerpScore);
    for (int frame = 0; frame < 10; ++frame) {
        host->frames(1);
        shown.push_back(screen->lerpScore);
    }
    // A frame adds 0.4 of the remaining gap and drops the fraction: 784 + 0.4 * 216 = 870.4 gives
    // 870. Near the target the value jumps onto it: 989 is 11 away and stays, but the next step,
    // 993, is 7 away and becomes 1000. Without that jump the dropped fractions would stall the
    // count short of its target.
    EXPECT_EQ(shown, (std::vector<int>{0, 400, 640, 784, 870, 922, 953, 971, 982, 989, 1000}));
    EXPECT_EQ(screen->scoreText->text(), "PERSONAL BEST:1000");

    press(SDLK_RIGHT);
    EXPECT_EQ(screen->diffText->text(), "EASY") << "right on hard gives easy";
    // press() has already run one counting frame when it returns: 1000 - 0.4 * 1000 = 600, then
    // 600 - 240 = 360.
    EXPECT_EQ(screen->lerpScore, 600) << "a lower score is approached from above";
    host->frames(1);
    EXPECT_EQ(screen->lerpScore, 360);
}

TEST_F(FreeplayTest, ScoresAtTheEndsOfTheIntRangeCountAcrossTheWholeGap) {
    // Going from one end to the other is a gap of 4294967295, which does not fit an int, so the
    // step has to be computed in a wider type. The keys go from normal to easy, wrap to hard and
    // wrap back to easy, which crosses that gap in both directions.
    Highscore::saveScore("Tutorial", INT_MAX, 2);
    Highscore::saveScore("Tutorial", INT_MIN, 0);  // a hostile save slot
    auto screen = open();
    struct Step {
        int key;
        int best;
        const char* shown;
    } const steps[] = {
        {SDLK_LEFT, INT_MIN, "PERSONAL BEST:-2147483648"},
        {SDLK_LEFT, INT_MAX, "PERSONAL BEST:2147483647"},
        {SDLK_RIGHT, INT_MIN, "PERSONAL BEST:-2147483648"},
    };
    for (const auto& step : steps) {
        press(step.key);
        ASSERT_EQ(screen->intendedScore, step.best);
        // lerpScore is passed by reference, so the helper sees it change as it runs frames. At 0.4
        // of the gap a frame, the full range takes about 40 frames, well inside the helper's limit
        // of 120.
        expectCountsTo(screen->lerpScore, step.best);
        EXPECT_EQ(screen->scoreText->text(), step.shown);
    }
}

TEST_F(FreeplayTest, AcceptPlaysTheChartOfTheSelectionAndDifficulty) {
    auto screen = open();
    // Three rows down from Tutorial is Dadbattle, and right from normal is hard, or 2.
    for (int i = 0; i < 3; ++i) press(SDLK_DOWN);
    press(SDLK_RIGHT);
    ASSERT_EQ(screen->songs[screen->curSelected].songName, "Dadbattle");

    testing::internal::CaptureStdout();
    press(SDLK_RETURN);
    const std::string log = testing::internal::GetCapturedStdout();
    // The chart's name is the song in lower case plus the difficulty's suffix. Output is captured
    // around the key press alone, so both lines must be logged by the accept itself and not by the
    // later state.
    EXPECT_NE(log.find("dadbattle-hard"), std::string::npos) << log;
    EXPECT_NE(log.find("CUR WEEK1"), std::string::npos) << log;
    EXPECT_TRUE(
        waitFor([] { return std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state()) != nullptr; }));
    EXPECT_EQ(PlayState::SONG["song"].toString(), "Dadbattle");
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 2);
    EXPECT_EQ(PlayState::storyWeek, 1);
    EXPECT_EQ(Paths::currentLevel, "week1");
}

TEST_F(FreeplayTest, TheMoveComesBeforeTheAcceptOfTheSameFrame) {
    auto screen = open();
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    // Three keys go down before a single frame. From Fresh on normal, up and left lead to Razozor
    // on easy; had the accept been handled first, Fresh on normal would start instead.
    host->keyDown(SDLK_UP);
    host->keyDown(SDLK_LEFT);
    host->keyDown(SDLK_RETURN);
    host->frames(1);
    EXPECT_TRUE(
        waitFor([] { return std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state()) != nullptr; }));
    EXPECT_EQ(PlayState::SONG["song"].toString(), "Razozor");
    EXPECT_EQ(PlayState::storyDifficulty, 0);
}

TEST_F(FreeplayTest, AFileEntryIsPlayedAsWeekOne) {
    open();
    press(SDLK_RETURN);
    EXPECT_TRUE(
        waitFor([] { return std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state()) != nullptr; }));
    // Week 1 is handed to the song although Tutorial's row comes from the file and not from that
    // week.
    EXPECT_EQ(PlayState::storyWeek, 1);
    EXPECT_EQ(Paths::currentLevel, "week1");
}

TEST_F(FreeplayTest, BackReturnsToTheMainMenuWithThePreviewPlaying) {
    open();
    press(SDLK_ESCAPE);
    EXPECT_TRUE(
        waitFor([] { return std::dynamic_pointer_cast<MainMenuState>(flixel::FlxG::state()) != nullptr; }));
    // This checks that the music slot is still playing, not which track it holds.
    EXPECT_TRUE(flixel::FlxG::sound.music->playing());
}

// Lines of a player's song list whose chart or music cannot be had: the reason is shown and the
// list stays, ready for another choice.
TEST_F(FreeplayTest, ASongThatCannotBeStartedIsReportedAndTheListStays) {
    // The six lines become rows 0 to 5, ahead of the 18 week songs and test, hence 25 rows below.
    // The last line is a playable song, used to prove that the list still works after five
    // failures.
    modFile("data/freeplaySonglist.txt", "Nowhere\n../../../etc\nBroken\nGarbled\nFast\nTutorial\n");
    modFile("data/broken/broken.json", "{\"song\": {\"notes\": [1, 2]");
    modFile("data/nowhere/nowhere.json", R"({"song":{"song":"Nowhere","notes":[],"bpm":100}})");
    modFile("data/garbled/garbled.json", R"({"song":{"song":"Garbled","notes":[],"bpm":100}})");
    modFile("songs/garbled/Inst.ogg", "OggS but nothing a decoder takes");
    // 1e308 is a valid finite double, so the chart parses and it is the tempo itself that gets
    // refused.
    modFile("data/fast/fast.json", R"({"song":{"song":"Fast","notes":[],"bpm":1e308}})");
    auto screen = open();
    ASSERT_EQ(screen->songs.size(), 25u);
    // The first has a chart but no music, the second names a place outside the game, the third's chart
    // is cut short, the fourth's music is no sound, the fifth's tempo no song could have.
    for (const char* reason : {"music is missing", "etc", "broken", "music cannot be decoded", "tempo 1e+308"}) {
        SCOPED_TRACE(screen->songs[screen->curSelected].songName);
        press(SDLK_RETURN);
        host->frames(2);
        // Comparing with the pointer from open() shows that the same screen is still current, not
        // a fresh one of the same type.
        ASSERT_EQ(current<FreeplayState>(), screen);
        EXPECT_TRUE(screen->errorText->visible);
        EXPECT_NE(screen->errorText->text().find("Could not start the song"), std::string::npos);
        EXPECT_NE(screen->errorText->text().find(reason), std::string::npos) << screen->errorText->text();
        // Moves on to the row of the next reason; after the fifth pass the selection rests on
        // Tutorial.
        press(SDLK_DOWN);
    }
    EXPECT_EQ(screen->grpSongs->length(), 25);
    press(SDLK_RETURN);
    EXPECT_TRUE(
        waitFor([] { return std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state()) != nullptr; }));
}

// A song name long enough to wrap the reason onto more lines: the whole band stays on the screen.
TEST_F(FreeplayTest, ALongReasonStaysWhollyOnTheScreen) {
    modFile("data/freeplaySonglist.txt",
            "The Longest Song Name Anyone Ever Typed Into A Free Play List Just To See What Happens\n");
    auto screen = open();
    press(SDLK_RETURN);
    host->frames(2);
    ASSERT_TRUE(screen->errorText->visible);
    auto& band = *screen->errorText;
    // The size is brought up to date before y and height are read, so both describe the message
    // now shown.
    band.refreshSize();
    const double top = band.y;
    EXPECT_GT(band.height, 36) << "the band grew past its one-line height";
    EXPECT_GE(top, 0);
    EXPECT_LE(top + band.height, flixel::FlxG::height);
}

// A single song whose instrumental file is cut short ends where it stops, back on the main menu, with no
// score stored.
TEST_F(FreeplayTest, ASongWhoseMusicIsCutShortEndsThereUnscored) {
    std::ifstream whole(gameDir() / "assets/songs/tutorial/Inst.ogg", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string ogg((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // A file that failed to open would give an empty string, and half of that would test something
    // else.
    ASSERT_GT(ogg.size(), 1000u);
    // The first half keeps the file's beginning, so the song still starts, unlike one whose music
    // cannot be decoded at all.
    modFile("songs/tutorial/Inst.ogg", ogg.substr(0, ogg.size() / 2));
    open();
    press(SDLK_RETURN);
    ASSERT_TRUE(waitFor([this] { return current<PlayState>() != nullptr; }));
    const auto play = current<PlayState>();
    ASSERT_TRUE(waitFor([&] { return !play->startingSong; }));
    EXPECT_TRUE(play->musicCutShort);
    // A score other than 0 is needed here, or the final check could not tell a stored score from
    // none.
    play->songScore = 700;
    // Jumps to 100 ms before the end. Music and vocals are moved to the same position so that the
    // three clocks agree.
    Conductor::songPosition = play->songLength - 100;
    flixel::FlxG::sound.music->time = Conductor::songPosition;
    play->vocals->time = Conductor::songPosition;
    ASSERT_TRUE(waitFor([this] { return current<MainMenuState>() != nullptr; }));
    EXPECT_EQ(Highscore::getScore("Tutorial", 1), 0);
}

}  // namespace
