/*
 * Drives digital actions, which hold a list of key or pad inputs, each with a trigger state, and
 * answer through check(). Where device state matters, a test queues events on a HeadlessHost and
 * then runs frames, because the inputs change only when a frame processes the events. An action
 * keeps its answer for the step in which it was first asked, so the order of check(), binding
 * changes and host.frames() decides what is read. Other cases cover inputs shared between actions,
 * pad slots, and a manager that updates its sets without the test calling check().
 */
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <memory>

#include "flixel/FlxG.h"
#include "flixel/input/actions/FlxActionManager.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;
using flixel::input::FlxInputDeviceID;
using flixel::input::FlxInputState;
using flixel::input::actions::FlxActionDigital;
using flixel::input::actions::FlxActionInputDigitalGamepad;
using flixel::input::actions::FlxActionSet;
using flixel::input::gamepad::FlxGamepadInputID;
using flixel::input::keyboard::FlxKey;

namespace {

// One action for each trigger state, all on the same key, so that a single frame can be compared
// across the four states.
struct Triggers {
    std::shared_ptr<FlxActionDigital> held = std::make_shared<FlxActionDigital>("held");
    std::shared_ptr<FlxActionDigital> pressed = std::make_shared<FlxActionDigital>("pressed");
    std::shared_ptr<FlxActionDigital> released = std::make_shared<FlxActionDigital>("released");
    std::shared_ptr<FlxActionDigital> up = std::make_shared<FlxActionDigital>("up");
    explicit Triggers(int key) {
        held->addKey(key, FlxInputState::PRESSED);
        pressed->addKey(key, FlxInputState::JUST_PRESSED);
        released->addKey(key, FlxInputState::JUST_RELEASED);
        up->addKey(key, FlxInputState::RELEASED);
    }
    // The order is held, pressed, released, up; the expected lists in the test below rely on it.
    std::vector<bool> read() { return {held->check(), pressed->check(), released->check(), up->check()}; }
};

}  // namespace

TEST(Actions, EachTriggerAnswersItsOwnState) {
    headless::HeadlessHost host(nullptr);
    Triggers triggers(FlxKey::Z);
    host.frames(1);
    EXPECT_EQ(triggers.read(), (std::vector<bool>{false, false, false, true}));
    host.keyDown(SDLK_z);
    host.frames(1);
    // The first frame of a press answers to both PRESSED and JUST_PRESSED; one frame later only
    // PRESSED is left.
    EXPECT_EQ(triggers.read(), (std::vector<bool>{true, true, false, false}));
    host.frames(1);
    EXPECT_EQ(triggers.read(), (std::vector<bool>{true, false, false, false}));
    host.keyUp(SDLK_z);
    host.frames(1);
    // The release frame mirrors the press: JUST_RELEASED and RELEASED are true together.
    EXPECT_EQ(triggers.read(), (std::vector<bool>{false, false, true, true}));
}

TEST(Actions, AnswerIsWorkedOutOncePerStep) {
    headless::HeadlessHost host(nullptr);
    auto action = std::make_shared<FlxActionDigital>("accept");
    action->addKey(FlxKey::ENTER, FlxInputState::JUST_PRESSED);
    host.keyDown(SDLK_RETURN);
    host.frames(1);
    // This read fixes the answer for the step. Without it the check after the removal would be the
    // first one and would find no input.
    ASSERT_TRUE(action->check());
    // Bindings changed mid-step: the step keeps its answer.
    action->remove(action->inputs.front());
    EXPECT_TRUE(action->check());
    host.frames(1);
    EXPECT_FALSE(action->check());

    // The other way round: an input added after a false read waits for the next step.
    host.keyUp(SDLK_RETURN);
    host.keyDown(SDLK_SPACE);
    host.frames(1);
    EXPECT_FALSE(action->check());
    // PRESSED, not JUST_PRESSED: the new input is first read a frame after SPACE went down, when a
    // press trigger would no longer answer.
    action->addKey(FlxKey::SPACE, FlxInputState::PRESSED);
    EXPECT_FALSE(action->check());
    host.frames(1);
    EXPECT_TRUE(action->check());
}

