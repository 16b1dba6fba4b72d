/*
 * Checks the start of the game, from window options and configuration through the preloader to the
 * first screen, and on to saving and gamepad input. Some tests call Main::main directly under a
 * headless host. Others let ApplicationMain::prepare build an application and then drive its loop
 * frame by frame on a virtual clock, so that game time passes without waiting for it. The command
 * line, the save slots and the current main object are global state. For that reason arguments are
 * set before prepare is called and are cleared after each test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ApplicationMain.h"
#include "GameFixture.h"
#include "Highscore.h"
#include "Main.h"
#include "MainMenuState.h"
#include "ManifestResources.h"
#include "TitleState.h"
#include "backend/Clock.h"
#include "backend/GlRenderer.h"
#include "headless/HeadlessHost.h"
#include "input/VirtualPad.h"
#include "lime/system/System.h"
#include "openfl/Lib.h"

namespace {

class StartUpTest : public GameFixture {
protected:
    // Set in the constructor, so the variable is in place before a test body builds an
    // application.
    StartUpTest() { ::setenv("CORVANTA_HEADLESS", "1", 1); }
    // The arguments are global, so options left behind would reach the next test's window.
    ~StartUpTest() override { lime::system::System::setArguments({}); }

    // Built-in attributes are made first and the command line is applied on top. The parser writes
    // into the record it is handed, so the returned attributes carry the options.
    haxe::Dynamic parsed(const std::vector<std::string>& arguments) {
        lime::system::System::setArguments(arguments);
        const haxe::Dynamic attributes = ApplicationMain::windowAttributes();
        lime::system::System::parseArguments(attributes);
        return attributes;
    }

    // Runs frames of the headless application until the main object is there.
    static std::shared_ptr<Main> runUntilStarted(openfl::display::Application& application) {
        // The cast is to a reference, so an application running on another kind of clock throws
        // std::bad_cast here and does not run in real time.
        auto& clock = dynamic_cast<backend::VirtualClock&>(application.loop().clock());
        // The limit is measured in real time, while the game sees just the virtual clock. If the
        // main object has not appeared after ten seconds the result is null, so callers must check
        // it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Main::current() && std::chrono::steady_clock::now() < deadline) {
            clock.advance(1.0 / 120);
            application.loop().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Main::current();
    }

    // Runs frames of the headless application for that long on its virtual clock.
    static void runFor(openfl::display::Application& application, double seconds) {
        auto& clock = dynamic_cast<backend::VirtualClock&>(application.loop().clock());
        // Runs 120 frames for each second, with fractions cut off: 0.05 seconds makes 6 frames and
        // 1.5 seconds makes 180.
        for (int frame = 0; frame < static_cast<int>(seconds * 120); ++frame) {
            clock.advance(1.0 / 120);
            application.loop().frame();
        }
    }
};

TEST_F(StartUpTest, TheLogicalSizeFitsTheWindowAtTheZoomOfItsShorterSide) {
    struct Case {
        int windowWidth, windowHeight;
        double zoom;
        int width, height;
    };
    // The zoom is the smaller of width / 1280 and height / 720, and each side is divided by it and
    // rounded up. For 1000x720 the zoom is 0.78125, and 720 / 0.78125 = 921.6 becomes 922. For
    // 1318x738 the height comes out as 721 because the floating-point quotient lands just above
    // 720. A window side of 0 gives the built-in size at zoom 1.
    const Case cases[] = {
        {1280, 720, 1, 1280, 720},       {1920, 1080, 1.5, 1280, 720},        {1600, 720, 1, 1600, 720},
        {1000, 720, 0.78125, 1280, 922}, {1366, 768, 768.0 / 720, 1281, 720}, {2560, 1080, 1.5, 1707, 720},
        {800, 600, 0.625, 1280, 960},    {1318, 738, 1.025, 1286, 721},       {0, 720, 1, 1280, 720},
    };
    for (const auto& c : cases) {
        headless::HeadlessHost host({.width = c.windowWidth, .height = c.windowHeight});
        Main::main();
        const auto main = Main::current();
        ASSERT_TRUE(main);
        EXPECT_DOUBLE_EQ(main->zoom, c.zoom) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(main->gameWidth, c.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(main->gameHeight, c.height) << c.windowWidth << "x" << c.windowHeight;
        // The engine's own size has to agree with the main object's.
        EXPECT_EQ(flixel::FlxG::width, c.width);
        EXPECT_EQ(flixel::FlxG::height, c.height);
    }
}

TEST_F(StartUpTest, TheCounterIsShownExactlyWhenTheSavedFieldSaysSo) {
    {
        // The inner block ends the first host before the second start, so the two runs do not
        // overlap.
        headless::HeadlessHost host;
        Main::main();
        const auto main = Main::current();
        ASSERT_TRUE(main && main->fpsCounter);
        EXPECT_FALSE(main->fpsCounter->visible) << "a first start has no field";
        EXPECT_EQ(main->getChildAt(0), main->game);
        EXPECT_EQ(main->getChildAt(1), main->fpsCounter) << "above the game";
        // The starting colour has no alpha byte, unlike the colours set later.
        EXPECT_EQ(main->fpsCounter->textColor, 0xFFFFFFu);
        EXPECT_DOUBLE_EQ(main->getFPSCap(), 120) << "the game draws 120 frames a second";
        main->toggleFPS(true);
        EXPECT_TRUE(main->fpsCounter->visible);
        main->changefunkyColor(0xFF123456);
        EXPECT_EQ(main->fpsCounter->textColor, 0xFF123456u);
        // toggleFPS above changed the counter itself; the saved field is set by hand here, because
        // that is what the second start reads.
        flixel::FlxG::save.data.set("fps", true);
        flixel::FlxG::save.flush();
    }
    // Without this the second start could find the slot still in memory, and the file would not be
    // tested.
    flixel::util::FlxSave::forgetAllSlots();
    headless::HeadlessHost host;
    Main::main();
    EXPECT_TRUE(Main::current()->fpsCounter->visible)
        << "the player's saved setting, read after the first screen";
}

TEST_F(StartUpTest, WindowOptionsOnTheCommandLineAreReadStrictly) {
    // "--level=3" and "plain" are not window options and must add no field, which the field count
    // below confirms. The title keeps its second equals sign, so an option is split at the first
    // one.
    const haxe::Dynamic good =
        parsed({"--window-width=1600", "--window-height=900", "--window-x=-20", "--window-fullscreen=true",
                "--window-resizable=false", "--window-vsync=true", "--level=3", "plain",
                "--window-alwaysOnTop=true", "--window-allowHighDPI=true", "--window-title=Corvanta = fun",
                "--window-antialiasing=4"});
    EXPECT_TRUE(good["alwaysOnTop"].toBool());
    EXPECT_TRUE(good["allowHighDPI"].toBool());
    EXPECT_EQ(good["title"].toString(), "Corvanta = fun");
    // Antialiasing and vsync belong to the nested context record, not to the window's own fields.
    EXPECT_EQ(good["context"]["antialiasing"].toInt(), 4);
    EXPECT_EQ(good["width"].toInt(), 1600);
    EXPECT_EQ(good["height"].toInt(), 900);
    // A position may be negative, while a width or height must be above zero.
    EXPECT_EQ(good["x"].toInt(), -20);
    // An option that was not given leaves its field as it was, here null.
    EXPECT_TRUE(good["y"].isNull());
    EXPECT_TRUE(good["fullscreen"].toBool());
    EXPECT_FALSE(good["resizable"].toBool());
    EXPECT_TRUE(good["context"]["vsync"].toBool());
    EXPECT_EQ(good.fieldNames().size(), 17u) << "sixteen fields and the context";

    // Each entry breaks one rule: sizes above zero, plain decimal digits with nothing after them,
    // a value that is present, numbers that fit an int (9999999999 does not), true or false
    // spelled out, and a known option name.
    const std::vector<std::string> bad = {
        "--window-width=0",    "--window-height=-720", "--window-width=12px",   "--window-width=",
        "--window-height=1e3", "--window-width",       "--window-x=9999999999", "--window-hidden=yes",
        "--window-vsync=1",    "--window-depth=24",     "--window-antialiasing=-2", "--window-alwaysOnTop=1"};
    for (const auto& argument : bad) {
        testing::internal::CaptureStdout();
        // Each bad option is parsed alone into new attributes, so the defaults checked below show
        // that nothing of it was stored.
        const haxe::Dynamic attributes = parsed({argument});
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("window option ignored"), std::string::npos) << argument;
        EXPECT_EQ(attributes["width"].toInt(), 1280) << argument;
        EXPECT_EQ(attributes["height"].toInt(), 720) << argument;
        EXPECT_TRUE(attributes["x"].isNull()) << argument;
        EXPECT_FALSE(attributes["hidden"].toBool()) << argument;
        EXPECT_FALSE(attributes["context"]["vsync"].toBool()) << argument;
        EXPECT_FALSE(attributes.has("depth")) << argument;
        EXPECT_EQ(attributes["context"]["antialiasing"].toInt(), 0) << argument;
        EXPECT_FALSE(attributes["alwaysOnTop"].toBool()) << argument;
    }
}

TEST_F(StartUpTest, AHeadlessStartPreloadsTheLibrariesReachesTheFirstScreenAndSavesWhereTheReadmeSays) {
    // Full screen comes from the command line and the width from the configuration, so the test
    // covers both sources in one start.
    lime::system::System::setArguments({"--window-fullscreen=true"});
    haxe::Dynamic config = gameFolderConfig();
    config.set("width", 1000);  // the configuration overrides the built-in size
    config.set("vsync", true);
    // An unknown key must not stop the start.
    config.set("nonsense", 1);

    auto application = ApplicationMain::prepare(config);
    EXPECT_EQ(application->meta["name"], "Quindel Vashe Zembra' Corvanta");
    EXPECT_EQ(application->meta["version"], "0.2-c");
    EXPECT_EQ(application->meta.entries().front().first, "build");
    EXPECT_EQ(application->meta.entries().back().first, "version");
    // The order matters here: the songs library comes first and the default library last.
    EXPECT_EQ(ManifestResources::preloadLibraryNames.front(), "songs");
    EXPECT_EQ(ManifestResources::preloadLibraryNames.back(), "default");
    auto& stage = *application->loop().stage();
    EXPECT_EQ(stage.stageWidth, 1000);
    EXPECT_TRUE(stage.fullscreen) << "the command line asked for it";
    std::vector<std::string> events;
    // The listeners are attached after prepare but before the first frame, so they hear what the
    // first frames send out.
    stage.addEventListener("resize", [&](const auto&) { events.push_back("resize"); });
    stage.addEventListener("fullScreen", [&](const auto&) { events.push_back("fullScreen"); });

    const auto main = runUntilStarted(*application);
    ASSERT_TRUE(main) << "the preloader never completed";
    EXPECT_EQ(events, (std::vector<std::string>{"resize", "fullScreen"}));
    for (const char* name : ManifestResources::kLibraries)
        EXPECT_TRUE(lime::utils::Assets::hasLibrary(name)) << name;
    // The main object has to be the first child, which it could not be if the preloader's display
    // were still below it.
    EXPECT_EQ(openfl::Lib::current->getChildAt(0), main) << "the preloader's display has gone";
    // 1000 / 1280 is 0.78125, so the configured width has reached the game, and the height follows
    // as 720 / 0.78125 rounded up.
    EXPECT_DOUBLE_EQ(main->zoom, 0.78125);
    EXPECT_EQ(flixel::FlxG::height, 922);
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleState>(flixel::FlxG::state()));
    EXPECT_EQ(flixel::FlxG::save.name, "zembra");
    // The clock is not advanced here; these frames just give the loop the chance to undo full
    // screen if it were going to.
    for (int frame = 0; frame < 5; ++frame) application->loop().frame();
    EXPECT_TRUE(application->loop().video().fullscreen()) << "still full screen after the first frames";
    EXPECT_TRUE(stage.fullscreen);
    EXPECT_TRUE(flixel::FlxG::fullscreen) << "the engine's flag takes the window's state";

    Highscore::saveScore("Tutorial", 4200, 2);
    // The slot's name becomes the file name, and the path it was bound with becomes the folder
    // around it.
    const auto slot = folder.path() / "saves" / "brevik" / "Corvanta" / "velloquin42" / "zembra.json";
    std::ifstream file(slot);
    ASSERT_TRUE(file) << slot;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The application is still running, so the score must have been flushed when it was saved, not
    // at exit.
    EXPECT_NE(text.find(R"("songScores":{"Tutorial-hard":4200})"), std::string::npos) << text;
}

TEST_F(StartUpTest, TheWindowsRateAndContextReachTheLoopAndTheRenderer) {
    lime::system::System::setArguments({"--window-antialiasing=4"});
    haxe::Dynamic config = gameFolderConfig();
    config.set("frameRate", 30);
    // Red, green and blue differ, so a swapped channel would show in the pixel read below.
    config.set("background", 0x336699);
    auto application = ApplicationMain::prepare(config);
    EXPECT_DOUBLE_EQ(application->loop().stage()->frameRate, 30) << "the preloader runs at the window's rate";
    // These checks need an OpenGL renderer; with another one they are passed over and just the
    // frame rates are tested.
    if (auto* renderer = dynamic_cast<backend::GlRenderer*>(application->loop().video().renderer())) {
        // Four samples are asked for, but a driver may grant fewer, so two are enough.
        EXPECT_GE(renderer->samples(), 2) << "antialiasing asked for on the command line";
        // Drawn before the game has started, so the first pixel shows the window's background
        // colour.
        application->loop().frame();
        const auto frame = renderer->readFrame();
        ASSERT_FALSE(frame.rgba.empty());
        EXPECT_EQ(frame.rgba[0], 0x33);
        EXPECT_EQ(frame.rgba[1], 0x66);
        EXPECT_EQ(frame.rgba[2], 0x99);
    }
    ASSERT_TRUE(runUntilStarted(*application));
    // Starting the game replaces the configured 30 with its own rate.
    EXPECT_DOUBLE_EQ(application->loop().stage()->frameRate, 120) << "then the game's own";
}

TEST_F(StartUpTest, APadPluggedInBeforeTheStartMovesTheMainMenu) {
    // Lets SDL deliver joystick events although no window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    {
        // The pad exists before prepare, so the game must find it at start-up and not through a
        // later plug-in. The block around it removes the pad before the joystick subsystem is shut
        // down.
        VirtualPad pad;
        ASSERT_TRUE(pad.ok()) << SDL_GetError();
        auto application = ApplicationMain::prepare(gameFolderConfig());
        if (std::string(application->loop().video().kind()) != "offscreen")
            GTEST_SKIP() << "no offscreen SDL video on this machine";
        ASSERT_TRUE(runUntilStarted(*application));
        EXPECT_EQ(flixel::FlxG::gamepads.numActiveGamepads(), 1) << "known before the first screen";

        flixel::FlxG::switchState(std::make_shared<MainMenuState>());
        runFor(*application, 1.5);  // the switch and the screen wipe
        const auto menu = std::dynamic_pointer_cast<MainMenuState>(flixel::FlxG::state());
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->curSelected, 0);
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        // Six frames with the button held must move the selection by exactly one entry.
        runFor(*application, 0.05);
        EXPECT_EQ(menu->curSelected, 1) << "the d-pad moves the main menu";
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
