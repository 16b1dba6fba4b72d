#include "flixel/addons/ui/FlxUIInputText.h"

#include <cmath>

#include "flixel/addons/ui/FieldInput.h"
#include "flixel/addons/ui/TextInputSwitch.h"
#include "flixel/text/FlxText.h"
#include "flixel/ui/UIPointer.h"
#include "flixel/ui/WidgetParts.h"

namespace flixel::addons::ui {

using flixel::ui::matchView;
using flixel::ui::placePart;
using flixel::ui::UIPointer;

namespace {

constexpr std::uint32_t edgeColor = 0xFF70778A, focusEdgeColor = 0xFF2F6FD6;
constexpr std::uint32_t insideColor = 0xFFFFFFFF, textColor = 0xFF101218;
constexpr double padding = 2;

std::shared_ptr<text::FlxText> makeDisplay(int size) {
    auto display = std::make_shared<text::FlxText>(0, 0, 0, "", size);
    display->setFormat(display->font(), size, textColor);
    return display;
}

}  // namespace

FlxUIInputText::FlxUIInputText(double x, double y, int width, const std::string& text, int size)
    : FlxSprite(x, y),
      view_(makeDisplay(size)),
      inside_(std::make_shared<FlxSprite>()),
      caret_(std::make_shared<FlxSprite>()) {
    FieldInput::listen();
    editing_.setText(text);
    const int fieldHeight = static_cast<int>(view_.display().height) + 2;
    makeGraphic(width, fieldHeight, 0xFFFFFFFF);
    inside_->makeGraphic(std::max(0, width - 2), fieldHeight - 2, insideColor);
    caret_->makeGraphic(1, std::max(1, fieldHeight - 4), textColor);
    placeParts();
}

FlxUIInputText::~FlxUIInputText() {
    TextInputSwitch::want(this, false);
}

void FlxUIInputText::setHasFocus(bool focus) {
    if (hasFocus_ == focus) return;
    hasFocus_ = focus;
    blink_ = 0;
    TextInputSwitch::want(this, focus);
}

void FlxUIInputText::update(double elapsed) {
    FlxSprite::update(elapsed);
    blink_ += elapsed;
    const auto pointer = UIPointer::seenBy(*this);
    if (pointer.justPressed) {
        const bool over = pointer.over(*this);
        setHasFocus(over);
        if (over) {
            placeParts();
            editing_.setCaret(view_.caretAt(pointer.worldX(*this)));
        }
    }
    if (hasFocus_) takeTyping();
    placeParts();
}

void FlxUIInputText::takeTyping() {
    for (const auto& event : FieldInput::thisStep()) {
        if (event.type == backend::InputEventType::TextInput)
            editing_.type(event.text);
        else
            editing_.editKey(event.key);
        blink_ = 0;
    }
}

void FlxUIInputText::placeParts() {
    color = hasFocus_ ? focusEdgeColor : edgeColor;
    placePart(*inside_, *this, 1, 1);
    auto& display = view_.display();
    view_.show(editing_, x + 1 + padding, y + std::floor((height - display.height) / 2),
               width - 2 - 2 * padding);
    matchView(display, *this);
    placePart(*caret_, *this, 0, 2);
    caret_->x = std::floor(view_.caretX(editing_));
    caret_->visible = hasFocus_ && std::fmod(blink_, 1.0) < 0.6;
}

void FlxUIInputText::draw() {
    if (destroyed_) return;
    placeParts();
    FlxSprite::draw();
    inside_->draw();
    view_.display().draw();
    if (caret_->visible) caret_->draw();
}

void FlxUIInputText::destroy() {
    if (destroyed_) return;
    setHasFocus(false);
    view_.display().destroy();
    inside_->destroy();
    caret_->destroy();
    FlxSprite::destroy();
}

}  // namespace flixel::addons::ui
