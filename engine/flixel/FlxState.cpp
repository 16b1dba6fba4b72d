/*
 * Runs a state together with the sub-state stacked over it, each of which can hold another.
 * Opening and closing only record a request; tryUpdate applies it between the state's own update
 * and the sub-state's, so the stack does not change in the middle of an update.
 */
#include "flixel/FlxState.h"

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/system/FlxHooks.h"

namespace flixel {

void FlxState::openSubState(std::shared_ptr<FlxSubState> sub) {
    requestedSubState_ = std::move(sub);
    // The flag tells a request for no sub-state from no request at all, as both leave the pointer
    // null.
    subStateRequested_ = true;
}

void FlxState::closeSubState() {
    requestedSubState_ = nullptr;
    subStateRequested_ = true;
}

bool FlxState::switchTo(const std::shared_ptr<FlxState>&) {
    return true;
}

std::uint32_t FlxState::getBgColor() const {
    return FlxG::cameras.bgColor();
}

void FlxState::setBgColor(std::uint32_t argb) {
    FlxG::cameras.setBgColor(argb);
}

void FlxState::tryUpdate(double elapsed) {
    // Decided before the request is applied: a state whose sub-state closes in this call stays
    // held until the next one, while a newly opened sub-state is updated at once.
    const bool held = subState || (!isSubState() && system::FlxHooks::stateHeld());
    if (persistentUpdate || !held) update(elapsed);
    if (subStateRequested_) applySubStateRequest();
    if (subState) subState->tryUpdate(elapsed);
}

void FlxState::applySubStateRequest() {
    // Cleared before any callback runs, so a request made inside closeCallback or create survives
    // for the next tryUpdate.
    subStateRequested_ = false;
    auto next = std::move(requestedSubState_);
    requestedSubState_ = nullptr;
    if (subState && subState != next) {
        // The local pointer keeps the sub-state alive through its callback and destroy, while
        // subState already reads as empty.
        auto closing = std::move(subState);
        subState = nullptr;
        if (closing->closeCallback) closing->closeCallback();
        if (destroySubStates) closing->destroy();
    }
    if (!next) return;
    // Set along with the parent before create, so that close() already works from inside it.
    subState = next;
    next->parent_ = this;
    // The pause menu must not take the key that opened it.
    if (!persistentUpdate) system::FlxHooks::runInputReset();
    // A sub-state kept (not destroyed) and opened again is not created a second time.
    if (!next->created_) {
        next->created_ = true;
        next->create();
    }
    if (next->openCallback) next->openCallback();
}

void FlxState::draw() {
    if (destroyed_) return;
    if (persistentDraw || !subState) FlxGroup::draw();
    if (subState) subState->draw();
}

void FlxState::destroy() {
    if (destroyed_) return;
    // Destroyed whatever destroySubStates says, and without its closeCallback.
    if (subState) {
        auto sub = std::move(subState);
        subState = nullptr;
        sub->destroy();
    }
    requestedSubState_ = nullptr;
    subStateRequested_ = false;
    FlxGroup::destroy();
}

void FlxSubState::close() {
    // A sub-state that is not the open one must not close whichever is.
    if (parent_ && parent_->subState.get() == this) parent_->closeSubState();
}

void FlxSubState::draw() {
    if (destroyed_) return;
    const CameraList& targets = cameras ? *cameras : FlxCamera::defaultCameras;
    // The background goes in first, over what the parent drew and under this sub-state's own
    // objects.
    for (const auto& camera : targets)
        if (camera && camera->visible && camera->exists)
            camera->drawList.addRect(static_cast<float>(camera->x), static_cast<float>(camera->y),
                                     static_cast<float>(camera->width), static_cast<float>(camera->height),
                                     bgColor_);
    FlxState::draw();
}

}  // namespace flixel
