/*
 * Drives the engine through a headless rig in fixed time steps and checks what comes out, both as
 * output samples and as the position each channel reports. Each test follows one cycle: open a
 * sound from generated PCM, change its state, commit, then step so the mix renders. Changes made
 * on a channel or the engine reach the mix at the commit, so a step without one renders the
 * earlier state. Sample values are chosen so that a single output sample reveals which source
 * frame or gain produced it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineRig.h"
#include "TestAudio.h"

using testaudio::EngineRig;

namespace {

// Also the rig's output rate, so a default step of 1/120 s renders 400 frames; the frame numbers
// expected below rest on that.
constexpr int kRate = 48000;

// Puts the one nonzero sample at source frame 0, so the first nonzero output sample marks where
// the sound started.
float impulseOn(int side, std::int64_t frame, int channel) {
    return frame == 0 && channel == side ? 0.5f : 0.0f;
}
float constant(float value, std::int64_t, int) {
    return value;
}

}  // namespace

TEST(Mixer, TwoSoundsStartedInOneStepBeginOnTheSameOutputFrame) {
    EngineRig rig;
    auto left = rig.engine->open(
        testaudio::pcm(100, kRate, [](std::int64_t f, int c) { return impulseOn(0, f, c); }));
    // A different source rate from the left sound, so the shared start must also hold when one of
    // the two is resampled.
    auto right = rig.engine->open(
        testaudio::pcm(100, 22050, [](std::int64_t f, int c) { return impulseOn(1, f, c); }));
    rig.step(0.0123);  // so the start falls inside the output, not at its first frame
    rig.engine->commit();
    // Not committed until the right sound has started too; a commit straight after this line would
    // start the left sound one step early.
    left->play();
    rig.step(0.0049);  // work of the same step may be spread over the frame's time: it still lands together
    right->play();
    rig.engine->commit();
    rig.step();
    std::size_t firstLeft = 0;
    std::size_t firstRight = 0;
    while (firstLeft < rig.outputFrames() && rig.left(firstLeft) == 0) ++firstLeft;
    while (firstRight < rig.outputFrames() && rig.right(firstRight) == 0) ++firstRight;
    EXPECT_EQ(firstLeft, firstRight);
    // 0.0123 s is 590.4 frames and 0.0049 s is 235.2, so both sounds begin at frame 825.
    EXPECT_EQ(firstLeft, 590u + 235u) << "the whole frames of the two steps before";
}

// Headless, a playing sound moves by exactly the step's time and ends on the step its length is reached.
TEST(Mixer, PositionFollowsTheStepsAndTheEndIsReportedAtTheLength) {
    struct Case {
        int sampleRate;
        bool looped;
    };
    for (const Case c : {Case{kRate, false}, Case{24000, false}, Case{44100, true}}) {
        EngineRig rig;
        // Divides evenly at all three rates (12000, 6000 and 11025 frames), so the end falls
        // exactly on step 30, as 30 / 120 s is 250 ms.
        const std::int64_t frames = c.sampleRate / 4;  // 250 ms
        auto channel = rig.engine->open(
            testaudio::pcm(frames, c.sampleRate, [](auto f, int ch) { return constant(0.1f, f, ch); }));
        channel->setLooped(c.looped);
        channel->play();
        rig.engine->commit();
        for (int step = 1; step <= 40; ++step) {
            const auto reading = channel->read(rig.step());
            const double ms = reading.frame * 1000.0 / c.sampleRate;
            if (step < 30) {
                EXPECT_NEAR(ms, step * 1000.0 / 120, 1e-6) << c.sampleRate << " step " << step;
                EXPECT_FALSE(reading.ended);
                EXPECT_EQ(reading.wraps, 0u);
            } else if (step == 30) {
                EXPECT_EQ(reading.ended, !c.looped) << c.sampleRate;
                EXPECT_EQ(reading.wraps, c.looped ? 1u : 0u);
                // The looped sound is back at frame 0 with one wrap counted, while the plain one
                // stays at its full length.
                EXPECT_NEAR(ms, c.looped ? 0.0 : 250.0, 1e-6);
            } else if (c.looped) {
                EXPECT_NEAR(ms, (step - 30) * 1000.0 / 120, 1e-6);
            }
        }
    }
}

TEST(Mixer, PauseHoldsAndMoveWhilePausedResumesThereExactly) {
    EngineRig rig;
    // A ramp whose value is its own frame number over the rate, so an output sample tells which
    // source frame was played.
    auto channel =
        rig.engine->open(testaudio::pcm(kRate, kRate, [](std::int64_t f, int) { return float(f) / kRate; }));
    channel->play();
    rig.engine->commit();
    rig.step();
    channel->pause();
    rig.engine->commit();
    const double pausedAt = channel->read(rig.step()).frame;
    EXPECT_DOUBLE_EQ(pausedAt, 400);
    // The second paused step adds nothing to the 400 frames played before the pause.
    EXPECT_DOUBLE_EQ(channel->read(rig.step()).frame, 400);
    channel->moveTo(30000);
    EXPECT_DOUBLE_EQ(channel->read(rig.heard).frame, 30000) << "a wish reads back before it is mixed";
    rig.engine->commit();
    EXPECT_DOUBLE_EQ(channel->read(rig.step()).frame, 30000);
    channel->play();
    rig.engine->commit();
    // Taken before the step, this is the index of the first frame that step will render.
    const std::size_t resumedAt = rig.outputFrames();
    EXPECT_DOUBLE_EQ(channel->read(rig.step()).frame, 30400);
    EXPECT_FLOAT_EQ(rig.left(resumedAt), 30000.0f / kRate);
    EXPECT_FLOAT_EQ(rig.left(resumedAt + 399), 30399.0f / kRate);
    channel->moveTo(100);  // a seek while playing plays on from the new place
    rig.engine->commit();
    const std::size_t seekedAt = rig.outputFrames();
    EXPECT_DOUBLE_EQ(channel->read(rig.step()).frame, 500);
    EXPECT_FLOAT_EQ(rig.left(seekedAt), 100.0f / kRate);
}

TEST(Mixer, GainsMultiplyAndTheOutputIsLimited) {
    EngineRig rig;
    auto a =
        rig.engine->open(testaudio::pcm(kRate, kRate, [](auto f, int c) { return constant(0.3f, f, c); }));
    auto b =
        rig.engine->open(testaudio::pcm(kRate, kRate, [](auto f, int c) { return constant(0.3f, f, c); }));
    a->play();
    b->play();
    rig.engine->commit();
    rig.step();
    EXPECT_FLOAT_EQ(rig.left(rig.outputFrames() - 1), 0.6f);
    a->setGain(0.5f);
    rig.engine->setMasterGain(0.5f);
    rig.engine->commit();
    rig.step();  // changes ramp over one block
    rig.step();
    // (0.3 * 0.5 + 0.3) * 0.5 = 0.225; the last frame of the second step lies past the ramp.
    EXPECT_FLOAT_EQ(rig.right(rig.outputFrames() - 1), 0.225f);
    rig.engine->setMasterGain(0);
    rig.engine->commit();
    rig.step();
    rig.step();
    EXPECT_EQ(rig.left(rig.outputFrames() - 1), 0.0f);

    auto loud = rig.engine->open(
        testaudio::pcm(kRate, kRate, [](auto f, int c) { return constant(c ? -0.9f : 0.9f, f, c); }));
    auto louder = rig.engine->open(
        testaudio::pcm(kRate, kRate, [](auto f, int c) { return constant(c ? -0.9f : 0.9f, f, c); }));
    // Leaves just the 0.9 pair in the mix, summing to 1.8 on the left and -1.8 on the right.
    a->pause();
    b->pause();
    loud->play();
    louder->play();
    rig.engine->setMasterGain(1);
    rig.engine->commit();
    // The check starts at the first loud frame, so it covers the onset, before the gain has
    // settled, as well as the steady level.
    const std::size_t loudFrom = rig.outputFrames();
    for (int step = 0; step < 12; ++step) rig.step();
    for (std::size_t f = loudFrom; f < rig.outputFrames(); ++f) {
        ASSERT_LT(rig.left(f), 1.0f) << "1.8 summed, never clamped flat at full scale: frame " << f;
        ASSERT_GT(rig.right(f), -1.0f) << f;
    }
    // -1 dBFS is 10^(-1/20), about 0.8913; twelve steps, 100 ms, are enough for the gain to settle
    // there.
    EXPECT_NEAR(rig.left(rig.outputFrames() - 1), 0.8913f, 1e-4) << "held at -1 dBFS";
    EXPECT_NEAR(rig.right(rig.outputFrames() - 1), -0.8913f, 1e-4);
}

TEST(Mixer, ASoundLetGoWhilePlayingLeavesTheMixAtTheNextCommit) {
    EngineRig rig;
    auto channel =
        rig.engine->open(testaudio::pcm(kRate, kRate, [](auto f, int c) { return constant(0.25f, f, c); }));
    channel->play();
    rig.engine->commit();
    rig.step();
    // Drops the test's handle without pausing first, so the commit alone has to take the sound out
    // of the mix.
    channel.reset();
    rig.step();
    EXPECT_FLOAT_EQ(rig.left(rig.outputFrames() - 1), 0.25f) << "still there until the commit";
    rig.engine->commit();
    rig.step();
    EXPECT_EQ(rig.left(rig.outputFrames() - 1), 0.0f);
}
