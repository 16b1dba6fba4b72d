/*
 * Plays whole songs on the play screen in virtual time and checks what surrounds the notes: the
 * countdown, tempo changes, vocal drift, pausing, and what the end of a song stores and opens
 * next. A test builds or loads a chart, hands it to play(), moves the clock with runUntil or
 * single host steps, and then reads the screen along with shared state such as
 * Conductor::songPosition, FlxG::sound.music and PlayState's static fields. Story-mode tests fill
 * those static fields before play(), so that the screen is built with them in place.
 */
#include <SDL2/SDL_keycode.h>

#include <cmath>
#include <memory>

#include "Conductor.h"
#include "Boyfriend.h"
#include "Character.h"
#include "HealthIcon.h"
#include "Highscore.h"
#include "MainMenuState.h"
#include "ModCharts.h"
#include "Note.h"
#include "Paths.h"
#include "PauseSubState.h"
#include "PlayFixture.h"
#include "PresenceRefresh.h"
#include "Song.h"
#include "StoryMenuState.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/addons/transition/TransitionData.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/util/FlxTimer.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

namespace {

using playtest::makeChart;
using SongFlowTest = playtest::PlayFixture;
using flixel::addons::transition::FlxTransitionableState;

// Four empty sections of 16 steps. At 100 beats a minute a beat is 600 ms and a step 150 ms, so a
// section lasts 2400 ms and the countdown starts at -3000. With no notes in the chart, none can
// scroll past unhit and disturb score or health.
haxe::Dynamic plainChart(const std::string& song = "Tutorial") {
    return makeChart(song, 100, 1, {{true, {}}, {true, {}}, {true, {}}, {true, {}}});
}

// The wipes the title screen makes the defaults (1.0 s in, 0.7 s out), for one test.
struct RealWipes {
    // Has to be constructed before play(), so that the defaults are set by the time the screen is
    // built.
    RealWipes() {
        using flixel::addons::transition::TransitionData;
        FlxTransitionableState::defaultTransIn = std::make_shared<TransitionData>();
        FlxTransitionableState::defaultTransIn->duration = 1.0;
        FlxTransitionableState::defaultTransOut = std::make_shared<TransitionData>();
        FlxTransitionableState::defaultTransOut->duration = 0.7;
    }
    // Goes back to no wipes at all. Tests that expect the next state after two or three frames
    // depend on this, because a wipe out keeps the old screen running.
    ~RealWipes() {
        FlxTransitionableState::defaultTransIn = nullptr;
        FlxTransitionableState::defaultTransOut = nullptr;
    }
};

TEST_F(SongFlowTest, TheCountdownRunsFiveBeatsFromMinusFiveThenTheMusicStarts) {
    const auto screen = play(plainChart());
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_TRUE(screen->startingSong);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, -5 * Conductor::crochet);
    // Baseline for the counts below: each countdown picture adds one member to the screen.
    const int before = screen->length();

    // Ticks fall a beat apart; the pictures come with ticks 1 to 3, the flags with tick 4.
    runUntil(-5 * Conductor::crochet + Conductor::crochet * 1.5);
    // The clock stands near -2100, so only the tick at -2400 has fallen, and that one brings no
    // picture.
    EXPECT_EQ(screen->length(), before);
    runUntil(-5 * Conductor::crochet + Conductor::crochet * 3.5);
    // Near -900 the ticks at -2400, -1800 and -1200 have fallen, and the last two of them brought
    // a picture each.
    EXPECT_EQ(screen->length(), before + 2);
    EXPECT_FALSE(ModCharts::autoStrum);
    runUntil(-10);
    // The tick at -600 added the third picture. The one at 0, which sets the flags, is still to
    // come.
    EXPECT_EQ(screen->length(), before + 3);
    EXPECT_TRUE(screen->startingSong);
    runUntil(20);
    EXPECT_TRUE(ModCharts::autoStrum);
    EXPECT_TRUE(ModCharts::updateNoteVisibilty);
    EXPECT_FALSE(screen->startingSong);
    ASSERT_TRUE(flixel::FlxG::sound.music);
    EXPECT_TRUE(flixel::FlxG::sound.music->playing());
    EXPECT_GT(screen->songLength, 0);
    EXPECT_DOUBLE_EQ(screen->songLength, flixel::FlxG::sound.music->length());
    EXPECT_TRUE(PresenceRefresh::scheduled());
}

