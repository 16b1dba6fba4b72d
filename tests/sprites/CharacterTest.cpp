/*
 * Drives characters through playAnim, dance and update, and checks the animation, offset and hold
 * timer that result. Time is whatever the tests pass to update, so timings are exact to one step
 * and do not depend on the machine. Singing starts the hold timer, and for most ids reaching a
 * limit based on Conductor::stepCrochet brings the dance back; players and ids starting with "bf"
 * follow rules of their own. The last two tests install their own asset folders and must drop them
 * again at the end.
 */
#include <gtest/gtest.h>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "GameAssets.h"

namespace {

class CharacterTest : public spritetest::WithGameAssets {};

std::pair<double, double> drawnOffset(const Character& character) {
    return {character.offset.x, character.offset.y};
}

// Updates in small steps until `seconds` have passed.
void run(Character& character, double seconds, double step = 0.01) {
    // The small slack absorbs rounding. Ten steps of 0.1 add up to slightly less than 1, so
    // without it one second would take eleven updates.
    for (double t = 0; t < seconds - 1e-9; t += step) character.update(step);
}

TEST_F(CharacterTest, PlayAnimAppliesTheOffsetOfTheNameEvenWhenTheNameIsUnknown) {
    Character bf(0, 0, "bf");
    bf.playAnim("singLEFT");
    EXPECT_EQ(bf.animation.name(), "singLEFT");
    EXPECT_EQ(drawnOffset(bf), std::make_pair(12.0, -6.0));
    // An unknown name leaves the running animation alone but still resets the offset to zero.
    bf.playAnim("nothing-like-this");
    EXPECT_EQ(bf.animation.name(), "singLEFT");
    EXPECT_EQ(drawnOffset(bf), std::make_pair(0.0, 0.0));
    // Offsets are looked up by name alone, so one can be stored for a name without an animation.
    // The second value defaults to 0.
    bf.addOffset("nothing-like-this", 3);
    bf.playAnim("nothing-like-this");
    EXPECT_EQ(drawnOffset(bf), std::make_pair(3.0, 0.0));
}

TEST_F(CharacterTest, ARunningAnimationGoesOnUnlessForced) {
    Character bf(0, 0, "bf");
    bf.playAnim("singUP");
    // One frame lasts 1/24 s here; the extra millisecond carries the update clearly past the
    // boundary.
    bf.update(1.0 / 24 + 0.001);
    ASSERT_EQ(bf.animation.curAnim()->curFrame(), 1);
    bf.playAnim("singUP");
    EXPECT_EQ(bf.animation.curAnim()->curFrame(), 1);
    bf.playAnim("singUP", true);
    EXPECT_EQ(bf.animation.curAnim()->curFrame(), 0);
    // The last argument is the frame to start from.
    bf.playAnim("singUP", true, false, 2);
    EXPECT_EQ(bf.animation.curAnim()->curFrame(), 2);
    // Once finished, a plain call starts it again.
    run(bf, 1);
    ASSERT_TRUE(bf.animation.curAnim()->finished);
    bf.playAnim("singUP");
    EXPECT_FALSE(bf.animation.curAnim()->finished);
    EXPECT_EQ(bf.animation.curAnim()->curFrame(), 0);
}

TEST_F(CharacterTest, TheCompanionAlternatesAndFollowsTheSideSheSangTo) {
    Character gf(0, 0, "gf");
    // danced is true while danceRight shows, so the next dance goes left.
    EXPECT_TRUE(gf.danced);
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "danceLeft");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "danceRight");

    // Singing left leaves danced true and singing right leaves it false, so the next dance lands
    // on the side she sang to.
    gf.playAnim("singLEFT");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "danceLeft");
    gf.playAnim("singRIGHT");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "danceRight");
    // Up and down flip the side instead. danceRight is showing before each note, so without the
    // flip the dance would go to danceLeft.
    for (const char* upOrDown : {"singUP", "singDOWN"}) {
        gf.playAnim(upOrDown);
        gf.dance();
        EXPECT_EQ(gf.animation.name(), "danceRight") << upOrDown;
    }

    // Her winter look is not moved by sing names.
    Character winter(0, 0, "gf-christmas");
    winter.playAnim("singLEFT");
    winter.dance();
    EXPECT_EQ(winter.animation.name(), "danceLeft");
    // With the rule for "gf" this second singLEFT would lead to danceLeft again; plain alternation
    // gives danceRight.
    winter.playAnim("singLEFT");
    winter.dance();
    EXPECT_EQ(winter.animation.name(), "danceRight");
}

