/*
 * Loads song charts from the game's data folder and checks them against a table of expected songs.
 * Helpers each test one property of a parsed chart and add what they find to a shared Findings
 * object, whose report must come out empty. The parameterised suite runs them on the easy, normal
 * and hard chart of a song, then checks that each easier chart's notes are contained in the harder
 * one. The remaining tests pin down single songs and files. Section timing comes from the
 * ChartView, so the arithmetic here holds across a tempo change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "SongTable.h"
#include "SoundArtSupport.h"

using namespace soundart;

namespace {

struct Difficulty {
    const char* suffix;
    double speed;
    int perBeat;    // most notes in one beat
    int gridSteps;  // notes start on multiples of this many steps
};
// A section has 16 steps and a beat has 4, so easy allows starts on steps 0, 4, 8 and 12, normal
// on even steps and hard on every step. Each grid contains the one before it, which the nesting
// test depends on.
constexpr Difficulty kEasy{"-easy", 1.1, 1, 4};
constexpr Difficulty kNormal{"", 1.4, 2, 2};
constexpr Difficulty kHard{"-hard", 1.7, 4, 1};

std::string chartFile(const ExpectedSong& song, const Difficulty& difficulty) {
    return "assets/data/" + song.folder + "/" + song.folder + difficulty.suffix + ".json";
}

// Problems are gathered and reported together, the first few of each chart.
class Findings {
public:
    void add(const std::string& problem) {
        // Counting goes on after the eighth problem though the text stops there: 20 problems give
        // eight lines and then "20 problems".
        if (++count_ <= 8) text_ << problem << "\n";
    }
    std::string report() const {
        // The tests compare this with "", so a chart without problems must yield an empty string,
        // not "0 problems".
        return count_ == 0 ? "" : text_.str() + std::to_string(count_) + " problems";
    }

private:
    int count_ = 0;
    std::ostringstream text_;
};

bool isWhole(double value, double tolerance) {
    return std::fabs(value - std::round(value)) <= tolerance;
}

void checkRecord(const ExpectedSong& song, const nlohmann::json& record, double speed, Findings& findings) {
    if (record.at("song") != song.name) findings.add("song field " + record.at("song").dump());
    // The type is tested on its own because the JSON library treats 150.0 and 150 as equal; a
    // tempo written as a float would pass the comparison alone.
    if (!record.at("bpm").is_number_integer() || record.at("bpm") != song.bpm) findings.add("bpm");
    if (record.at("needsVoices") != song.needsVoices) findings.add("needsVoices");
    if (record.at("player1") != song.player1 || record.at("player2") != song.player2) findings.add("players");
    if (record.at("validScore") != true) findings.add("validScore");
    if (std::fabs(record.at("speed").get<double>() - speed) > 1e-9) findings.add("speed");
    if (record.at("notes").size() != static_cast<std::size_t>(song.sections)) findings.add("section count");
}

void checkSections(const ExpectedSong& song, const nlohmann::json& record, Findings& findings) {
    const auto& sections = record.at("notes");
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const auto& section = sections[s];
        const std::string where = "section " + std::to_string(s) + ": ";
        // A negative changeSection means the song keeps one tempo. With changeSection 16, section
        // 15 still expects bpm, while section 16 and those after it expect changeBpm.
        const int tempo =
            song.changeSection >= 0 && static_cast<int>(s) >= song.changeSection ? song.changeBpm : song.bpm;
        if (section.at("lengthInSteps") != 16) findings.add(where + "lengthInSteps");
        if (section.at("typeOfSection") != 0) findings.add(where + "typeOfSection");
        if (!section.at("mustHitSection").is_boolean()) findings.add(where + "mustHitSection");
        if (section.at("bpm") != tempo) findings.add(where + "bpm in force");
        // The flag belongs to the changing section alone, not to later ones at the new tempo. A
        // negative changeSection equals no index, so every flag must then be false.
        if (section.at("changeBPM") != (static_cast<int>(s) == song.changeSection))
            findings.add(where + "changeBPM");
        if (section.at("altAnim") == true && song.player2 != "parents-christmas")
            findings.add(where + "altAnim");
        const bool edge = s == 0 || s + 1 == sections.size();
        if (edge && !section.at("sectionNotes").empty()) findings.add(where + "count-in or outro has notes");
    }
}

void checkNotesOnGrid(const ChartView& chart, Findings& findings) {
    for (const ChartNote& note : chart.notes) {
        const std::string where = "note at " + std::to_string(note.time) + ": ";
        const double start = chart.sectionStartMs[static_cast<std::size_t>(note.section)];
        const double step = chart.sectionStepMs[static_cast<std::size_t>(note.section)];
        const double steps = (note.time - start) / step;
        if (note.lane < 0 || note.lane > 7) findings.add(where + "lane " + std::to_string(note.lane));
        // The tolerance is 0.0011 ms expressed in steps, just over the last of the three decimals
        // a time may have. The range admits steps 0 to 15; a note on step 16 would belong to the
        // next section.
        if (!isWhole(steps, 0.0011 / step) || steps < -0.001 || steps > 15.001)
            findings.add(where + "off the grid");
        if (!isWhole(note.time * 1000.0, 1e-6)) findings.add(where + "more than three decimals");
        const double holdSteps = note.hold / step;
        // A hold of zero is a tap and skips the test. Other holds must last a whole number of
        // steps from 2 to 8, that is half a beat to two beats.
        if (note.hold != 0 &&
            (!isWhole(holdSteps, 0.0011 / step) || holdSteps < 1.999 || holdSteps > 8.001)) {
            findings.add(where + "hold of " + std::to_string(holdSteps) + " steps");
        }
        if (note.time + note.hold > chart.totalMs()) findings.add(where + "past the song's end");
    }
}

void checkDensity(const ChartView& chart, const Difficulty& difficulty, Findings& findings) {
    std::map<long, int> perBeat;
    for (const ChartNote& note : chart.notes) {
        const double step = chart.sectionStepMs[static_cast<std::size_t>(note.section)];
        // Numbers steps from the start of the song, using the section's own start and step length
        // so that tempo changes do no harm. A note 8 steps into section 2 gets 2 * 16 + 8 = 40,
        // which is beat 10. Rounding absorbs the decimals lost in the written time.
        const long globalStep =
            note.section * 16L +
            std::lround((note.time - chart.sectionStartMs[static_cast<std::size_t>(note.section)]) / step);
        if (globalStep % difficulty.gridSteps != 0)
            findings.add("note off this difficulty's grid at " + std::to_string(note.time));
        // Both singers share this count, each note of a chord counts separately, and a hold counts
        // only in the beat where it starts.
        ++perBeat[globalStep / 4];
    }
    for (const auto& [beat, count] : perBeat) {
        if (count > difficulty.perBeat)
            findings.add(std::to_string(count) + " notes in beat " + std::to_string(beat));
    }
}

// The same singer's notes in one direction never come closer than a step, holds included.
void checkLaneSpacing(const ChartView& chart, Findings& findings) {
    // Grouping by singer and direction, not by lane number, lets notes be compared across section
    // borders. The pointers refer into chart.notes, which stays unchanged here.
    std::map<std::pair<bool, int>, std::vector<const ChartNote*>> lanes;
    for (const ChartNote& note : chart.notes) lanes[{note.player, note.direction}].push_back(&note);
    for (auto& [lane, notes] : lanes) {
        std::sort(notes.begin(), notes.end(), [](auto* a, auto* b) { return a->time < b->time; });
        for (std::size_t i = 1; i < notes.size(); ++i) {
            // Measured from the end of the earlier note: a 200 ms hold at 1000 and a note at 1300
            // are 100 ms apart. Overlapping notes give a negative gap and fail too. This needs the
            // list sorted by time.
            const double gap = notes[i]->time - (notes[i - 1]->time + notes[i - 1]->hold);
            const double step = chart.sectionStepMs[static_cast<std::size_t>(notes[i - 1]->section)];
            if (gap < step - 0.01) findings.add("same-lane notes " + std::to_string(gap) + " ms apart");
        }
    }
}

// Singers take turns: every sung section has its singer's notes, and no one sings more than two in a row.
void checkTurns(const ChartView& chart, Findings& findings) {
    const auto& sections = chart.record.at("notes");
    int run = 0;
    bool previous = false;
    // Skips the first and last sections, which carry no notes. Writing s + 1 on the left keeps an
    // empty list from wrapping the unsigned size.
    for (std::size_t s = 1; s + 1 < sections.size(); ++s) {
        const bool mustHit = sections[s].at("mustHitSection");
        // The first sung section starts a run of 1, since previous holds no real value yet. Three
        // equal sections count 1, 2, 3, and the third is reported.
        run = (s > 1 && mustHit == previous) ? run + 1 : 1;
        previous = mustHit;
        if (run > 2) findings.add("a third section in a row for one singer at " + std::to_string(s));
        // Only lanes 0 to 3 count as the section's own singer, so a section with notes in lanes 4
        // to 7 alone is still reported.
        const bool sung = std::any_of(chart.notes.begin(), chart.notes.end(), [&](const ChartNote& note) {
            return note.section == static_cast<int>(s) && note.lane < 4;
        });
        if (!sung) findings.add("nobody sings section " + std::to_string(s));
    }
    const auto duets =
        std::count_if(chart.notes.begin(), chart.notes.end(), [](auto& n) { return n.lane > 3; });
    // Allows at most one note in twenty without dividing: of 200 notes, 10 pass and 11 fail.
    if (duets * 20 > static_cast<long>(chart.notes.size())) findings.add("too many notes in lanes 4-7");
}

using NoteKey = std::tuple<double, int, double>;

// The doubles are compared exactly, so a note shared by two charts must have the very same time
// and hold in both. Identical notes within a chart collapse into one key.
std::set<NoteKey> noteKeys(const ChartView& chart) {
    std::set<NoteKey> keys;
    for (const ChartNote& note : chart.notes) keys.insert({note.time, note.lane, note.hold});
    return keys;
}

class SongCharts : public testing::TestWithParam<ExpectedSong> {};

TEST_P(SongCharts, AreValidAndNest) {
    const ExpectedSong& song = GetParam();
    std::vector<ChartView> charts;
    // The order matters: the code after the loop takes charts[0] as easy, charts[1] as normal and
    // charts[2] as hard.
    for (const Difficulty& difficulty : {kEasy, kNormal, kHard}) {
        SCOPED_TRACE(chartFile(song, difficulty));
        const ChartView chart = viewChart(loadSongRecord(gameFile(chartFile(song, difficulty))));
        Findings findings;
        checkRecord(song, chart.record, difficulty.speed, findings);
        checkSections(song, chart.record, findings);
        checkNotesOnGrid(chart, findings);
        checkDensity(chart, difficulty, findings);
        checkLaneSpacing(chart, findings);
        checkTurns(chart, findings);
        EXPECT_EQ(findings.report(), "");
        charts.push_back(chart);
    }
    const auto easy = noteKeys(charts[0]), normal = noteKeys(charts[1]), hard = noteKeys(charts[2]);
    // std::includes needs both ranges sorted alike, which the sets guarantee. It also accepts
    // equal sets, so the size checks below demand that each harder chart adds notes.
    EXPECT_TRUE(std::includes(normal.begin(), normal.end(), easy.begin(), easy.end()))
        << "easy within normal";
    EXPECT_TRUE(std::includes(hard.begin(), hard.end(), normal.begin(), normal.end()))
        << "normal within hard";
    EXPECT_LT(easy.size(), normal.size());
    EXPECT_LT(normal.size(), hard.size());
    for (std::size_t i = 1; i < charts.size(); ++i) {
        // Works on copies, from which speed and the notes are erased. Whatever remains, such as
        // tempo, players and whose turn each section is, must match the easy chart.
        nlohmann::json a = charts[0].record, b = charts[i].record;
        for (auto* record : {&a, &b}) {
            record->erase("speed");
            for (auto& section : (*record)["notes"]) section.erase("sectionNotes");
        }
        EXPECT_EQ(a, b) << "difficulties differ only in notes and speed";
    }
}

TEST_P(SongCharts, HardHasHoldsAndPlayerChords) {
    const ExpectedSong& song = GetParam();
    const ChartView hard = viewChart(loadSongRecord(gameFile(chartFile(song, kHard))));
    // Keyed by exact time, so two player notes form a chord only if their times are identical.
    std::map<double, int> playerNotesAt;
    int holds = 0;
    for (const ChartNote& note : hard.notes) {
        holds += note.hold > 0;
        if (note.player) ++playerNotesAt[note.time];
    }
    const auto chords =
        std::count_if(playerNotesAt.begin(), playerNotesAt.end(), [](auto& p) { return p.second > 1; });
    EXPECT_GT(holds, 0);
    EXPECT_GT(chords, 0);
}

INSTANTIATE_TEST_SUITE_P(Songs, SongCharts, testing::ValuesIn(songsWithABand()),
                         [](const auto& info) { return testNameOf(info.param); });

TEST(Charts, RazozorIsSungOverTheMutedBeats) {
    const ExpectedSong& song = expectedSongs()[1];
    for (const Difficulty& difficulty : {kEasy, kNormal, kHard}) {
        const ChartView chart = viewChart(loadSongRecord(gameFile(chartFile(song, difficulty))));
        std::set<long> beats;
        // Assumes a constant beat of 500 ms. The small addition keeps a time just under a beat
        // through floating-point error from dropping into the one before; beat 128 starts at 64000
        // ms.
        for (const ChartNote& note : chart.notes)
            beats.insert(std::lround(std::floor(note.time / 500.0 + 1e-9)));
        for (long beat : {128, 129, 130, 131})
            EXPECT_TRUE(beats.count(beat)) << difficulty.suffix << " beat " << beat;
    }
}

TEST(Charts, OffsetTestIsOnePlayerNoteABeatThroughTheLanes) {
    const ExpectedSong& song = expectedSongs().back();
    const ChartView chart = viewChart(loadSongRecord(gameFile("assets/data/offsettest/offsettest.json")));
    Findings findings;
    checkRecord(song, chart.record, 1.4, findings);
    checkSections(song, chart.record, findings);
    checkNotesOnGrid(chart, findings);
    EXPECT_EQ(findings.report(), "");
    ASSERT_EQ(chart.notes.size(), 24u);  // sections 1 to 6, four beats each
    for (std::size_t i = 0; i < chart.notes.size(); ++i) {
        EXPECT_TRUE(chart.notes[i].player);
        EXPECT_EQ(chart.notes[i].lane, static_cast<int>(i % 4));
        // The empty count-in takes four beats of 600 ms, so the first note falls at 2400 ms. Note
        // 5 is expected in lane 1 at 5400 ms.
        EXPECT_DOUBLE_EQ(chart.notes[i].time, 2400.0 + 600.0 * static_cast<double>(i));
    }
    EXPECT_FALSE(std::filesystem::exists(gameFile("assets/data/offsettest/offsettest-easy.json")));
}

TEST(Charts, BlammedChangesTempoInItsClock) {
    const ChartView chart = viewChart(loadSongRecord(gameFile("assets/data/blammed/blammed.json")));
    // Sixteen sections of four beats at 155 bpm put the change at about 24774 ms. From there a
    // step is a quarter of a beat at 170 bpm, and the total adds 64 beats at that tempo.
    EXPECT_NEAR(chart.sectionStartMs[16], 16 * 4 * 60000.0 / 155, 1e-6);
    EXPECT_NEAR(chart.sectionStepMs[16], 15000.0 / 170, 1e-9);
    EXPECT_NEAR(chart.totalMs(), 64 * 60000.0 / 155 + 64 * 60000.0 / 170, 1e-6);
}

TEST(Charts, AltAnimMarksTheMothersSectionsOnly) {
    for (const char* folder : {"cocoa", "eggnog"}) {
        const auto record =
            loadSongRecord(gameFile(std::string("assets/data/") + folder + "/" + folder + ".json"));
        int alt = 0;
        for (const auto& section : record.at("notes")) {
            if (section.at("altAnim") == true) {
                ++alt;
                EXPECT_FALSE(section.at("mustHitSection").get<bool>()) << folder;
                EXPECT_FALSE(section.at("sectionNotes").empty()) << folder;
            }
        }
        // Without this, a chart with no marked section would pass, as the checks in the loop would
        // never run.
        EXPECT_GT(alt, 0) << folder;
    }
}

TEST(Charts, FallbackCopyIsTheNormalTutorial) {
    const auto copy = loadSongRecord(gameFile("assets/data/tutorial.json"));
    // Parsed records are compared, so differences in whitespace or key order between the files do
    // not matter.
    EXPECT_EQ(copy, loadSongRecord(gameFile("assets/data/tutorial/tutorial.json")));
}

TEST(Charts, FilesAreCompactUtf8WithoutBom) {
    std::ifstream in(gameFile("assets/data/test/test.json"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    // Searching backwards from position 0 can match only at the very start, so a byte order mark
    // or any space between these tokens fails.
    EXPECT_EQ(text.rfind("{\"song\":{\"song\":\"test\"", 0), 0u);
    EXPECT_EQ(text.back(), '\n');
    // Together with the check on the last character, this means the whole file is a single line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

}  // namespace
