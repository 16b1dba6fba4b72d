// Where a text's lines sit in its field: "left", "center", "right" or "justify".
#pragma once

#include <string_view>

#include "openfl/text/TextLayout.h"

namespace flixel::text {

using FlxTextAlign = openfl::text::TextFormatAlign;

// Unknown names read as left.
inline FlxTextAlign alignFromString(std::string_view name) {
    if (name == "center") return FlxTextAlign::CENTER;
    if (name == "right") return FlxTextAlign::RIGHT;
    if (name == "justify") return FlxTextAlign::JUSTIFY;
    return FlxTextAlign::LEFT;
}

}  // namespace flixel::text
