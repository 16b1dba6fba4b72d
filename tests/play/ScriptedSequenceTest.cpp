#include <cmath>
#include <memory>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "ModCharts.h"
#include "PlayFixture.h"
#include "flixel/addons/display/FlxBackdrop.h"

namespace {

using flixel::FlxSprite;
using playtest::makeChart;

// The sequence every song runs, sampled on the song's own clock: "test" at 150 beats a minute (400 ms a
// beat), played in frames of 25 ms, a quarter of a step.
class ScriptedSequenceTest : public playtest::PlayFixture {
protected:
    static constexpr double kFrame = 0.025;

    ScriptedSequenceTest() { screen = play(makeChart("Test", 150, 1, {{true, {}}})); }

    // Plays until the frame in which `beat` is handled; gives the number of frames played.
    int runToBeat(int beat) {
        int frames = 0;
        while (frames < 200000 && screen->curBeat < beat) {
            host->step(kFrame);
            ++frames;
        }
        EXPECT_EQ(screen->curBeat, beat);
        return frames;
    }
    void wait(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) host->step(kFrame);
    }

    FlxSprite& receptor(int index) const {
        return *screen->strumLineNotes->members[static_cast<std::size_t>(index)];
    }
    int slotOf(const std::shared_ptr<flixel::FlxBasic>& member) const {
        for (std::size_t i = 0; i < screen->members.size(); ++i)
            if (screen->members[i] == member) return static_cast<int>(i);
        return -1;
    }
    // The rows' x when the player's starts at `player` and the opponent's at `opponent`, 120 apart.
    void expectRows(int player, int opponent, const char* when) const {
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(receptor(4 + k).x, player + 120 * (k + 1), 0.5) << when << " player " << k;
            EXPECT_NEAR(receptor(k).x, opponent + 120 * (k + 1), 0.5) << when << " opponent " << k;
        }
    }

    std::shared_ptr<PlayState> screen;
};

