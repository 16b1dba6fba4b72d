#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineRig.h"
#include "TestAudio.h"
#include "backend/audio/Mixer.h"
#include "backend/audio/StreamSource.h"
#include "openfl/media/Sound.h"
#include "support/OggFixtures.h"

using backend::audio::PcmBuffer;
using backend::audio::VorbisDecoder;
using testaudio::EngineRig;
using testaudio::TempDir;

namespace {

struct Track {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::shared_ptr<const PcmBuffer> whole;
};

Track track(const TempDir& dir, double seconds) {
    Track t;
    t.bytes =
        std::make_shared<const std::vector<std::uint8_t>>(testaudio::toneOgg(dir, "track", seconds, 48000));
    t.whole = PcmBuffer::decode(*VorbisDecoder::open(t.bytes));
    return t;
}

// The mixer's output from `outFrame` on equals the track from `sourceFrame` on, for `count` frames.
void expectPlays(const EngineRig& rig, std::size_t outFrame, const PcmBuffer& whole, std::int64_t sourceFrame,
                 std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        const auto from = static_cast<std::size_t>(((sourceFrame + i) % whole.frames) * 2);
        ASSERT_EQ(rig.output[(outFrame + i) * 2], whole.samples[from]) << "source frame " << sourceFrame + i;
        ASSERT_EQ(rig.output[(outFrame + i) * 2 + 1], whole.samples[from + 1])
            << "source frame " << sourceFrame + i;
    }
}

}  // namespace

TEST(Stream, PlaysTheDecodedSamplesAndSeeksExactlyWhilePlayingAndPaused) {
    TempDir dir;
    const Track t = track(dir, 3.0);
    EngineRig rig;
    auto channel = rig.engine->open(VorbisDecoder::open(t.bytes));
    ASSERT_TRUE(channel);
    channel->play();
    rig.engine->commit();
    for (int i = 0; i < 120; ++i) rig.step();
    expectPlays(rig, 0, *t.whole, 0, 48000);
    EXPECT_DOUBLE_EQ(channel->read(rig.heard).frame, 48000);

    channel->moveTo(100001);
    rig.engine->commit();
    std::size_t at = rig.outputFrames();
    rig.step();
    expectPlays(rig, at, *t.whole, 100001, 400);

    channel->pause();
    rig.engine->commit();
    rig.step();
    channel->moveTo(7777);
    rig.engine->commit();
    rig.step();
    EXPECT_DOUBLE_EQ(channel->read(rig.heard).frame, 7777);
    channel->play();
    rig.engine->commit();
    at = rig.outputFrames();
    for (int i = 0; i < 30; ++i) rig.step();
    expectPlays(rig, at, *t.whole, 7777, 12000);
}

TEST(Stream, LoopedStreamWrapsWithoutAGapAndAPlainOneEnds) {
    TempDir dir;
    const Track t = track(dir, 1.0);
    for (const bool looped : {true, false}) {
        EngineRig rig;
        auto channel = rig.engine->open(VorbisDecoder::open(t.bytes));
        channel->setLooped(looped);
        channel->moveTo(40000);
        channel->play();
        rig.engine->commit();
        backend::audio::Channel::Reading reading;
        for (int i = 0; i < 30; ++i) reading = channel->read(rig.step());
        if (looped) {
            expectPlays(rig, 0, *t.whole, 40000, 12000);
            EXPECT_FALSE(reading.ended);
            EXPECT_DOUBLE_EQ(reading.frame, 4000);
        } else {
            expectPlays(rig, 0, *t.whole, 40000, 8000);
            EXPECT_EQ(rig.left(8000), 0.0f);
            EXPECT_TRUE(reading.ended);
        }
    }
}