// Each tick's picture and sound, and the cheer on "go", per song and stage: the school songs count down
// in pixel art with their own sounds and no cheer. Which sound played is told by the asset it loaded.
TEST_F(SongFlowTest, TheCountdownsPicturesSoundsAndCheerFollowTheStageAndSong) {
    // There are four sounds but three pictures, because the first tick is only heard: tick n shows
    // pictures[n - 1]. The suffix is appended to each of the four sound names.
    struct Case {
        const char* song;
        const char* opponent;
        const char* pictures[3];
        const char* soundSuffix;
        bool cheers;
    };
    const Case cases[] = {
        {"Tutorial", "gf", {"ready", "set", "go"}, "", true},
        {"Senpai",
         "senpai",
         {"weeb/pixelUI/ready-pixel", "weeb/pixelUI/set-pixel", "weeb/pixelUI/date-pixel"},
         "-pixel",
         false},
        {"Thorns",
         "spirit",
         {"weeb/pixelUI/ready-pixelevil", "weeb/pixelUI/set-pixelevil", "weeb/pixelUI/date-pixelevil"},
         "-pixelevil",
         false},
    };
    const char* const kSounds[] = {"intro3", "intro2", "intro1", "introGo"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.song);
        // Emptied before play(), because the countdown's sounds are loaded while the screen is set
        // up. Sounds left from the previous case would make the check on the other suffixes fail.
        openfl::utils::Assets::cache.clear();
        const auto screen = play(makeChart(c.song, 100, 1, {{true, {}}}, "bf", c.opponent));
        const double start = -5 * Conductor::crochet;
        for (int tick = 0; tick < 4; ++tick) {
            const std::size_t before = screen->members.size();
            // Stops 20 ms after the tick, more than two frames of 8.3 ms, so the tick has been
            // handled and the next is far off. Tick 0 is checked at -3000 + 600 + 20 = -2380.
            runUntil(start + Conductor::crochet * (tick + 1) + 20);
            const std::string sound = Paths::sound(std::string(kSounds[tick]) + c.soundSuffix);
            EXPECT_TRUE(openfl::utils::Assets::cache.hasSound(sound)) << sound;
            for (const char* other : {"", "-pixel", "-pixelevil"}) {
                if (std::string(other) == c.soundSuffix) continue;
                EXPECT_FALSE(openfl::utils::Assets::cache.hasSound(Paths::sound(kSounds[tick] + std::string(other))))
                    << other;
            }
            if (tick == 0) {
                EXPECT_EQ(screen->members.size(), before) << "no picture with the first tick";
                continue;
            }
            // Exactly one new member means that members.back() is this tick's picture, which the
            // lines below rely on.
            ASSERT_EQ(screen->members.size(), before + 1) << tick;
            const auto picture = std::dynamic_pointer_cast<flixel::FlxSprite>(screen->members.back());
            ASSERT_TRUE(picture && picture->graphic());
            EXPECT_EQ(picture->graphic()->key(), Paths::image(c.pictures[tick - 1])) << tick;
        }
        // Compared in both directions: a missing cheer in the Tutorial fails, and so does a cheer
        // in a school song.
        EXPECT_EQ(screen->gf->animation.name() == "cheer", c.cheers);
    }
}

TEST_F(SongFlowTest, VocalsDriftingMoreThan20MsAreBroughtBackToTheInstrumental) {
    const auto screen = play(plainChart());
    runUntil(500);
    auto& music = *flixel::FlxG::sound.music;
    struct Case {
        double heard;
        bool resync;
    };
    // The limit itself still passes: 20 ms off in either direction leaves the clock alone, and a
    // thousandth more moves it to the heard time.
    const Case cases[] = {{1020, false}, {1020.001, true}, {980, false}, {979.999, true}, {1000, false}};
    for (const auto& c : cases) {
        // Set again for each case, since a resync overwrites the clock with the track's time.
        Conductor::songPosition = 1000;
        music.timeOverride = c.heard;
        screen->checkVocalDrift();
        EXPECT_DOUBLE_EQ(Conductor::songPosition, c.resync ? c.heard : 1000) << c.heard;
    }
    music.timeOverride.reset();
}

