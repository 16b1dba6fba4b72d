#include "flixel/addons/ui/FlxUICheckBox.h"

#include <algorithm>
#include <cmath>

#include "flixel/addons/ui/UIEvents.h"
#include "flixel/ui/UIGlyphs.h"
#include "flixel/ui/WidgetParts.h"

namespace flixel::addons::ui {

using flixel::ui::placePart;
using flixel::ui::UIPointer;

namespace {

constexpr int boxSide = 11;
constexpr double labelGap = 4;
constexpr std::uint32_t edgeColor = 0xFF5A5F6E, insideColor = 0xFFFFFFFF, markColor = 0xFF1F6F3A;
constexpr std::uint32_t labelColor = 0xFF20232B;

}  // namespace

FlxUICheckBox::FlxUICheckBox(double x, double y, const char* box, const char* check, const std::string& label,
                             int labelWidth)
    : FlxSprite(x, y),
      box_(std::make_shared<FlxSprite>()),
      inside_(std::make_shared<FlxSprite>()),
      mark_(std::make_shared<FlxSprite>()) {
    if (box) {
        box_->loadGraphic(box);
        inside_->visible = false;
    } else {
        box_->makeGraphic(boxSide, boxSide, edgeColor);
        inside_->makeGraphic(boxSide - 2, boxSide - 2, insideColor);
    }
    if (check) {
        mark_->loadGraphic(check);
    } else {
        mark_->loadGraphic(flixel::ui::UIGlyphs::checkMark());
        mark_->color = markColor;
    }
    label_ = std::make_shared<FlxUIText>(0, 0, labelWidth, label, 8);
    label_->setFormat(label_->font(), 8, labelColor);
    width = box_->width + labelGap + label_->width;
    height = std::max(box_->height, label_->height);
    placeParts();
}

void FlxUICheckBox::placeParts() {
    placePart(*box_, *this, 0, 0);
    placePart(*inside_, *this, 1, 1);
    placePart(*mark_, *this, std::floor((box_->width - mark_->width) / 2),
              std::floor((box_->height - mark_->height) / 2));
    placePart(*label_, *this, box_->width + labelGap,
              std::min(0.0, std::floor((box_->height - label_->height) / 2)));
}

bool FlxUICheckBox::pointerOver(const UIPointer& pointer) const {
    return pointer.over(*box_) || pointer.over(*label_);
}

void FlxUICheckBox::update(double elapsed) {
    FlxSprite::update(elapsed);
    placeParts();
    const auto pointer = UIPointer::seenBy(*this);
    const bool over = pointerOver(pointer);
    if (pointer.justPressed && over) pressedOnIt_ = true;
    if (!pointer.justReleased && pointer.pressed) return;
    const bool clicked = pointer.justReleased && pressedOnIt_ && over;
    pressedOnIt_ = false;
    if (!clicked) return;
    checked_ = !checked_;
    if (callback) callback();
    UIEvents::send(CLICK_EVENT, shared_from_this(), haxe::Dynamic(checked_));
}

void FlxUICheckBox::draw() {
    if (destroyed_) return;
    placeParts();
    box_->draw();
    if (inside_->visible) inside_->draw();
    if (checked_) mark_->draw();
    label_->draw();
}

void FlxUICheckBox::destroy() {
    if (destroyed_) return;
    for (const auto& part : {box_, inside_, mark_}) part->destroy();
    label_->destroy();
    FlxSprite::destroy();
}

}  // namespace flixel::addons::ui
