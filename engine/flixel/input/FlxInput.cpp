/*
 * Tracks codes in a map that holds only those that are down or have just been let go; a code
 * without an entry is up. press and release record events as they arrive, and advance, run before
 * a step's events, ages the previous step's edges. The queries all decide through matches, so the
 * overlap between states is defined in one place.
 */
#include "flixel/input/FlxInput.h"

namespace flixel::input {

void FlxInputStates::advance() {
    // A tap within one step leaves JUST_PRESSED with releaseQueued set. The next advance makes it
    // JUST_RELEASED, and the one after that makes it RELEASED and erases it.
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (entry.state == FlxInputState::JUST_PRESSED)
            entry.state = entry.releaseQueued ? FlxInputState::JUST_RELEASED : FlxInputState::PRESSED;
        else if (entry.state == FlxInputState::JUST_RELEASED)
            entry.state = FlxInputState::RELEASED;
        entry.releaseQueued = false;
        if (entry.state == FlxInputState::RELEASED)
            it = entries_.erase(it);
        else
            ++it;
    }
}

void FlxInputStates::press(int code) {
    // A new code gets an entry in state RELEASED here, so it passes the held check and becomes
    // JUST_PRESSED.
    Entry& entry = entries_[code];
    if (entry.state == FlxInputState::PRESSED || entry.state == FlxInputState::JUST_PRESSED) {
        // Down, up and down again within one step: it stays down.
        entry.releaseQueued = false;
        return;
    }
    entry.state = FlxInputState::JUST_PRESSED;
    entry.releaseQueued = false;
}

void FlxInputStates::release(int code) {
    const auto found = entries_.find(code);
    if (found == entries_.end()) return;
    Entry& entry = found->second;
    // The press has not been seen for a full step yet, so the release waits for advance instead of
    // overwriting it.
    if (entry.state == FlxInputState::JUST_PRESSED)
        entry.releaseQueued = true;
    else if (entry.state == FlxInputState::PRESSED)
        entry.state = FlxInputState::JUST_RELEASED;
}

void FlxInputStates::clearEdges() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        // A tap whose release is queued counts as up and is dropped, so it never shows as just
        // released.
        const bool stillDown = entry.state == FlxInputState::PRESSED ||
                               (entry.state == FlxInputState::JUST_PRESSED && !entry.releaseQueued);
        if (stillDown) {
            entry.state = FlxInputState::PRESSED;
            entry.releaseQueued = false;
            ++it;
        } else {
            it = entries_.erase(it);
        }
    }
}

// States overlap: JUST_PRESSED also answers to PRESSED, and JUST_RELEASED also to RELEASED.
bool FlxInputStates::matches(const Entry& entry, FlxInputState state) {
    switch (state) {
        case FlxInputState::PRESSED:
            return entry.state == FlxInputState::PRESSED || entry.state == FlxInputState::JUST_PRESSED;
        case FlxInputState::JUST_PRESSED:
            return entry.state == FlxInputState::JUST_PRESSED;
        case FlxInputState::JUST_RELEASED:
            return entry.state == FlxInputState::JUST_RELEASED;
        case FlxInputState::RELEASED:
            return entry.state == FlxInputState::RELEASED || entry.state == FlxInputState::JUST_RELEASED;
    }
    return false;
}

bool FlxInputStates::checkStatus(int code, FlxInputState state) const {
    const auto found = entries_.find(code);
    if (found == entries_.end()) return state == FlxInputState::RELEASED;
    return matches(found->second, state);
}

bool FlxInputStates::pressed(int code) const {
    return checkStatus(code, FlxInputState::PRESSED);
}

bool FlxInputStates::justPressed(int code) const {
    return checkStatus(code, FlxInputState::JUST_PRESSED);
}

bool FlxInputStates::justReleased(int code) const {
    return checkStatus(code, FlxInputState::JUST_RELEASED);
}

bool FlxInputStates::any(FlxInputState state) const {
    // Codes at rest have no entry to find, so this is answered by looking for one that is down.
    if (state == FlxInputState::RELEASED) return !any(FlxInputState::PRESSED);
    for (const auto& [code, entry] : entries_)
        if (matches(entry, state)) return true;
    return false;
}

// Asked for RELEASED, this lists only codes just let go, since codes at rest have no entry.
std::vector<int> FlxInputStates::codesIn(FlxInputState state) const {
    std::vector<int> codes;
    for (const auto& [code, entry] : entries_)
        if (matches(entry, state)) codes.push_back(code);
    return codes;
}

}  // namespace flixel::input
