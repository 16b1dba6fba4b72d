// One row of the free-play list: the song's name as shown, the week it belongs to, and its icon.
#pragma once

#include <string>
#include <utility>

class SongMetadata {
public:
    explicit SongMetadata(std::string song = "", int week = 0, std::string songCharacter = "")
        : songName(std::move(song)), week(week), songCharacter(std::move(songCharacter)) {}

    std::string songName;
    // Handed to song play, where it picks the asset level.
    int week = 0;
    // The character whose health icon stands beside the row.
    std::string songCharacter;
};
