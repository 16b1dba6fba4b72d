#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "TestAudio.h"
#include "backend/audio/PcmBuffer.h"
#include "backend/audio/VorbisDecoder.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/AssetCache.h"
#include "support/OggFixtures.h"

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

    // Loading it says the file is cut short, once; a whole file says nothing.
    for (const auto* bytes : {&ogg, &cut}) {
        testing::internal::CaptureStdout();
        const auto sound = openfl::media::Sound::fromBytes(*bytes);
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->lastPageMissing(), bytes == &cut);
        if (bytes == &ogg) {
            EXPECT_EQ(log, "");
            continue;
        }
        EXPECT_NE(log.find("ends without its last page"), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

// A sound decoded whole with a damaged page keeps its length, silent where the page was, and says so once.
TEST(VorbisDecoder, ADamagedSoundDecodedWholeKeepsItsLengthAndSaysWhereItIsDamaged) {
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
        EXPECT_NE(log.find("A sound is damaged at "), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

namespace {

// A stereo signal that is never silent for long, so any frame out of place shows.
std::vector<float> chirp(std::int64_t frames, int channels, int rate) {
    return testaudio::synthesize(frames, channels, [&](std::int64_t f, int c) {
        const double t = static_cast<double>(f) / rate;
        return 0.4f * static_cast<float>(std::sin(2 * M_PI * (200.0 + 300.0 * t + 50.0 * c) * t));
    });
}

std::string decodeLogging(const testsupport::Bytes& bytes,
                          std::shared_ptr<const backend::audio::PcmBuffer>* pcm) {
    testing::internal::CaptureStdout();
    auto decoder = VorbisDecoder::open(shared(bytes));
    if (decoder) *pcm = backend::audio::PcmBuffer::decode(*decoder);
    return testing::internal::GetCapturedStdout();
}

long lines(const std::string& log) {
    return std::count(log.begin(), log.end(), '\n');
}

}  // namespace

// Zeroed bytes a third of the way in: the frames they held are silence, and every frame after them is
// where it belongs, so the music stays with the chart.
TEST(VorbisDecoder, AHoleIsSilenceAsLongAsWhatItTookAndTheRestKeepsItsTime) {
    const int rate = 44100;
    const std::int64_t frames = 12 * rate;
    const auto clean = testsupport::encodeVorbis(chirp(frames, 2, rate), 2, rate, 7);
    testsupport::Bytes damaged = clean;
    std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(damaged.size() / 3), 8192, 0);

    std::shared_ptr<const backend::audio::PcmBuffer> reference;
    std::shared_ptr<const backend::audio::PcmBuffer> holed;
    EXPECT_EQ(decodeLogging(clean, &reference), "");
    const std::string log = decodeLogging(damaged, &holed);
    ASSERT_TRUE(reference && holed);
    ASSERT_EQ(holed->frames, frames);
    EXPECT_EQ(lines(log), 1) << log;
    EXPECT_NE(log.find("A sound is damaged at "), std::string::npos) << log;

    // The frames that differ from the clean decode are one stretch of silence (a block at each edge aside),
    // and after it every frame is where it belongs to the end.
    const auto differs = [&](std::int64_t f) {
        const auto at = static_cast<std::size_t>(f * 2);
        return std::abs(holed->samples[at] - reference->samples[at]) > 1e-6f ||
               std::abs(holed->samples[at + 1] - reference->samples[at + 1]) > 1e-6f;
    };
    std::int64_t firstWrong = 0;
    while (firstWrong < frames && !differs(firstWrong)) ++firstWrong;
    std::int64_t lastWrong = frames - 1;
    while (lastWrong > firstWrong && !differs(lastWrong)) --lastWrong;
    EXPECT_GT(firstWrong, frames / 6);
    EXPECT_LT(lastWrong, frames * 3 / 4) << "the frames after the hole are out of place";
    std::int64_t silent = 0;
    for (std::int64_t f = firstWrong; f <= lastWrong; ++f)
        silent += holed->samples[static_cast<std::size_t>(f * 2)] == 0.0f ? 1 : 0;
    EXPECT_GT(silent, rate / 2);
    EXPECT_GT(silent, lastWrong - firstWrong - 4096);
}

// A chained file (one logical stream after another, here 22050 Hz stereo then 48000 Hz mono) would need each
// link resampled at its own rate and counted at its own length; such files are refused, with one line, and
// so are chains of one rate (damaged ones crash the Vorbis library as it seeks across links).
TEST(VorbisDecoder, ChainedStreamsAreRefusedWithOneLine) {
    const auto slow = testsupport::encodeVorbis(chirp(100000, 2, 22050), 2, 22050, 1);
    const auto fast = testsupport::encodeVorbis(chirp(60000, 1, 48000), 1, 48000, 2);
    const auto same = testsupport::encodeVorbis(chirp(60000, 1, 22050), 1, 22050, 3);
    const auto chain = [](testsupport::Bytes a, const testsupport::Bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    for (const auto& link : {slow, fast}) EXPECT_TRUE(VorbisDecoder::open(shared(link)));
    for (const auto& refused : {chain(slow, fast), chain(slow, same)}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(openfl::media::Sound::fromBytes(refused));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(lines(log), 1) << log;
        EXPECT_NE(log.find("chains several Ogg streams"), std::string::npos) << log;
    }
}

// How much of a sound really plays: all of a whole one, up to the damage of a broken one.
TEST(VorbisDecoder, ASoundsPlayableLengthEndsWhereItsDataBreaksOff) {
    TempDir dir;
    const auto ogg = testaudio::toneOgg(dir, "tone", 6.0, 48000);
    const auto whole = openfl::media::Sound::fromBytes(ogg);
    ASSERT_TRUE(whole);
    EXPECT_DOUBLE_EQ(whole->playableLength(), whole->length());

    std::vector<std::uint8_t> damaged = ogg;
    for (std::size_t i = ogg.size() / 2; i < ogg.size() * 9 / 10; ++i) damaged[i] ^= 0x5A;
    const auto broken = openfl::media::Sound::fromBytes(damaged);
    ASSERT_TRUE(broken);
    EXPECT_DOUBLE_EQ(broken->length(), 6000);
    EXPECT_GT(broken->playableLength(), 1000);
    EXPECT_LT(broken->playableLength(), 4000);
}

// A codebook whose code lengths no longer make a whole prefix code (one length changed, the page's
// checksum put right): the Vorbis library would refuse the book only once decoding starts, and on the next
// read decode with the books after it unset, dividing by zero. Such a file is refused when opened.
TEST(VorbisDecoder, AFileWithABrokenCodebookIsRefusedWhenOpened) {
    const auto clean = testsupport::encodeVorbis(chirp(48000, 2, 48000), 2, 48000, 5);
    const std::string setupMark = "\x05vorbis";
    const auto setup = std::search(clean.begin(), clean.end(), setupMark.begin(), setupMark.end());
    ASSERT_NE(setup, clean.end());
    const auto book =
        static_cast<std::size_t>(setup - clean.begin()) + 8;  // past the mark and the book count
    ASSERT_EQ(std::string(clean.begin() + static_cast<std::ptrdiff_t>(book),
                          clean.begin() + static_cast<std::ptrdiff_t>(book) + 3),
              "BCV");
    ASSERT_EQ(clean[book + 8] & 1, 0) << "the first book lists its lengths one by one";
    testsupport::Bytes broken = clean;
    broken[book + 8] ^= 0x04;  // the first entry's length, one longer or shorter
    const auto pages = testsupport::pageOffsets(clean);
    testsupport::fixChecksum(broken, *(std::upper_bound(pages.begin(), pages.end(), book) - 1));

    EXPECT_TRUE(VorbisDecoder::open(shared(clean)));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(openfl::media::Sound::fromBytes(broken));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(lines(log), 1) << log;
    EXPECT_NE(log.find("codebooks are damaged"), std::string::npos) << log;
}

// A short sound is decoded at its first play and kept: the next play, with nothing else holding the
// samples, takes the same buffer instead of decoding the file again.
TEST(VorbisDecoder, AShortSoundIsDecodedOnceAndKept) {
    std::vector<float> samples(4800, 0.25f);
    const auto sound = openfl::media::Sound::fromBytes(testsupport::encodeVorbis(samples, 1, 48000, 1));
    ASSERT_TRUE(sound);
    ASSERT_TRUE(sound->playsFromMemory());
    const std::weak_ptr<const backend::audio::PcmBuffer> first = sound->decoded();
    ASSERT_FALSE(first.expired()) << "the sound keeps what it decoded";
    EXPECT_EQ(sound->decoded(), first.lock());
}

// The cache's figures: every cached sound's encoded bytes, and the samples of those kept decoded.
TEST(VorbisDecoder, TheSoundCacheCountsEncodedBytesAndTheSamplesKeptDecoded) {
    const std::vector<float> samples(4800, 0.25f);
    const auto a = openfl::media::Sound::fromBytes(testsupport::encodeVorbis(samples, 1, 48000, 1));
    const auto b = openfl::media::Sound::fromBytes(testsupport::encodeVorbis(samples, 1, 48000, 2));
    ASSERT_TRUE(a && b);
    openfl::utils::AssetCache cache;
    cache.setSound("a", a);
    cache.setSound("b", b);
    EXPECT_EQ(cache.soundBytes().encoded, a->byteSize() + b->byteSize());
    EXPECT_EQ(cache.soundBytes().decoded, 0u) << "nothing decoded yet";
    const auto pcm = a->decoded();
    EXPECT_EQ(cache.soundBytes().decoded, pcm->samples.size() * sizeof(float));
    EXPECT_EQ(pcm->samples.size(), 4800u * 2) << "decoded as stereo";
}