TEST_F(SongFlowTest, ATempoChangeMidSongMovesTheStepsWithoutAJumpInTheClock) {
    // 100 beats a minute for two sections (32 steps of 150 ms), then 200.
    const auto chart = makeChart(
        "Tutorial", 100, 1, {{true, {}}, {true, {}}, {true, {{5400, 0, 600}}, 16, true, 200}, {true, {}}});
    const auto screen = play(chart);
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
    // Two sections of 16 steps come before the change, and 32 steps of 150 ms put it at 4800 ms.
    EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, 32);
    EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[0].songTime, 4800);
    // Hold pieces keep the chart's starting step.
    int pieces = 0;
    for (const auto& note : screen->unspawnNotes) pieces += note->isSustainNote ? 1 : 0;
    // The 600 ms hold is cut by the 150 ms step, giving 4 pieces, although it lies in the faster
    // part, where a 75 ms step would give 8.
    EXPECT_EQ(pieces, 4);

    runUntil(4700);
    EXPECT_EQ(Conductor::bpm, 100);
    double last = Conductor::songPosition;
    while (Conductor::songPosition < 6000) {
        host->step(1.0 / 120);
        // Checked on each frame across the change at 4800, since a jump that was later made up for
        // would not show in the final position.
        EXPECT_NEAR(Conductor::songPosition - last, 1000.0 / 120, 1e-6) << "no resync moved the clock";
        last = Conductor::songPosition;
    }
    EXPECT_EQ(Conductor::bpm, 200);
    EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 75);
    // The step is taken from the clock as the frame began.
    const double stepPosition = Conductor::songPosition - 1000.0 / 120;
    // Steps after the change are counted from its own step and time. A frame that began at 5992
    // gives floor(1192 / 75) = 15, so step 47.
    EXPECT_EQ(screen->curStep, 32 + static_cast<int>(std::floor((stepPosition - 4800) / 75)));
}

TEST_F(SongFlowTest, PauseAndResumeStopTheTracksAndPutTheVocalsBackOnTheInstrumental) {
    const auto screen = play(plainChart());
    runUntil(1000);
    auto& music = *flixel::FlxG::sound.music;
    ASSERT_TRUE(music.playing());
    ASSERT_TRUE(screen->vocals->playing());

    host->keyDown(SDLK_RETURN);
    host->frames(1);
    host->keyUp(SDLK_RETURN);
    host->frames(30);
    ASSERT_TRUE(std::dynamic_pointer_cast<PauseSubState>(screen->subState)) << "ENTER opens the pause menu";
    EXPECT_TRUE(screen->paused);
    EXPECT_FALSE(music.playing());
    EXPECT_FALSE(screen->vocals->playing());
    const double pausedAt = music.time;
    // Pushed 300 ms off on purpose, so that the match after resuming can only come from the vocals
    // being set back to the instrumental.
    screen->vocals->time = pausedAt + 300;

    screen->subState->close();
    host->frames(1);
    EXPECT_FALSE(screen->subState);
    EXPECT_FALSE(screen->paused);
    EXPECT_TRUE(music.playing());
    EXPECT_TRUE(screen->vocals->playing());
    EXPECT_NEAR(static_cast<double>(screen->vocals->time), static_cast<double>(music.time), 0.5);
    EXPECT_NEAR(Conductor::songPosition, pausedAt, 20);
}

TEST_F(SongFlowTest, APauseDuringTheCountdownFreezesItsTimer) {
    const auto screen = play(plainChart());
    runUntil(-2000);
    // Does by hand what pausing does, with a bare sub-state in place of the pause menu. Without
    // persistentUpdate off, the screen would go on updating underneath.
    screen->persistentUpdate = false;
    screen->paused = true;
    screen->openSubState(std::make_shared<flixel::FlxSubState>());
    // openSubState itself stops the timer, before another frame has run.
    EXPECT_FALSE(screen->startTimer->active);
    // The sub-state opens after this frame's update.
    host->frames(1);
    const double frozen = Conductor::songPosition;
    host->frames(240);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, frozen);
    screen->closeSubState();
    EXPECT_TRUE(screen->startTimer->active);
    // Also shows that the clock moves again, because runUntil fails once it has stood still for
    // more than 100 frames.
    runUntil(10);
    EXPECT_FALSE(screen->startingSong);
}

TEST_F(SongFlowTest, APauseInTheSongsFirstFrameLeavesTheInstrumentalReadyAndItsEndThisSongs) {
    // Leaves another track in FlxG::sound.music, so the length check below can tell whether this
    // song's instrumental has replaced it.
    flixel::FlxG::sound.playMusic(Paths::music("freakyMenu"));
    const auto screen = play(plainChart());
    runUntil(-4);
    screen->persistentUpdate = false;
    screen->paused = true;
    screen->openSubState(std::make_shared<flixel::FlxSubState>());
    // The sub-state opens only after this step's update, so the song start is completed with
    // `paused` already set.
    host->step(0.008);
    ASSERT_FALSE(screen->startingSong);
    auto& music = *flixel::FlxG::sound.music;
    EXPECT_DOUBLE_EQ(music.length(), openfl::utils::Assets::getSound(Paths::inst("Tutorial"))->length());
    EXPECT_FALSE(music.playing());
    EXPECT_FALSE(screen->vocals->playing());
    ASSERT_TRUE(music.onComplete);

    screen->closeSubState();
    host->frames(2);
    EXPECT_TRUE(music.playing());
    EXPECT_TRUE(screen->vocals->playing());
    // Called directly to avoid playing the whole track. The callback must lead to this screen's
    // own ending.
    music.onComplete();
    EXPECT_TRUE(screen->endingSong) << "the instrumental's end is this song's end";
}