TEST(Stream, TruncatedFilePlaysWhatSurvivesThenEnds) {
    TempDir dir;
    const auto ogg = testaudio::toneOgg(dir, "long", 6.0, 48000);
    const auto cut =
        std::make_shared<const std::vector<std::uint8_t>>(ogg.begin(), ogg.begin() + ogg.size() / 2);
    EngineRig rig;
    auto decoder = VorbisDecoder::open(cut);
    ASSERT_TRUE(decoder);
    const std::int64_t frames = decoder->totalFrames();
    auto channel = rig.engine->open(std::move(decoder));
    channel->play();
    rig.engine->commit();
    backend::audio::Channel::Reading reading;
    int steps = 0;
    while (!reading.ended && steps < 1000) {
        reading = channel->read(rig.step());
        ++steps;
    }
    EXPECT_TRUE(reading.ended);
    EXPECT_EQ(steps, static_cast<int>((frames + 399) / 400));
}

// A damaged page keeps the stream's length: it plays silence where the page was, and says so once in the
// log however often it loops past it.
TEST(Stream, AStreamWithADamagedPageSaysSoOnce) {
    TempDir dir;
    const auto ogg = testaudio::toneOgg(dir, "long", 3.0, 48000);
    std::vector<std::uint8_t> damaged = ogg;
    damaged[ogg.size() * 7 / 10] ^= 0x5A;  // one bad byte late in the file; its last page is whole
    struct Case {
        const std::vector<std::uint8_t>& bytes;
        const char* logged;
    } const cases[] = {{ogg, ""}, {damaged, "A sound is damaged at "}};
    for (const auto& c : cases) {
        auto decoder = VorbisDecoder::open(std::make_shared<const std::vector<std::uint8_t>>(c.bytes));
        ASSERT_TRUE(decoder);
        EXPECT_EQ(decoder->totalFrames(), 3 * 48000);
        EngineRig rig;
        testing::internal::CaptureStdout();
        auto channel = rig.engine->open(std::move(decoder));
        channel->setLooped(true);
        channel->play();
        rig.engine->commit();
        for (int i = 0; i < 3 * 2 * 120; ++i) rig.step();  // twice round
        channel.reset();
        const std::string log = testing::internal::GetCapturedStdout();
        if (*c.logged == 0) {
            EXPECT_EQ(log, "");
            continue;
        }
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

namespace {

struct PlayedToTheEnd {
    backend::audio::Channel::Reading reading;
    int steps = 0;
    std::string log;
};

// Plays the stream from the start, not looped, until it ends (4 s at most).
PlayedToTheEnd playToTheEnd(std::unique_ptr<VorbisDecoder> decoder) {
    EngineRig rig;
    PlayedToTheEnd played;
    testing::internal::CaptureStdout();
    auto channel = rig.engine->open(std::move(decoder));
    channel->play();
    rig.engine->commit();
    while (!played.reading.ended && played.steps < 4 * 120) {
        played.reading = channel->read(rig.step());
        ++played.steps;
    }
    channel.reset();
    played.log = testing::internal::GetCapturedStdout();
    return played;
}

}  // namespace

// A last page claiming a position far past its frames (2^50, a length nobody could wait out). Where the
// page before it is there, opening the file finds where its frames really end: the sound is that long,
// says so once at load, and its stream ends there. Where it cannot tell, the stream ends with its data.
TEST(Stream, AStreamWhoseLastPageClaimsTooMuchEndsWithItsData) {
    const int rate = 48000;
    const std::int64_t frames = 2 * rate;
    auto ogg = testsupport::encodeVorbis(
        testaudio::synthesize(
            frames, 2, [](std::int64_t f, int) { return 0.3f * static_cast<float>(std::sin(f * 0.05)); }),
        2, rate, 9);
    const auto pages = testsupport::pageOffsets(ogg);
    testsupport::rewriteGranule(ogg, pages.back(), std::int64_t{1} << 50);

    testing::internal::CaptureStdout();
    const auto sound = openfl::media::Sound::fromBytes(ogg);
    const std::string loadLog = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->length(), 2000.0, 25.0);
    EXPECT_NE(loadLog.find("A sound's last page claims "), std::string::npos) << loadLog;
    EXPECT_EQ(std::count(loadLog.begin(), loadLog.end(), '\n'), 1) << loadLog;

    const auto judged = playToTheEnd(sound->openDecoder());
    EXPECT_TRUE(judged.reading.ended);
    EXPECT_NEAR(judged.reading.frame, static_cast<double>(frames), 1024);
    EXPECT_LE(judged.steps, static_cast<int>(frames / 400) + 8);
    EXPECT_EQ(judged.log, "");

    // Pages before the last one lost as well (its sequence number jumps): the tail cannot say how many
    // frames the last page holds, so the length stays as claimed; the stream plays what it has and ends
    // once its data has, with one line.
    auto damaged = ogg;
    testsupport::renumberPage(damaged, pages.back(), static_cast<std::uint32_t>(pages.size() + 5));
    auto unjudged = VorbisDecoder::open(std::make_shared<const std::vector<std::uint8_t>>(damaged));
    ASSERT_TRUE(unjudged);
    EXPECT_EQ(unjudged->totalFrames(), std::int64_t{1} << 50);
    const auto played = playToTheEnd(std::move(unjudged));
    EXPECT_TRUE(played.reading.ended);
    EXPECT_NEAR(played.reading.frame, static_cast<double>(frames), 1024);
    EXPECT_LE(played.steps, static_cast<int>(frames / 400) + 8);
    EXPECT_NE(played.log.find("A streamed sound stops at "), std::string::npos) << played.log;
    EXPECT_EQ(std::count(played.log.begin(), played.log.end(), '\n'), 1) << played.log;
}

// Without decoding in place (the sound card's thread never waits), a stream that runs dry holds its
// place and goes on from there once frames arrive.
TEST(Stream, ARingThatRunsDryStallsAndResumesWhereItStopped) {
    TempDir dir;
    const Track t = track(dir, 1.0);
    auto source = std::make_shared<backend::audio::StreamSource>(VorbisDecoder::open(t.bytes));
    backend::audio::Mixer mixer(48000);
    backend::audio::Voice voice(nullptr, 48000, source->totalFrames());
    const auto ring = source->startAt(0, false);
    std::vector<backend::audio::VoiceUpdate> updates(1);
    updates[0].voice = &voice;
    updates[0].playing = true;
    updates[0].reposition = true;
    updates[0].ring = ring.get();
    mixer.post(updates, 1.0f);
    std::vector<float> out;
    std::vector<float> block(512 * 2);
    auto render = [&](int blocks) {
        for (int i = 0; i < blocks; ++i) {
            mixer.render(block.data(), 512);
            out.insert(out.end(), block.begin(), block.end());
        }
    };
    render(20);
    const auto stalled = voice.report.load().newer;
    EXPECT_EQ(stalled.step, 0.0);
    EXPECT_LT(stalled.sourceFrame, ring->written());
    const auto stallFrame = static_cast<std::size_t>(stalled.outFrame);
    source->fill(48000);
    render(4);
    const auto resumed = voice.report.load().newer;
    EXPECT_EQ(resumed.step, 1.0);
    EXPECT_DOUBLE_EQ(resumed.sourceFrame, stalled.sourceFrame);
    const auto resumeFrame = static_cast<std::size_t>(resumed.outFrame);
    for (std::size_t i = 0; i < stallFrame; ++i) ASSERT_EQ(out[i * 2], t.whole->samples[i * 2]);
    for (std::size_t i = stallFrame; i < resumeFrame; ++i) ASSERT_EQ(out[i * 2], 0.0f);
    for (std::size_t i = 0; i < 1024; ++i)
        ASSERT_EQ(out[(resumeFrame + i) * 2], t.whole->samples[(stallFrame + i) * 2]);
}
