/*
 * Drives game sounds through a headless game, one 1/120 s step at a time, and checks their clock,
 * callbacks, fades, volume keys and behaviour at screen switches and focus loss. A test hands an
 * action to the scripted screen, which runs it inside its update. The sound clock is sampled once
 * per step, so a play or seek asked for in one step shows as movement in the next. Mixed output is
 * collected beside this, for tests that must look at the samples. The sound front end is global,
 * so each test's changes to it have to be undone.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "TestAudio.h"
#include "backend/audio/AudioEngine.h"
#include "backend/audio/NullAudioDevice.h"
#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/util/FlxSave.h"
#include "headless/HeadlessHost.h"
#include "openfl/media/Sound.h"

using flixel::FlxG;
using flixel::sound::FlxSound;
using testaudio::TempDir;

namespace {

// One step in milliseconds, about 8.333: 12 steps make 100 ms and 30 make 250 ms, which is why the
// sounds here have such lengths.
constexpr double kStepMs = 1000.0 / 120;

// A screen that runs the test's next action inside its update, where the game's own calls happen.
class ScriptedState : public flixel::FlxState {
public:
    // Holds at most one action; it is empty again once a step has taken it.
    std::function<void()> next;
    void update(double elapsed) override {
        flixel::FlxState::update(elapsed);
        // The exchange empties the slot before the action runs, so an action runs in one step
        // only, and one that sets a new action leaves it for the following step.
        if (const auto action = std::exchange(next, nullptr)) action();
    }
};

// A headless game on a scripted screen, with every frame the mixer makes kept.
class SoundTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<headless::HeadlessHost> host;
    // Interleaved stereo, two floats per frame, left first. It grows for the whole test, so a test
    // that looks for a moment in it clears it just before.
    std::vector<float> output;

    void SetUp() override {
        // Has to come before the host is built, so that saved volume and mute are looked up in the
        // test's own directory. Forgetting the slots drops what an earlier test left in memory.
        setenv(flixel::util::FlxSave::kRootVariable, dir.path().c_str(), 1);
        flixel::util::FlxSave::forgetAllSlots();
        headless::HostOptions options;
        options.framerate = 120;
        host = std::make_unique<headless::HeadlessHost>(
            [] { return std::static_pointer_cast<flixel::FlxState>(std::make_shared<ScriptedState>()); },
            options);
        // The cast is unchecked: it relies on the headless host running on the null device.
        static_cast<backend::audio::NullAudioDevice&>(FlxG::sound.engine().device())
            .listen([this](const float* block, int frames) {
                output.insert(output.end(), block, block + frames * 2);
            });
    }
    void TearDown() override {
        // The sound front end outlives the host, so sounds, volume and mute are put back here;
        // otherwise a muted or quiet test would change the samples the next one measures.
        FlxG::sound.list.clear();
        FlxG::sound.music.reset();
        FlxG::sound.volume = 1;
        FlxG::sound.muted = false;
        host.reset();
        flixel::util::FlxSave::forgetAllSlots();
    }

    // Steps of 1/120 s; each step's sound update samples what the steps before asked for.
    void frames(int count = 1) { host->frames(count); }
    // One step in which the screen's update does `action`, as game code would.
    void act(std::function<void()> action) {
        // The cast holds only while the scripted screen is the current one. After a switch to a
        // plain state a test must go on with frames() instead. The action has run by the time this
        // returns, so it may capture the test's locals by reference.
        std::static_pointer_cast<ScriptedState>(FlxG::state())->next = std::move(action);
        frames();
    }

    // A short sound (decoded whole) of `ms` milliseconds at 48 kHz: a constant `level` on both sides.
    std::shared_ptr<openfl::media::Sound> flat(double ms, float level = 0.25f) {
        // 48 frames per millisecond: 250 ms gives 12000 frames. The level comes back from a lossy
        // codec, so tests compare it with a tolerance.
        const auto frames = static_cast<std::int64_t>(ms * 48);
        const auto samples = testaudio::synthesize(frames, 2, [level](std::int64_t, int) { return level; });
        return openfl::media::Sound::fromBytes(testaudio::encodeOgg(dir, "flat", samples, 2, 48000));
    }
    // The sound is not added to the global list; a test that wants list behaviour adds it itself.
    std::shared_ptr<FlxSound> loaded(std::shared_ptr<openfl::media::Sound> sound, bool looped = false) {
        auto s = std::make_shared<FlxSound>();
        s->loadEmbedded(std::move(sound), looped);
        return s;
    }
};

}  // namespace

TEST_F(SoundTest, TimeGrowsByTheStepAndTheEndComesAtTheLengthWithOnComplete) {
    auto sound = loaded(flat(250));
    ASSERT_DOUBLE_EQ(sound->length(), 250);
    int completions = 0;
    sound->onComplete = [&] { ++completions; };
    sound->autoDestroy = true;
    FlxG::sound.list.add(sound);
    act([&] { sound->play(); });
    // Step 29 is at about 241.7 ms, still inside the sound; step 30 lands exactly on 250 ms and
    // ends it.
    for (int step = 1; step < 30; ++step) {
        frames();
        ASSERT_NEAR(sound->time, step * kStepMs, 1e-6) << "step " << step;
        ASSERT_TRUE(sound->playing());
    }
    frames();  // 30 steps of 1/120 s: 250 ms
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sound->playing());
    EXPECT_DOUBLE_EQ(sound->time, 0);
    EXPECT_TRUE(sound->destroyed()) << "autoDestroy";
    EXPECT_FALSE(FlxG::sound.list.contains(sound)) << "an auto-destroyed sound leaves the list";
    // Further steps must not report the same end again.
    frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, LoopedSoundGoesOnAndCallsOnCompleteAtEveryWrapAndTheCallbackWins) {
    // Both tracks are 100 ms long, so they wrap in the same step, and the callback of one acts on
    // both while that wrap is being handled.
    auto inst = loaded(flat(100), true);
    auto voices = loaded(flat(100), true);
    int wraps = 0;
    inst->onComplete = [&] {
        // The first wrap is let through to show that looping goes on by itself; the second pauses
        // both tracks, and the loop must not start them again afterwards.
        if (++wraps < 2) return;
        // What the chart editor does at the end: both tracks paused at 0.
        inst->pause();
        voices->pause();
        inst->time = 0;
        voices->time = 0;
    };
    act([&] {
        inst->play();
        voices->play();
    });
    frames(12);  // 100 ms: the first wrap
    EXPECT_EQ(wraps, 1);
    EXPECT_TRUE(inst->playing());
    EXPECT_NEAR(inst->time, 0, 1e-6);
    frames(1);
    EXPECT_NEAR(inst->time, kStepMs, 1e-6);
    // 12 + 1 + 11 = 24 steps, 200 ms, which is the second wrap.
    frames(11);
    EXPECT_EQ(wraps, 2);
    EXPECT_FALSE(inst->playing());
    EXPECT_FALSE(voices->playing());
    frames(3);
    EXPECT_DOUBLE_EQ(inst->time, 0);
    EXPECT_DOUBLE_EQ(voices->time, 0);
    act([&] { inst->play(); });
    frames();
    EXPECT_NEAR(inst->time, kStepMs, 1e-6) << "paused at 0 resumes from 0";
}

// The state table: what each call does from stopped, playing and paused. Each row acts in one step and
// reads after the next, so a playing sound has moved two steps by then.
TEST_F(SoundTest, PlayPauseResumeStopAndTimeWritesFollowTheStateTable) {
    auto sound = loaded(flat(1000));
    struct Row {
        const char* what;
        std::function<void()> act;
        // Expected state after the acting step and one more. The rows share one sound and each
        // starts from where the row before left it, so their order matters.
        bool playing;
        double time;
    };
    // Example: a resumed sound reads k. The next row's acting step takes it to 2k, its play()
    // changes nothing, and the reading step gives 3k. A forced play at 500 discards that progress
    // and reads 500 + k.
    const double k = kStepMs;
    const std::vector<Row> rows = {
        {"resume when stopped: nothing", [&] { sound->resume(); }, false, 0},
        {"pause when stopped: paused at 0", [&] { sound->pause(); }, false, 0},
        {"play when paused: resumes", [&] { sound->play(); }, true, k},
        {"play when playing: nothing", [&] { sound->play(false, 500); }, true, 3 * k},
        {"forced play when playing: restarts", [&] { sound->play(true, 500); }, true, 500 + k},
        {"pause when playing: paused where it is", [&] { sound->pause(); }, false, 500 + 2 * k},
        {"pause when paused: nothing", [&] { sound->pause(); }, false, 500 + 2 * k},
        {"time when paused: stays paused there", [&] { sound->time = 100; }, false, 100},
        {"resume when paused: plays on", [&] { sound->resume(); }, true, 100 + k},
        {"time when playing: seeks and plays on", [&] { sound->time = 700; }, true, 700 + k},
        {"stop when playing: 0", [&] { sound->stop(); }, false, 0},
        {"time when stopped: paused there", [&] { sound->time = 300; }, false, 300},
        {"play after that: resumes there", [&] { sound->play(); }, true, 300 + k},
        {"forced play when paused: restarts",
         [&] {
             sound->pause();
             sound->play(true, 10);
         },
         true, 10 + k},
        {"time past the end: clamped to the end, where it ends", [&] { sound->time = 5000; }, false, 0},
    };
    for (const Row& row : rows) {
        // A pause takes hold after the acting step has already moved the clock: from 500 + k the
        // sound advances once more and stays at 500 + 2k.
        act(row.act);
        frames();
        EXPECT_EQ(sound->playing(), row.playing) << row.what;
        EXPECT_NEAR(sound->time, row.time, 1e-6) << row.what;
    }
}

TEST_F(SoundTest, TimeIsSampledOncePerStepAndWritesAreClampedAndReadBack) {
    auto sound = loaded(flat(1000));
    act([&] { sound->play(); });
    frames(3);
    const double first = sound->time;
    EXPECT_NEAR(first, 3 * kStepMs, 1e-6);
    EXPECT_DOUBLE_EQ(first, sound->time) << "two reads in a step agree";
    act([&] {
        sound->time = -50;
        EXPECT_DOUBLE_EQ(sound->time, 0);
        sound->time = 420.5;
        EXPECT_DOUBLE_EQ(sound->time, 420.5) << "a write reads back at once";
    });
    // The write was made after this step's clock sample, so the sound has not moved on from it
    // yet; the next step adds the first 8.333 ms.
    EXPECT_DOUBLE_EQ(sound->time, 420.5);
    frames();
    EXPECT_NEAR(sound->time, 420.5 + kStepMs, 1e-6);

    // The override replaces only what is read. The sound plays on beneath it, so after one step
    // under the override the real time is two steps past 420.5.
    sound->timeOverride = 20.001;  // the drift cases of song play
    EXPECT_DOUBLE_EQ(sound->time, 20.001);
    frames();
    EXPECT_DOUBLE_EQ(sound->time, 20.001);
    sound->timeOverride.reset();
    EXPECT_NEAR(sound->time, 420.5 + 2 * kStepMs, 1e-6);
}

// A time written from a script or a broken chart can be any Float: NaN starts over, the infinities
// stop at the ends. Both a sound decoded whole and a streamed one take it and play on.
TEST_F(SoundTest, TimeWritesOfNaNAndInfinityLandAtTheEnds) {
    // The shorter sound is decoded whole and the longer one streamed, so both ways of seeking are
    // covered.
    for (const double ms : {1000.0, 9500.0}) {
        SCOPED_TRACE(ms);
        auto sound = loaded(flat(ms));
        act([&] { sound->play(); });
        frames(3);
        act([&] {
            // Every comparison with NaN is false, so an ordinary clamp to 0 and the length would
            // let it through; it needs an answer of its own.
            sound->time = std::numeric_limits<double>::quiet_NaN();
            EXPECT_DOUBLE_EQ(sound->time, 0);
            sound->time = -std::numeric_limits<double>::infinity();
            EXPECT_DOUBLE_EQ(sound->time, 0);
        });
        // Drops what was heard before the writes, so the last sample comes from playback after the
        // seek to 0.
        output.clear();
        frames(12);
        EXPECT_NEAR(sound->time, 12 * kStepMs, 1e-6);
        ASSERT_FALSE(output.empty());
        EXPECT_NEAR(output.back(), 0.25f, 1e-2) << "it plays on from the start";
        act([&] { sound->time = std::numeric_limits<double>::infinity(); });
        frames(2);
        EXPECT_FALSE(sound->playing()) << "written past its length, it ends";
    }
}

// The instrumental and the vocals started one after the other in a step begin on the same sample and
// stay together; both are long enough to stream.
TEST_F(SoundTest, TwoTracksStartedInOneStepBeginTogether) {
    const auto frames48 = static_cast<std::int64_t>(9.5 * 48000);
    // Each track sounds on one side and is silent on the other, so the single mixed output still
    // shows where each of them begins.
    auto tone = [&](const char* name, int side) {
        const auto samples = testaudio::synthesize(frames48, 2, [side](std::int64_t f, int c) {
            return c == side ? 0.3f * static_cast<float>(std::sin(f * 0.01)) : 0.0f;
        });
        return openfl::media::Sound::fromBytes(testaudio::encodeOgg(dir, name, samples, 2, 48000));
    };
    auto inst = loaded(tone("inst", 0));
    auto vocals = loaded(tone("vocals", 1));
    // Lets the engine run a little first, so the common start is not just the very beginning of
    // the output.
    frames(7);
    output.clear();
    act([&] {
        inst->play();
        vocals->play();
    });
    // 120 steps are one second of playback.
    frames(120);
    EXPECT_NEAR(inst->time, 1000, 1e-6);
    EXPECT_DOUBLE_EQ(inst->time, vocals->time);
    std::size_t firstLeft = 0;
    std::size_t firstRight = 0;
    while (output[firstLeft * 2] == 0) ++firstLeft;
    while (output[firstRight * 2 + 1] == 0) ++firstRight;
    EXPECT_EQ(firstLeft, firstRight);
}

TEST_F(SoundTest, FadesTweenTheVolumeAndGoAtASwitch) {
    auto sound = loaded(flat(5000));
    FlxG::sound.list.add(sound);
    sound->persist = true;
    // From 0 to 1 in one second: 60 steps later the volume is near 0.5. The tolerance of 0.02
    // covers about two steps of the fade.
    act([&] { sound->fadeIn(1, 0, 1); });
    EXPECT_TRUE(sound->playing()) << "fadeIn plays a sound that is not playing";
    frames(60);
    EXPECT_NEAR(sound->volume, 0.5, 0.02);
    // From 0.5 towards 0.1 in half a second: 30 steps are half of that, so about 0.3. Had the
    // first fade still been running, the volume would be pulled upwards.
    act([&] { sound->fadeOut(0.5, 0.1); });  // a new fade replaces the old one
    frames(30);
    EXPECT_NEAR(sound->volume, 0.3, 0.02);
    FlxG::switchState(std::make_shared<flixel::FlxState>());
    frames(2);
    const double atSwitch = sound->volume;
    // Enough steps for the old fade to have reached 0.1, so an unchanged volume shows that it was
    // dropped and not merely slow.
    frames(30);
    EXPECT_DOUBLE_EQ(sound->volume, atSwitch) << "the fade went with the switch";
    EXPECT_TRUE(sound->playing());
}

TEST_F(SoundTest, ASwitchStopsAndDestroysTheListButPersistentSoundsAndTheMusic) {
    auto vocals = loaded(flat(2000));
    auto kept = loaded(flat(2000));
    kept->persist = true;
    FlxG::sound.list.add(vocals);
    FlxG::sound.list.add(kept);
    std::shared_ptr<FlxSound> oneShot;
    act([&] {
        // A missing asset still gives back a sound object, so game code can use the result without
        // a check.
        oneShot = FlxG::sound.play("no-such-asset");
        vocals->play();
        kept->play();
        FlxG::sound.music = loaded(flat(2000));
        FlxG::sound.music->play();
    });
    FlxG::switchState(std::make_shared<flixel::FlxState>());
    frames(2);
    EXPECT_TRUE(vocals->destroyed());
    EXPECT_FALSE(vocals->playing());
    EXPECT_TRUE(oneShot->destroyed());
    EXPECT_FALSE(kept->destroyed());
    EXPECT_TRUE(kept->playing());
    EXPECT_TRUE(FlxG::sound.music->playing());
    // Only the persistent sound is left in the list; the music survives in its own slot without
    // being counted here.
    EXPECT_EQ(FlxG::sound.list.length(), 1);
}

TEST_F(SoundTest, AnEmptySoundAcceptsEverythingAndCompletesOnceAtTheNextUpdate) {
    // The output is captured because loading a missing sound must log exactly one line.
    testing::internal::CaptureStdout();
    auto missing = std::make_shared<FlxSound>();
    missing->loadEmbedded("assets/sounds/no-such-sound.ogg");
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_DOUBLE_EQ(missing->length(), 0);
    int completions = 0;
    missing->onComplete = [&] { ++completions; };
    act([&] {
        missing->time = 500;
        missing->volume = 0.5;
        missing->pause();
        missing->stop();
        missing->fadeIn(0.1);  // plays it
    });
    // Playing an empty sound does not call back from inside play(): the count is still 0 after the
    // acting step and becomes 1 in the next.
    EXPECT_EQ(completions, 0);
    frames();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(missing->playing());
    frames(3);
    EXPECT_EQ(completions, 1);

    // A looped sound of no length would wrap endlessly. It stays playing and never completes, so
    // the shared counter keeps the 1 from the sound above.
    auto loopedEmpty = std::make_shared<FlxSound>();  // never loaded at all
    loopedEmpty->looped = true;
    loopedEmpty->onComplete = [&] { ++completions; };
    act([&] { loopedEmpty->play(); });
    frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(loopedEmpty->playing());
}

TEST_F(SoundTest, PlayMusicReusesTheSlotClearsOnCompleteAndPersists) {
    // Keeps the messages about the missing music out of the test's output.
    testing::internal::CaptureStdout();
    FlxG::sound.playMusic("no-such-music", 0.7);
    const auto slot = FlxG::sound.music;
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->persist);
    EXPECT_TRUE(slot->looped);
    EXPECT_TRUE(slot->playing());
    EXPECT_DOUBLE_EQ(slot->volume, 0.7);
    // Set only to be cleared: the next track reuses the same object, and a callback left on it
    // would fire for the wrong music.
    slot->onComplete = [] {};
    FlxG::sound.playMusic("no-such-music-either", 1, false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(FlxG::sound.music, slot);
    EXPECT_FALSE(slot->onComplete);
    EXPECT_FALSE(slot->looped);
}

TEST_F(SoundTest, VolumesAreClampedAndMultiplyWithTheMasterAndMute) {
    auto sound = loaded(flat(2000, 0.5f));
    sound->volume = 3;
    EXPECT_DOUBLE_EQ(sound->volume, 1);
    act([&] {
        sound->volume = 0.5;
        FlxG::sound.volume = 0.5;
        sound->play();
    });
    frames(2);
    // The second value from the end is the left side of the newest frame: level 0.5 times sound
    // volume 0.5 times master 0.5 is 0.125.
    EXPECT_NEAR(output[output.size() - 2], 0.125f, 0.01f);
    act([&] { FlxG::sound.muted = true; });
    frames(2);
    EXPECT_EQ(output[output.size() - 2], 0.0f);
    FlxG::sound.muted = false;
    FlxG::sound.volume = 1;
}

TEST_F(SoundTest, ACutFileTakesTheLengthOfWhatSurvivesAndEnds) {
    const auto ogg = testaudio::toneOgg(dir, "long", 10.0, 48000);
    // Half of the bytes is not exactly half of the time, so the length is only bounded, and the
    // step count below is taken from the length itself.
    auto sound =
        openfl::media::Sound::fromBytes(std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + ogg.size() / 2));
    ASSERT_TRUE(sound);
    auto track = loaded(sound);
    EXPECT_GT(track->length(), 2000);
    EXPECT_LT(track->length(), 10000);
    bool ended = false;
    track->onComplete = [&] { ended = true; };
    act([&] { track->play(); });
    // Rounded up because the end falls inside a step: a length of 5001 ms is 600.12 steps, so the
    // sound still plays after 600 and ends in step 601.
    const int steps = static_cast<int>(std::ceil(track->length() / kStepMs));
    frames(steps - 1);
    EXPECT_FALSE(ended);
    frames(1);
    EXPECT_TRUE(ended);
}

TEST_F(SoundTest, TheTrayKeysStepTheVolumeToggleMuteAndKeepBothInTheEngineSlot) {
    FlxG::sound.volume = 0.5;
    FlxG::sound.muted = true;
    FlxG::sound.changeVolume(0.1);
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 0.6);
    EXPECT_FALSE(FlxG::sound.muted) << "a volume key unmutes";
    EXPECT_TRUE(FlxG::sound.soundTray.visible);
    EXPECT_EQ(FlxG::sound.soundTray.bars(), 6);
    // Six steps down from 0.6 reach 0; the other three must stay there, or the three steps up
    // would not end at 0.3.
    for (int i = 0; i < 9; ++i) FlxG::sound.changeVolume(-0.1);
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 0);
    for (int i = 0; i < 3; ++i) FlxG::sound.changeVolume(0.1);
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 0.3) << "tenths, without drift";
    FlxG::sound.toggleMuted();
    EXPECT_TRUE(FlxG::sound.muted);
    EXPECT_EQ(FlxG::sound.soundTray.bars(), 0);
    // One step more than the second the tray stays up.
    frames(121);
    EXPECT_FALSE(FlxG::sound.soundTray.visible) << "the tray shows for a second";

    // On disk in the engine's own slot, and read back when the game starts again.
    flixel::util::FlxSave::forgetAllSlots();
    // With the slots forgotten, binding has to read the file, so these values prove that the keys
    // wrote to disk.
    flixel::util::FlxSave stored;
    stored.bind("flixel");
    EXPECT_DOUBLE_EQ(stored.data["volume"].toFloat(), 0.3);
    EXPECT_TRUE(stored.data["mute"].toBool());
    // Values unlike the stored ones, so that start() can only pass by loading them. The slots are
    // forgotten again so that it reads the disk.
    FlxG::sound.volume = 1;
    FlxG::sound.muted = false;
    flixel::util::FlxSave::forgetAllSlots();
    FlxG::sound.start();
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 0.3);
    EXPECT_TRUE(FlxG::sound.muted);
}

TEST_F(SoundTest, TheTrayKeysAreReadFromTheKeyboardUnlessATextFieldHasIt) {
    struct Key {
        int code;
        // Volume and mute expected after the key. The presses build on each other: 0.5, 0.4, 0.5,
        // 0.6, muted, unmuted, 0.5.
        double volume;
        bool muted;
    };
    FlxG::sound.volume = 0.5;
    for (const Key key :
         {Key{SDLK_MINUS, 0.4, false}, Key{SDLK_KP_PLUS, 0.5, false}, Key{SDLK_EQUALS, 0.6, false},
          Key{SDLK_0, 0.6, true}, Key{SDLK_KP_0, 0.6, false}, Key{SDLK_KP_MINUS, 0.5, false}}) {
        host->keyDown(key.code);
        frames();
        host->keyUp(key.code);
        EXPECT_DOUBLE_EQ(FlxG::sound.volume, key.volume) << key.code;
        EXPECT_EQ(FlxG::sound.muted, key.muted) << key.code;
    }
    backend::DrawList screen;
    FlxG::sound.soundTray.draw(screen, FlxG::width);
    EXPECT_EQ(screen.quadCount(), 11u) << "the box and ten bars";
    // Stands in for a focused text field: a minus typed there is text and must leave the volume
    // alone. The hook is cleared afterwards because it is global and would disable the keys in
    // later tests.
    FlxG::sound.textFieldHasFocus = [] { return true; };
    host->keyDown(SDLK_MINUS);
    frames();
    FlxG::sound.textFieldHasFocus = nullptr;
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 0.5);
}

TEST_F(SoundTest, LosingFocusPausesWhatPlaysAndRegainingItResumesExactlyThat) {
    // Neither sound is in the global list, so the focus pause has to reach sounds beyond it.
    auto playing = loaded(flat(2000));
    auto paused = loaded(flat(2000));
    act([&] {
        playing->play();
        paused->play();
        paused->pause();
    });
    frames(2);
    FlxG::sound.onFocusChange(false);
    EXPECT_FALSE(playing->playing());
    // No step runs while the window is away, yet the sound card goes on asking for output.
    output.clear();
    // Advances the device without a game step, so silence here means the pause did not wait for
    // the next step to be committed.
    FlxG::sound.engine().advance(0.05);
    ASSERT_FALSE(output.empty());
    EXPECT_TRUE(std::all_of(output.begin(), output.end(), [](float s) { return s == 0; }))
        << "the pause reaches the mixer at once";
    FlxG::sound.onFocusChange(true);
    EXPECT_TRUE(playing->playing());
    // Resuming whatever is paused would start this one too; only sounds stopped by the focus loss
    // may come back.
    EXPECT_FALSE(paused->playing());
}
