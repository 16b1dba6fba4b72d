#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "backend/audio/Limiter.h"

using backend::audio::Limiter;

namespace {

constexpr int kRate = 48000;
constexpr float kThreshold = Limiter::kThreshold;
constexpr float kCeiling = Limiter::kCeiling;

// Interleaved stereo; `left` and `right` give a channel's sample at a frame.
template <typename Left, typename Right>
std::vector<float> stereo(int frames, Left left, Right right) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    for (int f = 0; f < frames; ++f) {
        samples[2 * f] = left(f);
        samples[2 * f + 1] = right(f);
    }
    return samples;
}

float sine(double hz, int frame, double phase = 0) {
    return static_cast<float>(std::sin(2 * M_PI * hz * frame / kRate + phase));
}

// In blocks the size the mixer renders, odd ones included.
std::vector<float> limited(std::vector<float> samples) {
    Limiter limiter(kRate);
    const int frames = static_cast<int>(samples.size() / 2);
    for (int at = 0, block = 0; at < frames; ++block) {
        const int size = std::min(block % 3 ? 512 : 37, frames - at);
        limiter.process(samples.data() + 2 * at, size);
        at += size;
    }
    return samples;
}

// The longest run of one channel's consecutive samples within a hair of the ceiling.
int longestRunAtCeiling(const std::vector<float>& samples) {
    int longest = 0;
    for (int c = 0; c < 2; ++c) {
        int run = 0;
        for (std::size_t i = c; i < samples.size(); i += 2) {
            run = std::fabs(samples[i]) >= kCeiling - 1e-4f ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

float peak(const std::vector<float>& samples, std::size_t fromFrame = 0) {
    float top = 0;
    for (std::size_t i = fromFrame * 2; i < samples.size(); ++i) top = std::max(top, std::fabs(samples[i]));
    return top;
}

}  // namespace

// Two full-scale tracks summed: the sum reaches twice full scale, the output never flat-tops and never
// passes the ceiling, and once the gain has come down the output sits at the threshold.
TEST(Limiter, TwoFullScaleTracksSummedNeverFlatTopAndSettleAtTheThreshold) {
    struct Case {
        const char* name;
        float (*left)(int);
        float (*right)(int);
    };
    const Case cases[] = {
        {"two tones", [](int f) { return sine(220, f) + sine(330, f); },
         [](int f) { return sine(277, f) + sine(415, f, 1); }},
        {"a bass and a lead", [](int f) { return sine(41, f) + sine(880, f); },
         [](int f) { return -sine(41, f) - sine(660, f); }},
        {"two square waves", [](int f) { return (f / 109) % 2 ? 2.0f : -2.0f; },
         [](int f) { return (f / 80) % 2 ? 2.0f : -2.0f; }},
    };
    for (const Case& c : cases) {
        const auto in = stereo(kRate, c.left, c.right);
        ASSERT_GT(peak(in), 1.9f) << c.name;
        const auto out = limited(in);
        EXPECT_LT(peak(out), kCeiling) << c.name;
        EXPECT_EQ(longestRunAtCeiling(out), 0) << c.name;
        EXPECT_LE(peak(out, kRate / 10), 0.94f)
            << c.name << ": the gain came down; the knee alone leaves 0.99";
        EXPECT_GT(peak(out, kRate / 10), kThreshold * 0.9f) << c.name << ": and not further than it needs";
    }
}

// The gain comes down over more than a sample and goes back up over tens of milliseconds, one gain for
// both channels (only the knee, for the few samples the gain has not caught, works on each alone).
TEST(Limiter, TheGainMovesSmoothlyAndIsTheSameOnBothSides) {
    Limiter limiter(kRate);
    std::vector<float> frame(2);
    float last = 1;
    float largestStep = 0;
    for (int f = 0; f < kRate; ++f) {
        const float loud = f < kRate / 4 ? 1.8f : 0.1f;
        frame = {loud * sine(100, f), 0.5f * loud * sine(100, f)};
        const float left = frame[0];
        const float right = frame[1];
        limiter.process(frame.data(), 1);
        if (std::fabs(left) > 0.01f && std::fabs(frame[0]) < kThreshold) {  // the knee is per sample
            EXPECT_NEAR(frame[1] / frame[0], right / left, 1e-5f) << f;
        }
        largestStep = std::max(largestStep, std::fabs(limiter.gain() - last));
        last = limiter.gain();
        if (f == kRate / 4 + kRate / 20) {
            EXPECT_LT(limiter.gain(), 0.9f) << "no sudden recovery";
        }
    }
    EXPECT_LT(largestStep, 0.02f);
    EXPECT_EQ(limiter.gain(), 1.0f) << "at rest again";
}

// Below the threshold nothing changes by a single bit: before any limiting, and again once a loud
// passage has been released.
TEST(Limiter, ASignalBelowTheThresholdComesOutUnchanged) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-0.3f, 0.3f);
    const auto justUnder = [&](int f) {
        return std::clamp(0.6f * sine(440, f) + noise(random), -kThreshold, kThreshold);
    };
    const auto quiet = stereo(kRate, justUnder, justUnder);
    EXPECT_EQ(limited(quiet), quiet);

    auto loudThenQuiet = stereo(
        kRate / 5, [](int f) { return 1.9f * sine(300, f); }, [](int f) { return 1.9f * sine(300, f); });
    loudThenQuiet.insert(loudThenQuiet.end(), quiet.begin(), quiet.end());
    const auto out = limited(loudThenQuiet);
    const std::size_t restedFrame = kRate / 5 + kRate / 2;
    EXPECT_TRUE(
        std::equal(out.begin() + 2 * restedFrame, out.end(), loudThenQuiet.begin() + 2 * restedFrame));
}

// Garbage from a broken decode is silenced and does not stick: the gain neither falls to nothing nor
// turns into NaN for everything after it.
TEST(Limiter, NonFiniteSamplesComeOutSilentAndLeaveTheGainAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto in = stereo(
        kRate / 10, [](int f) { return 0.5f * sine(440, f); }, [](int f) { return 0.5f * sine(440, f); });
    in[200] = nan;
    in[401] = nan;
    in[600] = inf;
    in[803] = -inf;
    const auto out = limited(in);
    for (const std::size_t i : {200, 401, 600, 803}) EXPECT_EQ(out[i], 0.0f) << i;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (std::isfinite(in[i])) {
            ASSERT_EQ(out[i], in[i]) << "sample " << i;
        }
    }
}
