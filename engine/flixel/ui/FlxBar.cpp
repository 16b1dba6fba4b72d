/*
 * Paints a progress bar into a bitmap of its own and hands that bitmap to the sprite once. Every
 * change of value ends in redraw, which turns the value into a whole percent, then into a fill
 * length in pixels, and repaints only if that length differs from the last one drawn. Changes that
 * can leave the length alone, such as new colours or a new direction, must first reset drawnFill_
 * to -1 to force the repaint.
 */
#include "flixel/ui/FlxBar.h"

#include <algorithm>
#include <cmath>

#include "openfl/display/BitmapData.h"

namespace flixel::ui {

FlxBar::FlxBar(double x, double y, FlxBarFillDirection direction, int width, int height,
               std::function<double()> value, double min, double max, bool showBorder)
    : FlxSprite(x, y),
      direction_(direction),
      barWidth_(std::max(1, width)),
      barHeight_(std::max(1, height)),
      tracked_(std::move(value)),
      min_(min),
      max_(max),
      border_(showBorder) {
    // Bounds given in reverse are swapped, because std::clamp in setValue needs min_ to be no
    // greater than max_.
    if (max_ < min_) std::swap(min_, max_);
    value_ = min_;
    if (tracked_) setValue(tracked_());
    redraw();
}

FlxBar& FlxBar::createFilledBar(util::FlxColor empty, util::FlxColor fill, bool showBorder,
                                util::FlxColor border) {
    emptyColor_ = empty;
    fillColor_ = fill;
    border_ = showBorder;
    borderColor_ = border;
    drawnFill_ = -1;
    redraw();
    return *this;
}

void FlxBar::setValue(double value) {
    // NaN would pass through std::clamp unchanged and spoil the later conversion to int, so it
    // becomes the minimum.
    value_ = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
    redraw();
}

void FlxBar::setRange(double min, double max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    setValue(value_);
}

int FlxBar::percent() const {
    // Equal bounds would divide by zero; the clamped value then equals both, so the bar counts as
    // full.
    if (!(max_ > min_)) return value_ >= max_ ? 100 : 0;
    return static_cast<int>(std::floor((value_ - min_) / (max_ - min_) * 100));
}

void FlxBar::setFillDirection(FlxBarFillDirection direction) {
    direction_ = direction;
    drawnFill_ = -1;
    redraw();
}

int FlxBar::filledLength() const {
    const bool horizontal =
        direction_ == FlxBarFillDirection::LEFT_TO_RIGHT || direction_ == FlxBarFillDirection::RIGHT_TO_LEFT;
    const int inset = border_ ? 2 : 0;
    const int length = std::max(0, (horizontal ? barWidth_ : barHeight_) - inset);
    // Works from the whole percent: 57 percent of a 98-pixel inner length is 55.86, drawn as 55
    // pixels.
    return static_cast<int>(std::floor(percent() / 100.0 * length));
}

void FlxBar::update(double elapsed) {
    if (tracked_) setValue(tracked_());
    FlxSprite::update(elapsed);
}

void FlxBar::redraw() {
    const int fill = filledLength();
    if (fill == drawnFill_ && bitmap_) return;
    drawnFill_ = fill;
    const bool first = !bitmap_;
    if (first) bitmap_ = std::make_shared<openfl::display::BitmapData>(barWidth_, barHeight_);
    auto& bitmap = bitmap_;
    bitmap->fillRect(0, 0, barWidth_, barHeight_, border_ ? borderColor_.value : emptyColor_.value);
    const int inset = border_ ? 1 : 0;
    const int innerW = std::max(0, barWidth_ - 2 * inset), innerH = std::max(0, barHeight_ - 2 * inset);
    bitmap->fillRect(inset, inset, innerW, innerH, emptyColor_.value);
    switch (direction_) {
        case FlxBarFillDirection::LEFT_TO_RIGHT:
            bitmap->fillRect(inset, inset, fill, innerH, fillColor_.value);
            break;
        case FlxBarFillDirection::RIGHT_TO_LEFT:
            // Anchored to the right edge: width 100 with a border and a fill of 49 starts at 1 +
            // 98 - 49 = 50.
            bitmap->fillRect(inset + innerW - fill, inset, fill, innerH, fillColor_.value);
            break;
        case FlxBarFillDirection::TOP_TO_BOTTOM:
            bitmap->fillRect(inset, inset, innerW, fill, fillColor_.value);
            break;
        case FlxBarFillDirection::BOTTOM_TO_TOP:
            bitmap->fillRect(inset, inset + innerH - fill, innerW, fill, fillColor_.value);
            break;
    }
    if (first) loadGraphic(graphics::FlxGraphic::fromBitmapData(bitmap));
}

}  // namespace flixel::ui
