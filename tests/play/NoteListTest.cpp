/*
 * Checks how a chart becomes the notes of a song, from the built list through their entry on
 * screen to their fading. Loading sorts heads and hold pieces by time into unspawnNotes; while the
 * song runs they move from there into the notes group as they come due. The tests read the first
 * list straight after play() and the group after running the song clock. The receptor rows that
 * the notes rise to are checked too.
 */
#include <cmath>
#include <vector>

#include "Conductor.h"
#include "Note.h"
#include "Paths.h"
#include "PlayFixture.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

namespace {

using playtest::ChartNote;
using playtest::ChartSection;
using playtest::makeChart;
using NoteListTest = playtest::PlayFixture;

// One row of the sorted list; piece marks a part of a hold, not its head.
struct Expected {
    double time;
    int lane;
    bool player, piece;
};

TEST_F(NoteListTest, TheChartBecomesOneSortedListOfBothSidesWithHoldPieces) {
    // 100 beats a minute: a step is 150 ms. Lanes 4 to 7 belong to the side the section does not name.
    const auto screen = play(makeChart(
        "Tutorial", 100, 1,
        {{true, {{1000, 1}, {500, 5}, {800, 2, 375}}}, {false, {{3000, 0}, {2500, 6}, {2600, 7, 149}}}}));
    // Lane 5 in the player's section becomes the opponent's lane 1, and lane 6 in the opponent's
    // section the player's lane 2. The hold of 375 ms gives floor(375 / 150) = 2 pieces, at 950
    // and 1100, while 149 ms is too short for one.
    const std::vector<Expected> expected = {
        {500, 1, false, false}, {800, 2, true, false},  {950, 2, true, true},   {1000, 1, true, false},
        {1100, 2, true, true},  {2500, 2, true, false}, {2600, 3, true, false}, {3000, 0, false, false},
    };
    ASSERT_EQ(screen->unspawnNotes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Note& note = *screen->unspawnNotes[i];
        EXPECT_DOUBLE_EQ(note.strumTime, expected[i].time) << i;
        EXPECT_EQ(note.noteData, expected[i].lane) << i;
        EXPECT_EQ(note.mustPress, expected[i].player) << i;
        EXPECT_EQ(note.isSustainNote, expected[i].piece) << i;
        // The player's half starts 640 pixels further right. Pieces are skipped because they are
        // centred on the lane and so have another x.
        const double laneX = 50 + Note::swagWidth * note.noteData + (note.mustPress ? 640 : 0);
        if (!note.isSustainNote) {
            EXPECT_DOUBLE_EQ(note.x, laneX) << i;
        }
    }
    // Each note points at the one built before it, in chart order.
    const auto& built = screen->builtNotes();
    // builtNotes() keeps the chart's order, so index 2 is the note at 800. The first note has none
    // before it and points at itself.
    ASSERT_EQ(built.size(), expected.size());
    EXPECT_EQ(built[0]->prevNote, built[0].get());
    for (std::size_t i = 1; i < built.size(); ++i) EXPECT_EQ(built[i]->prevNote, built[i - 1].get()) << i;
    EXPECT_DOUBLE_EQ(built[2]->sustainLength, 375);
    EXPECT_TRUE(screen->generatedMusic);
    EXPECT_EQ(screen->curSong, "Tutorial");
}

TEST_F(NoteListTest, OddChartsStayWithinBounds) {
    const double instLength = openfl::utils::Assets::getSound(Paths::inst("tutorial"))->length();
    ASSERT_GT(instLength, 0);
    const auto screen = play(makeChart(
        "tutorial", 100, 1, {{false, {{1000, 0, 1e9}, {1200, 9}, {1300, -1}, {1400, 1e12}, {1500, 3.7}}}},
        "bf", "nobody-at-all"));
    int pieces = 0;
    std::vector<int> lanes;
    for (const auto& note : screen->unspawnNotes) {
        if (note->isSustainNote)
            ++pieces;
        else
            lanes.push_back(note->noteData);
    }
    // A hold longer than the song gets only the pieces that fit in it.
    EXPECT_EQ(pieces, static_cast<int>(std::floor((instLength - 1000) / 150)));
    // Lanes are cut to whole numbers and taken modulo 4: 9 becomes 1, 1e12 becomes 0 and 3.7
    // becomes 3, while -1 keeps its sign.
    EXPECT_EQ(lanes, (std::vector<int>{0, 1, -1, 0, 3}));
    EXPECT_EQ(screen->healthColorOf("nobody-at-all"), 0u);
    EXPECT_EQ(screen->healthColorOf("bf"), 0xFF51D8FBu);

    // The song runs past its one section and past every lane's receptor without reading out of range.
    runUntil(8000, 50);
    EXPECT_GT(screen->curStep / 16, 0);
}

TEST_F(NoteListTest, NotesEnterOneAFrameWhenDueWithin1500MsAndRiseAtTheChartsSpeed) {
    const auto screen = play(makeChart("Tutorial", 100, 1.234, {{true, {{3000, 0}, {3000, 1}, {3005, 2}}}}));
    const auto onScreen = [&] { return screen->notes->countLiving(); };
    runUntil(1500 - 20);
    EXPECT_EQ(onScreen(), 0);
    int previous = 0;
    std::vector<int> counts;
    for (int frame = 0; frame < 8; ++frame) {
        // The first two notes come due at 1500 and the third at 1505, so eight frames of 10 ms
        // from 1480 are enough for three single entries.
        host->step(0.01);
        counts.push_back(onScreen());
        EXPECT_LE(onScreen() - previous, 1);
        previous = onScreen();
    }
    EXPECT_EQ(onScreen(), 3);
    EXPECT_LT(counts[1], 3) << "two notes due together enter on consecutive frames";

    // The chart's 1.234 is rounded to two decimals. A note 1500 ms ahead is thus 1500 * 0.45 *
    // 1.23, about 830 pixels, below the strum line.
    const double speed = 1.23;
    for (const auto& note : screen->notes->members) {
        if (!note) continue;
        EXPECT_DOUBLE_EQ(note->y,
                         screen->strumLine->y - (Conductor::songPosition - note->strumTime) * (0.45 * speed));
        // 1500 ms ahead a note sits below the screen, hidden and still.
        EXPECT_FALSE(note->visible);
        EXPECT_FALSE(note->active);
    }
}

TEST_F(NoteListTest, TheReceptorRowsFlyInAndSitInTheirLanes) {
    const auto screen = play(makeChart("Tutorial", 100, 1, {{true, {}}}));
    ASSERT_EQ(screen->strumLineNotes->length(), 8);
    const auto& first = screen->strumLineNotes->members[0];
    EXPECT_DOUBLE_EQ(first->y, 30);
    EXPECT_DOUBLE_EQ(first->alpha, 0);
    runUntil(-3000 + 2400);
    // Lanes are 112 pixels apart from 50, and the player's four repeat them 640 further right.
    const double xs[] = {50, 162, 274, 386, 690, 802, 914, 1026};
    for (int i = 0; i < 8; ++i) {
        const auto& receptor = screen->strumLineNotes->members[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(receptor->x, xs[i]) << i;
        EXPECT_DOUBLE_EQ(receptor->y, 50) << i;
        EXPECT_DOUBLE_EQ(receptor->alpha, 1) << i;
        EXPECT_EQ(receptor->ID, i % 4);
        EXPECT_EQ(receptor->animation.name(), "static");
    }
    // The two side groups share their sprites with the combined row: the opponent has 0 to 3, the
    // player 4 to 7.
    EXPECT_EQ(screen->player2Strums->members[2], screen->strumLineNotes->members[2]);
    EXPECT_EQ(screen->playerStrums->members[2], screen->strumLineNotes->members[6]);
}

}  // namespace

namespace {

TEST_F(NoteListTest, BetweenBeats129And157EveryNoteOnScreenFadesInAndOut) {
    // 100 beats a minute: beat 130 is at 78 s, so the long "Monster" track is used.
    std::vector<ChartSection> sections(40);
    sections[32].notes = {{79500, 0}, {80000, 5}};
    const auto screen = play(makeChart("Monster", 100, 1, sections, "bf", "monster"));
    runUntil(100);
    auto& music = *flixel::FlxG::sound.music;
    // The song must have started before it can be moved. Both tracks and the song position jump
    // together so that they still agree.
    for (auto* track : {&music, screen->vocals.get()}) track->time = 77000;
    Conductor::songPosition = 77000;
    // A beat lasts 600 ms, so 78100 ms is beat 130. The note at 79500 has been due since 78000;
    // the one at 80000 follows at 78500.
    runUntil(78100);
    ASSERT_GE(screen->curBeat, 129);
    ASSERT_EQ(screen->notes->countLiving(), 1);
    const double before = screen->notes->members[0]->alpha;
    runUntil(78700);
    ASSERT_EQ(screen->notes->countLiving(), 2);
    for (const auto& note : screen->notes->members) EXPECT_TRUE(note->isFading);
    EXPECT_LT(screen->notes->members[0]->alpha, before);
}

}  // namespace
