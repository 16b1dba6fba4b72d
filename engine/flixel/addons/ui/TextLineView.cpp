/*
 * Scrolls a text sprite sideways behind a clip window so the caret stays in view. show sets the
 * offsets that caretX and caretAt convert with, so it has to run before them.
 */
#include "flixel/addons/ui/TextLineView.h"

#include <algorithm>

namespace flixel::addons::ui {

void TextLineView::show(const EditableText& editing, double left, double top, double inner) {
    const std::string text = editing.text();
    if (text != shown_ || display_->text() != text) {
        display_->setText(text);
        shown_ = text;
    }
    left_ = left;
    const double caret = caretPixel(display_->layout(), editing.caret());
    // With inner 100 and a text 200 wide, a caret at 130 moves the scroll from 0 to 30; a later
    // caret at 20 moves it back to 20.
    if (caret - scroll_ > inner) scroll_ = caret - inner;
    if (caret - scroll_ < 0) scroll_ = caret;
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, display_->width - inner));
    display_->clipRect = math::FlxRect(scroll_, 0, inner, display_->height);
    display_->setPosition(left - scroll_, top);
}

double TextLineView::caretX(const EditableText& editing) const {
    return left_ - scroll_ + caretPixel(display_->layout(), editing.caret());
}

std::size_t TextLineView::caretAt(double x) const {
    return caretIndexAt(display_->layout(), x - left_ + scroll_);
}

}  // namespace flixel::addons::ui
