// The Song, Section and Note tabs used with the mouse: steppers, check boxes, buttons and drop-downs, and
// what each does to the chart and the grid.
#include "ChartNote.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "EditorFixture.h"
#include "HealthIcon.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/sound/FlxSound.h"
#include "support/Libraries.h"

namespace {

using editortest::EditorFixture;
using editortest::makeChart;
using editortest::notesOf;
using flixel::FlxG;
using flixel::addons::ui::FlxUIDropDownMenu;
using flixel::addons::ui::FlxUINumericStepper;
using Notes = std::vector<std::vector<double>>;

using ChartingPanelsTest = EditorFixture;

TEST_F(ChartingPanelsTest, TheSectionTabSetsLengthTempoAndSidesAndTheGridFollows) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{.notes = {{300, 1, 0}}}}));
    showTab(1);
    const haxe::Dynamic section = editor._song["notes"][0];
    auto& length = *editor.stepperLength;
    EXPECT_EQ(length.value(), 16);

    // One click is four steps, so 16 becomes 20 and the grid grows to 20 * 40 = 800 px.
    stepUp(length);
    EXPECT_EQ(section["lengthInSteps"].toInt(), 20);
    EXPECT_EQ(editor.gridBG->height, 800);
    length.setValue(4);
    stepDown(length);
    EXPECT_EQ(length.value(), 4) << "0 steps is raised back to 4";
    EXPECT_EQ(section["lengthInSteps"].toInt(), 4);
    // Back to 16 steps. The grid spans the same time whatever its number of rows, so only now is a
    // row one step, and 300 ms at 100 ms a step gives y 120.
    length.setValue(12);
    stepUp(length);

    // The section's own tempo: ticked, it drives the grid.
    EXPECT_EQ(editor.curRenderedNotes->members[0]->y, 120) << "300 ms at 150 BPM";
    clickSprite(*editor.check_changeBPM);
    EXPECT_TRUE(section["changeBPM"].toBool());
    // Set one below the target, so that a real click makes the last change. At 200 BPM a step is
    // 75 ms, and the note at 300 ms moves from row 3 to row 4.
    editor.stepperSectionBPM->setValue(199);
    stepUp(*editor.stepperSectionBPM);
    EXPECT_EQ(section["bpm"].toInt(), 200);
    EXPECT_EQ(Conductor::bpm, 200);
    EXPECT_EQ(editor.curRenderedNotes->members[0]->y, 160) << "300 ms is four steps at 200 BPM";

    // The tempo never reaches 0.
    editor.stepperSectionBPM->setValue(1);
    // A beat is 60000 / bpm, which has no finite length at 0, so the click must leave 1 in both
    // the section and Conductor.
    stepDown(*editor.stepperSectionBPM);
    EXPECT_EQ(section["bpm"].toInt(), 1);
    EXPECT_EQ(Conductor::bpm, 1);

    clickSprite(*editor.check_mustHitSection);
    EXPECT_FALSE(section["mustHitSection"].toBool());
    EXPECT_EQ(editor.leftIcon->animation.name(), "dad");
    EXPECT_EQ(editor.rightIcon->animation.name(), "bf");
    EXPECT_TRUE(editor._song["notes"][1]["mustHitSection"].toBool()) << "the shown section only";
    clickSprite(*editor.check_altAnim);
    EXPECT_TRUE(section["altAnim"].toBool());
}

