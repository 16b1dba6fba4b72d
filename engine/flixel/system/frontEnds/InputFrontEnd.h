// FlxG.inputs: reads each step's input into the keyboard, mouse and pads, and keeps the action caches.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/InputEvent.h"
#include "flixel/input/actions/FlxActionManager.h"

namespace flixel::system::frontEnds {

class InputFrontEnd {
public:
    // Plugs the devices into the frame: every step's input read, the input reset, a new game.
    InputFrontEnd();
    InputFrontEnd(const InputFrontEnd&) = delete;
    InputFrontEnd& operator=(const InputFrontEnd&) = delete;

    // The manager's sets are updated every step, after the input is read.
    void add(std::shared_ptr<input::actions::FlxActionManager> manager);
    void remove(const std::shared_ptr<input::actions::FlxActionManager>& manager);
    const std::vector<std::shared_ptr<input::actions::FlxActionManager>>& list() const { return managers_; }

    // Changes at every step's input read and at every input reset; an action's cached answer is
    // good while this stays the same.
    std::uint64_t cacheGeneration() const { return generation_; }

    // B3: last step's edges advanced, then this step's events applied in order (while an engine dialog
    // holds the input, every key and button reads as up).
    void refresh(const std::vector<backend::InputEvent>& events);
    // Edges and action caches cleared; held keys and buttons stay held.
    void resetEdges();
    // Every key, button and pad forgotten (a new game object).
    void clear();

private:
    void applyWhileHeld(const std::vector<backend::InputEvent>& events);

    std::vector<std::shared_ptr<input::actions::FlxActionManager>> managers_;
    std::uint64_t generation_ = 1;
};

}  // namespace flixel::system::frontEnds
