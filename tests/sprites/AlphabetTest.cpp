/*
 * Tests how Alphabet turns a string into glyph sprites, both laid out at once and typed by a
 * timer. The first fixture needs just the game's assets and reads positions straight after
 * construction. The typed fixture adds a headless game whose virtual clock moves when frames are
 * run, so a text must join the current state and time must pass before its glyphs are read. Glyphs
 * are compared by index, in the order the group holds them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Alphabet.h"
#include "GameAssets.h"
#include "flixel/FlxState.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/sound/FlxSound.h"
#include "headless/HeadlessHost.h"

namespace {

// Returns a snapshot in member order and skips empty slots. Call it again after the text has
// grown, as a list taken earlier does not gain the new glyphs.
std::vector<std::shared_ptr<flixel::FlxSprite>> glyphs(Alphabet& text) {
    std::vector<std::shared_ptr<flixel::FlxSprite>> found;
    for (const auto& member : text.members())
        if (member) found.push_back(member);
    return found;
}

double rightOf(const flixel::FlxSprite& glyph) {
    return glyph.x + glyph.width;
}

class AlphabetAtOnce : public spritetest::WithGameAssets {};

TEST_F(AlphabetAtOnce, BoldWordsTouchAndASpaceLeavesFortyPixels) {
    Alphabet text(0, 0, "ab cd", true);
    const auto g = glyphs(text);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0]->x, 0);
    // Bold letters leave no gap, so the next one starts exactly at the right edge of the one
    // before.
    EXPECT_EQ(g[1]->x, rightOf(*g[0]));
    EXPECT_EQ(g[2]->x, rightOf(*g[1]) + 40);
    EXPECT_EQ(g[3]->x, rightOf(*g[2]));
    for (const auto& glyph : g) EXPECT_EQ(glyph->y, 0);
    EXPECT_EQ(g[0]->animation.name(), "a");
    EXPECT_EQ(text.frames(), nullptr);  // the group itself draws nothing
}

TEST_F(AlphabetAtOnce, ATextAwayFromTheOriginIsShiftedOnce) {
    Alphabet atOrigin(0, 0, "ab cd", true);
    Alphabet moved(100, 30, "ab cd", true);
    const auto a = glyphs(atOrigin), b = glyphs(moved);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Comparing with the same text at the origin shows a shift applied twice, which would give
        // 200 instead of 100.
        EXPECT_EQ(b[i]->x, a[i]->x + 100) << i;
        EXPECT_EQ(b[i]->y, a[i]->y + 30) << i;
    }
    // Moving the group carries its glyphs along: going from 100 to 0 puts them back at the x of
    // the text at the origin.
    moved.x = 0;
    EXPECT_EQ(glyphs(moved)[3]->x, a[3]->x);
}

TEST_F(AlphabetAtOnce, OnlyLettersDrawAndHyphensOrSpaceRunsOweOneGap) {
    struct Case {
        const char* text;
        int glyphs;
        double secondGap;  // from the first glyph's right edge to the second glyph
    };
    // A digit or question mark vanishes without a gap, and so does a line feed. The two spaces,
    // hyphen and space in "a  - b" owe 40 pixels together, not 160.
    const Case cases[] = {{"a-b", 2, 40}, {"a1b?c", 3, 0}, {"a  - b", 2, 40}, {"a\nb", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Alphabet text(0, 0, c.text, true);
        const auto g = glyphs(text);
        // Stops the test on a wrong count, because the next line reads the second glyph.
        ASSERT_EQ(static_cast<int>(g.size()), c.glyphs);
        EXPECT_EQ(g[1]->x - rightOf(*g[0]), c.secondGap);
    }
    Alphabet leading(0, 0, " a", true);
    EXPECT_EQ(glyphs(leading)[0]->x, 40);
}

TEST_F(AlphabetAtOnce, CharactersAreCodePointsAndOnlyTheTablesDraw) {
    // Seven bytes make four characters. Under Unicode rules the Kelvin sign lower-cases to a plain
    // k, so a lookup that folded case that way would draw a second glyph.
    Alphabet text(0, 0, "\xC3\xA9 a\xE2\x84\xAA", true);  // e acute, space, a, the Kelvin sign
    EXPECT_EQ(text.splitWords, (std::vector<std::string>{"\xC3\xA9", " ", "a", "\xE2\x84\xAA"}));
    const auto g = glyphs(text);
    ASSERT_EQ(g.size(), 1u);
    // The accented letter draws nothing and takes no width, so the 40 pixels come from the space
    // alone.
    EXPECT_EQ(g[0]->x, 40);
}

TEST_F(AlphabetAtOnce, PlainLettersStandOnOneBaseLineAndASecondCallContinues) {
    Alphabet text(0, 20, "Aa");
    auto g = glyphs(text);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0]->animation.name(), "A");
    // Letters differ in height, so the bottom edges are compared: 110 pixels below the text's own
    // y of 20.
    for (const auto& glyph : g) EXPECT_DOUBLE_EQ(glyph->y + glyph->height, 130);
    text._finalText = "c";
    // Adds to the group instead of starting over: the two old glyphs stay and "c" begins at the
    // right edge of the second.
    text.addText();
    g = glyphs(text);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[2]->x, rightOf(*g[1]));
}

TEST_F(AlphabetAtOnce, AnEmptyTextMakesNothingAndStartsNoTimer) {
    // The timer manager is global, so the count is compared with its earlier value rather than
    // with 0.
    const auto timersBefore = flixel::util::FlxTimer::globalManager->size();
    Alphabet still(0, 0, "", false, false);
    Alphabet typed(0, 0, "", false, true);
    typed.startTypedText();
    EXPECT_TRUE(glyphs(still).empty());
    EXPECT_TRUE(glyphs(typed).empty());
    EXPECT_EQ(flixel::util::FlxTimer::globalManager->size(), timersBefore);
}

// A typed text on a running game: the timer and the virtual clock drive it.
class AlphabetTyped : public spritetest::WithGameAssets {
protected:
    void SetUp() override {
        WithGameAssets::SetUp();
        // The host is created after the assets are set up and released before they are taken down.
        host = std::make_unique<headless::HeadlessHost>([] { return std::make_shared<flixel::FlxState>(); });
    }
    void TearDown() override {
        host.reset();
        WithGameAssets::TearDown();
    }
    std::shared_ptr<Alphabet> type(const std::string& line, bool bold = false, double x = 0) {
        auto text = std::make_shared<Alphabet>(x, 0, line, bold, true);
        flixel::FlxG::state()->add(text);
        return text;
    }
    // Time passes in frames of 1/120 s. Adding 0.5 rounds to the nearest frame, so 0.2 s is 24
    // frames.
    void runFor(double seconds) { host->frames(static_cast<int>(seconds * 120 + 0.5)); }
    std::unique_ptr<headless::HeadlessHost> host;
};

TEST_F(AlphabetTyped, EachCharacterTakesOneStepAtTheDrawnIntervalsAndSomeSound) {
    const std::string line = "hi there\n2?";
    const int seed = 1234;
    // Must come before the text is made, because the text draws from this global generator. The
    // mirror has the same seed and can then foretell each draw.
    flixel::FlxG::random.setInitialSeed(seed);
    flixel::math::FlxRandom mirror;
    mirror.setInitialSeed(seed);
    auto text = type(line);

    // The same draws in the same order: a chance of sound and a voice for each glyph, then the next interval.
    std::vector<double> expectedAt;
    std::vector<bool> expectedSound;
    double at = 0.05;
    for (char c : line) {
        // Spaces and line feeds make no glyph and draw nothing for sound, yet they still use up an
        // interval below.
        const bool glyph = c != ' ' && c != '\n';
        if (glyph) {
            const bool sounds = mirror.float_(0, 100) < 40;
            // The value is not needed, but the draw is: leaving it out would shift all later draws
            // of the mirror.
            if (sounds) mirror.int_(1, 4);
            expectedAt.push_back(at);
            expectedSound.push_back(sounds);
        }
        at += mirror.float_(0.04, 0.09);
    }
    std::vector<double> seenAt;
    bool heardAny = false;
    double t = 0;
    // Looks after every single frame. The shortest interval, 0.04 s, is longer than a frame of
    // 0.0083 s, so no two glyphs arrive in one step. Eleven characters need about 1 s at most, so
    // the 3 s limit just ends a run that has stalled.
    while (seenAt.size() < expectedAt.size() && t < 3) {
        const std::size_t before = glyphs(*text).size();
        host->frames(1);
        t += 1.0 / 120;
        if (glyphs(*text).size() > before) {
            seenAt.push_back(t);
            const bool playing =
                std::any_of(flixel::FlxG::sound.list.members.begin(), flixel::FlxG::sound.list.members.end(),
                            [](const auto& sound) { return sound && sound->playing(); });
            // Checked in one direction only, since a sound from an earlier glyph may still be
            // playing when a silent one appears.
            if (expectedSound[seenAt.size() - 1]) {
                EXPECT_TRUE(playing) << "glyph " << seenAt.size();
            }
            heardAny = heardAny || playing;
        }
    }
    ASSERT_EQ(seenAt.size(), expectedAt.size());
    // A glyph is noticed at the end of a frame, so it may be seen up to one frame after its time.
    for (std::size_t i = 0; i < seenAt.size(); ++i)
        EXPECT_NEAR(seenAt[i], expectedAt[i], 1.0 / 120 + 1e-9) << i;
    EXPECT_TRUE(heardAny);
}

TEST_F(AlphabetTyped, TypedGlyphsSpaceOutAndPlainOnesStandNinetyPixelsRight) {
    auto text = type("a b", false, 10);
    runFor(0.5);
    const auto g = glyphs(*text);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0]->x, 10 + 90);
    // The second glyph starts 23 pixels past the first one's right edge, where the bold layout
    // made at once leaves 40 for a space.
    EXPECT_DOUBLE_EQ(g[1]->x, g[0]->x + g[0]->width + 3 + 20);
}

TEST_F(AlphabetTyped, ALineFeedStartsANewRowLowerByTheGlyphKind) {
    auto plain = type("a\nb1\n.");
    auto bold = type("A\nB", true);
    runFor(1);
    const auto p = glyphs(*plain), b = glyphs(*bold);
    ASSERT_EQ(p.size(), 4u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(p[1]->x, 90);  // the row starts again at the pen's origin
    // The plain letter's base line drops by 60, from 110 to 170. The digit goes by rows of 55
    // instead and stands at 110, the second row.
    EXPECT_DOUBLE_EQ(p[1]->y + p[1]->height, 110 + 60);
    EXPECT_EQ(p[2]->y, 55 * 2);  // a digit keeps the row height of the typed layout
    // The third row is at 165, and a plain full stop hangs 50 lower, at 215.
    EXPECT_EQ(p[3]->y, 55 * 3 + 50);
    EXPECT_EQ(b[1]->x, 0);
    EXPECT_EQ(b[1]->y - b[0]->y, 55);
}

TEST_F(AlphabetTyped, SymbolsWithoutGlyphsAreBlankAndBoldHasNoFullStopShift) {
    auto plain = type("-.!");
    auto bold = type(".", true);
    runFor(1);
    const auto p = glyphs(*plain);
    ASSERT_EQ(p.size(), 3u);
    // The hyphen gets a sprite with no animation, so it still counts as the first of three glyphs.
    EXPECT_EQ(p[0]->animation.current(), nullptr);
    EXPECT_EQ(p[1]->animation.name(), ".");
    EXPECT_EQ(p[1]->y, 55 + 50);
    EXPECT_EQ(p[2]->animation.name(), "!");
    // The bold full stop stays at 55, the height of the first row, while the plain one above sits
    // at 105.
    EXPECT_EQ(glyphs(*bold)[0]->y, 55);
}

TEST_F(AlphabetTyped, CharactersWithoutAGlyphDrawNothingPlainOrBold) {
    auto plain = type(":-,a");
    auto bold = type(":-,A", true, 400);
    runFor(1);
    for (const auto& text : {plain, bold}) {
        const auto g = glyphs(*text);
        ASSERT_EQ(g.size(), 4u);
        // The group hands out base sprites, so each is cast back to AlphaCharacter to ask whether
        // it is blank.
        const auto isBlank = [&](int i) { return std::dynamic_pointer_cast<AlphaCharacter>(g[i])->blank(); };
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(isBlank(i)) << i;
            EXPECT_GT(g[i]->width, 0) << "it keeps its place in the line";
        }
        EXPECT_FALSE(isBlank(3));
    }
    // Drawn, a blank adds nothing to the camera's list; a letter adds its quad.
    auto& list = flixel::FlxG::camera->drawList;
    for (const auto& text : {plain, bold}) {
        const auto g = glyphs(*text);
        // Taken anew for each text, because the list keeps the quads from the draws before. Three
        // blanks must leave the count alone and the letter must add one.
        const std::size_t before = list.quadCount();
        for (int i = 0; i < 3; ++i) g[i]->draw();
        EXPECT_EQ(list.quadCount(), before);
        g[3]->draw();
        EXPECT_EQ(list.quadCount(), before + 1);
    }
}

TEST_F(AlphabetTyped, TwentyCharactersTakeTwentyStepsAndDestroyingStopsTheTyping) {
    auto text = type("abcdefghij klmnopqr\n");
    // Twenty characters need at most 0.05 + 19 * 0.09 = 1.76 s, so typing is over by now. The
    // space and the line feed take steps but leave no glyph, which makes 18.
    runFor(3);
    EXPECT_EQ(glyphs(*text).size(), 18u);
    const auto timers = flixel::util::FlxTimer::globalManager->size();
    EXPECT_EQ(timers, 0u);

    auto cut = type("abcdefghijklmnop");
    runFor(0.2);
    const auto made = glyphs(*cut).size();
    // These two checks make sure the text is cut in mid-typing. After 0.2 s a handful of the 16
    // letters exist, so the timer is still running when destroy is called.
    ASSERT_GT(made, 0u);
    ASSERT_LT(made, 16u);
    cut->destroy();
    // Gives a timer that outlived the text time to fire before the count is taken.
    runFor(1);
    EXPECT_EQ(flixel::util::FlxTimer::globalManager->size(), 0u);
}

TEST_F(AlphabetTyped, AMenuRowEasesSixteenPercentOfTheWayEachUpdate) {
    auto selected = std::make_shared<Alphabet>(0, 0, "play", true);
    auto above = std::make_shared<Alphabet>(0, 0, "options", true);
    selected->isMenuItem = above->isMenuItem = true;
    above->targetY = -1;
    flixel::FlxG::state()->add(selected);
    flixel::FlxG::state()->add(above);
    host->frames(1);
    // One update covers 16 percent of the way: 14.4 of 90 across and 55.296 of 345.6 down.
    EXPECT_NEAR(selected->x, 90 * 0.16, 1e-9);
    EXPECT_NEAR(selected->y, 720 * 0.48 * 0.16, 1e-9);
    // Each update leaves 84 percent of the distance, so after 201 of them what remains is far
    // below the tolerance.
    host->frames(200);
    EXPECT_NEAR(selected->x, 90, 1e-6);
    EXPECT_NEAR(selected->y, 345.6, 1e-6);
    // A targetY of -1 puts the row one place up, 156 pixels higher and 20 further left than the
    // selected one.
    EXPECT_NEAR(above->x, 70, 1e-6);
    EXPECT_NEAR(above->y, 345.6 - 156, 1e-6);
    // The glyphs must follow the group as it eases, not just the group's own x.
    EXPECT_NEAR(glyphs(*selected)[0]->x, 90, 1e-6);
}

}  // namespace
