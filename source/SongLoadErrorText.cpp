#include "SongLoadErrorText.h"

#include "Paths.h"
#include "flixel/FlxG.h"
#include "haxe/Log.h"

using flixel::FlxG;
using flixel::text::FlxTextBorderStyle;

SongLoadErrorText::SongLoadErrorText(double y) : FlxText(20, y, FlxG::width - 40, "", 20) {
    setFormat(Paths::font("vcr.ttf"), 20, 0xFFFF6060, "center", FlxTextBorderStyle::OUTLINE, 0xFF000000);
    scrollFactor.set(0, 0);
    visible = false;
}

void SongLoadErrorText::report(const std::string& reason) {
    const std::string line = "Could not start the song: " + haxe::Log::sanitize(reason);
    TRACE(line);
    setText(line);
    visible = true;
}
