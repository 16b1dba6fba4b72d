/*
 * Tests the audio generator piece by piece: oscillators, envelope, limiter, loop folding, Vorbis
 * encoding, number format and composer. Most tests build a small signal, pass it through one
 * function and check the result against a number worked out by hand. Pitch and tone level are
 * measured with the soundart helpers, and the encoder test closes the circle by decoding its own
 * output from a temporary file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "SoundArtSupport.h"
#include "audio/ChartWriter.h"
#include "audio/Composer.h"
#include "audio/SongCatalog.h"
#include "audio/Synth.h"
#include "audio/VorbisEncoder.h"

namespace audio = assetgen::audio;

namespace {

// Takes the oscillator by value, so the caller's copy does not advance and each tone begins from
// the state passed in.
audio::Samples play(audio::Oscillator oscillator, double hz, double seconds) {
    audio::Samples out(audio::secondsToSamples(seconds));
    for (float& s : out) s = oscillator.next(hz);
    return out;
}

TEST(Synth, OscillatorsPlayTheirPitch) {
    for (audio::Wave wave :
         {audio::Wave::Sine, audio::Wave::Triangle, audio::Wave::Square, audio::Wave::Saw}) {
        const audio::Samples tone = play(audio::Oscillator(wave), 441.0, 0.2);
        // At 44100 Hz, 441 Hz has a period of exactly 100 samples, well inside the search range of
        // 100 to 2000 Hz.
        EXPECT_NEAR(soundart::estimatePitchHz(tone, 0, tone.size(), 100.0, 2000.0), 441.0, 2.0);
        EXPECT_LE(audio::peakOf(tone), 1.2f);
    }
}

// Band-limiting: a high saw leaves far less energy at the alias a naive saw folds down below its pitch.
TEST(Synth, SawIsBandLimited) {
    const double hz = 3150.0;  // its 8th harmonic, 25200 Hz, folds down to 18900 Hz
    const audio::Samples saw = play(audio::Oscillator(audio::Wave::Saw), hz, 0.5);
    audio::Samples naive(saw.size());
    // The plain ramp has no band limit and serves as the yardstick: each sample is the fraction of
    // the cycle passed, stretched to run from -1 to 1.
    for (std::size_t i = 0; i < naive.size(); ++i)
        naive[i] = static_cast<float>(2.0 * std::fmod(i * hz / 44100.0, 1.0) - 1.0);
    const double alias = 44100.0 - 8 * hz;  // 18900 Hz
    EXPECT_LT(soundart::toneAmplitude(saw, 0, saw.size(), alias),
              0.3 * soundart::toneAmplitude(naive, 0, naive.size(), alias));
}

TEST(Synth, AdsrRisesHoldsAndReleases) {
    // Going by the checks below: a rise over 0.01 s, a fall over 0.1 s to a level of 0.5, and a
    // release over 0.05 s once the held time of 1 s is over.
    const audio::Adsr envelope{0.01, 0.1, 0.5, 0.05};
    EXPECT_DOUBLE_EQ(envelope.level(0.005, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(envelope.level(0.01, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(envelope.level(0.5, 1.0), 0.5);
    // 1.025 s is halfway through the release, so half of the 0.5 level is left. By 1.06 s the
    // release has ended.
    EXPECT_NEAR(envelope.level(1.025, 1.0), 0.25, 1e-9);
    EXPECT_DOUBLE_EQ(envelope.level(1.06, 1.0), 0.0);
}

TEST(Synth, LimiterKeepsPeaksUnderTheCeilingAndQuietPartsAlone) {
    audio::Samples track(44100, 0.0f);
    for (std::size_t i = 0; i < track.size(); ++i) track[i] = 0.3f * std::sin(i * 0.05f);
    // A burst at twice the ceiling. Sample 5000 lies 15000 samples before it, about a third of a
    // second, so the limiter must not turn that part down.
    for (std::size_t i = 20000; i < 20100; ++i) track[i] = 1.8f;
    const float before = track[5000];
    audio::limitPeaks(track, 0.9f);
    EXPECT_LE(audio::peakOf(track), 0.9f);
    EXPECT_FLOAT_EQ(track[5000], before);
}

TEST(Synth, FoldedLoopCarriesItsTailToTheStart) {
    audio::Samples track{0, 0, 0, 0, 1, 2};
    // The loop is 4 samples long, so the 1 and 2 after it land on the first two samples and the
    // track is cut to 4.
    audio::foldLoopTail(track, 4);
    EXPECT_EQ(track, (audio::Samples{1, 2, 0, 0}));
}

TEST(Vorbis, EncodesExactLengthRepeatablyWithTheGivenSerial) {
    audio::Samples tone = play(audio::Oscillator(audio::Wave::Sine), 440.0, 0.37);
    for (float& s : tone) s *= 0.5f;
    const auto bytes = audio::encodeVorbis(tone, 0x12345678u);
    EXPECT_EQ(bytes, audio::encodeVorbis(tone, 0x12345678u));
    // An Ogg page header has 27 fixed bytes. Stopping here when there are fewer keeps the reads
    // below inside the data.
    ASSERT_GT(bytes.size(), 27u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
    // The serial number sits in bytes 14 to 17, lowest byte first. The top byte is made unsigned
    // before the shift, which could otherwise reach the sign bit of int.
    EXPECT_EQ(bytes[14] | bytes[15] << 8 | bytes[16] << 16 | static_cast<unsigned>(bytes[17]) << 24,
              0x12345678u);

    // The process id keeps test processes running side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("soundart-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "tone.ogg";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is decoded.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    const auto& decoded = soundart::decodedTrack(file);
    EXPECT_EQ(decoded.samples.size(), tone.size());
    EXPECT_NEAR(soundart::toneAmplitude(decoded.samples, 0, decoded.samples.size(), 440.0), 0.5, 0.03);
    // The decoded samples live in the cache, so the file can go once decodedTrack has returned.
    std::filesystem::remove_all(folder);
}

TEST(ChartNumbers, CarryAtMostThreeDecimals) {
    EXPECT_EQ(audio::formatChartNumber(400.0), "400");
    // The fourth decimal and those after it are rounded away, and trailing zeros are dropped too:
    // 0.0004 becomes "0", not "0.000".
    EXPECT_EQ(audio::formatChartNumber(2096.7741935), "2096.774");
    EXPECT_EQ(audio::formatChartNumber(1.1), "1.1");
    EXPECT_EQ(audio::formatChartNumber(0.0004), "0");
}

TEST(Composer, SameSongSameScore) {
    const auto& song = audio::songNamed("Milf");
    // Composes twice in one process, so state left over from the first run would show up as a
    // different chart.
    const audio::Score first = audio::composeScore(song), second = audio::composeScore(song);
    EXPECT_EQ(audio::chartJson(first, audio::Difficulty::Hard),
              audio::chartJson(second, audio::Difficulty::Hard));
}

}  // namespace
