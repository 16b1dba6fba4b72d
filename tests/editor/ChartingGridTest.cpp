// Opening the editor, section timing, and where the grid shows notes, holds and icons.
#include "Conductor.h"
#include "EditorFixture.h"
#include "HealthIcon.h"
#include "flixel/sound/FlxSound.h"

namespace {

using editortest::EditorFixture;
using editortest::makeChart;
using editortest::SectionSpec;
using flixel::FlxG;

using ChartingGridTest = EditorFixture;

// The chart goes in with sections 0 to 2, and opening adds sections[3]. The editor works on the
// record it was given, so the test's own handle sees the addition.
TEST_F(ChartingGridTest, OpeningAppendsAnEmptySectionAndEditsTheSelectedChartItself) {
    const haxe::Dynamic chart = makeChart("Razozor", 150, {{}, {}, {}});
    ChartingState& editor = open(chart);

    EXPECT_EQ(editor._song, chart) << "the same record, not a copy";
    const haxe::Dynamic sections = chart["notes"];
    ASSERT_EQ(sections.length(), 4);
    const haxe::Dynamic added = sections[3];
    EXPECT_EQ(added["lengthInSteps"].toInt(), 16);
    EXPECT_TRUE(added["mustHitSection"].toBool());
    EXPECT_FALSE(added["changeBPM"].toBool());
    EXPECT_EQ(added["bpm"].toInt(), 150);
    EXPECT_EQ(added["sectionNotes"].length(), 0);
    EXPECT_EQ(editor.curSection, 0);
    EXPECT_EQ(Conductor::bpm, 150);

    // Both tracks wait, paused at the start.
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_FALSE(FlxG::sound.music->playing());
    EXPECT_GT(FlxG::sound.music->length(), 0) << "the song's instrumental is loaded";
    EXPECT_FALSE(editor.vocals->playing());
    EXPECT_EQ(editor.leftIcon->animation.name(), "bf");
    EXPECT_EQ(editor.rightIcon->animation.name(), "dad");
}

TEST_F(ChartingGridTest, WithoutAChartTheEditorMakesTheTestChart) {
    ChartingState& editor = open(nullptr);
    EXPECT_EQ(editor._song["song"].toString(), "Test");
    EXPECT_EQ(editor._song["bpm"].toInt(), 150);
    EXPECT_FALSE(editor._song["validScore"].toBool());
    EXPECT_EQ(editor._song["notes"].length(), 1);
    EXPECT_GT(FlxG::sound.music->length(), 0) << "the audio of the song \"test\"";
}

TEST_F(ChartingGridTest, TheSavedSectionIsKeptWithinTheChart) {
    // Static, so it carries over to the next editor. Two sections plus the added one make 2 the
    // highest index, and 9 is brought down to it.
    ChartingState::lastSection = 9;
    ChartingState& editor = open(makeChart("Razozor", 150, {{}, {}}));
    EXPECT_EQ(editor.curSection, 2) << "the last of three sections";

    ChartingState::lastSection = 1;
    EXPECT_EQ(open(makeChart("Razozor", 150, {{}, {}})).curSection, 1);
}

// A section lasts four beats of 60000 / bpm ms: 1600 ms at 150 BPM, 2400 ms at 100. In the third
// case section 2 has no change of its own and still counts 2400, which gives 6400. Tempos are cut
// to whole numbers, so 150.7 counts as 150, while 0.4 becomes 0 and leaves 150 in force.
TEST_F(ChartingGridTest, SectionsStartEveryFourBeatsAtTheTempoInForce) {
    struct Case {
        const char* what;
        std::vector<SectionSpec> sections;
        int section;
        double start;
    };
    const Case cases[] = {
        {"150 BPM: 1600 ms a section", {{}, {}, {}}, 2, 3200},
        {"a 32-step section still counts four beats", {{.lengthInSteps = 32}, {}, {}}, 2, 3200},
        {"a changed tempo holds from its section on",
         {{}, {.changeBPM = true, .bpm = 100}, {}},
         3,
         1600 + 2400 + 2400},
        {"a tempo's fraction is cut off", {{.changeBPM = true, .bpm = 150.7}, {}}, 1, 1600},
        {"a section tempo of 0 keeps the tempo in force", {{.changeBPM = true, .bpm = 0.4}, {}}, 2, 3200},
    };
    ChartingState& editor = open(makeChart("Razozor", 150, {}));
    for (const auto& c : cases) {
        // The new notes go into the editor's live record without the section that opening adds, so
        // a case may ask for the index just past the last one, as the third does. The start needs
        // only the sections before it, and no frame runs in the loop to update the editor on such
        // an index.
        editor._song.set("notes", makeChart("Razozor", 150, c.sections)["notes"]);
        editor.curSection = c.section;
        EXPECT_DOUBLE_EQ(editor.sectionStartTime(), c.start) << c.what;
    }
}

TEST_F(ChartingGridTest, TheGridShowsTheSectionsNotesAndHoldsAtTheTempoOnTheGrid) {
    // 100 BPM: a step is 150 ms.
    ChartingState& editor = open(makeChart(
        "Razozor", 100,
        {{.notes = {{600, 1, 300}, {450, 6, 0}}}, {.notes = {{2400 + 600, 2, 300}}, .lengthInSteps = 32}}));

    // Sprites stand in the chart's order, not by time. 600 / 150 is step 4, so y is 4 * 40 = 160,
    // and lane 1 gives x 40.
    ASSERT_EQ(editor.curRenderedNotes->length(), 2);
    const auto& first = *editor.curRenderedNotes->members[0];
    EXPECT_EQ(first.x, 40);
    EXPECT_EQ(first.y, 160);
    EXPECT_EQ(first.noteData, 1);
    EXPECT_EQ(first.width, 40);
    const auto& lane6 = *editor.curRenderedNotes->members[1];
    EXPECT_EQ(lane6.x, 240);
    EXPECT_EQ(lane6.noteData, 2) << "the direction of lane 6";
    // Only the note with a hold above 0 gets a bar. 300 ms is two steps, 80 px, and the bar starts
    // half a cell in and one cell below its note's top.
    ASSERT_EQ(editor.curRenderedSustains->length(), 1);
    const auto& hold = *editor.curRenderedSustains->members[0];
    EXPECT_EQ(hold.height, 80);
    EXPECT_EQ(hold.x, 40 + 20);
    EXPECT_EQ(hold.y, 160 + 40);
    EXPECT_EQ(editor.gridBG->height, 640);

    editor.changeSection(1);
    EXPECT_EQ(editor.gridBG->height, 1280) << "a row of cells per step";
    // The note lies 600 ms into a 2400 ms section, a quarter of the way, so y is a quarter of
    // 1280. The bar is not stretched with the rows: 300 ms stays 80 px.
    ASSERT_EQ(editor.curRenderedNotes->length(), 1);
    EXPECT_EQ(editor.curRenderedNotes->members[0]->y, 320) << "the grid always spans 16 steps of time";
    EXPECT_EQ(editor.curRenderedSustains->members[0]->height, 80);
    EXPECT_EQ(editor.gridBlackLine->x, 160);
    EXPECT_EQ(editor.gridBlackLine->height, 1280);
}

TEST_F(ChartingGridTest, ASectionOfAbsurdLengthFromAChartFileShowsACutGridAndTakesTheMouse) {
    // Cells of 40 px: this many steps overflow an int as pixels.
    ChartingState& editor = open(makeChart("Razozor", 100, {{}, {.lengthInSteps = 60000000}}));
    // 60000000 * 40 is 2400000000, more than the 2147483647 a 32-bit int holds, so the height has
    // to be limited before it becomes a pixel count.
    editor.changeSection(1);
    EXPECT_GT(editor.gridBG->height, 0);
    EXPECT_LE(editor.gridBG->height, 16384) << "the picture stops at the largest side a bitmap takes";
    clickWorld(editor.gridBG->x + 20, editor.gridBG->y + 60);
    // The grid's height always stands for 16 steps of time, so the row's time is just past the start.
    const auto placed = editortest::notesOf(editor._song["notes"][1]);
    ASSERT_EQ(placed.size(), 1u) << "a click on the grid still places a note";
    EXPECT_EQ(placed[0][1], 0);
    EXPECT_GE(placed[0][0], 2400);
    // The upper bound is the next section's start, 4800 ms. A range is checked because the exact
    // time depends on the height the picture is cut to.
    EXPECT_LT(placed[0][0], 2400 + 16 * 150);
}

// At 200 BPM a step is 75 ms and a section 1200 ms, so section 2 starts at 2400 + 1200 = 3600.
// makeChart writes the song's 100 into section 2's bpm, but with changeBPM false that number is
// not used.
TEST_F(ChartingGridTest, ASectionTempoChangesTheGridAndALaterSectionsStart) {
    ChartingState& editor = open(makeChart("Razozor", 100,
                                           {{},
                                            {.notes = {{2400 + 300, 0, 0}}, .changeBPM = true, .bpm = 200},
                                            {.notes = {{2400 + 1200 + 300, 0, 0}}}}));
    editor.changeSection(1);
    EXPECT_EQ(Conductor::bpm, 200);
    EXPECT_EQ(Conductor::stepCrochet, 75);
    EXPECT_EQ(editor.curRenderedNotes->members[0]->y, 160) << "300 ms is four steps at 200 BPM";

    editor.changeSection(2);
    EXPECT_DOUBLE_EQ(editor.sectionStartTime(), 3600);
    EXPECT_EQ(Conductor::bpm, 200) << "the changed tempo holds on";
    EXPECT_EQ(editor.curRenderedNotes->members[0]->y, 160);

    EXPECT_EQ(FlxG::sound.music->time, 3600) << "the music waits at the section's start";
}

TEST_F(ChartingGridTest, TheMustHitBoxDecidesWhichIconStandsOnTheLeft) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{.mustHitSection = false}, {}}));
    EXPECT_EQ(editor.leftIcon->animation.name(), "bf") << "at opening, whatever the section holds";
    // Selecting the section already shown is enough to load its values into the panel and set the
    // icons by them.
    editor.changeSection(0);
    EXPECT_FALSE(editor.check_mustHitSection->checked());
    EXPECT_EQ(editor.leftIcon->animation.name(), "dad");
    EXPECT_EQ(editor.rightIcon->animation.name(), "bf");
}

TEST_F(ChartingGridTest, ChangingToASectionTheChartLacksChangesNothing) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{}, {}}));
    testing::internal::CaptureStdout();
    // With the added section the indices run from 0 to 2, so 7 and -1 both fall outside.
    editor.changeSection(7);
    editor.changeSection(-1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(editor.curSection, 0);
    EXPECT_NE(log.find("bro wtf I AM NULL"), std::string::npos);
}

}  // namespace
