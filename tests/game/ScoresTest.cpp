/*
 * Checks how high scores are keyed, kept, written to the save slot and read back, along with the
 * starting values of some game statics and the unlocking of story weeks. The fixture binds a slot
 * and loads the scores before each test body. Tests then change scores through Highscore and look
 * either at the map in memory or at the slot's file, which shows whether a flush took place. The
 * save object and the score map are statics, so a test that imitates a new run has to replace
 * both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Conductor.h"
#include "Config.h"
#include "GameFixture.h"
#include "Highscore.h"
#include "PlayState.h"
#include "StoryMenuState.h"
#include "dynamic/Json.h"

namespace {

class ScoresTest : public GameFixture {
protected:
    ScoresTest() { bindGameSlot(); }

    // Binding has to come before the load, because load takes the scores from the bound slot's
    // data.
    void bindGameSlot() {
        flixel::FlxG::save.bind("zembra", "velloquin42");
        Highscore::load();
    }
    // Gives an empty path when the save has no file.
    std::filesystem::path slotFile() const { return flixel::FlxG::save.file().value_or(""); }
    // The scores the slot's file holds (an empty record when there is no file).
    haxe::Dynamic savedScores() const {
        // The file is opened afresh on each call, so the result shows what was flushed, not what
        // is in memory.
        std::ifstream in(slotFile());
        if (!in) return haxe::Dynamic::record();
        std::stringstream text;
        text << in.rdbuf();
        return haxe::Json::parse(text.str())["songScores"];
    }
};

TEST_F(ScoresTest, AScoreIsStoredWhenItIsTheFirstOrBeatsTheOneStored) {
    Highscore::saveScore("Tutorial", 0, 2);
    EXPECT_EQ(savedScores()["Tutorial-hard"].toInt(), 0) << "a first score of 0 is stored and flushed";
    EXPECT_TRUE(savedScores().has("Tutorial-hard"));

    // With the file deleted, a later flush would show by creating it again.
    std::filesystem::remove(slotFile());
    Highscore::saveScore("Tutorial", 0, 2);
    EXPECT_FALSE(std::filesystem::exists(slotFile())) << "an equal score stores and flushes nothing";
    Highscore::saveScore("Tutorial", 1200, 2);
    EXPECT_EQ(savedScores()["Tutorial-hard"].toInt(), 1200);
    // 900 is below the stored 1200, so the higher score stays.
    Highscore::saveScore("Tutorial", 900, 2);
    EXPECT_EQ(Highscore::getScore("Tutorial", 2), 1200);

    // Week scores share the map with song scores under "week" plus the number; difficulty 1 adds
    // no suffix.
    Highscore::saveWeekScore(7, 5000, 1);
    EXPECT_EQ(Highscore::songScores["week7"].toInt(), 5000);
    Highscore::saveWeekScore(3, 10, 0);
    EXPECT_EQ(savedScores()["week3-easy"].toInt(), 10);
}

TEST_F(ScoresTest, KeysCarryTheDifficultyAndTheNameAsWritten) {
    // Just 0 and 2 add a suffix. Every other number here, even -1 and 9, falls back to the bare
    // name.
    const std::pair<int, std::string> keys[] = {{0, "Test-easy"}, {1, "Test"},  {2, "Test-hard"},
                                                {3, "Test"},      {-1, "Test"}, {9, "Test"}};
    for (const auto& [difficulty, key] : keys) EXPECT_EQ(Highscore::formatSong("Test", difficulty), key);
    Highscore::saveScore("Test", 300, 3);
    EXPECT_EQ(Highscore::getScore("Test", 1), 300) << "NEO shares normal's key";
    EXPECT_EQ(Highscore::getScore("test", 1), 0) << "case counts";
}

TEST_F(ScoresTest, ReadingAScoreNeverStoredStoresZeroAndFlushes) {
    // Binding and loading alone write no file, so the file checked below comes from the two reads.
    EXPECT_FALSE(std::filesystem::exists(slotFile()));
    EXPECT_EQ(Highscore::getScore("Bopeebo", 0), 0);
    EXPECT_EQ(Highscore::getWeekScore(2, 2), 0);
    EXPECT_TRUE(Highscore::songScores.has("Bopeebo-easy"));
    EXPECT_TRUE(savedScores().has("Bopeebo-easy"));
    EXPECT_TRUE(savedScores().has("week2-hard"));
}

TEST_F(ScoresTest, TheMapIsReloadedFromTheSlotAtEachTitleScreen) {
    Highscore::saveScore("Fresh", 700, 1);
    // Swapping in an empty map shows that the score found next came from the slot's data.
    Highscore::songScores = haxe::Dynamic::record();
    bindGameSlot();
    EXPECT_EQ(Highscore::getScore("Fresh", 1), 700);
    EXPECT_EQ(Highscore::songScores, flixel::FlxG::save.data["songScores"]) << "the very record of the field";

    // A new run reads what was flushed.
    flixel::util::FlxSave::forgetAllSlots();
    // The slots held in memory are forgotten and the save object is replaced, so the score can
    // come back just from the file.
    flixel::FlxG::save = flixel::util::FlxSave();
    Highscore::songScores = haxe::Dynamic::record();
    bindGameSlot();
    EXPECT_EQ(Highscore::getScore("Fresh", 1), 700);
}

TEST_F(ScoresTest, ADamagedScoreFieldKeepsWhatIsUsable) {
    Highscore::saveScore("Kept", 5, 1);
    // Two of the seven entries are usable: 1500, and 2.0 because it is a whole number. The
    // fraction, the word, the null, the list and 1e20, far beyond an int, make up the five that
    // are dropped.
    const haxe::Dynamic foreign = haxe::Json::parse(
        R"({"Dadbattle":1500,"Whole":2.0,"Half":2.5,"Word":"x","Nothing":null,"Huge":1e20,"List":[1]})");
    flixel::FlxG::save.data.set("songScores", foreign);
    testing::internal::CaptureStdout();
    Highscore::load();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("5 entries that are no score dropped"),
              std::string::npos);
    EXPECT_EQ(Highscore::songScores.fieldNames(), (std::vector<std::string>{"Dadbattle", "Whole"}));
    EXPECT_EQ(Highscore::songScores["Whole"].toInt(), 2);
    // The reduced map also replaces the damaged one in the save data.
    EXPECT_EQ(flixel::FlxG::save.data["songScores"], Highscore::songScores);

    const haxe::Dynamic before = Highscore::songScores;
    // A field that is no map at all is treated differently from a map with bad entries: nothing is
    // taken from it.
    for (const haxe::Dynamic& notAMap : {haxe::Dynamic("scores"), haxe::Dynamic(3), haxe::Dynamic::array()}) {
        flixel::FlxG::save.data.set("songScores", notAMap);
        testing::internal::CaptureStdout();
        Highscore::load();
        EXPECT_NE(testing::internal::GetCapturedStdout().find("no score map"), std::string::npos);
        EXPECT_EQ(Highscore::songScores, before) << "the scores in memory stay";
    }
    // A missing field leaves the scores in memory alone too.
    flixel::FlxG::save.data.remove("songScores");
    Highscore::load();
    EXPECT_EQ(Highscore::songScores, before);
}

TEST_F(ScoresTest, WithNoSlotBoundTheScoresStayInMemory) {
    // A new save object drops the slot bound by the fixture, so storing and reading must work
    // without a file.
    flixel::FlxG::save = flixel::util::FlxSave();
    Highscore::saveScore("Early", 12, 1);
    EXPECT_EQ(Highscore::getScore("Early", 1), 12);
    EXPECT_EQ(Highscore::getScore("Unplayed", 1), 0);
}

TEST_F(ScoresTest, TheStaticsStartAsTheGameExpects) {
    EXPECT_TRUE(PlayState::carGf) << "copied from Config.CONFIGGfCar";
    EXPECT_EQ(PlayState::carGf, Config::CONFIGGfCar);
    EXPECT_TRUE(PlayState::SONG.isNull());
    EXPECT_EQ(PlayState::storyDifficulty, 1);
    EXPECT_EQ(PlayState::storyWeek, 0);
    EXPECT_DOUBLE_EQ(PlayState::daPixelZoom, 6);
    EXPECT_EQ(StoryMenuState::weekUnlocked, std::vector<bool>(7, true));
    EXPECT_EQ(Config::ModName, "QZV: Test Modchart");
    EXPECT_DOUBLE_EQ(Config::MISSINTENSITY, 0.002);
}

TEST_F(ScoresTest, UnlockingTheWeekAfterTheLastStaysInTheList) {
    StoryMenuState::weekUnlocked = {true, false, false};
    StoryMenuState::unlockWeekAfter(0);
    EXPECT_EQ(StoryMenuState::weekUnlocked, (std::vector<bool>{true, true, false}));
    // The week after 6 would be index 7, so the last entry, index 2, is unlocked and the list does
    // not grow.
    StoryMenuState::unlockWeekAfter(6);
    EXPECT_EQ(StoryMenuState::weekUnlocked, (std::vector<bool>{true, true, true}));
    StoryMenuState::weekUnlocked = {false, false};
    // -5 + 1 is -4, which is raised to index 0.
    StoryMenuState::unlockWeekAfter(-5);
    EXPECT_EQ(StoryMenuState::weekUnlocked, (std::vector<bool>{true, false}));
    // An empty list has no entry to fall back on and must stay empty.
    StoryMenuState::weekUnlocked.clear();
    StoryMenuState::unlockWeekAfter(1);
    EXPECT_TRUE(StoryMenuState::weekUnlocked.empty());
}

}  // namespace
