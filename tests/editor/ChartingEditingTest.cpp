// Scripted runs of the editor: notes placed, removed, selected, lengthened and brought back with the
// mouse and the keys; sections walked; the music played, followed, recorded over and left for song play.
#include "ChartNote.h"
#include "Conductor.h"
#include "EditorFixture.h"
#include "flixel/sound/FlxSound.h"

namespace {

using editortest::EditorFixture;
using editortest::makeChart;
using editortest::notesOf;
using flixel::FlxG;
using Notes = std::vector<std::vector<double>>;

using ChartingEditingTest = EditorFixture;

// The middle of a grid cell of the shown section.
double column(int lane) {
    // Cells are 40 wide, so lane 5 gives 5 * 40 + 20 = 220. Lanes 0 to 3 are the left half and 4
    // to 7 the right.
    return lane * 40 + 20;
}
double row(int step) {
    // One step is one row of 40: step 3 gives 140.
    return step * 40 + 20;
}

TEST_F(ChartingEditingTest, TheMousePlacesRemovesAndBringsBackNotesOnTheirOwnHalf) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{}, {}, {}}));
    tap(SDLK_RIGHT);
    tap(SDLK_RIGHT);
    ASSERT_EQ(editor.curSection, 2);
    // At 150 BPM a beat is 400 ms and a step 100 ms, so two sections of 16 steps end at 3200.
    EXPECT_EQ(FlxG::sound.music->time, 3200);
    // This is a handle on the chart's own record, so the checks below see every edit without
    // fetching it again.
    const haxe::Dynamic section = editor._song["notes"][2];

    // Right half, row 3: 3200 ms + 3 steps of 100 ms.
    clickWorld(250, row(3));
    // x 250 lies in the cell from 240 to 280, lane 6. A note reads as time, lane, hold.
    EXPECT_EQ(notesOf(section), (Notes{{3500, 6, 0}}));
    EXPECT_EQ(editor.curSelectedNote, section["sectionNotes"][0]) << "the new note is the selected one";
    const haxe::Dynamic saved = haxe::Json::parse(FlxG::save.data["autosave"].toString());
    EXPECT_EQ(notesOf(saved["song"]["notes"][2]), (Notes{{3500, 6, 0}})) << "every added note is autosaved";

    // The same time on both halves.
    clickWorld(column(1), row(5));
    // Lanes 1 and 5 are the same direction on the two halves, so only the half tells these two
    // notes apart.
    clickWorld(column(5), row(5));
    EXPECT_EQ(notesOf(section), (Notes{{3500, 6, 0}, {3700, 1, 0}, {3700, 5, 0}}));
    EXPECT_EQ(shownNotes().size(), 3u);

    clickWorld(column(1), row(5));
    EXPECT_EQ(notesOf(section), (Notes{{3500, 6, 0}, {3700, 5, 0}})) << "only the clicked note goes";
    // The note returns at the end of the list, not in its old place, which is why the expected
    // order changes.
    tapWith(SDLK_LCTRL, SDLK_z);
    EXPECT_EQ(notesOf(section), (Notes{{3500, 6, 0}, {3700, 5, 0}, {3700, 1, 0}})) << "back on its own half";

    clickWorld(column(5), row(5));
    EXPECT_EQ(notesOf(section), (Notes{{3500, 6, 0}, {3700, 1, 0}}));
    tapWith(SDLK_LCTRL, SDLK_z);
    EXPECT_EQ(notesOf(section), (Notes{{3500, 6, 0}, {3700, 1, 0}, {3700, 5, 0}}));
    // A second press takes away the note that the first one brought back.
    tapWith(SDLK_LCTRL, SDLK_z);
    EXPECT_EQ(notesOf(section), (Notes{{3500, 6, 0}, {3700, 1, 0}})) << "Control+Z toggles the note";

    // With Shift the cursor follows the mouse between rows.
    host->keyDown(SDLK_LSHIFT);
    moveToWorld(column(2), 333);
    EXPECT_EQ(editor.dummyArrow->y, 333);
    host->keyUp(SDLK_LSHIFT);
    moveToWorld(column(2), 333);
    EXPECT_EQ(editor.dummyArrow->x, 80);
    // Without Shift the position drops to the cell's corner: 333 becomes 8 * 40 = 320, and x 100
    // becomes 80.
    EXPECT_EQ(editor.dummyArrow->y, 320);
    // 16 rows of 40 end at 640, so 700 is below the grid.
    moveToWorld(column(2), 700);
    EXPECT_EQ(editor.dummyArrow->y, 320) << "off the grid the cursor stays";
}