TEST_F(ScriptedSequenceTest, TheRowsAndTheSingersMoveOnTheirBeats) {
    runToBeat(3);
    wait(0.25);
    // Half way through the half-second spin.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(receptor(i).angle, 180, 20) << i;
    wait(0.3);
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(receptor(i).angle, 360) << i;

    const double homeX4 = receptor(4).x;
    const double homeY4 = receptor(4).y;
    runToBeat(28);
    EXPECT_TRUE(ModCharts::dadNotesVisible);
    wait(3.05);
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(receptor(k).x, -1000 + 50 * (k + 1)) << k;
        EXPECT_DOUBLE_EQ(receptor(k).y, 50) << k;
        EXPECT_FALSE(receptor(k).visible) << k;
    }
    EXPECT_FALSE(ModCharts::dadNotesVisible);
    EXPECT_TRUE(receptor(4).visible);

    const int dadSlot = slotOf(screen->dad);
    runToBeat(63);
    wait(0.5);
    const auto plane = screen->members[static_cast<std::size_t>(dadSlot)];
    ASSERT_TRUE(plane);
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<FlxSprite>(plane)->x, -600);
    EXPECT_LT(slotOf(plane), slotOf(screen->dad));
    EXPECT_LT(slotOf(screen->dad), slotOf(screen->boyfriend));
    wait(2);
    // Circling where the fly-up ended, and the receptors round their own places.
    EXPECT_NEAR(std::hypot(screen->boyfriend->x - 500, screen->boyfriend->y + 1200), 50, 1e-6);
    EXPECT_NEAR(std::hypot(screen->dad->x + 300, screen->dad->y + 1200), 50, 1e-6);
    EXPECT_NEAR(std::hypot(receptor(4).x - homeX4, receptor(4).y - homeY4), 30, 1e-6);
    EXPECT_NEAR(std::hypot(receptor(0).x + 950, receptor(0).y - 50), 30, 1e-6);

    // Beat 96 brings the opponent's row and the singers back; a beat later the first swap takes over.
    runToBeat(96);
    EXPECT_TRUE(ModCharts::dadNotesVisible);
    double from[4];
    for (int k = 0; k < 4; ++k) from[k] = receptor(k).x;
    const double dadFromX = screen->dad->x;
    const double stoppedX = receptor(4).x;
    const int frames = runToBeat(97);
    // quadInOut of the share of the one-second move played by then.
    const double t = frames * kFrame;
    const double eased = t <= 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(receptor(k).x, from[k] + (110.0 * (k + 1) - from[k]) * eased, 1e-6) << k;
    EXPECT_NEAR(screen->dad->x, dadFromX + (100 - dadFromX) * eased, 1e-6);
    EXPECT_TRUE(receptor(0).visible);
    EXPECT_DOUBLE_EQ(receptor(4).x, stoppedX) << "the player's row stops where the circling left it";

    // Each swap takes one beat: in the frame of the next beat the last one has just arrived.
    runToBeat(98);
    expectRows(0, 609, "after beat 97");
    runToBeat(99);
    expectRows(609, 0, "after beat 98");
    runToBeat(127);
    expectRows(609, 0, "after beat 126");
    EXPECT_FALSE(screen->swapped) << "thirty swaps";
    wait(0.3);
    expectRows(609, 0, "beat 127 moves nothing");

    runToBeat(128);
    ASSERT_TRUE(screen->block);
    EXPECT_EQ(screen->block->width, 5000);
    EXPECT_LT(slotOf(screen->block), slotOf(screen->dad));
    EXPECT_LT(slotOf(screen->dad), slotOf(screen->boyfriend));
    wait(1.025);
    EXPECT_NEAR(screen->block->alpha, 0.5, 0.02);
    EXPECT_LT(receptor(2).alpha, 1);

    runToBeat(158);
    const double fadedTo = receptor(2).alpha;
    EXPECT_FALSE(ModCharts::bfNotesVisible);
    wait(1.05);
    EXPECT_DOUBLE_EQ(receptor(2).alpha, fadedTo) << "the fades stop where they are";
    EXPECT_NEAR(screen->block->alpha, 0.5, 0.05);
    EXPECT_FALSE(receptor(4).visible);
    EXPECT_DOUBLE_EQ(screen->dad->x, 400);
    EXPECT_DOUBLE_EQ(screen->dad->y, -1200);
    std::shared_ptr<flixel::addons::display::FlxBackdrop> sky;
    for (const auto& member : screen->members)
        if (const auto found = std::dynamic_pointer_cast<flixel::addons::display::FlxBackdrop>(member))
            sky = found;
    ASSERT_TRUE(sky);
    EXPECT_DOUBLE_EQ(sky->velocity.y, 2500);
    EXPECT_GT(sky->y, -1500 + 2500);
    EXPECT_LT(slotOf(sky), slotOf(screen->boyfriend));

    runToBeat(174);
    wait(2.05);
    EXPECT_TRUE(ModCharts::bfNotesVisible);
    EXPECT_TRUE(receptor(4).visible);
    EXPECT_DOUBLE_EQ(screen->boyfriend->x, 900);
    EXPECT_DOUBLE_EQ(screen->boyfriend->y, -1200);

    runToBeat(227);
    expectRows(609, 0, "after beat 226");
    EXPECT_FALSE(screen->swapped) << "thirty-six swaps";
}

// The plane (beat 63), the sky (beat 158), a rating with its combo and a miss: all decoded before the
// song starts, so no frame of it decodes a picture.
TEST_F(ScriptedSequenceTest, NoPictureIsDecodedOnceTheSongPlays) {
    runToBeat(1);
    const std::size_t decoded = flixel::FlxG::bitmap.decodeCount();
    runToBeat(160);
    for (const int combo : {123, 789}) {
        screen->combo = combo;
        screen->popUpScore(Conductor::songPosition);
    }
    screen->noteMiss(2);
    wait(0.5);
    EXPECT_EQ(flixel::FlxG::bitmap.decodeCount(), decoded);
}

TEST_F(ScriptedSequenceTest, TheCameraBouncesFromBeatOneUntilThePlaneComes) {
    // How far the view moves up and down over four beats.
    const auto swing = [this] {
        double lowest = flixel::FlxG::camera->scroll.y;
        double highest = lowest;
        for (int i = 0; i < 64; ++i) {
            host->step(kFrame);
            lowest = std::min(lowest, flixel::FlxG::camera->scroll.y);
            highest = std::max(highest, flixel::FlxG::camera->scroll.y);
        }
        return highest - lowest;
    };
    runToBeat(1);
    EXPECT_GT(swing(), 50);
    runToBeat(50);
    EXPECT_GT(swing(), 50) << "it goes on as long as nothing stops it";
    runToBeat(63);
    // Left to the camera's follow alone, the view settles.
    wait(6);
    EXPECT_LT(swing(), 0.01);
}

}  // namespace
