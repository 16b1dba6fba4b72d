// Every chart of the generated game folder, read by the game's own chart loader, is one the game can play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Conductor.h"
#include "GameFixture.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "Song.h"
#include "lime/utils/AssetManifest.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

namespace {

namespace fs = std::filesystem;

// Sets up the real game folder for reading. The manifests come first, because they fill the table
// of library paths that the loop looks up. Only two libraries are needed: default for the charts
// and songs for the instrumentals.
class GeneratedChartsTest : public GameFixture {
protected:
    GeneratedChartsTest() {
        useGameFolderManifests();
        for (const char* name : {"default", "songs"}) {
            const auto manifest =
                lime::utils::AssetManifest::fromFile(lime::utils::Assets::libraryPaths[name]);
            lime::utils::Assets::registerLibrary(name, lime::utils::AssetLibrary::fromManifest(manifest));
        }
    }
};

struct ChartFile {
    std::string folder;  // the song's folder under data/
    std::string name;    // the file name without ".json", as the loader is given it
};

// Lists the JSON files directly inside each song folder whose names begin with the folder's name;
// other JSON files there are not taken for charts. The order is whatever the file system gives, so
// nothing may depend on it.
std::vector<ChartFile> generatedCharts() {
    std::vector<ChartFile> charts;
    for (const auto& folder : fs::directory_iterator(fs::path(CORVANTA_GAME_DIR) / "assets/data")) {
        if (!folder.is_directory()) continue;
        const std::string song = folder.path().filename().string();
        for (const auto& file : fs::directory_iterator(folder.path())) {
            const std::string name = file.path().stem().string();
            if (file.path().extension() == ".json" && name.starts_with(song)) charts.push_back({song, name});
        }
    }
    return charts;
}

// The step a time falls on, by the chart's own tempo map (fractions show a note off the grid).
double stepAt(double time, int songBpm) {
    // Stands for the start of the song, so that a time before the first change, or a chart with no
    // change, is measured at the song's own tempo.
    BPMChangeEntry last{0, 0, songBpm};
    // The last change at or before the time wins, which relies on the map being in time order. The
    // small tolerance lets a note placed exactly on a change count as after it despite rounding.
    for (const auto& change : Conductor::bpmChangeMap)
        if (change.songTime <= time + 1e-6) last = change;
    // With a change to 200 at step 16 and 2400 ms, a note at 2550 ms gives 16 + 150 / 75 = step
    // 18.
    return last.stepTime + (time - last.songTime) / (60000.0 / last.bpm / 4);
}

TEST_F(GeneratedChartsTest, EveryChartLoadsAndEachNoteIsOnTheTempoGridInsideItsSong) {
    const auto charts = generatedCharts();
    // Also keeps the loop from passing for want of charts: an empty or half-filled folder fails
    // here.
    ASSERT_GE(charts.size(), 60u) << "21 songs in three difficulties, and the offset test";
    for (const auto& chart : charts) {
        SCOPED_TRACE(chart.folder + "/" + chart.name);
        const haxe::Dynamic song = Song::loadFromJson(chart.name, chart.folder);
        ASSERT_TRUE(song.isRecord());
        const int bpm = song["bpm"].toInt();
        ASSERT_GT(bpm, 0);
        // Must come before the stepAt calls below, which read the shared map; otherwise the notes
        // would be measured against the chart before this one.
        Conductor::mapBPMChanges(song);

        // The instrumental is found through the song name written in the chart, not through the
        // folder the chart lies in, so a name that does not match its audio folder is caught too.
        const auto instrumental = openfl::utils::Assets::getSound(Paths::inst(song["song"].toString()));
        ASSERT_TRUE(instrumental) << "no instrumental";
        const double songLength = instrumental->length();

        const haxe::Dynamic sections = song["notes"];
        ASSERT_GT(sections.length(), 0);
        for (int s = 0; s < sections.length(); ++s) {
            const haxe::Dynamic section = sections[s];
            EXPECT_EQ(section["lengthInSteps"].toInt(), 16) << "section " << s;
            const haxe::Dynamic notes = section["sectionNotes"];
            for (int n = 0; n < notes.length(); ++n) {
                const double time = notes[n][0].toFloat();
                const int lane = notes[n][1].toInt();
                const double hold = notes[n][2].toFloat();
                const double step = stepAt(time, bpm);
                EXPECT_TRUE(lane >= 0 && lane <= 7) << "lane " << lane << " at " << time;
                // The tolerance is a thousandth of a step, about 0.15 ms at a tempo of 100: enough
                // for rounded times, too little for a misplaced note.
                EXPECT_NEAR(step, std::round(step), 1e-3) << "off the grid at " << time;
                EXPECT_GE(time, 0);
                // The end of the hold counts, not just the start: a long note must finish before
                // the music does.
                EXPECT_LE(time + hold, songLength) << "past the instrumental's end at " << time;
            }
        }
    }
}

}  // namespace
