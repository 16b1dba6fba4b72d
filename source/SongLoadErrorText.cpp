#include "SongLoadErrorText.h"

#include <algorithm>
#include <exception>

#include "Paths.h"
#include "PlayableSong.h"
#include "flixel/FlxG.h"
#include "haxe/Log.h"

using flixel::FlxG;
using flixel::text::FlxTextBorderStyle;

SongLoadErrorText::SongLoadErrorText(double y) : FlxTypedSpriteGroup(0, y), top_(y) {
    band_ = std::make_shared<flixel::FlxSprite>(0, 0);
    band_->makeGraphic(FlxG::width, 36, 0xFF000000);
    band_->alpha = 0.85;
    add(band_);
    line_ = std::make_shared<flixel::text::FlxText>(20, 6, FlxG::width - 40, "", 20);
    line_->setFormat(Paths::font("vcr.ttf"), 20, 0xFFFF6060, "center", FlxTextBorderStyle::OUTLINE,
                     0xFF000000);
    add(line_);
    setScrollFactor(0, 0);
    visible = false;
}

void SongLoadErrorText::report(const std::string& reason) {
    const std::string message = "Could not start the song: " + haxe::Log::sanitize(reason);
    TRACE(message);
    line_->setText(message);
    // A long reason wraps onto more lines; the band grows with it.
    band_->makeGraphic(FlxG::width, static_cast<int>(line_->height) + 12, 0xFF000000);
    band_->updateHitbox();
    // Near the bottom of the screen a wrapped reason would run off it: the band rises as it grows.
    const double bottom = static_cast<double>(FlxG::height);
    setPosition(0, std::max(0.0, std::min(top_, bottom - band_->height)));
    visible = true;
}

std::optional<haxe::Dynamic> SongLoadErrorText::playableChart(const std::string& chartName,
                                                              const std::string& songName) {
    try {
        return PlayableSong::load(chartName, songName);
    } catch (const std::exception& error) {
        report(error.what());
        return std::nullopt;
    }
}
