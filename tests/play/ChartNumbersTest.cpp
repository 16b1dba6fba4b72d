#include <cmath>
#include <limits>

#include "Conductor.h"
#include "Note.h"
#include "PlayFixture.h"
#include "Song.h"
#include "dynamic/Json.h"

namespace {

using playtest::makeChart;
using ChartNumbersTest = playtest::PlayFixture;

// A chart whose every number is `bad` somewhere: tempos, speed, a section's length, a note's time, lane
// and hold.
haxe::Dynamic chartOf(double bad) {
    haxe::Dynamic chart =
        makeChart("tutorial", 100, 1, {{true, {{bad, 1}, {500, bad}, {700, 2, bad}}}, {false, {{1000, 0}}}});
    chart["notes"][0].set("lengthInSteps", bad);
    // What a file can hold goes through the chart reader as text.
    if (std::isfinite(bad)) chart = Song::parseJSONshit(R"({"song":)" + haxe::Json::stringify(chart) + "}");
    // The reader refuses such tempos and speeds; song play still takes them when handed a chart directly.
    const haxe::Dynamic first = chart["notes"][0];
    first.set("changeBPM", true);
    first.set("bpm", bad);
    chart.set("speed", bad);
    chart.set("bpm", bad);
    return chart;
}

}  // namespace

TEST_F(ChartNumbersTest, NumbersNoStepTimeOrLaneCanHoldLoadAndPlayWithoutFault) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {std::nan(""), inf, -inf, 1e300, -1e300}) {
        const auto screen = play(chartOf(bad));
        ASSERT_TRUE(screen) << bad;
        host->frames(30);
        for (const auto& note : screen->unspawnNotes) {
            EXPECT_GE(note->noteData, -3) << bad;
            EXPECT_LE(note->noteData, 3) << bad;
        }
        EXPECT_TRUE(std::isfinite(Conductor::stepCrochet) && Conductor::stepCrochet > 0) << bad;
    }
}
