// The songs as the menus and song play expect them, written out independently of the generator.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace soundart {

// Keeps one fixed table of songs and hands out filtered copies of it. The table is built on first
// use, and the named filters pass a predicate to songsWhere, which walks it in order. A caller may
// therefore change a returned list without touching the table. The rows fill the struct by
// position, so its field order and the rows must change together.
struct ExpectedSong {
    std::string name;
    std::string folder;
    int bpm;
    int sections;
    bool needsVoices;
    std::string player1;
    std::string player2;
    // Rows that stop after player2 keep -1 and 0. Blammed alone goes on, with section 16 and 170
    // BPM.
    int changeSection = -1;
    int changeBpm = 0;
};

inline const std::vector<ExpectedSong>& expectedSongs() {
    static const std::vector<ExpectedSong> songs{
        {"Tutorial", "tutorial", 90, 14, false, "bf", "gf"},
        {"Razozor", "razozor", 120, 36, true, "bf", "dad"},
        {"Fresh", "fresh", 140, 42, true, "bf", "dad"},
        {"Dadbattle", "dadbattle", 170, 28, true, "bf", "dad"},
        {"Spookeez", "spookeez", 145, 24, true, "bf", "spooky"},
        {"South", "south", 160, 24, true, "bf", "spooky"},
        {"Monster", "monster", 180, 80, true, "bf", "monster"},
        {"Pico", "pico", 135, 24, true, "bf", "pico"},
        {"Philly", "philly", 165, 32, true, "bf", "pico"},
        {"Blammed", "blammed", 155, 32, true, "bf", "pico", 16, 170},
        {"Satin-Panties", "satin-panties", 115, 24, true, "bf-car", "mom-car"},
        {"High", "high", 130, 28, true, "bf-car", "mom-car"},
        {"Milf", "milf", 175, 52, true, "bf-car", "mom-car"},
        {"Cocoa", "cocoa", 130, 47, true, "bf-christmas", "parents-christmas"},
        {"Eggnog", "eggnog", 148, 28, true, "bf-christmas", "parents-christmas"},
        {"Winter-Horrorland", "winter-horrorland", 156, 32, true, "bf-christmas", "monster-christmas"},
        {"Senpai", "senpai", 126, 24, true, "bf-pixel", "senpai"},
        {"Roses", "roses", 118, 24, true, "bf-pixel", "senpai-angry"},
        {"Thorns", "thorns", 185, 32, true, "bf-pixel", "spirit"},
        {"test", "test", 150, 60, true, "bf", "dad"},
        {"offsetTest", "offsettest", 100, 8, false, "bf", "dad"},
    };
    return songs;
}

template <typename Keep>
std::vector<ExpectedSong> songsWhere(Keep keep) {
    std::vector<ExpectedSong> chosen;
    for (const ExpectedSong& song : expectedSongs()) {
        // Copies the row, so the result keeps the table's order and is empty when nothing matches.
        if (keep(song)) chosen.push_back(song);
    }
    return chosen;
}

// Every song but the offset test, which has a single chart and a click track for a band.
inline std::vector<ExpectedSong> songsWithABand() {
    // Compares the lower-case folder, not the name, which is spelled "offsetTest".
    return songsWhere([](const ExpectedSong& song) { return song.folder != "offsettest"; });
}
inline std::vector<ExpectedSong> songsWithVoices() {
    return songsWhere([](const ExpectedSong& song) { return song.needsVoices; });
}
inline std::vector<ExpectedSong> songsWithoutVoices() {
    // Yields Tutorial and offsetTest, the two rows marked false.
    return songsWhere([](const ExpectedSong& song) { return !song.needsVoices; });
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
inline void PrintTo(const ExpectedSong& song, std::ostream* out) {
    *out << song.name;
}

inline std::string testNameOf(const ExpectedSong& song) {
    std::string name;
    // GoogleTest takes letters, digits and underscores in parameter names: "satin-panties" becomes
    // "satin_panties".
    for (char c : song.folder) name += (c == '-') ? '_' : c;
    return name;
}

}  // namespace soundart
