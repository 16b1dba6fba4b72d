// Shows a line being edited inside a field of fixed width: the stretch around the caret, scrolled sideways.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "flixel/addons/ui/EditableText.h"
#include "flixel/text/FlxText.h"

namespace flixel::addons::ui {

class TextLineView {
public:
    explicit TextLineView(std::shared_ptr<text::FlxText> display) : display_(std::move(display)) {}

    // Lays the text out with its left edge at `left` in a window `inner` pixels wide, the caret kept inside.
    void show(const EditableText& editing, double left, double top, double inner);
    // Where the caret stands, and the caret position nearest to a point, in the display's own coordinates.
    double caretX(const EditableText& editing) const;
    std::size_t caretAt(double x) const;

    text::FlxText& display() { return *display_; }
    const std::shared_ptr<text::FlxText>& displaySprite() const { return display_; }

private:
    std::shared_ptr<text::FlxText> display_;
    std::string shown_;
    double left_ = 0;
    double scroll_ = 0;
};

}  // namespace flixel::addons::ui
