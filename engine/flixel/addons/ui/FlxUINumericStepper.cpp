#include "flixel/addons/ui/FlxUINumericStepper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flixel/addons/ui/UIEvents.h"
#include "flixel/ui/WidgetParts.h"

namespace flixel::addons::ui {

using flixel::ui::FlxButton;
using flixel::ui::placePart;

namespace {

constexpr int boxWidth = 40, side = 13;
constexpr std::uint32_t edgeColor = 0xFF70778A, insideColor = 0xFFFFFFFF, textColor = 0xFF101218;

// Sums of decimal steps in binary drift (0.1 + 0.2); ten decimals are more than any stepper shows.
double withoutDrift(double value) {
    return std::round(value * 1e10) / 1e10;
}

}  // namespace

FlxUINumericStepper::FlxUINumericStepper(double x, double y, double step, double defaultValue, double min,
                                         double max, int decimals)
    : FlxSprite(x, y),
      step(step),
      min(min),
      max(max),
      decimals(std::clamp(decimals, 0, 10)),
      box_(std::make_shared<FlxSprite>()),
      inside_(std::make_shared<FlxSprite>()) {
    box_->makeGraphic(boxWidth, side, edgeColor);
    inside_->makeGraphic(boxWidth - 2, side - 2, insideColor);
    text_ = std::make_shared<FlxUIText>(0, 0, boxWidth - 4, "", 8);
    text_->setFormat(text_->font(), 8, textColor, "right");
    plus_ = std::make_shared<FlxButton>(0, 0, "+", [this] { stepBy(this->step); });
    minus_ = std::make_shared<FlxButton>(0, 0, "-", [this] { stepBy(-this->step); });
    plus_->resize(side, side);
    minus_->resize(side, side);
    width = boxWidth + 2 * side + 2;
    height = side;
    setValue(defaultValue);
    placeParts();
}

void FlxUINumericStepper::setValue(double value) {
    value_ = std::isnan(value) ? min : std::clamp(value, std::min(min, max), std::max(min, max));
    text_->setText(shownText());
}

std::string FlxUINumericStepper::shownText() const {
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.*f", decimals, value_);
    std::string text = shown;
    // A tiny negative shown as zero keeps no sign.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

void FlxUINumericStepper::stepBy(double amount) {
    setValue(withoutDrift(value_ + amount));
    UIEvents::send(CHANGE_EVENT, shared_from_this(), haxe::Dynamic(value_));
}

void FlxUINumericStepper::placeParts() {
    placePart(*box_, *this, 0, 0);
    placePart(*inside_, *this, 1, 1);
    placePart(*text_, *this, 2, std::floor((side - text_->height) / 2));
    placePart(*plus_, *this, boxWidth + 1, 0);
    placePart(*minus_, *this, boxWidth + 2 + side, 0);
}

void FlxUINumericStepper::update(double elapsed) {
    FlxSprite::update(elapsed);
    placeParts();
    plus_->update(elapsed);
    minus_->update(elapsed);
}

void FlxUINumericStepper::draw() {
    if (destroyed_) return;
    placeParts();
    box_->draw();
    inside_->draw();
    text_->draw();
    plus_->draw();
    minus_->draw();
}

void FlxUINumericStepper::destroy() {
    if (destroyed_) return;
    for (const auto& part : {box_, inside_}) part->destroy();
    text_->destroy();
    plus_->destroy();
    minus_->destroy();
    FlxSprite::destroy();
}

}  // namespace flixel::addons::ui
