#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "backend/audio/OutputClock.h"

using backend::audio::OutputClock;

namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 512;

}  // namespace

// Callbacks wobble by up to a millisecond and a half each way, and the sound card's crystal runs a little
// fast or slow against the monotonic clock; the heard position must stay smooth and close to the truth.
TEST(OutputClock, SmoothAndCloseToTheTruthDespiteCallbackJitterAndDrift) {
    for (const double drift : {0.0, 0.002, -0.002}) {
        OutputClock clock(kRate, kBlock);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> wobble(-0.0015, 0.0015);
        const double deviceRate = kRate * (1 + drift);
        std::int64_t rendered = 0;
        double nextCallback = 0;
        double lastHeard = 0;
        double worstStepError = 0;
        double worstOffset = 0;
        const double readEvery = 1.0 / 120;
        for (double now = 0; now < 20; now += readEvery) {
            while (nextCallback <= now) {
                clock.onCallback(rendered, kBlock, std::max(0.0, nextCallback + wobble(random)));
                rendered += kBlock;
                nextCallback += kBlock / deviceRate;
            }
            const double heard = clock.heardFrame(now);
            ASSERT_GE(heard, lastHeard);
            if (now > 2) {
                worstStepError = std::max(worstStepError, std::abs((heard - lastHeard) / kRate - readEvery));
                // The true heard frame is one block behind what was handed over when it was asked for.
                worstOffset = std::max(worstOffset, std::abs(heard - (now * deviceRate - kBlock)) / kRate);
            }
            lastHeard = heard;
        }
        EXPECT_LT(worstStepError, 0.001) << "drift " << drift;
        EXPECT_LT(worstOffset, 0.003) << "drift " << drift;
    }
}

TEST(OutputClock, NeverRunsPastWhatWasHandedOverAndPicksUpAfterAStall) {
    OutputClock clock(kRate, kBlock);
    clock.onCallback(0, kBlock, 1.0);
    EXPECT_EQ(clock.heardFrame(0.5), 0) << "nothing is heard before the first block";
    clock.onCallback(kBlock, kBlock, 1.0 + double(kBlock) / kRate);
    EXPECT_DOUBLE_EQ(clock.heardFrame(5.0), 2 * kBlock) << "a stalled device: no further than handed over";
    clock.onCallback(2 * kBlock, kBlock, 6.0);
    EXPECT_DOUBLE_EQ(clock.heardFrame(6.005), 2 * kBlock)
        << "starts over from what the device says, never back";
    EXPECT_NEAR(clock.heardFrame(6.02), kBlock + 0.02 * kRate, 1e-6);
}
