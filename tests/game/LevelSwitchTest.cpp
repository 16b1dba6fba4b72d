/*
 * Checks the way from one screen to the next around a song: choosing the week's level, stopping or
 * keeping the music, reading the songs library, and the loading screen that waits for its audio.
 * Loads finish on worker threads while game time stands on a virtual clock, so the tests pump a
 * headless host until a condition holds. The loading screen counts its outstanding work in a
 * MultiCallback, which is also tested alone. The chart in PlayState::SONG and the week in
 * PlayState::storyWeek are shared statics that must be set before the calls that read them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameFixture.h"
#include "LoadingState.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "PlayState.h"
#include "Song.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/sound/FlxSound.h"
#include "headless/HeadlessHost.h"
#include "lime/utils/AssetManifest.h"

namespace {

// An empty screen to switch from and to; tests tell instances apart by their pointers.
struct Screen : MusicBeatState {};

class LevelSwitchTest : public GameFixture {
protected:
    LevelSwitchTest() {
        useGameFolderManifests();
        // The loading code takes the song's name and whether it has vocals from this record, so it
        // has to exist before any test asks for a path or a loading screen.
        PlayState::SONG =
            Song::parseJSONshit(R"({"song":{"song":"Tutorial","notes":[],"needsVoices":true}})");
    }

    // A library of the generated game folder, registered at once.
    static void loadGameLibrary(const std::string& name) {
        // Reads the manifest on the calling thread, so the library can be used as soon as this
        // returns. The path must already be known, which the constructor sees to by reading the
        // manifests.
        const auto manifest = lime::utils::AssetManifest::fromFile(lime::utils::Assets::libraryPaths[name]);
        lime::utils::Assets::registerLibrary(name, lime::utils::AssetLibrary::fromManifest(manifest));
    }

    // Frames on the virtual clock until `done`, giving the loader threads real time too.
    static bool framesUntil(headless::HeadlessHost& host, const std::function<bool()>& done, double seconds) {
        // A limit in real time, so that a load which never finishes fails the test instead of
        // hanging it. It is separate from `seconds`, which limits how far the virtual clock may
        // run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (double run = 0; !done() && std::chrono::steady_clock::now() < deadline;) {
            if (run < seconds) {
                host.frames(1);
                // Counts one frame as 1/120 of a virtual second, so a limit of 1.0 allows about
                // 120 frames.
                run += 1.0 / 120;
            } else {
                // Once the virtual time is used up, the host is still stepped by zero so that
                // finished loads are delivered while the game's clock stands still. With `seconds`
                // at 0 this holds from the first round.
                host.step(0);
            }
            // Without the pause the loop would race through its frames before the workers had a
            // chance to finish.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
};

TEST_F(LevelSwitchTest, TheSwitchSetsTheWeeksLevelAndGoesStraightToItsTarget) {
    headless::HeadlessHost host(flixel::FlxG::registerState<Screen>());
    // Week 7 has no library in the game folder, yet it is set as the level like the others: the
    // switch does not check.
    for (int week : {0, 7, 3}) {
        PlayState::storyWeek = week;
        const auto target = std::make_shared<Screen>();
        EXPECT_EQ(LoadingState::getNextState(target), target) << "never a loading screen";
        EXPECT_EQ(Paths::currentLevel, "week" + std::to_string(week));
    }
    EXPECT_EQ(LoadingState::getNextState(std::make_shared<Screen>(), true)->exists, true)
        << "asked to stop the music while none plays";

    loadGameLibrary("default");
    flixel::FlxG::sound.playMusic(Paths::music("freakyMenu"));
    ASSERT_TRUE(flixel::FlxG::sound.music && flixel::FlxG::sound.music->playing());
    const auto target = std::make_shared<Screen>();
    LoadingState::loadAndSwitchState(target);
    EXPECT_TRUE(flixel::FlxG::sound.music->playing()) << "left playing";
    // The switch is only requested by the call above and takes place in the next frame, so the
    // state is compared after it.
    host.frames(1);
    EXPECT_EQ(flixel::FlxG::state(), target);
    LoadingState::loadAndSwitchState(std::make_shared<Screen>(), true);
    // No frame has run since the call, so the music was stopped inside it and not by the change of
    // screen.
    EXPECT_FALSE(flixel::FlxG::sound.music->playing()) << "stopped before the switch";
}

TEST_F(LevelSwitchTest, SongAudioIdsComeFromTheSelectedChartLowerCased) {
    EXPECT_EQ(LoadingState::getSongPath(), "songs:assets/songs/tutorial/Inst.ogg");
    EXPECT_EQ(LoadingState::getVocalPath(), "songs:assets/songs/tutorial/Voices.ogg");
    // The paths are worked out from the record at each call, so a changed song name shows at once.
    PlayState::SONG.set("song", "TEST");
    EXPECT_EQ(LoadingState::getSongPath(), Paths::inst("test"));
}

TEST_F(LevelSwitchTest, TheSongsLibraryIsReadyAtOnceOrOnceItsManifestIsRead) {
    headless::HeadlessHost host;
    std::shared_ptr<lime::utils::AssetLibrary> got;
    LoadingState::initSongsManifest().onComplete([&](const auto& library) { got = library; });
    EXPECT_FALSE(got) << "the manifest is read on a worker";
    // The limit of 0 virtual seconds shows that the result needs no game time, only a host that is
    // stepped.
    ASSERT_TRUE(framesUntil(
        host, [&] { return got != nullptr; }, 0));
    EXPECT_EQ(lime::utils::Assets::getLibrary("songs"), got) << "registered";

    bool atOnce = false;
    LoadingState::initSongsManifest().onComplete([&](const auto&) { atOnce = true; });
    EXPECT_TRUE(atOnce) << "already there: the handler runs inside the call";

    // An empty first member means a manifest file that does not exist. The second manifest is
    // valid JSON whose asset list is a number, so it is read but cannot be used.
    const std::pair<std::string, std::string> failures[] = {
        {"", "There is no asset library with an ID of \"songs\""},
        {R"({"name":"songs","rootPath":"assets/songs/","assets":7})",
         "Cannot parse asset manifest for library \"songs\""},
    };
    for (const auto& [manifest, message] : failures) {
        // Drops the songs library registered above; with it still there, the call would succeed at
        // once and never look at the manifest.
        lime::utils::Assets::reset();
        lime::utils::Assets::libraryPaths["songs"] = manifest.empty()
                                                         ? (folder.path() / "none.json").string()
                                                         : folder.write("songs.json", manifest).string();
        std::string error;
        LoadingState::initSongsManifest().onError([&](const std::string& text) { error = text; });
        ASSERT_TRUE(framesUntil(
            host, [&] { return !error.empty(); }, 0))
            << message;
        EXPECT_EQ(error, message);
        // A failed load must leave nothing registered, or a later attempt would take the library
        // as ready.
        EXPECT_FALSE(lime::utils::Assets::hasLibrary("songs"));
    }
}

TEST_F(LevelSwitchTest, TheJoinerCallsBackOnceEveryIdHasFired) {
    int calls = 0;
    // Held by a shared pointer because the fire functions it hands out have to keep it alive, as
    // the "late" one does below.
    auto joiner = std::make_shared<MultiCallback>([&] { ++calls; }, "loader");
    auto first = joiner->add();
    auto second = joiner->add("song:x");
    // An id is the running number and the name, with "untitled" for a missing name. The number
    // keeps two entries with the same name apart.
    EXPECT_EQ(joiner->getUnfired(), (std::vector<std::string>{"0:untitled", "1:song:x"}));
    testing::internal::CaptureStdout();
    // Fired in reverse order, then one of them twice. The repeat is logged but not counted, so the
    // handler runs once; counting it would take the number remaining below zero.
    second();
    first();
    first();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(log.find("loader: fired 1:song:x, 1 remaining"), std::string::npos) << log;
    EXPECT_NE(log.find("loader: fired 0:untitled, 0 remaining"), std::string::npos) << log;
    EXPECT_NE(log.find("loader: all callbacks fired"), std::string::npos) << log;
    EXPECT_NE(log.find("loader: already fired 0:untitled"), std::string::npos) << log;
    EXPECT_TRUE(joiner->getUnfired().empty());
    // The fired ids are listed in the order they fired, not the order they were added.
    EXPECT_EQ(joiner->getFired(), (std::vector<std::string>{"1:song:x", "0:untitled"}));

    // Adding to a finished joiner makes it wait again, and firing the new id runs the handler a
    // second time. Code that adds entries must therefore add them all before the first can fire,
    // or the handler may run early.
    auto again = joiner->add("late");
    joiner.reset();
    again();  // the fire function keeps the joiner alive and opens it again
    EXPECT_EQ(calls, 2);

    // A joiner without a name logs nothing.
    auto silent = std::make_shared<MultiCallback>([] {});
    testing::internal::CaptureStdout();
    silent->add()();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(LevelSwitchTest, TheLoadingScreenWaitsForItsLoadsAndItsMinimumTimeThenSwitches) {
    headless::HeadlessHost host(flixel::FlxG::registerState<Screen>());
    for (const char* name : {"default", "songs", "shared", "tutorial"}) loadGameLibrary(name);
    const auto target = std::make_shared<Screen>();
    const auto loading = std::make_shared<LoadingState>(target, false);
    flixel::FlxG::switchState(loading);
    host.frames(1);
    ASSERT_EQ(flixel::FlxG::state(), loading);
    ASSERT_TRUE(loading->callbacks);
    // The introComplete entry is the minimum time, and it is added before the song and its vocals.
    // It stays unfired until that time is up, so quick loads cannot end the wait early.
    EXPECT_EQ(loading->callbacks->getUnfired(),
              (std::vector<std::string>{"0:introComplete", "1:song:songs:assets/songs/tutorial/Inst.ogg",
                                        "2:song:songs:assets/songs/tutorial/Voices.ogg"}));
    // One entry left means both sounds are done. At most one virtual second is allowed for this,
    // so the clock is still short of 1400 ms and the checks that follow see the minimum time alone
    // at work.
    ASSERT_TRUE(framesUntil(
        host, [&] { return loading->callbacks->numRemaining == 1; }, 1.0));
    EXPECT_LT(flixel::FlxG::game->ticks(), 1400);
    while (flixel::FlxG::game->ticks() < 1400) host.frames(1);
    // Together with the check at 1600 ms this brackets the switch: all loads are done, yet the
    // screen stays until its own time is up.
    EXPECT_EQ(flixel::FlxG::state(), loading) << "not before its minimum time";
    while (flixel::FlxG::game->ticks() < 1600) host.frames(1);
    EXPECT_EQ(flixel::FlxG::state(), target);

    // Everything loaded and cached: only the minimum time is waited for; no vocals, only the instrumental.
    PlayState::SONG.set("needsVoices", false);
    // The first screen left the instrumental in the cache, so this one has no sound to wait for
    // and adds no song entry.
    const auto second = std::make_shared<LoadingState>(std::make_shared<Screen>(), false);
    flixel::FlxG::switchState(second);
    host.frames(1);
    EXPECT_EQ(second->callbacks->getUnfired(), (std::vector<std::string>{"0:introComplete"}));
}

TEST_F(LevelSwitchTest, ALoadThatFailsStillLetsTheScreenGoOn) {
    headless::HeadlessHost host(flixel::FlxG::registerState<Screen>());
    for (const char* name : {"default", "songs", "shared", "tutorial"}) loadGameLibrary(name);
    // The name leads to audio ids that are in no library, so the loads fail while the rest of the
    // screen is sound.
    PlayState::SONG.set("song", "No Such Song");
    const auto target = std::make_shared<Screen>();
    flixel::FlxG::switchState(std::make_shared<LoadingState>(target, false));
    testing::internal::CaptureStdout();
    // Two virtual seconds cover the minimum time. The switch can only come if a failed load fires
    // its entry as a finished one does; otherwise the player would be stuck on the loading screen.
    const bool switched = framesUntil(
        host, [&] { return flixel::FlxG::state() == target; }, 2.0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(switched);
    EXPECT_NE(log.find("sound songs:assets/songs/no such song/Inst.ogg not loaded"), std::string::npos)
        << log;
}

TEST_F(LevelSwitchTest, BeatsAlternateTheDancerAndAWeekWithoutALibraryIsAnError) {
    headless::HeadlessHost host(flixel::FlxG::registerState<Screen>());
    for (const char* name : {"default", "songs", "shared", "tutorial"}) loadGameLibrary(name);
    const auto loading = std::make_shared<LoadingState>(std::make_shared<Screen>(), false);
    // Called directly rather than through a switch, so no frames run and the only beats are those
    // given below.
    loading->create();
    EXPECT_FALSE(loading->KRVALogo);
    // The side flips before the animation is played: the first beat dances right and the second
    // left, while the logo bumps.
    loading->beatHit();
    EXPECT_EQ(loading->gfDance->animation.current()->name, "danceRight");
    loading->beatHit();
    EXPECT_EQ(loading->gfDance->animation.current()->name, "danceLeft");
    EXPECT_EQ(loading->logo->animation.current()->name, "bump");

    // The manifests name libraries for weeks 1 to 6 only, so week 7 has nothing to load.
    PlayState::storyWeek = 7;
    const auto week7 = std::make_shared<LoadingState>(std::make_shared<Screen>(), false);
    try {
        week7->create();
        // By default FAIL records the failure and returns from the test without throwing, so the
        // handler below does not swallow it.
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Missing library: week7");
    }
}

}  // namespace
