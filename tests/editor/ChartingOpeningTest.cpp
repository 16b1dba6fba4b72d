// The ways into the editor and out of it: song play's 7 key and the pause menu's "Charting Menu" open it on
// the song being played, and Enter plays the edited chart.
#include <algorithm>

#include "EditorFixture.h"
#include "PauseSubState.h"

namespace {

using editortest::EditorFixture;
using editortest::makeChart;
using flixel::FlxG;

using ChartingOpeningTest = EditorFixture;

// A screen paused as song play pauses: its update held, the pause menu over it.
struct PausedScreen : MusicBeatState {
    void create() override {
        MusicBeatState::create();
        persistentUpdate = false;
        openSubState(std::make_shared<PauseSubState>(0, 0));
    }
};

TEST_F(ChartingOpeningTest, ThePauseMenusChartingMenuOpensTheEditorOnTheSongBeingPlayed) {
    const haxe::Dynamic chart = makeChart("Razozor", 150, {{.notes = {{0, 1, 0}}}});
    PlayState::SONG = chart;
    PlayerSettings::init();
    host = std::make_unique<headless::HeadlessHost>(
        [] { return std::static_pointer_cast<flixel::FlxState>(std::make_shared<PausedScreen>()); });
    host->frames(2);
    tap(SDLK_DOWN);
    tap(SDLK_DOWN);
    tap(SDLK_RETURN);
    host->frames(2);
    ChartingState& editor = currentEditor();
    EXPECT_EQ(editor._song, chart);
    EXPECT_EQ(editor.curRenderedNotes->length(), 1);
}

TEST_F(ChartingOpeningTest, SongPlaysSevenKeyOpensTheEditorAndEnterPlaysTheEditedChart) {
    const haxe::Dynamic chart = makeChart("Razozor", 150, {{.notes = {{2000, 1, 0}}}, {}});
    play(chart);
    host->frames(10);
    tap(SDLK_7);
    host->frames(2);
    ChartingState& editor = currentEditor();
    EXPECT_EQ(editor._song, chart) << "the chart of song play itself";

    // One more note on the opponent's half of the first section, then back into song play.
    clickWorld(5 * 40 + 20, 6 * 40 + 20);
    tap(SDLK_RETURN);
    host->frames(2);
    const auto play = std::dynamic_pointer_cast<PlayState>(FlxG::state());
    ASSERT_TRUE(play);
    EXPECT_EQ(PlayState::SONG, chart);
    std::vector<std::pair<double, int>> built;
    for (const auto& note : play->builtNotes()) built.emplace_back(note->strumTime, note->noteData);
    std::sort(built.begin(), built.end());
    EXPECT_EQ(built, (std::vector<std::pair<double, int>>{{600, 1}, {2000, 1}}))
        << "the edited chart is played";
}

}  // namespace
