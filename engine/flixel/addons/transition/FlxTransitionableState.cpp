/*
 * Delays a state switch until a closing wipe has run. create() plays the opening wipe; switchTo()
 * answers false while the closing one runs and keeps the requested state in outTarget_, and the
 * wipe's callback then asks FlxG for the switch again with outFinished_ set.
 */
#include "flixel/addons/transition/FlxTransitionableState.h"

#include "flixel/FlxG.h"
#include "flixel/addons/transition/TransitionWipe.h"
#include "flixel/system/FlxHooks.h"

namespace flixel::addons::transition {

std::shared_ptr<TransitionData> FlxTransitionableState::defaultTransIn;
std::shared_ptr<TransitionData> FlxTransitionableState::defaultTransOut;
bool FlxTransitionableState::skipNextTransIn = false;
bool FlxTransitionableState::skipNextTransOut = false;

FlxTransitionableState::FlxTransitionableState(std::shared_ptr<TransitionData> in,
                                               std::shared_ptr<TransitionData> out)
    : transIn(in ? std::move(in) : defaultTransIn), transOut(out ? std::move(out) : defaultTransOut) {}

void FlxTransitionableState::create() {
    FlxState::create();
    const bool skip = skipNextTransIn;
    skipNextTransIn = false;
    if (transIn && !skip && transIn->type != TransitionType::NONE)
        TransitionWipe::start(*transIn, true, nullptr);
}

bool FlxTransitionableState::switchTo(const std::shared_ptr<FlxState>& next) {
    if (outFinished_ || !transOut || transOut->type == TransitionType::NONE) {
        skipNextTransOut = false;
        return true;
    }
    if (skipNextTransOut && !outStarted_) {
        skipNextTransOut = false;
        return true;
    }
    // A target that is replaced will not be shown, so it is destroyed; asking for the same one
    // again must leave it alive.
    if (outTarget_ && outTarget_ != next) outTarget_->destroy();
    outTarget_ = next;
    if (!outStarted_) {
        outStarted_ = true;
        // The running wipe keeps this callback in static storage, so a weak pointer stops it from
        // holding the state alive.
        const std::weak_ptr<FlxState> self = std::static_pointer_cast<FlxState>(shared_from_this());
        TransitionWipe::start(*transOut, false, [self] {
            const auto state = std::static_pointer_cast<FlxTransitionableState>(self.lock());
            if (!state || FlxG::state() != state) return;
            state->outFinished_ = true;
            FlxG::switchState(std::move(state->outTarget_));
        });
    }
    return false;
}

}  // namespace flixel::addons::transition
