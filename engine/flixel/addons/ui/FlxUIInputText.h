// A one-line text field: a click gives it the keyboard, a click elsewhere takes it away; focused, it takes
// typed text, Backspace, Delete, Home, End and the caret arrows, while the screen still sees every key.
#pragma once

#include <memory>
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/EditableText.h"
#include "flixel/addons/ui/TextLineView.h"

namespace flixel::addons::ui {

class FlxUIInputText : public FlxSprite {
public:
    FlxUIInputText(double x = 0, double y = 0, int width = 150, const std::string& text = "", int size = 8);
    ~FlxUIInputText() override;

    std::string name;

    std::string text() const { return editing_.text(); }
    // From code: no event, the caret goes to the end.
    void setText(const std::string& text) { editing_.setText(text); }
    bool hasFocus() const { return hasFocus_; }
    void setHasFocus(bool focus);
    std::size_t caretIndex() const { return editing_.caret(); }

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void takeTyping();
    void placeParts();

    EditableText editing_;
    TextLineView view_;
    std::shared_ptr<FlxSprite> inside_;
    std::shared_ptr<FlxSprite> caret_;
    bool hasFocus_ = false;
    double blink_ = 0;
};

}  // namespace flixel::addons::ui
