/*
 * Checks how the two screen bases turn the song clock into steps and beats, and also how a screen
 * recolours the frame counter and hands out the controls. The timing tests write
 * Conductor::songPosition in milliseconds, call update and compare the step and beat events the
 * recording screens collected. With the tempo left alone, the expected numbers fit steps of 150 ms
 * and four steps to a beat. The clock, tempo map, colour index and player settings are statics, so
 * they are shared by the screens within a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Conductor.h"
#include "GameFixture.h"
#include "Main.h"
#include "MusicBeatState.h"
#include "MusicBeatSubstate.h"
#include "PlayerSettings.h"
#include "headless/HeadlessHost.h"
#include "openfl/Lib.h"

namespace {

using MusicBeatTest = GameFixture;

// Both bases, recording the events they hear.
struct Events {
    std::vector<int> steps;
    std::vector<int> beats;
};

struct BeatScreen : MusicBeatState {
    Events events;
    // Records first and then calls the base, so the base's own handling of a step still runs
    // although the method is overridden.
    void stepHit() override {
        events.steps.push_back(curStep);
        MusicBeatState::stepHit();
    }
    void beatHit() override { events.beats.push_back(curBeat); }
};

struct BeatSubScreen : MusicBeatSubstate {
    Events events;
    void beatHit() override { events.beats.push_back(curBeat); }
};

// Serves both bases, as it needs no more than update and events. The lists are not cleared between
// calls, so a second call on the same screen also returns the earlier events.
template <class Screen>
Events playPositions(Screen& screen, const std::vector<double>& positions) {
    for (double position : positions) {
        Conductor::songPosition = position;
        screen.update(1.0 / 120);
    }
    return screen.events;
}

TEST_F(MusicBeatTest, StepsAndBeatsFollowTheClockWithOneEventPerChange) {
    BeatScreen screen;
    Conductor::songPosition = 1000;
    screen.update(0);
    // 1000 / 150 is 6.67, which gives step 6, and 6 / 4 gives beat 1.
    EXPECT_EQ(screen.curStep, 6);
    EXPECT_EQ(screen.curBeat, 1);

    struct Case {
        const char* what;
        std::vector<double> positions;
        std::vector<int> steps, beats;
    };
    // In the jump case 1300 / 150 is 8.67, so step 8 follows step 1 directly, and beat 2 comes
    // with it because 8 is a multiple of 4. Going from step 3 to step 5 passes over step 4, and
    // beat 1 is lost with it.
    const Case cases[] = {
        {"the countdown's negative steps and step 0 call nothing", {-300, -150, 0, 149}, {}, {}},
        {"the first event is step 1, the first beat that of step 4", {150, 300, 450, 600}, {1, 2, 3, 4}, {1}},
        {"a frame that jumps several steps calls the new one only", {150, 1300}, {1, 8}, {2}},
        {"a beat whose fourth step was skipped gets no beat", {450, 750}, {3, 5}, {}},
        {"moving back to another step above 0 calls it again", {1250, 610}, {8, 4}, {2, 1}},
    };
    for (const auto& c : cases) {
        BeatScreen fresh;
        const Events events = playPositions(fresh, c.positions);
        EXPECT_EQ(events.steps, c.steps) << c.what;
        EXPECT_EQ(events.beats, c.beats) << c.what;
    }

    BeatScreen countdown;
    playPositions(countdown, {-300});
    // -300 / 150 is -2, and -2 / 4 has to round down to -1, not toward zero.
    EXPECT_EQ(countdown.curStep, -2);
    EXPECT_EQ(countdown.curBeat, -1);
}

TEST_F(MusicBeatTest, AtATempoChangesOwnTimeTheScreenCountsFromItTheSubStateFromTheOneBefore) {
    // The change lies at step 16, 2400 ms, and from there a step lasts 75 ms. At 2475 both bases
    // agree: 16 + 75 / 75 is step 17, which starts no beat.
    Conductor::bpmChangeMap = {{16, 2400, 200}};
    Conductor::changeBPM(200);
    BeatScreen screen;
    BeatSubScreen sub;
    playPositions(screen, {2400, 2475});
    playPositions(sub, {2400, 2475});
    EXPECT_EQ(screen.events.steps, (std::vector<int>{16, 17}));
    EXPECT_EQ(screen.events.beats, (std::vector<int>{4}));
    EXPECT_EQ(sub.events.beats, (std::vector<int>{8})) << "2400 / 75 is step 32 until the change is passed";
    EXPECT_EQ(sub.curStep, 17);
    EXPECT_EQ(sub.curBeat, 4);
}

TEST_F(MusicBeatTest, APositionThatIsNoNumberKeepsTheStep) {
    BeatScreen screen;
    BeatSubScreen sub;
    playPositions(screen, {900});
    playPositions(sub, {900});
    // Neither value has an int equivalent, so step 6, reached at 900 ms, must survive both.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        playPositions(screen, {bad});
        playPositions(sub, {bad});
        EXPECT_EQ(screen.curStep, 6);
        EXPECT_EQ(sub.curStep, 6);
    }
    playPositions(screen, {1e300});
    EXPECT_EQ(screen.curStep, std::numeric_limits<int>::max()) << "a huge position saturates";
    // The list covers the whole life of the screen, so two entries also show that the bad
    // positions raised no event.
    EXPECT_EQ(screen.events.steps, (std::vector<int>{6, std::numeric_limits<int>::max()}));
}

TEST_F(MusicBeatTest, TheRainbowCounterChangesColourOnEverySeventhUpdateAndWraps) {
    headless::HeadlessHost host;
    Main::main();
    auto main = Main::current();
    ASSERT_TRUE(main && main->fpsCounter);
    const std::uint32_t white = main->fpsCounter->textColor;
    BeatScreen screen;
    for (int i = 0; i < 7; ++i) screen.update(0);
    EXPECT_EQ(main->fpsCounter->textColor, white) << "no colours while the field is unset";

    flixel::FlxG::save.data.set("fpsRain", true);
    BeatScreen fresh;
    for (int i = 0; i < 6; ++i) fresh.update(0);
    EXPECT_EQ(main->fpsCounter->textColor, white);
    fresh.update(0);
    EXPECT_EQ(main->fpsCounter->textColor, 0xFF9400D3u);
    // The index names the colour to use next: colour 0 has just been shown.
    EXPECT_EQ(MusicBeatState::currentColor, 1);
    for (int i = 0; i < 7; ++i) fresh.update(0);
    EXPECT_EQ(main->fpsCounter->textColor, 0xFF4B0082u);

    // The index is static and outlives a screen, so it can be moved before the next screen is
    // made.
    MusicBeatState::currentColor = 7;
    BeatScreen next;
    for (int i = 0; i < 7; ++i) next.update(0);
    EXPECT_EQ(main->fpsCounter->textColor, 0xFF9400D3u) << "past the last colour, the first again";
    EXPECT_EQ(MusicBeatState::currentColor, 1);
    openfl::Lib::current->removeChild(main);
}

TEST_F(MusicBeatTest, BothBasesGiveOutPlayerOnesControls) {
    headless::HeadlessHost host;
    PlayerSettings::reset();
    BeatScreen screen;
    BeatSubScreen sub;
    EXPECT_THROW(screen.controls(), std::exception) << "none before the title screen makes them";
    PlayerSettings::init();
    // Comparing addresses shows that the player's own controls object is handed out, not a copy.
    EXPECT_EQ(&screen.controls(), PlayerSettings::player1->controls.get());
    EXPECT_EQ(&sub.controls(), PlayerSettings::player1->controls.get());
    PlayerSettings::reset();
}

}  // namespace
