/*
 * Keeps pads in numbered slots and routes platform events to them. Events carry the platform's
 * instance id, which slots_ turns into an index in list; game code uses that index as the pad id.
 * Connecting fills a slot and unplugging empties it without moving the others, so ids stay stable
 * and code that walks list must expect nulls.
 */
#include "flixel/input/gamepad/FlxGamepadManager.h"

#include <algorithm>

namespace flixel::input::gamepad {

int FlxGamepadManager::numActiveGamepads() const {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& pad) { return pad && pad->connected; }));
}

// Any int is accepted: negative ids and ids past the end give null, as an empty slot does.
std::shared_ptr<FlxGamepad> FlxGamepadManager::getByID(int id) const {
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(id)];
}

std::shared_ptr<FlxGamepad> FlxGamepadManager::getFirstActiveGamepad() const {
    for (const auto& pad : list)
        if (pad && pad->connected) return pad;
    return nullptr;
}

std::vector<std::shared_ptr<FlxGamepad>> FlxGamepadManager::getActiveGamepads() const {
    std::vector<std::shared_ptr<FlxGamepad>> pads;
    for (const auto& pad : list)
        if (pad && pad->connected) pads.push_back(pad);
    return pads;
}

// The connected flag needs no test here, since disconnect() nulls the slot of a pad as it marks it
// unplugged.
bool FlxGamepadManager::anyHasState(int code, FlxInputState state) const {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& pad) { return pad && pad->checkStatus(code, state); });
}

void FlxGamepadManager::advance() {
    for (const auto& pad : list)
        if (pad) pad->advance();
}

void FlxGamepadManager::apply(const backend::InputEvent& event) {
    switch (event.type) {
        case backend::InputEventType::PadAdded:
            connect(event.pad);
            return;
        case backend::InputEventType::PadRemoved:
            disconnect(event.pad);
            return;
        case backend::InputEventType::PadButtonDown:
        case backend::InputEventType::PadButtonUp:
        case backend::InputEventType::PadAxis:
            // An event for an id without a slot is dropped. lastActive moves only when the pad
            // says the event counted as activity, so not every axis event takes it over.
            if (const auto pad = padOf(event.pad); pad && pad->apply(event)) lastActive = pad;
            return;
        default:
            return;
    }
}

void FlxGamepadManager::clearEdges() {
    for (const auto& pad : list)
        if (pad) pad->clearEdges();
}

void FlxGamepadManager::releaseButtons() {
    for (const auto& pad : list)
        if (pad) pad->releaseAll();
}

void FlxGamepadManager::clear() {
    // Callers may still hold shared pointers to these pads, so each is marked unplugged before the
    // list lets go of it.
    for (const auto& pad : list)
        if (pad) pad->connected = false;
    list.clear();
    slots_.clear();
    lastActive = nullptr;
}

// A new pad takes the lowest empty slot: one plugged back in gets its old id unless a pad took it meanwhile.
void FlxGamepadManager::connect(int platformId) {
    // A repeated add for a known id is ignored; otherwise the same device would take a second
    // slot.
    if (slots_.count(platformId)) return;
    // With slots {pad, null, pad} this finds 1; with no gap it finds end(), whose distance is the
    // list size, the very index push_back then fills.
    const auto empty = std::find(list.begin(), list.end(), nullptr);
    const int slot = static_cast<int>(empty - list.begin());
    auto pad = std::make_shared<FlxGamepad>(slot);
    if (empty == list.end())
        list.push_back(pad);
    else
        *empty = pad;
    slots_[platformId] = slot;
}

void FlxGamepadManager::disconnect(int platformId) {
    const auto found = slots_.find(platformId);
    if (found == slots_.end()) return;
    // This is a reference to the slot itself, so setting it to null below empties the list entry.
    // The lastActive comparison has to come before that, while the slot still holds the pad.
    auto& pad = list[static_cast<std::size_t>(found->second)];
    pad->connected = false;
    pad->releaseAll();
    if (lastActive == pad) lastActive = nullptr;
    pad = nullptr;
    slots_.erase(found);
}

std::shared_ptr<FlxGamepad> FlxGamepadManager::padOf(int platformId) const {
    const auto found = slots_.find(platformId);
    return found == slots_.end() ? nullptr : getByID(found->second);
}

}  // namespace flixel::input::gamepad
