/*
 * Keeps one list of functions for each kind of hook, and one for each update phase, in a single
 * shared registry. The registering methods store a function under its owner's name, and the run
 * methods call a copy of the matching list in order. The two held queries instead ask their
 * functions until one says yes. Nothing here locks, so registering and running must not overlap
 * across threads.
 */
#include "flixel/system/FlxHooks.h"

#include <algorithm>
#include <map>
#include <utility>

namespace flixel::system {

namespace {

// An ordered list with at most one function per owner. It is a vector searched from the front,
// because a map keyed by owner would run hooks by name and lose the registration order.
template <class Fn>
struct HookList {
    std::vector<std::pair<std::string, Fn>> entries;

    void set(const std::string& owner, Fn fn) {
        for (auto& entry : entries)
            if (entry.first == owner) {
                // Overwriting keeps the owner's place: with A and B registered, setting A again
                // still runs A before B.
                entry.second = std::move(fn);
                return;
            }
        entries.emplace_back(owner, std::move(fn));
    }
    void erase(const std::string& owner) {
        // remove_if keeps the remaining entries in order, so the other owners' hooks run in the
        // same sequence as before.
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == owner; }),
            entries.end());
    }
    // A copy, so a hook may register or remove hooks while running.
    std::vector<Fn> snapshot() const {
        std::vector<Fn> fns;
        // An empty function is skipped, as calling it would throw, yet its owner keeps its place
        // in the list. Because the caller runs the copy, a hook removed during a run is still
        // called in that run, and one added waits for the next. Whatever a hook captures must
        // therefore outlive the run in which it is removed.
        for (const auto& entry : entries)
            if (entry.second) fns.push_back(entry.second);
        return fns;
    }
};

struct Registry {
    // Filled on demand: a phase has no entry until something registers for it.
    std::map<FlxPhase, HookList<FlxHooks::StepFn>> phases;
    HookList<FlxHooks::InputFn> input;
    HookList<FlxHooks::Fn> switches;
    HookList<FlxHooks::Fn> inputResets;
    HookList<FlxHooks::Fn> gameCreated;
    HookList<FlxHooks::FocusFn> focus;
    HookList<FlxHooks::OverlayFn> overlays;
    HookList<FlxHooks::OverlayFn> windowOverlays;
    HookList<FlxHooks::HoldFn> holds;
    HookList<FlxHooks::HoldFn> inputHolds;
};

Registry& registry() {
    // Built at first use, so a hook can be registered during static initialization without
    // depending on the order in which source files are initialized.
    static Registry instance;
    return instance;
}

}  // namespace

void FlxHooks::on(FlxPhase phase, const std::string& owner, StepFn fn) {
    registry().phases[phase].set(owner, std::move(fn));
}
void FlxHooks::onInput(const std::string& owner, InputFn fn) {
    registry().input.set(owner, std::move(fn));
}
void FlxHooks::onSwitch(const std::string& owner, Fn fn) {
    registry().switches.set(owner, std::move(fn));
}
void FlxHooks::onInputReset(const std::string& owner, Fn fn) {
    registry().inputResets.set(owner, std::move(fn));
}
void FlxHooks::onGameCreated(const std::string& owner, Fn fn) {
    registry().gameCreated.set(owner, std::move(fn));
}
void FlxHooks::onFocusChange(const std::string& owner, FocusFn fn) {
    registry().focus.set(owner, std::move(fn));
}
void FlxHooks::onScreenOverlay(const std::string& owner, OverlayFn fn) {
    registry().overlays.set(owner, std::move(fn));
}
void FlxHooks::onWindowOverlay(const std::string& owner, OverlayFn fn) {
    registry().windowOverlays.set(owner, std::move(fn));
}
void FlxHooks::holdStateWhile(const std::string& owner, HoldFn fn) {
    registry().holds.set(owner, std::move(fn));
}

void FlxHooks::holdInputWhile(const std::string& owner, HoldFn fn) {
    registry().inputHolds.set(owner, std::move(fn));
}

// Drops the owner from every list, as one module may hook several places under the same name. A
// new list in Registry needs its own line here, or its hooks would outlive their owner's removal.
void FlxHooks::remove(const std::string& owner) {
    auto& r = registry();
    for (auto& [phase, list] : r.phases) list.erase(owner);
    r.input.erase(owner);
    r.switches.erase(owner);
    r.inputResets.erase(owner);
    r.gameCreated.erase(owner);
    r.focus.erase(owner);
    r.overlays.erase(owner);
    r.windowOverlays.erase(owner);
    r.holds.erase(owner);
    r.inputHolds.erase(owner);
}

void FlxHooks::runPhase(FlxPhase phase, double elapsed) {
    auto& phases = registry().phases;
    // Uses find rather than the index operator, so running a phase nobody registered for adds no
    // empty list.
    const auto found = phases.find(phase);
    if (found == phases.end()) return;
    for (const auto& fn : found->second.snapshot()) fn(elapsed);
}
void FlxHooks::runInput(const std::vector<backend::InputEvent>& events) {
    for (const auto& fn : registry().input.snapshot()) fn(events);
}
void FlxHooks::runSwitch() {
    for (const auto& fn : registry().switches.snapshot()) fn();
}
void FlxHooks::runInputReset() {
    for (const auto& fn : registry().inputResets.snapshot()) fn();
}
void FlxHooks::runGameCreated() {
    for (const auto& fn : registry().gameCreated.snapshot()) fn();
}
void FlxHooks::runFocusChange(bool focused) {
    for (const auto& fn : registry().focus.snapshot()) fn(focused);
}
void FlxHooks::runScreenOverlay(backend::DrawList& screen) {
    for (const auto& fn : registry().overlays.snapshot()) fn(screen);
}
void FlxHooks::runWindowOverlay(backend::DrawList& window) {
    for (const auto& fn : registry().windowOverlays.snapshot()) fn(window);
}
bool FlxHooks::stateHeld() {
    // Stops at the first function that answers true, so later ones are not asked. A hold function
    // should just report its state and not count on being called each time. With no functions
    // registered the answer is false.
    for (const auto& fn : registry().holds.snapshot())
        if (fn()) return true;
    return false;
}
bool FlxHooks::inputHeld() {
    // The same early stop applies here, over a separate list: holding the input does not by itself
    // hold the state.
    for (const auto& fn : registry().inputHolds.snapshot())
        if (fn()) return true;
    return false;
}

}  // namespace flixel::system
