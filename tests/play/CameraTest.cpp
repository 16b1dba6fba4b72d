#include <cmath>
#include <string>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "PlayFixture.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"

namespace {

using playtest::makeChart;
using CameraTest = playtest::PlayFixture;
using flixel::FlxG;

// Where the camera aims in an opponent's section and in the player's, per opponent and stage, measured
// from the singer's midpoint.
TEST_F(CameraTest, TheCameraAimsAtTheSectionsSingerAsTheStageAndOpponentSay) {
    struct Case {
        const char* song;
        const char* opponent;
        double dadX, dadY;  // from the opponent's midpoint
        double bfX, bfY;    // from the player's midpoint
    };
    const Case cases[] = {
        {"Fresh", "dad", 150, -100, -100, -100},
        {"Fresh", "mom", 150, 0, -100, -100},
        {"Milf", "mom-car", 150, -100, -300, -100},
        {"Eggnog", "parents-christmas", 150, -100, -100, -200},
        {"Senpai", "senpai", -100, -430, -200, -200},
        {"Thorns", "spirit", 150, -100, -200, -200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.song) + " with " + c.opponent);
        const auto screen = play(makeChart(c.song, 100, 1, {{false, {}}, {true, {}}}, "bf", c.opponent));
        runUntil(100);
        const auto dad = screen->dad->getMidpoint();
        EXPECT_DOUBLE_EQ(screen->camFollow->x, dad.x + c.dadX);
        EXPECT_DOUBLE_EQ(screen->camFollow->y, dad.y + c.dadY);
        runUntil(16 * Conductor::stepCrochet + 100);
        const auto bf = screen->boyfriend->getMidpoint();
        EXPECT_DOUBLE_EQ(screen->camFollow->x, bf.x + c.bfX);
        EXPECT_DOUBLE_EQ(screen->camFollow->y, bf.y + c.bfY);
    }
}

// Once the opponent has sung, every fourth beat bumps the game camera by 0.015 and the HUD by 0.03, and
// each frame takes 5 % of the way back to the resting zoom (in the bump's own frame too).
TEST_F(CameraTest, EveryFourthBeatBumpsTheZoomAndEachFrameEasesItBack) {
    const auto screen = play(makeChart("Fresh", 100, 1, {{false, {{100, 0}}}, {false, {}}}));
    const double rest = screen->defaultCamZoom;
    runUntil(200);
    ASSERT_TRUE(screen->camZooming) << "the opponent's note starts the zooming";
    EXPECT_DOUBLE_EQ(FlxG::camera->zoom, rest);

    const double beat = Conductor::crochet;
    runUntil(3 * beat + 50);
    EXPECT_DOUBLE_EQ(FlxG::camera->zoom, rest) << "beats 1 to 3 do not bump";
    // The frame after the clock reaches beat 4 counts it (the base reads the clock before it advances).
    runUntil(4 * beat);
    host->step(1.0 / 120);
    ASSERT_EQ(screen->curBeat, 4);
    EXPECT_NEAR(FlxG::camera->zoom, rest + 0.015 * 0.95, 1e-9);
    EXPECT_NEAR(screen->camHUD->zoom, 1 + 0.03 * 0.95, 1e-9);
    for (int frame = 0; frame < 10; ++frame) host->step(1.0 / 120);
    EXPECT_NEAR(FlxG::camera->zoom, rest + 0.015 * std::pow(0.95, 11), 1e-9);
    EXPECT_NEAR(screen->camHUD->zoom, 1 + 0.03 * std::pow(0.95, 11), 1e-9);
    runUntil(8 * beat);
    host->step(1.0 / 120);
    EXPECT_NEAR(FlxG::camera->zoom, rest + 0.015 * 0.95, 1e-4) << "beat 8 bumps again, from about rest";
}

// In the tutorial the opponent's notes start no zooming.
TEST_F(CameraTest, TheTutorialNeverBumps) {
    const auto screen = play(makeChart("Tutorial", 100, 1, {{false, {{100, 0}}}, {false, {}}}, "bf", "gf"));
    runUntil(4 * Conductor::crochet + 20);
    EXPECT_FALSE(screen->camZooming);
    EXPECT_DOUBLE_EQ(screen->camHUD->zoom, 1);
}

}  // namespace
