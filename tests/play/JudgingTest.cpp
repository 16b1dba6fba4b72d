/*
 * Plays short charts on a headless game and checks what presses, held keys and passing notes do to
 * score, health, combo and the accuracy counters, and what the info line and the icons then show.
 * A typical test starts a chart, runs the song to just before a note, sends keys for a frame and
 * reads the fields of the play screen. The order matters because the screen catches up during a
 * frame, so a field set by hand shows its effect after the next step.
 */
#include <SDL2/SDL_keycode.h>

#include <cmath>
#include <limits>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "HealthIcon.h"
#include "Note.h"
#include "PlayFixture.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/text/FlxText.h"
#include "openfl/display/BitmapData.h"

namespace {

using playtest::makeChart;

class JudgingTest : public playtest::PlayFixture {
protected:
    // A song whose player notes are `notes` (lane, time), playing up to just before `until`.
    std::shared_ptr<PlayState> playNotes(const std::vector<playtest::ChartNote>& notes, double until) {
        // A note gives its time in milliseconds, then its lane, then an optional hold length.
        // Three sections of 16 steps of 150 ms last 7200 ms, longer than the 4500 ms that the
        // longest of these tests plays.
        auto screen = play(makeChart("Tutorial", 100, 1, {{true, notes}, {true, {}}, {true, {}}}));
        runUntil(until);
        return screen;
    }