TEST_F(ChartingEditingTest, AClickRemovesEveryCopyOfTheNoteUnderItAndControlClickSelects) {
    // 100 BPM: a step is 150 ms.
    ChartingState& editor =
        open(makeChart("Razozor", 100, {{.notes = {{300, 1, 0}, {300, 1, 0}, {300, 5, 0}, {600, 2, 0}}}}));
    const haxe::Dynamic section = editor._song["notes"][0];
    // Row 2 is 300 ms. Both copies in lane 1 go, while lane 5 at the same time stays.
    clickWorld(column(1), row(2));
    EXPECT_EQ(notesOf(section), (Notes{{300, 5, 0}, {600, 2, 0}}))
        << "the copy after a removed note goes too";

    host->keyDown(SDLK_LCTRL);
    clickWorld(column(2), row(4));
    host->keyUp(SDLK_LCTRL);
    host->frames(1);
    EXPECT_EQ(notesOf(section).size(), 2u) << "a Control click removes nothing";
    EXPECT_EQ(editor.curSelectedNote, section["sectionNotes"][1]);

    // E and Q lengthen and shorten the selected note's hold by a step; it never goes below 0.
    tap(SDLK_e);
    tap(SDLK_e);
    // Two presses of 150 ms each.
    EXPECT_EQ(ChartNote::hold(editor.curSelectedNote), 300);
    EXPECT_EQ(editor.stepperSusLength->value(), 300);
    ASSERT_EQ(editor.curRenderedSustains->length(), 1);
    // The bar is as tall as the hold is long: two steps of 40.
    EXPECT_EQ(editor.curRenderedSustains->members[0]->height, 80);
    tap(SDLK_q);
    tap(SDLK_q);
    // The third press would reach -150; the hold stays at 0 and its bar is gone.
    tap(SDLK_q);
    EXPECT_EQ(ChartNote::hold(editor.curSelectedNote), 0);
    EXPECT_EQ(editor.curRenderedSustains->length(), 0);
}

TEST_F(ChartingEditingTest, SectionKeysTabsAndTheSongNameField) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{}, {}, {}, {}}));  // five with the new one
    tap(SDLK_RIGHT);
    tap(SDLK_d);
    EXPECT_EQ(editor.curSection, 2);
    // Shift jumps four sections: 2 + 4 = 6 lies past the last index, 4. The jump is dropped, not
    // shortened to the last section.
    tapWith(SDLK_LSHIFT, SDLK_RIGHT);
    EXPECT_EQ(editor.curSection, 2) << "section 6 does not exist";
    tap(SDLK_RIGHT);
    EXPECT_EQ(editor.curSection, 3);
    tap(SDLK_a);
    tap(SDLK_LEFT);
    EXPECT_EQ(editor.curSection, 1);
    EXPECT_EQ(editor._song["notes"].length(), 5) << "the section keys never add sections";

    // There are three tabs, 0 to 2, and both directions wrap round.
    tap(SDLK_TAB);
    tap(SDLK_TAB);
    EXPECT_EQ(editor.UI_box->selected_tab(), 2);
    tap(SDLK_TAB);
    EXPECT_EQ(editor.UI_box->selected_tab(), 0);
    tapWith(SDLK_LSHIFT, SDLK_TAB);
    EXPECT_EQ(editor.UI_box->selected_tab(), 2);
    // Goes back to tab 0, which holds the name field clicked next.
    tap(SDLK_TAB);

    // Typing a name edits the name only.
    clickSprite(*editor.typingShit);
    ASSERT_TRUE(editor.typingShit->hasFocus());
    // Puts the caret after the last letter so that the typed text is appended.
    tap(SDLK_END);
    // Every key here is also an editor shortcut. Each sends a key press and its text, as a
    // keyboard does, and only the text may have an effect: the section, the music and its time are
    // checked below.
    for (int key : {SDLK_w, SDLK_s, SDLK_r, SDLK_a, SDLK_d, SDLK_SPACE}) {
        host->keyDown(key);
        // SDL's codes for letter keys are the lower-case ASCII letters, so the cast gives the
        // typed character.
        host->typeText(std::string(1, key == SDLK_SPACE ? ' ' : static_cast<char>(key)));
        host->frames(1);
        host->keyUp(key);
        host->frames(1);
    }
    EXPECT_EQ(editor._song["song"].toString(), "Razozorwsrad ");
    EXPECT_EQ(editor.curSection, 1);
    EXPECT_FALSE(FlxG::sound.music->playing());
    EXPECT_EQ(FlxG::sound.music->time, 1600);
    tap(SDLK_TAB);
    EXPECT_EQ(editor.UI_box->selected_tab(), 1) << "Tab still acts";
}

