// The line a menu shows when the song the player chose cannot be started, saying why; the menu stays.
#pragma once

#include <string>

#include "flixel/text/FlxText.h"

class SongLoadErrorText : public flixel::text::FlxText {
public:
    // A full-width line at height y, empty until the first report.
    explicit SongLoadErrorText(double y);

    // Logs the reason and shows it; text from files is cleaned of control characters first.
    void report(const std::string& reason);
};
