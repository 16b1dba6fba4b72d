// Formats for ranges of a text (colour, bold, italic, border colour) and the markup rules that place them.
#pragma once

#include <optional>
#include <string>

#include "flixel/util/FlxColor.h"

namespace flixel::text {

// A field left empty keeps the text's own setting.
struct FlxTextFormat {
    FlxTextFormat(std::optional<util::FlxColor> fontColor = std::nullopt,
                  std::optional<bool> bold = std::nullopt, std::optional<bool> italic = std::nullopt,
                  std::optional<util::FlxColor> borderColor = std::nullopt)
        : fontColor(fontColor), bold(bold), italic(italic), borderColor(borderColor) {}

    std::optional<util::FlxColor> fontColor;  // RGB only: its alpha byte is ignored
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<util::FlxColor> borderColor;

    bool operator==(const FlxTextFormat&) const = default;
};

// One markup rule: a one-character marker whose pairs enclose the text the format applies to.
struct FlxTextFormatMarkerPair {
    FlxTextFormatMarkerPair(FlxTextFormat format, std::string marker)
        : format(std::move(format)), marker(std::move(marker)) {}

    FlxTextFormat format;
    std::string marker;  // one character (UTF-8)
};

}  // namespace flixel::text
