/*
 * Drives the joke screen with simulated keys and reads back its selection, button frames and the
 * screen it leaves for. Each test enters it through jokeScreen(), which switches from an
 * UnderScreen with music playing, so the silence on arrival is a real change. The selection is a
 * single flag, replaySelect, that starts true; the arrow keys flip it and ENTER acts on it. The
 * last test repeats this without the button pictures, since the choice must not depend on them.
 */
#include "GitarooPause.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "ScreenFixture.h"
#include "flixel/sound/FlxSound.h"

using flixel::FlxG;

namespace {

class JokeScreenTest : public ScreenFixture {
protected:
    JokeScreenTest() { chooseSong(); }

    // The joke screen entered from a screen with music playing.
    static std::shared_ptr<GitarooPause> jokeScreen(headless::HeadlessHost& host) {
        // The music is started and given a frame before the switch, so there is something for the
        // joke screen to stop.
        host.frames(1);
        FlxG::sound.playMusic(Paths::music("freakyMenu"));
        host.frames(1);
        FlxG::switchState(std::make_shared<GitarooPause>());
        host.frames(1);
        return current<GitarooPause>();
    }

    // The frames the two buttons show: replay, then give-up.
    static std::pair<int, int> buttonFrames(const GitarooPause& screen) {
        // Frame 1 marks the selected button and frame 0 the other, so (1, 0) means replay. Both
        // animations must exist, because curAnim() is dereferenced without a test.
        return {screen.replayButton->animation.curAnim()->curFrame(),
                screen.cancelButton->animation.curAnim()->curFrame()};
    }
};

TEST_F(JokeScreenTest, OpensInSilenceWithTheLaughAndReplaySelected) {
    loadGameLibraries();
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto screen = jokeScreen(host);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(FlxG::sound.music->playing()) << "song play's music stops";
    EXPECT_TRUE(screen->replaySelect);
    EXPECT_EQ(buttonFrames(*screen), std::make_pair(1, 0));
    EXPECT_DOUBLE_EQ(screen->replayButton->x, FlxG::width * 0.28);
    EXPECT_DOUBLE_EQ(screen->replayButton->y, FlxG::height * 0.7);
    EXPECT_DOUBLE_EQ(screen->cancelButton->x, FlxG::width * 0.58);
    EXPECT_DOUBLE_EQ(screen->cancelButton->y, screen->replayButton->y);

    // The laugh is found by its place in the draw order, second after the background. Adding a
    // member before it would make this pick the wrong sprite.
    const auto laugh = std::dynamic_pointer_cast<flixel::FlxSprite>(screen->members[1]);
    ASSERT_TRUE(laugh);
    EXPECT_DOUBLE_EQ(laugh->y, 30);
    EXPECT_DOUBLE_EQ(laugh->x, (FlxG::width - laugh->width) / 2) << "centred across";
    EXPECT_EQ(laugh->animation.name(), "lol");
    seconds(host, 2);
    EXPECT_FALSE(laugh->animation.finished()) << "the laugh loops";
    EXPECT_EQ(buttonFrames(*screen), std::make_pair(1, 0)) << "the buttons never move by themselves";
}

TEST_F(JokeScreenTest, LeftAndRightEachToggleOnceEvenTogether) {
    loadGameLibraries();
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto screen = jokeScreen(host);
    // Either direction simply flips the flag. Left gives false and left again true; right and D
    // are two more flips, so it ends on true. Left and right together count as one flip and give
    // false, where two flips would have left it true.
    press(host, SDLK_LEFT);
    EXPECT_FALSE(screen->replaySelect);
    EXPECT_EQ(buttonFrames(*screen), std::make_pair(0, 1));
    press(host, SDLK_LEFT);
    EXPECT_TRUE(screen->replaySelect);
    press(host, SDLK_RIGHT);
    press(host, SDLK_d);
    EXPECT_TRUE(screen->replaySelect);
    host.keyDown(SDLK_LEFT);
    host.keyDown(SDLK_RIGHT);
    host.frames(1);
    EXPECT_FALSE(screen->replaySelect) << "both in one frame toggle once";
}

TEST_F(JokeScreenTest, ReplayRestartsSongPlayAtTheSameLevelAndGiveUpGoesToTheMainMenu) {
    loadGameLibraries();
    for (const bool replay : {true, false}) {
        headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
        // Set before the joke screen opens, so a level change on either way out would show in the
        // last check.
        Paths::setCurrentLevel("week2");
        jokeScreen(host);
        if (!replay) press(host, SDLK_RIGHT);
        press(host, SDLK_RETURN);
        host.frames(1);
        if (replay)
            EXPECT_TRUE(current<PlayState>());
        else
            EXPECT_TRUE(current<MainMenuState>());
        EXPECT_EQ(Paths::currentLevel, "week2") << "no level switch";
    }
}

TEST_F(JokeScreenTest, MissingSheetsLeaveButtonsThatStillToggle) {
    loadGameLibraries({"shared", "songs"});
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto screen = jokeScreen(host);
    ASSERT_TRUE(screen);
    // With no sheet there is no animation at all, so buttonFrames() can't be used here and the
    // flag is read directly.
    EXPECT_FALSE(screen->replayButton->animation.curAnim());
    press(host, SDLK_LEFT);
    EXPECT_FALSE(screen->replaySelect);
    // The flag is false after the one toggle, so ENTER gives up and must reach the main menu.
    press(host, SDLK_RETURN);
    host.frames(1);
    EXPECT_TRUE(current<MainMenuState>());
}

}  // namespace