TEST_F(ChartingEditingTest, PlaybackTheSectionFollowingTheMusicSeeksAndRecording) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{}}));
    tap(SDLK_SPACE);
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_TRUE(editor.vocals->playing());
    // 16 steps of 100 ms, and a new section at the end of the chart.
    for (int i = 0; i < 100 && editor.curSection < 2; ++i) host->step(0.05);
    EXPECT_EQ(editor.curSection, 2);
    // One section was given and opening added another; playing past their end made the third.
    EXPECT_EQ(editor._song["notes"].length(), 3);
    // The loop can overshoot by one step of 50 ms, which the tolerance of 60 covers.
    EXPECT_NEAR(Conductor::songPosition, 3200, 60);
    EXPECT_GE(editor.strumLine->y, 0);
    // Just past the section's start, the line is still in the first row.
    EXPECT_LT(editor.strumLine->y, 40);
    EXPECT_NE(editor.bpmTxt->text().find("\nSection: 2\nCurStep: 3"), std::string::npos)
        << editor.bpmTxt->text();

    tap(SDLK_SPACE);
    EXPECT_FALSE(FlxG::sound.music->playing());
    EXPECT_FALSE(editor.vocals->playing());

    tap(SDLK_r);
    EXPECT_EQ(FlxG::sound.music->time, 3200) << "R: the section's start";
    // Two wheel notches of 40 ms each: 3200 becomes 3280.
    host->wheel(-2);
    host->frames(1);
    EXPECT_EQ(FlxG::sound.music->time, 3280) << "the wheel down moves on";
    EXPECT_EQ(editor.vocals->time, 3280);
    tapWith(SDLK_LSHIFT, SDLK_w);
    EXPECT_EQ(FlxG::sound.music->time, 3080) << "Shift+W: two steps back";
    host->keyDown(SDLK_s);
    host->step(0.1);
    host->keyUp(SDLK_s);
    host->frames(1);
    EXPECT_NEAR(FlxG::sound.music->time, 3080 + 70, 8) << "S held: 700 ms a second";
    tapWith(SDLK_LSHIFT, SDLK_r);
    EXPECT_EQ(FlxG::sound.music->time, 0);
    EXPECT_EQ(editor.vocals->time, 0);
    EXPECT_EQ(editor.curSection, 0);

    // Writing mode on the first tab: the arrows record at the paused position.
    tap(SDLK_LALT);
    ASSERT_TRUE(editor.writingNotes);
    EXPECT_EQ(editor.writingNotesText->text(), "WRITING NOTES");
    // A time between two steps shows that recording keeps the exact position and does not snap it
    // to the grid.
    FlxG::sound.music->time = 1234.5;
    host->frames(1);
    // The other half's note at that time and direction stays, as a click leaves it.
    haxe::Dynamic otherHalf = haxe::Dynamic::array();
    // Lane 4 is Left on the other half, the same direction that is recorded next in lane 0.
    for (const double value : {1234.5, 4.0, 0.0}) otherHalf.push(value);
    editor._song["notes"][0]["sectionNotes"].push(otherHalf);
    testing::internal::CaptureStdout();
    tap(SDLK_LEFT);
    // Pressing Left twice at the same time leaves one note in lane 0, not two.
    tap(SDLK_LEFT);
    tap(SDLK_UP);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(notesOf(editor._song["notes"][0]), (Notes{{1234.5, 4, 0}, {1234.5, 0, 0}, {1234.5, 2, 0}}));
    EXPECT_NE(log.find("GAMING"), std::string::npos);
    EXPECT_EQ(editor.curSection, 0) << "the section keys rest while writing";
    tap(SDLK_LALT);
    EXPECT_FALSE(editor.writingNotes);
    EXPECT_EQ(editor.writingNotesText->text(), "");
}

TEST_F(ChartingEditingTest, EnterHandsTheEditedChartToSongPlay) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{}, {}}));
    tap(SDLK_RIGHT);
    clickWorld(column(3), row(0));
    // Taken before Enter, because the editor is no longer the current screen afterwards.
    const haxe::Dynamic chart = editor._song;
    tap(SDLK_RETURN);
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayState>(FlxG::state())) << "song play is the screen now";
    EXPECT_EQ(PlayState::SONG, chart);
    // Section 1 starts at 16 * 100 = 1600 ms, and row 0 is its first step.
    EXPECT_EQ(notesOf(PlayState::SONG["notes"][1]), (Notes{{1600, 3, 0}}));
    EXPECT_EQ(ChartingState::lastSection, 1);
    EXPECT_FALSE(FlxG::sound.music->playing());
}

}  // namespace