TEST_F(SongFlowTest, AGameOverInAnIntroBeforeTheCountdownHasATimerDoesNotFail) {
    PlayState::isStoryMode = true;
    const auto screen = play(plainChart("Monster"));
    // In story mode this song opens with an intro that holds the countdown back, so opening and
    // closing a sub-state has to cope with a null timer.
    EXPECT_FALSE(screen->startTimer);
    EXPECT_FALSE(screen->startedCountdown);
    screen->health = 0;
    host->frames(1);
    EXPECT_TRUE(screen->paused);
    screen->openSubState(std::make_shared<flixel::FlxSubState>());
    host->frames(2);
    // Restored before closing, or the resumed screen would find health at zero and end the game
    // again.
    screen->health = 1;
    screen->closeSubState();
    host->frames(2);
    EXPECT_FALSE(screen->paused);
}

TEST_F(SongFlowTest, TheEndSavesAValidScoreOnlyWhenItIsBetter) {
    const auto screen = play(plainChart("Pico"));
    runUntil(100);
    Highscore::saveScore("Pico", 1200, 1);
    screen->songScore = 900;
    screen->endSong();
    EXPECT_EQ(Highscore::getScore("Pico", 1), 1200);
    EXPECT_FALSE(screen->canPause);
    EXPECT_DOUBLE_EQ(flixel::FlxG::sound.music->volume, 0);
    screen->songScore = 1500;
    // endSong is called repeatedly with no frame in between, so the same screen stays current and
    // only the score differs.
    screen->endSong();
    EXPECT_EQ(Highscore::getScore("Pico", 1), 1500);
    // 2000 would beat the stored 1500, so the unchanged score shows that the flag alone prevents
    // saving.
    PlayState::SONG.set("validScore", false);
    screen->songScore = 2000;
    screen->endSong();
    EXPECT_EQ(Highscore::getScore("Pico", 1), 1500);
}

// Under the real wipes song play goes on drawing and updating for the 0.7 s out: a wrong press at low
// health, or a note scrolling away unhit, must not judge (nor open the game-over screen over) a song
// whose score is already stored.
TEST_F(SongFlowTest, NothingIsJudgedOnceTheSongHasEnded) {
    const RealWipes wipes;
    const auto screen = play(makeChart("Tutorial", 100, 1, {{true, {{700, 0}}}, {true, {}}}));
    runUntil(400);
    screen->endSong();
    // So low that a single judged miss would open the game-over screen. The key pressed next
    // belongs to lane 3, while the chart's only note is in lane 0.
    screen->health = 0.01;
    host->keyDown(SDLK_d);
    host->step(1.0 / 120);
    host->keyUp(SDLK_d);
    for (int frame = 0; frame < 60; ++frame) host->step(1.0 / 120);
    // About 0.51 s of the 0.7 s wipe have passed. Had the screen already changed, the checks below
    // would prove nothing. The further 60 frames reach 1.0 s, beyond the wipe.
    ASSERT_EQ(flixel::FlxG::state(), screen) << "the wipe out is still running";
    EXPECT_FALSE(screen->subState);
    EXPECT_DOUBLE_EQ(screen->health, 0.01);
    EXPECT_DOUBLE_EQ(screen->songNotesMissed, 0);
    for (int frame = 0; frame < 60; ++frame) host->step(1.0 / 120);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(flixel::FlxG::state()));
}

// A chart that names no singers, or null ones, plays with the default ones and their icons.
TEST_F(SongFlowTest, AChartWithoutSingersHasTheDefaultOnes) {
    for (const bool asNull : {false, true}) {
        haxe::Dynamic chart = plainChart();
        // A field holding null and a field that is absent are separate cases in a chart record,
        // and both must fall back to the defaults.
        if (asNull) {
            chart.set("player1", haxe::Dynamic());
            chart.set("player2", haxe::Dynamic());
        } else {
            chart.remove("player1");
            chart.remove("player2");
        }
        const auto screen = play(chart);
        EXPECT_EQ(screen->boyfriend->curCharacter, "bf") << asNull;
        EXPECT_EQ(screen->dad->curCharacter, "dad") << asNull;
        EXPECT_EQ(screen->iconP1->animation.name(), "bf") << asNull;
        EXPECT_EQ(screen->iconP2->animation.name(), "dad") << asNull;
    }
}

