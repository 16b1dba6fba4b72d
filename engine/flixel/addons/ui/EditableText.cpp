/*
 * Holds the text, caret and selection of an input field and maps between caret positions and
 * pixels in a laid-out line. Edits work on decoded code points, so the caret is an index from 0 to
 * the text's length, and the selection is either everything or nothing. Typing and deleting go
 * through removeSelection(), so a selected text is replaced or removed whole.
 */
#include "flixel/addons/ui/EditableText.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>

namespace flixel::addons::ui {

namespace {

// Covers the C0 controls, DEL and the C1 range, so line breaks and tabs count as controls too.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

void EditableText::setText(const std::string& utf8) {
    text_ = openfl::text::decodeUtf8(utf8);
    caret_ = text_.size();
    allSelected_ = false;
}

std::string EditableText::text() const {
    return openfl::text::encodeUtf8(text_);
}

void EditableText::setCaret(std::size_t position) {
    caret_ = std::min(position, text_.size());
    allSelected_ = false;
}

void EditableText::selectAll() {
    allSelected_ = !text_.empty();
    caret_ = text_.size();
}

bool EditableText::removeSelection() {
    if (!allSelected_) return false;
    text_.clear();
    caret_ = 0;
    allSelected_ = false;
    return true;
}

void EditableText::type(const std::string& utf8) {
    std::u32string typed = openfl::text::decodeUtf8(utf8);
    typed.erase(std::remove_if(typed.begin(), typed.end(), isControl), typed.end());
    if (typed.empty()) return;
    // Control characters are gone by now, so input made only of them leaves the selection alone.
    removeSelection();
    text_.insert(caret_, typed);
    caret_ += typed.size();
}

void EditableText::backspace() {
    if (removeSelection() || caret_ == 0) return;
    text_.erase(--caret_, 1);
}

void EditableText::deleteForward() {
    if (removeSelection()) return;
    if (caret_ < text_.size()) text_.erase(caret_, 1);
}

bool EditableText::editKey(int keycode) {
    switch (keycode) {
        case SDLK_BACKSPACE:
            backspace();
            return true;
        case SDLK_DELETE:
            deleteForward();
            return true;
        case SDLK_HOME:
            setCaret(0);
            return true;
        case SDLK_END:
            setCaret(text_.size());
            return true;
        case SDLK_LEFT:
            // Out of a selection the caret goes to its start, as the usual fields do.
            setCaret(allSelected_ ? 0 : caret_ > 0 ? caret_ - 1 : 0);
            return true;
        case SDLK_RIGHT:
            // caret_ + 1 may pass the end; setCaret() clamps it.
            setCaret(allSelected_ ? text_.size() : caret_ + 1);
            return true;
        default:
            return false;
    }
}

int caretPixel(const openfl::text::TextLayout& layout, std::size_t caret) {
    constexpr int gutter = openfl::text::TextLayout::gutter;
    if (layout.lines.empty()) return gutter;
    const auto& line = layout.lines.front();
    // Takes the first glyph at or after the caret, so an index with no glyph of its own gets the
    // next one's left edge.
    for (const auto& glyph : line.glyphs)
        if (glyph.index >= caret) return glyph.x;
    return gutter + line.width;
}

std::size_t caretIndexAt(const openfl::text::TextLayout& layout, double x) {
    if (layout.lines.empty()) return 0;
    const auto& glyphs = layout.lines.front().glyphs;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const int left = caretPixel(layout, glyphs[i].index);
        const int right = caretPixel(layout, glyphs[i].index + 1);
        // A click goes to the nearer side: for a glyph from 2 to 12 the middle is 7, so x 6 lands
        // before it and x 8 moves on.
        if (x < (left + right) / 2.0) return glyphs[i].index;
    }
    return layout.text.size();
}

}  // namespace flixel::addons::ui
