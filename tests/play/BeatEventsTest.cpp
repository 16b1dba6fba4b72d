/*
 * Checks what song play does on a beat: the singers' special animations, the moving parts of each
 * stage, tempo changes, and a beat that the clock reports again. Most tests open a chart without
 * notes through song() and then call hit(), which sets the counters and runs the beat handler
 * directly, so hundreds of beats pass without the song clock moving. Where an effect needs time,
 * such as a spin, the train or the parked car, the host is stepped as well. Random events are
 * looped over until they occur and are checked against their limits.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BackgroundDancer.h"
#include "BackgroundGirls.h"
#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "PlayFixture.h"
#include "flixel/FlxCamera.h"
#include "flixel/sound/FlxSound.h"

namespace {

using playtest::makeChart;

class BeatEventsTest : public playtest::PlayFixture {
protected:
    // The chart has a tempo of 100 and one section without notes, so no note can start a singing
    // animation over the one under test. A beat lasts 60000 / 100 = 600 ms.
    std::shared_ptr<PlayState> song(const std::string& name, const std::string& player = "bf",
                                    const std::string& opponent = "dad") {
        screen = play(makeChart(name, 100, 1, {{true, {}}}, player, opponent));
        return screen;
    }
    // The beat handler as the song clock calls it on the beat's first step.
    void hit(int beat) const {
        // beatHit() takes no argument and works from these counters, so both are set first. There
        // are four steps to a beat: beat 7 begins at step 28.
        screen->curStep = beat * 4;
        screen->curBeat = beat;
        screen->beatHit();
    }
    // Some characters alternate between two dance animations and others have a single idle, so any
    // of the three names counts.
    static bool dancing(const Character& who) {
        const std::string name = who.animation.name();
        return name == "danceLeft" || name == "danceRight" || name == "idle";
    }

    std::shared_ptr<PlayState> screen;
};

// ---- The songs' own moments ----

struct Moment {
    int beat;
    const char* companion;  // the companion's animation, or nullptr for its dance
    const char* player;     // the player's, or nullptr for "idle"
    // Null means that the opponent is not checked at all, unlike the two fields above, where null
    // still stands for an expected animation.
    const char* opponent = nullptr;
};

// The moments are played in order on one screen. An animation left by one of them is still there
// when the next is hit, so a null after a "cheer" also proves that the dance took over again.
struct SongMoments {
    const char* song;
    const char* opponent;
    std::vector<Moment> moments;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// SongMoments. It names the song in failure messages.
void PrintTo(const SongMoments& c, std::ostream* os) {
    *os << c.song << " against " << c.opponent;
}

class SongMomentsTest : public BeatEventsTest, public testing::WithParamInterface<SongMoments> {};

TEST_P(SongMomentsTest, TheSingersReactOnTheSongsBeats) {
    const SongMoments& c = GetParam();
    song(c.song, "bf", c.opponent);
    // Only the listed beats are hit; those in between are skipped, and no time passes from one to
    // the next.
    for (const Moment& m : c.moments) {
        hit(m.beat);
        if (m.companion)
            EXPECT_EQ(screen->gf->animation.name(), m.companion) << m.beat;
        else
            EXPECT_TRUE(dancing(*screen->gf)) << m.beat << " " << screen->gf->animation.name();
        EXPECT_EQ(screen->boyfriend->animation.name(), m.player ? m.player : "idle") << m.beat;
        if (m.opponent) {
            EXPECT_EQ(screen->dad->animation.name(), m.opponent) << m.beat;
        }
    }
}

// Rows pair a beat that triggers with one that must not. In Tutorial 15, 31, 47 and 63 are each
// the last beat of sixteen, yet only 31 and 47 bring the "hey", and with "dad" as the opponent 31
// does not either.
INSTANTIATE_TEST_SUITE_P(
    Songs, SongMomentsTest,
    testing::Values(
        SongMoments{"Cocoa",
                    "parents-christmas",
                    {{30, nullptr, nullptr},
                     {31, "cheer", nullptr},
                     {47, "cheer", nullptr},
                     {63, "cheer", nullptr},
                     {143, "cheer", nullptr},
                     {144, nullptr, nullptr},
                     {180, nullptr, "hey"}}},
        // Compared lower-cased.
        SongMoments{"COCOA", "parents-christmas", {{31, "cheer", nullptr}, {180, nullptr, "hey"}}},
        SongMoments{"Spookeez", "spooky", {{46, nullptr, nullptr}, {47, "cheer", nullptr}}},
        // Compared as written.
        SongMoments{"spookeez", "spooky", {{47, nullptr, nullptr}}},
        SongMoments{
            "Fresh", "dad", {{15, "cheer", nullptr}, {16, nullptr, nullptr}, {159, "cheer", nullptr}}},
        SongMoments{"Monster",
                    "monster",
                    {{77, "scared", nullptr},
                     {95, "scared", nullptr},
                     {127, "scared", nullptr},
                     {135, nullptr, nullptr},
                     {138, nullptr, "hey"},
                     {150, "scared", nullptr},
                     {195, nullptr, "hey"},
                     {232, nullptr, "hey"},
                     {312, nullptr, "hey"}}},
        SongMoments{"monster", "monster", {{127, nullptr, nullptr}, {138, nullptr, nullptr}}},
        SongMoments{"Tutorial",
                    "gf",
                    {{15, nullptr, nullptr},
                     {31, nullptr, "hey", "cheer"},
                     {47, nullptr, "hey", "cheer"},
                     {63, nullptr, nullptr}}},
        SongMoments{"Tutorial", "dad", {{31, nullptr, nullptr}}},
        SongMoments{"Razozor", "dad", {{6, nullptr, nullptr}, {7, "cheer", "hey"}, {15, "cheer", "hey"}}}));

TEST_F(BeatEventsTest, RazozorSpinsEveryReceptorOnTheLastBeatOfEachBar) {
    song("Razozor");
    runUntil(-50);  // the receptors have come in, spinning once
    const auto angles = [this] {
        std::vector<double> all;
        for (const auto& receptor : screen->strumLineNotes->members) all.push_back(receptor->angle);
        return all;
    };
    // Steps the host in 10 ms frames, so 0.25 s is 25 steps. Rounding keeps a product just under a
    // whole number from losing a step.
    const auto wait = [this](double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i) host->step(0.01);
    };
    hit(6);
    wait(0.25);
    // Beat 6 must leave the eight receptors where their entrance spin ended, at 360. That also
    // makes the 180 found after beat 7 a real change.
    EXPECT_EQ(angles(), std::vector<double>(8, 360));
    hit(7);
    wait(0.25);
    for (double angle : angles()) EXPECT_NEAR(angle, 180, 1e-6);
}

// ---- The stages ----

TEST_F(BeatEventsTest, TheLimoDancersSwayToTheOtherSideOnEveryBeat) {
    song("Milf", "bf-car", "mom-car");
    ASSERT_EQ(screen->grpLimoDancers->length(), 5);
    // Several beats in a row, so that the swing back is checked as well as the first swing.
    for (int beat = 1; beat <= 3; ++beat) {
        std::vector<bool> before;
        for (const auto& dancer : screen->grpLimoDancers->members) before.push_back(dancer->danceDir);
        hit(beat);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const auto& dancer = *screen->grpLimoDancers->members[i];
            EXPECT_NE(dancer.danceDir, before[i]) << beat;
            EXPECT_EQ(dancer.animation.name(), dancer.danceDir ? "danceRight" : "danceLeft");
        }
    }
}

TEST_F(BeatEventsTest, TheMallCrowdAndSantaStartAgainOnEveryBeat) {
    song("Cocoa", "bf-christmas", "parents-christmas");
    hit(1);
    // Moves the animations past their first frame. Without this, frame 0 after the second beat
    // would prove nothing about a restart.
    host->step(0.1);
    ASSERT_GT(screen->upperBoppers->animation.current()->curFrame(), 0);
    hit(2);
    for (const auto& prop : {screen->upperBoppers, screen->bottomBoppers}) {
        EXPECT_EQ(prop->animation.name(), "bop");
        EXPECT_EQ(prop->animation.current()->curFrame(), 0);
    }
    EXPECT_EQ(screen->santa->animation.name(), "idle");
    EXPECT_EQ(screen->santa->animation.current()->curFrame(), 0);
}

TEST_F(BeatEventsTest, TheSchoolGirlsDanceOnEveryBeat) {
    song("Senpai", "bf-pixel", "senpai");
    for (int beat = 1; beat <= 3; ++beat) {
        // Copied before the beat, because the handler flips the value in place.
        const bool before = screen->bgGirls->danceDir;
        hit(beat);
        EXPECT_NE(screen->bgGirls->danceDir, before) << beat;
    }
}

TEST_F(BeatEventsTest, OneCityWindowIsLitAtATimeAndOnlyEveryFourthBeatChangesIt) {
    song("Pico", "bf", "pico");
    // Gives the indexes of all visible windows, so comparing with a list of one checks both that a
    // single window is lit and that it is the chosen one.
    const auto lit = [this] {
        std::vector<int> shown;
        for (int i = 0; i < screen->phillyCityLights->length(); ++i)
            if (screen->phillyCityLights->members[static_cast<std::size_t>(i)]->visible) shown.push_back(i);
        return shown;
    };
    std::vector<int> chosen;
    for (int beat = 1; beat <= 64; ++beat) {
        const auto before = lit();
        hit(beat);
        if (beat % 4 == 0) {
            ASSERT_EQ(lit(), std::vector<int>{screen->curLight}) << beat;
            chosen.push_back(screen->curLight);
        } else {
            EXPECT_EQ(lit(), before) << beat;
        }
    }
    // Beats 4 to 64 make sixteen draws, enough for more than two different windows to turn up.
    EXPECT_GT(std::set<int>(chosen.begin(), chosen.end()).size(), 2u) << "a random window each bar";
}

TEST_F(BeatEventsTest, ATrainStartsOnlyHalfWayThroughABarOnceTheLastOneIsLongGone) {
    song("Pico", "bf", "pico");
    int started = 0;
    // Whether a train starts is left to chance, so beats are played until one does, 200 at most.
    for (int beat = 1; beat <= 200 && !started; ++beat) {
        const int cooldown = screen->trainCooldown;
        hit(beat);
        if (!screen->trainMoving) {
            EXPECT_EQ(screen->trainCooldown, cooldown + 1) << beat;
            continue;
        }
        started = beat;
        // Starts fall on beats 4, 12, 20 and so on. The count including this beat must also exceed
        // 8, and it grows by one a beat from zero, so beat 4 is too early and 12 is the first that
        // can bring a train.
        EXPECT_EQ(beat % 8, 4);
        EXPECT_GT(cooldown + 1, 8);
        // Starting sets the cooldown back to a random value from -4 to 0, so the gap before the
        // next train varies by a few beats.
        EXPECT_GE(screen->trainCooldown, -4);
        EXPECT_LE(screen->trainCooldown, 0);
        EXPECT_TRUE(screen->trainSound->playing());
    }
    ASSERT_GT(started, 0);
    // While it runs the cooldown stands still.
    const int cooldown = screen->trainCooldown;
    for (int beat = started + 1; beat < started + 20; ++beat) hit(beat);
    EXPECT_EQ(screen->trainCooldown, cooldown);
}

TEST_F(BeatEventsTest, TheTrainWaitsForItsSoundThenPassesCarByCarAndIsReset) {
    song("Pico", "bf", "pico");
    const auto& train = *screen->phillyTrain;
    const double parked = train.x;
    // Called directly, so the test does not depend on the random start.
    screen->trainStart();
    // Held before the mark, nothing moves however long it waits.
    screen->trainSound->timeOverride = 4699.0;
    for (int i = 0; i < 60; ++i) host->step(1.0 / 120);
    EXPECT_DOUBLE_EQ(train.x, parked);
    EXPECT_FALSE(screen->startedMoving);
    // Hands the sound back to its own clock, which the train's movement follows.
    screen->trainSound->timeOverride.reset();

    // On the sound's own clock: still until 4700 ms, then 400 px a step, 24 steps a second.
    std::vector<double> moves;
    double lastX = train.x;
    double movedAtSoundTime = -1;
    bool blewHair = false;
    bool shook = false;
    // Ends when the train has stopped, or after eight seconds of steps if it never does.
    for (int i = 0; i < 120 * 8 && screen->trainMoving; ++i) {
        host->step(1.0 / 120);
        // The game steps 120 times a second but the train moves 24 times, so most steps leave it
        // in place and are not recorded.
        if (train.x == lastX) continue;
        if (movedAtSoundTime < 0) movedAtSoundTime = screen->trainSound->time;
        moves.push_back(train.x);
        lastX = train.x;
        blewHair = blewHair || screen->gf->animation.name() == "hairBlow";
        shook = shook || flixel::FlxG::camera->shaking();
    }
    EXPECT_GE(movedAtSoundTime, 4700);
    // One train step is 1000 / 24, about 41.7 ms, and the extra 10 ms covers one game step of 8.3
    // ms. The first move must come before about 4752 ms.
    EXPECT_LT(movedAtSoundTime, 4700 + 1000.0 / 24 + 10);
    EXPECT_TRUE(blewHair);
    EXPECT_TRUE(shook);
    EXPECT_FALSE(screen->trainMoving);
    // Eight times back to -1150 after passing -2000, then off past -4000 and parked right of the screen.
    int wraps = 0;
    // Adds one for each recorded position that is exactly the wrap position. The equality is sound
    // because the train is put there, not moved there by sums.
    for (double x : moves) wraps += x == -1150;
    EXPECT_EQ(wraps, 8);
    EXPECT_DOUBLE_EQ(train.x, flixel::FlxG::width + 200);
    EXPECT_EQ(screen->gf->animation.name(), "hairFall");
    EXPECT_EQ(screen->trainCars, 8);
    EXPECT_FALSE(screen->trainFinishing);
    EXPECT_FALSE(screen->startedMoving);
    EXPECT_TRUE(screen->trainSound->playing()) << "the sound plays out";
}

TEST_F(BeatEventsTest, TheCarDrivesAtARandomSpeedFromItsFrameAndIsParkedTwoSecondsLater) {
    song("Milf", "bf-car", "mom-car");
    int drove = 0;
    // The start is random; the cleared flag shows that this beat sent the car off.
    for (int beat = 1; beat <= 300 && !drove; ++beat) {
        hit(beat);
        if (!screen->fastCarCanDrive) drove = beat;
    }
    ASSERT_GT(drove, 0);
    const double speed = screen->fastCar->velocity.x;
    // hit() does not step the host, so this is still the frame time the car's speed was worked out
    // from. With a frame of 0.01 s the range is 51000 to 66000 pixels a second.
    const double frame = flixel::FlxG::elapsed;
    EXPECT_GE(speed, 170 / frame * 3);
    EXPECT_LE(speed, 220 / frame * 3);
    // No second car while one is under way.
    for (int beat = drove + 1; beat < drove + 60; ++beat) hit(beat);
    EXPECT_DOUBLE_EQ(screen->fastCar->velocity.x, speed);

    // 41 steps of 0.05 s make 2.05 s, just past the two seconds after which the car is parked.
    for (int i = 0; i < 41; ++i) host->step(0.05);
    EXPECT_TRUE(screen->fastCarCanDrive);
    EXPECT_DOUBLE_EQ(screen->fastCar->x, -12600);
    EXPECT_GE(screen->fastCar->y, 140);
    EXPECT_LE(screen->fastCar->y, 250);
    EXPECT_DOUBLE_EQ(screen->fastCar->velocity.x, 0);
}

TEST_F(BeatEventsTest, TheCarIsFasterAfterAShorterFrameAndNeverInfinitelyFast) {
    song("Milf", "bf-car", "mom-car");
    // The step sets the frame time that fastCarDrive() divides by, and the reset readies the car
    // for another run.
    const auto driveAfter = [this](double frame) {
        host->step(frame);
        screen->resetFastCar();
        screen->fastCarDrive();
        return screen->fastCar->velocity.x;
    };
    const double afterShort = driveAfter(0.005);
    const double afterLong = driveAfter(0.05);
    // Holds whatever speeds are drawn, as the ranges do not overlap: 102000 to 132000 after 0.005
    // s, and 10200 to 13200 after 0.05 s.
    EXPECT_GT(afterShort, afterLong);
    // A frame that took no time at all counts as a millisecond.
    const double afterNone = driveAfter(0);
    EXPECT_TRUE(std::isfinite(afterNone));
    // Dividing by 0.001 instead of zero bounds the speed between 510000 and 660000.
    EXPECT_LE(afterNone, 220 / 0.001 * 3);
    EXPECT_GE(afterNone, 170 / 0.001 * 3);
}

TEST_F(BeatEventsTest, LightningStrikesNoSoonerThanItsWaitAfterTheLastStrike) {
    song("South", "bf", "spooky");
    ASSERT_TRUE(screen->isHalloween);
    int strikes = 0;
    int last = 0;
    // The wait before the first strike. With the last strike counted as beat 0, beat 9 is the
    // earliest that can bring one.
    int wait = 8;
    for (int beat = 1; beat <= 400; ++beat) {
        // Puts the companion back to dancing before each beat, so a "scared" found below comes
        // from this strike and not from an earlier one.
        screen->gf->playAnim("danceLeft");
        hit(beat);
        if (screen->lightningStrikeBeat != beat) continue;
        ++strikes;
        EXPECT_GT(beat, last + wait) << beat;
        EXPECT_EQ(screen->halloweenBG->animation.name(), "lightning");
        EXPECT_EQ(screen->gf->animation.name(), "scared");
        EXPECT_EQ(screen->boyfriend->animation.name(), "scared");
        EXPECT_TRUE(screen->getCamera()->shaking());
        EXPECT_GE(screen->lightningOffset, 8);
        EXPECT_LE(screen->lightningOffset, 24);
        last = beat;
        // Each strike draws the wait for the next. After a strike at beat 20 with an offset of 10,
        // the next may come at beat 31 or later.
        wait = screen->lightningOffset;
    }
    EXPECT_GT(strikes, 5);
}

// ---- Tempo and the clock ----

TEST_F(BeatEventsTest, ASectionTempoOfZeroOrBelowIsIgnoredWithALogLine) {
    const auto chart = makeChart(
        "Tutorial", 100, 1,
        {{true, {}}, {true, {}, 16, true, 0}, {true, {}, 16, true, -20}, {true, {}, 16, true, 180}});
    screen = play(chart);
    // Set again once the song is loaded, so the beats below meet 0 and -20 in the chart whatever
    // loading made of them.
    chart["notes"][1].set("bpm", 0);
    chart["notes"][2].set("bpm", -20);
    testing::internal::CaptureStdout();
    // Sections are 16 steps, or four beats, long. Beats 4, 8 and 12 therefore open sections 1, 2
    // and 3, with tempos 0, -20 and 180.
    hit(4);
    hit(8);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Conductor::bpm, 100);
    EXPECT_DOUBLE_EQ(Conductor::crochet, 600);
    EXPECT_NE(log.find("Ignoring the tempo 0"), std::string::npos) << log;
    EXPECT_NE(log.find("Ignoring the tempo -20"), std::string::npos) << log;
    // A valid tempo after the two ignored ones still takes effect, so refusing a value does not
    // stop later changes.
    hit(12);
    EXPECT_EQ(Conductor::bpm, 180);
}

TEST_F(BeatEventsTest, ABeatThatABackwardResyncRepeatsIsNotPlayedTwice) {
    song("Pico", "bf", "pico");
    // Beats 1 to 5 each add one to the train's cooldown.
    runUntil(5 * Conductor::crochet + 20);
    ASSERT_EQ(screen->curBeat, 5);
    ASSERT_EQ(screen->trainCooldown, 5);
    // The instrumental is heard 120 ms behind: the next step's check puts the clock back into beat 5's
    // first step, which the base then reports again.
    auto& music = *flixel::FlxG::sound.music;
    // With 600 ms beats a step lasts 150 ms, so step 20 begins at 3000 ms and step 21 at 3150. Set
    // back from about 3020 to 2900, the music has only reached about 3030 when step 21 comes,
    // which is still within step 20.
    music.time = Conductor::songPosition - 120;
    int lowest = screen->curStep;
    while (Conductor::songPosition < 6 * Conductor::crochet + 20) {
        host->step(1.0 / 120);
        lowest = std::min(lowest, screen->curStep);
        if (screen->curStep > 21) break;
    }
    EXPECT_EQ(lowest, 20) << "the clock went back to beat 5's first step";
    runUntil(6 * Conductor::crochet + 20);
    EXPECT_EQ(screen->curBeat, 6);
    // Six beats, six counts. Had the repeated beat 5 been played again, the cooldown would be 7.
    EXPECT_EQ(screen->trainCooldown, 6);
}

}  // namespace
