// One line of editable text with a caret: typed text, Backspace, Delete, Home, End and the caret arrows.
#pragma once

#include <cstddef>
#include <string>

#include "openfl/text/TextLayout.h"

namespace flixel::addons::ui {

class EditableText {
public:
    // The caret goes to the end.
    void setText(const std::string& utf8);
    std::string text() const;
    const std::u32string& codepoints() const { return text_; }
    bool empty() const { return text_.empty(); }

    // Between characters: 0 is before the first, length() after the last.
    std::size_t caret() const { return caret_; }
    std::size_t length() const { return text_.size(); }
    void setCaret(std::size_t position);

    // Selects the whole text: typed text then replaces it, Backspace or Delete removes it, and a caret
    // key or a click ends the selection.
    void selectAll();
    bool allSelected() const { return allSelected_; }

    // Inserts typed text at the caret, dropping control characters (line breaks and tabs too).
    void type(const std::string& utf8);
    // SDL keycodes of the editing keys; true when the key is one of them.
    bool editKey(int keycode);

    void backspace();
    void deleteForward();

private:
    std::u32string text_;
    std::size_t caret_ = 0;
    bool allSelected_ = false;
    // Removes the selected text; false when nothing was selected.
    bool removeSelection();
};

// Where the caret stands in a one-line layout of the text, in pixels from the field's left edge
// (left-aligned text).
int caretPixel(const openfl::text::TextLayout& layout, std::size_t caret);
// The caret position nearest to a point `x` pixels from the field's left edge.
std::size_t caretIndexAt(const openfl::text::TextLayout& layout, double x);

}  // namespace flixel::addons::ui