    // Presses (and lets go of) keys in one frame.
    void press(std::initializer_list<int> keys) {
        // The keys go down before the step, so one frame sees them together as a chord. A call
        // moves the song on by 2/120 s, about 17 ms, which carries a song left at 995 ms past a
        // note at 1000.
        for (int key : keys) host->keyDown(key);
        host->step(1.0 / 120);
        for (int key : keys) host->keyUp(key);
        host->step(1.0 / 120);
    }
};

TEST_F(JudgingTest, HitsAreRatedByTheirDistanceFromTheNote) {
    const double window = Conductor::safeZoneOffset;
    struct Case {
        double distance;
        const char* rating;
        int points;
    };
    // A distance exactly on a bound still gets the better rating. The first bound is a fifth of
    // the hit window, the later ones are fixed at 125 and 150 ms.
    const Case cases[] = {{0, "sick", 500},
                          {window * 0.2, "sick", 500},
                          {window * 0.2 + 0.01, "good", 200},
                          {125, "good", 200},
                          {125.01, "bad", 100},
                          {150, "bad", 100},
                          {150.01, "shit", 50},
                          {166, "shit", 50}};
    for (const auto& c : cases) {
        const auto rating = PlayState::rateHit(c.distance);
        EXPECT_STREQ(rating.name, c.rating) << c.distance;
        EXPECT_EQ(rating.points, c.points) << c.distance;
    }
}

TEST_F(JudgingTest, APressWithNothingToHitIsAMissAndStunsThePlayerBriefly) {
    const auto screen = playNotes({}, 1000);
    screen->combo = 7;
    press({SDLK_a});
    EXPECT_DOUBLE_EQ(screen->health, 0.96);
    EXPECT_EQ(screen->songScore, -10);
    EXPECT_EQ(screen->combo, 0);
    EXPECT_EQ(screen->songNotesMissed, 1);
    EXPECT_EQ(screen->boyfriend->animation.name(), "singLEFTmiss");

    // Within 5/60 s of a miss a press is not judged at all.
    press({SDLK_s});
    // The second press comes about 17 ms after the first, well inside the 83 ms stun.
    EXPECT_EQ(screen->songNotesMissed, 1);
    host->frames(12);

    // Three directions at once: each counts, but only the first costs health and points.
    press({SDLK_a, SDLK_s, SDLK_d});
    EXPECT_EQ(screen->songNotesMissed, 4);
    EXPECT_DOUBLE_EQ(screen->health, 0.92);
    EXPECT_EQ(screen->songScore, -20);
}

TEST_F(JudgingTest, AChordWithOneLanePressedHitsThatNoteAndPunishesNothing) {
    // Equal times are what make these two notes a chord. The note whose lane is not pressed stays
    // alive and costs nothing yet.
    const auto screen = playNotes({{1000, 0}, {1000, 1}}, 995);
    press({SDLK_a});
    EXPECT_EQ(screen->combo, 1);
    EXPECT_EQ(screen->songScore, 500);
    EXPECT_EQ(screen->songNotesMissed, 0);
    EXPECT_EQ(screen->songNotesHit, 0) << "chords are not counted for accuracy";
    EXPECT_EQ(screen->notes->countLiving(), 1);
}

TEST_F(JudgingTest, OfTwoNotesInOneLaneAPressTakesTheEarlierOnly) {
    const auto screen = playNotes({{1000, 2}, {1070, 2}}, 995);
    press({SDLK_w});
    EXPECT_EQ(screen->combo, 1);
    EXPECT_EQ(screen->songNotesHit, 1);
    // Asserted, not expected, because the next line dereferences the first living note.
    ASSERT_EQ(screen->notes->countLiving(), 1);
    EXPECT_DOUBLE_EQ(screen->notes->getFirstAlive()->strumTime, 1070);
}

TEST_F(JudgingTest, APressJudgesEveryNoteInItsWindowSoAnUnpressedLaneCostsAMiss) {
    const auto screen = playNotes({{1000, 0}, {1050, 1}}, 995);
    press({SDLK_a});
    // The press hits lane 0 for 500 points and 0.023 health, then finds lane 1 without its key and
    // takes 10 points and 0.04 health. songNotesHit goes up for both judged notes, the missed one
    // included.
    EXPECT_EQ(screen->songNotesHit, 2);
    EXPECT_EQ(screen->songNotesMissed, 1);
    EXPECT_EQ(screen->combo, 0) << "the miss came after the hit";
    EXPECT_EQ(screen->songScore, 490);
    EXPECT_NEAR(screen->health, 1 + 0.023 - 0.04, 1e-9);
}

TEST_F(JudgingTest, AHeldHoldIsPlayedPieceByPieceAndALetGoHoldCostsHealthPerPiece) {
    // Two holds of four pieces (150 ms steps); the first is held through, the second let go at once.
    const auto screen = playNotes({{1000, 0, 600}, {3000, 1, 600}}, 995);
    // 600 / 150 gives pieces at 1150, 1300, 1450 and 1600 ms, so the key stays down until 1700 to
    // cover the last. The head and four pieces add 0.023 each, which makes 1.115.
    host->keyDown(SDLK_a);
    runUntil(1700);
    host->keyUp(SDLK_a);
    runUntil(2995);
    const double afterFirst = screen->health;
    EXPECT_NEAR(afterFirst, 1 + 5 * 0.023, 1e-9);
    EXPECT_EQ(screen->songNotesMissed, 0);

    // A held piece rising past the receptors is cut at their centre.
    press({SDLK_s});
    // The tap hits the head, then four pieces pass unheld: 1.115 + 0.023 - 0.19 = 0.948. The combo
    // of 2 comes from the two heads, as held pieces do not add to it.
    runUntil(4500);
    EXPECT_NEAR(screen->health, afterFirst + 0.023 - 4 * 0.0475, 1e-9);
    EXPECT_EQ(screen->songNotesMissed, 4);
    EXPECT_EQ(screen->combo, 2) << "pieces leaving unhit do not break the combo";
}

TEST_F(JudgingTest, AHeldPieceAboveTheReceptorsIsCutAtTheirCentre) {
    const auto screen = playNotes({{1000, 3, 900}}, 995);
    host->keyDown(SDLK_d);
    runUntil(1500);
    bool clipped = false;
    for (const auto& note : screen->notes->members) {
        if (!note || !note->isSustainNote || !note->wasGoodHit) continue;
        const double centre = screen->strumLine->y + Note::swagWidth / 2;
        if (note->y + note->offset.y > centre) continue;
        ASSERT_TRUE(note->clipRect);
        // The distance on screen is divided by the scale because the clip rectangle is measured in
        // unscaled frame pixels. With the centre at 100, the piece at 70 and a scale of 1.5, the
        // cut is 20.
        const double cut = (centre - note->y) / note->scale.y;
        EXPECT_DOUBLE_EQ(note->clipRect->y, cut);
        EXPECT_DOUBLE_EQ(note->clipRect->height, note->height * 2 - cut);
        clipped = true;
    }
    // Without this the test would also pass if the loop found no piece to check.
    EXPECT_TRUE(clipped);
    host->keyUp(SDLK_d);
}

TEST_F(JudgingTest, TheOpponentSingsItsOwnNotesAndItsReceptorGoesDarkAfterAFifthOfASecond) {
    auto screen = play(makeChart("tutorial", 100, 1, {{false, {{1000, 2}}}, {true, {}}}));
    runUntil(1000);
    // An opponent's note is hit once the song has reached its time, so one more frame makes sure
    // of that.
    host->step(1.0 / 120);
    EXPECT_EQ(screen->dad->animation.name(), "singUP");
    EXPECT_TRUE(screen->camZooming);
    const auto& receptor = screen->player2Strums->members[2];
    EXPECT_EQ(receptor->animation.name(), "confirm");
    runUntil(1000 + 150);
    EXPECT_EQ(receptor->animation.name(), "confirm");
    runUntil(1000 + 230);
    EXPECT_EQ(receptor->animation.name(), "static");
    EXPECT_EQ(screen->notes->countLiving(), 0);
}

TEST_F(JudgingTest, TheInfoLineRatesTheAccuracyAndShowsANegativeScoreWithItsSign) {
    const auto screen = playNotes({}, -2000);
    struct Case {
        double hit, missed;
        const char* line;
    };
    // Accuracy is hit / (hit + missed), rounded to two decimals. 29999 of 30000 is 99.9967, which
    // rounds to 100% and so earns FC in spite of the miss. With nothing judged the quotient is 0 /
    // 0 and is shown as 100%.
    const Case cases[] = {
        {0, 0, "Rating: FC // Misses: 0 // Health: 50% // Score: 0 // Accuracy: 100%"},
        {9, 1, "Rating: A // Misses: 1 // Health: 50% // Score: 0 // Accuracy: 90%"},
        {19, 1, "Rating: S // Misses: 1 // Health: 50% // Score: 0 // Accuracy: 95%"},
        {29999, 1, "Rating: FC // Misses: 1 // Health: 50% // Score: 0 // Accuracy: 100%"},
        {2, 1, "Rating: C // Misses: 1 // Health: 50% // Score: 0 // Accuracy: 66.67%"},
        {1, 3, "Rating: F // Misses: 3 // Health: 50% // Score: 0 // Accuracy: 25%"},
    };
    for (const auto& c : cases) {
        screen->songNotesHit = c.hit;
        screen->songNotesMissed = c.missed;
        host->step(1.0 / 120);
        EXPECT_EQ(screen->infoTxt->text(), c.line);
    }
    // The signs around the word are markers that choose its colour; they do not appear in the line
    // shown.
    EXPECT_EQ(PlayState::accuracyRating(std::numeric_limits<double>::quiet_NaN()).text, "!FC!");
    EXPECT_EQ(PlayState::accuracyRating(66.67).text, "$C$");

    screen->songNotesHit = 0;
    screen->songNotesMissed = 0;
    screen->songScore = -10;
    host->step(1.0 / 120);
    EXPECT_EQ(screen->infoTxt->text(),
              "Rating: FC // Misses: 0 // Health: 50% // Score: -10 // Accuracy: 100%");
}

TEST_F(JudgingTest, TheRatingWordAloneTakesTheRatingsColour) {
    const auto screen = playNotes({}, -2000);
    std::size_t start = 0, end = 0;
    char marker = 0;
    const std::string line = screen->infoLine(start, end, marker);
    EXPECT_EQ(line.substr(start, end - start), "FC");
    EXPECT_EQ(marker, '!');
    const auto& bitmap = screen->infoTxt->graphic()->bitmap();
    ASSERT_TRUE(bitmap);
    // Cyan only in the rating word; the rest of the line is white on its shadow.
    int cyanLeft = bitmap->width(), cyanRight = -1, white = 0;
    for (int y = 0; y < bitmap->height(); ++y)
        for (int x = 0; x < bitmap->width(); ++x) {
            const std::uint32_t pixel = bitmap->getPixel32(x, y);
            // The top byte is alpha. Translucent pixels, such as soft letter edges, are left out
            // so that the exact colour comparisons below hold.
            if ((pixel >> 24) < 0xF0) continue;
            const std::uint32_t rgb = pixel & 0xFFFFFF;
            if (rgb == 0x00FFFF) {
                cyanLeft = std::min(cyanLeft, x);
                cyanRight = std::max(cyanRight, x);
            } else if (rgb == 0xFFFFFF) {
                ++white;
            }
        }
    // If no cyan pixel were found, cyanRight would still be -1 and the width check below would
    // pass for nothing.
    ASSERT_GE(cyanRight, 0);
    EXPECT_GT(white, 100);
    EXPECT_LT(cyanRight, bitmap->width() / 4) << "the colour stays on the rating word";
}

TEST_F(JudgingTest, TheIconsShowWhoIsWinning) {
    const auto screen = playNotes({}, -2000);
    struct Case {
        double health;
        int p1, p2;
    };
    // The icons' rows end on their winning face, so frame 3 shows the last one.
    const Case cases[] = {{1, 0, 0}, {2, 2, 1}, {0.3, 1, 2}};
    // Frame 0 is the neutral face, 1 the losing and 2 the winning one, so at 0.3 health iconP1
    // shows 1 and iconP2 shows 2.
    for (const auto& c : cases) {
        screen->health = c.health;
        host->frames(2);
        EXPECT_EQ(screen->iconP1->animation.curAnim()->curFrame(), c.p1) << c.health;
        EXPECT_EQ(screen->iconP2->animation.curAnim()->curFrame(), c.p2) << c.health;
    }
    // Health above the maximum is brought back to 2 by the next frame, not by the assignment.
    screen->health = 2.5;
    host->frames(1);
    EXPECT_DOUBLE_EQ(screen->health, 2);
}

}  // namespace
