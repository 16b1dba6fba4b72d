/*
 * Checks the decoded sound and music files by measurement: length, loudness, beat, loop seam,
 * rumble and pitch. A table drives one parameterised test per file for length and peak, and the
 * later tests look closer at single tracks. They all read samples through decodedTrack, whose
 * cached result is shared between tests and must not be changed. Positions are given in
 * milliseconds and turned into sample indexes by msToSample, which assumes the 44100 Hz that the
 * first test demands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "SoundArtSupport.h"

using namespace soundart;

namespace {

struct ExpectedLength {
    // Path below assets/, folder included, because the test puts "assets/" in front and keyOf cuts
    // at the first slash.
    std::string file;
    double shortest;  // seconds
    double longest;
};

// Builds the test name from what lies between the first slash and the next dot:
// "sounds/intro3-pixel.ogg" gives "intro3_pixel". Without a slash, find returns npos, adding 1
// wraps to 0, and the whole string is used. GoogleTest needs unique names in a suite, so two rows
// must not differ in folder or punctuation alone.
std::string keyOf(const ExpectedLength& expected) {
    std::string name;
    for (char c : expected.file.substr(expected.file.find('/') + 1)) {
        if (c == '.') break;
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

const std::vector<ExpectedLength> kLengths{
    {"sounds/missnote1.ogg", 0.2, 0.3},
    {"sounds/missnote2.ogg", 0.2, 0.3},
    {"sounds/missnote3.ogg", 0.2, 0.3},
    {"sounds/GF_1.ogg", 0.02, 0.15},
    {"sounds/GF_2.ogg", 0.02, 0.15},
    {"sounds/GF_3.ogg", 0.02, 0.15},
    {"sounds/GF_4.ogg", 0.02, 0.15},
    {"sounds/ANGRY.ogg", 0.9, 1.1},
    {"sounds/ANGRY_TEXT_BOX.ogg", 0.4, 0.6},
    {"sounds/Lights_Turn_On.ogg", 1.0, 1.5},
    {"sounds/Lights_Shut_off.ogg", 0.3, 1.5},
    {"sounds/BIGTHUNDER.ogg", 2.0, 3.0},
    {"sounds/thunder_1.ogg", 2.0, 2.6},
    {"sounds/thunder_2.ogg", 2.0, 2.6},
    {"sounds/carPass0.ogg", 0.5, 2.0},
    {"sounds/carPass1.ogg", 0.5, 2.0},
    {"sounds/train_passes.ogg", 4.8, 8.0},
    {"sounds/Senpai_Dies.ogg", 4.9, 7.0},
    {"sounds/intro3.ogg", 0.1, 0.3},
    {"sounds/intro2.ogg", 0.1, 0.3},
    {"sounds/intro1.ogg", 0.1, 0.3},
    {"sounds/introGo.ogg", 0.1, 0.3},
    {"sounds/intro3-pixel.ogg", 0.1, 0.3},
    {"sounds/intro2-pixel.ogg", 0.1, 0.3},
    {"sounds/intro1-pixel.ogg", 0.1, 0.3},
    {"sounds/introGo-pixel.ogg", 0.1, 0.3},
    {"sounds/intro3-pixelevil.ogg", 0.1, 0.3},
    {"sounds/intro2-pixelevil.ogg", 0.1, 0.3},
    {"sounds/intro1-pixelevil.ogg", 0.1, 0.3},
    {"sounds/introGo-pixelevil.ogg", 0.1, 0.3},
    {"sounds/qzv_loss_sfx.ogg", 1.0, 1.4},
    {"sounds/qzv_loss_sfx-pixel.ogg", 1.0, 1.4},
    {"sounds/confirmMenu.ogg", 0.2, 1.0},
    {"sounds/scrollMenu.ogg", 0.02, 0.15},
    {"sounds/cancelMenu.ogg", 0.1, 0.3},
    {"sounds/clickText.ogg", 0.02, 0.15},
    {"sounds/pixelText.ogg", 0.025, 0.035},
    {"music/freakyMenu.ogg", 64 * 60.0 / 102 - 0.001, 64 * 60.0 / 102 + 0.001},
    {"music/breakfast.ogg", 63.9, 64.1},
    {"music/gameOver.ogg", 9.599, 9.601},
    {"music/gameOver-pixel.ogg", 9.599, 9.601},
    {"music/gameOverEnd.ogg", 1.0, 2.7},
    {"music/gameOverEnd-pixel.ogg", 1.0, 2.7},
    {"music/Lunchbox.ogg", 29.9, 30.1},
    {"music/LunchboxScary.ogg", 29.9, 30.1},
};

void PrintTo(const ExpectedLength& expected, std::ostream* out) {
    *out << expected.file;
}

class SoundsAndMusic : public testing::TestWithParam<ExpectedLength> {};

TEST_P(SoundsAndMusic, LastAsLongAsTheGameNeedsAndAreHeard) {
    const DecodedTrack& track = decodedTrack(gameFile("assets/" + GetParam().file));
    EXPECT_EQ(track.rate, 44100);
    EXPECT_GE(seconds(track), GetParam().shortest);
    EXPECT_LE(seconds(track), GetParam().longest);
    // The peak is the larger of the highest sample and the negated lowest one, so a waveform that
    // leans to one side is still measured by its farthest swing.
    const auto [low, high] = std::minmax_element(track.samples.begin(), track.samples.end());
    EXPECT_GT(std::max(-*low, *high), 0.2f) << "audible";
    EXPECT_LE(std::max(-*low, *high), 1.0f) << "not clipped";
}

INSTANTIATE_TEST_SUITE_P(Files, SoundsAndMusic, testing::ValuesIn(kLengths),
                         [](const auto& info) { return keyOf(info.param); });

// The title's beat script follows the menu music: a hit on every beat at 102 BPM, the bar's first the
// strongest, and the loop's end running into its start without a jump.
TEST(MenuMusic, HitsEveryBeatAt102AndLoopsOnTheBar) {
    const DecodedTrack& track = decodedTrack(gameFile("assets/music/freakyMenu.ogg"));
    const double beatMs = 60000.0 / 102;
    double barStarts = 0.0, otherBeats = 0.0;
    for (int beat = 0; beat < 64; ++beat) {
        // Each position is worked out from the start rather than from the last beat, so rounding
        // does not add up. Beat 1 falls at 588.235 ms, which is sample 25941.
        const std::size_t at = msToSample(beat * beatMs);
        const double hit = bandRms(track.samples, at, at + msToSample(60.0), 30.0, 200.0);
        // Measures from 100 to 40 ms before the beat. The indexes are unsigned, so min keeps the
        // subtraction from wrapping at beat 0, where the range is empty and bandRms returns 0.
        const double before = bandRms(track.samples, at - std::min(at, msToSample(100.0)),
                                      at - std::min(at, msToSample(40.0)), 30.0, 200.0);
        // Beat 0 has nothing before it to compare with, but it still counts towards the bar starts
        // below.
        if (beat > 0) {
            EXPECT_GT(hit, 1.5 * before) << "beat " << beat;
        }
        (beat % 4 == 0 ? barStarts : otherBeats) += hit;
    }
    // 64 beats hold 16 bar starts and 48 others, so each sum is divided by its own count before
    // the averages are compared.
    EXPECT_GT(barStarts / 16, 1.2 * otherBeats / 48) << "every fourth beat strongest";
}

// A loop's last sample runs into its first like any two neighbours do: no click at the seam.
TEST(MenuMusic, LoopsRestartWithoutAClick) {
    for (const char* file :
         {"freakyMenu", "breakfast", "gameOver", "gameOver-pixel", "Lunchbox", "LunchboxScary"}) {
        const auto& s = decodedTrack(gameFile(std::string("assets/music/") + file + ".ogg")).samples;
        float largestStep = 0.0f;
        // Gathers the largest ordinary step in the last 20 ms, 882 samples, and then in the first
        // 20 ms. Stopping at i + 1 < size keeps the seam itself out of the reference. The track
        // must be longer than 20 ms, or the unsigned start would wrap.
        for (std::size_t i = s.size() - msToSample(20.0); i + 1 < s.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(s[i + 1] - s[i]));
        }
        for (std::size_t i = 0; i < msToSample(20.0); ++i)
            largestStep = std::max(largestStep, std::fabs(s[i + 1] - s[i]));
        // The added 0.01 leaves room when the music is almost silent at the seam. With a largest
        // step of 0.02 the jump may reach 0.04.
        EXPECT_LE(std::fabs(s.front() - s.back()), 1.5f * largestStep + 0.01f) << file;
    }
}

// The train moves once its sound reaches 4.7 s: the cars' rumble starts there.
TEST(StageSounds, TrainRumblesPastAfterTheBellAndHorn) {
    const auto& samples = decodedTrack(gameFile("assets/sounds/train_passes.ogg")).samples;
    // The two windows end 100 ms before 4.7 s and begin 100 ms after it, so the onset itself falls
    // in neither.
    const double approach = bandRms(samples, msToSample(3700.0), msToSample(4600.0), 30.0, 250.0);
    const double passing = bandRms(samples, msToSample(4800.0), msToSample(6300.0), 30.0, 250.0);
    EXPECT_GT(passing, 4.0 * approach);
    // Listens from 1000 to 4000 Hz, well above the 250 Hz where the rumble band ends.
    EXPECT_GT(bandRms(samples, 0, msToSample(2500.0), 1000.0, 4000.0), 0.02) << "the bell rings first";
}

// "Three", "two", "one", "go" rise in pitch; the evil ones sit lower than the plain 8-bit ones.
TEST(Countdown, VoicesRiseInPitch) {
    for (const std::string suffix : {"", "-pixel", "-pixelevil"}) {
        // Starts again for each set of voices. The first word therefore needs just a pitch above
        // 0, which also fails the test when no pitch is found.
        double previous = 0.0;
        for (const std::string word : {"intro3", "intro2", "intro1", "introGo"}) {
            const auto& samples = decodedTrack(gameFile("assets/sounds/" + word + suffix + ".ogg")).samples;
            const double hz = estimatePitchHz(samples, msToSample(20.0), msToSample(150.0), 80.0, 1000.0);
            // Each word must be more than 3 percent higher, about half a semitone: after 200 Hz
            // the next has to pass 206 Hz.
            EXPECT_GT(hz, previous * 1.03) << word << suffix;
            previous = hz;
        }
    }
    const auto& plain = decodedTrack(gameFile("assets/sounds/intro3-pixel.ogg")).samples;
    const auto& evil = decodedTrack(gameFile("assets/sounds/intro3-pixelevil.ogg")).samples;
    // The loop above has already required both pitches to be above 0, so a missing estimate cannot
    // pass here as a very low voice.
    EXPECT_LT(estimatePitchHz(evil, msToSample(20.0), msToSample(150.0), 80.0, 1000.0),
              0.7 * estimatePitchHz(plain, msToSample(20.0), msToSample(150.0), 80.0, 1000.0));
}

}  // namespace
