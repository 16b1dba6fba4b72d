/*
 * Builds single notes without a running song and checks their hit window, looks and position. A
 * note reads the static song, stage and song position, so a test sets what it depends on before
 * constructing or updating it. Hold pieces are also linked: building one changes the piece it is
 * given as its predecessor.
 */
#include <memory>
#include <vector>

#include "Conductor.h"
#include "Note.h"
#include "PlayFixture.h"

namespace {

using NoteTest = playtest::PlayFixture;

TEST_F(NoteTest, APlayerNoteCanBeHitFromAHalfWindowEarlyToAWholeWindowLate) {
    const double window = Conductor::safeZoneOffset;
    Conductor::songPosition = 10000;
    struct Case {
        double offset;  // note time minus song position
        bool canBeHit, tooLate;
    };
    // A negative offset means that the note's time has passed. Both ends of the window belong to
    // it; 0.01 ms beyond the late end the note is too late and fades to 0.3, while beyond the
    // early end it is just not hittable yet.
    const Case cases[] = {
        {-window, true, false},
        {-window - 0.01, false, true},
        {window * 0.5, true, false},
        {window * 0.5 + 0.01, false, false},
        {0, true, false},
    };
    for (const auto& c : cases) {
        Note note(Conductor::songPosition + c.offset, 0);
        note.mustPress = true;
        note.update(0);
        EXPECT_EQ(note.canBeHit, c.canBeHit) << c.offset;
        EXPECT_EQ(note.tooLate, c.tooLate) << c.offset;
        EXPECT_DOUBLE_EQ(note.alpha, c.tooLate ? 0.3 : 1.0) << c.offset;
    }

    // A note already hit does not become too late, even 50 ms past the window.
    Note hit(Conductor::songPosition - window - 50, 1);
    hit.mustPress = true;
    hit.wasGoodHit = true;
    hit.update(0);
    EXPECT_FALSE(hit.tooLate);

    // A note without mustPress is the opponent's: it counts as hit once its time is reached and is
    // not offered to the player.
    Note opponent(Conductor::songPosition, 2);
    opponent.update(0);
    EXPECT_FALSE(opponent.canBeHit);
    EXPECT_TRUE(opponent.wasGoodHit);
    Note opponentLater(Conductor::songPosition + 1, 2);
    opponentLater.update(0);
    EXPECT_FALSE(opponentLater.wasGoodHit);
}

TEST_F(NoteTest, HoldPiecesStretchTheOnesBeforeThemAndTheLastKeepsItsEndCap) {
    PlayState::SONG = playtest::makeChart("test", 100, 2, {});
    PlayState::curStage = "stage";
    const auto head = std::make_shared<Note>(0, 2);
    EXPECT_EQ(head->prevNote, head.get());
    EXPECT_EQ(head->animation.name(), "greenScroll");
    EXPECT_DOUBLE_EQ(head->x, 50 + Note::swagWidth * 2);

    std::vector<std::shared_ptr<Note>> pieces;
    Note* previous = head.get();
    for (int k = 0; k < 3; ++k) {
        // Links are plain pointers, so the vector keeps the pieces alive. A new piece starts as an
        // end cap and turns the piece before it into a stretched middle part.
        pieces.push_back(std::make_shared<Note>(150.0 * (k + 1), 2, previous, true));
        previous = pieces.back().get();
    }
    // The final 2 is the chart's speed. With a step of 150 ms the stretch is 1.5 * 1.5 * 2 = 4.5.
    const double stretch = Conductor::stepCrochet / 100 * 1.5 * 2;
    EXPECT_EQ(pieces[0]->animation.name(), "greenhold");
    EXPECT_EQ(pieces[1]->animation.name(), "greenhold");
    EXPECT_EQ(pieces[2]->animation.name(), "greenholdend");
    EXPECT_DOUBLE_EQ(pieces[0]->scale.y, pieces[2]->scale.y * stretch);
    EXPECT_DOUBLE_EQ(pieces[1]->scale.y, pieces[2]->scale.y * stretch);
    EXPECT_EQ(head->animation.name(), "greenScroll") << "the head is no hold piece and is not stretched";
    EXPECT_DOUBLE_EQ(pieces[2]->alpha, 0.6);
    // Centred on the lane where the arrow's centre is.
    EXPECT_NEAR(pieces[2]->x + pieces[2]->width / 2, head->x + head->width / 2, 0.5);
}

TEST_F(NoteTest, OnTheSchoolStagesNotesArePixelArtAndHoldPiecesSitFurtherRight) {
    PlayState::SONG = playtest::makeChart("test", 100, 1, {});
    for (const char* stage : {"school", "schoolEvil"}) {
        PlayState::curStage = stage;
        const auto head = std::make_shared<Note>(0, 1);
        EXPECT_FALSE(head->antialiasing);
        EXPECT_EQ(head->frameWidth, 17);
        // Pixel art is drawn at six times its size, so 17 pixels become 102.
        EXPECT_DOUBLE_EQ(head->width, 17 * 6);
        const auto piece = std::make_shared<Note>(150, 1, head.get(), true);
        EXPECT_EQ(piece->frameWidth, 7);
        EXPECT_EQ(piece->frameHeight, 6);
        // Its sheet is as wide before the end cap as after, so centring leaves it on the lane.
        EXPECT_DOUBLE_EQ(piece->x, 50 + Note::swagWidth + 30) << stage;
    }
}

TEST_F(NoteTest, ALaneOutsideTheFourIsNeitherShiftedNorAnimated) {
    PlayState::SONG = playtest::makeChart("test", 100, 1, {});
    // Values on both sides of 0 to 3 are tried, and they keep the starting x of 50.
    for (int lane : {-3, -1, 4, 9}) {
        Note note(0, lane);
        EXPECT_DOUBLE_EQ(note.x, 50) << lane;
        EXPECT_EQ(note.animation.name(), "") << lane;
        const auto head = std::make_shared<Note>(0, lane);
        Note piece(150, lane, head.get(), true);
        EXPECT_EQ(piece.animation.name(), "") << lane;
    }
}

}  // namespace
