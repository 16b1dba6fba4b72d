#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "TestAudio.h"
#include "backend/audio/PcmBuffer.h"
#include "backend/audio/VorbisDecoder.h"
#include "openfl/media/Sound.h"

using backend::audio::VorbisDecoder;
using testaudio::TempDir;

namespace {

std::shared_ptr<const std::vector<std::uint8_t>> shared(std::vector<std::uint8_t> bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

}  // namespace

// Our decoder against the reference one: same length, same samples (to 16-bit precision).
TEST(VorbisDecoder, MatchesOggdecInLengthAndSamples) {
    TempDir dir;
    const int rate = 44100;
    const std::int64_t frames = 54321;  // not a whole number of Vorbis blocks
    const auto samples = testaudio::synthesize(frames, 1, [&](std::int64_t f, int) {
        return 0.5f * static_cast<float>(std::sin(2 * M_PI * 300.0 * f / rate)) * (1.0f - float(f) / frames);
    });
    const auto ogg = testaudio::encodeOgg(dir, "probe", samples, 1, rate);
    ASSERT_EQ(testaudio::run({"oggdec", "-Q", "-o", testaudio::file(dir, "reference.wav"),
                              testaudio::file(dir, "probe.ogg")}),
              0);
    int channels = 0;
    int referenceRate = 0;
    const auto reference =
        testaudio::readWav(testaudio::file(dir, "reference.wav"), &channels, &referenceRate);
    ASSERT_EQ(channels, 1);

    auto decoder = VorbisDecoder::open(shared(ogg));
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->sampleRate(), referenceRate);
    EXPECT_EQ(decoder->totalFrames(), static_cast<std::int64_t>(reference.size()));
    EXPECT_EQ(decoder->totalFrames(), frames);

    const auto whole = backend::audio::PcmBuffer::decode(*decoder);
    for (std::int64_t probe : {std::int64_t{0}, std::int64_t{12345}, frames / 2, frames - 1}) {
        const float ours = whole->samples[static_cast<std::size_t>(probe * 2)];
        EXPECT_NEAR(ours, reference[static_cast<std::size_t>(probe)], 1.5f / 32768) << "frame " << probe;
        EXPECT_EQ(ours, whole->samples[static_cast<std::size_t>(probe * 2 + 1)]) << "mono goes to both sides";
    }
    const auto sound = openfl::media::Sound::fromBytes(ogg);
    ASSERT_TRUE(sound);
    EXPECT_DOUBLE_EQ(sound->length(), frames * 1000.0 / rate);
}

TEST(VorbisDecoder, SeeksToTheExactFrame) {
    TempDir dir;
    const auto ogg = shared(testaudio::toneOgg(dir, "tone", 1.0, 48000));
    auto sequential = VorbisDecoder::open(ogg);
    const auto whole = backend::audio::PcmBuffer::decode(*sequential);
    auto decoder = VorbisDecoder::open(ogg);
    for (std::int64_t target : {std::int64_t{40000}, std::int64_t{7}, std::int64_t{23999}}) {
        ASSERT_TRUE(decoder->seek(target));
        float frame[8];
        ASSERT_EQ(decoder->read(frame, 4), 4);
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(frame[i], whole->samples[static_cast<std::size_t>(target * 2 + i)], 1e-6f) << target;
    }
}

TEST(VorbisDecoder, RefusesWhatIsNoOggVorbis) {
    TempDir dir;
    const auto ogg = testaudio::toneOgg(dir, "tone", 0.5, 48000);
    const std::vector<std::uint8_t> headerCut(ogg.begin(), ogg.begin() + 100);
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'o', 'g', 'g'};
    for (const auto& bytes : {headerCut, text, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(VorbisDecoder::open(shared(bytes)));
        EXPECT_FALSE(openfl::media::Sound::fromBytes(bytes));
    }
}

// A file cut short still opens with the length of what survives, and decodes to that length.
TEST(VorbisDecoder, TruncatedFileKeepsWhatSurvives) {
    TempDir dir;
    const auto ogg = testaudio::toneOgg(dir, "tone", 6.0, 48000);
    const std::vector<std::uint8_t> cut(ogg.begin(),
                                        ogg.begin() + static_cast<std::ptrdiff_t>(ogg.size() * 6 / 10));
    auto decoder = VorbisDecoder::open(shared(cut));
    ASSERT_TRUE(decoder);
    EXPECT_GT(decoder->totalFrames(), 0);
    EXPECT_LT(decoder->totalFrames(), 6 * 48000);
    const auto whole = backend::audio::PcmBuffer::decode(*decoder);
    EXPECT_EQ(whole->frames, decoder->totalFrames());
    EXPECT_EQ(whole->samples.size(), static_cast<std::size_t>(whole->frames * 2));
}

// A sound decoded whole whose data breaks off keeps its length, silent after the break, and says so once.
TEST(VorbisDecoder, ADamagedSoundDecodedWholeKeepsItsLengthAndSaysWhereItStops) {
    TempDir dir;
    const auto ogg = testaudio::toneOgg(dir, "tone", 3.0, 48000);
    std::vector<std::uint8_t> damaged = ogg;
    damaged[ogg.size() * 7 / 10] ^= 0x5A;  // one bad byte late in the file; its last page is whole
    const std::vector<std::uint8_t>& broken = damaged;
    for (const auto* bytes : {&ogg, &broken}) {
        auto decoder = VorbisDecoder::open(shared(*bytes));
        ASSERT_TRUE(decoder);
        testing::internal::CaptureStdout();
        const auto whole = backend::audio::PcmBuffer::decode(*decoder);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(whole->frames, 3 * 48000);
        if (bytes == &ogg) {
            EXPECT_EQ(log, "");
            continue;
        }
        EXPECT_NE(log.find("A sound stops at "), std::string::npos) << log;
        EXPECT_NE(log.find(" s of its 3.00 s "), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}
