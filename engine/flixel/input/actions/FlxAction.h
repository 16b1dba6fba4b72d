// A named action answered by its bound inputs: true in a step when any input is in its own trigger state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flixel/input/FlxInputDevice.h"
#include "flixel/input/actions/FlxActionInput.h"

namespace flixel::input::actions {

class FlxAction {
public:
    explicit FlxAction(std::string name) : name(std::move(name)) {}
    virtual ~FlxAction() = default;
    FlxAction(const FlxAction&) = delete;
    FlxAction& operator=(const FlxAction&) = delete;

    const std::string name;
    // In the order added; inputs are shared, another action may hold the same object.
    std::vector<std::shared_ptr<FlxActionInput>> inputs;

    // Appends the input unless this same object is there already; answers whether it was appended.
    bool add(std::shared_ptr<FlxActionInput> input);
    // Drops the input from the list; destroyed only when asked.
    void remove(const std::shared_ptr<FlxActionInput>& input, bool destroy = false);

    // Worked out once per step; every later read in the step gets the same answer, even when the
    // bindings change meanwhile.
    bool check();
    virtual void update() {}

private:
    bool computeCheck() const;

    bool cached_ = false;
    std::uint64_t cachedGeneration_ = 0;
    bool hasCache_ = false;
};

class FlxActionDigital : public FlxAction {
public:
    using Callback = std::function<void(FlxActionDigital&)>;
    explicit FlxActionDigital(std::string name, Callback callback = nullptr)
        : FlxAction(std::move(name)), callback(std::move(callback)) {}

    Callback callback;

    // Both always append a new input object (the same key twice gives two inputs).
    FlxActionDigital& addKey(int key, FlxInputState trigger);
    FlxActionDigital& addGamepad(int button, FlxInputState trigger,
                                 int gamepadID = FlxInputDeviceID::FIRST_ACTIVE);
    // Runs the callback when the action is true in this step.
    void update() override;
};

}  // namespace flixel::input::actions
