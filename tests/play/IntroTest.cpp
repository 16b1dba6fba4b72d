#include <algorithm>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "DialogueBox.h"
#include "PlayFixture.h"
#include "flixel/FlxCamera.h"

namespace {

using playtest::makeChart;

class IntroTest : public playtest::PlayFixture {
protected:
    std::shared_ptr<PlayState> storySong(const std::string& song, const std::string& opponent = "dad") {
        PlayState::isStoryMode = true;
        return play(makeChart(song, 100, 1, {{true, {}}}, "bf", opponent));
    }

    // Frames of 50 ms (a frame never counts more than 0.1 s).
    void wait(double seconds) {
        for (double waited = 0; waited < seconds - 1e-9; waited += 0.05) host->step(0.05);
    }

    static bool showsDialogue(const PlayState& screen) {
        return std::any_of(screen.members.begin(), screen.members.end(), [](const auto& member) {
            return std::dynamic_pointer_cast<DialogueBox>(member) != nullptr;
        });
    }
};

TEST_F(IntroTest, TheLightsOnIntroLooksUpFromTheDarkThenZoomsBackAndCountsDown) {
    const auto screen = storySong("", "monster-christmas");
    EXPECT_FALSE(screen->camHUD->visible);
    EXPECT_FALSE(screen->startedCountdown);
    const double startX = screen->camFollow->x;
    wait(0.1);
    EXPECT_DOUBLE_EQ(screen->camFollow->y, -2050);
    EXPECT_DOUBLE_EQ(screen->camFollow->x, startX + 200);
    EXPECT_DOUBLE_EQ(flixel::FlxG::camera->zoom, 1.5);
    wait(0.85);
    EXPECT_TRUE(screen->camHUD->visible);
    wait(2.6);
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_DOUBLE_EQ(flixel::FlxG::camera->zoom, screen->defaultCamZoom);
}

TEST_F(IntroTest, TheThunderIntroScaresThePlayerAndTheCompanionUnderAWhiteFlash) {
    const auto screen = storySong("Monster", "monster");
    wait(0.1);
    EXPECT_DOUBLE_EQ(flixel::FlxG::camera->zoom, 2.7);
    EXPECT_DOUBLE_EQ(screen->camFollow->y, screen->boyfriend->y - 200);
    EXPECT_EQ(screen->gf->animation.name(), "scared");
}

TEST_F(IntroTest, SenpaiFadesInFromBlackInSevenStepsThenOpensTheDialogue) {
    const auto screen = storySong("Senpai", "senpai");
    const auto black = std::dynamic_pointer_cast<flixel::FlxSprite>(screen->members.back());
    ASSERT_TRUE(black);
    EXPECT_DOUBLE_EQ(black->alpha, 1);
    // Seven steps of 0.15, 0.3 s apart; the box comes with the last.
    std::vector<double> alphas;
    double waited = 0;
    while (!showsDialogue(*screen) && waited < 3) {
        const double before = black->alpha;
        host->step(0.01);
        waited += 0.01;
        if (black->alpha != before) alphas.push_back(black->alpha);
    }
    ASSERT_EQ(alphas.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(alphas[i], 1 - 0.15 * (i + 1), 1e-9) << i;
    EXPECT_DOUBLE_EQ(alphas[6], 0);
    EXPECT_NEAR(waited, 2.1, 0.05);
    EXPECT_TRUE(screen->inCutscene);
    EXPECT_TRUE(showsDialogue(*screen));
    EXPECT_FALSE(screen->contains(black));
    EXPECT_FALSE(screen->startedCountdown) << "the box's finish starts the countdown";
}

TEST_F(IntroTest, ThornsKeepsItsRedScreenUntilTheSenpaiHasExploded) {
    const auto screen = storySong("Thorns", "spirit");
    const auto red = std::dynamic_pointer_cast<flixel::FlxSprite>(screen->members.back());
    ASSERT_TRUE(red);
    EXPECT_DOUBLE_EQ(red->width, flixel::FlxG::width * 2);
    wait(4.5);
    EXPECT_TRUE(screen->contains(red));
    EXPECT_FALSE(showsDialogue(*screen));
    for (int i = 0; i < 300 && !showsDialogue(*screen); ++i) host->step(0.05);
    EXPECT_TRUE(showsDialogue(*screen));
    EXPECT_FALSE(screen->contains(red));
}

}  // namespace
