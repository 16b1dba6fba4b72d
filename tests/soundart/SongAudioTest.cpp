/*
 * Checks the decoded instrumental and vocal tracks of each song against its chart. The chart's
 * notes are turned into spans of samples where a tone should sound, and the loudness of the vocals
 * is measured inside, just before and between those spans. Other tests compare format, length and
 * combined peak. Songs without a vocal track still have a voices file, which must be as long as
 * the instrumental and practically silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SongTable.h"
#include "SoundArtSupport.h"
#include "audio/Composer.h"
#include "audio/SongCatalog.h"

using namespace soundart;

namespace {

constexpr double kTailMs = 500.0;
constexpr double kReleaseMs = 12.0;

// The tracks are held by pointer and not owned, so what decodedTrack returns must outlive this
// struct.
struct SongFiles {
    ChartView hard;
    const DecodedTrack* instrumental;
    const DecodedTrack* vocals;
};

SongFiles filesOf(const ExpectedSong& song) {
    const std::string chart = song.folder == "offsettest" ? "offsettest" : song.folder + "-hard";
    return {viewChart(loadSongRecord(gameFile("assets/data/" + song.folder + "/" + chart + ".json"))),
            &decodedTrack(gameFile("assets/songs/" + song.folder + "/Inst.ogg")),
            &decodedTrack(gameFile("assets/songs/" + song.folder + "/Voices.ogg"))};
}

// When each note's tone sounds, in samples: a tap for a step (at least 80 ms), a hold for its length.
struct Sounding {
    std::size_t from;
    std::size_t to;
};

std::vector<Sounding> soundingOf(const ChartView& chart) {
    std::vector<Sounding> spans;
    for (const ChartNote& note : chart.notes) {
        const double step = chart.sectionStepMs[static_cast<std::size_t>(note.section)];
        // At a step of 75 ms a tap is taken as 80 ms, and the release added below makes its span
        // 92 ms long.
        const double length = note.hold > 0 ? note.hold : std::max(step, 80.0);
        spans.push_back({msToSample(note.time), msToSample(note.time + length + kReleaseMs)});
    }
    // The search for gaps between tones walks the spans in order of their start.
    std::sort(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.from < b.from; });
    return spans;
}

// Nothing sounds within `margin` samples before `at`.
bool quietBefore(const std::vector<Sounding>& spans, std::size_t at, std::size_t margin) {
    // Spans that start exactly at this sample are ignored, so the notes of a chord do not disturb
    // each other. Adding the margin to the end avoids an unsigned subtraction.
    return std::none_of(spans.begin(), spans.end(),
                        [&](const Sounding& span) { return span.from < at && span.to + margin > at; });
}

class SongAudio : public testing::TestWithParam<ExpectedSong> {};
// A separate fixture lets these tests run only on songs that have voices, while the base suite
// runs on every song.
class SungSongAudio : public SongAudio {};

TEST_P(SongAudio, TracksMatchTheChartLength) {
    const SongFiles files = filesOf(GetParam());
    for (const DecodedTrack* track : {files.instrumental, files.vocals}) {
        EXPECT_EQ(track->rate, 44100);
        EXPECT_EQ(track->channels, 1);
    }
    EXPECT_EQ(files.instrumental->samples.size(), files.vocals->samples.size());
    for (const DecodedTrack* track : {files.instrumental, files.vocals}) {
        const auto [low, high] = std::minmax_element(track->samples.begin(), track->samples.end());
        EXPECT_LE(std::max(-*low, *high), 1.0f) << "not clipped";
    }
    // At 44100 Hz a millisecond is 44.1 samples, so a 60000 ms chart with its tail expects 2668050
    // samples.
    const double expected = (files.hard.totalMs() + kTailMs) * 44.1;
    EXPECT_NEAR(static_cast<double>(files.instrumental->samples.size()), expected, 1.0);
    double lastEnd = 0.0;
    for (const ChartNote& note : files.hard.notes) lastEnd = std::max(lastEnd, note.time + note.hold);
    EXPECT_LT(lastEnd + 200.0, seconds(*files.instrumental) * 1000.0) << "the song outlasts its last note";
}

// Played together at full volume, as song play plays them, the two tracks peak at -1 dBFS at most, so
// the output limiter has nothing to do.
TEST_P(SongAudio, BothTracksTogetherPeakAtMinusOneDbAtMost) {
    const SongFiles files = filesOf(GetParam());
    const std::vector<float>& instrumental = files.instrumental->samples;
    const std::vector<float>& vocals = files.vocals->samples;
    ASSERT_EQ(instrumental.size(), vocals.size());
    float peak = 0.0f;
    // Adds the tracks sample by sample before taking the peak, as their separate peaks may fall at
    // different times. The limit of -1 dB is an amplitude of about 0.89.
    for (std::size_t i = 0; i < instrumental.size(); ++i)
        peak = std::max(peak, std::fabs(instrumental[i] + vocals[i]));
    EXPECT_LE(20.0 * std::log10(peak), -1.0);
}

// Each note starts a tone within 10 ms of its time, and the track is quiet where no note sounds.
TEST_P(SungSongAudio, VocalsSoundExactlyWithTheNotes) {
    const SongFiles files = filesOf(GetParam());
    const std::vector<float>& voice = files.vocals->samples;
    const std::vector<Sounding> spans = soundingOf(files.hard);
    const std::size_t tenMs = msToSample(10.0);
    int silentNotes = 0, earlyNotes = 0, isolated = 0;
    for (const Sounding& span : spans) {
        if (rms(voice, span.from, span.from + tenMs) < 0.05) ++silentNotes;
        // Only notes with 40 ms of silence before them are tested for an early start; otherwise an
        // earlier tone could fill the window from 30 to 10 ms before the note.
        if (quietBefore(spans, span.from, msToSample(40.0))) {
            ++isolated;
            if (rms(voice, span.from - msToSample(30.0), span.from - tenMs) > 0.01) ++earlyNotes;
        }
    }
    EXPECT_EQ(silentNotes, 0) << "of " << spans.size() << " notes";
    EXPECT_EQ(earlyNotes, 0) << "of " << isolated << " notes with silence before them";
    EXPECT_GT(isolated, 0);

    // Between the tones: from 25 ms after one ends to 12 ms before the next starts.
    std::size_t soundingUntil = 0;
    int loudGaps = 0, gaps = 0;
    for (const Sounding& span : spans) {
        const std::size_t from = soundingUntil + msToSample(25.0),
                          to = span.from - std::min(span.from, msToSample(12.0));
        // Skips the stretch before the first tone and gaps of 20 ms or less. If a tone ends at
        // 1000 ms and the next starts at 1100, the part from 1025 to 1088 is measured.
        if (soundingUntil > 0 && to > from + msToSample(20.0)) {
            ++gaps;
            if (rms(voice, from, to) > 0.003) ++loudGaps;
        }
        // Keeps the latest end so far, so a short note inside a long hold does not open a gap
        // while the hold still sounds.
        soundingUntil = std::max(soundingUntil, span.to);
    }
    EXPECT_EQ(loudGaps, 0) << "of " << gaps << " gaps";
}

TEST(SongAudio, SongsWithoutAVocalTrackHaveSilentVoices) {
    for (const ExpectedSong& song : songsWithoutVoices()) {
        const auto& voices = decodedTrack(gameFile("assets/songs/" + song.folder + "/Voices.ogg")).samples;
        EXPECT_LT(rms(voices, 0, voices.size()), 1e-5) << song.name;
    }
}

auto nameOfSong = [](const auto& info) { return testNameOf(info.param); };
INSTANTIATE_TEST_SUITE_P(Songs, SongAudio, testing::ValuesIn(expectedSongs()), nameOfSong);
INSTANTIATE_TEST_SUITE_P(Songs, SungSongAudio, testing::ValuesIn(songsWithVoices()), nameOfSong);

}  // namespace
