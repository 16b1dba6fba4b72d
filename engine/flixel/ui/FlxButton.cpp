/*
 * Shows a button as three layers, the sprite itself as the edge, a tinted face one pixel inside it
 * and a text label, and turns pointer state into clicks. update remembers whether a press began on
 * the button, derives the status from that and runs the callback; placeLabel carries the status
 * over to the parts.
 */
#include "flixel/ui/FlxButton.h"

#include <cmath>

#include "flixel/ui/UIPointer.h"
#include "flixel/ui/WidgetParts.h"

namespace flixel::ui {

namespace {

constexpr std::uint32_t edgeColor = 0xFF5A5F6E;
// Indexed by status_, so the order must match NORMAL, HIGHLIGHT, PRESSED.
constexpr std::uint32_t faceColors[] = {0xFFE4E6EC, 0xFFF6F7FA, 0xFFB9BDC9};
constexpr std::uint32_t labelColor = 0xFF20232B;

}  // namespace

FlxButton::FlxButton(double x, double y, const std::string& text, std::function<void()> onClick)
    : FlxSprite(x, y), onClick(std::move(onClick)), face_(std::make_shared<FlxSprite>()) {
    label = std::make_shared<text::FlxText>(0, 0, 80, text, 8);
    label->setFormat(label->font(), 8, labelColor, "center");
    resize(80, 20);
}

void FlxButton::resize(int newWidth, int newHeight) {
    makeGraphic(newWidth, newHeight, edgeColor);
    face_->makeGraphic(std::max(0, newWidth - 2), std::max(0, newHeight - 2), 0xFFFFFFFF);
    label->setFieldWidth(newWidth);
    placeLabel();
}

void FlxButton::placeLabel() {
    placePart(*face_, *this, 1, 1);
    face_->color = faceColors[status_];
    placePart(*label, *this, 0, std::floor((height - label->height) / 2) + (status_ == PRESSED ? 1 : 0));
}

void FlxButton::update(double elapsed) {
    FlxSprite::update(elapsed);
    const auto pointer = UIPointer::seenBy(*this);
    const bool over = pointer.over(*this);
    if (pointer.justPressed && over) pressedOnIt_ = true;
    bool clicked = false;
    // The click is decided before the flag is cleared; a press released elsewhere clears it
    // without a click.
    if (pointer.justReleased || !pointer.pressed) {
        clicked = pointer.justReleased && pressedOnIt_ && over;
        pressedOnIt_ = false;
    }
    status_ = over && pressedOnIt_ ? PRESSED : over && !pointer.pressed ? HIGHLIGHT : NORMAL;
    placeLabel();
    // Runs last, after status and layout have been updated for this step.
    if (clicked && onClick) onClick();
}

void FlxButton::draw() {
    if (destroyed_) return;
    placeLabel();
    FlxSprite::draw();
    face_->draw();
    label->draw();
}

void FlxButton::destroy() {
    if (destroyed_) return;
    label->destroy();
    face_->destroy();
    FlxSprite::destroy();
}

}  // namespace flixel::ui
