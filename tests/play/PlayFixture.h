// A play screen on the generated game folder: the ten libraries and the fonts registered, player one's
// controls, charts built in the test, and a headless game running the screen on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Conductor.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "dynamic/Dynamic.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "game/GameFixture.h"
#include "headless/HeadlessHost.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"
#include "openfl/text/Font.h"

namespace playtest {

// One chart note: time in ms, lane 0 to 7, hold length in ms.
struct ChartNote {
    double time;
    double lane;
    double length = 0;
};

struct ChartSection {
    bool mustHitSection = true;
    std::vector<ChartNote> notes;
    int lengthInSteps = 16;
    bool changeBPM = false;
    int bpm = 0;
};

// A chart record as a chart file holds it, marked valid.
inline haxe::Dynamic makeChart(const std::string& song, int bpm, double speed,
                               const std::vector<ChartSection>& sections, const std::string& player1 = "bf",
                               const std::string& player2 = "dad", bool needsVoices = true) {
    haxe::Dynamic chart = haxe::Dynamic::record();
    chart.set("song", song);
    haxe::Dynamic notes = haxe::Dynamic::array();
    for (const auto& section : sections) {
        haxe::Dynamic record = haxe::Dynamic::record();
        haxe::Dynamic entries = haxe::Dynamic::array();
        for (const auto& note : section.notes)
            entries.push(haxe::Dynamic::array({note.time, note.lane, note.length}));
        record.set("sectionNotes", entries);
        record.set("lengthInSteps", section.lengthInSteps);
        record.set("typeOfSection", 0);
        record.set("mustHitSection", section.mustHitSection);
        record.set("changeBPM", section.changeBPM);
        record.set("bpm", section.bpm ? section.bpm : bpm);
        record.set("altAnim", false);
        notes.push(record);
    }
    chart.set("notes", notes);
    chart.set("bpm", bpm);
    chart.set("needsVoices", needsVoices);
    chart.set("speed", speed);
    chart.set("player1", player1);
    chart.set("player2", player2);
    chart.set("validScore", true);
    return chart;
}

class PlayFixture : public GameFixture {
protected:
    PlayFixture() {
        registerGameFolder();
        Paths::setCurrentLevel("week" + std::to_string(PlayState::storyWeek));
    }

    ~PlayFixture() override {
        host.reset();
        PlayerSettings::reset();
    }

    static void registerGameFolder() {
        const std::filesystem::path game = CORVANTA_GAME_DIR;
        for (const char* name : ManifestResources::kLibraries) {
            auto manifest =
                lime::utils::AssetManifest::fromFile(game / "manifest" / (std::string(name) + ".json"));
            ASSERT_TRUE(manifest) << "no manifest " << name << " in " << game;
            lime::utils::Assets::registerLibrary(name, lime::utils::AssetLibrary::fromManifest(manifest));
        }
        openfl::text::Font::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
        openfl::text::Font::registerFont("Pixel Arial 11 Bold", "assets/fonts/pixel.otf");
        openfl::text::Font::registerFont("Nokia Cellphone FC Small", "assets/fonts/nokiafc22.ttf");
    }

    // Starts a game whose first screen plays `chart`.
    std::shared_ptr<PlayState> play(const haxe::Dynamic& chart, headless::HostOptions options = {}) {
        PlayState::SONG = chart;
        // As the level switch into song play does.
        Paths::setCurrentLevel("week" + std::to_string(PlayState::storyWeek));
        host = std::make_unique<headless::HeadlessHost>(
            [] { return std::static_pointer_cast<flixel::FlxState>(std::make_shared<PlayState>()); },
            options);
        PlayerSettings::init();
        return std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state());
    }

    // Frames of `ms` each until the song clock reaches `position`; fails when the clock stands still.
    void runUntil(double position, double ms = 1000.0 / 120) {
        int still = 0;
        while (Conductor::songPosition < position) {
            const double before = Conductor::songPosition;
            host->step(ms / 1000);
            still = Conductor::songPosition == before ? still + 1 : 0;
            if (still > 100) {
                ADD_FAILURE() << "the song clock stopped at " << before;
                return;
            }
        }
    }

    std::unique_ptr<headless::HeadlessHost> host;
};

}  // namespace playtest