TEST_F(CharacterTest, HairAnimationsHoldTheDanceAndAFinishedFallReturnsToTheRight) {
    Character gf(0, 0, "gf");
    gf.playAnim("hairBlow");
    gf.dance();
    EXPECT_EQ(gf.animation.name(), "hairBlow");
    // Remembered because the end of the fall plays danceRight directly, without a dance call, and
    // so must not change the side.
    const bool side = gf.danced;
    gf.playAnim("hairFall");
    run(gf, 1);
    EXPECT_EQ(gf.animation.name(), "danceRight");
    EXPECT_EQ(gf.danced, side);

    Character kids(0, 0, "spooky");
    kids.dance();
    EXPECT_EQ(kids.animation.name(), "danceLeft");
    kids.dance();
    EXPECT_EQ(kids.animation.name(), "danceRight");

    Character dad(0, 0, "dad");
    dad.playAnim("singUP");
    dad.dance();
    EXPECT_EQ(dad.animation.name(), "idle");
}

// The time from the start of a note until the singer is back to dancing.
double timeToReturn(Character& character, const char* note = "singUP") {
    character.playAnim(note);
    double t = 0;
    // The five second cap ends the loop for a singer who never returns; the caller's expectation
    // then fails instead of hanging.
    while (character.animation.name() == note && t < 5) {
        character.update(0.001);
        t += 0.001;
    }
    return t;
}

TEST_F(CharacterTest, OpponentsReturnToTheirDanceAfterFourStepsAndTheTallOneAfterSix) {
    // The times below assume 150 ms steps: 4 steps make 0.6 s, and dad's limit of 6.1 steps makes
    // 0.915 s.
    ASSERT_EQ(Conductor::stepCrochet, 150);
    Character mom(0, 0, "mom");
    EXPECT_NEAR(timeToReturn(mom), 0.6, 0.0015);
    EXPECT_EQ(mom.holdTimer, 0);
    Character dad(0, 0, "dad");
    EXPECT_NEAR(timeToReturn(dad), 0.915, 0.0015);

    // The timer counts only while singing.
    Character monster(0, 0, "monster");
    monster.playAnim("singUP");
    run(monster, 0.3);
    monster.playAnim("idle");
    run(monster, 2);
    // Two seconds of idle neither add to the timer nor clear it. The tolerance allows for one step
    // of 0.01 s.
    EXPECT_NEAR(monster.holdTimer, 0.3, 0.011);
}

TEST_F(CharacterTest, SingersWhoseIdStartsWithBfNeverReturnByThemselves) {
    Character bf(0, 0, "bf-car");
    bf.playAnim("singDOWN");
    // Three seconds is five times the usual limit of 0.6 s.
    run(bf, 3, 0.05);
    EXPECT_EQ(bf.animation.name(), "singDOWN");
    EXPECT_EQ(bf.holdTimer, 0);
}

TEST_F(CharacterTest, APlayerOfAnotherSheetIsMirroredAndSingsWithTheOtherSidesFrames) {
    Character opponent(0, 0, "dad");
    Character player(0, 0, "dad", true);
    EXPECT_TRUE(player.flipX);
    EXPECT_EQ(player.animation.getByName("singLEFT")->frames(),
              opponent.animation.getByName("singRIGHT")->frames());
    EXPECT_EQ(player.animation.getByName("singRIGHT")->frames(),
              opponent.animation.getByName("singLEFT")->frames());
    player.playAnim("singLEFT");
    // The offset stays with the name: singLEFT now shows the frames of singRIGHT but is drawn at
    // its own -10,10.
    EXPECT_EQ(drawnOffset(player), std::make_pair(-10.0, 10.0));

    Character bf(0, 0, "bf", true);
    Character bfOpponent(0, 0, "bf");
    // Being the player turns the row's true into false, and for this id the left and right frames
    // stay as they are.
    EXPECT_FALSE(bf.flipX);
    EXPECT_EQ(bf.animation.getByName("singLEFT")->frames(),
              bfOpponent.animation.getByName("singLEFT")->frames());
}

TEST_F(CharacterTest, ThePlayerMissesFallBackToLateIdleAndTheDeathLoops) {
    Boyfriend bf(0, 0);
    EXPECT_TRUE(bf.isPlayer);
    EXPECT_FALSE(bf.stunned);
    bf.playAnim("singUPmiss");
    double t = 0;
    while (bf.animation.name() == "singUPmiss" && t < 1) {
        bf.update(0.01);
        t += 0.01;
    }
    EXPECT_EQ(bf.animation.name(), "idle");
    // The fallback enters idle at its eleventh frame, not at the start.
    EXPECT_EQ(bf.animation.curAnim()->curFrame(), 10);
    // The miss shows four frames at 24 per second, about 0.167 s.
    EXPECT_NEAR(t, 4.0 / 24, 0.02);
    EXPECT_GT(bf.holdTimer, 0);  // a miss is a sing name while it runs
    // The timer is cleared by the first update that finds an animation other than a sing name.
    bf.update(0.001);
    EXPECT_EQ(bf.holdTimer, 0);

    bf.playAnim("firstDeath");
    run(bf, 3);
    EXPECT_EQ(bf.animation.name(), "deathLoop");
    EXPECT_EQ(drawnOffset(bf), std::make_pair(37.0, 5.0));

    Boyfriend pixel(0, 0, "bf-pixel-dead");
    EXPECT_EQ(pixel.animation.name(), "firstDeath");
    run(pixel, 3);
    EXPECT_EQ(pixel.animation.name(), "deathLoop");
}

