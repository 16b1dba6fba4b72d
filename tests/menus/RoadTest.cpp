// The road a new player walks, through the real start-up: title intro, main menu, options and back, and
// "story mode" into song play; with pictures of the title, the main menu and the options menu.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Alphabet.h"
#include "ApplicationMain.h"
#include "Main.h"
#include "MainMenuState.h"
#include "MenusFixture.h"
#include "Options/FPSOption.h"
#include "Options/RainbowFPSOption.h"
#include "OptionsMenu.h"
#include "PlayState.h"
#include "TitleState.h"
#include "backend/Clock.h"
#include "backend/Renderer.h"
#include "openfl/display/BitmapData.h"
#include "openfl/utils/Assets.h"

namespace {

using flixel::FlxG;

constexpr double kLongFrame = 0.1;

struct Colour {
    double r = 0, g = 0, b = 0;
};

class RoadTest : public MenusFixture {
protected:
    RoadTest() {
        ::setenv("CORVANTA_HEADLESS", "1", 1);
        previous_ = std::filesystem::current_path();
        // The game runs from its folder: the manifests and the mods folder are found there.
        std::filesystem::current_path(gameDir());
        const char* wanted = std::getenv("CORVANTA_CAPTURE_DIR");
        captures_ = wanted && *wanted ? std::filesystem::path(wanted) : folder.path() / "captures";
        std::filesystem::create_directories(captures_);
    }
    ~RoadTest() override {
        application_.reset();
        std::filesystem::current_path(previous_);
    }

    void startGame() {
        application_ = ApplicationMain::prepare(haxe::Dynamic());
        // The manifests are read on worker threads: wait for them in real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Main::current() && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(Main::current()) << "the preloader never finished";
    }

    // One frame after `seconds` of virtual time: the engine runs that many fixed steps and draws once.
    void frame(double seconds = 1.0 / 120) {
        dynamic_cast<backend::VirtualClock&>(application_->loop().clock()).advance(seconds);
        application_->loop().frame();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    // Long waits draw ten frames a second, so the software renderer keeps the test short.
    void waitSeconds(double seconds) {
        for (double waited = 0; waited < seconds - 1e-9; waited += kLongFrame) frame(kLongFrame);
    }
    bool waitFor(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += kLongFrame) {
            if (condition()) return true;
            frame(kLongFrame);
        }
        return condition();
    }

    void key(int keycode, bool down) {
        backend::InputEvent event;
        event.type = down ? backend::InputEventType::KeyDown : backend::InputEventType::KeyUp;
        event.key = keycode;
        application_->loop().inject(event);
    }
    void tap(int keycode) {
        key(keycode, true);
        frames(1);
        key(keycode, false);
        frames(1);
    }

    // The last frame drawn, written as a PNG; its mean colour, or nothing without a renderer.
    std::optional<Colour> capture(const std::string& name) {
        auto* renderer = application_->loop().video().renderer();
        if (!renderer) return std::nullopt;
        const auto frame = renderer->readFrame();
        openfl::display::BitmapData bitmap(frame.width, frame.height);
        bitmap.pixels() = frame.rgba;
        EXPECT_TRUE(bitmap.writePng((captures_ / (name + ".png")).string())) << name;
        Colour mean;
        const std::size_t pixels = frame.rgba.size() / 4;
        for (std::size_t i = 0; i < pixels; ++i) {
            mean.r += frame.rgba[i * 4];
            mean.g += frame.rgba[i * 4 + 1];
            mean.b += frame.rgba[i * 4 + 2];
        }
        if (pixels) mean = {mean.r / pixels, mean.g / pixels, mean.b / pixels};
        return mean;
    }

