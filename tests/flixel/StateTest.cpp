/*
 * Checks when states and sub-states are created, updated, drawn and destroyed, and what a switch
 * leaves behind. The helper states write their calls into one shared journal, and the tests
 * compare it with the exact order expected. Requests to switch, open or close are made first and
 * take effect as the host runs frames, so each check depends on how many frames went before it.
 * The fixture empties the journal before a test and removes its hooks afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxSprite.h"
#include "flixel/FlxState.h"
#include "flixel/FlxSubState.h"
#include "flixel/system/FlxHooks.h"
#include "flixel/util/FlxTimer.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;

namespace {

// One list serves the whole program, so lines from an earlier test would stay in it if SetUp did
// not clear it.
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

struct Screen : flixel::FlxState {
    explicit Screen(std::string name = "screen") : name(std::move(name)) {}
    std::string name;
    // Lets a test act from inside the state's update, after the journal line and before the base
    // update. It may be empty.
    std::function<void(Screen&)> onUpdate;
    void create() override { journal().push_back(name + " create"); }
    void update(double elapsed) override {
        journal().push_back(name + " update");
        if (onUpdate) onUpdate(*this);
        FlxState::update(elapsed);
    }
    // Destroy can be called more than once, so a line is written on the first call alone. The flag
    // has to be read before the base call.
    void destroy() override {
        if (!destroyed()) journal().push_back(name + " destroy");
        FlxState::destroy();
    }
};

struct Overlay : flixel::FlxSubState {
    void create() override { journal().push_back("sub create"); }
    void update(double elapsed) override {
        journal().push_back("sub update");
        FlxSubState::update(elapsed);
    }
};

class States : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    // The hooks hold references to locals of the test body, so they must not outlive the test.
    void TearDown() override { flixel::system::FlxHooks::remove("test"); }
};

}  // namespace

TEST_F(States, TheFirstStateIsCreatedInsideAddChild) {
    headless::HeadlessHost host([] { return std::make_shared<Screen>("title"); });
    // No frame has run yet: building the host alone creates the state, and there is no update
    // line.
    EXPECT_EQ(journal(), (std::vector<std::string>{"title create"}));
    EXPECT_EQ(FlxG::width, 1280);
    EXPECT_EQ(host.app().stage()->frameRate, 120);
    EXPECT_TRUE(FlxG::camera);
}

TEST_F(States, SwitchingWaitsForTheNextStepAndDropsWhatTheOldStateStarted) {
    headless::HeadlessHost host([] { return std::make_shared<Screen>("old"); });
    int dropped = 0;
    flixel::system::FlxHooks::onSwitch("test", [&] { ++dropped; });
    bool timerFired = false;
    // Nothing here keeps the timer, so it lives on in the engine's care alone. The switch has to
    // drop it for the callback to stay silent.
    std::make_shared<flixel::util::FlxTimer>()->start(0.05, [&](auto&) { timerFired = true; });
    FlxG::camera->flash(0xFFFFFFFF, 10);
    // Keeping the old camera alive also stops a new one from taking its address, so the comparison
    // below means something.
    const auto oldCamera = FlxG::camera;

    auto old = std::static_pointer_cast<Screen>(FlxG::state());
    auto next = std::make_shared<Screen>("next");
    old->onUpdate = [&](Screen&) {
        FlxG::switchState(next);
        EXPECT_EQ(FlxG::state(), old);  // not yet
    };
    host.frames(1);
    EXPECT_EQ(journal().back(), "old update");
    // The second frame does the whole exchange in one step: the old state is destroyed, then the
    // next one is created and updated.
    host.frames(1);
    EXPECT_EQ(FlxG::state(), next);
    EXPECT_EQ(journal(), (std::vector<std::string>{"old create", "old update", "old destroy", "next create",
                                                   "next update"}));
    EXPECT_EQ(dropped, 1);
    EXPECT_NE(FlxG::camera, oldCamera);
    EXPECT_FALSE(FlxG::camera->flashing());
    // Twenty frames at 120 a second are about 0.17 s, well past the timer's 0.05 s.
    host.frames(20);
    EXPECT_FALSE(timerFired);
}

TEST_F(States, ALaterRequestReplacesThePendingOneWhichIsNeverCreated) {
    headless::HeadlessHost host([] { return std::make_shared<Screen>("old"); });
    auto first = std::make_shared<Screen>("first");
    auto second = std::make_shared<Screen>("second");
    // Both requests come before any frame. The second one takes the place of the first, which is
    // destroyed without its create ever being called.
    FlxG::switchState(first);
    FlxG::switchState(second);
    host.frames(1);
    EXPECT_EQ(FlxG::state(), second);
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "first create"), 0);

    struct Stubborn : Screen {
        // The state being left is asked first, and false keeps it in place.
        bool switchTo(const std::shared_ptr<flixel::FlxState>&) override { return false; }
    };
    // This switch goes through because the state being left is still the ordinary one; the refusal
    // applies from the next request on.
    FlxG::switchState(std::make_shared<Stubborn>());
    host.frames(1);
    auto stubborn = FlxG::state();
    FlxG::switchState(std::make_shared<Screen>("refused"));
    host.frames(1);
    EXPECT_EQ(FlxG::state(), stubborn);
}

TEST_F(States, SubStateOpensAfterTheParentsUpdateAndRunsInThatStep) {
    headless::HeadlessHost host([] { return std::make_shared<Screen>("parent"); });
    int resets = 0;
    flixel::system::FlxHooks::onInputReset("test", [&] { ++resets; });
    auto parent = std::static_pointer_cast<Screen>(FlxG::state());
    auto sub = std::make_shared<Overlay>();
    parent->onUpdate = [&](Screen& s) {
        s.onUpdate = nullptr;
        s.openSubState(sub);
        journal().push_back("requested");
    };
    journal().clear();
    host.frames(1);
    // "requested" comes before "sub create" because opening is only noted during the parent's
    // update and carried out after it. The sub-state still gets its update in the same frame.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"parent update", "requested", "sub create", "sub update"}));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(sub->parentState(), parent.get());

    journal().clear();
    host.frames(1);  // the parent stands while the sub-state is open
    EXPECT_EQ(journal(), (std::vector<std::string>{"sub update"}));
    // With this set the parent keeps updating beneath the open sub-state, and before it.
    parent->persistentUpdate = true;
    journal().clear();
    host.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"parent update", "sub update"}));

    sub->close();
    host.frames(1);
    EXPECT_FALSE(parent->subState);
    EXPECT_TRUE(sub->destroyed());
}

TEST_F(States, ResetStateBuildsANewInstanceOfTheRegisteredClass) {
    struct Level : Screen {
        Level() : Screen("level") {}
    };
    // Registering gives back a factory that the host can use as its first state, and it is also
    // what lets resetState build this class again.
    auto factory = FlxG::registerState<Level>();
    headless::HeadlessHost host(factory);
    auto first = FlxG::state();
    FlxG::resetState();
    host.frames(1);
    // The test still holds the first instance, so a different pointer proves a new object rather
    // than reused memory.
    EXPECT_NE(FlxG::state(), first);
    EXPECT_TRUE(dynamic_cast<Level*>(FlxG::state().get()));

    // A class nobody registered cannot be rebuilt: nothing happens.
    FlxG::switchState(std::make_shared<Screen>("plain"));
    host.frames(1);
    auto plain = FlxG::state();
    FlxG::resetState();
    host.frames(1);
    EXPECT_EQ(FlxG::state(), plain);
}

TEST_F(States, ASubStateDrawsItsBackgroundOverTheParentUnlessTheParentHides) {
    headless::HeadlessHost host([] { return std::make_shared<Screen>("parent"); });
    auto parent = FlxG::state();
    auto block = std::make_shared<flixel::FlxSprite>(10, 10);
    block->makeGraphic(20, 20);
    parent->add(block);
    host.frames(1);
    EXPECT_EQ(FlxG::game->lastQuadCount(), 2u);  // camera background and the block
    parent->openSubState(std::make_shared<flixel::FlxSubState>(0x80FF0000));
    host.frames(1);
    EXPECT_EQ(FlxG::game->lastQuadCount(), 3u);  // ...and the sub-state's rectangle
    // The parent's block drops out while the camera background and the sub-state's rectangle
    // remain, so 3 quads become 2.
    parent->persistentDraw = false;
    host.frames(1);
    EXPECT_EQ(FlxG::game->lastQuadCount(), 2u);
}

TEST_F(States, AKeptSubStateOpenedAgainIsNotCreatedTwice) {
    headless::HeadlessHost host([] { return std::make_shared<Screen>("parent"); });
    auto parent = FlxG::state();
    // With this off, closing detaches the sub-state but leaves it undestroyed, so it can be opened
    // again.
    parent->destroySubStates = false;
    auto sub = std::make_shared<Overlay>();
    parent->openSubState(sub);
    host.frames(1);
    parent->closeSubState();
    host.frames(1);
    EXPECT_FALSE(sub->destroyed());
    parent->openSubState(sub);
    host.frames(1);
    parent->openSubState(sub);  // already open: stays open
    host.frames(1);
    EXPECT_EQ(parent->subState, sub);
    EXPECT_FALSE(sub->destroyed());
    // The count covers the first opening, the reopening and the repeated request: three calls, one
    // create.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "sub create"), 1);
}

TEST_F(States, AGameThatEndsTakesItsTimersWithIt) {
    // Declared outside the block because the callback refers to it and the second host runs after
    // the block has ended.
    bool fired = false;
    {
        headless::HeadlessHost host([] { return std::make_shared<Screen>("first"); });
        // The first host is gone before the timer can run out. If its timers survived in the
        // shared engine state, the second host's frames would fire this one.
        std::make_shared<flixel::util::FlxTimer>()->start(0.01, [&](auto&) { fired = true; });
    }
    headless::HeadlessHost next([] { return std::make_shared<Screen>("second"); });
    next.frames(10);
    EXPECT_FALSE(fired);
}