TEST(Actions, InputsAreSharedObjects) {
    auto a = std::make_shared<FlxActionDigital>("a");
    auto b = std::make_shared<FlxActionDigital>("b");
    a->addKey(FlxKey::A, FlxInputState::PRESSED).addKey(FlxKey::A, FlxInputState::PRESSED);
    EXPECT_EQ(a->inputs.size(), 2u);  // the same key twice is two inputs
    const auto shared = a->inputs.front();
    // add() takes an existing input object and refuses one the action already holds, whereas each
    // addKey() above made a new object.
    EXPECT_TRUE(b->add(shared));
    EXPECT_FALSE(b->add(shared));
    EXPECT_EQ(b->inputs.size(), 1u);
    a->remove(shared);
    EXPECT_EQ(a->inputs.size(), 1u);
    EXPECT_FALSE(shared->destroyed());
    // Plain removal only takes the input off that action's list, as b was still using it. Passing
    // true destroys it too; the local pointer keeps the object readable for the check.
    b->remove(shared, true);
    EXPECT_TRUE(shared->destroyed());

    // A set also refuses a second copy of the same action, keeps the order of adding, and starts
    // out active.
    FlxActionSet set("set");
    EXPECT_TRUE(set.add(a));
    EXPECT_FALSE(set.add(a));
    EXPECT_TRUE(set.add(b));
    ASSERT_EQ(set.digitalActions.size(), 2u);
    EXPECT_EQ(set.digitalActions[0], a);
    EXPECT_TRUE(set.analogActions.empty());
    EXPECT_TRUE(set.active);
}

TEST(Actions, PadInputsAnswerTheirSlot) {
    headless::HeadlessHost host(nullptr);
    // 10 and 11 are device numbers. The pads take slots 0 and 1 in the order they are plugged in,
    // and inputs are bound to the slot.
    host.padAdded(10);
    host.padAdded(11);
    host.padButton(11, SDL_CONTROLLER_BUTTON_B, true);
    host.frames(1);
    // A new input for each question, tied to no action, so no answer kept for the step can get in
    // the way.
    const auto onSlot = [](int id) {
        return FlxActionInputDigitalGamepad(FlxGamepadInputID::B, FlxInputState::PRESSED, id).check();
    };
    EXPECT_FALSE(onSlot(0));
    EXPECT_TRUE(onSlot(1));
    EXPECT_FALSE(onSlot(2));
    EXPECT_TRUE(onSlot(FlxInputDeviceID::ALL));
    // The first active pad is the one in slot 0, whose B is up. Once that pad is removed, the pad
    // in slot 1 becomes the first and the same question is true.
    EXPECT_FALSE(onSlot(FlxInputDeviceID::FIRST_ACTIVE));
    host.padRemoved(10);
    host.frames(1);
    EXPECT_TRUE(onSlot(FlxInputDeviceID::FIRST_ACTIVE));
    EXPECT_FALSE(onSlot(0));
}

// Key 13 is ENTER; pad button 13 is DPAD_LEFT. Neither answers for the other.
TEST(Actions, DeviceKindTellsCollidingCodesApart) {
    headless::HeadlessHost host(nullptr);
    // The pad is connected before ENTER is pressed, so the false answer below comes from the
    // device kind and not from an empty slot 0.
    host.padAdded(5);
    auto action = std::make_shared<FlxActionDigital>("left");
    action->addGamepad(FlxGamepadInputID::DPAD_LEFT, FlxInputState::PRESSED, 0);
    host.keyDown(SDLK_RETURN);
    host.frames(1);
    EXPECT_FALSE(action->check());
    host.keyUp(SDLK_RETURN);
    host.padButton(5, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    host.frames(1);
    EXPECT_TRUE(action->check());
    EXPECT_FALSE(FlxG::keys.pressed[FlxKey::ENTER]);
}

TEST(Actions, ManagerUpdatesItsSetsEveryStep) {
    headless::HeadlessHost host(nullptr);
    int calls = 0;
    auto action = std::make_shared<FlxActionDigital>("jump", [&calls](FlxActionDigital&) { ++calls; });
    action->addKey(FlxKey::SPACE, FlxInputState::PRESSED);
    auto set = std::make_shared<FlxActionSet>("set", std::vector<std::shared_ptr<FlxActionDigital>>{action});
    auto manager = std::make_shared<flixel::input::actions::FlxActionManager>();
    manager->addSet(set);
    // From here host.frames() drives the action through the manager; the test itself never calls
    // check(). SPACE stays down, so the callback runs once in each of three frames.
    FlxG::inputs.add(manager);
    host.keyDown(SDLK_SPACE);
    host.frames(3);
    EXPECT_EQ(calls, 3);
    set->active = false;
    host.frames(1);
    EXPECT_EQ(calls, 3);
    // The callback refers to the local counter and FlxG::inputs outlives this function, so the
    // manager has to be taken out before the test ends.
    FlxG::inputs.remove(manager);
}
