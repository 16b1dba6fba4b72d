// A screen of the game: a group with create, sub-states over it and the switch request.
#pragma once

#include <cstdint>
#include <memory>

#include "flixel/group/FlxGroup.h"

namespace flixel {

class FlxSubState;

class FlxState : public group::FlxGroup {
public:
    explicit FlxState(int maxSize = 0) : FlxGroup(maxSize) {}

    // Keep updating (or drawing) while a sub-state is open.
    bool persistentUpdate = false;
    bool persistentDraw = true;
    // A closed or replaced sub-state is destroyed.
    bool destroySubStates = true;
    // The open sub-state (applied at the step's state update, after this state's own update).
    std::shared_ptr<FlxSubState> subState;

    // Builds the screen's objects; runs once, before its first update.
    virtual void create() {}
    // Records a request; the sub-state opens after this state's next update (a later request
    // replaces it).
    virtual void openSubState(std::shared_ptr<FlxSubState> sub);
    // Records a request for none.
    virtual void closeSubState();
    // Called by FlxG::switchState; false refuses (or postpones) the switch.
    virtual bool switchTo(const std::shared_ptr<FlxState>& next);
    virtual void onFocus() {}
    virtual void onFocusLost() {}
    // The window changed size (the logical size stays).
    virtual void onResize(int width, int height) {
        (void)width;
        (void)height;
    }

    // The cameras' background.
    virtual std::uint32_t getBgColor() const;
    virtual void setBgColor(std::uint32_t argb);

    // The state's update when it keeps updating or nothing holds it; then a pending sub-state request
    // is applied; then the sub-state's, recursively.
    void tryUpdate(double elapsed);
    void draw() override;
    void destroy() override;

    // The root state (not a sub-state) whose hold by a transition counts.
    virtual bool isSubState() const { return false; }

private:
    void applySubStateRequest();

    bool created_ = false;
    std::shared_ptr<FlxSubState> requestedSubState_;
    bool subStateRequested_ = false;
};

}  // namespace flixel
