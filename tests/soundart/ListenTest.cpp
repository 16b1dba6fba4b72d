// Listening by measurement: the parts of each track are what they should be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "SongTable.h"
#include "SoundArtSupport.h"
#include "audio/Composer.h"
#include "audio/SongCatalog.h"
#include "audio/SongRenderer.h"
#include "audio/Synth.h"

using namespace soundart;
namespace audio = assetgen::audio;

namespace {

double mean(const std::vector<double>& values) {
    return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

struct ToneSpan {
    const audio::ScoreNote* note;
    std::size_t from;
    std::size_t to;
};

std::vector<ToneSpan> toneSpans(const audio::Score& score) {
    std::vector<ToneSpan> spans;
    for (const audio::ScoreNote& note : score.notes) {
        const std::size_t from = audio::noteStartSample(score, note);
        spans.push_back(
            {&note, from, from + audio::secondsToSamples(audio::noteToneSeconds(score, note) + 0.02)});
    }
    return spans;
}

// Notes whose tone sounds alone for its first 120 ms.
std::vector<ToneSpan> loneTones(const std::vector<ToneSpan>& spans) {
    std::vector<ToneSpan> lone;
    for (const ToneSpan& span : spans) {
        const std::size_t end = std::min(span.to, span.from + msToSample(120.0));
        const bool alone = std::none_of(spans.begin(), spans.end(), [&](const ToneSpan& other) {
            return &other != &span && other.from < end && other.to > span.from;
        });
        if (alone) lone.push_back(span);
    }
    return lone;
}

class Listening : public testing::TestWithParam<ExpectedSong> {
protected:
    void SetUp() override {
        score_ = audio::composeScore(audio::songNamed(GetParam().name));
        instrumental_ = &decodedTrack(gameFile("assets/songs/" + GetParam().folder + "/Inst.ogg")).samples;
        vocals_ = &decodedTrack(gameFile("assets/songs/" + GetParam().folder + "/Voices.ogg")).samples;
    }

    std::size_t beatSample(int section, int beat) const {
        const audio::TempoMap tempo(score_.sections);
        return msToSample(tempo.stepTimeMs(section * 16 + beat * 4));
    }

    audio::Score score_;
    const std::vector<float>* instrumental_ = nullptr;
    const std::vector<float>* vocals_ = nullptr;
};

class SungVoices : public Listening {};
class NotesInTheInstrumental : public Listening {};
class TheBand : public Listening {};

// Each lone note sings the pitch of its lane on the chord, the opponent an octave below the player and in a
// square wave's rich overtones against the player's mellow triangle.
TEST_P(SungVoices, EachNoteSingsItsLanesPitch) {
    const std::vector<float>& track = *vocals_;
    const auto lone = loneTones(toneSpans(score_));
    // A few dozen notes spread over the song tell enough, and keep the search cheap.
    const std::size_t stride = std::max<std::size_t>(1, lone.size() / 40);
    int matching = 0, checked = 0;
    std::vector<double> playerOvertones, opponentOvertones;
    for (std::size_t i = 0; i < lone.size(); i += stride) {
        const ToneSpan& span = lone[i];
        const std::size_t from = span.from + msToSample(15.0), to = std::min(span.to, span.from + msToSample(120.0));
        const double expected = audio::midiToHz(score_.pitchOf(*span.note));
        // The search reaches an octave either side, so a tone sung in the wrong octave is caught.
        const double heard = estimatePitchHz(track, from, to, expected / 2.5, expected * 2.5);
        ++checked;
        if (std::fabs(heard / expected - 1.0) < 0.04) ++matching;
        double overtones = 0.0;
        for (int harmonic = 2; harmonic <= 8; ++harmonic) {
            overtones += toneAmplitude(track, from, to, expected * harmonic);
        }
        const double richness = overtones / toneAmplitude(track, from, to, expected);
        (span.note->side == audio::Side::Player ? playerOvertones : opponentOvertones).push_back(richness);
    }
    ASSERT_GT(checked, 20);
    EXPECT_GE(matching, checked * 95 / 100) << "of " << checked;
    EXPECT_GT(mean(opponentOvertones), 2.0 * mean(playerOvertones));
}

// Songs without a vocal track carry the sung notes in the instrumental: each lone note raises its pitch
// there.
TEST_P(NotesInTheInstrumental, EachLoneNoteIsHeard) {
    const auto lone = loneTones(toneSpans(score_));
    int heard = 0;
    for (const ToneSpan& span : lone) {
        const double hz = audio::midiToHz(score_.pitchOf(*span.note));
        const std::size_t length = std::min(span.to - span.from, msToSample(80.0));
        const double during = toneAmplitude(*instrumental_, span.from + msToSample(35.0),
                                            span.from + msToSample(35.0) + length, hz);
        const double before = toneAmplitude(*instrumental_, span.from - length - msToSample(5.0),
                                            span.from - msToSample(5.0), hz);
        if (during > 2.0 * before && during > 0.02) ++heard;
    }
    ASSERT_GT(lone.size(), 10u);
    EXPECT_GE(heard, static_cast<int>(lone.size() * 9 / 10));
}

// Kick on every beat but the count-in's, snare on beats 2 and 4, hats throughout, a crash every fourth
// section.
TEST_P(TheBand, PlaysItsParts) {
    const std::vector<float>& track = *instrumental_;
    const std::size_t window = msToSample(50.0);
    std::vector<double> countInLow, kickLow, snareMid, otherMid, countInHats, crashHigh, plainHigh;
    const int sections = static_cast<int>(score_.sections.size());
    for (int s = 0; s < sections; ++s) {
        for (int beat = 0; beat < 4; ++beat) {
            const std::size_t at = beatSample(s, beat);
            const double low = bandRms(track, at, at + window, 30.0, 150.0);
            (s == 0 ? countInLow : kickLow).push_back(low);
            if (s == 0) countInHats.push_back(bandRms(track, at, at + window, 7000.0, 20000.0));
            if (s > 0)
                (beat % 2 == 1 ? snareMid : otherMid)
                    .push_back(bandRms(track, at, at + window, 1500.0, 5000.0));
        }
        if (s > 0) {
            const std::size_t at = beatSample(s, 0) + msToSample(60.0);
            ((s - 1) % 4 == 0 ? crashHigh : plainHigh)
                .push_back(bandRms(track, at, at + msToSample(200.0), 4000.0, 9000.0));
        }
    }
    EXPECT_GT(mean(kickLow), 4.0 * mean(countInLow));
    EXPECT_GT(*std::min_element(kickLow.begin(), kickLow.end()), mean(countInLow));
    EXPECT_GT(mean(snareMid), 1.5 * mean(otherMid));
    EXPECT_GT(mean(countInHats), 0.003);
    EXPECT_GT(mean(crashHigh), 1.3 * mean(plainHigh));
}

// The bass plays the root of each section's chord: more of it than of two pitches above it that no part
// plays there (below it the kick's boom would muddy the measure).
TEST_P(TheBand, BassFollowsTheChordLoop) {
    int onRoot = 0, sections = 0;
    for (int s = 1; s + 1 < static_cast<int>(score_.sections.size()); ++s) {
        const double root = audio::midiToHz(audio::bassNoteOf(score_.chordOfSection(s)));
        const std::size_t from = beatSample(s, 0) + msToSample(60.0), to = beatSample(s, 1);
        const double there = toneAmplitude(*instrumental_, from, to, root);
        const double up = toneAmplitude(*instrumental_, from, to, root * std::pow(2.0, 5.0 / 12));
        const double down = toneAmplitude(*instrumental_, from, to, root * std::pow(2.0, 8.0 / 12));
        ++sections;
        if (there > 1.5 * std::max(up, down)) ++onRoot;
    }
    EXPECT_GE(onRoot, sections * 9 / 10);
}

auto nameOfSong = [](const auto& info) { return testNameOf(info.param); };
INSTANTIATE_TEST_SUITE_P(Songs, SungVoices, testing::ValuesIn(songsWithVoices()), nameOfSong);
INSTANTIATE_TEST_SUITE_P(Songs, NotesInTheInstrumental, testing::ValuesIn(songsWithoutVoices()), nameOfSong);
INSTANTIATE_TEST_SUITE_P(Songs, TheBand, testing::ValuesIn(songsWithABand()), nameOfSong);

}  // namespace
