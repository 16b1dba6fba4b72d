// A state opened over another (pause menu, game over), drawn on a rectangle of its own background.
#pragma once

#include <cstdint>
#include <functional>

#include "flixel/FlxState.h"

namespace flixel {

class FlxSubState : public FlxState {
public:
    explicit FlxSubState(std::uint32_t bgColor = 0x00000000) : bgColor_(bgColor) {}

    std::function<void()> openCallback;
    std::function<void()> closeCallback;

    // Asks the parent to close this sub-state.
    void close();
    FlxState* parentState() const { return parent_; }

    std::uint32_t getBgColor() const override { return bgColor_; }
    void setBgColor(std::uint32_t argb) override { bgColor_ = argb; }
    bool isSubState() const override { return true; }

    void draw() override;

private:
    friend class FlxState;
    FlxState* parent_ = nullptr;
    std::uint32_t bgColor_;
};

}  // namespace flixel
