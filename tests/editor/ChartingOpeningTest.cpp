// The ways into the editor: the pause menu's "Charting Menu" opens it on the song being played.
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

}  // namespace
