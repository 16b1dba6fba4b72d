/*
 * Checks the music clock: the beat and step lengths that follow from a tempo, and the map of tempo
 * changes built from a chart's sections. A beat lasts 60000 / bpm milliseconds and a step a
 * quarter of that, and the expected times below follow from these two. The tempo and the map are
 * statics of Conductor, set back by the fixture, and building a map starts from the chart's own
 * tempo without changing the running one.
 */
#include <gtest/gtest.h>

#include "Conductor.h"
#include "GameFixture.h"
#include "dynamic/Json.h"

namespace {

using ConductorTest = GameFixture;

// Parses the text directly instead of going through the song loader, which would refuse some of
// the charts used here, such as one with a tempo of 0.
haxe::Dynamic chart(const std::string& json) {
    return haxe::Json::parse(json);
}

// Builds the map, checks that it was also logged in the same form, and returns it as text.
// Standard output is captured only around the call, so a failing expectation afterwards can still
// print.
std::string mapped(const std::string& json) {
    testing::internal::CaptureStdout();
    Conductor::mapBPMChanges(chart(json));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("new BPM map BUDDY " + Conductor::mapText()), std::string::npos) << log;
    return Conductor::mapText();
}

TEST_F(ConductorTest, StartsAtOneHundredBeatsAMinuteWithATenFrameWindow) {
    EXPECT_EQ(Conductor::bpm, 100);
    EXPECT_DOUBLE_EQ(Conductor::crochet, 600);
    EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 150);
    // Ten frames at 60 a second: 10 / 60 * 1000 = 166.667 ms.
    EXPECT_NEAR(Conductor::safeZoneOffset, 166.667, 0.001);
    EXPECT_TRUE(Conductor::bpmChangeMap.empty());
}

TEST_F(ConductorTest, ChangeBpmSetsTheLengthsAndRefusesATempoThatStopsTheClock) {
    Conductor::changeBPM(120);
    EXPECT_DOUBLE_EQ(Conductor::crochet, 500);
    EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 125);
    // A tempo of 0 would make the beat length infinite and a negative one would make it negative,
    // so both must leave the tempo and the lengths of the last good call in place.
    for (int bad : {0, -60}) {
        testing::internal::CaptureStdout();
        Conductor::changeBPM(bad);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("ignored"), std::string::npos);
        EXPECT_EQ(Conductor::bpm, 120);
        EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 125);
    }
}

TEST_F(ConductorTest, TheTempoMapCountsStepsAndTimeAtEachSectionsOwnTempo) {
    struct Case {
        const char* what;
        const char* sections;
        const char* map;
    };
    // In the worked example a step at 100 takes 150 ms, so the first change comes at step 16 and
    // 16 * 150 = 2400 ms. The next two sections run at 200 with 75 ms a step, which adds 32 * 75 =
    // 2400 ms and puts the second change at step 48 and 4800 ms. In the last case 4 steps at 150
    // take 400 ms; the change is compared with its fraction but stored without it.
    const Case cases[] = {
        {"the worked example: a change in the second of three sections", R"([{"lengthInSteps":16},
          {"lengthInSteps":16,"changeBPM":true,"bpm":200},{"lengthInSteps":16},
          {"lengthInSteps":16,"changeBPM":true,"bpm":100}])",
         "[{stepTime: 16, songTime: 2400, bpm: 200},{stepTime: 48, songTime: 4800, bpm: 100}]"},
        {"no section changes the tempo", R"([{"lengthInSteps":16},{"lengthInSteps":16,"bpm":180}])", "[]"},
        {"a change to the running tempo adds nothing, a later other one does",
         R"([{"lengthInSteps":16,"changeBPM":true,"bpm":100},{"lengthInSteps":16,"changeBPM":true,"bpm":150}])",
         "[{stepTime: 16, songTime: 2400, bpm: 150}]"},
        {"32 steps at 100 take 4800 ms", R"([{"lengthInSteps":32},{"changeBPM":true,"bpm":90}])",
         "[{stepTime: 32, songTime: 4800, bpm: 90}]"},
        {"a section without a length adds neither steps nor time",
         R"([{"sectionNotes":[]},{"lengthInSteps":16,"changeBPM":true,"bpm":120}])",
         "[{stepTime: 0, songTime: 0, bpm: 120}]"},
        {"150.5 differs from 150 and runs as 150",
         R"([{"lengthInSteps":4,"changeBPM":true,"bpm":150},{"changeBPM":1,"bpm":150.5}])",
         "[{stepTime: 0, songTime: 0, bpm: 150},{stepTime: 4, songTime: 400, bpm: 150}]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapped(std::string(R"({"bpm":100,"notes":)") + c.sections + "}"), c.map) << c.what;
    EXPECT_EQ(Conductor::bpm, 100) << "mapping leaves the tempo alone";
}

TEST_F(ConductorTest, ATempoThatIsAbsentOrNotAboveZeroAddsNoEntry) {
    testing::internal::CaptureStdout();
    Conductor::mapBPMChanges(chart(R"({"bpm":100,"notes":[{"lengthInSteps":16,"changeBPM":true},
        {"lengthInSteps":16,"changeBPM":true,"bpm":0},{"lengthInSteps":16,"changeBPM":true,"bpm":-5},
        {"lengthInSteps":16,"changeBPM":true,"bpm":"fast"},{"changeBPM":true,"bpm":200}]})"));
    const std::string log = testing::internal::GetCapturedStdout();
    // The four sections with refused changes still count, at the tempo of 100 that goes on
    // running: 4 * 16 = 64 steps of 150 ms make 9600 ms.
    EXPECT_EQ(Conductor::mapText(), "[{stepTime: 64, songTime: 9600, bpm: 200}]");
    EXPECT_NE(log.find("section 0 changes to no tempo"), std::string::npos) << log;
    EXPECT_NE(log.find("section 3 changes to no tempo"), std::string::npos) << log;

    // A chart without a usable tempo is timed at the clock's own.
    Conductor::changeBPM(120);
    testing::internal::CaptureStdout();
    Conductor::mapBPMChanges(chart(R"({"bpm":0,"notes":[{"lengthInSteps":8},{"changeBPM":true,"bpm":60}]})"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("is no tempo"), std::string::npos);
    // At the clock's 120 a step takes 125 ms, so 8 steps take 1000 ms.
    EXPECT_EQ(Conductor::mapText(), "[{stepTime: 8, songTime: 1000, bpm: 60}]");
}

TEST_F(ConductorTest, NotesThatAreNoListGiveAnEmptyMap) {
    // A left-over entry, so that the empty map below shows it was cleared and not merely never
    // filled.
    Conductor::bpmChangeMap.push_back({1, 2, 3});
    mapped(R"({"bpm":100,"notes":7})");
    EXPECT_TRUE(Conductor::bpmChangeMap.empty());
}

}  // namespace
