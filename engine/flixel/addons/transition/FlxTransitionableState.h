// A state that wipes the screen open when it starts and closed before it switches away.
#pragma once

#include <memory>

#include "flixel/FlxState.h"
#include "flixel/addons/transition/TransitionData.h"

namespace flixel::addons::transition {

class FlxTransitionableState : public FlxState {
public:
    // Kept across switches; the title screen sets them once.
    static std::shared_ptr<TransitionData> defaultTransIn;
    static std::shared_ptr<TransitionData> defaultTransOut;
    // Skip the next in-wipe (read by the next state's create) or the next out-wipe (read by switchTo).
    static bool skipNextTransIn;
    static bool skipNextTransOut;

    // A null argument takes the default in force now (a state built before the defaults exist has none).
    explicit FlxTransitionableState(std::shared_ptr<TransitionData> transIn = nullptr,
                                    std::shared_ptr<TransitionData> transOut = nullptr);

    std::shared_ptr<TransitionData> transIn;
    std::shared_ptr<TransitionData> transOut;

    // Starts the in-wipe unless skipped (the skip flag is used up either way).
    void create() override;
    // With an out-wipe due: starts it once and refuses; when it ends the switch goes through. Calls made
    // meanwhile only change where it goes.
    bool switchTo(const std::shared_ptr<FlxState>& next) override;

    bool transOutFinished() const { return outFinished_; }

private:
    bool outStarted_ = false;
    bool outFinished_ = false;
    std::shared_ptr<FlxState> outTarget_;
};

}  // namespace flixel::addons::transition