    template <class State>
    std::shared_ptr<State> screen() const {
        return std::dynamic_pointer_cast<State>(FlxG::state());
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path captures_;
    std::unique_ptr<openfl::display::Application> application_;
};

TEST_F(RoadTest, FromTheTitleIntroThroughTheMenusIntoTheTestSong) {
    startGame();
    const auto title = screen<TitleState>();
    ASSERT_TRUE(title) << "the game starts at the title screen";
    const auto modPairs =
        TitleState::splitIntroText(openfl::utils::Assets::getText("assets/data/introText.txt"));
    EXPECT_EQ(modPairs.front(), (std::vector<std::string>{"intro mod", "laid over the game"}))
        << "the mod's intro lines are laid over the game's";
    EXPECT_NE(std::find(modPairs.begin(), modPairs.end(), title->curWacky), modPairs.end());

    // The intro starts a second in; music left playing by an earlier test in this process can reach
    // beat 1 sooner.
    ASSERT_TRUE(waitFor([&] { return title->textGroup && title->curBeat == 1; }, 2));
    EXPECT_EQ(title->textGroup->length(), 5);
    ASSERT_TRUE(waitFor([&] { return title->curBeat == 7; }, 4));
    EXPECT_EQ(title->textGroup->length(), 3);
    EXPECT_TRUE(title->ngSpr->visible);
    capture("intro");

    tap(SDLK_RETURN);
    EXPECT_TRUE(title->skippedIntro);
    waitSeconds(4.2);
    const auto titleColour = capture("title");

    tap(SDLK_RETURN);
    EXPECT_TRUE(title->transitioning);
    waitSeconds(1.9);
    EXPECT_EQ(screen<TitleState>(), title) << "the main menu comes two seconds after the confirm";
    ASSERT_TRUE(waitFor([&] { return screen<MainMenuState>() != nullptr; }, 1.0));
    auto menu = screen<MainMenuState>();
    waitSeconds(2.5);
    const auto menuColour = capture("main-menu");

    tap(SDLK_UP);
    EXPECT_EQ(menu->curSelected, 1);
    EXPECT_EQ(soundsPlaying("scrollMenu"), 1);
    tap(SDLK_DOWN);
    EXPECT_EQ(menu->curSelected, 0);
    tap(SDLK_DOWN);
    EXPECT_EQ(menu->curSelected, 1);
    tap(SDLK_RETURN);
    ASSERT_TRUE(waitFor([&] { return screen<OptionsMenu>() != nullptr; }, 1.5));
    waitSeconds(1.5);
    const auto optionsColour = capture("options-menu");

    tap(SDLK_ESCAPE);
    ASSERT_TRUE(waitFor([&] { return screen<MainMenuState>() != nullptr; }, 2));
    menu = screen<MainMenuState>();
    EXPECT_EQ(menu->curSelected, 0) << "every arrival starts on the first item";
    waitSeconds(1.2);
    tap(SDLK_RETURN);
    ASSERT_TRUE(waitFor([&] { return screen<PlayState>() != nullptr; }, 3));
    EXPECT_EQ(PlayState::SONG["song"].toString(), "test");
    EXPECT_EQ(PlayState::storyDifficulty, 1);
    EXPECT_EQ(PlayState::storyWeek, 7);
    EXPECT_FALSE(PlayState::isStoryMode);

    if (titleColour) {
        EXPECT_GT(titleColour->r + titleColour->g + titleColour->b, 60) << "the title picture is uncovered";
        EXPECT_GT(menuColour->r, menuColour->b + 20) << "the warm backdrop";
        EXPECT_GT(optionsColour->b, optionsColour->g) << "the violet backdrop";
    }
}

TEST_F(RoadTest, TheCounterOptionsReachTheGamesCounter) {
    startGame();
    const auto main = Main::current();
    ASSERT_TRUE(main && main->fpsCounter);
    const bool shown = main->fpsCounter->visible;
    Option::create<FPSOption>("")->press();
    EXPECT_NE(main->fpsCounter->visible, shown);
    main->changeFPSColor(0xFF00FF00);
    Option::create<RainbowFPSOption>("")->press();
    EXPECT_EQ(main->fpsCounter->textColor & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