TEST_F(ChartingPanelsTest, CopyingClearingAndSwappingSections) {
    // 100 BPM: 2400 ms a section.
    ChartingState& editor = open(makeChart("Razozor", 100,
                                           {{.notes = {{100, 0, 0}}},
                                            {},
                                            {.notes = {{4900, 3, 50}}},
                                            {.notes = {{7300, 4, 0}}},
                                            {.notes = {{9700, 1, 0}}},
                                            {},
                                            {},
                                            {}}));
    const haxe::Dynamic sections = editor._song["notes"];
    // Three presses lead to section 3. The copy is added behind the note already there, and its
    // time becomes 4900 + 2400 = 7300.
    for (int i = 0; i < 3; ++i) tap(SDLK_RIGHT);
    showTab(1);
    clickSprite(button("Section", "Copy last section"));
    EXPECT_EQ(notesOf(sections[3]), (Notes{{7300, 4, 0}, {7300, 3, 50}}))
        << "section 2's notes, 2400 ms later";

    // Five back from section 3 would end before section 0, so the copy goes into section 5
    // instead, and 100 moves by 5 * 2400 to 12100. The shown section stays 3, which the next copy
    // depends on.
    editor.copySection(5);
    EXPECT_EQ(notesOf(sections[5]), (Notes{{12100, 0, 0}})) << "from section 0 into section 5";
    // A negative count takes notes from a later section and moves them back in time: 9700 - 2400 =
    // 7300.
    editor.copySection(-1);
    EXPECT_EQ(notesOf(sections[3]), (Notes{{7300, 4, 0}, {7300, 3, 50}, {7300, 1, 0}}))
        << "from the next section";

    const std::string before = haxe::Json::stringify(editor._song);
    // With the added section the last index is 8. A count of 0 would copy section 3 onto itself, 9
    // has no section to go into, and -6 would read section 9.
    editor.copySection(0);
    editor.copySection(9);
    editor.copySection(-6);
    EXPECT_EQ(haxe::Json::stringify(editor._song), before) << "no section to copy from or into: nothing";

    editor.changeSection(2);
    // Swapping moves a note four lanes to the other half, 2 to 6 and 6 to 2, and cuts fractions:
    // 1000.75 becomes 1000 and 300.5 becomes 300.
    sections[2].set("sectionNotes", haxe::Dynamic::array({haxe::Dynamic::array({1000.75, 2, 300.5}),
                                                          haxe::Dynamic::array({5000, 6, 0})}));
    clickSprite(button("Section", "Swap section"));
    EXPECT_EQ(notesOf(sections[2]), (Notes{{1000, 6, 300}, {5000, 2, 0}}));
    // notesOf turns the values into doubles, so whether a time is stored as an integer has to be
    // asked of the record itself.
    EXPECT_TRUE(sections[2]["sectionNotes"][0][0].isInt()) << "whole numbers";
    EXPECT_EQ(editor.curRenderedNotes->members[0]->x, 240);

    clickSprite(button("Section", "Clear"));
    EXPECT_TRUE(notesOf(sections[2]).empty());
    EXPECT_EQ(editor.curRenderedNotes->length(), 0);
    EXPECT_FALSE(notesOf(sections[3]).empty()) << "the shown section only";
}

TEST_F(ChartingPanelsTest, TheSongTabSetsTempoSpeedVoicesAndSingers) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{}, {.changeBPM = true, .bpm = 180}}));
    const auto steppers = widgetsOn<FlxUINumericStepper>("Song");
    ASSERT_EQ(steppers.size(), 2u);
    auto& songBpm = *steppers[0];
    auto& songSpeed = *steppers[1];
    EXPECT_EQ(songBpm.name, "song_bpm");
    EXPECT_EQ(songSpeed.value(), 1.5);

    songBpm.setValue(120.4);
    stepUp(songBpm);
    EXPECT_EQ(editor.tempBpm, 120);
    EXPECT_EQ(Conductor::bpm, 120);
    host->frames(1);
    EXPECT_EQ(editor._song["bpm"].toInt(), 120) << "the chart takes it at the end of a frame";
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
    // Section 0 lasts four beats, 1600 ms at 150 BPM but 2000 at 120, so 1600 shows that the map
    // was built before the chart took the new tempo.
    EXPECT_EQ(Conductor::bpmChangeMap[0].songTime, 1600) << "mapped with the chart's tempo of before";

    songSpeed.setValue(0.1);
    stepDown(songSpeed);
    EXPECT_EQ(editor._song["speed"].toFloat(), 0.1);

    auto boxes = widgetsOn<flixel::addons::ui::FlxUICheckBox>("Song");
    ASSERT_EQ(boxes.size(), 2u);
    clickSprite(*boxes[0]);
    EXPECT_FALSE(editor._song["needsVoices"].toBool());
    clickSprite(*boxes[1]);
    EXPECT_EQ(static_cast<double>(FlxG::sound.music->volume), 0) << "the instrumental muted in the editor";
    clickSprite(*boxes[1]);
    EXPECT_EQ(static_cast<double>(FlxG::sound.music->volume), 1);

    // The third entry of the character list for the opponent.
    const auto characters = CoolUtil::coolTextFile(Paths::txt("characterList"));
    auto dropDowns = widgetsOn<FlxUIDropDownMenu>("Song");
    ASSERT_EQ(dropDowns.size(), 2u);
    auto& player2 = *dropDowns[1];
    EXPECT_EQ(player2.selectedLabel(), "dad");
    clickScreen(player2.x + 10, player2.y + 9);
    ASSERT_TRUE(player2.isOpen());
    // The list may open scrolled, so the row is counted from the first entry shown; a negative row
    // would put the click outside the list. With firstShown 0 the row is 2, and the click lands 18
    // + 1 + 32 + 8 = 59 px below the menu's top, in the middle of a 16 px row.
    const int row = 2 - player2.firstShown();
    ASSERT_GE(row, 0);
    clickScreen(player2.x + 10, player2.y + 18 + 1 + row * 16 + 8);
    EXPECT_EQ(editor._song["player2"].toString(), characters[2]);
    EXPECT_EQ(editor._song["player1"].toString(), "bf");
}

