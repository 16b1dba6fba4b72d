#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TestAudio.h"
#include "backend/audio/AudioEngine.h"
#include "backend/audio/NullAudioDevice.h"
#include "backend/audio/SdlAudioDevice.h"

using backend::audio::AudioEngine;

namespace {

float quiet(std::int64_t, int) {
    return 0.01f;
}

// SDL's own driver of the given name for the rest of the test, the one before restored afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* was = std::getenv("SDL_AUDIODRIVER")) previous_ = was;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    }

private:
    std::string previous_;
};

}  // namespace

// The sound card path end to end on SDL's dummy driver (which plays at the pace of real time), and what
// happens when the device goes away: the game carries on, silent, with time still moving.
TEST(SdlDevice, PlaysOnSdlsThreadAndCarriesOnSilentWhenTheDeviceGoes) {
    AudioDriver dummy("dummy");
    auto engine = AudioEngine::withSoundCard();
    ASSERT_TRUE(dynamic_cast<backend::audio::SdlAudioDevice*>(&engine->device()));
    EXPECT_EQ(engine->sampleRate(), 48000);
    auto channel = engine->open(testaudio::pcm(48000 * 10, 48000, quiet));
    channel->play();
    engine->commit();
    // The dummy driver pulls blocks on its own thread at about the pace of real time.
    const auto started = std::chrono::steady_clock::now();
    double at = 0;
    while (at == 0 && std::chrono::steady_clock::now() - started < std::chrono::seconds(3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        at = channel->read(engine->advance(0.01)).frame;
    }
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GT(at, 0);
    EXPECT_LT(at, 48000 * (waited + 0.1)) << "never ahead of real time by more than the buffers";

    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // what a device unplugged looks like to us: a stopped device
    testing::internal::CaptureStdout();
    engine->advance(0.1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("without sound"), std::string::npos);
    EXPECT_TRUE(dynamic_cast<backend::audio::NullAudioDevice*>(&engine->device()));
    const double before = channel->read(engine->advance(0.1)).frame;
    const double after = channel->read(engine->advance(0.1)).frame;
    EXPECT_NEAR(after - before, 4800, 1);
}

TEST(SdlDevice, NoSoundCardMeansSilenceWithTimeMoving) {
    AudioDriver none("no-such-driver");
    testing::internal::CaptureStdout();
    auto engine = AudioEngine::withSoundCard();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("No sound"), std::string::npos);
    ASSERT_TRUE(dynamic_cast<backend::audio::NullAudioDevice*>(&engine->device()));
    auto channel = engine->open(testaudio::pcm(48000, 48000, quiet));
    channel->play();
    engine->commit();
    EXPECT_DOUBLE_EQ(channel->read(engine->advance(0.25)).frame, 12000);
}
