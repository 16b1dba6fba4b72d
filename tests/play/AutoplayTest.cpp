/*
 * Plays charts through the song screen with scripted key presses and checks the score, combo,
 * health and misses that come out. A test loads or builds a chart, opens the screen with it, and
 * hands the player's notes to a ScriptedPlayer that drives the host until its stop condition
 * holds. The three cases are perfect timing, measured lateness and no presses at all.
 */
#include <cmath>

#include "Boyfriend.h"
#include "GameOverSubstate.h"
#include "Highscore.h"
#include "MainMenuState.h"
#include "PlayFixture.h"
#include "ScriptedPlayer.h"
#include "Song.h"
#include "flixel/sound/FlxSound.h"

namespace {

using playtest::makeChart;
using playtest::playerNotesOf;
using playtest::ScriptedPlayer;
using AutoplayTest = playtest::PlayFixture;

TEST_F(AutoplayTest, APlayerWhoHitsEveryNoteOnTimeScoresSickOnEachAndEndsAtFullHealth) {
    const haxe::Dynamic chart = Song::loadFromJson("tutorial", "tutorial");
    const auto notes = playerNotesOf(chart);
    ASSERT_GT(notes.size(), 10u);
    const auto screen = play(chart);
    ScriptedPlayer player(*host, notes);
    player.play([&] { return screen->endingSong; }, 60000);

    ASSERT_TRUE(screen->endingSong) << "the song ran to its end";
    const int hits = static_cast<int>(notes.size());
    EXPECT_EQ(Highscore::getScore("Tutorial", 1), hits * 500);
    EXPECT_EQ(screen->songScore, hits * 500);
    EXPECT_EQ(screen->combo, hits);
    EXPECT_DOUBLE_EQ(screen->health, 2);
    EXPECT_EQ(screen->songNotesMissed, 0);
    host->frames(2);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(flixel::FlxG::state()))
        << "a single song leads back to the menu";
}

TEST_F(AutoplayTest, LatePressesAreJudgedByHowLateTheyAre) {
    // Notes a second apart in every lane; each press is 30, 60 or 120 ms late in turn.
    std::vector<playtest::ChartNote> entries;
    // Notes fall at 2000, 3000 and so on up to 13000 ms, in lanes 0, 1, 2, 3 and round again.
    for (int i = 0; i < 12; ++i) entries.push_back({2000.0 + 1000 * i, static_cast<double>(i % 4)});
    const auto chart = makeChart("Tutorial", 100, 1, {{true, entries}});
    const auto screen = play(chart);
    const double offsets[] = {30, 60, 120};
    // Delays repeat every three notes and lanes every four, so over twelve notes each lane meets
    // each delay exactly once.
    ScriptedPlayer player(*host, playerNotesOf(chart), [&](std::size_t i) { return offsets[i % 3]; });
    player.play([] { return false; }, 100);

    // 30 ms is "sick", 60 and 120 ms are "good".
    EXPECT_EQ(screen->songScore, 4 * (500 + 200 + 200));
    EXPECT_EQ(screen->combo, 12);
    EXPECT_EQ(screen->songNotesHit, 12);
    EXPECT_EQ(screen->songNotesMissed, 0);
    EXPECT_EQ(screen->curSection, 12);
}

TEST_F(AutoplayTest, APlayerWhoPressesNothingMissesEveryNoteAndReachesGameOver) {
    const haxe::Dynamic chart = Song::loadFromJson("tutorial", "tutorial");
    const auto screen = play(chart);
    ScriptedPlayer player(*host, {});
    player.play([&] { return screen->health <= 0; }, 60000);
    // Play stops as soon as health is gone; one more step lets the screen's update act on it.
    host->step(0.01);

    EXPECT_LE(screen->health, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<GameOverSubstate>(screen->subState))
        << "the game-over screen is open";
    EXPECT_TRUE(screen->paused);
    EXPECT_TRUE(screen->boyfriend->stunned);
    EXPECT_FALSE(screen->persistentUpdate);
    // At 0.0475 a miss, 21 misses take 0.9975 and the 22nd passes 1, so at least 22 are needed.
    EXPECT_GE(screen->songNotesMissed, std::ceil(1 / 0.0475));
    EXPECT_EQ(screen->songScore, 0) << "notes that leave the screen cost health only";
    EXPECT_FALSE(screen->vocals->playing());
}

}  // namespace
