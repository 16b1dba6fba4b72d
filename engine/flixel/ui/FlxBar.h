// A bar sprite that fills from one side by how far a tracked value lies between its bounds.
#pragma once

#include <functional>

#include "flixel/FlxSprite.h"
#include "flixel/util/FlxColor.h"

namespace flixel::ui {

enum class FlxBarFillDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

class FlxBar : public FlxSprite {
public:
    // value: read at every update of the bar (the tracked field); none keeps the value set by hand.
    FlxBar(double x = 0, double y = 0, FlxBarFillDirection direction = FlxBarFillDirection::LEFT_TO_RIGHT,
           int width = 100, int height = 10, std::function<double()> value = nullptr, double min = 0,
           double max = 100, bool showBorder = false);

    // Empty and filled colours, with an optional one-pixel border.
    FlxBar& createFilledBar(util::FlxColor empty, util::FlxColor fill, bool showBorder = false,
                            util::FlxColor border = util::FlxColor::WHITE);

    double value() const { return value_; }
    // Clamped to [min, max].
    void setValue(double value);
    double min() const { return min_; }
    double max() const { return max_; }
    void setRange(double min, double max);
    // floor((value - min) / (max - min) x 100).
    int percent() const;
    FlxBarFillDirection fillDirection() const { return direction_; }
    void setFillDirection(FlxBarFillDirection direction);
    // The pixels the fill covers along the bar.
    int filledLength() const;

    void update(double elapsed) override;

private:
    void redraw();

    FlxBarFillDirection direction_;
    int barWidth_, barHeight_;
    std::function<double()> tracked_;
    double min_, max_;
    double value_ = 0;
    bool border_ = false;
    util::FlxColor emptyColor_ = 0xFF005100;
    util::FlxColor fillColor_ = 0xFF00F400;
    util::FlxColor borderColor_ = util::FlxColor::WHITE;
    int drawnFill_ = -1;
    std::shared_ptr<openfl::display::BitmapData> bitmap_;
};

}  // namespace flixel::ui