TEST_F(SongFlowTest, AfterTheInstrumentalsNaturalEndTheDriftCheckLeavesItStopped) {
    const auto screen = play(plainChart());
    runUntil(200);
    auto& music = *flixel::FlxG::sound.music;
    // Both tracks and the clock jump together to 100 ms before the end. Moving only one would look
    // like drift and cause a resync.
    music.time = music.length() - 100;
    screen->vocals->time = music.length() - 100;
    Conductor::songPosition = music.length() - 100;
    while (!screen->endingSong && Conductor::songPosition < music.length() + 1000) host->step(1.0 / 120);
    ASSERT_TRUE(screen->endingSong);
    // Still this song's frame: the menu comes in the next one. The clock is far from the stopped track.
    const double position = Conductor::songPosition;
    // Called by hand because a step is where drift gets checked. A resync here would restart the
    // finished track and pull the clock to it.
    screen->stepHit();
    EXPECT_FALSE(music.playing());
    EXPECT_DOUBLE_EQ(Conductor::songPosition, position);
}

TEST_F(SongFlowTest, TheEndOfAStoryWeekUnlocksTheNextWeekAndSavesTheWeekScore) {
    PlayState::isStoryMode = true;
    PlayState::storyWeek = 3;
    // With one song left in the list, its end is also the end of the week.
    PlayState::storyPlaylist = {"Pico"};
    PlayState::campaignScore = 1000;
    // All weeks start locked, so a true entry at index 4 can only come from finishing week 3.
    StoryMenuState::weekUnlocked.assign(7, false);
    const auto screen = play(plainChart("Pico"));
    runUntil(100);
    screen->songScore = 500;
    screen->endSong();
    EXPECT_EQ(PlayState::campaignScore, 1500);
    EXPECT_TRUE(PlayState::storyPlaylist.empty());
    EXPECT_TRUE(StoryMenuState::weekUnlocked[4]);
    EXPECT_EQ(Highscore::getWeekScore(3, 1), 1500);
    EXPECT_EQ(flixel::FlxG::save.data["weekUnlocked"][4].toBool(), true);
    host->frames(3);
    EXPECT_TRUE(std::dynamic_pointer_cast<StoryMenuState>(flixel::FlxG::state()));
}

TEST_F(SongFlowTest, TheNextSongOfAWeekStartsWhereThisOnesCameraLeftOff) {
    PlayState::isStoryMode = true;
    PlayState::storyWeek = 3;
    // Difficulty 2 goes with the "-hard" charts, which is why the next song is compared with
    // philly-hard.
    PlayState::storyDifficulty = 2;
    PlayState::storyPlaylist = {"Pico", "Philly"};
    const auto screen = play(Song::loadFromJson("pico-hard", "pico"));
    runUntil(100);
    const auto camera = screen->camFollow;
    screen->endSong();
    EXPECT_EQ(PlayState::storyPlaylist, (std::vector<std::string>{"Philly"}));
    EXPECT_EQ(PlayState::SONG["song"].toString(),
              Song::loadFromJson("philly-hard", "philly")["song"].toString());
    // The camera target passes between the screens through this static field. The next screen
    // takes it over and clears it, so it does not reach a later song.
    EXPECT_EQ(PlayState::prevCamFollow, camera);
    host->frames(3);
    const auto next = std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state());
    ASSERT_TRUE(next);
    EXPECT_NE(next, screen);
    EXPECT_EQ(next->camFollow, camera);
    EXPECT_FALSE(PlayState::prevCamFollow);
}

TEST_F(SongFlowTest, OnePresenceChainServesEverySongAndHoldsNoScreenAlive) {
    // Kept only as a weak pointer, so the test itself does not hold the screen and expired() shows
    // whether anything else does.
    const std::weak_ptr<PlayState> firstScreen = play(plainChart());
    runUntil(100);
    ASSERT_TRUE(PresenceRefresh::scheduled());
    flixel::FlxG::switchState(std::make_shared<PlayState>());
    host->frames(2);
    const auto second = std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state());
    ASSERT_TRUE(second);
    // The new screen has set the clock back to its countdown, so this plays through to the second
    // song instead of returning at once.
    runUntil(100);
    EXPECT_TRUE(firstScreen.expired());
    EXPECT_EQ(PresenceRefresh::followed(), second);
    EXPECT_TRUE(PresenceRefresh::scheduled());
}

}  // namespace