TEST_F(ChartingPanelsTest, TheHoldStepperSetsTheSelectedNotesHoldAndResetEmptiesTheSong) {
    ChartingState& editor =
        open(makeChart("Razozor", 100, {{.notes = {{300, 2, 0}}}, {.notes = {{2500, 1, 0}}}}));
    showTab(2);
    auto& hold = *editor.stepperSusLength;
    // At 100 BPM a step is 150 ms, so one click is half a step, and the largest hold is 9600 ms,
    // four sections of 16 steps.
    EXPECT_EQ(hold.step, 75);
    EXPECT_EQ(hold.max, 150 * 16 * 4);
    stepUp(hold);
    EXPECT_EQ(ChartNote::hold(editor._song["notes"][0]["sectionNotes"][0]), 0) << "no note selected: nothing";

    // With Ctrl held, a click selects the note under it instead of placing one. The point (100,
    // 100) is lane 2, row 2, which is 300 ms: the chart's own note.
    host->keyDown(SDLK_LCTRL);
    clickWorld(100, 100);
    host->keyUp(SDLK_LCTRL);
    host->frames(1);
    stepUp(hold);
    stepUp(hold);
    EXPECT_EQ(ChartNote::hold(editor.curSelectedNote), 150);
    EXPECT_EQ(editor.curRenderedSustains->length(), 1);

    showTab(0);
    // Section 1 starts at 2400 ms, so Reset has to bring both the section and the music back to 0
    // for the last two checks to hold.
    tap(SDLK_RIGHT);
    clickSprite(button("Song", "Reset"));
    EXPECT_TRUE(notesOf(editor._song["notes"][0]).empty());
    EXPECT_TRUE(notesOf(editor._song["notes"][1]).empty());
    EXPECT_EQ(editor.curSection, 0);
    EXPECT_EQ(FlxG::sound.music->time, 0);
}

// Song play starts without the character list, so the editor opened from it must too: only the singers
// cannot be chosen then.
TEST_F(ChartingPanelsTest, WithoutTheCharacterListTheEditorOpensAndKeepsTheSingers) {
    // This has to come before open, because the editor looks for the list while opening and the
    // error text is checked right after.
    ASSERT_TRUE(testsupport::registerDefaultLibraryWithout(CORVANTA_GAME_DIR, "data/characterList.txt"));

    ChartingState& editor = open(makeChart("Razozor", 150, {{}}));
    EXPECT_NE(editor.errorTxt->text().find("characterList"), std::string::npos) << editor.errorTxt->text();
    auto dropDowns = widgetsOn<FlxUIDropDownMenu>("Song");
    ASSERT_EQ(dropDowns.size(), 2u);
    EXPECT_EQ(dropDowns[0]->selectedLabel(), "bf");
    EXPECT_EQ(dropDowns[1]->selectedLabel(), "dad");

    // The section starts empty, so a single note in it can only come from this click.
    clickWorld(100, 100);
    EXPECT_EQ(notesOf(editor._song["notes"][0]).size(), 1u) << "the grid still edits";
    EXPECT_EQ(editor._song["player2"].toString(), "dad");
}

}  // namespace
