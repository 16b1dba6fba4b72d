#include <cmath>

#include "Alphabet.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PauseSubState.h"
#include "ScreenFixture.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"

using flixel::FlxG;

namespace {

class PauseMenuTest : public ScreenFixture {
protected:
    // The counter is static and carries over from test to test, so it is cleared here for the
    // restart test to find exactly 2.
    PauseMenuTest() {
        loadGameLibraries();
        chooseSong(2);
        UnderScreen::created = 0;
    }

    // The screen under the menu, after the ENTER that opens it.
    std::shared_ptr<UnderScreen> pausedScreen(headless::HeadlessHost& host) {
        host.frames(1);
        auto screen = current<UnderScreen>();
        // A factory rather than a finished menu, so each ENTER that opens the menu gets a new one
        // with its own music and selection.
        screen->onEnter = [] { return std::make_shared<PauseSubState>(100, 200); };
        press(host, SDLK_RETURN);
        return screen;
    }

    static std::shared_ptr<PauseSubState> menuOf(const UnderScreen& screen) {
        // Gives null when nothing is open or when the sub-state is of another type.
        return std::dynamic_pointer_cast<PauseSubState>(screen.subState);
    }

    static std::vector<std::shared_ptr<flixel::text::FlxText>> linesOf(PauseSubState& menu) {
        std::vector<std::shared_ptr<flixel::text::FlxText>> lines;
        for (const auto& member : menu.members)
            if (auto line = std::dynamic_pointer_cast<flixel::text::FlxText>(member)) lines.push_back(line);
        return lines;
    }

    static std::vector<double> rowAlphas(PauseSubState& menu) {
        std::vector<double> alphas;
        for (const auto& row : menu.grpMenuShit->members) alphas.push_back(row->alpha);
        return alphas;
    }
};

TEST_F(PauseMenuTest, OpensOnTheTopCameraWithTheSongItsDifficultyAndTheRows) {
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto screen = pausedScreen(host);
    const auto menu = menuOf(*screen);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->cameras.has_value());
    EXPECT_EQ(*menu->cameras, flixel::CameraList{screen->hud}) << "song play's HUD camera is the last one";

    std::vector<std::string> labels;
    for (const auto& row : menu->grpMenuShit->members) labels.push_back(row->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Resume", "Restart Song", "Charting Menu", "Exit to menu"}));
    EXPECT_EQ(menu->curSelected, 0);
    // The selected row is opaque and the others are at 0.6, already before the fades have run.
    EXPECT_EQ(rowAlphas(*menu), (std::vector<double>{1, 0.6, 0.6, 0.6}));

    // Lets the fades, the slide of the lines and the movement of the rows come to rest before
    // positions are read.
    seconds(host, 1.5);
    const auto lines = linesOf(*menu);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text(), PlayState::SONG["song"].toString());
    EXPECT_EQ(lines[1]->text(), "HARD");
    EXPECT_DOUBLE_EQ(lines[0]->y, 20);
    EXPECT_DOUBLE_EQ(lines[1]->y, 52) << "slid down 5 px while fading in";
    for (const auto& line : lines) {
        EXPECT_DOUBLE_EQ(line->alpha, 1);
        EXPECT_GT(line->width, 40);
        // The right edge is fixed and not x, so a longer song name grows to the left.
        EXPECT_NEAR(line->x + line->width, FlxG::width - 20, 1e-9) << "ends 20 px from the right edge";
    }
    const auto backdrop = std::dynamic_pointer_cast<flixel::FlxSprite>(menu->members.front());
    EXPECT_NEAR(backdrop->alpha, 0.6, 1e-9);

    // The selected row settles at its slot, the next 156 px lower.
    const auto& rows = menu->grpMenuShit->members;
    // The rows ease towards their slots, hence the margin of one pixel. On a screen 720 high the
    // selected row would rest at 345.6 and the next at 501.6.
    EXPECT_NEAR(rows[0]->x, 90, 1);
    EXPECT_NEAR(rows[0]->y, 0.48 * FlxG::height, 1);
    EXPECT_NEAR(rows[1]->y - rows[0]->y, 156, 1);
}

