/*
 * Tests the loading of asset libraries at start-up and the progress display that goes with it.
 * Lime's preloader works through the queued libraries and reports to onProgress and onComplete,
 * which the first test wires to OpenFL's wrapper, and that drives the Flixel display. Libraries
 * are queued and callbacks set before load(), and the tests then drain until completion arrives.
 * The last two tests cover the bar's geometry and the display's stay on the stage.
 */
#include <gtest/gtest.h>

#include <thread>

#include "flixel/system/FlxPreloader.h"
#include "headless/HeadlessHost.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Preloader.h"
#include "openfl/Lib.h"
#include "openfl/display/Preloader.h"
#include "openfl/utils/Assets.h"
#include "support/TempFolder.h"

using lime::utils::Assets;

namespace {

// Gives each test five valid manifests without assets in a temporary folder. The registry in
// Assets is static, so it is reset both before and after a test to keep libraries from leaking
// into the next one.
class PreloaderTest : public ::testing::Test {
protected:
    testsupport::TempFolder game;
    const std::vector<std::string> names = {"songs", "shared", "tutorial", "week1", "default"};

    void SetUp() override {
        Assets::reset();
        for (const auto& name : names) {
            const std::string root = name == "default" ? "assets/" : "assets/" + name + "/";
            game.write("manifest/" + name + ".json",
                       R"({"name":")" + name + R"(","rootPath":")" + root + R"(","assets":[]})");
            // Loading by name finds its manifest through this map. A name that is not entered,
            // such as "week9" below, has no file to load.
            Assets::libraryPaths[name] = (game.path() / "manifest" / (name + ".json")).string();
        }
    }
    void TearDown() override { Assets::reset(); }
};

}  // namespace

TEST_F(PreloaderTest, LoadsEveryLibraryInOrderAndCompletesOnTheMainThread) {
    auto preloader = std::make_shared<lime::utils::Preloader>();
    auto wrapper =
        std::make_shared<openfl::display::Preloader>(std::make_shared<flixel::system::FlxPreloader>());
    std::vector<std::pair<int, int>> progress;
    std::vector<std::string> registeredAtEachStep;
    bool started = false;
    std::thread::id startedOn;
    preloader->onProgress = [&](int loaded, int total) {
        progress.emplace_back(loaded, total);
        wrapper->update(loaded, total);
        // Loaded counts from 1, so loaded - 1 is the index of the library just finished. "=1"
        // records that it was already registered when its progress was reported.
        registeredAtEachStep.push_back(
            names[static_cast<std::size_t>(loaded - 1)] + "=" +
            (Assets::hasLibrary(names[static_cast<std::size_t>(loaded - 1)]) ? "1" : "0"));
    };
    preloader->onComplete = [&] { wrapper->start(); };
    // The end runs through a chain: the loader's onComplete calls wrapper->start(), which in turn
    // calls this.
    wrapper->onComplete = [&] {
        started = true;
        startedOn = std::this_thread::get_id();
    };
    for (const auto& name : names) preloader->addLibraryName(name);
    preloader->load();
    // load() must return before completion, which arrives while the main thread drains.
    EXPECT_FALSE(started);
    ASSERT_TRUE(testsupport::drainUntil([&] { return started; }));
    EXPECT_EQ(startedOn, std::this_thread::get_id());
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    EXPECT_EQ(registeredAtEachStep,
              (std::vector<std::string>{"songs=1", "shared=1", "tutorial=1", "week1=1", "default=1"}));
    EXPECT_DOUBLE_EQ(wrapper->display()->percent(), 1.0);
    EXPECT_TRUE(preloader->complete());
}

TEST_F(PreloaderTest, ALibraryThatCannotLoadIsSkippedAndRegisteredOnesNeedNoLoading) {
    // Replaces the valid manifest from SetUp, so the name resolves but parsing fails.
    game.write("manifest/week1.json", "{broken");
    auto shared = lime::utils::AssetLibrary::fromManifest(
        lime::utils::AssetManifest::fromFile(game.path() / "manifest/shared.json"));
    Assets::registerLibrary("shared", shared);
    auto preloader = std::make_shared<lime::utils::Preloader>();
    bool done = false;
    preloader->onComplete = [&] { done = true; };
    preloader->addLibrary(shared);
    preloader->addLibraryName("week1");
    preloader->addLibraryName("week9");
    preloader->load();
    ASSERT_TRUE(testsupport::drainUntil([&] { return done; }));
    // The registered library, the broken one and the unknown one all count as loaded. If failures
    // were left out, the total would never be reached and onComplete would not come.
    EXPECT_EQ(preloader->loaded(), 3);
    EXPECT_FALSE(Assets::hasLibrary("week1"));

    auto empty = std::make_shared<lime::utils::Preloader>();
    bool emptyDone = false;
    empty->onComplete = [&] { emptyDone = true; };
    empty->load();
    // With nothing queued, completion comes inside load() itself, without draining.
    EXPECT_TRUE(emptyDone);
}

namespace {

// Quads take four vertices in a row, and the width is the step in x from the first to the second.
float widthOfQuad(const backend::DrawList& list, std::size_t quad) {
    return list.vertices[quad * 4 + 1].x - list.vertices[quad * 4].x;
}

}  // namespace

TEST(FlxPreloader, TheBarIsFilledByTheShareLoaded) {
    flixel::system::FlxPreloader display;
    display.update(0, 4);
    EXPECT_EQ(display.bar(1000, 500).quadCount(), 2u);  // frame and track, nothing filled
    display.update(3, 4);
    const auto bar = display.bar(1000, 500);
    ASSERT_EQ(bar.quadCount(), 3u);
    EXPECT_FLOAT_EQ(widthOfQuad(bar, 1), 600);  // the track: 60 % of the window
    // Three of four loaded fills 3/4 of the 600 wide track.
    EXPECT_FLOAT_EQ(widthOfQuad(bar, 2), 450);
    display.start();
    // start() sets the share to full although the last update said 3 of 4.
    EXPECT_DOUBLE_EQ(display.percent(), 1.0);
}

TEST(OpenflPreloader, ShowsItsDisplayOnTheStageUntilLoadingIsDone) {
    headless::HeadlessHost host;
    // Children are counted relative to this, since the stage may already hold some.
    const int before = openfl::Lib::current->numChildren();
    bool done = false;
    {
        openfl::display::Preloader preloader(std::make_shared<flixel::system::FlxPreloader>());
        preloader.onComplete = [&] { done = true; };
        EXPECT_EQ(openfl::Lib::current->numChildren(), before + 1);
        host.frames(1);
        preloader.start();
        EXPECT_TRUE(done);
        EXPECT_EQ(openfl::Lib::current->numChildren(), before);
    }
    // Destroying the preloader after start() must not change the child count again.
    EXPECT_EQ(openfl::Lib::current->numChildren(), before);
}
