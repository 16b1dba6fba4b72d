// The line a menu shows when the song the player chose cannot be started, saying why, on a dark band
// that keeps it readable over whatever passes behind; the menu stays.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "dynamic/Dynamic.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"

class SongLoadErrorText : public flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite> {
public:
    // Across the screen at height y; hidden until the first report.
    explicit SongLoadErrorText(double y);

    // Logs the reason and shows it; text from files is cleaned of control characters first.
    void report(const std::string& reason);
    // The chart of the song the player chose (PlayableSong::load), or none with the reason shown.
    std::optional<haxe::Dynamic> playableChart(const std::string& chartName, const std::string& songName);
    const std::string& text() const { return line_->text(); }

private:
    std::shared_ptr<flixel::FlxSprite> band_;
    std::shared_ptr<flixel::text::FlxText> line_;
    double top_;  // where the band sits when its reason fits
};