TEST_F(PauseMenuTest, ThePauseMusicStartsSilentInItsFirstHalfAndClimbsToHalfVolume) {
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto screen = pausedScreen(host);
    const auto music = menuOf(*screen)->pauseMusic;
    // The length matters for the timing below. Starting in the first half of 64 s, at 32 s at the
    // latest, the music can play 10 s more without looping, so its time is still start + 10000.
    ASSERT_GT(music->length(), 60000) << "breakfast is a 64 s loop";
    EXPECT_TRUE(music->playing());
    EXPECT_TRUE(music->looped);
    EXPECT_LT(music->volume, 0.001);
    EXPECT_NE(std::find(FlxG::sound.list.members.begin(), FlxG::sound.list.members.end(), music),
              FlxG::sound.list.members.end());
    const double start = music->time;
    // The extra 100 ms allow for what has already played since the menu opened.
    EXPECT_LE(start, music->length() / 2 + 100);

    seconds(host, 10);
    // The volume rises by 0.01 a second: 0.1 after 10 s, and 0.5 after 50 s. The second look comes
    // at 55 s, so it also catches a climb that doesn't stop. Its margin of 0.011 leaves room for
    // one small step past the limit.
    EXPECT_NEAR(music->volume, 0.1, 0.002);
    EXPECT_NEAR(music->time, start + 10000, 20) << "it plays on from where it began";
    seconds(host, 45);
    EXPECT_NEAR(music->volume, 0.5, 0.011) << "and stays at half volume";

    // Another opening starts somewhere else.
    press(host, SDLK_RETURN);
    // ENTER with the selection untouched takes Resume, which closes the menu and must stop its
    // music too.
    EXPECT_FALSE(screen->subState);
    EXPECT_FALSE(music->playing()) << "the music goes with the menu";
    press(host, SDLK_RETURN);
    const auto again = menuOf(*screen);
    ASSERT_TRUE(again);
    EXPECT_NE(again->pauseMusic, music);
    EXPECT_NE(static_cast<double>(again->pauseMusic->time), start);
}

TEST_F(PauseMenuTest, TheEnterThatOpensTheMenuIsNotItsAccept) {
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto screen = pausedScreen(host);
    // Had the opening ENTER also counted as an accept, Resume would have closed the menu by now.
    seconds(host, 0.5);
    ASSERT_TRUE(menuOf(*screen)) << "still open: Resume was not taken";
    press(host, SDLK_RETURN);
    EXPECT_FALSE(screen->subState) << "the next ENTER resumes";
    EXPECT_EQ(current<UnderScreen>(), screen);
}

TEST_F(PauseMenuTest, TheSelectionWrapsAndOpposingPressesCancel) {
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto screen = pausedScreen(host);
    const auto menu = menuOf(*screen);
    struct Move {
        std::vector<int> keys;
        int selected;
    };
    // From row 0, up wraps to 3 and down wraps back to 0; down gives 1 and W 0 again. Up and down
    // together leave it at 0, and S ends on 1.
    const Move moves[] = {{{SDLK_UP}, 3}, {{SDLK_DOWN}, 0},          {{SDLK_DOWN}, 1},
                          {{SDLK_w}, 0},  {{SDLK_UP, SDLK_DOWN}, 0}, {{SDLK_s}, 1}};
    for (const auto& move : moves) {
        // All keys of a move go down before the frame runs, so the menu sees them pressed in the
        // same update.
        for (int key : move.keys) host.keyDown(key);
        host.frames(1);
        for (int key : move.keys) host.keyUp(key);
        host.frames(1);
        EXPECT_EQ(menu->curSelected, move.selected);
    }
    EXPECT_EQ(rowAlphas(*menu), (std::vector<double>{0.6, 1, 0.6, 0.6}));
    std::vector<double> targets;
    for (const auto& row : menu->grpMenuShit->members) targets.push_back(row->targetY);
    // Each row's target is its index minus the selected one. With row 1 selected, rows 0 to 3 get
    // -1, 0, 1 and 2.
    EXPECT_EQ(targets, (std::vector<double>{-1, 0, 1, 2}));
}

TEST_F(PauseMenuTest, RestartBuildsTheScreenAgainAndExitLeavesForTheMainMenu) {
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    Paths::setCurrentLevel("week3");
    auto screen = pausedScreen(host);
    // Holding the music itself lets its state be read after the menu that owned it is gone.
    auto music = menuOf(*screen)->pauseMusic;
    press(host, SDLK_DOWN);
    press(host, SDLK_RETURN);
    host.frames(2);
    const auto restarted = current<UnderScreen>();
    ASSERT_TRUE(restarted);
    EXPECT_NE(restarted, screen);
    // One for the first screen and one for the restart. A third would mean it was built twice.
    EXPECT_EQ(UnderScreen::created, 2);
    EXPECT_EQ(Paths::currentLevel, "week3") << "no level switch";
    EXPECT_FALSE(music->playing());

    // The rebuilt screen is a new object without the factory given to the first one, so it needs
    // its own before ENTER can open a menu.
    restarted->onEnter = [] { return std::make_shared<PauseSubState>(0, 0); };
    press(host, SDLK_RETURN);
    music = menuOf(*restarted)->pauseMusic;
    EXPECT_EQ(menuOf(*restarted)->curSelected, 0) << "a new menu starts on Resume";
    // Up from Resume wraps straight to the last row, Exit to menu.
    press(host, SDLK_UP);
    press(host, SDLK_RETURN);
    host.frames(2);
    EXPECT_TRUE(current<MainMenuState>());
    EXPECT_FALSE(music->playing());
}

}  // namespace
