// How a text's border is drawn: none, a drop shadow, a full outline or a quicker four-copy outline.
#pragma once

namespace flixel::text {

enum class FlxTextBorderStyle { NONE, SHADOW, OUTLINE, OUTLINE_FAST };

}  // namespace flixel::text