TEST_F(CharacterTest, APlayerOfAnotherIdCountsItsHoldTwiceAndReturnsAtHalfTheLimit) {
    Boyfriend pico(0, 0, "pico");
    // Each update adds its time twice, so the 0.6 s limit is reached after 0.3 s.
    EXPECT_NEAR(timeToReturn(pico), 0.3, 0.0015);
    pico.playAnim("singUP");
    pico.update(0.1);
    EXPECT_NEAR(pico.holdTimer, 0.2, 1e-9);
    pico.playAnim("idle");
    pico.update(0.1);
    // For a player, leaving the sing pose clears the timer; the opponent above kept its 0.3.
    EXPECT_EQ(pico.holdTimer, 0);
}

TEST_F(CharacterTest, DebugModeFreezesTheDanceAndThePlayerRulesButNotTheHoldReset) {
    Boyfriend bf(0, 0);
    bf.debugMode = true;
    bf.playAnim("singUPmiss");
    // Far longer than the miss lasts, so the fallback to idle would have happened by now.
    run(bf, 1);
    EXPECT_EQ(bf.animation.name(), "singUPmiss");
    bf.dance();
    EXPECT_EQ(bf.animation.name(), "singUPmiss");

    Character mom(0, 0, "mom");
    mom.debugMode = true;
    mom.playAnim("singUP");
    // Just past the 0.6 s limit. The pose stays, but the timer still starts over: without that
    // reset it would stand near 0.7 and fail the check below.
    run(mom, 0.7);
    EXPECT_EQ(mom.animation.name(), "singUP");
    EXPECT_LT(mom.holdTimer, 0.6);
}

TEST_F(CharacterTest, CharactersWithNothingToShowStillUpdateDanceAndDraw) {
    Boyfriend nobody(0, 0, "bf-old");
    Character stranger(0, 0, "stranger", true);
    // The cast gives both list entries the same pointer type, which the loop needs to deduce one.
    for (Character* character : {static_cast<Character*>(&nobody), &stranger}) {
        character->dance();
        character->playAnim("singLEFT");
        run(*character, 1, 0.1);
        character->draw();
        EXPECT_EQ(character->animation.name(), "");
        EXPECT_EQ(character->animation.current(), nullptr);
        EXPECT_EQ(drawnOffset(*character), std::make_pair(0.0, 0.0));
    }
    // A companion without left and right poses, on the player's side.
    Character rider(0, 0, "gf-car", true);
    // The player swap must skip a pair that does not exist.
    EXPECT_EQ(rider.animation.getByName("singLEFT"), nullptr);
    EXPECT_EQ(rider.animation.getByName("singUP")->numFrames(), 1);
    rider.playAnim("singRIGHT");
    EXPECT_EQ(rider.animation.name(), "danceRight");
}

TEST(CharacterSheets, AMissingSheetGivesACharacterWithoutAnimations) {
    testsupport::TempFolder empty;
    spritetest::useTestAssets(empty, "");
    Boyfriend bf(0, 0);
    EXPECT_EQ(bf.numFrames(), 0);
    EXPECT_TRUE(bf.animation.getNameList().empty());
    // Nine entries shared by the player sheets and six more for "bf" make 15.
    EXPECT_EQ(bf.animOffsets.size(), 15u);  // the offsets are still recorded
    run(bf, 0.5, 0.1);
    bf.draw();
    EXPECT_EQ(bf.animation.name(), "");
    // There is no fixture here to clean up, so the assets are dropped by hand before the folder is
    // deleted.
    spritetest::forgetAssets();
}

TEST(CharacterSheets, ThePlayerSwapOnlyExchangesPairsThatBothExist) {
    testsupport::TempFolder folder;
    // A pico sheet whose left miss pose is missing: made as the player, "singLEFTmiss" has no frames.
    const auto entries =
        spritetest::writeSheet(folder, "Pico_QZV_assetss",
                               {"Pico Idle Dance0000", "pico Up note00000", "Pico Down Note00000",
                                "Pico NOTE LEFT00000", "Pico Note Right00000", "Pico Note Right Miss0000"});
    spritetest::useTestAssets(folder, entries);
    Character pico(0, 0, "pico", true);
    ASSERT_NE(pico.animation.getByName("singRIGHTmiss"), nullptr);
    EXPECT_EQ(pico.animation.getByName("singLEFTmiss"), nullptr);
    // With both miss poses present the swap would put the "Pico NOTE LEFT miss" frames here. One
    // is missing, so the pose keeps the frames the row gave it.
    EXPECT_EQ(pico.frames()->frames[pico.animation.getByName("singRIGHTmiss")->frames().front()].name,
              "Pico Note Right Miss0000");
    // The plain pair exists and is exchanged.
    EXPECT_EQ(pico.frames()->frames[pico.animation.getByName("singLEFT")->frames().front()].name,
              "Pico Note Right00000");
    spritetest::forgetAssets();
}

}  // namespace
